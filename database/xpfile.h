#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Reads an X-Plane text file line by line in large blocks. "\n" or "\r\n"
// ends a line; the CR of a line end never reaches the caller, and a last
// line without its end is still read. Lines are views into the block and
// stay valid until the next readLine.
//
// Real lines are far under 1 KB: a longer one than MaxLineLength is
// skipped with a warning, so that a broken file can neither make one item
// of it nor hold its size in memory. The warnings of one file are bounded:
// after MaxWarnings, the others are counted and close() logs their number.
class XpFile
{
public:
    static constexpr qsizetype MaxLineLength = 64 * 1024;
    static constexpr int MaxWarnings = 100;
    static constexpr qsizetype MaxQuoted = 200;

    explicit XpFile(const QString& path);
    ~XpFile();

    bool open();
    void close();
    QString fileName() const { return m_file.fileName(); }

    // The next line without its end; false after the last one.
    bool readLine(QByteArrayView* line);
    // The number of the last line read, from 1.
    qint64 lineNumber() const { return m_lineNumber; }

    // Counts a warning about a line of this file: true when the caller may
    // log it, false once MaxWarnings were.
    bool warning();
    bool warningsLeft() const { return m_warnings < MaxWarnings; }
    // The start of a line, at most MaxQuoted characters, for a warning.
    static QByteArrayView quoted(QByteArrayView line) { return line.first(qMin(line.size(), MaxQuoted)); }
    // A text of a line for a warning: its start only, "..." marking a cut.
    static QString quoted(const QString& text);

    // Reads lines 1 and 2: line 1 must be exactly "I", line 2 must begin
    // with one of the versions. Problems are warnings under the tag; the
    // second line is returned either way.
    QByteArray readHeader(const char* tag, const QList<QByteArrayView>& versions);
    // The sixth part of the line split at single blanks, commas removed;
    // false, with the tag's warning, when the line has fewer parts.
    static bool cycleOf(const char* tag, QByteArrayView line, QString* cycle);

    // The fields of a line at runs of blanks, leading blanks ignored.
    static void split(QByteArrayView line, QList<QByteArrayView>* fields);
    // The fields from first on joined with single blanks.
    static QString join(const QList<QByteArrayView>& fields, qsizetype first);
    static QString text(QByteArrayView field) { return QString::fromUtf8(field); }
    // 0 for a field that is not a number or lies outside the 32-bit range.
    static int toInt(QByteArrayView field);
    static double toDouble(QByteArrayView field);
    // One text per distinct field among the many items that repeat it.
    using TextPool = QHash<QByteArray, QString>;
    static QString pooled(QByteArrayView field, TextPool* pool);
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

private:
    bool fill();
    // Drops the rest of an overlong line, up to its end or the file's.
    void skipLine();
    void skipped();

    QFile m_file;
    QByteArray m_block;
    qsizetype m_position = 0;
    bool m_atEnd = false;
    qint64 m_lineNumber = 0;
    int m_warnings = 0;
};
