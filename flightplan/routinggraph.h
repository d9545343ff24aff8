#pragma once

#include <QGeoCoordinate>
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

// The route search's snapshot of the network. The database fills nodes and
// edges under its lock and tags the graph with its revision; build() runs
// after, without the lock. Nobody writes to a graph once it is handed out.
class Graph
{
public:
    quint64 revision = 0;
    QList<Node> nodes;
    QList<Edge> edges;

    // The indexing pass over the filled nodes and edges; false when cancelled.
    bool build(const std::function<bool()>& cancelled);
};

} // namespace Routing
