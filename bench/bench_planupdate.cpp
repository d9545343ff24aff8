// Measures one recompute of the flight plan (profile on) for plans of 20,
// 100 and 300 waypoints along the airways of a world-size store.
// Goal: under 20 ms for 100 waypoints.

#include "syntheticworld.h"

#include "airplane/airplanelistmodel.h"
#include "database/database.h"
#include "flightplan/flightplan.h"
#include "utility/settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Departure, airway points in order (airway after airway), arrival. The
// airways are taken from all over the store's segment list, so that a
// lookup of a leg's segment meets them at every depth.
QList<Waypoint*> planOf(const SyntheticWorld& world, int count)
{
    QList<Waypoint*> list{new Waypoint(world.airports().at(0))};
    for (int k = 0; list.size() < count - 1; ++k) {
        const int a = (500 + 37 * k) % SyntheticWorld::Airways;
        for (Point* point : world.airway(a)) {
            if (list.size() == count - 1)
                break;
            list.append(new Waypoint(point));
        }
    }
    list.append(new Waypoint(world.airports().at(1)));
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    // A private profile: the airplane list writes its records into the settings.
    QTemporaryDir profile;
    qputenv("HOME", profile.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", profile.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("NavquillBench"));
    QApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}%{if-critical}%{message}%{endif}"));

    Settings settings;
    Database database;
    AirplaneListModel airplanes;
    QElapsedTimer timer;
    timer.start();
    SyntheticWorld world(&database);
    std::printf("world: %d points, %d segments, made in %lld ms\n", world.pointCount(), world.segmentCount(),
                timer.elapsed());

    Flightplan plan;
    for (int count : {20, 100, 300}) {
        plan.clear(false);
        const QList<Waypoint*> list = planOf(world, count);
        timer.start();
        plan.bulkInsert(0, &list, nullptr, nullptr, nullptr, true, false);
        // The first lookup after a change of the store builds the segment index.
        if (count == 20)
            std::printf("first recompute after a store change (segment index built): %lld ms\n", timer.elapsed());
        qDeleteAll(list);
        QList<double> times;
        for (int round = 0; round < 15; ++round) {
            timer.start();
            plan.update(true, false);
            times.append(timer.nsecsElapsed() / 1e6);
        }
        std::sort(times.begin(), times.end());
        std::printf("update of %3d waypoints (profile on): median %.2f ms, best %.2f ms, worst %.2f ms%s\n",
                    plan.count(), times.at(times.size() / 2), times.first(), times.last(),
                    count == 100 ? "  (goal: under 20 ms)" : "");
    }
    return 0;
}
