#pragma once

#include <QByteArray>
#include <QFile>

#include <sys/resource.h>

// Limits the address space of this process (meant for a child process of
// a test) to what it uses now plus a budget, so that an input that makes
// the program hold unbounded memory ends in a failed allocation instead of
// taking the machine's memory. Kept until the process ends.
class MemoryLimit
{
public:
    // The address space in use and the peak of resident memory so far, in
    // bytes; -1 when unknown.
    static qint64 addressSpace() { return statusBytes("VmSize:"); }
    static qint64 residentPeak() { return statusBytes("VmHWM:"); }

    // Starts the resident peak anew from what is resident now.
    static void resetPeak()
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
    }

    // Also starts the resident peak anew. False when the limit could not
    // be set.
    static bool apply(qint64 budgetBytes)
    {
        resetPeak();
        const qint64 used = addressSpace();
        if (used < 0)
            return false;
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = rlim_t(used + budgetBytes);
        return setrlimit(RLIMIT_AS, &limit) == 0;
    }

private:
    static qint64 statusBytes(const QByteArray& key)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(key))
                return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
        return -1;
    }
};
