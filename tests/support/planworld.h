#pragma once

#include "flightplan/flightplan.h"
#include "support/airplanefixture.h"
#include "support/databasebuilder.h"

#include <QGeoCoordinate>
#include <QList>
#include <QString>

#include <memory>

// A small store, the airplane list and a plan for the plan-file tests:
// LFPG (runways 09L/27R) and LFBO (14R/32L) with the fixes URELO and
// PIVOT between them, a SID URELO1A of LFPG, a STAR PIVOT1B and an
// approach ILS32L of LFBO. Automatic profile is off, so stored
// altitudes and speeds stay.
class PlanWorld
{
public:
    PlanWorld();
    ~PlanWorld();

    Flightplan* plan() const { return m_plan.get(); }
    DatabaseBuilder& db() { return *m_db; }

    Airport* lfpg = nullptr;
    Airport* lfbo = nullptr;
    Point* urelo = nullptr;
    Point* pivot = nullptr;
    Procedure* sid = nullptr;
    Procedure* star = nullptr;
    Procedure* approach = nullptr;

    // The ICAO type of another airplane of the list than the current one.
    static QString otherAirplane();

    // LFPG 27R, URELO with constraints and a comment, a coordinate point,
    // LFBO, with the SID; fixed header values.
    void fillPlan();
    // The plan's points by UID, in order.
    QString uids() const;

private:
    std::unique_ptr<DatabaseBuilder> m_db;
    std::unique_ptr<AirplaneFixture> m_airplanes;
    std::unique_ptr<Flightplan> m_plan;
};
