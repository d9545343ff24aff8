/*
 * Picks percentiles, reads resident memory from Linux's process status and switches callgrind's
 * counting; the functions share no state.
 */
#include "framestatistics.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define NAVQUILL_CALLGRIND 1
#endif

#include <QByteArray>
#include <QFile>

#include <algorithm>

double FrameStatistics::percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    // Nearest rank without interpolation: for ten values and p = 0.95, 0.95 * 9 + 0.5 = 9.05 gives
    // index 9, the largest.
    return values[std::min<qsizetype>(values.size() - 1, qsizetype(p * (values.size() - 1) + 0.5))];
}

long FrameStatistics::residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmRSS:  1234 kB" gives 1234.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void FrameStatistics::startCounting()
{
#ifdef NAVQUILL_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
#endif
}

void FrameStatistics::stopCounting()
{
#ifdef NAVQUILL_CALLGRIND
    CALLGRIND_STOP_INSTRUMENTATION;
#endif
}
