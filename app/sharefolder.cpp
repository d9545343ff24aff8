/*
 * Builds file paths in one temporary folder, made at the first call of path and shared by every
 * ShareFolder instance; the suffix is appended unchanged.
 */
#include "app/sharefolder.h"

#include "flightplan/exporter.h"

#include <QTemporaryDir>

QString ShareFolder::path() const
{
    // Made once, removed when the process ends.
    static QTemporaryDir folder;
    return folder.isValid() ? folder.path() : QString();
}

QString ShareFolder::fileFor(const QString& name, const QString& suffix) const
{
    const QString base = path();
    if (base.isEmpty())
        return QString();
    return base + QLatin1Char('/') + Exporter::safeFileName(name) + suffix;
}
