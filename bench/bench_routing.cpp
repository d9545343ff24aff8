// Measures the route generator on a world-size store made here: the graph
// copy and build, routes of about 200, 600 and 3,000 NM (the last across an
// ocean crossed by tracks) in airway and in radio-navigation mode, and the
// time from stop to done during the graph build and during a search. Every
// route runs again in a second process, which must give the same path and
// cost.
// Goals: graph under 2 s, the 3,000 NM airway route under 0.5 s, cancel under 100 ms.

#include "benchprofile.h"
#include "quickmode.h"
#include "syntheticworld.h"

#include "airplane/airplanelistmodel.h"
#include "database/database.h"
#include "flightplan/flightplan.h"
#include "flightplan/generator.h"
#include "flightplan/routingsearch.h"
#include "items/airport.h"
#include "items/point.h"
#include "items/segment.h"
#include "utility/settings.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>

namespace {

// Corners run from 60 N 55 W to 35 N 15 W. The tracks start at 60 W and end at 10 W, so each one
// reaches five degrees past both edges of this box.
const QGeoRectangle Ocean(QGeoCoordinate(60.0, -55.0), QGeoCoordinate(35.0, -15.0));

// A trip holds no arrival: main() derives it from the start, the distance in nautical miles and
// the azimuth.
struct Trip
{
    const char* name;
    QGeoCoordinate from;
    double nm;
    double azimuth;
};

// Order counts: main() takes the name by the same index as the airport pair, marks index 2 with
// the 500 ms goal and gives the last pair to the generator. The 3,000 NM trip must therefore stay
// third and last.
const Trip Trips[] = {
    {"200 NM", QGeoCoordinate(30.0, 20.0), 200.0, 60.0},
    {"600 NM", QGeoCoordinate(10.0, 100.0), 600.0, 120.0},
    {"3000 NM across the ocean", QGeoCoordinate(45.0, -70.0), 3000.0, 75.0},
};

// The airport goes both to the store and to the made list; main() deletes through that list, so an
// airport left out of it would leak.
Airport* addAirport(Database& database, const QString& code, const QGeoCoordinate& position, QList<Point*>& made)
{
    auto* airport = new Airport(code, code, 0);
    airport->setPosition(position, QGeoRectangle(position, 0.01, 0.01));
    database.addPoint(airport);
    made.append(airport);
    return airport;
}

// Five tracks west to east over the ocean, a fix every 10 degrees of longitude.
void addTracks(Database& database, QList<Point*>& points, QList<Segment*>& segments)
{
    for (int t = 0; t < 5; ++t) {
        Point* previous = nullptr;
        for (int lon = -60; lon <= -10; lon += 10) {
            // Each track climbs two degrees from end to end and lies three degrees north of the
            // one before. Track 0 runs from 42 to 44 N and track 4 from 54 to 56 N, so no two
            // tracks meet.
            const double latitude = 42.0 + 3.0 * t + (lon + 60) / 25.0;
            // One digit for the track and two for the longitude keep the codes distinct: track 0
            // at 60 W is TR060.
            auto* fix = new Point(Point::FIX, QGeoCoordinate(latitude, lon), QStringLiteral("TR%1%2").arg(t).arg(-lon),
                                  QStringLiteral("ENRT"), QStringLiteral("NA"), QString(), 0, QStringLiteral("R   "),
                                  0.0f);
            database.addPoint(fix);
            points.append(fix);
            // The first fix has nothing to join, so six fixes give five segments. Five tracks make
            // the 25 that main() prints as a fixed number; change both together.
            if (previous) {
                auto* segment = new Segment(Segment::FORWARD, Segment::TRACK, previous, fix,
                                            QStringLiteral("NAT%1").arg(QChar(u'A' + t)), 0, 0);
                database.addSegment(segment);
                segments.append(segment);
            }
            previous = fix;
        }
    }
}

// Exactly one navigation mode is on. In radio mode both airway levels are off too, although the
// preference for high ones stays set.
Routing::Options optionsFor(bool airways)
{
    Routing::Options options;
    options.airwayNavigation = airways;
    options.radioNavigation = !airways;
    options.preferHigh = true;
    options.allowHigh = airways;
    options.allowLow = airways;
    return options;
}

// Hashes the uids in path order, not the node numbers, so the comparison between processes doesn't
// depend on how a graph numbers its nodes. The first 16 hex digits keep 64 bits of the digest.
QString pathHash(const Routing::Graph& graph, const QList<int>& path)
{
    QStringList uids;
    for (int node : path)
        uids << graph.nodes.at(node).uid;
    return QString::fromLatin1(
        QCryptographicHash::hash(uids.join(QLatin1Char(' ')).toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// Waits on the event loop for the router's done; the milliseconds waited.
qint64 waitForDone(Router& router, const QElapsedTimer& since)
{
    // The loop is the context of both connections, so a timeout still pending when it goes out of
    // scope can't fire on it. If done doesn't arrive, the wait ends after 30 seconds and the large
    // figure shows it.
    QEventLoop loop;
    QObject::connect(&router, &Router::done, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    return since.elapsed();
}

} // namespace

int main(int argc, char** argv)
{
    QuickMode::take(argc, argv);
    // Only the first argument is looked at, which is why the parent puts --routes ahead of the
    // quick mode's arguments.
    const bool child = argc > 1 && qstrcmp(argv[1], "--routes") == 0;
    BenchProfile profile;
    QApplication app(argc, argv);
    BenchProfile::quiet();

    Settings settings;
    Database database;
    AirplaneListModel airplanes;
    QElapsedTimer timer;
    timer.start();
    // The seed is fixed because the second process builds its own world and must arrive at the
    // same one.
    SyntheticWorld world(&database, 20260101, Ocean);
    QList<Point*> points;
    QList<Segment*> segments;
    addTracks(database, points, segments);
    QList<std::pair<Airport*, Airport*>> ends;
    for (const Trip& trip : Trips) {
        // The number of pairs so far names the next one: DEP0 and ARR0, then DEP1 and ARR1. The
        // distance is turned into metres, so 200 NM becomes 370,400 m.
        const int n = int(ends.size());
        ends.append(std::make_pair(addAirport(database, QStringLiteral("DEP%1").arg(n), trip.from, points),
                     addAirport(database, QStringLiteral("ARR%1").arg(n),
                                trip.from.atDistanceAndAzimuth(trip.nm * 1852.0, trip.azimuth), points)));
    }
    // The child keeps quiet here and below: the parent compares its whole standard output with the
    // route lines.
    if (!child)
        std::printf("world: %d points, %d airway segments, 25 track segments, made in %lld ms\n",
                    world.pointCount() + int(points.size()), world.segmentCount(), timer.elapsed());

    timer.start();
    const std::shared_ptr<Routing::Graph> graph = database.routingGraph({});
    const qint64 graphMs = timer.elapsed();
    // The copy is made before the timer restarts, so the second figure holds the build alone.
    Routing::Graph copy = *graph;
    timer.start();
    copy.build({});
    const qint64 buildMs = timer.elapsed();
    if (!child)
        std::printf("graph: %lld nodes, %lld edges: copy and build %lld ms, of which build %lld ms  (goal: under 2 s)\n",
                    qint64(graph->nodes.size()), qint64(graph->edges.size()), graphMs, buildMs);

    QStringList lines;
    for (int i = 0; i < ends.size(); ++i) {
        for (bool airways : {true, false}) {
            const int start = graph->index(ends.at(i).first->uid());
            const int goal = graph->index(ends.at(i).second->uid());
            timer.start();
            // Called directly on this thread, without the generator, so the time is that of the
            // search only.
            const Routing::Result result = Routing::searchAStar(*graph, start, goal, optionsFor(airways), {}, {});
            const double ms = timer.nsecsElapsed() / 1e6;
            // The time and the number of expansions stay out of this line and are printed beside
            // it, since a time differs from run to run and would spoil the comparison.
            const QString line = QStringLiteral("%1, %2: status %3, %4 nodes, cost %5, hash %6")
                                     .arg(QLatin1String(Trips[i].name), airways ? "airways" : "radio")
                                     .arg(result.status)
                                     .arg(result.path.size())
                                     .arg(result.cost)
                                     .arg(pathHash(*graph, result.path));
            lines << line;
            if (!child)
                std::printf("route %s: %.1f ms, %d expansions, trip %.0f NM%s\n", qPrintable(line), ms,
                            result.expansions, graph->distanceNm(start, goal),
                            airways && i == 2 ? "  (goal: under 500 ms)" : "");
        }
    }
    // The child ends here, before it could start a process of its own. Segments go before points
    // because they refer to their end fixes.
    if (child) {
        for (const QString& line : lines)
            std::printf("%s\n", qPrintable(line));
        qDeleteAll(segments);
        qDeleteAll(points);
        return 0;
    }

    QProcess second;
    // The same program runs with the same quick mode arguments, so both worlds have the same size.
    // The wait is limited to ten minutes.
    second.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--routes")} + QuickMode::arguments());
    second.waitForFinished(600000);
    // The last newline would otherwise add an empty entry and make the lists differ. A child that
    // fails to start gives an empty list, which counts as different from the six lines expected.
    const QStringList again = QString::fromUtf8(second.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::printf("second process: %s\n", again == lines ? "same paths and costs" : "DIFFERENT");
    if (again != lines) {
        for (const QString& line : again)
            std::printf("  %s\n", qPrintable(line));
    }

    // Stop to done through the router thread.
    Settings::setBool(QStringLiteral("generator/airwayNavigation"), true);
    Settings::setBool(QStringLiteral("generator/radioNavigation"), false);
    Flightplan plan;
    Generator generator(&plan);
    generator.setDeparture(ends.last().first->uid());
    generator.setArrival(ends.last().second->uid());

    Database::getOrAddCoordPoint(QGeoCoordinate(1.2345, 5.4321), false); // the graph must be built again
    generator.start();
    QThread::msleep(150); // the copy takes about a quarter of the whole, the build the rest
    // Restarted after the sleep, so only the time from the stop request counts.
    timer.start();
    generator.stop();
    const qint64 buildStop = waitForDone(generator, timer);
    std::printf("stop during the graph build: done after %lld ms, \"%s\"  (goal: under 100 ms)\n", buildStop,
                qPrintable(generator.getMessage()));

    // Started before the generator, so the figure covers the whole way from the request to done.
    timer.start();
    generator.start();
    const qint64 whole = waitForDone(generator, timer);
    std::printf("whole generation with the graph build: %lld ms, \"%s\"\n", whole, qPrintable(generator.getMessage()));

    // Atomic because the progress handler sets it on the router thread while main() reads it on
    // this one.
    std::atomic<bool> stopped = false;
    QElapsedTimer stopTimer;
    // On the router thread itself, so that the stop surely falls within the search.
    QObject::connect(
        &generator, &Router::progress, &generator,
        [&](int percent) {
            // The flag lets the stop happen once, even if more progress arrives afterwards. The
            // stop timer starts just before the request, so the search time up to 20 percent isn't
            // counted.
            if (percent >= 20 && !stopped) {
                stopped = true;
                stopTimer.start();
                generator.stop();
            }
        },
        Qt::DirectConnection);
    Settings::setBool(QStringLiteral("generator/airwayNavigation"), false);
    Settings::setBool(QStringLiteral("generator/radioNavigation"), true);
    timer.start();
    generator.start();
    waitForDone(generator, timer);
    // A figure of -1 means that progress never reached 20 percent and nothing was stopped. The
    // timer passed to the wait serves only as its argument here.
    std::printf("stop during a radio-navigation search: done after %lld ms, \"%s\"  (goal: under 100 ms)\n",
                stopped ? stopTimer.elapsed() : -1LL, qPrintable(generator.getMessage()));

    qDeleteAll(segments);
    qDeleteAll(points);
    return 0;
}
