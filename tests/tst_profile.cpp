/*
 * Checks a flight plan's vertical profile: the phase, altitude and speed its waypoints get, and
 * what the chart's axes and area series show. Typically an AirplaneFixture supplies the aircraft,
 * makePlan lays out a straight northbound plan, compute or computeProfile runs, and the waypoints
 * are read back. compute answers with a bool, and where it must leave a plan alone the tests
 * compare snapshots from states taken before and after. Qt Test calls init ahead of each test and
 * data row, so the settings start out the same.
 */
#include "flightplan/flightplan.h"
#include "support/airplanefixture.h"
#include "support/databasebuilder.h"
#include "support/testmain.h"
#include "utility/settings.h"
#include "utility/unit.h"

#include <QAreaSeries>
#include <QLineSeries>
#include <QQmlEngine>
#include <QRegularExpression>

#include <cmath>

// The vertical profile and the chart's axes and series.
class TestProfile : public QObject
{
    Q_OBJECT

private:
    // Arc length over the Earth radius in metres gives radians, then degrees of latitude. 60 NM
    // are 111120 m and give about 0.9993 degrees. It holds only along a meridian, which is why
    // makePlan keeps the longitude at 2.0.
    static double degreesFor(double nm) { return nm * 1852.0 / 6371007.2 * 180.0 / M_PI; }

    // DEP, fixes at the given distances (NM from DEP, northwards), ARR at arrival NM.
    static void makePlan(DatabaseBuilder& db, Flightplan& plan, const QList<double>& fixes, double arrival)
    {
        // The departure takes index 0, so fixes.at(i) becomes plan.at(i + 1), and tests that
        // address waypoints by number rely on it. The altitudes, 400 here and 200 at the arrival,
        // are the ends the expected values are built on.
        plan.insertWaypoint(0, new Waypoint(db.point(Point::AIRP, {45.0, 2.0}, "DDEP", "*", "*", "Dep", 400)), false);
        for (int i = 0; i < fixes.size(); ++i)
            plan.insertWaypoint(plan.count(),
                                new Waypoint(db.fix(QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')),
                                                    {45.0 + degreesFor(fixes.at(i)), 2.0})),
                                false);
        plan.insertWaypoint(plan.count(),
                            new Waypoint(db.point(Point::AIRP, {45.0 + degreesFor(arrival), 2.0}, "AARR", "*", "*",
                                                  "Arr", 200)),
                            false);
        // The same cruise numbers the tests pass to compute by hand.
        plan.general()->setCruiselvl(350);
        plan.general()->setCruisetas(450);
    }

    // One letter per waypoint, picked by the number of its phase: 0 gives '-', 1 gives 'I', 5
    // gives 'A'. The string has to follow the order of the phase values, and a phase above 5 would
    // index past its end.
    static QString phases(const Flightplan& plan)
    {
        QString text;
        for (const Waypoint* w : plan.waypoints())
            text += QStringLiteral("-ICRDA").at(w->phase());
        return text;
    }

    // Snapshot of the three values a profile sets on a waypoint. The defaulted equality lets
    // QCOMPARE compare whole lists of them.
    struct State
    {
        int phase, altitude, ias;
        bool operator==(const State&) const = default;
    };

    static QList<State> states(const Flightplan& plan)
    {
        QList<State> list;
        for (const Waypoint* w : plan.waypoints())
            list.append({w->phase(), w->altitudeValue(), w->ias()});
        return list;
    }

private slots:
    void init()
    {
        // The clear has to come first, or it would drop the autocompute setting again.
        Settings::instance()->clear();
        Settings::setBool("flightplan/autocompute", false);
    }

