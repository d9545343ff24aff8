#pragma once

#include "template/templateloader.h"

#include <QStringList>

// Templates as UTF-8 files of folders (a resource folder such as ":/tpl/" or
// a folder on disk), searched in order; the name is a file name below one
// of them.
class FileSystemTemplateLoader : public TemplateLoader
{
public:
    explicit FileSystemTemplateLoader(const QStringList& templateDirs = {});

    void setTemplateDirs(const QStringList& dirs) { m_dirs = dirs; }
    QStringList templateDirs() const { return m_dirs; }

    std::optional<QString> templateText(const QString& name) const override;

    // A name that stays inside the folder: relative, without "..".
    static bool isSafeName(const QString& name);

private:
    QStringList m_dirs;
};
