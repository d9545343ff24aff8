/*
 * Finds a route by repeatedly closing the open node with the smallest cost so far plus straight
 * distance to the goal. For each closed node, directCandidates() scans the grid and
 * airwayNeighbours() the adjacency list; the two sets are merged, priced by edgeCost() and pushed
 * on a heap. The graph must have been built and is not modified, and the working state lives in
 * searchAStar(), so nothing carries over between searches. Cancellation is polled in the loops and
 * passed up as a false return.
 */
#include "flightplan/routingsearch.h"
#include "items/point.h"
#include "items/segment.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Routing {

namespace {

constexpr double DegreesPerRadian = 57.29577951308232;
constexpr double WidestBand = 12000.0;
constexpr int FewCandidates = 5;

qint64 roundHalfAway(double value)
{
    return qint64(value + (value < 0 ? -0.5 : 0.5));
}

// Truncates towards zero, so each factor applied in a chain can drop a fraction: 75 at 0.5 gives
// 37.
int scaled(int cost, double factor)
{
    return int(double(cost) * factor);
}

// Leg lengths are whole miles rounded down; the band limits and the cost thresholds both compare
// this number, so 200.9 counts as 200.
int legLength(const Graph& graph, int from, int to)
{
    return int(std::floor(graph.distanceNm(from, to)));
}

struct Entry
{
    double f;
    qint64 sequence;
    // Matches State::version while the entry is current; a later push of the same node makes this
    // one stale.
    qint64 version;
    int node;
};

// Orders the heap: smaller f first, then the node pushed first.
struct Later
{
    // The standard heap functions keep the greatest element on top, so the comparison is reversed
    // to bring out the smallest f.
    bool operator()(const Entry& a, const Entry& b) const
    {
        return a.f > b.f || (a.f == b.f && a.sequence > b.sequence);
    }
};

struct State
{
    qint64 g = 0;
    // Negative until the distance to the goal has been computed, which happens once per node.
    double h = -1.0;
    int parent = -1;
    qint64 sequence = 0;
    qint64 version = 0;
    bool closed = false;
};

} // namespace

// A trip of 100 NM gives a band of 15 to 85; one of 300 NM hits both caps and gives 20 to 200.
// Very short trips round to a minimum of 0, and the maximum never falls below 1.
Band directBand(double routeDistance)
{
    Band band;
    band.fifteenPercent = roundHalfAway(0.15 * routeDistance);
    band.minimum = double(std::min<qint64>(band.fifteenPercent, 20));
    band.maximum = double(std::min<qint64>(std::max<qint64>(roundHalfAway(0.85 * routeDistance), 1), 200));
    return band;
}

// The rules are applied in sequence and multiply. With airwayNavigation as the sole option, a
// direct leg of 250 NM into the goal costs 250 * 10 * 10 * 1.3 = 32500. Because of the truncation
// in scaled(), reordering the steps can change a cost and with it the route.
int edgeCost(int length, int nodeType, int segmentType, bool intoGoal, const Options& options, double routeDistance)
{
    const bool direct = segmentType == 0;
    int c = length;
    // On longer trips a short direct leg is made dear, so that the route is not cut into many
    // small hops.
    if (direct && length < 50 && routeDistance > 200)
        c = 10 * length;
    if (length >= 101 && nodeType == Point::NDB && options.radioNavigation)
        c *= 10;
    if (length >= 201 && nodeType == Point::VOR && options.radioNavigation)
        c *= 10;
    if (length >= 201 && direct && options.airwayNavigation)
        c *= 10;
    if (length >= 101 && direct && intoGoal)
        c *= 10;
    if (direct && options.airwayNavigation)
        c = scaled(c, 1.3);
    if (direct && nodeType != Point::FIX && options.ignoreAirways)
        c = scaled(c, 1.3);
    if (segmentType == Segment::TRACK)
        c = scaled(c, 0.5);
    if (segmentType == Segment::DRCT)
        c = scaled(c, 1.3);
    if (segmentType == Segment::LOW && routeDistance > 200 && options.preferHigh)
        c = scaled(c, 1.3);
    return c;
}

