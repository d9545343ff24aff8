#include "app/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTime>

#include <cstdlib>

namespace {

// Allocated once and never destroyed, so that the handler still works for
// static objects destroyed after the first use of the log.
QFile& logFile()
{
    static QFile* const file = new QFile;
    return *file;
}

QMutex& logMutex()
{
    static QMutex* const mutex = new QMutex;
    return *mutex;
}

const char* levelText(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return " Debug: ";
    case QtWarningMsg: return " Warning: ";
    case QtCriticalMsg: return " Critical: ";
    case QtFatalMsg: return " Fatal: ";
    case QtInfoMsg: return " Info: ";
    }
    return " Debug: ";
}

} // namespace

QTextStream& Log::logStream()
{
    static QTextStream* const stream = new QTextStream;
    return *stream;
}

QString Log::formatLine(QtMsgType type, const QTime& time, const QString& message)
{
    return time.toString(Qt::TextDate) + QLatin1String(levelText(type)) + message;
}

void Log::messageHandler(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    {
        // One lock around write and flush keeps lines of concurrent threads whole.
        QMutexLocker lock(&logMutex());
        QTextStream& stream = logStream();
        stream << formatLine(type, QTime::currentTime(), message) << '\n';
        stream.flush();
    }
    if (type == QtFatalMsg)
        std::abort();
}

bool Log::open()
{
    return openAt(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

bool Log::openAt(const QString& folder)
{
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        // Never write the log beside the file-system root or the working folder.
        qWarning() << "No application data folder, running without a log file:" << folder;
        return false;
    }
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".log");

    QFile& file = logFile();
    file.setFileName(path);
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate);
    if (opened)
        qDebug() << "Log file opened in" << path;
    else
        qCritical() << "Unable to open log file!" << path;

    {
        QMutexLocker lock(&logMutex());
        logStream().setDevice(&file);
    }
    qInstallMessageHandler(messageHandler);
    return opened;
}
