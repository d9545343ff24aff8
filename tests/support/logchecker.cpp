/*
 * Decides which lines of a log are problems. The constructor turns the pattern file's lines into
 * the allowed list, or into an error; judge() then checks one line against fixed rules and that
 * list, and problems() collects the verdicts. Callers should look at error() first, since a faulty
 * file leaves the list empty.
 */
#include "support/logchecker.h"

#include <QFile>

namespace {

const QRegularExpression& linePrefix()
{
    static const QRegularExpression prefix(
        QStringLiteral("^\\d\\d:\\d\\d:\\d\\d (Debug|Info|Warning|Critical|Fatal): "));
    return prefix;
}

// Messages of the QML engine: a location in a document, or a script fault.
bool isQmlWarning(const QString& message)
{
    // Matches a message such as "qrc:/Main.qml:12:5: text"; the column is optional.
    static const QRegularExpression location(QStringLiteral("^(qrc|file):/\\S*:\\d+(:\\d+)?: "));
    static const QRegularExpression fault(QStringLiteral("Binding loop|TypeError|ReferenceError|Unable to assign"));
    return location.match(message).hasMatch() || fault.match(message).hasMatch();
}

} // namespace

LogChecker::LogChecker(const QStringList& patternFileLines)
{
    bool commented = false;
    for (int i = 0; i < patternFileLines.size(); ++i) {
        const QString line = patternFileLines.at(i).trimmed();
        if (line.isEmpty()) {
            // A blank line cuts a comment off from the pattern below it.
            commented = false;
            continue;
        }
        if (line.startsWith(QLatin1Char('#'))) {
            commented = true;
            continue;
        }
        const QRegularExpression pattern(line);
        if (!commented)
            m_error = QStringLiteral("line %1: pattern without a comment saying why").arg(i + 1);
        else if (!pattern.isValid())
            m_error = QStringLiteral("line %1: %2").arg(i + 1).arg(pattern.errorString());
        if (!m_error.isEmpty()) {
            // The first fault ends the reading, and the patterns accepted so far are dropped.
            m_allowed.clear();
            return;
        }
        m_allowed.append(pattern);
        // Each pattern uses up its comment, so a second one right below needs its own.
        commented = false;
    }
}

LogChecker LogChecker::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        LogChecker checker({});
        checker.m_error = QStringLiteral("cannot read ") + path;
        return checker;
    }
    return LogChecker(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')));
}

QString LogChecker::judge(const QString& line) const
{
    const QRegularExpressionMatch match = linePrefix().match(line);
    // A line without the time and level prefix is let through.
    if (!match.hasMatch())
        return QString();
    const QString level = match.captured(1);
    const QString message = line.mid(match.capturedLength());
    if (level == QLatin1String("Critical") || level == QLatin1String("Fatal"))
        return level + QStringLiteral(" line");
    // Tested before the level and the patterns, so a Debug line with "TypeError" is reported and
    // no pattern can excuse it.
    if (isQmlWarning(message))
        return QStringLiteral("QML warning");
    if (level != QLatin1String("Warning"))
        return QString();
    for (const QRegularExpression& pattern : m_allowed) {
        // The pattern may match anywhere in the message, which no longer has its prefix.
        if (pattern.match(message).hasMatch())
            return QString();
    }
    return QStringLiteral("unlisted warning");
}

QStringList LogChecker::problems(const QStringList& lines) const
{
    QStringList found;
    for (const QString& line : lines) {
        const QString why = judge(line);
        if (!why.isEmpty())
            found << why + QStringLiteral(": ") + line;
    }
    return found;
}