bool directCandidates(const Graph& graph, int current, int goal, bool radioNavigation, QList<int>& out,
                      const std::function<bool()>& cancelled, double minDistance, double maxDistance)
{
    out.clear();
    // An unusable start position is no cancellation: the result is empty and still true.
    if (!graph.validNode(current))
        return !(cancelled && cancelled());
    const QGeoCoordinate& here = graph.nodes.at(current).coordinate;
    const double latitude = here.latitude();
    const double longitude = here.longitude();
    const bool goalValid = graph.validNode(goal);
    const int toGoal = goalValid ? graph.bearing(current, goal) : 0;

    const auto accepts = [&](int node) {
        if (node == current || !graph.validNode(node))
            return false;
        // The grid also holds fixes, which radio navigation does not accept, so the type is tested
        // again here. The goal is exempt and may be of another type.
        if (node != goal && !Graph::isDirectTarget(graph.nodes.at(node), radioNavigation))
            return false;
        const double length = legLength(graph, current, node);
        if (length < minDistance || length > maxDistance)
            return false;
        return goalValid && withinBearing(graph.bearing(current, node), toGoal, ConeTolerance);
    };
    bool stopped = false;
    const auto testCell = [&](int cell) {
        for (int node : graph.grid.at(cell)) {
            if (cancelled && cancelled()) {
                stopped = true;
                return;
            }
            if (node != goal && accepts(node))
                out.append(node);
        }
    };

    // Angular radius of the search circle. The extra mile is needed because lengths are rounded
    // down: a leg of 200.9 NM passes a maximum of 200. The radius used here is slightly smaller
    // than the one in distanceNm(), which makes the box a little larger, never too small.
    const double delta = (maxDistance + 1.0) * 1852.0 / 6371000.0;
    const double deltaLatitude = delta * DegreesPerRadian;
    const int lo = std::clamp(int(std::floor(latitude - deltaLatitude + 90.0)), 0, 179);
    const int hi = std::clamp(int(std::floor(latitude + deltaLatitude + 90.0)), 0, 179);
    const double latitudeRadians = qDegreesToRadians(latitude);
    // A circle that reaches a pole or a quarter of the globe may touch any longitude, so the full
    // half turn stays in place.
    double deltaLongitude = 180.0;
    // Meridians converge, so the box widens with latitude: at 60 degrees a reach of 201 NM spans
    // about 3.3 degrees of latitude but 6.7 of longitude to each side.
    if (!(delta >= M_PI / 2 || std::abs(latitudeRadians) + delta >= M_PI / 2))
        deltaLongitude = std::asin(std::min(std::sin(delta) / std::cos(latitudeRadians), 1.0)) * DegreesPerRadian;
    const int c0 = int(std::floor(longitude - deltaLongitude + 180.0));
    // Limits the box to 360 columns, so that a full turn does not visit its first column twice.
    const int c1 = std::min(c0 + 359, int(std::floor(longitude + deltaLongitude + 180.0)));
    const int span = c1 - c0;
    // Brings the start column into 0 to 359 so that the box can cross the date line. Longitude 179
    // with 3 degrees to each side starts at column 356 with a span of 6 and ends at column 2.
    const int firstColumn = ((c0 % 360) + 360) % 360;
    const qint64 boxCells = qint64(hi - lo + 1) * (span + 1);

    // Walks whichever is shorter, the occupied cells or the box. Both reach the same nodes, and
    // the sort at the end removes the difference in order.
    if (qint64(graph.occupiedCells.size()) < boxCells) {
        for (int cell : graph.occupiedCells) {
            const int row = cell / 360;
            const int column = cell % 360;
            if (row < lo || row > hi || (column - firstColumn + 360) % 360 > span)
                continue;
            testCell(cell);
            if (stopped)
                return false;
        }
    } else {
        for (int row = lo; row <= hi; ++row) {
            for (int k = 0; k <= span; ++k) {
                testCell(Graph::cell(row, (firstColumn + k) % 360));
                if (stopped)
                    return false;
            }
        }
    }
    // Tested apart from the grid, since a goal such as an airport is not in it; testCell skips the
    // goal so that it cannot be added twice.
    if (accepts(goal))
        out.append(goal);
    std::sort(out.begin(), out.end());
    return true;
}

