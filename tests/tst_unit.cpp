/*
 * Tests the static conversions and text functions of Unit, which QML also calls by name through
 * the meta-object. Numeric results are mostly computed while the data rows are built and compared
 * in the matching test, while results that depend on a unit setting are computed after setUnits()
 * has written it. Missing or impossible values are passed around as marks, such as -1 for an
 * altitude, -274 for a temperature, 100001 for an altitude difference and 5001 for a slope or
 * vertical speed, and many rows check that a mark leads to another mark and not to a computed
 * number. The text tests go through callText(), which picks an overload by its argument count. One
 * test runs in a child process because it expects an abort.
 */
#include "airplane/airplanelistmodel.h"
#include "support/childprocess.h"
#include "support/testmain.h"
#include "utility/settings.h"
#include "utility/unit.h"

#include <QElapsedTimer>
#include <QMetaMethod>
#include <QMetaProperty>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Absent keys read their registered defaults; -1 means "leave absent".
void setUnits(int mass, int volume, int transitionAltitude = -1)
{
    // Starting from empty settings makes a key that is skipped here truly absent and not left over
    // from an earlier call.
    Settings::instance()->clear();
    if (mass >= 0)
        Settings::setInt("units/mass", mass);
    if (volume >= 0)
        Settings::setInt("units/volume", volume);
    if (transitionAltitude >= 0)
        Settings::setInt("units/transitionAltitude", transitionAltitude);
}

} // namespace

// QtTest runs a _data function before init() is called for its rows. A function that reads a
// setting therefore belongs in the test itself, after setUnits(), as in storableMass(); called in
// a _data function it would see whatever the previous test left behind.
class TestUnit : public QObject
{
    Q_OBJECT

private slots:
    void init() { Settings::instance()->clear(); }

    void invokablesInIndexOrder()
    {
        // name and argument count of every index; a defaulted last argument
        // gives a second index without it
        const QList<QPair<QByteArray, int>> expected{
            {"headingToString", 2}, {"headingToString", 1}, {"convertMeterToNm", 1},
            {"convertNmToMeter", 1}, {"distanceToString", 2}, {"distanceToString", 1},
            {"convertMeterToFeet", 1}, {"convertFeetToMeter", 1}, {"convertAltitudeToLevel", 1},
            {"convertLevelToAltitude", 1}, {"altitudeToString", 2}, {"altitudeToString", 1},
            {"altdiffToString", 2}, {"altdiffToString", 1}, {"reachedAltitude", 4},
            {"convertCentigradToKelvin", 1}, {"temperature", 1}, {"temperatureToString", 2},
            {"temperatureToString", 1}, {"airPressure", 2}, {"airPressureToString", 2},
            {"airPressureToString", 1}, {"machspeed", 1}, {"factorIasTas", 1},
            {"convertTasToMach", 2}, {"convertMachToTas", 2}, {"convertIasToMach", 2},
            {"convertMachToIas", 2}, {"convertIasToTas", 2}, {"convertTasToIas", 2},
            {"convertIasToGs", 2}, {"iasToString", 2}, {"iasToString", 1},
            {"machToString", 3}, {"machToString", 2}, {"time", 3},
            {"timeToString", 2}, {"timeToString", 1}, {"slope", 2},
            {"slopeToString", 2}, {"slopeToString", 1}, {"verticalSpeed", 4},
            {"vertspeedToString", 2}, {"vertspeedToString", 1}, {"fromStorableMass", 2},
            {"fromStorableMass", 1}, {"toStorableMass", 2}, {"toStorableMass", 1},
            {"massUnitToString", 1}, {"massUnitToString", 0}, {"convertLbsToKg", 1},
            {"convertKgToLbs", 1}, {"massToString", 2}, {"massToString", 1},
            {"fromStorableVolume", 2}, {"toStorableVolume", 2}, {"volumeUnitToString", 1},
            {"convertGalToLiter", 1}, {"convertLiterToGal", 1}, {"volumeToString", 2},
            {"volumeToString", 1}, {"fromStorableFuel", 4}, {"toStorableFuel", 4},
            {"fuelUnitToString", 2}, {"fuelUnitToString", 1}, {"convertVolumeToMass", 2},
            {"convertMassToVolume", 2}, {"convertFuelUnit", 3}, {"fuelToString", 2},
            {"fuelToString", 1},
        };
        // The meta-object compiler numbers methods in the order of their declaration and places
        // the shortened form of a defaulted argument right after the full one. Moving, adding or
        // removing an invokable in the class therefore shifts the indexes checked here.
        const QMetaObject& meta = Unit::staticMetaObject;
        // methodOffset() leaves out what is inherited from QObject, so only the class's own
        // methods are counted.
        QCOMPARE(meta.methodCount() - meta.methodOffset(), 70);
        for (int i = 0; i < expected.size(); ++i) {
            const QMetaMethod method = meta.method(meta.methodOffset() + i);
            QCOMPARE(method.name(), expected.at(i).first);
            QCOMPARE(method.parameterCount(), expected.at(i).second);
            QCOMPARE(method.methodType(), QMetaMethod::Method);
        }
    }

    void listProperties()
    {
        Unit unit;
        const QMetaObject& meta = Unit::staticMetaObject;
        QCOMPARE(meta.propertyCount() - meta.propertyOffset(), 4);
        // The position of a text is the number used for that choice elsewhere in these tests: mass
        // unit 1 is lbs, volume unit 0 is L, fuel type 1 is Avgas, unit type 1 is Volume.
        // Reordering a list would make it disagree with stored numbers.
        const QList<QPair<const char*, QStringList>> expected{
            {"massUnitStrings", {"kg", "lbs"}},
            {"volumeUnitStrings", {"L", "gal"}},
            {"fuelTypeStrings", {"Kerosen", "Avgas"}},
            {"fuelUnitString", {"Mass", "Volume"}},
        };
        for (int i = 0; i < expected.size(); ++i) {
            const QMetaProperty property = meta.property(meta.propertyOffset() + i);
            QCOMPARE(property.name(), expected.at(i).first);
            QVERIFY(property.isConstant());
            QVERIFY(!property.isWritable());
            QCOMPARE(property.read(&unit).toStringList(), expected.at(i).second);
        }
    }

