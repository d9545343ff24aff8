/*
 * Reads a template's text from the first of its folders in which the named file can be opened, and
 * gives nothing when none has it.
 */
#include "template/filesystemtemplateloader.h"

#include <QDir>
#include <QFile>

FileSystemTemplateLoader::FileSystemTemplateLoader(const QStringList& templateDirs)
    : m_dirs(templateDirs)
{
}

// Empty parts are refused along with "..", so "a/b.html" passes while "a//b.html" and "a/" do not.
// A leading colon would name a Qt resource.
bool FileSystemTemplateLoader::isSafeName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char(':'))
        || name.contains(QLatin1Char('\\')) || QDir::isAbsolutePath(name))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral("..")) && !parts.contains(QString());
}

std::optional<QString> FileSystemTemplateLoader::templateText(const QString& name) const
{
    // Include names may come from variables: never leave the folders.
    if (!isSafeName(name))
        return std::nullopt;
    for (const QString& dir : m_dirs) {
        QFile file(QDir(dir).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll());
    }
    return std::nullopt;
}
