/*
 * Compresses a payload through one zlib stream and a fixed output buffer into a file the caller
 * has opened. begin must come first, then any number of write calls, then finish, which seeks back
 * and so needs a seekable file. Once an error text is set, write and finish refuse. The file is
 * only borrowed: it is neither closed nor deleted here.
 */
#include "database/deflatewriter.h"

#include <QFileDevice>

#include <zlib.h>

#include <cstring>
#include <limits>

namespace {

constexpr qsizetype OutputSize = 1 << 20;
// deflate takes at most this much input per call.
constexpr qsizetype LargestInput = std::numeric_limits<uInt>::max() / 2;

} // namespace

DeflateWriter::DeflateWriter(QFileDevice* file)
    : m_file(file)
    , m_output(OutputSize, Qt::Uninitialized)
{
}

DeflateWriter::~DeflateWriter()
{
    if (m_stream)
        deflateEnd(m_stream.get());
}

bool DeflateWriter::begin()
{
    m_stream = std::make_unique<z_stream_s>();
    std::memset(m_stream.get(), 0, sizeof(z_stream_s));
    if (deflateInit(m_stream.get(), 1) != Z_OK) {
        // Without a stream the destructor skips deflateEnd, and write and finish refuse.
        m_stream.reset();
        m_error = QStringLiteral("zlib cannot start");
        return false;
    }
    // The length is not known yet: room for it, filled in by finish.
    if (m_file->write(QByteArray(4, '\0')) != 4) {
        m_error = m_file->errorString();
        return false;
    }
    return true;
}

bool DeflateWriter::deflateInto(int flush)
{
    z_stream_s* zs = m_stream.get();
    int status = Z_OK;
    // A full buffer means that deflate may hold more output, so it is called again until room is
    // left over; with Z_FINISH it goes on until the stream's end is written.
    do {
        zs->next_out = reinterpret_cast<Bytef*>(m_output.data());
        zs->avail_out = uInt(m_output.size());
        status = deflate(zs, flush);
        // Z_BUF_ERROR is no failure here: it comes when the last round filled the buffer exactly
        // and nothing remained.
        if (status == Z_STREAM_ERROR) {
            m_error = QStringLiteral("zlib failed");
            return false;
        }
        const qsizetype produced = m_output.size() - qsizetype(zs->avail_out);
        if (produced > 0 && m_file->write(m_output.constData(), produced) != produced) {
            m_error = m_file->errorString();
            return false;
        }
        m_compressed += produced;
    } while (zs->avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
    return true;
}

bool DeflateWriter::write(const QByteArray& piece)
{
    if (!m_stream || !m_error.isEmpty())
        return false;
    m_payload += piece.size();
    // The frame's length field has 32 bits and could not hold more.
    if (m_payload > qint64(std::numeric_limits<quint32>::max())) {
        m_error = QStringLiteral("payload of more than 4 GiB");
        return false;
    }
    for (qsizetype at = 0; at < piece.size(); at += LargestInput) {
        const qsizetype n = qMin(LargestInput, piece.size() - at);
        m_stream->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.constData() + at));
        m_stream->avail_in = uInt(n);
        if (!deflateInto(Z_NO_FLUSH))
            return false;
    }
    return true;
}

bool DeflateWriter::finish()
{
    if (!m_stream || !m_error.isEmpty())
        return false;
    m_stream->next_in = nullptr;
    m_stream->avail_in = 0;
    if (!deflateInto(Z_FINISH))
        return false;
    const quint32 length = quint32(m_payload);
    // Most significant byte first: 1000 is written as 00 00 03 E8.
    const char head[4] = {char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
    const qint64 end = m_file->pos();
    // A frame begun at position 100 with 500 compressed bytes ends at 604, and 604 - 500 - 4 leads
    // back to 100. The last seek returns to the end for whatever the caller writes next.
    if (!m_file->seek(end - m_compressed - 4) || m_file->write(head, 4) != 4 || !m_file->seek(end)) {
        m_error = m_file->errorString();
        return false;
    }
    return true;
}
