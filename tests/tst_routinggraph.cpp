/*
 * Checks how the routing graph is derived from stored points and segments, how it is cached and
 * how its building is cancelled. Some tests fill a DatabaseBuilder and ask the database for the
 * graph, others append nodes and edges to a Graph and call build() themselves. Nodes and edges are
 * referred to by their index, which follows the order of insertion, so the expected lists depend
 * on the order of the lines that set them up. Cancellation goes through a callback that is polled
 * during the work and ends it by returning true. The last test holds the database lock in a second
 * thread to show that the callback is polled during that wait too.
 */
#include "database/database.h"
#include "flightplan/routinggraph.h"
#include "support/databasebuilder.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <atomic>
#include <thread>

using Routing::Graph;

// The route network as the search sees it: nodes, edges, adjacency, grid.
class TestRoutingGraph : public QObject
{
    Q_OBJECT

    static QList<int> sorted(QList<int> list)
    {
        // Works on a copy, so the graph's own list keeps its order.
        std::sort(list.begin(), list.end());
        return list;
    }

private slots:
    void adjacencyFollowsDirection()
    {
        DatabaseBuilder db;
        Point* a = db.fix("A", {48.0, 2.0});
        Point* b = db.vor("B", {48.5, 2.0});
        Point* c = db.ndb("C", {49.0, 2.0});
        Point* outside = new Point(Point::FIX, {49.5, 2.0}, "X", "ENRT", "LF", QString(), 0, "R   ", 0.0f);
        db.keep(outside);
        // Adjacency lists hold edge indexes, not node indexes. AB is 0, BC 1, CA 2 and the loop CC
        // 3, while AX gets no index because it is dropped.
        db.segment(Segment::FORWARD, Segment::HIGH, a, b, "AB");
        db.segment(Segment::BACKWARD, Segment::LOW, b, c, "BC");
        db.segment(Segment::NONE, Segment::LOW, c, a, "CA");
        db.segment(Segment::NONE, Segment::LOW, c, c, "CC");      // a loop on one node
        db.segment(Segment::NONE, Segment::LOW, a, outside, "AX"); // an end not in the store

        const auto graph = db->routingGraph({});
        QVERIFY(graph);
        QCOMPARE(graph->edges.size(), 4);
        QCOMPARE(graph->adjacency.size(), 3);
        QCOMPARE(graph->adjacency.at(0), QList<int>({0, 2})); // AB forward, CA both ways
        QCOMPARE(graph->adjacency.at(1), QList<int>({}));     // BC flown from C only
        // The loop has node 2 at both ends, so adding each edge once per end would list it twice.
        QCOMPARE(graph->adjacency.at(2), QList<int>({1, 2, 3})); // the loop once
        QCOMPARE(graph->index("LF/ENRT/C"), 2);
        QCOMPARE(graph->index("LF/ENRT/X"), -1);
    }

    void gridHoldsDirectLegTargets()
    {
        DatabaseBuilder db;
        db.fix("ROUTE", {10.5, 20.5});
        db.fix("TERM", {10.5, 20.5}, "LF", "ENRT", "    "); // no routing flag
        db.vor("VOR", {10.5, 20.5});
        db.ndb("NDB", {10.5, 20.5});
        db.dme("DME", {10.5, 20.5});
        db.airport("LFXX", {10.5, 20.5});
        db.point(Point::ILS, {10.5, 20.5}, "ILS", "LFXX", "LF");
        db.point(Point::VOR, QGeoCoordinate(), "NOWHERE", "ENRT", "LF");
        db.vor("EAST", {-90.0, 180.0});
        db.vor("NORTH", {90.0, -180.0});

        const auto graph = db->routingGraph({});
        QVERIFY(graph);
        // Points that cannot be flown to directly still get a node: the unflagged fix is 1, the
        // airport 5, the ILS 6 and the point without a position 7. The grid below leaves all four
        // out.
        QCOMPARE(graph->nodes.size(), 10); // every point is a node
        // Cells are one degree square and numbered row by row from the south-west. Longitude 20.5
        // gives column 200, latitude 10.5 gives row 100, and each row has 360 cells, so the cell
        // is 36200.
        QCOMPARE(Graph::cell(10.5, 20.5), 200 + 360 * 100);
        QCOMPARE(sorted(graph->grid.at(Graph::cell(10.5, 20.5))), QList<int>({0, 2, 3, 4}));
        // Longitude 180 wraps to column 0, the same meridian as -180. Latitude 90 would start a
        // row 180, so it is held in the last row, 179.
        QCOMPARE(Graph::cell(-90.0, 180.0), 0);
        QCOMPARE(Graph::cell(90.0, -180.0), 360 * 179);
        QCOMPARE(graph->grid.at(0), QList<int>({8}));
        QCOMPARE(graph->grid.at(360 * 179), QList<int>({9}));
        // The list is ascending and names a cell once, though the middle one holds four nodes.
        QCOMPARE(graph->occupiedCells, QList<int>({0, 200 + 360 * 100, 360 * 179}));
        QVERIFY(!graph->validNode(7));
    }

