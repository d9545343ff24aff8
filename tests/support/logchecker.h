#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Judges the program's log: no Critical or Fatal line, and each Warning
// line matching one of the allowed patterns. A QML warning, binding loop or
// script error is never allowed, whatever the patterns say.
//
// The pattern file holds one regular expression a line, each right below
// a "# why" comment line; blank lines separate entries.
class LogChecker
{
public:
    explicit LogChecker(const QStringList& patternFileLines);
    static LogChecker fromFile(const QString& path);

    // Empty when the file was sound; otherwise what is wrong with it.
    const QString& error() const { return m_error; }

    // Empty when the line may stand, else why it may not.
    QString judge(const QString& line) const;
    // The judgements of every line that may not stand, with the line.
    QStringList problems(const QStringList& lines) const;

private:
    QList<QRegularExpression> m_allowed;
    QString m_error;
};
