/*
 * Builds a two-airport store, an airplane list and an empty plan in the constructor; fillPlan()
 * then puts four points and fixed header values into the plan. The settings store must exist
 * beforehand, since the constructor clears it and writes to it. The public pointers refer to items
 * made through the builder and are for use while this object lives.
 */
#include "support/planworld.h"

#include "airplane/airplanelistmodel.h"
#include "utility/settings.h"

#include <QObject>

PlanWorld::PlanWorld()
{
    // Cleared first, so that values left by an earlier world in the same process do not steer this
    // one.
    Settings::instance()->clear();
    Settings::setBool(QStringLiteral("flightplan/autocompute"), false);
    Settings::setString(QStringLiteral("personal/companyName"), QStringLiteral("Test Air"));
    m_db = std::make_unique<DatabaseBuilder>();
    m_airplanes = std::make_unique<AirplaneFixture>(AirplaneFixture::jet());
    m_plan = std::make_unique<Flightplan>();
    QObject::connect(m_airplanes->model(), &AirplaneListModel::changed, m_plan.get(), &Flightplan::airplaneChanged);
    Database::setCycle(QStringLiteral("2512"));
    lfpg = m_db->airport(QStringLiteral("LFPG"), {49.0097, 2.5478}, QStringLiteral("Paris Charles de Gaulle"));
    m_db->runway(lfpg, QStringLiteral("09L"), {49.0247, 2.5248}, QStringLiteral("27R"), {49.0266, 2.5614});
    lfbo = m_db->airport(QStringLiteral("LFBO"), {43.6293, 1.3638}, QStringLiteral("Toulouse Blagnac"));
    m_db->runway(lfbo, QStringLiteral("14R"), {43.6450, 1.3460}, QStringLiteral("32L"), {43.6150, 1.3780});
    urelo = m_db->fix(QStringLiteral("URELO"), {48.0, 2.2});
    pivot = m_db->fix(QStringLiteral("PIVOT"), {44.5, 1.6});
    sid = m_db->procedure(QStringLiteral("LFPG"), QStringLiteral("URELO1A"), Procedure::SID,
                          {{.fix = QStringLiteral("URELO")}});
    star = m_db->procedure(QStringLiteral("LFBO"), QStringLiteral("PIVOT1B"), Procedure::STAR,
                           {{.fix = QStringLiteral("PIVOT")}});
    approach = m_db->procedure(QStringLiteral("LFBO"), QStringLiteral("ILS32L"), Procedure::APPCH,
                               {{.fix = QStringLiteral("PIVOT")}});
}

PlanWorld::~PlanWorld()
{
    // The plan goes first, while the airplane list and the store behind its points still exist.
    m_plan.reset();
    m_airplanes.reset();
    m_db.reset();
}

QString PlanWorld::otherAirplane()
{
    // Takes the first row whose type is neither empty nor the current one; an empty string means
    // that the list has no such row.
    const QString current = AirplaneListModel::currentAirplane().icao();
    AirplaneListModel* list = AirplaneListModel::instance();
    for (int row = 0; row < list->rowCount(); ++row) {
        const QString icao = list->get(QStringLiteral("icao"), row).toString();
        if (icao != current && !icao.isEmpty())
            return icao;
    }
    return QString();
}

void PlanWorld::fillPlan()
{
    auto* departure = new Waypoint(lfpg);
    departure->setRunwayEnd(QStringLiteral("27R"));
    auto* fix = new Waypoint(urelo);
    fix->setMinalt(5000);
    fix->setMaxalt(15000);
    fix->setMaxias(250);
    // 12000 lies between both altitude limits, but the speed of 280 is above the limit of 250:
    // code that clamps to the constraints would change this point.
    fix->setAltitude(12000, false);
    fix->setIas(280);
    fix->setComment(QStringLiteral("Over <the> \"Seine\" & more"));
    auto* coordinate = new Waypoint(Database::getOrAddCoordPoint({46.123456789, 1.987654321}, false));
    coordinate->setAltitude(35000, false);
    coordinate->setIas(290);
    auto* arrival = new Waypoint(lfbo);
    const QList<Waypoint*> list{departure, fix, coordinate, arrival};
    m_plan->bulkInsert(0, &list, sid, nullptr, nullptr, false, false);
    // The originals end here, so these pointers are dead from now on; the plan's points are
    // reached through waypoints().
    qDeleteAll(list);
    General* general = m_plan->general();
    // No zone is given, so both times are local and their UTC value follows the zone the test runs
    // in.
    general->setModificationtime(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
    general->setDeparturetime(QDateTime(QDate(2026, 3, 14), QTime(12, 30, 0)));
    general->setCompany(QStringLiteral("Test Air"));
    general->setNumber(QStringLiteral("TARN042"));
    general->setPic(QStringLiteral("A. Pilot"));
    general->setSequence(3);
    general->setCruiselvl(350);
    general->setCruisetas(450);
    general->setTransition(5000);
    m_plan->weight()->setLoadfactor(77);
}

QString PlanWorld::uids() const
{
    QStringList list;
    for (const Waypoint* waypoint : m_plan->waypoints())
        list << waypoint->uid();
    return list.join(QLatin1Char(' '));
}
