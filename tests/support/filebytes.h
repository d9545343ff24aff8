#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Whole files of a test: what one holds ("<missing>" when it cannot be
// read) and a file written with the given bytes.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
