#include "flightplan/terminal.h"

#include "items/procedure.h"

namespace {

QString nameOf(const Procedure* procedure)
{
    return procedure ? procedure->name() : QString();
}

} // namespace

Terminal::Terminal(WaypointList* list, Flightplan* plan)
    : m_list(list)
    , m_plan(plan)
{
    if (m_list == nullptr || m_plan == nullptr)
        qFatal("Cannot create Procedures object with NULL pointers!");
}

void Terminal::clear()
{
    m_sid = nullptr;
    m_star = nullptr;
    m_appch = nullptr;
}

QString Terminal::sidIdentifier() const
{
    return nameOf(m_sid);
}

QString Terminal::starIdentifier() const
{
    return nameOf(m_star);
}

QString Terminal::appchIdentifier() const
{
    return nameOf(m_appch);
}

void Terminal::setProcedure(Procedure* /*procedure*/)
{
}

void Terminal::unsetProcedure(Procedure* /*procedure*/)
{
}

void Terminal::applyProcedures(Waypoint* /*waypoint*/)
{
}

QStringList Terminal::availableProcedures(int /*row*/) const
{
    return {};
}

QStringList Terminal::availableRunways(int /*row*/) const
{
    return {};
}
