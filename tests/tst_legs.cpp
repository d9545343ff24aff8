/*
 * Builds small flight plans and checks what a recompute leaves on their waypoints: phases, tops,
 * speeds, leg times, fuel, running totals and the chosen airway segment. Every test creates the
 * database, the jet airplane and the plan in that order, adds waypoints, then reads the results
 * back from the plan. Most of them go through makePlan, which inserts, sets altitudes and speeds,
 * and recomputes once at the end. The fixes lie on one meridian, so distances and headings can be
 * worked out by hand. Settings are emptied before each run, so no test depends on what an earlier
 * one stored.
 */
#include "flightplan/flightplan.h"
#include "support/airplanefixture.h"
#include "support/databasebuilder.h"
#include "support/testmain.h"
#include "utility/settings.h"
#include "utility/unit.h"

#include <QFile>

#include <cmath>

// The per-leg values of a recompute, without the profile.
class TestLegs : public QObject
{
    Q_OBJECT

private:
    // Degrees of latitude for a distance along a meridian.
    static double degreesFor(double nm) { return nm * 1852.0 / 6371007.2 * 180.0 / M_PI; }

    // Appends fixes 50 NM apart northwards with the given altitudes (-1 none)
    // and recomputes. Speeds are set after the insertions: a two-waypoint
    // plan clears the first one's.
    static void makePlan(DatabaseBuilder& db, Flightplan& plan, const QList<int>& altitudes, int ias = 250)
    {
        // The plan may already hold waypoints, as in departureBelowSeaLevel. Altitudes and speeds
        // then go to the appended rows, and the earlier ones keep theirs.
        const int start = plan.count();
        for (int i = 0; i < altitudes.size(); ++i) {
            // 50 NM is about 0.8328 degrees here, so W0 lies at 45.0 N and W1 at about 45.8328 N.
            // All share longitude 2, which makes the course due north.
            auto* w = new Waypoint(db.fix(QStringLiteral("W%1").arg(i), {45.0 + degreesFor(50.0) * i, 2.0}));
            plan.insertWaypoint(plan.count(), w, false);
        }
        for (int i = 0; i < altitudes.size(); ++i) {
            plan.at(start + i)->setAltitude(altitudes.at(i), false);
            plan.at(start + i)->setSpeed(ias, false);
        }
        plan.update(false, false);
    }

private slots:
    void init()
    {
        // The order matters: clearing after the next line would drop the key it sets.
        Settings::instance()->clear();
        Settings::setBool("flightplan/autocompute", false);
    }

    void tops_data()
    {
        QTest::addColumn<QList<int>>("altitudes");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("phase");
        // The middle waypoint is judged by the leg before it and the leg after it: climbing in and
        // level out is a TOC, and the phase is that of the leg that follows.
        QTest::newRow("TOC") << QList<int>{3000, 5000, 5000} << int(Waypoint::TOC) << int(Waypoint::CRU);
        QTest::newRow("TOD") << QList<int>{5000, 5000, 3000} << int(Waypoint::TOD) << int(Waypoint::DES);
        // Climbing in and descending out at the same waypoint gives one value of its own instead
        // of a choice between TOC and TOD.
        QTest::newRow("APO") << QList<int>{3000, 5000, 3000} << int(Waypoint::APO) << int(Waypoint::DES);
        // 5000 is passed on the way to 7000, so the climb goes on and there is no top.
        QTest::newRow("climbing") << QList<int>{3000, 5000, 7000} << int(Waypoint::NoTop) << int(Waypoint::CLB);
    }

