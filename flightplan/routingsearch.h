#pragma once

#include "flightplan/routinggraph.h"
#include "flightplan/routingoptions.h"
#include "flightplan/routingresult.h"

#include <QList>

#include <functional>

// The route search over a routing graph: an A* search whose neighbours are
// direct legs to navaids and fixes in a distance band and a cone towards the
// goal, and the airway edges leaving a node in the same cone. The result
// depends only on the graph's order and the options, never on hash order.
namespace Routing {

// The cone half-width around the bearing to the goal, in degrees.
constexpr int ConeTolerance = 45;

// The first band of direct legs for a trip of D NM: rmin, rmax and the
// unclamped 15 % (the last widening searches from 0 only when it is above 0).
struct Band
{
    double minimum = 0.0;
    double maximum = 0.0;
    qint64 fifteenPercent = 0;
};
Band directBand(double routeDistance);

Result searchAStar(const Graph& graph, int start, int goal, const Options& options,
                   const std::function<bool()>& cancelled, const std::function<void(int)>& progress);

// Nodes a direct leg may reach from current, sorted by index; false when
// cancelled.
bool directCandidates(const Graph& graph, int current, int goal, bool radioNavigation, QList<int>& out,
                      const std::function<bool()>& cancelled, double minDistance, double maxDistance);

// Edge indices that can be flown from current towards the goal; false when
// cancelled.
bool airwayNeighbours(const Graph& graph, int current, int goal, const Options& options, QList<int>& out,
                      const std::function<bool()>& cancelled);

// The cost of a leg of whole nautical miles into a node of the type, along a
// segment of the type (0 for a direct leg), on a trip of routeDistance NM.
int edgeCost(int length, int nodeType, int segmentType, bool intoGoal, const Options& options,
             double routeDistance);

} // namespace Routing
