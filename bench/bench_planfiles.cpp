// Measures the two reads of a plan file on a world-size store: importing a
// 300-row FMS file of version 1100, and opening a 300-waypoint ".fpxml".
// Goal: each under 300 ms.

#include "benchprofile.h"
#include "quickmode.h"
#include "syntheticworld.h"

#include "airplane/airplanelistmodel.h"
#include "database/database.h"
#include "flightplan/document.h"
#include "flightplan/flightplan.h"
#include "utility/settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Counts the two airports as well, so the route supplies 298 points. Both timed loops compare the
// plan's row count with it.
constexpr int Rows = 300;

// Departure, airway points from all over the store, a coordinate point
// every 25 rows (each one new to the store), arrival.
QList<Point*> routeOf(const SyntheticWorld& world)
{
    QList<Point*> route{world.airports().at(0)};
    route.append(world.route(Rows - 2));
    route.append(world.airports().at(1));
    return route;
}

// Builds the file text: a header, then one line per point with type, code, via, altitude, latitude
// and longitude. The variant shifts only the coordinate points, which makes them new in each
// round.
QByteArray fmsOf(const QList<Point*>& route, int variant)
{
    QByteArray text = "I\n1100 Version\nCYCLE 2512\nADEP " + route.first()->code().toLatin1() + "\nADES "
                      + route.last()->code().toLatin1() + "\nNUMENR " + QByteArray::number(route.size()) + "\n";
    for (int row = 0; row < route.size(); ++row) {
        const Point* point = route.at(row);
        // Picks rows 12, 37 and so on up to 287, twelve in all, and so neither airport (rows 0 and
        // 299). Row 12 of variant 3 lies at latitude -59.8797 and longitude 100.0003; the six
        // decimals written below keep that 0.0001 step.
        const bool coordinate = row % 25 == 12;
        const double latitude = coordinate ? -60.0 + row * 0.01 + variant * 0.0001 : point->latitude();
        const double longitude = coordinate ? 100.0 + variant * 0.0001 : point->longitude();
        const QByteArray via = row == 0 ? "ADEP" : row == route.size() - 1 ? "ADES" : "DRCT";
        text += QByteArray::number(coordinate ? int(Point::COORD) : point->type()) + ' '
                + (coordinate ? QByteArray("COORD") : point->code().toLatin1()) + ' ' + via + ' '
                + QByteArray::number(10000 + row, 'f', 6) + ' ' + QByteArray::number(latitude, 'f', 6) + ' '
                + QByteArray::number(longitude, 'f', 6) + '\n';
    }
    return text;
}

// False when the file cannot be opened or takes fewer bytes than given. The file closes on return,
// so the import that follows reads the whole text.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Takes the list by value, so sorting leaves the caller's order alone. The list must not be empty;
// with 11 rounds the median is the sixth value, with two the slower one.
void report(const char* what, QList<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%s: median %.1f ms, best %.1f ms, worst %.1f ms  (goal: under 300 ms)\n", what,
                times.at(times.size() / 2), times.first(), times.last());
}

} // namespace

int main(int argc, char** argv)
{
    QuickMode::take(argc, argv);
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
    // The same cycle as the CYCLE line that fmsOf writes.
    Database::setCycle(QStringLiteral("2512"));
    std::printf("world: %d points, %d segments, made in %lld ms\n", world.pointCount(), world.segmentCount(),
                timer.elapsed());

    Flightplan plan;
    QObject::connect(&airplanes, &AirplaneListModel::changed, &plan, &Flightplan::airplaneChanged);
    Document document(&plan);
    const QTemporaryDir files;
    const QList<Point*> route = routeOf(world);
    const QString fms = files.filePath(QStringLiteral("route.fms"));
    const QString fpxml = files.filePath(QStringLiteral("route.fpxml"));

    const int rounds = QuickMode::pick(11, 2);
    QList<double> imports;
    for (int round = 0; round < rounds; ++round) {
        // New coordinate points each round, so every import adds to the store.
        if (!writeFile(fms, fmsOf(route, round)))
            return 1;
        // Starts a new document before the timer, so this step is not part of the import time.
        document.niew();
        timer.start();
        // A plan without all 300 rows ends the run with status 1, so a partial read cannot pass as
        // a fast one.
        if (!document.import(fms) || plan.count() != Rows)
            return 1;
        imports.append(timer.nsecsElapsed() / 1e6);
        if (round == 0)
            std::printf("first import after the store was filled (code index built): %.1f ms\n", imports.first());
    }
    report("import of a 300-row FMS 1100 file", imports);

    // Saves the plan of the last import. Unlike the imports, the opens below read this one
    // unchanged file in every round.
    if (!document.saveAs(fpxml))
        return 1;
    QList<double> opens;
    for (int round = 0; round < rounds; ++round) {
        document.niew();
        timer.start();
        if (!document.open(fpxml) || plan.count() != Rows)
            return 1;
        opens.append(timer.nsecsElapsed() / 1e6);
    }
    report("open of a 300-waypoint .fpxml", opens);
    return 0;
}
