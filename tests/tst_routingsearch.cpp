/*
 * Checks the A* route search from its parts up to whole routes. Edge costs, airway neighbours,
 * direct candidates and the first distance band are tested on their own, then searchAStar() is run
 * on small networks whose best path can be worked out by hand. Network collects nodes and edges by
 * index and builds the graph once they are all in. The larger random worlds use fixed seeds: one
 * compares the grid walk with a plain rule over all nodes, the other compares routes between two
 * processes. The last tests follow the two callbacks of the search, the one that stops it and the
 * one that reports progress.
 */
#include "flightplan/routingsearch.h"
#include "items/point.h"
#include "items/segment.h"
#include "support/childprocess.h"
#include "support/databasebuilder.h"
#include "support/testmain.h"

#include <QRandomGenerator>

#include <cmath>
#include <cstdio>

using Routing::Graph;
using Routing::Options;
using Routing::Result;

// Lets Options be the type of a data column.
Q_DECLARE_METATYPE(Routing::Options)

namespace {


// A graph written node by node.
struct Network
{
    // Tests add nodes and edges first and then call built(). The graph lives inside this object,
    // so a reference to it is good only as long as the Network is.
    Graph graph;

    // Returns the index of the new node, counted from 0, which edges and searches use to name it.
    // The same number as text serves as its uid.
    int node(int type, double latitude, double longitude, bool routing = true)
    {
        graph.nodes.append({QString::number(graph.nodes.size()), QGeoCoordinate(latitude, longitude), type, routing});
        return int(graph.nodes.size()) - 1;
    }
    // Direction 0 can be flown both ways, 1 only from the first node to the second, and -1 only
    // from the second to the first.
    int edge(int from, int to, int type, int direction = 0)
    {
        graph.edges.append({from, to, type, direction});
        return int(graph.edges.size()) - 1;
    }
    // Call this after the last node and edge, since build() derives the adjacency lists and the
    // grid from what is there at that moment.
    const Graph& built()
    {
        graph.build({});
        return graph;
    }
};

// Airway navigation with both levels open and high airways preferred. Tests switch single flags
// off from here.
Options airways()
{
    Options options;
    options.airwayNavigation = true;
    options.allowHigh = true;
    options.allowLow = true;
    options.preferHigh = true;
    return options;
}

Options radio()
{
    Options options;
    options.radioNavigation = true;
    return options;
}

// Runs without the stop and progress callbacks, which may both be empty.
Result search(const Graph& graph, int start, int goal, const Options& options = Options())
{
    return Routing::searchAStar(graph, start, goal, options, {}, {});
}

// Whole nautical miles, rounded down, the way the search counts a leg: 1.70 degrees along the
// equator are 102.07 NM and count as 102.
int legLength(const Graph& graph, int a, int b)
{
    return int(std::floor(Routing::distanceNm(graph.nodes.at(a).coordinate, graph.nodes.at(b).coordinate)));
}

// The candidate rule read straight off its definition, over every node.
QList<int> plainCandidates(const Graph& graph, int current, int goal, bool radioNavigation, double minD, double maxD)
{
    // Nodes are visited by index, so the list is ascending. directCandidates() has to return that
    // order as well as the same nodes.
    QList<int> out;
    const QGeoCoordinate& here = graph.nodes.at(current).coordinate;
    const QGeoCoordinate& there = graph.nodes.at(goal).coordinate;
    const int toGoal = int(std::lround(here.azimuthTo(there)));
    for (int i = 0; i < graph.nodes.size(); ++i) {
        const Routing::Node& node = graph.nodes.at(i);
        if (i == current || !node.coordinate.isValid())
            continue;
        // Navaids qualify in either mode. A fix needs its routing flag and is out under radio
        // navigation.
        const bool kind = node.type == Point::NDB || node.type == Point::VOR || node.type == Point::DME
            || (node.type == Point::FIX && node.routing && !radioNavigation);
        // The goal is exempt from the type rule, so an airport can be reached, but the distance
        // band below still applies to it.
        if (i != goal && !kind)
            continue;
        // The length is rounded down before it meets the limits, and both limits are included. A
        // leg of 200.7 NM therefore still fits a maximum of 200.
        const double length = std::floor(here.distanceTo(node.coordinate) / 1852.0);
        if (length < minD || length > maxD)
            continue;
        // The node must lie within 45 degrees to either side of the direction to the goal, which
        // keeps the search from turning back.
        if (Routing::withinBearing(int(std::lround(here.azimuthTo(node.coordinate))), toGoal, 45))
            out.append(i);
    }
    return out;
}

} // namespace

