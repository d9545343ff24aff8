#pragma once

#include <QString>
#include <QTextStream>
#include <QTime>
#include <QtGlobal>

// The log file: one line per message of every thread, flushed at once.
class Log
{
public:
    // The process-wide stream; it has no device until open() ran.
    static QTextStream& logStream();
    static void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    // Truncates "<app data>/<application name>.log", binds the stream and
    // installs the handler. Returns false when no file could be opened.
    static bool open();
    // The same in a given folder; an empty or relative folder opens nothing.
    static bool openAt(const QString& folder);

    // One formatted log line, without its line feed.
    static QString formatLine(QtMsgType type, const QTime& time, const QString& message);
};
