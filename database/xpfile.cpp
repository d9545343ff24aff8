/*
 * Reads a file through one byte buffer, m_block, in which m_position marks the first unread byte.
 * readLine searches it for a newline and calls fill when there is none; fill drops the bytes
 * already read and appends more, which moves the data under earlier views. open must come first
 * and clears what an earlier pass left. The static helpers then take a line apart, and the fields
 * from split are views into the same bytes, so they live no longer than the line.
 */
#include "database/xpfile.h"

#include <QDebug>

namespace {

constexpr qsizetype BlockSize = 4 << 20;

} // namespace

XpFile::XpFile(const QString& path)
    : m_file(path)
{
}

XpFile::~XpFile()
{
    close();
}

bool XpFile::open()
{
    m_block.clear();
    m_position = 0;
    m_atEnd = false;
    m_lineNumber = 0;
    m_warnings = 0;
    return m_file.open(QIODevice::ReadOnly);
}

void XpFile::close()
{
    m_file.close();
    m_block = QByteArray();
    m_position = 0;
    // After 250 warnings, 100 were logged on the way and the other 150 are reported here.
    if (m_warnings > MaxWarnings)
        qWarning().noquote() << QStringLiteral("%1: %2 more warnings skipped").arg(fileName()).arg(m_warnings - MaxWarnings);
    // Zeroed so that the close in the destructor does not report the same number again.
    m_warnings = 0;
}

QString XpFile::quoted(const QString& text)
{
    return text.size() > MaxQuoted ? text.first(MaxQuoted) + QStringLiteral("...") : text;
}

bool XpFile::warning()
{
    return ++m_warnings <= MaxWarnings;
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
    // With 1000 bytes left the buffer grows by 1001 bytes instead of 4 MiB. With nothing left a
    // full block is asked for, and the empty read marks the end.
    const qsizetype block = left > 0 && left < BlockSize ? qsizetype(left) + 1 : BlockSize;
    m_block.resize(kept + block);
    const qint64 got = m_file.read(m_block.data() + kept, block);
    // A failed read returns -1: it adds no bytes, and the file then counts as ended.
    m_block.resize(kept + qMax<qint64>(got, 0));
    if (got <= 0)
        m_atEnd = true;
    return got > 0;
}

bool XpFile::readLine(QByteArrayView* line)
{
    qsizetype searchFrom = m_position;
    for (;;) {
        qsizetype end = m_block.indexOf('\n', searchFrom);
        if (end < 0 && m_atEnd) {
            if (m_position >= m_block.size())
                return false;
            end = m_block.size(); // the last line, without its end
        }
        if (end >= 0) {
            const qsizetype begin = m_position;
            qsizetype length = end - begin;
            if (length > 0 && m_block.at(end - 1) == '\r')
                --length;
            // Skipped lines are counted too, before their warning is logged, so the numbers stay
            // those of the file.
            ++m_lineNumber;
            // A last line without a newline has nothing to step over: in a block of 10 bytes, end
            // is 10 and the position stays at 10, not 11.
            m_position = qMin(end + 1, m_block.size());
            if (length > MaxLineLength) {
                skipped();
                searchFrom = m_position;
                continue;
            }
            *line = QByteArrayView(m_block.constData() + begin, length);
            return true;
        }
        const qsizetype scanned = m_block.size() - m_position;
        // No end within the bound (and its CR): the line is skipped, its
        // rest read and dropped block by block.
        if (scanned > MaxLineLength + 1) {
            ++m_lineNumber;
            skipped();
            skipLine();
            searchFrom = m_position;
            continue;
        }
        fill();
        // fill has moved the unread bytes to the front, so the offset is formed anew from
        // m_position. The scanned bytes hold no newline and are not searched again.
        searchFrom = m_position + scanned;
    }
}

void XpFile::skipped()
{
    if (warning())
        qWarning().noquote() << QStringLiteral("%1: line %2 longer than %3 bytes skipped")
                                    .arg(fileName())
                                    .arg(m_lineNumber)
                                    .arg(MaxLineLength);
}

void XpFile::skipLine()
{
    for (;;) {
        const qsizetype end = m_block.indexOf('\n', m_position);
        if (end >= 0) {
            m_position = end + 1;
            return;
        }
        // Marking the whole block as read leaves fill nothing to carry over, so a line of any
        // length needs the memory of a single block.
        m_position = m_block.size();
        if (!fill())
            return;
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

// Steps over five blanks and takes what follows up to the next one: "1100 Version - data cycle
// 2301, build 1" gives "2301". Unlike in split, two blanks in a row enclose an empty part that
// counts.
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

// Text that is no number gives 0.0, which a caller cannot tell from a real zero.
double XpFile::toDouble(QByteArrayView field)
{
    bool ok = false;
    const double value = field.toDouble(&ok);
    return ok ? value : 0.0;
}

// Copies of a QString share their characters, so items given the same field share one buffer. The
// pool belongs to the caller and grows by one entry per new field.
QString XpFile::pooled(QByteArrayView field, TextPool* pool)
{
    const QByteArray key = field.toByteArray();
    auto found = pool->constFind(key);
    if (found == pool->constEnd())
        found = pool->insert(key, QString::fromUtf8(key));
    return found.value();
}