// The A* route search and its parts on small graphs made in code.
class TestRoutingSearch : public QObject
{
    Q_OBJECT

private slots:
    void edgeCost_data()
    {
        // The row type must match the column type exactly, which is why the enum values below are
        // cast to int. The number at the start of a row name is the cost rule it tests.
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("nodeType");
        QTest::addColumn<int>("segmentType");
        QTest::addColumn<bool>("intoGoal");
        QTest::addColumn<Options>("options");
        QTest::addColumn<double>("distance");
        QTest::addColumn<int>("cost");
        Options ignore;
        ignore.ignoreAirways = true;
        Options airwaysIgnored = airways();
        airwaysIgnored.ignoreAirways = true;
        Options noPreference = airways();
        noPreference.preferHigh = false;
        // Rule 1: a direct leg under 50 NM costs ten times on a trip of more than 200 NM, so 40
        // becomes 400. The next rows show that both limits are strict and that airway legs are
        // exempt.
        QTest::newRow("1 short direct on a long trip") << 40 << int(Point::VOR) << 0 << false << Options() << 300.0 << 400;
        QTest::newRow("1 trip of 200 NM") << 40 << int(Point::VOR) << 0 << false << Options() << 200.0 << 40;
        QTest::newRow("1 leg of 50 NM") << 50 << int(Point::VOR) << 0 << false << Options() << 300.0 << 50;
        QTest::newRow("1 airway leg") << 40 << int(Point::VOR) << int(Segment::LOW) << false << Options() << 300.0 << 40;
        // Rule 2: under radio navigation a leg of more than 100 NM to an NDB costs ten times. It
        // holds along an airway too, as the fourth of these rows shows.
        QTest::newRow("2 Point::NDB at 101 NM") << 101 << int(Point::NDB) << 0 << false << radio() << 100.0 << 1010;
        QTest::newRow("2 Point::NDB at 100 NM") << 100 << int(Point::NDB) << 0 << false << radio() << 100.0 << 100;
        QTest::newRow("2 Point::NDB without radio") << 101 << int(Point::NDB) << 0 << false << Options() << 100.0 << 101;
        QTest::newRow("2 Point::NDB along an airway") << 101 << int(Point::NDB) << int(Segment::HIGH) << false << radio() << 100.0 << 1010;
        // Rule 3 is the same for a VOR, with the limit at 200 NM.
        QTest::newRow("3 Point::VOR at 201 NM") << 201 << int(Point::VOR) << 0 << false << radio() << 100.0 << 2010;
        QTest::newRow("3 Point::VOR at 200 NM") << 200 << int(Point::VOR) << 0 << false << radio() << 100.0 << 200;
        // Rule 4 gives 201 * 10 = 2010, and the factor of 1.3 from rule 6 makes it 2613. At 200 NM
        // only rule 6 is left, giving 260.
        QTest::newRow("4 long direct with airways") << 201 << int(Point::FIX) << 0 << false << airways() << 100.0 << 2613;
        QTest::newRow("4 direct of 200 NM with airways") << 200 << int(Point::FIX) << 0 << false << airways() << 100.0 << 260;
        // Rule 5: a direct leg of more than 100 NM into the goal costs ten times, whatever
        // navigation is chosen. An airway leg into the goal keeps its plain length.
        QTest::newRow("5 into the goal at 101 NM") << 101 << int(Point::AIRP) << 0 << true << Options() << 100.0 << 1010;
        QTest::newRow("5 into the goal at 100 NM") << 100 << int(Point::AIRP) << 0 << true << Options() << 100.0 << 100;
        QTest::newRow("5 into the goal along an airway") << 150 << int(Point::FIX) << int(Segment::LOW) << true << Options() << 100.0 << 150;
        // Rule 6 adds 30 percent to direct legs under airway navigation. The result is cut to a
        // whole number: 7 * 1.3 = 9.1 gives 9.
        QTest::newRow("6 direct with airways") << 7 << int(Point::FIX) << 0 << false << airways() << 100.0 << 9;
        // Rule 7 adds 30 percent for a navaid while airways are ignored. Together with rule 6 the
        // factors multiply, 100 to 130 to 169, while a fix gets rule 6 alone and stays at 130.
        QTest::newRow("7 navaid, airways ignored") << 100 << int(Point::VOR) << 0 << false << ignore << 100.0 << 130;
        QTest::newRow("6+7 navaid, airways ignored") << 100 << int(Point::VOR) << 0 << false << airwaysIgnored << 100.0 << 169;
        QTest::newRow("6 fix, airways ignored") << 100 << int(Point::FIX) << 0 << false << airwaysIgnored << 100.0 << 130;
        // Rule 8 halves a track and drops the fraction: 101 / 2 = 50.
        QTest::newRow("8 track") << 101 << int(Point::FIX) << int(Segment::TRACK) << false << Options() << 100.0 << 50;
        QTest::newRow("9 direct link") << 7 << int(Point::FIX) << int(Segment::DRCT) << false << Options() << 100.0 << 9;
        // Rule 10 adds 30 percent to a low airway, but only if high ones are preferred and the
        // trip is longer than 200 NM. The three rows after it each remove one of these conditions.
        QTest::newRow("10 Segment::LOW preferring HIGH") << 100 << int(Point::FIX) << int(Segment::LOW) << false << airways() << 201.0 << 130;
        QTest::newRow("10 Segment::LOW on a trip of 200 NM") << 100 << int(Point::FIX) << int(Segment::LOW) << false << airways() << 200.0 << 100;
        QTest::newRow("10 Segment::LOW without preference") << 100 << int(Point::FIX) << int(Segment::LOW) << false << noPreference << 201.0 << 100;
        QTest::newRow("10 Segment::HIGH preferring HIGH") << 100 << int(Point::FIX) << int(Segment::HIGH) << false << airways() << 201.0 << 100;
        // The limits are tested against the length, not against the cost reached so far. Rule 1
        // raises 30 to 300, yet rules 4 and 5 still see 30 and stay out, so only rule 6 follows:
        // 390. In the next row 300 NM passes both limits: 300 * 10 * 10 * 1.3 = 39000.
        QTest::newRow("1+4+5+6 in order") << 30 << int(Point::AIRP) << 0 << true << airways() << 300.0 << 390;
        QTest::newRow("4+5+6 in order") << 300 << int(Point::AIRP) << 0 << true << airways() << 300.0 << 39000;
    }

