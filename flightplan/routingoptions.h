#pragma once

namespace Routing {

// The choices of one route search, filled from the generator settings.
struct Options
{
    bool airwayNavigation = false;
    bool radioNavigation = false;
    bool preferHigh = false;
    bool allowHigh = false;
    bool allowLow = false;
    bool ignoreAirways = false;
};

} // namespace Routing
