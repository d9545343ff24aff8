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
class XpFile
{
public:
    explicit XpFile(const QString& path);

    bool open();
    void close() { m_file.close(); }
    QString fileName() const { return m_file.fileName(); }

    // The next line without its end; false after the last one.
    bool readLine(QByteArrayView* line);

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

    QFile m_file;
    QByteArray m_block;
    qsizetype m_position = 0;
    bool m_atEnd = false;
};