    void tops()
    {
        QFETCH(QList<int>, altitudes);
        QFETCH(int, top);
        QFETCH(int, phase);
        DatabaseBuilder db;
        AirplaneFixture airplanes(AirplaneFixture::jet());
        Flightplan plan;
        makePlan(db, plan, altitudes);
        const Waypoint* middle = plan.at(1);
        QCOMPARE(middle->topValue(), top);
        QCOMPARE(middle->phase(), phase);
        QCOMPARE(plan.at(0)->topValue(), int(Waypoint::NoTop));
        // An APO answers true to both questions, so code that asks for IsTOC or IsTOD alone still
        // finds it.
        QCOMPARE(middle->data(Waypoint::IsTOC).toBool(), top == Waypoint::TOC || top == Waypoint::APO);
        QCOMPARE(middle->data(Waypoint::IsTOD).toBool(), top == Waypoint::TOD || top == Waypoint::APO);
        if (top == Waypoint::APO)
            QCOMPARE(middle->altitudeIcon(), QString("qrc:/icon/fainspired/apo.svg"));
        // The route table shows the icon each waypoint names.
        for (const Waypoint* waypoint : {static_cast<const Waypoint*>(plan.at(0)), middle, static_cast<const Waypoint*>(plan.at(plan.count() - 1))}) {
            // Dropping the first three characters turns "qrc:/icon/x.svg" into ":/icon/x.svg", the
            // form in which QFile finds a resource. A waypoint without an icon gives an empty
            // string and passes.
            const QString icon = waypoint->altitudeIcon();
            QVERIFY2(icon.isEmpty() || QFile::exists(icon.mid(3)), qPrintable(icon));
        }
    }

    void noneAltitudes()
    {
        DatabaseBuilder db;
        AirplaneFixture airplanes(AirplaneFixture::jet());
        Flightplan plan;
        makePlan(db, plan, {5000, -1, -1, 4000});
        // 5000 is compared with 0 and not with the stored -1, so the leg counts as a descent.
        QCOMPARE(plan.at(0)->phase(), int(Waypoint::DES)); // the next altitude reads 0
        const Waypoint* none = plan.at(1);
        QCOMPARE(none->phase(), int(Waypoint::CLB)); // 0 > -1
        // These three are the values that the last waypoint, which has no leg after it, reports in
        // lastWaypointHoldsTheTotals.
        QCOMPARE(none->altDiff(), 100001);
        QCOMPARE(none->slope(), 5001.0);
        QCOMPARE(none->verticalSpeed(), 5001);
        // Without an altitude there is no temperature and the true airspeed stays 0 despite the
        // 250 set. The leg time must then be 0 as well, not a distance divided by a zero speed.
        QCOMPARE(none->tas(), 0);
        QCOMPARE(none->gs(), 0);
        QCOMPARE(none->timeToNext(), 0);
        QCOMPARE(none->temperature(), -274.0);
        // No temperature, no pressure.
        QCOMPARE(none->pressure(), Unit::NoPressure);
        // The heading follows from the two positions, so a missing altitude does not take it away.
        QVERIFY(none->headingToNext() >= 0);
    }

    void speedAtTenThousandFeet()
    {
        DatabaseBuilder db;
        AirplaneFixture airplanes(AirplaneFixture::jet());
        Flightplan plan;
        for (int i = 0; i < 3; ++i)
            plan.insertWaypoint(i, new Waypoint(db.fix(QStringLiteral("W%1").arg(i), {45.0 + degreesFor(100.0) * i, 2.0})), false);
        // Equal altitudes make the first leg a cruise leg, so the cruise fuel flow applies to it
        // below.
        for (int i = 0; i < 3; ++i) {
            plan.at(i)->setAltitude(10000, false);
            plan.at(i)->setSpeed(250, false);
        }
        plan.update(false, false);
        const Waypoint* first = plan.at(0);
        QVERIFY(std::abs(first->distanceToNext() - 100.0) < 0.001);
        QCOMPARE(first->tas(), 291);
        QCOMPARE(first->gs(), 291);
        // 100 NM at 291 knots is 100 / 291 * 3600 = 1237.1, rounded to 1237 seconds.
        QCOMPARE(first->timeToNext(), 1237);
        QCOMPARE(first->headingToNext(), 0);
        QCOMPARE(first->phase(), int(Waypoint::CRU));
        // Cruise fuel for the leg: 2400 kg/h over 1237 s.
        QCOMPARE(plan.at(1)->burnedFuel(), Fuel::fuelForTime(2400, 1237));
    }

