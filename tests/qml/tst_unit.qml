import QtQuick
import QtTest

TestCase {
    name: "Unit"

    function init() {
        settings.clear()
    }

    function test_lists() {
        compare(unit.massUnitStrings, ["kg", "lbs"])
        compare(unit.volumeUnitStrings, ["L", "gal"])
        compare(unit.fuelTypeStrings, ["Kerosen", "Avgas"])
        compare(unit.fuelUnitString, ["Mass", "Volume"])
    }

    function test_conversions() {
        compare(unit.convertLevelToAltitude(350), 35000)
        compare(unit.convertMeterToNm(3704), 2)
        compare(unit.convertTasToIas(291, 10000), 250)
        fuzzyCompare(unit.convertTasToMach(450, 35000), 0.780211, 1e-6)
        fuzzyCompare(unit.convertFuelUnit(1000, 1, 0), 1245.5829, 1e-4)
        fuzzyCompare(unit.convertFuelUnit(1000, 0, 2), 802.837, 1e-4) // unknown fuel type as kerosene
    }

    function test_textsWithoutForce() {
        compare(unit.headingToString(-1), "")
        compare(unit.headingToString(90), "90°")
        compare(unit.altitudeToString(35000), "FL350")
        compare(unit.timeToString(3725), "1h2m5s")
        compare(unit.massToString(0), "")
        compare(unit.massToString(1200), "1200kg")
        compare(unit.massUnitToString(), "kg")
        compare(unit.fuelUnitToString(1), "L")
    }

    function test_explicitArguments() {
        compare(unit.massUnitToString(1), "lbs")
        compare(unit.massUnitToString(0), "kg")
        compare(unit.vertspeedToString(5001, true), "5001ft/min")
    }
}