    void edgeCost()
    {
        QFETCH(int, length);
        QFETCH(int, nodeType);
        QFETCH(int, segmentType);
        QFETCH(bool, intoGoal);
        QFETCH(Options, options);
        QFETCH(double, distance);
        QFETCH(int, cost);
        QCOMPARE(Routing::edgeCost(length, nodeType, segmentType, intoGoal, options, distance), cost);
    }

    void invalidEndpoints()
    {
        Network n;
        const int a = n.node(Point::VOR, 0.0, 0.0);
        const int b = n.node(Point::VOR, 0.0, 1.0);
        const int nowhere = n.node(Point::VOR, 100.0, 0.0); // not a valid coordinate
        const Graph& g = n.built();
        // The pairs cover the same node twice, an index below the range, the first index past the
        // end (the nodes are 0 to 2), and a node without a valid position at either end.
        for (auto [start, goal] : QList<std::pair<int, int>>{{a, a}, {-1, b}, {a, 3}, {a, nowhere}, {nowhere, b}}) {
            const Result result = search(g, start, goal);
            QCOMPARE(result.status, int(Result::InvalidEndpoints));
            QVERIFY(result.path.isEmpty());
        }
    }

    void twoNodesAtOnePlace()
    {
        Network n;
        const int a = n.node(Point::AIRP, 45.0, 5.0);
        const int b = n.node(Point::FIX, 45.0, 5.0);
        // Two different nodes at the same position are a valid trip, unlike one node given twice.
        // The search answers at once, without expanding a node.
        const Result result = search(n.built(), a, b);
        QCOMPARE(result.status, int(Result::Found));
        QCOMPARE(result.path, QList<int>({a, b}));
        QCOMPARE(result.cost, 0);
        QCOMPARE(result.expansions, 0);
    }

