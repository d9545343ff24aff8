/*
 * Derives reserves, times and totals from the airplane's figures and the en-route sum. That sum is
 * read here but not set, so it must be complete before compute runs.
 */
#include "flightplan/fuel.h"

#include "airplane/airplane.h"
#include "airplane/airplanelistmodel.h"
#include "utility/unit.h"

namespace {

int rounded(double value)
{
    return Unit::roundToInt(value, 0);
}

// Seconds the fuel lasts at the flow; 0 without a flow.
int timeAtFlow(double kg, int flowPerHour)
{
    return flowPerHour != 0 ? rounded(kg * 3600.0 / flowPerHour) : 0;
}

} // namespace

int Fuel::fuelForTime(int flowPerHour, int seconds)
{
    return rounded(double(qint64(flowPerHour) * qint64(seconds)) / 3600.0);
}

void Fuel::compute()
{
    compute(AirplaneListModel::currentAirplane());
}

void Fuel::compute(const Airplane& a)
{
    m_taxi = a.taxifuel();
    m_alternatetime = AlternateTime;
    // The airplane's figure is an hourly flow: 2000 kg/h over 1080 seconds gives 600 kg.
    m_alternate = rounded(a.alternatefuel() * double(AlternateTime) / 3600.0);
    // Minutes become seconds here, before m_final below is worked out from them.
    m_finaltime = a.finalfuel() * 60;
    // A percentage of trip fuel: 5 percent of 8000 kg is 400 kg.
    m_contingency = rounded(m_enroute * a.contingencyfuel() / 100.0);
    m_extratime = timeAtFlow(a.extrafuel(), a.cruisefuel());
    m_contingencytime = timeAtFlow(m_contingency, a.cruisefuel());
    m_final = fuelForTime(a.cruisefuel(), m_finaltime);
    m_extra = a.extrafuel();
    m_totalreserve = m_alternate + m_extra + m_contingency + m_final;
    m_endurance = timeAtFlow(m_enroute, a.cruisefuel()) + AlternateTime + m_extratime + m_contingencytime + m_finaltime;
    m_takeoff = m_enroute + m_totalreserve;
    m_block = m_taxi + m_takeoff;
}
