/*
 * Compares a text with a stored file, or writes that file instead when the environment variable is
 * set. matches() reads through read(), whose null string stands for a file that cannot be opened,
 * and reports the first differing line.
 */
#include "support/golden.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QStringList>

namespace Golden {

namespace {

QString path(const QString& name)
{
    return QStringLiteral(NAVQUILL_TEST_DATA_DIR) + QLatin1Char('/') + name;
}

} // namespace

QString read(const QString& name)
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool matches(const QString& name, const QString& actual, QString* message)
{
    // Being set is enough, whatever the value; the comparison is then skipped.
    if (qEnvironmentVariableIsSet("NAVQUILL_WRITE_GOLDEN")) {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            *message = QStringLiteral("cannot write %1").arg(path(name));
            return false;
        }
        file.write(actual.toUtf8());
        return true;
    }
    const QString expected = read(name);
    if (expected.isNull()) {
        *message = QStringLiteral("cannot read %1").arg(path(name));
        return false;
    }
    if (expected == actual)
        return true;
    const QStringList want = expected.split(QLatin1Char('\n'));
    const QStringList got = actual.split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(want.size(), got.size()); ++i) {
        const QString w = i < want.size() ? want.at(i) : QStringLiteral("<end>");
        const QString g = i < got.size() ? got.at(i) : QStringLiteral("<end>");
        // Both texts go into one arg() call, so a "%4" within the expected line is not replaced.
        if (w != g) {
            *message = QStringLiteral("%1 line %2:\n expected: %3\n actual:   %4").arg(name).arg(i + 1).arg(w, g);
            return false;
        }
    }
    *message = name + QStringLiteral(" differs");
    return false;
}

} // namespace Golden