    void noProfileForShortPlans_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
    }

    // Two waypoints are still too few. compute must say so with false and leave phase, altitude
    // and speed as they were; with a count of 0 both snapshots are empty and only the result
    // counts.
    void noProfileForShortPlans()
    {
        QFETCH(int, count);
        DatabaseBuilder db;
        AirplaneFixture airplanes(AirplaneFixture::jet());
        Flightplan plan;
        for (int i = 0; i < count; ++i)
            plan.insertWaypoint(i, new Waypoint(db.point(Point::AIRP, {45.0 + i, 2.0}, QStringLiteral("AAA%1").arg(i),
                                                         "*", "*", "A", 100)), false);
        const QList<State> before = states(plan);
        QVERIFY(!plan.profile()->compute(350, 450, true));
        QCOMPARE(states(plan), before);
    }

    void noProfileForAnAirplaneWithoutSpeed_data()
    {
        // A field number of -1 stands for no single field: that row uses a newly made airplane
        // instead of a jet with one speed set to zero.
        QTest::addColumn<int>("field");
        QTest::newRow("initial") << int(AirplaneField::InitialIas);
        QTest::newRow("climb") << int(AirplaneField::ClimbIas);
        QTest::newRow("descent") << int(AirplaneField::DescentIas);
        QTest::newRow("approach") << int(AirplaneField::ApproachIas);
        QTest::newRow("new airplane") << -1;
    }

    void noProfileForAnAirplaneWithoutSpeed()
    {
        QFETCH(int, field);
        DatabaseBuilder db;
        Airplane airplane = field >= 0 ? AirplaneFixture::jet() : Airplane(QStringLiteral("New airplane"));
        if (field >= 0)
            airplane.setStoredValue(field, 0);
        else
            airplane.setStoredValue(AirplaneField::Icao, QStringLiteral("NEW1"));
        AirplaneFixture airplanes(airplane);
        Flightplan plan;
        makePlan(db, plan, {50.0, 100.0, 150.0}, 200.0);
        const QList<State> before = states(plan);
        QVERIFY(!plan.profile()->compute(350, 450, false));
        QCOMPARE(states(plan), before);
        // compute has just refused this airplane, so this call must cope with a plan that gets no
        // profile. The five waypoints are the two airports and three fixes.
        plan.computeProfile(); // ends, and computes the legs
        QCOMPARE(plan.count(), 5);
    }

    void longPlan()
    {
        DatabaseBuilder db;
        AirplaneFixture airplanes(AirplaneFixture::jet());
        Flightplan plan;
        QList<double> fixes;
        // Fixes at 10, 20 up to 390 NM, close enough together that each phase holds at least one
        // waypoint.
        for (int i = 1; i < 40; ++i)
            fixes << i * 10.0;
        makePlan(db, plan, fixes, 400.0);
        QCOMPARE(plan.profile()->topOfCruise(), QString());
        QVERIFY(plan.profile()->compute(350, 450, true));
        const QString pattern = phases(plan);
        // Each phase must occur, in this order and without returning to an earlier one. The switch
        // below relies on that.
        QVERIFY2(QRegularExpression("^I+C+R+D+A+$").match(pattern).hasMatch(), qPrintable(pattern));

        const Airplane jet = AirplaneFixture::jet();
        // Starts below any altitude in the plan, so the departure passes the comparison with its
        // predecessor.
        int previous = -1;
        bool descending = false;
        for (const Waypoint* w : plan.waypoints()) {
            switch (w->phase()) {
            case Waypoint::INI:
                // The initial phase ends 5000 ft above the departure: with 400 ft there, a
                // waypoint at 5400 ft or higher already belongs to the climb.
                QVERIFY(w->altitudeValue() < 400 + 5000 || w == plan.first());
                QVERIFY(w->altitudeValue() >= previous);
                QCOMPARE(w->ias(), jet.initialias());
                break;
            case Waypoint::CLB:
                QVERIFY(w->altitudeValue() >= 5400 && w->altitudeValue() < 35000);
                QCOMPARE(w->ias(), jet.climbias());
                break;
            case Waypoint::CRU:
                QCOMPARE(w->altitudeValue(), 35000);
                QCOMPARE(w->ias(), Unit::convertTasToIas(450, 35000));
                break;
            case Waypoint::DES:
                if (!descending) { // the top of descent keeps its cruise altitude
                    QCOMPARE(w->altitudeValue(), 35000);
                    descending = true;
                } else {
                    // The approach begins below 10000 ft above the arrival, so with 200 ft there
                    // the border is 10200 ft: descent from it upwards, approach beneath it.
                    QVERIFY(w->altitudeValue() >= 200 + 10000 && w->altitudeValue() < 35000);
                }
                QCOMPARE(w->ias(), jet.descentias());
                break;
            case Waypoint::APP:
                QVERIFY(w->altitudeValue() < 200 + 10000);
                // The arrival itself is flown at vat, the approach waypoints before it at the
                // approach speed.
                QCOMPARE(w->ias(), w == plan.last() ? jet.vat() : jet.approachias());
                break;
            }
            previous = w->altitudeValue();
        }
        QCOMPARE(plan.first()->altitudeValue(), 400);
        QCOMPARE(plan.last()->altitudeValue(), 200);

        plan.computeProfile(); // with the legs: the tops appear
        QVERIFY(!plan.profile()->topOfCruise().isEmpty());
        // The first waypoint at the cruise altitude tops the climb.
        QCOMPARE(plan.profile()->topOfCruise(), plan.at(pattern.indexOf('R'))->code());
    }

    void maximumAltitudeHoldsTheClimb()
    {
        DatabaseBuilder db;
        AirplaneFixture airplanes(AirplaneFixture::jet());
        Flightplan plan;
        makePlan(db, plan, {20.0, 40.0, 60.0, 300.0, 350.0}, 400.0);
        // Index 2 is the fix at 40 NM, index 3 the one at 60 NM, 20 NM further on.
        plan.at(2)->setMaxalt(6000);
        QVERIFY(plan.profile()->compute(350, 450, false));
        QCOMPARE(plan.at(2)->altitudeValue(), 6000);
        const Airplane jet = AirplaneFixture::jet();
        // The climb goes on from the held 6000 ft, not from the altitude reached without the
        // limit. Rate and speed are those of the phase the held waypoint ended up in, so the
        // expected value stays right whichever of the two it is.
        const int rate = plan.at(2)->phase() == Waypoint::INI ? jet.initialvs() : jet.climbvs();
        const int ias = plan.at(2)->phase() == Waypoint::INI ? jet.initialias() : jet.climbias();
        const int expected = Unit::reachedAltitude(6000, plan.at(2)->distanceTo(plan.at(3)), ias, rate);
        // Makes sure the next waypoint is still climbing; at the cruise altitude the comparison
        // would say nothing about the held climb.
        QVERIFY(expected < 35000);
        QCOMPARE(plan.at(3)->altitudeValue(), expected);
    }

    void threeWaypoints()
    {
        DatabaseBuilder db;
        AirplaneFixture airplanes(AirplaneFixture::jet());
        Flightplan plan;
        makePlan(db, plan, {300.0}, 320.0);
        QVERIFY(plan.profile()->compute(350, 450, false));
        const Waypoint* x = plan.at(1);
        QVERIFY(x->phase() == Waypoint::APP || x->phase() == Waypoint::DES);
        QVERIFY(x->altitudeValue() < 35000);
        // With one fix, 20 NM before the arrival, the descent reaches back to the departure. It
        // takes the descent phase and speed but keeps its own 400 ft instead of the cruise
        // altitude.
        QCOMPARE(plan.first()->phase(), int(Waypoint::DES));
        QCOMPARE(plan.first()->ias(), AirplaneFixture::jet().descentias());
        QCOMPARE(plan.first()->altitudeValue(), 400);
    }

    void departureWithoutAltitude()
    {
        DatabaseBuilder db;
        AirplaneFixture airplanes(AirplaneFixture::jet());
        Flightplan plan;
        for (int i = 0; i < 2; ++i)
            plan.insertWaypoint(i, new Waypoint(db.fix(QStringLiteral("F%1").arg(i), {45.0 + i, 2.0})), false);
        plan.insertWaypoint(2, new Waypoint(db.point(Point::AIRP, {47.0, 2.0}, "AARR", "*", "*", "Arr", 200)), false);
        // Three waypoints are enough, but the plan starts at a fix that was given no altitude.
        // Here false does not mean untouched: the arrival already has its phase and speed.
        QVERIFY(!plan.profile()->compute(350, 450, false));
        QCOMPARE(plan.last()->phase(), int(Waypoint::APP));
        QCOMPARE(plan.last()->ias(), AirplaneFixture::jet().vat());
    }

    void axes()
    {
        DatabaseBuilder db;
        AirplaneFixture airplanes(AirplaneFixture::jet());
        Flightplan plan;
        makePlan(db, plan, {100.0}, 250.0);
        QValueAxis* altitude = plan.profile()->getAltitudeAxis();
        QCOMPARE(altitude->min(), 0.0);
        QCOMPARE(altitude->max(), 487.5);
        QCOMPARE(altitude->labelFormat(), QString("FL%d"));
        QValueAxis* distance = plan.profile()->getDistanceAxis();
        QVERIFY(std::abs(distance->max() - 250.0) < 0.01);
        QCOMPARE(distance->labelFormat(), QString("%dnm"));
        QCOMPARE(distance->tickCount(), 10);
        // C++ ownership keeps the QML engine from garbage collecting an axis the profile still
        // hands out.
        QCOMPARE(QQmlEngine::objectOwnership(distance), QQmlEngine::CppOwnership);

        // A chart that adopted the axis deleted it: the next page gets a live one.
        delete distance;
        QValueAxis* again = plan.profile()->getDistanceAxis();
        QVERIFY(again != nullptr);
        QCOMPARE(again->labelFormat(), QString("%dnm"));
        QVERIFY(std::abs(again->max() - 250.0) < 0.01);
        // Both getters must notice a deleted axis and build a new one with the same range. The old
        // pointers are dead from here on.
        delete altitude;
        QCOMPARE(plan.profile()->getAltitudeAxis()->max(), 487.5);
    }

    void series()
    {
        DatabaseBuilder db;
        AirplaneFixture airplanes(AirplaneFixture::jet());
        Flightplan plan;
        makePlan(db, plan, {100.0}, 250.0);
        plan.computeProfile();
        plan.profile()->updateWithSeries(nullptr);
        // Declared before the area that refers to it, so it is destroyed after it.
        QLineSeries upper;
        QAreaSeries area(&upper);
        plan.profile()->updateWithSeries(&area);
        QCOMPARE(upper.count(), 3);
        // The chart counts in flight levels: the departure's 400 ft become 4.0 and the arrival's
        // 200 ft become 2.0, with the distance in NM as x.
        QCOMPARE(upper.at(0), QPointF(0.0, 4.0));
        QVERIFY(std::abs(upper.at(2).x() - 250.0) < 0.01);
        QCOMPARE(upper.at(2).y(), 2.0);
    }
};

NAVQUILL_TEST_MAIN(TestProfile)
#include "tst_profile.moc"
