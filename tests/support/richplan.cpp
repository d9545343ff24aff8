/*
 * Sets up a store with two main airports, an alternate, fixes, airways and three procedures, then
 * fills a plan from it. The constructor makes the data and leaves the plan empty; build() or
 * buildFrom() adds points by UID, and build() goes on to attach procedures, runways and cruise
 * values. Both end with setTimes(), so that nothing the recompute writes to the header replaces
 * the fixed times.
 */
#include "support/richplan.h"

#include "items/procedure.h"

#include <QTimeZone>

RichPlan::RichPlan(const QString& templateDir, const Airplane& airplane)
{
    m_db = std::make_unique<DatabaseBuilder>();
    Database::setCycle(QStringLiteral("2403"));
    m_airplanes = std::make_unique<AirplaneFixture>(airplane);
    m_templating = std::make_unique<Templating>(templateDir);
    m_plan = std::make_unique<Flightplan>();

    DatabaseBuilder& db = *m_db;
    Airport* lfpg = db.airport(QStringLiteral("LFPG"), {49.0097, 2.5479},
                               QStringLiteral("Paris & <Charles> de Gaulle \u0141"), QStringLiteral("LF"), 392);
    db.runway(lfpg, QStringLiteral("09L"), {49.0246, 2.5248}, QStringLiteral("27R"), {49.0267, 2.5616});
    Airport* egll = db.airport(QStringLiteral("EGLL"), {51.4700, -0.4543}, QStringLiteral("London Heathrow"),
                               QStringLiteral("EG"), 83);
    db.runway(egll, QStringLiteral("09R"), {51.4648, -0.4823}, QStringLiteral("27L"), {51.4651, -0.4342});
    db.airport(QStringLiteral("EGKK"), {51.1481, -0.1903}, QStringLiteral("London Gatwick"), QStringLiteral("EG"), 202);

    db.fix(QStringLiteral("PG270"), {49.1, 2.0}, QStringLiteral("LF"), QStringLiteral("LFPG"));
    Point* opale = db.fix(QStringLiteral("OPALE"), {50.2, 1.8});
    Point* abnur = db.fix(QStringLiteral("ABNUR"), {50.5, 1.5});
    Point* konan = db.fix(QStringLiteral("KONAN"), {50.8, 1.2});
    // Made as the map makes it, UID "50.9;0.8".
    m_coordinateUid = Database::instance()->getOrAddCoordPointUid(QGeoCoordinate(50.9, 0.8));
    db.keep(Database::point(m_coordinateUid, false));
    Point* sovat = db.vor(QStringLiteral("SOVAT"), {51.1, 0.3}, 114.55f, QStringLiteral("EG"), QStringLiteral("Sovat"));
    Point* logan = db.fix(QStringLiteral("LOGAN"), {51.3, 0.1}, QStringLiteral("EG"));
    db.ndb(QStringLiteral("BIG"), {51.33, 0.03}, 414.0f, QStringLiteral("EG"), QStringLiteral("Biggin"));
    db.fix(QStringLiteral("FI27L"), {51.47, -0.2}, QStringLiteral("EG"), QStringLiteral("EGLL"));
    // The two UN859 legs join up at ABNUR, so OPALE to KONAN is one airway stretch. KONAN, the
    // coordinate point and SOVAT have no segment between them, and the low L9 leg follows.
    db.segment(Segment::FORWARD, Segment::HIGH, opale, abnur, QStringLiteral("UN859"));
    db.segment(Segment::FORWARD, Segment::HIGH, abnur, konan, QStringLiteral("UN859"));
    db.segment(Segment::FORWARD, Segment::LOW, sovat, logan, QStringLiteral("L9"));

    // PG270 was made as a terminal fix of LFPG, so its leg names that terminal; OPALE was made
    // without one. The same difference shows in their UIDs, LF/LFPG/PG270 and LF/ENRT/OPALE.
    db.procedure(QStringLiteral("LFPG"), QStringLiteral("OPAL1A"), Procedure::SID,
                 {{.transition = QStringLiteral("RW09L"), .fix = QStringLiteral("PG270"), .terminal = QStringLiteral("LFPG")},
                  {.fix = QStringLiteral("OPALE")}});
    db.procedure(QStringLiteral("EGLL"), QStringLiteral("BIG1E"), Procedure::STAR,
                 {{.transition = QStringLiteral("LOGAN"), .fix = QStringLiteral("LOGAN"), .region = QStringLiteral("EG")},
                  {.fix = QStringLiteral("BIG"), .region = QStringLiteral("EG")}});
    db.procedure(QStringLiteral("EGLL"), QStringLiteral("I27L"), Procedure::APPCH,
                 {{.transition = QStringLiteral("BIG"), .fix = QStringLiteral("BIG"), .region = QStringLiteral("EG")},
                  {.transition = QStringLiteral("I27L"), .fix = QStringLiteral("FI27L"), .region = QStringLiteral("EG"),
                   .terminal = QStringLiteral("EGLL")}});
}

