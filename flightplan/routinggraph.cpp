#include "flightplan/routinggraph.h"

namespace Routing {

bool Graph::build(const std::function<bool()>& cancelled)
{
    return !(cancelled && cancelled());
}

} // namespace Routing
