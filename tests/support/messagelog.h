/*
 * Swaps Qt's global message handler for one that appends to a list, and puts the earlier handler
 * back on destruction. The list is static because a Qt handler is a plain function with no object
 * to write to; constructing a log starts it empty.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the messages of one scope instead of printing them.
class MessageLog
{
public:
    MessageLog()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&MessageLog::handler);
    }
    ~MessageLog() { qInstallMessageHandler(m_previous); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    const QStringList& lines() const { return s_lines; }

    // Some line holds both texts.
    bool contains(const QString& a, const QString& b) const
    {
        for (const QString& line : s_lines) {
            if (line.contains(a) && line.contains(b))
                return true;
        }
        return false;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message) { s_lines.append(message); }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};