    void departureBelowSeaLevel()
    {
        DatabaseBuilder db;
        AirplaneFixture airplanes(AirplaneFixture::jet());
        Flightplan plan;
        auto* dep = new Waypoint(db.point(Point::AIRP, {44.0, 2.0}, "LLMZ", "*", "*", "Dead sea", -11));
        plan.insertWaypoint(0, dep, false);
        QCOMPARE(dep->altitudeValue(), -11); // the field elevation
        // The departure is already row 0, so the two 3000s go to rows 1 and 2 and the field
        // elevation of -11 stays.
        makePlan(db, plan, {3000, 3000});
        // Set after the insertions, because adding the second waypoint clears the speed of the
        // first. The zero speeds below therefore come from the altitude and not from a missing
        // speed.
        dep->setSpeed(150, false);
        plan.update(false, false);
        QCOMPARE(plan.at(0), dep);
        QCOMPARE(dep->phase(), int(Waypoint::INI));
        QCOMPARE(dep->temperature(), -274.0);
        QCOMPARE(dep->tas(), 0);
        QCOMPARE(dep->gs(), 0);
        QCOMPARE(dep->timeToNext(), 0);
        QCOMPARE(dep->verticalSpeed(), 5001);
        // The altitude difference is still worked out from -11, although the vertical speed has no
        // value.
        QVERIFY(dep->altDiff() != 100001);
    }

    void twoWaypoints()
    {
        DatabaseBuilder db;
        AirplaneFixture airplanes(AirplaneFixture::jet());
        Flightplan plan;
        plan.general()->setCruisetas(450);
        auto* dep = new Waypoint(db.point(Point::AIRP, {45.0, 2.0}, "AAAA", "*", "*", "A", 0));
        // This speed is there to be lost: inserting the second waypoint clears it, which the check
        // for an ias of 0 proves. No update is called here, so the insertions alone must bring the
        // plan up to date.
        dep->setSpeed(250, false);
        plan.insertWaypoint(0, dep, false);
        plan.insertWaypoint(1, new Waypoint(db.point(Point::AIRP, {45.0 + degreesFor(300.0), 2.0}, "BBBB", "*", "*",
                                                     "B", 0)), false);
        QCOMPARE(dep->phase(), int(Waypoint::CRU));
        QCOMPARE(dep->ias(), 0);
        QCOMPARE(dep->iasString(), QString());
        QCOMPARE(dep->tas(), 0);
        // The leg is timed at 300 knots, neither the 450 of the general settings nor the 250 set
        // above: 300 NM take about 3600 seconds.
        QCOMPARE(dep->timeToNext(), Unit::roundToInt(dep->distanceToNext() * 3600.0 / 300.0, 0));
        QCOMPARE(plan.at(1)->phase(), int(Waypoint::APP));
        QCOMPARE(plan.duration(), dep->timeToNext());
    }

    void lastWaypointHoldsTheTotals()
    {
        DatabaseBuilder db;
        AirplaneFixture airplanes(AirplaneFixture::jet());
        Flightplan plan;
        makePlan(db, plan, {3000, 8000, 12000, 12000, 6000, 2000});
        const Waypoint* last = plan.last();
        // Six waypoints make five legs of 50 NM, 250 NM in all.
        QVERIFY(plan.distance() > 240.0);
        QCOMPARE(last->flownDistance(), plan.distance());
        QCOMPARE(last->elapsedTime(), plan.duration());
        QCOMPARE(last->burnedFuel(), plan.fuel()->enroute());
        QCOMPARE(last->remainingDistance(), 0.0);
        QCOMPARE(last->remainingTime(), 0);
        QCOMPARE(last->remainingFuel(), plan.fuel()->takeoff() - plan.fuel()->enroute());
        // No leg starts at the last waypoint, so its leg values are the "none" values, while the
        // sums above are complete.
        QCOMPARE(last->headingToNext(), -1);
        QCOMPARE(last->distanceToNext(), 0.0);
        QCOMPARE(last->gs(), 0);
        QCOMPARE(last->altDiff(), 100001);
        QCOMPARE(last->timeToNext(), 0);
        QCOMPARE(last->slope(), 5001.0);
        QCOMPARE(last->verticalSpeed(), 5001);
        const Waypoint* first = plan.first();
        QCOMPARE(first->flownDistance(), 0.0);
        QCOMPARE(first->elapsedTime(), 0);
        QCOMPARE(first->burnedFuel(), 0);
        QCOMPARE(first->remainingTime(), plan.duration());
        // Without these two checks a plan that computed nothing would pass the comparisons above
        // with zeros on both sides.
        QVERIFY(plan.duration() > 0);
        QVERIFY(plan.fuel()->enroute() > 0);
    }

