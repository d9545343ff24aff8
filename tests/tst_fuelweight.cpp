/*
 * Checks fuel and weight arithmetic on small airplane records built in memory. Fuel is given the
 * enroute mass, then compute() reads the record and derives reserves, takeoff and block fuel.
 * Weight holds a pointer to that Fuel and adds its results to the masses, so Fuel has to be
 * computed before Weight.
 */
#include "airplane/airplane.h"
#include "flightplan/fuel.h"
#include "flightplan/weight.h"
#include "support/testmain.h"

#include <QSignalSpy>

// The fuel plan and the weight sheet from an airplane record.
class TestFuelWeight : public QObject
{
    Q_OBJECT

private:
    // Fields left out keep the values of a fresh Airplane; some cases rely on those acting as
    // zero, such as the missing cruise flow.
    static Airplane airplane(std::initializer_list<std::pair<int, int>> fields)
    {
        Airplane a;
        for (const auto& [field, value] : fields)
            a.setStoredValue(field, value);
        return a;
    }

private slots:
    void workedExample()
    {
        const Airplane a = airplane({{AirplaneField::TaxiFuel, 200}, {AirplaneField::CruiseFuel, 2400},
                                     {AirplaneField::AlternateFuel, 2500}, {AirplaneField::ContingencyFuel, 5},
                                     {AirplaneField::ExtraFuel, 0}, {AirplaneField::FinalFuel, 30}});
        Fuel fuel;
        // The 5000 kg last 5000 / 2400 h = 7500 s. Alternate is 2500 kg/h over 1080 s = 750,
        // contingency 5 % of 5000 = 250, final 2400 kg/h over 30 min = 1200. Endurance is 7500 +
        // 375 + 1080 + 1800 = 10755 s; taxi fuel adds nothing to it.
        fuel.setEnroute(5000);
        fuel.compute(a);
        QCOMPARE(fuel.alternate(), 750);
        QCOMPARE(fuel.alternatetime(), 1080);
        QCOMPARE(fuel.contingency(), 250);
        QCOMPARE(fuel.contingencytime(), 375);
        QCOMPARE(fuel.extratime(), 0);
        QCOMPARE(fuel.finaltime(), 1800);
        QCOMPARE(fuel.finalFuel(), 1200);
        QCOMPARE(fuel.totalreserve(), 2200);
        QCOMPARE(fuel.takeoff(), 7200);
        QCOMPARE(fuel.block(), 7400);
        QCOMPARE(fuel.endurance(), 10755);
        QCOMPARE(fuel.property("final").toInt(), 1200);
    }

    // Turning a mass into a time divides by the cruise flow, so a zero flow has to give zero
    // seconds. Endurance then keeps just the alternate and final times.
    void withoutCruiseFlow()
    {
        const Airplane a = airplane({{AirplaneField::ExtraFuel, 500}, {AirplaneField::FinalFuel, 30}});
        Fuel fuel;
        fuel.setEnroute(5000);
        fuel.compute(a);
        QCOMPARE(fuel.extratime(), 0);
        QCOMPARE(fuel.contingencytime(), 0);
        QCOMPARE(fuel.endurance(), 1080 + 1800);
    }

    void fuelForTime_data()
    {
        QTest::addColumn<int>("flow");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("kg");
        QTest::newRow("one second") << 2500 << 1 << 1;
        QTest::newRow("no time") << 2500 << 0 << 0;
        // 1800 / 3600 is exactly 0.5 and goes up to 1.
        QTest::newRow("half rounds up") << 1800 << 1 << 1;
        QTest::newRow("an hour") << 2400 << 3600 << 2400;
        // 21772 x 98700 passes 2^31.
        QTest::newRow("beyond 2^31") << 21772 << 98700 << 596916;
    }

    void fuelForTime()
    {
        QFETCH(int, flow);
        QFETCH(int, seconds);
        QFETCH(int, kg);
        QCOMPARE(Fuel::fuelForTime(flow, seconds), kg);
    }

    // 1000 min are 60000 s, and 40000 x 60000 = 2.4e9 exceeds a signed 32-bit int before the
    // division by 3600.
    void finalReserveBeyond2p31()
    {
        // 40000 kg/h over 60000 s.
        const Airplane a = airplane({{AirplaneField::CruiseFuel, 40000}, {AirplaneField::FinalFuel, 1000}});
        Fuel fuel;
        fuel.compute(a);
        QCOMPARE(fuel.finalFuel(), 666667);
    }

    void passengers_data()
    {
        QTest::addColumn<int>("seats");
        QTest::addColumn<int>("loadfactor");
        QTest::addColumn<int>("paxcount");
        QTest::newRow("180 seats") << 180 << 85 << 153;
        // 7 x 0.85 = 5.95 rounds to 6, where truncation would lose a passenger.
        QTest::newRow("7 seats") << 7 << 85 << 6;
        QTest::newRow("empty") << 180 << 0 << 0;
        QTest::newRow("beyond 2^31") << 30000000 << 85 << 25500000;
    }

    void passengers()
    {
        QFETCH(int, seats);
        QFETCH(int, loadfactor);
        QFETCH(int, paxcount);
        // A passenger weight of 1 makes the passenger mass equal the head count.
        const Airplane a = airplane({{AirplaneField::MaxPassengers, seats}, {AirplaneField::PassengerWeight, 1},
                                     {AirplaneField::MaxCargo, 1000}, {AirplaneField::Eow, 40000}});
        Fuel fuel;
        Weight weight(&fuel);
        QCOMPARE(weight.loadfactor(), 85);
        weight.setLoadfactor(loadfactor);
        weight.compute(a);
        QCOMPARE(weight.paxcount(), paxcount);
        QCOMPARE(weight.passengers(), paxcount);
        QCOMPARE(weight.cargo(), loadfactor * 10);
        QCOMPARE(weight.payload(), paxcount + loadfactor * 10);
        QCOMPARE(weight.zfw(), weight.payload() + 40000);
    }

    void weightsCarryTheFuel()
    {
        const Airplane a = airplane({{AirplaneField::TaxiFuel, 200}, {AirplaneField::CruiseFuel, 2400},
                                     {AirplaneField::AlternateFuel, 2500}, {AirplaneField::ContingencyFuel, 5},
                                     {AirplaneField::FinalFuel, 30}, {AirplaneField::Eow, 40000}});
        Fuel fuel;
        fuel.setEnroute(5000);
        fuel.compute(a);
        Weight weight(&fuel);
        weight.compute(a);
        QCOMPARE(weight.zfw(), 40000);
        // Landing adds the 2200 of reserves, takeoff the 7200 of takeoff fuel; the 200 of taxi
        // fuel is in neither.
        QCOMPARE(weight.lw(), 42200);
        QCOMPARE(weight.tow(), 47200);
    }

    void propertyWritesAnnounceChanges()
    {
        Fuel fuel;
        Weight weight(&fuel);
        QSignalSpy spy(&weight, &Weight::modified);
        // 85 is already the starting value, so the write succeeds without a signal.
        QVERIFY(weight.setProperty("loadfactor", 85));
        QCOMPARE(spy.count(), 0);
        QVERIFY(weight.setProperty("loadfactor", 90));
        QCOMPARE(spy.count(), 1);
        QSignalSpy fuelSpy(&fuel, &Fuel::modified);
        QVERIFY(fuel.setProperty("taxi", 300));
        QVERIFY(fuel.setProperty("taxi", 300));
        QCOMPARE(fuelSpy.count(), 1);
    }
};

NAVQUILL_TEST_MAIN(TestFuelWeight)
#include "tst_fuelweight.moc"
