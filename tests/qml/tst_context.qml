import QtQuick
import QtTest

TestCase {
    name: "RootContext"

    function test_constants() {
        compare(constants.linkColor, "#5E9CAE")
        compare(constants.minzoomVorDme, 5.2)
        compare(constants.minVs, 1)
        compare(constants.outputFmsPlans, "/Output/FMS plans")
    }

    function test_constantsAreReadOnly() {
        var failed = false
        try {
            constants.maxAlt = 5
        } catch (e) {
            failed = true
        }
        verify(failed)
        compare(constants.maxAlt, 100000)
    }

    function test_settingsDefaultsComeFromTheNativeSide() {
        compare(settings.defaults["units/transitionAltitude"], 4000)
        compare(settings.defaults["flightplan/autocompute"], true)
        compare(settings.defaults["update/checkForUpdateAutomatically"], false)
        compare(settings.defaultValue("ui/language"), "system")
    }

    function test_screenshotModeOff() {
        compare(screenshot_mode, false)
    }
}
