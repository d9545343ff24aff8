/*
 * Builds plans from two airports and a few fixes and compares the coordinates that path() gives
 * for a leg, from one waypoint to the next, with values worked out by hand. init makes a fresh
 * store, airplane fixture and plan for each test; makePlan fills the plan by uid and updates it
 * once, after which the paths are read. Turns are also taken directly from Waypoint::turnPoints.
 */
#include "flightplan/flightplan.h"
#include "support/airplanefixture.h"
#include "support/databasebuilder.h"
#include "support/testmain.h"
#include "utility/settings.h"

#include <QGeoCoordinate>

#include <cmath>
#include <memory>

// The legs as the map draws them: runway ends, turns and the antimeridian.
class TestWaypointPath : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DatabaseBuilder> m_db;
    std::unique_ptr<AirplaneFixture> m_airplanes;
    std::unique_ptr<Flightplan> m_plan;

    Flightplan& plan() { return *m_plan; }

    void makePlan(const QStringList& uids)
    {
        for (const QString& uid : uids)
            plan().append(uid, false);
        plan().update(false, false);
    }

    // A variant that holds no coordinate becomes an invalid one instead of being dropped, so the
    // sizes stay comparable.
    static QList<QGeoCoordinate> points(const QVariantList& list)
    {
        QList<QGeoCoordinate> result;
        for (const QVariant& value : list)
            result << value.value<QGeoCoordinate>();
        return result;
    }

