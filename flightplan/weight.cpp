/*
 * Works out the weight sheet in one chain from load factor to take-off weight, each sum resting on
 * those before it, so the order of the steps matters.
 */
#include "flightplan/weight.h"

#include "airplane/airplane.h"
#include "airplane/airplanelistmodel.h"
#include "flightplan/fuel.h"
#include "utility/unit.h"

namespace {

// Percent of a quantity, rounded; the product in 64 bits.
int percentOf(int quantity, int percent)
{
    return Unit::roundToInt(double(qint64(quantity) * qint64(percent)) / 100.0, 0);
}

} // namespace

Weight::Weight(Fuel* fuel)
    : m_fuel(fuel)
{
    // qFatal ends the program, so compute uses m_fuel unchecked.
    if (m_fuel == nullptr)
        qFatal("Cannot create Weight object with NULL pointers!");
}

void Weight::compute()
{
    compute(AirplaneListModel::currentAirplane());
}

void Weight::compute(const Airplane& a)
{
    // Rounded to whole passengers before weighing: 180 seats at 85 percent give 153.
    m_paxcount = percentOf(a.maxpassengers(), m_loadfactor);
    m_passengers = m_paxcount * a.passengerweight();
    m_cargo = percentOf(a.maxcargo(), m_loadfactor);
    m_payload = m_passengers + m_cargo;
    m_zfw = m_payload + a.eow();
    m_lw = m_zfw + m_fuel->totalreserve();
    m_tow = m_lw + m_fuel->enroute();
}