Airplane RichPlan::jet()
{
    Airplane jet = AirplaneFixture::jet();
    jet.setStoredValue(AirplaneField::Registration, QStringLiteral("F-TARN"));
    jet.setStoredValue(AirplaneField::Equipment, QStringLiteral("SDE2E3FGHIJ1RWY"));
    jet.setStoredValue(AirplaneField::Transponder, QStringLiteral("LB1"));
    jet.setStoredValue(AirplaneField::V2, 145);
    jet.setStoredValue(AirplaneField::Vat, 138);
    jet.setStoredValue(AirplaneField::FuelCapacity, 18000);
    return jet;
}

RichPlan::~RichPlan()
{
    // The plan goes before the template engine, the airplane list and the store, the reverse of
    // the order they were made in.
    m_plan.reset();
    m_templating.reset();
    m_airplanes.reset();
    m_db.reset();
}

void RichPlan::setTimes()
{
    General* general = m_plan->general();
    // A fixed offset of 3600 seconds, UTC+1, whatever zone the machine has: 09:26:53 here is
    // 08:26:53 UTC.
    const QTimeZone paris(3600);
    general->setModificationtime(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53), paris));
    // Entered as UTC in the flight information dialog; printed as it is.
    general->setDeparturetime(QDateTime(QDate(2026, 3, 15), QTime(7, 5), QTimeZone::utc()));
    general->setNumber(QStringLiteral("TARN042"));
    general->setPic(QStringLiteral("J. Doe"));
}

void RichPlan::buildFrom(const QStringList& uids)
{
    for (const QString& uid : uids)
        m_plan->append(uid, false);
    m_plan->update(true, false);
    setTimes();
}

void RichPlan::build()
{
    // The order fixes the rows that the code below addresses by number: 0 LFPG, 1 PG270, 2 OPALE,
    // 6 SOVAT, 7 LOGAN, 8 BIG, 9 FI27L, 10 EGLL. A point added in between shifts them.
    buildFrom({QStringLiteral("LFPG"), QStringLiteral("LF/LFPG/PG270"), QStringLiteral("LF/ENRT/OPALE"),
               QStringLiteral("LF/ENRT/ABNUR"), QStringLiteral("LF/ENRT/KONAN"), m_coordinateUid,
               QStringLiteral("EG/ENRT/SOVAT"), QStringLiteral("EG/ENRT/LOGAN"), QStringLiteral("EG/ENRT/BIG"),
               QStringLiteral("EG/EGLL/FI27L"), QStringLiteral("EGLL")});
    Flightplan& plan = *m_plan;
    Procedure* sid = Database::procedure(QStringLiteral("LFPG/OPAL1A"), false);
    Procedure* star = Database::procedure(QStringLiteral("EGLL/BIG1E"), false);
    Procedure* approach = Database::procedure(QStringLiteral("EGLL/I27L"), false);
    plan.terminal()->setSid(sid);
    plan.terminal()->setStar(star);
    plan.terminal()->setAppch(approach);
    for (int row : {0, 1, 2})
        plan.at(row)->setProcedure(sid);
    // Row 9 is left out: FI27L lies between two STAR rows but belongs to the approach, while the
    // arrival airport in row 10 carries the STAR.
    for (int row : {7, 8, 10})
        plan.at(row)->setProcedure(star);
    plan.at(9)->setProcedure(approach);
    plan.at(0)->setRunwayEnd(QStringLiteral("09L"));
    plan.at(10)->setRunwayEnd(QStringLiteral("27L"));
    // "]]>" ends a CDATA section and the other marks need escaping in XML, so an export that
    // copies this text unchanged yields a broken file.
    plan.at(6)->setComment(QStringLiteral("Expect ]]> & <b>\"hold\"</b> at Sovat \u0141"));
    plan.general()->setAlternate(QStringLiteral("EGKK"));
    plan.general()->setCruiselvl(350);
    plan.general()->setCruisetas(450);
    // The recompute in buildFrom() ran before the procedures, runways and cruise values were set,
    // so a second one is needed, and the times have to be set again after it.
    plan.update(true, false);
    setTimes();
}