private slots:
    void init()
    {
        Settings::instance()->clear();
        Settings::setBool("flightplan/autocompute", false);
        m_db = std::make_unique<DatabaseBuilder>();
        m_airplanes = std::make_unique<AirplaneFixture>(AirplaneFixture::jet());
        m_plan = std::make_unique<Flightplan>();
        Airport* lfpg = m_db->airport("LFPG", {49.0097, 2.5479});
        m_db->runway(lfpg, "09L", {49.0246, 2.5248}, "27R", {49.0267, 2.5616});
        Airport* egll = m_db->airport("EGLL", {51.4700, -0.4543}, QString(), "EG");
        m_db->runway(egll, "09R", {51.4648, -0.4823}, "27L", {51.4651, -0.4342});
        m_db->fix("A", {50.0, 1.0});
        m_db->fix("B", {50.5, 0.5});
        m_db->fix("C", {51.0, 0.0});
    }

    void cleanup()
    {
        // Torn down in the reverse order of init, the plan before the store its uids were looked
        // up in.
        m_plan.reset();
        m_airplanes.reset();
        m_db.reset();
    }

    void runwayEnds_data()
    {
        QTest::addColumn<QString>("departureEnd");
        QTest::addColumn<QString>("arrivalEnd");
        QTest::addColumn<QGeoCoordinate>("start");
        QTest::addColumn<QGeoCoordinate>("end");
        // Departing on 09L, the path starts at the position of 27R, the far end where the aircraft
        // leaves the runway. Arriving on 27L, it ends at the position of 27L itself, the end
        // reached first.
        QTest::newRow("chosen ends") << "09L" << "27L" << QGeoCoordinate(49.0267, 2.5616)
                                     << QGeoCoordinate(51.4651, -0.4342);
        QTest::newRow("no ends") << "" << "" << QGeoCoordinate(49.0097, 2.5479) << QGeoCoordinate(51.47, -0.4543);
        QTest::newRow("unknown ends") << "18" << "36" << QGeoCoordinate(49.0097, 2.5479)
                                      << QGeoCoordinate(51.47, -0.4543);
    }

    void runwayEnds()
    {
        QFETCH(QString, departureEnd);
        QFETCH(QString, arrivalEnd);
        QFETCH(QGeoCoordinate, start);
        QFETCH(QGeoCoordinate, end);
        makePlan({"LFPG", "EGLL"});
        plan().at(0)->setRunwayEnd(departureEnd);
        plan().at(1)->setRunwayEnd(arrivalEnd);
        const QList<QGeoCoordinate> path = points(plan().at(0)->path());
        QCOMPARE(path.size(), 2);
        QCOMPARE(path.at(0), start);
        QCOMPARE(path.at(1), end);
        // The last waypoint has no next one, so it has no leg to draw.
        QVERIFY(plan().at(1)->path().isEmpty());
    }

    void pointsPerLeg()
    {
        makePlan({"LFPG", "LF/ENRT/A", "LF/ENRT/B", "LF/ENRT/C", "EGLL"});
        // An airport adds one point, the turn at the end of a leg 12 and the turn at its start 14.
        // 12 + 14 = 26 fits a turn of 25 points whose 12th belongs to both legs.
        QCOMPARE(plan().at(0)->path().size(), 1 + 12);
        QCOMPARE(plan().at(1)->path().size(), 14 + 12);
        QCOMPARE(plan().at(3)->path().size(), 14 + 1);
        // Consecutive legs meet exactly.
        QCOMPARE(points(plan().at(1)->path()).last(), points(plan().at(2)->path()).first());
        QCOMPARE(points(plan().at(0)->path()).last(), points(plan().at(1)->path()).first());
    }

    // The first turn point lies at (1 - t)^2 of the radius, t = 1/26, nearly on the inbound leg.
    void turnRadius_data()
    {
        QTest::addColumn<double>("legNm");
        QTest::addColumn<double>("radius");
        QTest::newRow("200 kt for no speed") << 20.0 << 1875.6;
        // Half the leg, 2 x 1852 / 2 = 1852 m, is below the 1875.6 m of the other row, so here the
        // leg length limits the radius.
        QTest::newRow("half of a 2 NM leg") << 2.0 << 1852.0;
    }

    void turnRadius()
    {
        QFETCH(double, legNm);
        QFETCH(double, radius);
        const QGeoCoordinate c(45.0, 5.0);
        m_db->fix("P", c.atDistanceAndAzimuth(legNm * 1852.0, 270.0));
        m_db->fix("W", c);
        m_db->fix("N", c.atDistanceAndAzimuth(legNm * 1852.0, 0.0));
        makePlan({"LF/ENRT/P", "LF/ENRT/W", "LF/ENRT/N"});
        QCOMPARE(plan().at(1)->gs(), 0);
        const QList<QGeoCoordinate> turn = points(Waypoint::turnPoints(plan().at(1), 25));
        QCOMPARE(turn.size(), 25);
        const double t = 1.0 / 26.0;
        // The expected turn is a quadratic curve with W as its control point, so W drops out of
        // the distance and the two ends count with (1 - t)^2 and t^2. The legs come from the west
        // and leave to the north at a right angle, which allows hypot: 0.9246 x 1875.6 is about
        // 1734 m.
        const double expected = std::hypot((1 - t) * (1 - t), t * t) * radius;
        QVERIFY2(std::abs(c.distanceTo(turn.first()) - expected) < 3.0,
                 qPrintable(QString::number(c.distanceTo(turn.first()))));
        QVERIFY(Waypoint::turnPoints(plan().at(0), 25).isEmpty());
        QVERIFY(Waypoint::turnPoints(nullptr, 25).isEmpty());
    }

    void antimeridian_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("first");
        // Four points result: X at 170, the crossing at 180, the same crossing again at -180, then
        // Y at -170, so neither drawn part spans the whole map.
        QTest::newRow("eastward") << 170.0 << -170.0 << 180.0;
        QTest::newRow("westward") << -170.0 << 170.0 << -180.0;
    }

    void antimeridian()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, first);
        m_db->fix("X", {0.0, from});
        m_db->fix("Y", {0.0, to});
        makePlan({"LF/ENRT/X", "LF/ENRT/Y"});
        const QList<QGeoCoordinate> path = points(plan().at(0)->path());
        QCOMPARE(path.size(), 4);
        QCOMPARE(path.at(1).longitude(), first);
        QCOMPARE(path.at(2).longitude(), -first);
        QVERIFY(std::abs(path.at(1).latitude()) < 1e-6);
        QCOMPARE(path.at(1).latitude(), path.at(2).latitude());
    }

    // A point without a valid coordinate: no turn, no split, no NaN arithmetic.
    void invalidCoordinate()
    {
        m_db->fix("Z", QGeoCoordinate());
        makePlan({"LF/ENRT/A", "LF/ENRT/Z", "LF/ENRT/B", "LF/ENRT/C"});
        QVERIFY(Waypoint::turnPoints(plan().at(1), 25).isEmpty());
        // B itself is valid, but the waypoint before it is Z, so there is no inbound direction to
        // turn from.
        QVERIFY(Waypoint::turnPoints(plan().at(2), 25).isEmpty());
        const QList<QGeoCoordinate> into = points(plan().at(0)->path());
        QCOMPARE(into.size(), 2);
        QVERIFY(!into.at(1).isValid());
        const QList<QGeoCoordinate> out = points(plan().at(1)->path());
        QCOMPARE(out.size(), 2);
        QCOMPARE(out.at(1), QGeoCoordinate(50.5, 0.5));
        for (const QGeoCoordinate& point : points(plan().at(2)->path()))
            QVERIFY(point.isValid());
    }
};

NAVQUILL_TEST_MAIN(TestWaypointPath)
#include "tst_waypointpath.moc"
