#include "database/xpfile.h"

#include <QDebug>

namespace {

constexpr qsizetype BlockSize = 4 << 20;

} // namespace

XpFile::XpFile(const QString& path)
    : m_file(path)
{
}

bool XpFile::open()
{
    m_block.clear();
    m_position = 0;
    m_atEnd = false;
    return m_file.open(QIODevice::ReadOnly);
}

// Keeps the unread rest of the block and appends the next one.
bool XpFile::fill()
{
    if (m_atEnd)
        return false;
    m_block.remove(0, m_position);
    m_position = 0;
    const qsizetype kept = m_block.size();
    // A small file (most CIFP files) takes no more than its size.
    const qint64 left = m_file.size() - m_file.pos();
    const qsizetype block = left > 0 && left < BlockSize ? qsizetype(left) + 1 : BlockSize;
    m_block.resize(kept + block);
    const qint64 got = m_file.read(m_block.data() + kept, block);
    m_block.resize(kept + qMax<qint64>(got, 0));
    if (got <= 0)
        m_atEnd = true;
    return got > 0;
}

bool XpFile::readLine(QByteArrayView* line)
{
    qsizetype searchFrom = m_position;
    for (;;) {
        const qsizetype end = m_block.indexOf('\n', searchFrom);
        if (end >= 0) {
            qsizetype length = end - m_position;
            if (length > 0 && m_block.at(end - 1) == '\r')
                --length;
            *line = QByteArrayView(m_block.constData() + m_position, length);
            m_position = end + 1;
            return true;
        }
        const qsizetype scanned = m_block.size() - m_position;
        if (!fill()) {
            if (m_position >= m_block.size())
                return false;
            qsizetype length = m_block.size() - m_position;
            if (m_block.at(m_block.size() - 1) == '\r')
                --length;
            *line = QByteArrayView(m_block.constData() + m_position, length);
            m_position = m_block.size();
            return true;
        }
        searchFrom = m_position + scanned;
    }
}

QByteArray XpFile::readHeader(const char* tag, const QList<QByteArrayView>& versions)
{
    QByteArrayView line;
    if (!readLine(&line) || line != "I")
        qWarning().noquote() << QLatin1String(tag) + QLatin1String(": probable wrong file format!");
    QByteArray second;
    if (readLine(&line))
        second = line.toByteArray();
    bool known = false;
    for (const QByteArrayView& version : versions)
        known = known || second.startsWith(version);
    if (!known)
        qWarning().noquote() << QLatin1String(tag) + QLatin1String(": probable wrong file format version!")
                             << QString::fromUtf8(second);
    return second;
}

bool XpFile::cycleOf(const char* tag, QByteArrayView line, QString* cycle)
{
    qsizetype start = 0;
    for (int part = 0; part < 5; ++part) {
        const qsizetype blank = line.indexOf(' ', start);
        if (blank < 0) {
            qWarning().noquote() << QLatin1String(tag) + QLatin1String(": no data cycle available!")
                                 << QString::fromUtf8(line);
            return false;
        }
        start = blank + 1;
    }
    qsizetype end = line.indexOf(' ', start);
    if (end < 0)
        end = line.size();
    QByteArray part = line.sliced(start, end - start).toByteArray();
    part.replace(",", "");
    *cycle = QString::fromUtf8(part);
    return true;
}

void XpFile::split(QByteArrayView line, QList<QByteArrayView>* fields)
{
    fields->clear();
    const char* data = line.data();
    const qsizetype size = line.size();
    qsizetype i = 0;
    while (i < size) {
        while (i < size && isBlank(data[i]))
            ++i;
        if (i >= size)
            break;
        const qsizetype start = i;
        while (i < size && !isBlank(data[i]))
            ++i;
        fields->append(QByteArrayView(data + start, i - start));
    }
}

QString XpFile::join(const QList<QByteArrayView>& fields, qsizetype first)
{
    QByteArray joined;
    for (qsizetype i = first; i < fields.size(); ++i) {
        if (i > first)
            joined.append(' ');
        joined.append(fields.at(i));
    }
    return QString::fromUtf8(joined);
}

int XpFile::toInt(QByteArrayView field)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok ? value : 0;
}

double XpFile::toDouble(QByteArrayView field)
{
    bool ok = false;
    const double value = field.toDouble(&ok);
    return ok ? value : 0.0;
}

QString XpFile::pooled(QByteArrayView field, TextPool* pool)
{
    const QByteArray key = field.toByteArray();
    auto found = pool->constFind(key);
    if (found == pool->constEnd())
        found = pool->insert(key, QString::fromUtf8(key));
    return found.value();
}
