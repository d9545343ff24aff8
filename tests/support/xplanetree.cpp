/*
 * Fills a temporary folder from a fixture tree, keeping relative paths and creating folders as
 * needed. Copied files pass through write(), so the chosen line ends apply to the whole fixture; a
 * source file that cannot be opened is left out.
 */
#include "support/xplanetree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

XPlaneTree::XPlaneTree(const QString& fixture, LineEnd lineEnd)
    : m_lineEnd(lineEnd)
{
    if (fixture.isEmpty())
        return;
    const QDir source(fixture);
    QDirIterator it(fixture, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile in(file);
        if (in.open(QIODevice::ReadOnly))
            write(source.relativeFilePath(file), in.readAll());
    }
}

void XPlaneTree::write(const QString& relative, const QByteArray& text) const
{
    // Expects bare "\n": text that already has "\r\n" would end up with "\r\r\n" in a CRLF tree.
    QByteArray bytes = text;
    if (m_lineEnd == CRLF)
        bytes.replace("\n", "\r\n");
    writeRaw(relative, bytes);
}

void XPlaneTree::writeRaw(const QString& relative, const QByteArray& bytes) const
{
    const QString target = path(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile out(target);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(bytes);
}

void XPlaneTree::remove(const QString& relative) const
{
    QFile::remove(path(relative));
}
