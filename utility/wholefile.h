#pragma once

#include <QByteArray>
#include <QString>

// A file written in one piece: the bytes go to a file beside the target,
// which replaces it only once every byte has reached the disk. A failure
// leaves the old file as it was and says why in the system's words.
class WholeFile
{
public:
    // text: line ends as the platform writes them.
    static bool write(const QString& path, const QByteArray& bytes, QString* error, bool text = false);
};
