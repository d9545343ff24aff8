/*
 * Points the home, configuration and runtime folders at a temporary folder and limits Qt's
 * messages to warnings and critical ones.
 */
#include "benchprofile.h"

#include <QCoreApplication>
#include <QString>

BenchProfile::BenchProfile()
{
    const QByteArray path = m_folder.path().toLocal8Bit();
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path);
    qputenv("XDG_RUNTIME_DIR", path);
    // Qt reads this while the application object is constructed; set later, it has no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("NavquillBench"));
    QCoreApplication::setApplicationVersion(QStringLiteral("4.10.0"));
}

void BenchProfile::quiet()
{
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}%{if-critical}%{message}%{endif}"));
}
