/*
 * Inflates a frame on a worker thread and passes the blocks to the reading thread through a
 * bounded queue. open checks the claimed length and starts inflateAll; readData copies out of
 * m_block and gets the next one from nextBlock; finish drains the rest and gives the verdict.
 * m_mutex guards the queue, the flags and, once the worker runs, the error text, and m_changed
 * signals both sides. m_block, m_offset and m_delivered belong to the reading thread alone.
 */
#include "database/inflatereader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>

#include <zlib.h>

#include <cstring>

namespace {

constexpr qsizetype BlockSize = 1 << 22;
// Four waiting blocks of 4 MiB, one being filled and one being read bound the inflated data held
// to about 24 MiB.
constexpr size_t QueueDepth = 4;
// zlib expands at most about 1032 times.
constexpr qint64 MaximumRatio = 1032;

} // namespace

InflateReader::InflateReader(const QString& path)
    : m_path(path)
{
}

InflateReader::InflateReader(const QByteArray& frame)
    : m_frame(frame)
    , m_inMemory(true)
{
}

// Each call makes a device of its own, so the probe in open and the worker never share a read
// position.
std::unique_ptr<QIODevice> InflateReader::openSource(QString* error) const
{
    std::unique_ptr<QIODevice> source;
    if (m_inMemory) {
        auto* buffer = new QBuffer;
        buffer->setData(m_frame);
        source.reset(buffer);
    } else {
        source = std::make_unique<QFile>(m_path);
    }
    if (!source->open(QIODevice::ReadOnly)) {
        *error = source->errorString();
        return nullptr;
    }
    return source;
}

InflateReader::~InflateReader()
{
    {
        QMutexLocker lock(&m_mutex);
        // Wakes a worker that waits for room in the queue; otherwise the join below would never
        // return. The lock is released before the join because the worker needs it to finish.
        m_stopped = true;
        m_changed.wakeAll();
    }
    if (m_worker.joinable())
        m_worker.join();
}

bool InflateReader::open(OpenMode mode)
{
    // The worker stays joinable until destruction, so an object can be opened successfully only
    // once.
    if (mode != ReadOnly || m_worker.joinable())
        return false;
    const std::unique_ptr<QIODevice> probe = openSource(&m_error);
    if (!probe)
        return false;
    uchar head[4];
    if (probe->read(reinterpret_cast<char*>(head), 4) != 4) {
        m_error = QStringLiteral("shorter than its frame");
        return false;
    }
    m_claimed = quint32(head[0]) << 24 | quint32(head[1]) << 16 | quint32(head[2]) << 8 | quint32(head[3]);
    // A source of 1000 bytes may claim at most 1032000.
    if (qint64(m_claimed) > probe->size() * MaximumRatio) {
        m_error = QStringLiteral("claims %1 bytes uncompressed, more than %2 compressed bytes hold")
                      .arg(m_claimed)
                      .arg(probe->size());
        return false;
    }
    // Unbuffered keeps QIODevice from reading ahead into its own buffer, which would make
    // m_delivered run ahead of what the caller has received.
    QIODevice::open(ReadOnly | Unbuffered);
    m_worker = std::thread([this] { inflateAll(); });
    return true;
}

qint64 InflateReader::bytesAvailable() const
{
    qint64 queued = 0;
    {
        QMutexLocker lock(&m_mutex);
        for (const QByteArray& block : m_queue)
            queued += block.size();
    }
    return QIODevice::bytesAvailable() + (m_block.size() - m_offset) + queued;
}

bool InflateReader::atEnd() const
{
    // This can be true before the worker has checked the end of the stream; finish settles whether
    // the payload was whole.
    if (m_delivered >= qint64(m_claimed))
        return true;
    QMutexLocker lock(&m_mutex);
    return (m_ended || m_failed) && m_queue.empty() && m_offset == m_block.size();
}