    // An airport is a goal like any other; a direct leg of 101 NM or more
    // into it costs ten times.
    void goalOfAnyType_data()
    {
        QTest::addColumn<double>("longitude");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("cost");
        // The lengths are 100.27 and 102.07 NM, one on each side of the limit for a leg into the
        // goal. There is no other node, so the dearer leg is still the route.
        QTest::newRow("100 NM") << 1.67 << 100 << 100;
        QTest::newRow("102 NM") << 1.70 << 102 << 1020;
    }

    void goalOfAnyType()
    {
        QFETCH(double, longitude);
        QFETCH(int, length);
        QFETCH(int, cost);
        Network n;
        const int start = n.node(Point::AIRP, 0.0, 0.0);
        const int goal = n.node(Point::AIRP, 0.0, longitude);
        const Graph& g = n.built();
        // Confirms the geometry first, so that a wrong cost below points to the search and not to
        // the coordinates.
        QCOMPARE(legLength(g, start, goal), length);
        const Result result = search(g, start, goal);
        QCOMPARE(result.status, int(Result::Found));
        QCOMPARE(result.path, QList<int>({start, goal}));
        QCOMPARE(result.cost, cost);
    }

    // A fix halfway on the line and a Point::VOR just off it: the fix is cheaper,
    // but radio navigation never flies to a fix and airway navigation only
    // to a fix flagged for routing.
    void fixesAsDirectTargets_data()
    {
        QTest::addColumn<Options>("options");
        QTest::addColumn<bool>("routing");
        QTest::addColumn<bool>("viaFix");
        QTest::newRow("plain") << Options() << true << true;
        QTest::newRow("radio navigation") << radio() << true << false;
        QTest::newRow("airways, flagged fix") << airways() << true << true;
        QTest::newRow("airways, fix not flagged") << airways() << false << false;
    }

    void fixesAsDirectTargets()
    {
        QFETCH(Options, options);
        QFETCH(bool, routing);
        QFETCH(bool, viaFix);
        Network n;
        const int start = n.node(Point::AIRP, 0.0, 0.0);
        const int goal = n.node(Point::AIRP, 0.0, 3.0);
        // The fix splits the 180 NM trip into two legs of 90. By way of the VOR each leg is about
        // 94 NM, and the direct leg of 180 would cost ten times as a long one into the goal. The
        // VOR therefore wins only where the fix is not allowed.
        const int fix = n.node(Point::FIX, 0.0, 1.5, routing);
        const int vor = n.node(Point::VOR, 0.5, 1.5);
        const Result result = search(n.built(), start, goal, options);
        QCOMPARE(result.status, int(Result::Found));
        QCOMPARE(result.path, QList<int>({start, viaFix ? fix : vor, goal}));
    }

    void ignoringAirwaysOffersNoEdge()
    {
        Network n;
        const int a = n.node(Point::VOR, 0.0, 0.0);
        const int b = n.node(Point::FIX, 0.0, 1.0);
        const int goal = n.node(Point::VOR, 0.0, 5.0);
        // Edges are numbered in this order: HIGH 0, LOW 1, TRACK 2, DRCT 3 and the LOW edge behind
        // the node 4. The expected lists hold these numbers.
        n.edge(a, b, Segment::HIGH);
        n.edge(a, b, Segment::LOW);
        n.edge(b, a, Segment::TRACK, 1); // flown from b only
        n.edge(a, b, Segment::DRCT, -1); // flown from b only
        n.edge(a, n.node(Point::FIX, 0.0, -1.0), Segment::LOW); // behind the node: outside the cone
        const Graph& g = n.built();
        QList<int> out;
        QVERIFY(Routing::airwayNeighbours(g, a, goal, airways(), out, {}));
        QCOMPARE(out, QList<int>({0, 1}));
        Options onlyLow = airways();
        onlyLow.allowHigh = false;
        // The same list is passed to each call. It must be emptied by the call, or edge 0 would
        // still be in it here.
        QVERIFY(Routing::airwayNeighbours(g, a, goal, onlyLow, out, {}));
        QCOMPARE(out, QList<int>({1}));
        QVERIFY(Routing::airwayNeighbours(g, b, goal, airways(), out, {}));
        QCOMPARE(out, QList<int>({})); // a lies behind b
        Options ignore = airways();
        ignore.ignoreAirways = true;
        QVERIFY(Routing::airwayNeighbours(g, a, goal, ignore, out, {}));
        QVERIFY(out.isEmpty());
        // Plain options offer no airways either. The call still returns true, as an empty list is
        // a complete answer.
        QVERIFY(Routing::airwayNeighbours(g, a, goal, Options(), out, {}));
        QVERIFY(out.isEmpty());
        // False means that the callback ended the work, not that nothing was found.
        QVERIFY(!Routing::airwayNeighbours(g, a, goal, airways(), out, [] { return true; }));
    }