bool airwayNeighbours(const Graph& graph, int current, int goal, const Options& options, QList<int>& out,
                      const std::function<bool()>& cancelled)
{
    out.clear();
    // Airways switched off means no neighbours, not a cancelled search, hence true.
    if (!options.airwayNavigation || options.ignoreAirways)
        return true;
    if (current < 0 || current >= graph.adjacency.size())
        return true;
    const bool goalValid = graph.validNode(goal) && graph.validNode(current);
    const int toGoal = goalValid ? graph.bearing(current, goal) : 0;
    for (int index : graph.adjacency.at(current)) {
        if (cancelled && cancelled())
            return false;
        const Edge& edge = graph.edges.at(index);
        // The two permissions concern LOW and HIGH alone; segments of other types pass.
        if ((edge.type == Segment::LOW && !options.allowLow) || (edge.type == Segment::HIGH && !options.allowHigh))
            continue;
        int far = -1;
        if (edge.from == current && edge.direction != -1)
            far = edge.to;
        else if (edge.to == current && edge.direction != 1)
            far = edge.from;
        else
            continue;
        if (!graph.validNode(far) || !goalValid)
            continue;
        if (!withinBearing(graph.bearing(current, far), toGoal, ConeTolerance))
            continue;
        out.append(index);
    }
    return true;
}

