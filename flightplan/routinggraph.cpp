/*
 * Indexes the filled node and edge lists for the route search and does the search's geometry on a
 * sphere. Graph::build() has to finish first: it fills the uid lookup, the per-node trigonometry,
 * the one-degree grid and the adjacency lists, which index(), validNode(), distanceNm(int, int)
 * and bearing() then read. A build that returns false leaves these tables partly filled.
 */
#include "flightplan/routinggraph.h"

#include "items/point.h"

#include <QtMath>

#include <cmath>

namespace Routing {

namespace {

constexpr double EarthMeanRadius = 6371007.2;

// Rounding half away from zero.
int roundInt(double value)
{
    return int(value + (value < 0 ? -0.5 : 0.5));
}

} // namespace

double distanceNm(const QGeoCoordinate& a, const QGeoCoordinate& b)
{
    return a.distanceTo(b) / 1852.0;
}

bool withinBearing(int a, int b, int tolerance)
{
    // Takes the short way round the circle: 350 and 10 differ by 340, and 360 - 340 gives 20.
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d) <= tolerance;
}

int Graph::cell(double latitude, double longitude)
{
    // Longitude 180 yields 360, which wraps to column 0, the same column as -180.
    int column = int(std::floor(longitude + 180.0)) % 360;
    if (column < 0)
        column += 360;
    // The north pole yields 180, one past the last row, so it is clamped into row 179.
    const int row = std::clamp(int(std::floor(latitude + 90.0)), 0, 179);
    return cell(row, column);
}

bool Graph::isDirectTarget(const Node& node, bool radioNavigation)
{
    return node.type == Point::NDB || node.type == Point::VOR || node.type == Point::DME
        || (node.type == Point::FIX && node.routing && !radioNavigation);
}

bool Graph::inGrid(const Node& node)
{
    return node.coordinate.isValid() && isDirectTarget(node, false);
}

bool Graph::build(const std::function<bool()>& cancelled)
{
    const auto isCancelled = [&cancelled] { return cancelled && cancelled(); };
    const int count = int(nodes.size());
    uidIndex.clear();
    uidIndex.reserve(count);
    grid.clear();
    grid.resize(GridCells);
    occupiedCells.clear();
    adjacency.clear();
    adjacency.resize(count);
    trig.clear();
    trig.resize(count);
    for (int i = 0; i < count; ++i) {
        if (isCancelled())
            return false;
        const Node& node = nodes.at(i);
        uidIndex.insert(node.uid, i);
        Trig& t = trig[i];
        t.valid = node.coordinate.isValid();
        if (t.valid) {
            const double latitude = qDegreesToRadians(node.coordinate.latitude());
            t.sinLatitude = std::sin(latitude);
            t.cosLatitude = std::cos(latitude);
        }
        if (inGrid(node)) {
            const int c = cell(node.coordinate.latitude(), node.coordinate.longitude());
            // Recorded when the first node arrives, so a cell is listed once however many nodes it
            // holds.
            if (grid.at(c).isEmpty())
                occupiedCells.append(c);
            grid[c].append(i);
        }
    }
    std::sort(occupiedCells.begin(), occupiedCells.end());
    for (int i = 0; i < edges.size(); ++i) {
        if (isCancelled())
            return false;
        const Edge& edge = edges.at(i);
        // An edge with an end outside the node list stays out of the adjacency but keeps its place
        // in edges, because adjacency stores edge indices.
        if (edge.from < 0 || edge.from >= count || edge.to < 0 || edge.to >= count)
            continue;
        if (edge.direction != -1)
            adjacency[edge.from].append(i);
        if (edge.direction == 1)
            continue;
        // A two-way edge from a node to itself is already listed above and must not appear twice.
        if (edge.to != edge.from)
            adjacency[edge.to].append(i);
    }
    return true;
}

double Graph::distanceNm(int a, int b) const
{
    const Node& na = nodes.at(a);
    const Node& nb = nodes.at(b);
    const Trig& ta = trig.at(a);
    const Trig& tb = trig.at(b);
    const double dlat = qDegreesToRadians(nb.coordinate.latitude() - na.coordinate.latitude());
    const double dlon = qDegreesToRadians(nb.coordinate.longitude() - na.coordinate.longitude());
    double haversineLat = std::sin(dlat / 2.0);
    haversineLat *= haversineLat;
    double haversineLon = std::sin(dlon / 2.0);
    haversineLon *= haversineLon;
    const double y = haversineLat + ta.cosLatitude * tb.cosLatitude * haversineLon;
    const double x = 2 * std::asin(std::sqrt(y));
    return double(x * EarthMeanRadius) / 1852.0;
}

int Graph::bearing(int from, int to) const
{
    const Node& na = nodes.at(from);
    const Node& nb = nodes.at(to);
    const Trig& ta = trig.at(from);
    const Trig& tb = trig.at(to);
    const double dlon = qDegreesToRadians(nb.coordinate.longitude() - na.coordinate.longitude());
    const double y = std::sin(dlon) * tb.cosLatitude;
    const double x = ta.cosLatitude * tb.sinLatitude - ta.sinLatitude * tb.cosLatitude * std::cos(dlon);
    // atan2 gives -180 to 180. The shifts by 360 keep the whole part positive for the modulo, and
    // the fraction is added back afterwards: -90.25 becomes 269.75 and rounds to 270. -0.3 becomes
    // 359.7 and rounds to 360 rather than 0, which withinBearing() treats as the same bearing.
    const double azimuth = qRadiansToDegrees(std::atan2(y, x)) + 360.0;
    double whole;
    const double fraction = std::modf(azimuth, &whole);
    return roundInt((int(whole + 360) % 360) + fraction);
}

} // namespace Routing