    // The Point::VOR is a direct candidate and the end of a track: the track's
    // factor applies.
    void airwayLegReplacesTheDirectLeg()
    {
        Network n;
        const int start = n.node(Point::VOR, 0.0, 0.0);
        const int goal = n.node(Point::VOR, 0.0, 10.0);
        const int middle = n.node(Point::VOR, 0.0, 1.0);
        n.edge(start, middle, Segment::TRACK);
        n.edge(middle, goal, Segment::HIGH);
        const Graph& g = n.built();
        const Result result = search(g, start, goal, airways());
        QCOMPARE(result.status, int(Result::Found));
        QCOMPARE(result.path, QList<int>({start, middle, goal}));
        // The track of 60 NM counts 30 and the high airway 540, together 570. Taken as a direct
        // leg, the first part would cost 60 * 1.3 = 78.
        QCOMPARE(result.cost, legLength(g, start, middle) / 2 + legLength(g, middle, goal));
    }

    // Two ways of equal cost: the node pushed first, the lower index among
    // the direct candidates, is expanded first and gives the path.
    void tiesGoToTheFirstPushed_data()
    {
        QTest::addColumn<bool>("northFirst");
        QTest::newRow("north first") << true;
        QTest::newRow("south first") << false;
    }

    void tiesGoToTheFirstPushed()
    {
        QFETCH(bool, northFirst);
        Network n;
        const int start = n.node(Point::AIRP, 0.0, 0.0);
        const int goal = n.node(Point::AIRP, 0.0, 4.0);
        // The two VORs mirror each other across the equator, so both ways cost the same: 123 for
        // the first leg and 1230 for the long leg into the goal. Swapping their sides between the
        // rows shows that the index decides and not the position.
        const int first = n.node(Point::VOR, northFirst ? 0.5 : -0.5, 2.0);
        n.node(Point::VOR, northFirst ? -0.5 : 0.5, 2.0);
        const Result result = search(n.built(), start, goal);
        QCOMPARE(result.status, int(Result::Found));
        QCOMPARE(result.path, QList<int>({start, first, goal}));
    }

