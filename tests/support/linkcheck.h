#pragma once

#include "flightplan/waypointlist.h"

#include <QString>

// The link invariant of a waypoint list: entry r's previous is entry r-1
// (none for row 0) and its next entry r+1 (none for the last row).
class LinkCheck
{
public:
    // Empty when every link holds, else the first broken one.
    static QString brokenLink(const WaypointList& list);
    // The codes of the list in order, "A B C".
    static QString codes(const WaypointList& list);
};