    void invokableFromMetaObject()
    {
        // the QML reaches the static functions through the instance
        Unit unit;
        int tas = 0;
        QVERIFY(QMetaObject::invokeMethod(&unit, "convertIasToTas", Q_RETURN_ARG(int, tas), Q_ARG(int, 250),
                                          Q_ARG(int, 10000)));
        // The IAS to TAS factor at 10000 ft is 0.8593361, and 250 / 0.8593361 = 290.9, which
        // rounds to 291.
        QCOMPARE(tas, 291);
        QString text;
        QVERIFY(QMetaObject::invokeMethod(&unit, "headingToString", Q_RETURN_ARG(QString, text), Q_ARG(int, 90)));
        QCOMPARE(text, QString::fromUtf8("90°"));
    }

    void linearConversions_data()
    {
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        // A nautical mile is 1852 m: 3704 / 1852 = 2, and below 2.5 * 1852 = 4630.
        QTest::newRow("m to nm") << Unit::convertMeterToNm(3704) << 2.0;
        QTest::newRow("nm to m") << Unit::convertNmToMeter(2.5) << 4630.0;
        QTest::newRow("m to ft") << Unit::convertMeterToFeet(304.8) << 1000.0;
        QTest::newRow("ft to m") << Unit::convertFeetToMeter(1000) << 304.8;
        QTest::newRow("celsius to kelvin") << Unit::convertCentigradToKelvin(-273.15) << 0.0;
        QTest::newRow("lbs to kg") << Unit::convertLbsToKg(1000) << 453.592;
        QTest::newRow("kg to lbs") << Unit::convertKgToLbs(453.592) << 1000.0;
        QTest::newRow("gal to L") << Unit::convertGalToLiter(10) << 37.8541;
        QTest::newRow("L to gal") << Unit::convertLiterToGal(37.8541) << 10.0;
    }

    void linearConversions()
    {
        QFETCH(double, actual);
        QFETCH(double, expected);
        QVERIFY2(std::abs(actual - expected) < 1e-9, qPrintable(QString::number(actual, 'g', 17)));
    }

    void levels_data()
    {
        QTest::addColumn<int>("feet");
        QTest::addColumn<int>("level");
        // A level is the altitude divided by 100 with the rest dropped: 35050 gives 350, and -150
        // gives -1 and not -2.
        QTest::newRow("truncated") << 35050 << 350;
        QTest::newRow("negative toward zero") << -150 << -1;
        QTest::newRow("below one level") << 99 << 0;
    }

    void levels()
    {
        QFETCH(int, feet);
        QFETCH(int, level);
        QCOMPARE(Unit::convertAltitudeToLevel(feet), level);
        QCOMPARE(Unit::convertLevelToAltitude(350), 35000);
    }

