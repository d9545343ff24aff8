// Adds points whose UIDs repeat, as a user-fix file with repeated lines does,
// and prints how long the store takes. Goal: 10,000 duplicates of one UID
// well under a second.
//
//   bench_duplicateuids [--quick] [duplicates]

#include "benchprofile.h"
#include "quickmode.h"

#include "database/database.h"
#include "items/point.h"
#include "utility/settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGeoCoordinate>
#include <QList>

#include <cstdio>
#include <memory>

namespace {

// The two info lines of every duplicate are counted, not written: the
// figure is the store's, not the terminal's. Warnings still show.
qint64 s_messageCharacters = 0;
int s_messages = 0;

void countMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    ++s_messages;
    s_messageCharacters += message.size();
}

Point* fix(const QString& code, int i)
{
    return new Point(Point::FIX, QGeoCoordinate(40.0 + (i % 1000) * 0.01, 2.0 + (i / 1000) * 0.01), code,
                     QStringLiteral("ENRT"), QStringLiteral("LF"), QString(), 0, QStringLiteral("R   "), 0.0f);
}

struct Run
{
    qint64 ms = 0;
    QString lastUid;
};

// codeOf gives the code of the i-th point.
template<typename CodeOf>
Run addPoints(int count, CodeOf codeOf)
{
    auto database = std::make_unique<Database>();
    QList<Point*> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.append(fix(codeOf(i), i));
    QElapsedTimer timer;
    timer.start();
    for (Point* point : std::as_const(points))
        database->addPoint(point);
    Run run;
    run.ms = timer.elapsed();
    run.lastUid = points.back()->uid();
    database.reset();
    qDeleteAll(points);
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QuickMode::take(argc, argv);
    const BenchProfile profile;
    QCoreApplication application(argc, argv);
    // The store reads its map settings when made.
    Settings settings;
    const int duplicates = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : QuickMode::pick(10000, 200);
    if (duplicates < 2) {
        std::fprintf(stderr, "usage: bench_duplicateuids [duplicates >= 2]\n");
        return 2;
    }
    qInstallMessageHandler(countMessage);

    const Run one = addPoints(duplicates, [](int) { return QStringLiteral("USRFX"); });
    std::printf("%d points of one UID: %lld ms (last UID %lld characters; %d info lines, %lld characters)\n",
                duplicates, one.ms, qlonglong(one.lastUid.size()), s_messages, s_messageCharacters);

    // A real database's volume of distinct fixes with a user file's
    // repeated lines spread among them: 100 codes, each 100 times.
    const int distinct = QuickMode::pick(250000, 2000);
    const int total = distinct + duplicates;
    const Run mixed = addPoints(total, [duplicates](int i) {
        return i < duplicates ? QStringLiteral("DUP%1").arg(i % 100) : QStringLiteral("F%1").arg(i);
    });
    std::printf("%d points, %d of them repeating 100 codes: %lld ms\n", total, duplicates, mixed.ms);
    return 0;
}