void InflateReader::inflateAll()
{
    // Takes the lock itself, so it must not be called with m_mutex held.
    const auto fail = [this](const QString& error) {
        QMutexLocker lock(&m_mutex);
        m_failed = true;
        m_error = error;
        m_changed.wakeAll();
    };
    QString openError;
    const std::unique_ptr<QIODevice> source = openSource(&openError);
    if (!source || !source->seek(4)) {
        fail(source ? source->errorString() : openError);
        return;
    }
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    if (inflateInit(&zs) != Z_OK) {
        fail(QStringLiteral("zlib cannot start"));
        return;
    }
    QByteArray input(BlockSize / 4, Qt::Uninitialized);
    bool atEnd = false;
    qint64 total = 0;
    int status = Z_OK;
    QString error;
    while (status != Z_STREAM_END && error.isEmpty()) {
        QByteArray block(BlockSize, Qt::Uninitialized);
        zs.next_out = reinterpret_cast<Bytef*>(block.data());
        zs.avail_out = uInt(block.size());
        // Fills one block, reading more input whenever zlib has used up the last.
        while (zs.avail_out > 0 && status != Z_STREAM_END && error.isEmpty()) {
            if (zs.avail_in == 0 && !atEnd) {
                const qint64 n = source->read(input.data(), input.size());
                if (n < 0)
                    error = source->errorString();
                atEnd = n <= 0;
                zs.next_in = reinterpret_cast<Bytef*>(input.data());
                zs.avail_in = uInt(qMax<qint64>(n, 0));
            }
            status = inflate(&zs, Z_NO_FLUSH);
            // No progress: more input is needed, and at the file's end there is none.
            if (status == Z_BUF_ERROR && zs.avail_in == 0 && atEnd && error.isEmpty())
                error = QStringLiteral("ends before its stream");
            else if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
                error = QStringLiteral("damaged compressed data");
        }
        const qsizetype produced = block.size() - qsizetype(zs.avail_out);
        total += produced;
        // Checked per block, so a stream that outgrows its claim is stopped early, and the block
        // that crosses the limit is not queued.
        if (total > m_claimed && error.isEmpty())
            error = QStringLiteral("holds more than the %1 bytes it claims").arg(m_claimed);
        if (status == Z_STREAM_END && total != m_claimed && error.isEmpty())
            error = QStringLiteral("holds %1 bytes, not the %2 it claims").arg(total).arg(m_claimed);
        if (produced > 0 && error.isEmpty()) {
            block.truncate(produced);
            QMutexLocker lock(&m_mutex);
            // Both sides wait on the same condition, so a wake-up proves nothing and the test is
            // repeated.
            while (m_queue.size() >= QueueDepth && !m_stopped)
                m_changed.wait(&m_mutex);
            if (m_stopped)
                break;
            m_queue.push_back(std::move(block));
            m_changed.wakeAll();
        }
    }
    inflateEnd(&zs);
    if (!error.isEmpty()) {
        fail(error);
        return;
    }
    QMutexLocker lock(&m_mutex);
    m_ended = true;
    m_changed.wakeAll();
}

bool InflateReader::nextBlock()
{
    QMutexLocker lock(&m_mutex);
    while (m_queue.empty() && !m_ended && !m_failed)
        m_changed.wait(&m_mutex);
    // Blocks queued before the end or a failure are still handed out; false comes only when none
    // is left.
    if (m_queue.empty())
        return false;
    m_block = std::move(m_queue.front());
    m_queue.pop_front();
    m_offset = 0;
    // Tells a worker waiting at a full queue that there is room.
    m_changed.wakeAll();
    return true;
}

qint64 InflateReader::readData(char* data, qint64 maxSize)
{
    qint64 copied = 0;
    while (copied < maxSize) {
        if (m_offset == m_block.size() && !nextBlock())
            break;
        const qint64 n = qMin<qint64>(maxSize - copied, m_block.size() - m_offset);
        std::memcpy(data + copied, m_block.constData() + m_offset, size_t(n));
        m_offset += n;
        copied += n;
    }
    m_delivered += copied;
    // Bytes already copied are returned first; a failure shows as -1 only on a call that yields
    // nothing, and a regular end as 0.
    if (copied == 0 && maxSize > 0) {
        QMutexLocker lock(&m_mutex);
        if (m_failed)
            return -1;
    }
    return copied;
}

bool InflateReader::finish()
{
    char sink[1 << 16];
    qint64 n = 0;
    // Draining also lets a worker blocked by the full queue go on. The loop ends only after
    // nextBlock has seen the end or a failure, so the flags read below are final.
    while ((n = read(sink, sizeof sink)) > 0) {
    }
    QMutexLocker lock(&m_mutex);
    return m_ended && !m_failed && m_delivered == qint64(m_claimed);
}

QString InflateReader::errorText() const
{
    QMutexLocker lock(&m_mutex);
    return m_error;
}