    void sumsBetweenRows_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("legs"); // rows from..to-1, -1 for none
        QTest::newRow("first leg") << 0 << 1 << 1;
        QTest::newRow("two legs") << 1 << 3 << 2;
        // The plan has four waypoints, rows 0 to 3, so three legs are the most there can be and
        // row 4 does not exist.
        QTest::newRow("up to the last") << 0 << 3 << 3;
        QTest::newRow("same row") << 2 << 2 << -1;
        QTest::newRow("backwards") << 2 << 1 << -1;
        QTest::newRow("negative") << -1 << 2 << -1;
        QTest::newRow("past the end") << 0 << 4 << -1;
    }

    void sumsBetweenRows()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, legs);
        DatabaseBuilder db;
        AirplaneFixture airplanes(AirplaneFixture::jet());
        Flightplan plan;
        makePlan(db, plan, {5000, 5000, 5000, 5000});
        // All legs have the same length, altitude and speed, so the time of the first one stands
        // for each: rows 1 to 3 must give twice this value.
        const int leg = plan.at(0)->timeToNext();
        QVERIFY(leg > 0);
        // The time sum stops before row to, like the distance sum.
        QCOMPARE(plan.timeBetween(from, to), legs > 0 ? legs * leg : 0);
        if (legs > 0)
            QVERIFY(std::abs(plan.distanceBetween(from, to) - legs * 50.0) < 0.01);
        else
            QCOMPARE(plan.distanceBetween(from, to), 0.0);
    }

    void segmentOfTheLeg()
    {
        DatabaseBuilder db;
        AirplaneFixture airplanes(AirplaneFixture::jet());
        Flightplan plan;
        makePlan(db, plan, {5000, 5000, 5000});
        Point* w0 = plan.at(0)->point();
        Point* w1 = plan.at(1)->point();
        Point* w2 = plan.at(2)->point();
        // Its ends are stored in the order of the first leg, but the direction forbids flying it
        // that way, so a match by ends alone would wrongly pick UA1.
        db.segment(Segment::BACKWARD, Segment::HIGH, w0, w1, "UA1"); // flown w1 to w0 only
        // Stored from w1 to w0 but open both ways, so it must be found for the leg from w0 to w1.
        Segment* ab = db.segment(Segment::NONE, Segment::HIGH, w1, w0, "UA2");
        Segment* bc = db.segment(Segment::FORWARD, Segment::LOW, w1, w2, "B3");
        // makePlan recomputed before the segments existed, so a second pass is needed to pick them
        // up.
        plan.update(false, false);
        QCOMPARE(plan.at(0)->segment(), ab);
        QCOMPARE(plan.at(1)->segment(), bc);
        QCOMPARE(plan.at(2)->segment(), nullptr);
        // One uid for each leg in flight order, with no entry for the last waypoint.
        QCOMPARE(plan.general()->segmentuids(), (QVariantList{ab->uid(), bc->uid()}));
    }
};

NAVQUILL_TEST_MAIN(TestLegs)
#include "tst_legs.moc"