    void firstBand_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<qint64>("fifteen");
        // Fifteen percent of the trip is rounded to a whole number: 0.48 gives 0 and 0.51 gives 1.
        // The minimum follows it on these short trips, but at 1000 NM it is 20 although the share
        // is 150, and the maximum there is 200. The maximum is 1 even for a trip of half a mile.
        QTest::newRow("3.2 NM") << 3.2 << 0.0 << 3.0 << qint64(0);
        QTest::newRow("3.4 NM") << 3.4 << 1.0 << 3.0 << qint64(1);
        QTest::newRow("0.5 NM") << 0.5 << 0.0 << 1.0 << qint64(0);
        QTest::newRow("1000 NM") << 1000.0 << 20.0 << 200.0 << qint64(150);
    }

    void firstBand()
    {
        QFETCH(double, distance);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(qint64, fifteen);
        const Routing::Band band = Routing::directBand(distance);
        QCOMPARE(band.minimum, minimum);
        QCOMPARE(band.maximum, maximum);
        QCOMPARE(band.fifteenPercent, fifteen);
    }

    // On a trip under 3.3 NM a navaid less than a mile away is in the first band.
    void shortTripTakesTheNearNavaid()
    {
        Network n;
        const int start = n.node(Point::AIRP, 0.0, 0.0);
        // One degree on the equator is about 60.04 NM, so the division turns miles into degrees of
        // longitude.
        const int goal = n.node(Point::AIRP, 0.0, 3.2 / 60.0405);
        const int near = n.node(Point::NDB, 0.0, 0.5 / 60.0405);
        const Result result = search(n.built(), start, goal);
        QCOMPARE(result.status, int(Result::Found));
        QCOMPARE(result.path, QList<int>({start, near, goal}));
        // The first leg of 0.5 NM counts as 0 and the remaining 2.7 NM as 2. The direct leg would
        // count as 3. A minimum above 0 would shut the navaid out and give that leg instead.
        QCOMPARE(result.cost, 2);
    }

    // The grid walk against the rule applied to every node, on a world that
    // wraps the antimeridian and reaches the poles.
    void candidatesMatchThePlainRule()
    {
        Network n;
        QRandomGenerator random(11);
        // FIX stands twice to make fixes more frequent, as two of the kinds a fix can be, flagged
        // or not, depend on the draw below.
        const int types[] = {Point::NDB, Point::VOR, Point::DME, Point::FIX, Point::FIX, Point::AIRP};
        for (int i = 0; i < 4000; ++i) {
            double latitude = random.bounded(180.0) - 90.0;
            double longitude = random.bounded(360.0) - 180.0;
            // Every fourth node lies within one degree of the antimeridian, in turn on its eastern
            // and western side, so that walks across the edge of the grid are common.
            if (i % 4 == 0) // many near the antimeridian and the poles
                longitude = i % 8 == 0 ? 179.0 + random.bounded(1.0) : -180.0 + random.bounded(1.0);
            if (i % 10 == 1)
                latitude = 85.0 + random.bounded(5.0);
            n.node(types[random.bounded(6)], latitude, longitude, random.bounded(3) != 0);
        }
        // The same place written in two ways. Both must be found from either side.
        n.node(Point::VOR, 0.0, 180.0);
        n.node(Point::VOR, 0.0, -180.0);
        const Graph& g = n.built();
        // The bands run from less than two miles up to 12000 NM, which is more than half the way
        // round the earth and so takes in the whole grid.
        const double bands[][2] = {{0, 1}, {20, 200}, {0, 400}, {5, 1600}, {20, 6400}, {0, 12000}};
        QList<int> out;
        for (int i = 0; i < 300; ++i) {
            const int current = random.bounded(int(g.nodes.size()));
            const int goal = random.bounded(int(g.nodes.size()));
            if (current == goal)
                continue;
            for (const auto& band : bands) {
                for (bool radioNavigation : {false, true}) {
                    // One list serves all the calls, so each must clear what the last one left.
                    QVERIFY(Routing::directCandidates(g, current, goal, radioNavigation, out, {}, band[0], band[1]));
                    QCOMPARE(out, plainCandidates(g, current, goal, radioNavigation, band[0], band[1]));
                }
            }
        }
    }

    // A store-made graph searched in this process and in a child with
    // another hash seed: the same path and cost.
    void sameRouteInAnotherProcess()
    {
        DatabaseBuilder db;
        // The child runs this same function, and the fixed seed makes it build the same points and
        // segments. Only the hash seed differs, so a route that depended on the order of a hash
        // would show up as a different line.
        QRandomGenerator random(5);
        QList<Point*> points;
        for (int i = 0; i < 3000; ++i) {
            const QGeoCoordinate at(40.0 + random.bounded(15.0), -10.0 + random.bounded(30.0));
            points.append(i % 4 == 0 ? db.vor(QString("V%1").arg(i), at) : db.fix(QString("F%1").arg(i), at));
        }
        for (int i = 0; i < 4000; ++i) {
            Point* a = points.at(random.bounded(3000));
            Point* b = points.at(random.bounded(3000));
            // Leaves out loops and keeps only near neighbours, so a segment is a plausible step on
            // a route.
            if (a != b && a->distanceTo(b) < 80.0)
                db.segment(random.bounded(3) - 1 == 0 ? Segment::NONE : Segment::FORWARD,
                           random.bounded(2) ? Segment::HIGH : Segment::LOW, a, b, "R");
        }
        const auto graph = db->routingGraph({});
        QVERIFY(graph);
        QStringList lines;
        for (int trip = 0; trip < 4; ++trip) {
            const int start = graph->index(points.at(trip * 7)->uid());
            const int goal = graph->index(points.at(2999 - trip * 11)->uid());
            // Trips 0 and 2 use airways, 1 and 3 radio navigation, so both kinds of search are
            // compared.
            const Result result = search(*graph, start, goal, trip % 2 ? radio() : airways());
            QStringList uids;
            for (int node : result.path)
                uids << graph->nodes.at(node).uid;
            lines << QString("ROUTE %1 %2 %3").arg(result.status).arg(result.cost).arg(uids.join(','));
        }
        // The child only prints its lines and leaves. Without this return it would start a child
        // of its own.
        if (ChildProcess::isChild()) {
            for (const QString& line : lines)
                std::printf("%s\n", qPrintable(line));
            return;
        }
        // The first trip must have status 0, so that the comparison is not one between searches
        // that all failed.
        QVERIFY(lines.first().startsWith("ROUTE 0 "));
        const auto child = ChildProcess::run("sameRouteInAnotherProcess", {"QT_HASH_SEED=0"});
        QCOMPARE(child.exitCode, 0);
        QStringList again;
        // The output of the child also carries the messages of Qt Test, so only lines with the
        // prefix are taken.
        for (const QString& line : QString::fromUtf8(child.standardOutput).split('\n')) {
            if (line.startsWith("ROUTE "))
                again << line;
        }
        QCOMPARE(again, lines);
    }

    void cancelAtAnyStep()
    {
        Network n;
        const int start = n.node(Point::AIRP, 0.0, 0.0);
        const int goal = n.node(Point::AIRP, 0.0, 8.0);
        int previous = start;
        for (int i = 1; i < 8; ++i) {
            // Every second VOR is moved off the equator, so the airway zigzags towards the goal
            // and the search has several nodes to expand.
            const int vor = n.node(Point::VOR, 0.2 * (i % 2), i);
            n.edge(previous, vor, Segment::HIGH);
            previous = vor;
        }
        n.edge(previous, goal, Segment::HIGH);
        const Graph& g = n.built();
        int polls = 0;
        // This callback never answers true and only counts, which gives the number of polls in a
        // whole search.
        const Result whole = Routing::searchAStar(g, start, goal, airways(), [&polls] { return ++polls < 0; }, {});
        QCOMPARE(whole.status, int(Result::Found));
        QVERIFY(polls > 20);
        const int total = polls;
        // The search polls the same number of times on each run, so every one of its polls can be
        // the stopping one in turn. Even at the last poll no partial path or cost may be returned.
        for (int stop = 1; stop <= total; ++stop) {
            polls = 0;
            const Result result = Routing::searchAStar(g, start, goal, airways(), [&] { return ++polls == stop; }, {});
            QCOMPARE(result.status, int(Result::Interrupted));
            QVERIFY(result.path.isEmpty());
            QCOMPARE(result.cost, 0);
            QCOMPARE(polls, stop); // ends at the poll that answered true
        }
    }

    void progressRisesBelowHundred()
    {
        Network n;
        const int start = n.node(Point::AIRP, 0.0, 0.0);
        const int goal = n.node(Point::AIRP, 0.0, 8.0);
        for (int i = 1; i < 8; ++i)
            n.node(Point::VOR, 0.0, i);
        QList<int> reported;
        const Result result = Routing::searchAStar(n.built(), start, goal, Options(), {},
                                                   [&reported](int percent) { reported.append(percent); });
        QCOMPARE(result.status, int(Result::Found));
        QVERIFY(!reported.isEmpty());
        QCOMPARE(reported.first(), 0);
        // The same percentage must not be reported twice in a row.
        for (int i = 1; i < reported.size(); ++i)
            QVERIFY(reported.at(i) != reported.at(i - 1));
        // The search itself stops at 99, even when it has found the goal.
        QVERIFY(*std::max_element(reported.cbegin(), reported.cend()) <= 99);
    }
};

NAVQUILL_TEST_MAIN(TestRoutingSearch)
#include "tst_routingsearch.moc"
