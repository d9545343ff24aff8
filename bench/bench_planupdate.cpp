// Measures one recompute of the flight plan (profile on) for plans of 20,
// 100 and 300 waypoints along the airways of a world-size store.
// Goal: under 20 ms for 100 waypoints.

#include "benchprofile.h"
#include "quickmode.h"
#include "syntheticworld.h"

#include "airplane/airplanelistmodel.h"
#include "database/database.h"
#include "flightplan/flightplan.h"
#include "items/airport.h"
#include "utility/settings.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    QuickMode::take(argc, argv);
    const BenchProfile profile;
    QApplication app(argc, argv);
    BenchProfile::quiet();

    Settings settings;
    Database database;
    AirplaneListModel airplanes;
    QElapsedTimer timer;
    timer.start();
    SyntheticWorld world(&database);
    std::printf("world: %d points, %d segments, made in %lld ms\n", world.pointCount(), world.segmentCount(),
                timer.elapsed());

    Flightplan plan;
    QList<Point*> airports;
    for (int count : {20, 100, 300}) {
        plan.clear(false);
        const QList<Point*> route = world.route(count - 2);
        airports << SyntheticWorld::airportNear(database, route.first(), 200.0, QStringLiteral("DEP%1").arg(count), 300)
                 << SyntheticWorld::airportNear(database, route.last(), 20.0, QStringLiteral("ARR%1").arg(count), 100);
        QList<Waypoint*> list{new Waypoint(airports.at(airports.size() - 2))};
        for (Point* point : route)
            list.append(new Waypoint(point));
        list.append(new Waypoint(airports.last()));

        timer.start();
        plan.bulkInsert(0, &list, nullptr, nullptr, nullptr, true, false);
        qDeleteAll(list);
        // The first lookup after a change of the store builds the segment index.
        std::printf("first recompute of %3d waypoints after a store change (segment index built): %lld ms\n",
                    count, timer.elapsed());

        QList<double> times;
        for (int round = 0; round < QuickMode::pick(15, 2); ++round) {
            timer.start();
            plan.update(true, false);
            times.append(timer.nsecsElapsed() / 1e6);
        }
        std::sort(times.begin(), times.end());
        // The profile ran: the plan climbs to its level, cruises and descends.
        int cruising = 0;
        for (const Waypoint* w : plan.waypoints())
            cruising += w->altitudeValue() == plan.general()->cruiselvl() * 100 ? 1 : 0;
        std::printf("update of %3d waypoints (profile on, %d at FL%d): median %.2f ms, best %.2f ms, worst %.2f ms%s\n",
                    plan.count(), cruising, plan.general()->cruiselvl(), times.at(times.size() / 2), times.first(),
                    times.last(), count == 100 ? "  (goal: under 20 ms)" : "");
    }
    plan.clear(false);
    qDeleteAll(airports);
    return 0;
}