// The result carries a path and cost solely when found. Progress is reported from this thread and
// stays below 100, even on success.
Result searchAStar(const Graph& graph, int start, int goal, const Options& options,
                   const std::function<bool()>& cancelled, const std::function<void(int)>& progress)
{
    const auto isCancelled = [&cancelled] { return cancelled && cancelled(); };
    Result result;
    const auto finish = [&result](int status) {
        result.status = status;
        result.path.clear();
        result.cost = 0;
        return result;
    };
    if (isCancelled())
        return finish(Result::Interrupted);
    const int count = int(graph.nodes.size());
    if (start < 0 || goal < 0 || start >= count || goal >= count || start == goal)
        return finish(Result::InvalidEndpoints);
    if (!graph.validNode(start) || !graph.validNode(goal))
        return finish(Result::InvalidEndpoints);

    const double distance = graph.distanceNm(start, goal);
    // Two different nodes at the same place: the answer is a path of cost 0, and returning here
    // also keeps the progress formula from dividing by zero.
    if (distance == 0.0) {
        result.status = Result::Found;
        result.path = {start, goal};
        return result;
    }

    std::vector<State> state(count);
    std::vector<int> via(count, -1);
    std::vector<int> viaEdge(count, -1);
    std::vector<Entry> heap;
    qint64 nextSequence = 0;
    // The heap cannot change an entry in place, so an improved node is pushed again under a higher
    // version. It keeps its first sequence number, which keeps ties in order of discovery. Version
    // 0 means never reached.
    const auto push = [&](int node) {
        State& s = state[node];
        if (s.version == 0)
            s.sequence = nextSequence++;
        ++s.version;
        heap.push_back({double(s.g) + s.h, s.sequence, s.version, node});
        std::push_heap(heap.begin(), heap.end(), Later());
    };

    state[start].h = distance;
    push(start);
    const Band first = directBand(distance);
    const double rmin = first.minimum;
    const qint64 r15 = first.fifteenPercent;
    int reported = -1;
    QList<int> direct;
    QList<int> airways;
    QList<int> candidates;

    for (;;) {
        if (isCancelled())
            return finish(Result::Interrupted);
        int current = -1;
        for (;;) {
            if (isCancelled())
                return finish(Result::Interrupted);
            if (heap.empty())
                return finish(Result::NoPath);
            std::pop_heap(heap.begin(), heap.end(), Later());
            const Entry entry = heap.back();
            heap.pop_back();
            const State& s = state[entry.node];
            // Skips entries left behind by a cheaper push of the same node.
            if (!s.closed && s.version == entry.version) {
                current = entry.node;
                break;
            }
        }
        state[current].closed = true;
        ++result.expansions;
        if (current == goal) {
            for (int node = goal; node != -1; node = state[node].parent)
                result.path.prepend(node);
            result.status = Result::Found;
            result.cost = state[goal].g;
            return result;
        }

        // Measured by the remaining straight distance: 75 NM left of 300 gives 75. A detour can
        // move away from the goal, so the value may fall and is clamped at 0.
        const int percent = int(std::clamp<qint64>(roundHalfAway((1.0 - state[current].h / distance) * 100.0), 0, 99));
        if (progress && percent != reported) {
            progress(percent);
            reported = percent;
        }

        double band = first.maximum;
        if (!directCandidates(graph, current, goal, options.radioNavigation, direct, cancelled, rmin, band))
            return finish(Result::Interrupted);
        // With five or fewer candidates the band doubles, from 200 through 400 and 800 up to
        // 12000. Each call clears the list and searches again from rmin.
        while (direct.size() <= FewCandidates && band < WidestBand) {
            band = std::min(2 * band, WidestBand);
            if (!directCandidates(graph, current, goal, options.radioNavigation, direct, cancelled, rmin, band))
                return finish(Result::Interrupted);
        }
        // As a last resort the lower limit drops to 0 as well. If r15 is 0, rmin is already 0 and
        // the widest band has covered this range.
        if (direct.size() <= FewCandidates && r15 > 0
            && !directCandidates(graph, current, goal, options.radioNavigation, direct, cancelled, 0.0, WidestBand))
            return finish(Result::Interrupted);

        candidates = direct;
        // Stamping via with the current node marks membership in this round. A node is expanded
        // once at most, so the arrays need no reset between rounds.
        for (int node : direct) {
            via[node] = current;
            viaEdge[node] = -1;
        }
        if (!airwayNeighbours(graph, current, goal, options, airways, cancelled))
            return finish(Result::Interrupted);
        for (int index : airways) {
            const Edge& edge = graph.edges.at(index);
            const int node = edge.from == current ? edge.to : edge.from;
            // Among several airways to one node, the first in adjacency order is kept.
            if (via[node] == current) {
                if (viaEdge[node] < 0)
                    viaEdge[node] = index; // the airway leg replaces the direct leg
                continue;
            }
            candidates.append(node);
            via[node] = current;
            viaEdge[node] = index;
        }

        // Direct nodes come first in index order, then nodes reached by airway alone. This order
        // sets the sequence numbers and so decides ties.
        for (int node : candidates) {
            if (isCancelled())
                return finish(Result::Interrupted);
            State& s = state[node];
            if (s.closed)
                continue;
            const int segmentType = viaEdge[node] >= 0 ? graph.edges.at(viaEdge[node]).type : 0;
            const int cost = edgeCost(legLength(graph, current, node), graph.nodes.at(node).type, segmentType,
                                      node == goal, options, distance);
            const qint64 g = state[current].g + cost;
            // Strictly smaller, so at equal cost the parent found first stays.
            if (s.version == 0 || g < s.g) {
                s.g = g;
                s.parent = current;
                if (s.h < 0)
                    s.h = graph.distanceNm(node, goal);
                push(node);
            }
        }
    }
}

} // namespace Routing
