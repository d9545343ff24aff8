// Measures the PDF briefing export of a 400-waypoint plan along the airways
// of a world-size store (fixes with a VOR or an NDB every few rows), as the
// File menu writes it: render, lay out, paint, write.
// Goals: the file under 3 MB, written in under 3 s.
// --quick: a 40-waypoint plan, two rounds; --save FILE.pdf keeps the last
// file.

#include "benchprofile.h"
#include "quickmode.h"
#include "syntheticworld.h"

#include "airplane/airplanelistmodel.h"
#include "database/database.h"
#include "flightplan/document.h"
#include "flightplan/exporter.h"
#include "flightplan/flightplan.h"
#include "flightplan/printmanager.h"
#include "items/airport.h"
#include "utility/settings.h"
#include "utility/templating.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// Reads the processor time the calling thread has used so far, in seconds. Only the difference of
// two readings on the same thread means anything, and work done on other threads is not in it.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QuickMode::take(argc, argv);
    QString saved;
    // The loop stops one short of argc, so argv[++i] always exists: a trailing --save without a
    // name is ignored. When the option is repeated, the last name wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--save") == 0)
            saved = QString::fromLocal8Bit(argv[++i]);
    }
    // The count includes both airports, so a plan of 400 takes 398 points from the route.
    const int count = QuickMode::pick(400, 40);
    const int rounds = QuickMode::pick(5, 2);

    const BenchProfile profile;
    QApplication app(argc, argv);
    BenchProfile::quiet();

    Settings settings;
    Settings::setBool(QStringLiteral("flightplan/autocompute"), true);
    Database database;
    AirplaneListModel airplanes;
    QElapsedTimer timer;
    timer.start();
    SyntheticWorld world(&database);
    std::printf("world: %d points, %d segments, made in %lld ms\n", world.pointCount(), world.segmentCount(),
                timer.elapsed());

    Flightplan plan;
    QObject::connect(&airplanes, &AirplaneListModel::changed, &plan, &Flightplan::airplaneChanged);
    Document document(&plan);
    document.niew();
    Templating templating;
    PrintManager printManager(&plan);
    Exporter exporter(&plan);

    const QList<Point*> route = world.route(count - 2);
    // Collects every point created here, for deletion at the end. The airports go in first and
    // navaids are appended behind them, so index 0 stays the departure and index 1 the arrival.
    QList<Point*> added{SyntheticWorld::airportNear(database, route.first(), 200.0, QStringLiteral("DEPA"), 300),
                        SyntheticWorld::airportNear(database, route.last(), 20.0, QStringLiteral("ARRA"), 100)};
    QList<Waypoint*> list{new Waypoint(added.at(0))};
    for (int row = 0; row < route.size(); ++row) {
        Point* point = route.at(row);
        // Navaids beside the fixes, so the log shows each kind's icon.
        if (row % 6 == 3 || row % 6 == 5) {
            // Each run of six rows gets a VOR at offset 3 and an NDB at offset 5: row 3 becomes
            // VOR N003, row 5 NDB N005, row 9 VOR N009. The navaid takes the coordinate of the fix
            // it replaces, so the route keeps its shape.
            const int type = row % 6 == 3 ? Point::VOR : Point::NDB;
            point = new Point(type, point->coordinate(), QStringLiteral("N%1").arg(row, 3, 10, QLatin1Char('0')),
                              QStringLiteral("ENRT"), QStringLiteral("ZZ"), QStringLiteral("Navaid"), 0, QString(),
                              type == Point::NDB ? 350.0f : 113.0f);
            database.addPoint(point);
            added.append(point);
        }
        list.append(new Waypoint(point));
    }
    list.append(new Waypoint(added.at(1)));
    plan.bulkInsert(0, &list, nullptr, nullptr, nullptr, true, false);
    // Frees the waypoints left in the list; the points they were made from must outlive the plan's
    // use of them.
    qDeleteAll(list);

    const QTemporaryDir files;
    // Each round writes to this one path, so the size and the saved copy come from the last round.
    // The folder vanishes with its QTemporaryDir, hence the copy before main ends.
    const QString path = files.filePath(QStringLiteral("briefing.pdf"));
    QList<double> times;
    QList<double> processor;
    for (int round = 0; round < rounds; ++round) {
        const double before = threadSeconds();
        timer.start();
        if (!exporter.pdf(path)) {
            std::printf("the PDF export failed: %s\n", qPrintable(exporter.msgerror()));
            return 1;
        }
        times.append(timer.nsecsElapsed() / 1e6);
        processor.append((threadSeconds() - before) * 1e3);
    }
    // Sorted so that size / 2 indexes the median: the third of five rounds, but the slower of two.
    std::sort(times.begin(), times.end());
    std::sort(processor.begin(), processor.end());
    const double megabytes = QFileInfo(path).size() / 1e6;
    std::printf("PDF of %d waypoints: %.2f MB (goal: under 3 MB)\n", plan.count(), megabytes);
    std::printf("PDF of %d waypoints written in: median %.0f ms, best %.0f ms, worst %.0f ms (goal: under 3000 ms)\n",
                plan.count(), times.at(times.size() / 2), times.first(), times.last());
    // On a shared machine the wall time holds the waits for a processor.
    std::printf("of which on the processor: median %.0f ms, best %.0f ms\n", processor.at(processor.size() / 2),
                processor.first());

    // QFile::copy does not overwrite, so an existing target is removed first; if that fails, no
    // copy is tried. Either failure prints a message and leaves the exit status at 0.
    if (!saved.isEmpty() && ((QFile::exists(saved) && !QFile::remove(saved)) || !QFile::copy(path, saved)))
        std::printf("cannot save the PDF to %s\n", qPrintable(saved));

    // Empties the plan before the points its waypoints refer to are deleted.
    plan.clear(false);
    qDeleteAll(added);
    return 0;
}