    void bearingsAndDistancesMatchTheCoordinates()
    {
        // The search's own formulas give the same bits as QGeoCoordinate.
        Graph graph;
        // A fixed seed gives the same points on each run, so a failure can be repeated.
        QRandomGenerator random(7);
        for (int i = 0; i < 2000; ++i)
            graph.nodes.append({QString::number(i),
                                QGeoCoordinate(random.bounded(180.0) - 90.0, random.bounded(360.0) - 180.0), 3, false});
        graph.nodes.append({"same", graph.nodes.at(0).coordinate, 3, false});
        QVERIFY(graph.build({}));
        for (int i = 0; i < graph.nodes.size(); ++i) {
            // 7919 has no common factor with the 2001 nodes, so each node is the far end exactly
            // once: 0 pairs with 1, 1 with 1917.
            const int j = (i * 7919 + 1) % graph.nodes.size();
            const QGeoCoordinate& a = graph.nodes.at(i).coordinate;
            const QGeoCoordinate& b = graph.nodes.at(j).coordinate;
            QCOMPARE(graph.distanceNm(i, j), Routing::distanceNm(a, b));
            const double azimuth = a.azimuthTo(b);
            // Rounding to whole degrees can give 360, as for 359.6. Code that compares bearings
            // must therefore take 360 and 0 as equal.
            QCOMPARE(graph.bearing(i, j), int(azimuth + 0.5));
        }
        QCOMPARE(graph.distanceNm(0, 2000), 0.0);
    }

    void withinBearing_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("within");
        // The limit of 45 is included. The difference is taken the short way round: 350 and 30 are
        // 40 apart, 340 and 30 are 50.
        QTest::newRow("equal") << 10 << 10 << true;
        QTest::newRow("45 apart") << 10 << 55 << true;
        QTest::newRow("46 apart") << 10 << 56 << false;
        QTest::newRow("across north") << 350 << 30 << true;
        QTest::newRow("across north, too far") << 340 << 30 << false;
        QTest::newRow("360 and 0") << 360 << 0 << true;
        QTest::newRow("opposite") << 0 << 180 << false;
    }

    void withinBearing()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, within);
        QCOMPARE(Routing::withinBearing(a, b, 45), within);
        QCOMPARE(Routing::withinBearing(b, a, 45), within);
    }

    void cancelledBuildCachesNothing()
    {
        DatabaseBuilder db;
        Point* a = db.fix("A", {48.0, 2.0});
        Point* b = db.fix("B", {48.5, 2.0});
        db.segment(Segment::NONE, Segment::LOW, a, b, "AB");
        // Two points and one segment are copied under the lock; the third
        // answer comes from the build's own pass.
        int polls = 0;
        // The callback answers false four times and true from the fifth poll on.
        QVERIFY(!db->routingGraph([&polls] { return ++polls > 4; }));
        QVERIFY(polls > 4);
        polls = 0;
        const auto graph = db->routingGraph([&polls] { return ++polls > 100; });
        QVERIFY(graph);
        QCOMPARE(graph->adjacency.at(1), QList<int>({0}));
        // The same pointer comes back, so the finished graph was cached. The request before it had
        // to succeed after a cancelled one, which shows that the cancelled build left nothing
        // behind.
        QCOMPARE(db->routingGraph({}), graph);
    }

    void buildStopsAtEveryItem()
    {
        Graph graph;
        for (int i = 0; i < 10; ++i)
            graph.nodes.append({QString::number(i), QGeoCoordinate(1.0, i), 3, false});
        for (int i = 0; i < 9; ++i)
            graph.edges.append({i, i + 1, 1, 0});
        // Ten nodes and nine edges make 19 polls, one per item. Each round stops at a later one,
        // and the count shows that no poll follows the answer true.
        for (int stop = 1; stop <= 19; ++stop) {
            int polls = 0;
            QVERIFY(!graph.build([&] { return ++polls == stop; }));
            QCOMPARE(polls, stop);
        }
        QVERIFY(graph.build([] { return false; }));
    }

    // A load that holds the lock does not keep the router waiting: its flag
    // ends the wait.
    void waitForTheLockEndsWithTheFlag()
    {
        DatabaseBuilder db;
        db.fix("A", {48.0, 2.0});
        std::atomic<bool> locked = false;
        std::atomic<bool> release = false;
        std::thread holder([&] {
            db->runIfRevision(db->revision(), [&] {
                locked = true;
                while (!release)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            });
        });
        // Without this wait the request could get the lock before the holder does and return a
        // graph.
        while (!locked)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::atomic<bool> stop = false;
        QElapsedTimer timer;
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // The timer starts before the flag is set, so it is running by the time the request
            // can see the flag and return. It measures the delay after the flag, not the 50 ms
            // before it.
            timer.start();
            stop = true;
        });
        const auto graph = db->routingGraph([&] { return bool(stop); });
        const qint64 waited = timer.elapsed();
        stopper.join();
        // The holder leaves its loop only on this flag, so it must be set before the join. The
        // checks come after both joins because a failed one returns at once, and destroying a
        // thread that is still joinable ends the program.
        release = true;
        holder.join();
        QVERIFY(!graph);
        QVERIFY2(waited < 100, qPrintable(QString::number(waited)));
        QVERIFY(db->routingGraph({}));
    }
};

NAVQUILL_TEST_MAIN(TestRoutingGraph)
#include "tst_routinggraph.moc"
