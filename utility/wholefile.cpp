#include "utility/wholefile.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

// A buffered write that failed at the flush may leave Qt without a message.
QString reasonOf(const QSaveFile& file, int error)
{
    const QString text = file.errorString();
    if (file.error() != QFileDevice::NoError && !text.isEmpty()
        && text != QCoreApplication::translate("QIODevice", "Unknown error"))
        return text;
    return QString::fromLocal8Bit(std::strerror(error != 0 ? error : EIO));
}

} // namespace

bool WholeFile::write(const QString& path, const QByteArray& bytes, QString* error, bool text)
{
    QSaveFile file(path);
    QIODevice::OpenMode mode = QIODevice::WriteOnly;
    if (text)
        mode |= QIODevice::Text;
    errno = 0;
    if (!file.open(mode)) {
        if (error != nullptr)
            *error = reasonOf(file, errno);
        return false;
    }
    // Buffered: a full disk or a size limit shows only at the flush, and
    // commit does not report a failing flush of its own.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        if (error != nullptr)
            *error = reasonOf(file, errno);
        file.cancelWriting();
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        if (error != nullptr)
            *error = reasonOf(file, errno);
        return false;
    }
    return true;
}