    void levelToAltitudeSaturates()
    {
        // the plain product would overflow an int
        QCOMPARE(Unit::convertLevelToAltitude(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
        // The limits clamp on both sides, so a huge negative level cannot wrap around to a
        // positive altitude.
        QCOMPARE(Unit::convertLevelToAltitude(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
    }

    void temperature_data()
    {
        QTest::addColumn<int>("altitude");
        QTest::addColumn<double>("celsius");
        // The temperature is worked out by altitude band, and the formulas do not meet exactly at
        // the edges: 155348 ft gives 10.222186 and the next foot 9.51. Both sides of an edge are
        // therefore listed, which shows a limit moved by a single foot.
        QTest::newRow("sea level") << 0 << 14.961111;
        // The first band falls by about 1.97778 degrees per 1000 ft: 14.961111 - 71.500622 =
        // -56.539511 at 36152 ft.
        QTest::newRow("top of first band") << 36152 << -56.539511;
        QTest::newRow("start of second band") << 36153 << -56.494444;
        QTest::newRow("second band") << 40000 << -56.494444;
        QTest::newRow("top of second band") << 82345 << -56.494444;
        QTest::newRow("start of third band") << 82346 << -56.493531;
        QTest::newRow("top of third band") << 155348 << 10.222186;
        QTest::newRow("start of fourth band") << 155349 << 9.51;
        QTest::newRow("top of fourth band") << 175346 << 9.51;
        QTest::newRow("start of fifth band") << 175347 << 9.508628;
        QTest::newRow("top of model") << 262448 << -109.959103;
        // -274 lies below absolute zero (-273.15), so no real temperature can be taken for the
        // mark.
        QTest::newRow("below model") << -1 << -274.0;
        QTest::newRow("above model") << 262449 << -274.0;
    }

    void temperature()
    {
        QFETCH(int, altitude);
        QFETCH(double, celsius);
        // Half a unit of the sixth decimal, the precision to which the expected values are
        // written.
        QVERIFY2(std::abs(Unit::temperature(altitude) - celsius) < 5e-7,
                 qPrintable(QString::number(Unit::temperature(altitude), 'f', 8)));
    }

    void atmosphere_data()
    {
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("speed of sound 0 ft") << Unit::machspeed(0) << 661.7112 << 5e-5;
        // The speed of sound goes with the square root of the absolute temperature. 35000 ft has
        // -54.26 °C or 218.89 K, sea level 288.11 K, and 661.7112 * sqrt(218.89 / 288.11) is about
        // 576.77 kt.
        QTest::newRow("speed of sound 35000 ft") << Unit::machspeed(35000) << 576.7669 << 5e-5;
        QTest::newRow("speed of sound below model") << Unit::machspeed(-1) << 0.0 << 0.0;
        // The temperature function still has a value at this altitude, -109.959103, but the speed
        // of sound is already reported as 0.
        QTest::newRow("speed of sound cold top") << Unit::machspeed(262448) << 0.0 << 0.0;
        QTest::newRow("factor 0 ft") << Unit::factorIasTas(0) << 1.0000464 << 5e-8;
        // The factor is IAS divided by TAS, so it shrinks with height and TAS is found by dividing
        // by it. A factor of 0 means no value, and a caller has to test for it before dividing.
        QTest::newRow("factor 10000 ft") << Unit::factorIasTas(10000) << 0.8593361 << 5e-8;
        QTest::newRow("factor 35000 ft") << Unit::factorIasTas(35000) << 0.5565458 << 5e-8;
        QTest::newRow("factor below model") << Unit::factorIasTas(-11) << 0.0 << 0.0;
        QTest::newRow("factor where the formula breaks down") << Unit::factorIasTas(200000) << 0.0 << 0.0;
        QTest::newRow("factor above model") << Unit::factorIasTas(300000) << 0.0 << 0.0;
        QTest::newRow("pressure 0 ft") << Unit::airPressure(0, 14.961111) << 1013.25 << 1e-9;
        QTest::newRow("pressure 10000 ft") << Unit::airPressure(10000, -4.816667) << 687.269 << 5e-4;
        // the edges of the model: a no-value mark outside, never a formula
        // applied to a mark
        QTest::newRow("pressure without altitude") << Unit::airPressure(-1, -274) << 0.0 << 0.0;
        QTest::newRow("pressure below sea level") << Unit::airPressure(-11, Unit::temperature(-11)) << 0.0 << 0.0;
        QTest::newRow("pressure far below sea level") << Unit::airPressure(-1266, Unit::temperature(-1266)) << 0.0 << 0.0;
        QTest::newRow("pressure without temperature") << Unit::airPressure(10000, -274) << 0.0 << 0.0;
        QTest::newRow("pressure at top of model") << Unit::airPressure(262448, Unit::temperature(262448)) << 5.37495e-5 << 5e-10;
        QTest::newRow("pressure above model") << Unit::airPressure(262449, Unit::temperature(262449)) << 0.0 << 0.0;
        // The last foot with a factor is 100000, far below the 262448 ft at which temperature and
        // pressure end. Each quantity has its own upper limit, so a valid temperature does not
        // promise a valid speed.
        QTest::newRow("factor at top of speed model") << Unit::factorIasTas(100000) << 0.0523094 << 5e-8;
        QTest::newRow("factor above speed model") << Unit::factorIasTas(100001) << 0.0 << 0.0;
        QTest::newRow("factor near the pole of the density formula") << Unit::factorIasTas(145000) << 0.0 << 0.0;
    }

    void atmosphere()
    {
        QFETCH(double, actual);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        // A NaN or infinite result would fail the comparison below as well; checked first, it
        // fails with a message that names the cause.
        QVERIFY2(std::isfinite(actual), "no value must be NaN or infinite");
        // The comparison includes equality because the no-value rows have a tolerance of 0 and
        // must match exactly.
        QVERIFY2(std::abs(actual - expected) <= tolerance, qPrintable(QString::number(actual, 'g', 12)));
    }

    void speeds_data()
    {
        QTest::addColumn<int>("actual");
        QTest::addColumn<int>("expected");
        QTest::newRow("ias to tas 0 ft") << Unit::convertIasToTas(250, 0) << 250;
        QTest::newRow("ias to tas 10000 ft") << Unit::convertIasToTas(250, 10000) << 291;
        QTest::newRow("ias to tas 35000 ft") << Unit::convertIasToTas(250, 35000) << 449;
        // No wind is passed in, so the ground speed equals the TAS of the row for 10000 ft.
        QTest::newRow("ias to gs is tas") << Unit::convertIasToGs(250, 10000) << 291;
        QTest::newRow("tas to ias") << Unit::convertTasToIas(291, 10000) << 250;
        // 0.78 * 576.7669 = 449.88, rounded to 450. Multiplied by the factor 0.5565458 the same
        // speed gives 250.4, hence 250 in the next row.
        QTest::newRow("mach to tas") << Unit::convertMachToTas(0.78, 35000) << 450;
        QTest::newRow("mach to ias") << Unit::convertMachToIas(0.78, 35000) << 250;
        QTest::newRow("negative ias keeps sign") << Unit::convertIasToTas(-250, 10000) << -291;
        QTest::newRow("ias to tas below model") << Unit::convertIasToTas(250, -11) << 0;
        QTest::newRow("ias to tas above model") << Unit::convertIasToTas(250, 262449) << 0;
        // 250 / 0.0523094 = 4779.3: the formula is still applied at its limit, and one foot higher
        // the result drops to the mark 0.
        QTest::newRow("ias to tas at top of speed model") << Unit::convertIasToTas(250, 100000) << 4779;
        QTest::newRow("ias to tas above speed model") << Unit::convertIasToTas(250, 100001) << 0;
        QTest::newRow("ias to tas near the pole") << Unit::convertIasToTas(250, 145000) << 0;
        QTest::newRow("tas to ias below model") << Unit::convertTasToIas(250, -11) << 0;
        QTest::newRow("mach to ias below model") << Unit::convertMachToIas(0.78, -11) << 0;
        QTest::newRow("mach to tas below model") << Unit::convertMachToTas(0.78, -11) << 0;
    }

    void speeds()
    {
        QFETCH(int, actual);
        QFETCH(int, expected);
        QCOMPARE(actual, expected);
    }

    void machNumbers_data()
    {
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        // The TAS is rounded to a whole knot before the division: 449 / 576.7669 = 0.77848. The
        // unrounded 449.2 would give 0.77882 and miss the tolerance of the test.
        QTest::newRow("ias to mach") << Unit::convertIasToMach(250, 35000) << 0.77848;
        QTest::newRow("tas to mach") << Unit::convertTasToMach(450, 35000) << 450 / 576.7669;
        // Without a speed of sound the division is not made, and the result is 0 instead of
        // infinity.
        QTest::newRow("tas to mach without speed of sound") << Unit::convertTasToMach(450, -1) << 0.0;
        QTest::newRow("ias to mach without speed of sound") << Unit::convertIasToMach(250, 262449) << 0.0;
    }

    void machNumbers()
    {
        QFETCH(double, actual);
        QFETCH(double, expected);
        QVERIFY(std::isfinite(actual));
        QVERIFY2(std::abs(actual - expected) < 5e-6, qPrintable(QString::number(actual, 'g', 12)));
    }

    void roundingHalvesAwayFromZero_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        QTest::addColumn<int>("truncated");
        QTest::newRow("2.5") << 2.5 << 3 << 2;
        QTest::newRow("-2.5") << -2.5 << -3 << -2;
        QTest::newRow("0.5") << 0.5 << 1 << 0;
        QTest::newRow("-0.4") << -0.4 << 0 << 0;
        // 7 is the fallback the test passes in. It comes back for anything an int cannot hold, and
        // it differs from the proper results in this table, so the fallback cannot be confused
        // with a conversion.
        QTest::newRow("NaN") << kNaN << 7 << 7;
        QTest::newRow("infinity") << kInf << 7 << 7;
        QTest::newRow("beyond int") << 3e9 << 7 << 7;
        // The largest int itself still converts; the range check must not exclude its own limit.
        QTest::newRow("int max") << double(std::numeric_limits<int>::max()) << std::numeric_limits<int>::max()
                                 << std::numeric_limits<int>::max();
    }

    void roundingHalvesAwayFromZero()
    {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QFETCH(int, truncated);
        QCOMPARE(Unit::roundToInt(value, 7), rounded);
        QCOMPARE(Unit::truncateToInt(value, 7), truncated);
    }

    void timeSlopeVerticalSpeed_data()
    {
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        // At 291 kt true airspeed, 100 nm take 100 / 291 h, about 1237 s.
        QTest::newRow("time") << double(Unit::time(250, 100.0, 10000)) << 1237.0;
        QTest::newRow("time without speed") << double(Unit::time(0, 100.0, 10000)) << 0.0;
        QTest::newRow("time outside the model") << double(Unit::time(250, 100.0, -11)) << 0.0;
        // The slope is an approximation in degrees, feet over a hundred times the nautical miles:
        // 3000 / (10 * 100) = 3.0. The exact angle would be about 2.83.
        QTest::newRow("slope climb") << Unit::slope(3000, 10.0) << 3.0;
        QTest::newRow("slope descent") << Unit::slope(-3000, 10.0) << -3.0;
        // 100001 is the mark for a missing altitude difference and must not be computed with; the
        // mark 5001 comes back instead of a slope of 100.001.
        QTest::newRow("slope without altitude difference") << Unit::slope(100001, 10.0) << 5001.0;
        QTest::newRow("slope without distance") << Unit::slope(3000, 0.0) << 5001.0;
        // 10 nm at 291 kt take about 2.062 min, and 3000 ft in that time are 1455 ft/min. A
        // descent only changes the sign.
        QTest::newRow("vertical speed") << double(Unit::verticalSpeed(10000, 3000, 10.0, 250)) << 1455.0;
        QTest::newRow("vertical speed descent") << double(Unit::verticalSpeed(10000, -3000, 10.0, 250)) << -1455.0;
        QTest::newRow("vertical speed without distance") << double(Unit::verticalSpeed(10000, 3000, 0.0, 250)) << 5001.0;
        QTest::newRow("vertical speed without ias") << double(Unit::verticalSpeed(10000, 3000, 10.0, 0)) << 5001.0;
        QTest::newRow("vertical speed without altitude difference") << double(Unit::verticalSpeed(10000, 100001, 10.0, 250)) << 5001.0;
        // -1 means that the altitude is unknown, not one foot below sea level, so no speed is
        // worked out from it.
        QTest::newRow("vertical speed without altitude") << double(Unit::verticalSpeed(-1, 3000, 10.0, 250)) << 5001.0;
        QTest::newRow("vertical speed outside the model") << double(Unit::verticalSpeed(-11, 3000, 10.0, 250)) << 5001.0;
        QTest::newRow("vertical speed where the factor is undefined") << double(Unit::verticalSpeed(200000, 3000, 10.0, 250)) << 5001.0;
    }

    void timeSlopeVerticalSpeed()
    {
        QFETCH(double, actual);
        QFETCH(double, expected);
        QCOMPARE(actual, expected);
    }

    void noNonFiniteValueBecomesAnInt_data()
    {
        // Each of these used to convert NaN, infinity or an out-of-range
        // double to int; they give the quantity's no-value mark instead.
        QTest::addColumn<int>("actual");
        QTest::addColumn<int>("expected");
        QTest::newRow("time over an infinite distance") << Unit::time(250, kInf, 10000) << 0;
        QTest::newRow("time over a NaN distance") << Unit::time(250, kNaN, 10000) << 0;
        // At 1 kt a distance of 1e9 nm takes 3.6e12 s, far beyond the largest int of about 2.1e9.
        QTest::newRow("time beyond int") << Unit::time(1, 1e9, 0) << 0;
        QTest::newRow("mach NaN to tas") << Unit::convertMachToTas(kNaN, 35000) << 0;
        QTest::newRow("mach infinite to ias") << Unit::convertMachToIas(kInf, 35000) << 0;
        QTest::newRow("ias to tas where the factor is undefined") << Unit::convertIasToTas(250, 200000) << 0;
        // Dividing the largest int by 0.5565458 gives about 3.9e9, so the result is 0 although the
        // input itself is a valid int.
        QTest::newRow("ias to tas beyond int") << Unit::convertIasToTas(std::numeric_limits<int>::max(), 35000) << 0;
        // The distance is above zero, so a check for zero alone would let it through; it is the
        // size of the result that has to be tested.
        QTest::newRow("vertical speed over a tiny distance") << Unit::verticalSpeed(10000, 3000, 1e-300, 250) << 5001;
        QTest::newRow("vertical speed over a NaN distance") << Unit::verticalSpeed(10000, 3000, kNaN, 250) << 5001;
    }

    void noNonFiniteValueBecomesAnInt()
    {
        QFETCH(int, actual);
        QFETCH(int, expected);
        QCOMPARE(actual, expected);
    }

    void slopeNeverNonFinite()
    {
        QCOMPARE(Unit::slope(3000, kNaN), 5001.0);
        // 1e-320 is a subnormal number: not zero, yet dividing by it overflows to infinity.
        QCOMPARE(Unit::slope(3000, 1e-320), 5001.0);
    }

    void reachedAltitude_data()
    {
        QTest::addColumn<int>("altitude");
        QTest::addColumn<double>("distance");
        QTest::addColumn<int>("ias");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("reached");
        // At a steady 250 kt the 10 nm would take 144 s and end at 4800 ft. The true airspeed
        // grows during the climb, so the distance is covered in about 140 s, and 140 * 2000 / 60 =
        // 4666.7 is cut to 4666.
        QTest::newRow("climb") << 0 << 10.0 << 250 << 2000 << 4666;
        // Here and in the next rows nothing can be flown, or no time can be worked out, so the
        // start altitude comes back unchanged.
        QTest::newRow("no distance") << 1200 << 0.0 << 250 << 2000 << 1200;
        QTest::newRow("negative distance") << 1200 << -5.0 << 250 << 2000 << 1200;
        QTest::newRow("NaN distance") << 1200 << kNaN << 250 << 2000 << 1200;
        QTest::newRow("infinite distance") << 1200 << kInf << 250 << 2000 << 1200;
        QTest::newRow("ias 0") << 1200 << 10.0 << 0 << 2000 << 1200;
        QTest::newRow("negative ias") << 1200 << 10.0 << -250 << 2000 << 1200;
        QTest::newRow("level") << 1200 << 10.0 << 250 << 0 << 1200;
        // The model gives no speed at this height, so even a descent that would lead back into its
        // range does not begin.
        QTest::newRow("start above the usable model") << 200000 << 10.0 << 250 << -2000 << 200000;
        // below sea level the speed of sea level is kept, so a descent to a
        // low airport and a climb out of it both end
        QTest::newRow("descent below sea level") << 500 << 10.0 << 250 << -2000 << -4300;
        // The gain is that of the climb from 0 ft: -11 + 4666.7 = 4655.7, cut to 4655.
        QTest::newRow("climb from below sea level") << -11 << 10.0 << 250 << 2000 << 4655;
    }

    void reachedAltitude()
    {
        QFETCH(int, altitude);
        QFETCH(double, distance);
        QFETCH(int, ias);
        QFETCH(int, rate);
        QFETCH(int, reached);
        QCOMPARE(Unit::reachedAltitude(altitude, distance, ias, rate), reached);
    }

    void reachedAltitudeEndsForHugeInputs()
    {
        // At 1 kt a million nautical miles would take 3.6e9 one-second steps.
        QElapsedTimer timer;
        timer.start();
        const int slow = Unit::reachedAltitude(0, 1e6, 1, 1);
        const int fast = Unit::reachedAltitude(0, 1e9, 250, std::numeric_limits<int>::max());
        // The limit in milliseconds is generous for a bounded number of steps but not for one step
        // per second of flight.
        QVERIFY(timer.elapsed() < 5000);
        // The exact altitude is left open; what counts is that the calculation ended and gained
        // height.
        QVERIFY(slow > 0);
        QCOMPARE(fast, 0); // beyond the int range: the start altitude
    }

    void storableMass_data()
    {
        QTest::addColumn<int>("setting"); // -1: absent
        QTest::addColumn<double>("kg");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("display");
        QTest::newRow("pounds") << -1 << 1000.0 << 1 << 2204.6244;
        QTest::newRow("kilograms") << 1 << 1000.0 << 0 << 1000.0;
        // Unit 0 is kilograms and -1 asks for the setting; every other number counts as pounds.
        QTest::newRow("any other unit is pounds") << -1 << 1000.0 << 7 << 2204.6244;
        QTest::newRow("-1 with the setting absent") << -1 << 1000.0 << -1 << 1000.0;
        // The stored setting 1 is pounds, so -1 gives 1000 / 0.453592 = 2204.6244.
        QTest::newRow("-1 with the setting in pounds") << 1 << 1000.0 << -1 << 2204.6244;
    }

    void storableMass()
    {
        QFETCH(int, setting);
        QFETCH(double, kg);
        QFETCH(int, unit);
        QFETCH(double, display);
        setUnits(setting, -1);
        QVERIFY(std::abs(Unit::fromStorableMass(kg, unit) - display) < 5e-5);
        // The way back starts from a display value written to four decimals, so the result cannot
        // be exact and gets a wider tolerance than the first check.
        QVERIFY(std::abs(Unit::toStorableMass(display, unit) - kg) < 1e-4);
    }

    void storableVolume()
    {
        setUnits(-1, 1); // never read by the plain volume conversions
        QCOMPARE(Unit::fromStorableVolume(37.8541, 0), 37.8541);
        QVERIFY(std::abs(Unit::fromStorableVolume(37.8541, 1) - 10.0) < 1e-12);
        // For a plain volume -1 is simply a number other than 0 and so means gallons. It does not
        // ask for the setting, as it does for a mass.
        QVERIFY(std::abs(Unit::fromStorableVolume(37.8541, -1) - 10.0) < 1e-12);
        QVERIFY(std::abs(Unit::toStorableVolume(10, 1) - 37.8541) < 1e-12);
        QCOMPARE(Unit::toStorableVolume(10, 0), 10.0);
    }

    void storableFuel_data()
    {
        QTest::addColumn<int>("massSetting");
        QTest::addColumn<int>("fuelType");
        QTest::addColumn<int>("unitType");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("display"); // of 1000 kg
        // Kerosene weighs 0.802837 kg per litre, so 1000 / 0.802837 = 1245.5829 L. Avgas at
        // 0.718958 gives 1390.9018 L.
        QTest::newRow("kerosene litres") << -1 << 0 << 1 << 0 << 1245.5829;
        QTest::newRow("avgas litres") << -1 << 1 << 1 << 0 << 1390.9018;
        QTest::newRow("unknown fuel in volume is kerosene") << -1 << 2 << 1 << 0 << 1245.5829;
        // The volume setting is absent, and an absent one reads as litres, yet -1 gives gallons:
        // 1245.5829 / 3.78541 = 329.0483. Only the mass side of this function follows a setting.
        QTest::newRow("-1 is gallons for volume") << -1 << 0 << 1 << -1 << 329.0483;
        QTest::newRow("gallons") << -1 << 0 << 1 << 1 << 329.0483;
        QTest::newRow("mass in kg") << 1 << 0 << 0 << 0 << 1000.0;
        QTest::newRow("mass -1 reads the setting") << 1 << 0 << 0 << -1 << 2204.6244;
        // For a mass the fuel type plays no part, so the unknown type 5 changes nothing.
        QTest::newRow("mass -1 setting absent") << -1 << 5 << 0 << -1 << 1000.0;
        // Unit types other than 1 fall back to mass here. convertFuelUnit() falls back to volume
        // instead, as its own rows show.
        QTest::newRow("other unit type is mass") << -1 << 0 << 2 << 1 << 2204.6244;
    }

    void storableFuel()
    {
        QFETCH(int, massSetting);
        QFETCH(int, fuelType);
        QFETCH(int, unitType);
        QFETCH(int, unit);
        QFETCH(double, display);
        setUnits(massSetting, -1);
        const double value = Unit::fromStorableFuel(1000, fuelType, unitType, unit);
        QVERIFY2(std::abs(value - display) < 5e-5, qPrintable(QString::number(value, 'f', 6)));
        const double back = Unit::toStorableFuel(display, fuelType, unitType, unit);
        QVERIFY2(std::abs(back - (display == 0.0 ? 0.0 : 1000.0)) < 1e-3, qPrintable(QString::number(back, 'f', 6)));
    }

    void fuelConversions_data()
    {
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        // The second argument is the unit type to convert to, 1 for volume and 0 for mass, and the
        // fuel type comes last. fromStorableFuel() takes these two the other way round.
        QTest::newRow("to volume") << Unit::convertFuelUnit(1000, 1, 0) << 1245.5829;
        QTest::newRow("to mass") << Unit::convertFuelUnit(1000, 0, 0) << 802.837;
        QTest::newRow("other unit type is volume") << Unit::convertFuelUnit(1000, 3, 1) << 1390.9018;
        // an unknown fuel type (an edited file) converts as kerosene, so no
        // typed value turns into 0
        QTest::newRow("unknown fuel to volume") << Unit::convertFuelUnit(1000, 1, 2) << 1245.5829;
        QTest::newRow("unknown fuel to mass") << Unit::convertFuelUnit(1000, 0, -1) << 802.837;
        QTest::newRow("volume to mass avgas") << Unit::convertVolumeToMass(1000, 1) << 718.958;
        QTest::newRow("volume to mass unknown") << Unit::convertVolumeToMass(1000, 2) << 802.837;
        QTest::newRow("mass to volume kerosene") << Unit::convertMassToVolume(802.837, 0) << 1000.0;
        QTest::newRow("mass to volume unknown") << Unit::convertMassToVolume(1000, 2) << 1245.5829;
    }

    void fuelConversions()
    {
        QFETCH(double, actual);
        QFETCH(double, expected);
        QVERIFY(std::isfinite(actual));
        QVERIFY2(std::abs(actual - expected) < 5e-5, qPrintable(QString::number(actual, 'f', 6)));
    }

    // Texts

    void texts_data()
    {
        QTest::addColumn<int>("massSetting");
        QTest::addColumn<int>("volumeSetting");
        QTest::addColumn<int>("transitionAltitude"); // -1: absent (4000 ft)
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("text");
        // The optional numbers are ordered by how often the rows need them, transition altitude,
        // mass, volume, which is not the order of the columns. A row that sets only the mass unit
        // has to pass -1 for the transition altitude first.
        const auto row = [](const char* tag, const QString& name, const QVariantList& arguments, const char* text,
                            int transitionAltitude = -1, int mass = -1, int volume = -1) {
            QTest::newRow(tag) << mass << volume << transitionAltitude << name << arguments << QString::fromUtf8(text);
        };
        row("heading", "headingToString", {5}, "5°");
        row("heading none", "headingToString", {-1}, "");
        row("heading none forced", "headingToString", {-1, true}, "-1°");
        // The format is chosen from the value before rounding: 9.96 is below 10 and keeps one
        // decimal, so it reads 10.0, while 10.4 has none.
        row("distance below 10", "distanceToString", {9.96}, "10.0nm");
        row("distance 10 and above", "distanceToString", {10.4}, "10nm");
        row("distance none", "distanceToString", {0.0}, "");
        row("distance none forced", "distanceToString", {0.0, true}, "0.0nm");
        row("altitude below default transition", "altitudeToString", {3500}, "3500ft");
        // The transition altitude itself already counts as a flight level.
        row("altitude at default transition", "altitudeToString", {4000}, "FL40");
        row("altitude none forced", "altitudeToString", {-1, true}, "-1ft");
        row("altitude none", "altitudeToString", {-1}, "");
        row("altitude below transition", "altitudeToString", {3500}, "3500ft", 5000);
        row("altitude at transition", "altitudeToString", {5000}, "FL50", 5000);
        row("altitude level", "altitudeToString", {35000}, "FL350", 5000);
        // The level is cut and not rounded, as in convertAltitudeToLevel(): 35099 is still FL350.
        row("altitude truncated level", "altitudeToString", {35099}, "FL350", 5000);
        row("altitude transition 0", "altitudeToString", {0}, "FL0", 0);
        // A transition altitude of 0 does not turn a negative altitude into a level; it stays in
        // feet.
        row("altitude negative", "altitudeToString", {-11}, "-11ft", 0);
        row("altdiff climb", "altdiffToString", {300}, "+300ft");
        row("altdiff descent", "altdiffToString", {-300}, "-300ft");
        // An altitude difference of 0 stays empty even when forced, although the mark 100001 is
        // printed when forced.
        row("altdiff zero forced", "altdiffToString", {0, true}, "");
        row("altdiff none", "altdiffToString", {100001}, "");
        row("altdiff none forced", "altdiffToString", {100001, true}, "+100001ft");
        row("temperature", "temperatureToString", {-56.49}, "-56°C");
        row("temperature none", "temperatureToString", {-274.0}, "");
        row("temperature none forced", "temperatureToString", {-274.0, true}, "-274°C");
        row("pressure", "airPressureToString", {1013.25}, "1013hPa");
        row("pressure none", "airPressureToString", {0.0}, "");
        row("pressure none forced", "airPressureToString", {0.0, true}, "0hPa");
        row("ias", "iasToString", {250.0}, "250kts");
        row("ias with fraction", "iasToString", {250.5}, "250.5kts");
        row("ias none", "iasToString", {0.0}, "");
        // The number is written with six significant digits, so a large one switches to exponent
        // form.
        row("ias exponent", "iasToString", {1234567.0, true}, "1.23457e+06kts");
        row("mach", "machToString", {250.9, 35000}, "M0.78");
        row("mach none", "machToString", {0.0, 35000}, "");
        row("mach none forced", "machToString", {0.0, 35000, true}, "M0.00");
        // Whether the text is empty depends on the speed passed in, not on the Mach number. 250 kt
        // without a usable altitude therefore gives M0.00, while a speed of 0 gives no text.
        row("mach outside the model", "machToString", {250.0, -11}, "M0.00");
        row("mach near the pole", "machToString", {250.0, 145000}, "M0.00");
        row("pressure of a waypoint without altitude", "airPressureToString", {Unit::airPressure(-1, Unit::temperature(-1))}, "");
        row("mach of NaN", "machToString", {std::numeric_limits<double>::quiet_NaN(), 35000, true}, "M0.00");
        row("mach of infinity", "machToString", {std::numeric_limits<double>::infinity(), 35000}, "M0.00");
        // 3725 s are 3600 + 2 * 60 + 5. Parts that are zero are left out, so 3601 reads 1h1s
        // without any minutes.
        row("time", "timeToString", {3725}, "1h2m5s");
        row("time hour", "timeToString", {3600}, "1h");
        row("time hour minute", "timeToString", {3660}, "1h1m");
        row("time minute second", "timeToString", {61}, "1m1s");
        row("time seconds", "timeToString", {59}, "59s");
        row("time hour second", "timeToString", {3601}, "1h1s");
        row("time none", "timeToString", {0}, "");
        row("time none forced", "timeToString", {0, true}, "0s");
        // Forcing shows 0 seconds but not a negative time.
        row("time negative forced", "timeToString", {-30, true}, "");
        row("slope", "slopeToString", {3.0}, "3.0°");
        row("slope descent", "slopeToString", {-2.96}, "-3.0°");
        row("slope none", "slopeToString", {5001.0}, "");
        row("slope none forced", "slopeToString", {5001.0, true}, "5001.0°");
        row("vertical speed", "vertspeedToString", {-1500}, "-1500ft/min");
        row("vertical speed none", "vertspeedToString", {5001}, "");
        row("vertical speed none forced", "vertspeedToString", {5001, true}, "5001ft/min");
        row("mass kg", "massToString", {1200}, "1200kg");
        // 1200 / 0.453592 = 2645.5, rounded to 2646. The argument is in kilograms, whatever the
        // setting.
        row("mass lbs converted", "massToString", {1200}, "2646lbs", -1, 1);
        row("mass lbs rounded", "massToString", {1}, "2lbs", -1, 1);
        row("mass none", "massToString", {0}, "", -1, 1);
        row("mass none forced", "massToString", {0, true}, "0lbs", -1, 1);
        // The converted number is larger than an int can hold, so it must not pass through one on
        // its way to the text.
        row("mass beyond int", "massToString", {2000000000}, "4409248840lbs", -1, 1);
        row("mass unit of setting", "massUnitToString", {}, "lbs", -1, 1);
        row("mass unit absent setting", "massUnitToString", {}, "kg");
        row("mass unit kg whatever the setting", "massUnitToString", {0}, "kg", -1, 1);
        row("mass unit other is lbs", "massUnitToString", {3}, "lbs");
        row("volume litres", "volumeToString", {500}, "500L");
        row("volume gallons converted", "volumeToString", {500}, "132gal", -1, -1, 1);
        row("volume none", "volumeToString", {0}, "");
        row("volume unit litres", "volumeUnitToString", {0}, "L", -1, -1, 1);
        row("volume unit gallons", "volumeUnitToString", {1}, "gal");
        row("volume unit -1 reads no setting", "volumeUnitToString", {-1}, "gal");
        // With the unit left out, a volume reads the volume setting. The mass setting is kept
        // different in these rows, so reading the wrong key would show.
        row("fuel unit volume -1", "fuelUnitToString", {1}, "gal", -1, 0, 1);
        row("fuel unit volume -1 absent", "fuelUnitToString", {1}, "L", -1, 1);
        row("fuel unit volume explicit", "fuelUnitToString", {1, 0}, "L", -1, -1, 1);
        row("fuel unit mass -1", "fuelUnitToString", {0}, "lbs", -1, 1, 0);
        row("fuel unit other type is mass", "fuelUnitToString", {2, 0}, "kg", -1, 1, 1);
    }

    void texts()
    {
        QFETCH(int, massSetting);
        QFETCH(int, volumeSetting);
        QFETCH(int, transitionAltitude);
        QFETCH(QString, name);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, text);
        setUnits(massSetting, volumeSetting, transitionAltitude);
        // The arguments go through the meta-object, so a row with one argument checks the
        // shortened form and its default.
        QCOMPARE(callText(name, arguments), text);
    }

    void textsFollowSettingChanges()
    {
        QCOMPARE(Unit::altitudeToString(4500), QString("FL45"));
        Settings::setInt("units/transitionAltitude", 18000);
        // The same altitude changes from a level to feet between two calls, so the setting must be
        // read on each call and not kept from the first.
        QCOMPARE(Unit::altitudeToString(4500), QString("4500ft"));
        Settings::setInt("units/mass", 1);
        QCOMPARE(Unit::massUnitToString(), QString("lbs"));
    }

    void fuelTextForAirplaneFields_data()
    {
        QTest::addColumn<int>("massSetting");
        QTest::addColumn<int>("volumeSetting");
        QTest::addColumn<int>("fuelType");
        QTest::addColumn<int>("unitType");
        QTest::addColumn<int>("kg");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("text");
        // Fuel texts keep six significant digits where massToString() rounds to whole numbers:
        // 2204.6244 becomes 2204.62.
        QTest::newRow("mass in lbs") << 1 << -1 << 0 << 0 << 1000 << false << "2204.62lbs";
        QTest::newRow("mass in kg") << -1 << 1 << 1 << 0 << 1000 << false << "1000kg";
        QTest::newRow("kerosene litres") << 1 << 0 << 0 << 1 << 1000 << false << "1245.58L";
        QTest::newRow("kerosene gallons") << -1 << 1 << 0 << 1 << 1000 << false << "329.048gal";
        // 1390.9018 becomes 1390.90 with six digits, and the trailing zero is dropped.
        QTest::newRow("avgas litres") << -1 << -1 << 1 << 1 << 1000 << false << "1390.9L";
        QTest::newRow("unknown fuel as kerosene") << -1 << -1 << 4 << 1 << 1000 << false << "1245.58L";
        QTest::newRow("other unit type is mass") << 1 << 1 << 0 << 2 << 1000 << false << "2204.62lbs";
        QTest::newRow("none") << -1 << -1 << 0 << 0 << 0 << false << "";
        // A forced zero still takes its unit from the fields and the volume setting, here gallons.
        QTest::newRow("none forced") << -1 << 1 << 0 << 1 << 0 << true << "0gal";
    }

    void fuelTextForAirplaneFields()
    {
        QFETCH(int, massSetting);
        QFETCH(int, volumeSetting);
        QFETCH(int, fuelType);
        QFETCH(int, unitType);
        QFETCH(int, kg);
        QFETCH(bool, force);
        QFETCH(QString, text);
        setUnits(massSetting, volumeSetting);
        QCOMPARE(Unit::fuelToString(kg, fuelType, unitType, force), text);
    }

    void emptyFuelTextNeedsNoAirplaneList()
    {
        // The same function serves both processes: the child takes this branch, and the parent
        // starts it below and judges how it ended.
        if (ChildProcess::isChild()) {
            if (!Unit::fuelToString(0).isEmpty())
                qFatal("empty fuel text expected");
            // Expected to abort, as no airplane list exists in the child. If it returned, the
            // child would end normally and the parent's check for an abort would fail.
            Unit::fuelToString(1000);
            return;
        }
        // only a text that is not empty asks the airplane list
        const auto result = ChildProcess::run("emptyFuelTextNeedsNoAirplaneList");
        QVERIFY(result.aborted());
        QVERIFY(result.outputContains("AirplaneListModel singleton not allocated!"));
        // qFatal() aborts as well, so without this check a failure of the first call in the child
        // could pass for the expected abort.
        QVERIFY(!result.outputContains("empty fuel text expected"));
    }

    void fuelTextOfCurrentAirplane_data()
    {
        QTest::addColumn<int>("massSetting");
        QTest::addColumn<int>("volumeSetting");
        QTest::addColumn<int>("fuelType");
        QTest::addColumn<int>("unitType");
        QTest::addColumn<int>("kg");
        QTest::addColumn<QString>("text");
        QTest::newRow("mass in lbs") << 1 << -1 << 0 << 0 << 1000 << "2204.62lbs";
        QTest::newRow("kerosene litres") << -1 << 0 << 0 << 1 << 1000 << "1245.58L";
        QTest::newRow("kerosene gallons") << -1 << 1 << 0 << 1 << 1000 << "329.048gal";
        QTest::newRow("avgas gallons") << -1 << 1 << 1 << 1 << 1000 << "367.438gal";
        QTest::newRow("none") << 1 << 1 << 0 << 1 << 0 << "";
    }

    void fuelTextOfCurrentAirplane()
    {
        QFETCH(int, massSetting);
        QFETCH(int, volumeSetting);
        QFETCH(int, fuelType);
        QFETCH(int, unitType);
        QFETCH(int, kg);
        QFETCH(QString, text);
        // Created on first use and shared by the rows. Creating it in initTestCase() would also
        // create it in the child of emptyFuelTextNeedsNoAirplaneList(), which relies on there
        // being none.
        if (!m_airplanes)
            m_airplanes = std::make_unique<AirplaneListModel>();
        const int row = m_airplanes->getCurrentIndex();
        QVERIFY(row >= 0);
        m_airplanes->set("fueltype", row, fuelType);
        m_airplanes->set("unittype", row, unitType);
        // Confirms that the list hands out the changed fields, so a wrong text below points to the
        // conversion and not to the setup.
        QCOMPARE(AirplaneListModel::currentAirplane().unittype(), unitType);
        QCOMPARE(AirplaneListModel::currentAirplane().fueltype(), fuelType);
        setUnits(massSetting, volumeSetting);
        // The form with only the mass takes fuel type and unit type from the current airplane.
        // 1000 kg of avgas are 1390.9018 L or 367.438 gal.
        QCOMPARE(callText("fuelToString", {kg}), text);
    }

    // Releases the list while the test run is still going on, instead of leaving it to the
    // destructor of the test object.
    void cleanupTestCase() { m_airplanes.reset(); }

private:
    std::unique_ptr<AirplaneListModel> m_airplanes;

    // Calls the invokable as the QML does, so the one-argument forms are
    // the ones checked.
    static QString callText(const QString& name, const QVariantList& arguments)
    {
        Unit unit;
        const QMetaObject& meta = Unit::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            // A name alone is ambiguous, since a defaulted argument gives two methods of the same
            // name; the number of arguments decides between them.
            if (method.name() != name.toLatin1() || method.parameterCount() != arguments.size())
                continue;
            QList<QVariant> converted;
            for (int p = 0; p < arguments.size(); ++p) {
                QVariant value = arguments.at(p);
                // A row may write an int where the method takes a double. invoke() compares type
                // names and does not convert, so the value must have the parameter's exact type
                // beforehand.
                if (!value.convert(method.parameterMetaType(p)))
                    return QStringLiteral("<bad argument>");
                // The list is filled completely before pointers into it are taken below, because
                // growing it could move its elements.
                converted << value;
            }
            QString result;
            // Unused places stay empty and end the argument list. Four are enough for the text
            // functions, which take at most three; a longer one would need more places here and in
            // the call.
            QGenericArgument args[4];
            for (int p = 0; p < converted.size(); ++p)
                args[p] = QGenericArgument(converted[p].typeName(), converted[p].constData());
            // A direct connection runs the method at once, so the result is filled in before it is
            // returned and the local arguments are still alive.
            if (!method.invoke(&unit, Qt::DirectConnection, Q_RETURN_ARG(QString, result), args[0], args[1], args[2],
                               args[3]))
                return QStringLiteral("<not invoked>");
            return result;
        }
        // The failure texts in angle brackets match no expected text, so a mistyped name or
        // argument shows up in the comparison even for rows that expect an empty string.
        return QStringLiteral("<no such operation>");
    }
};

NAVQUILL_TEST_MAIN(TestUnit)

#include "tst_unit.moc"
