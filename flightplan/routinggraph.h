#pragma once

#include <QGeoCoordinate>
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace Routing {

// A database point as a node of the route network.
struct Node
{
    QString uid;
    QGeoCoordinate coordinate;
    int type = 0;
    bool routing = false;
};

// A database segment between two nodes (indices into the node list).
struct Edge
{
    int from = -1;
    int to = -1;
    int type = 0;
    int direction = 0; // 1 from -> to only, -1 to -> from only, 0 both ways
};

// Great-circle distance in nautical miles, not rounded.
double distanceNm(const QGeoCoordinate& a, const QGeoCoordinate& b);
// The two bearings (degrees) differ by at most the tolerance.
bool withinBearing(int a, int b, int tolerance);

// The route search's snapshot of the network. The database fills nodes and
// edges under its lock and tags the graph with its revision; build() runs
// after, without the lock. Nobody writes to a graph once it is handed out.
class Graph
{
public:
    static constexpr int GridCells = 360 * 180;

    quint64 revision = 0;
    QList<Node> nodes;
    QList<Edge> edges;
    QHash<QString, int> uidIndex;
    // Per node: the edges that can be flown away from it.
    QList<QList<int>> adjacency;
    // Per one-degree cell (see cell()): the nodes a direct leg may reach.
    // A plain array instead of a hash, with the occupied cells ascending,
    // so that walking it never depends on hash order.
    QList<QList<int>> grid;
    QList<int> occupiedCells;

    // Per node the sine and cosine of the latitude, so that the search
    // computes each distance and bearing with the same operations as
    // QGeoCoordinate, to the same bits, without repeating them.
    struct Trig
    {
        double sinLatitude = 0.0;
        double cosLatitude = 0.0;
        bool valid = false;
    };
    QList<Trig> trig;

    // The indexing pass over the filled nodes and edges; false when cancelled.
    bool build(const std::function<bool()>& cancelled);

    static int cell(double latitude, double longitude);
    static int cell(int row, int column) { return column + 360 * row; }
    // NDB, VOR, DME, and fixes flagged for routing unless radio navigation.
    static bool isDirectTarget(const Node& node, bool radioNavigation);
    // The direct targets of airway navigation with a valid coordinate.
    static bool inGrid(const Node& node);

    int index(const QString& uid) const { return uidIndex.value(uid, -1); }
    bool validNode(int node) const { return node >= 0 && node < nodes.size() && trig.at(node).valid; }
    // Between two valid nodes, equal to distanceNm of their coordinates and
    // to the rounded QGeoCoordinate::azimuthTo.
    double distanceNm(int a, int b) const;
    int bearing(int from, int to) const;
};

} // namespace Routing
