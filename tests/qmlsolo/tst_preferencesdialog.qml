import QtQuick
import QtQuick.Controls
import QtTest
import QtCore
import Qt.labs.settings
import "qrc:/qml/dialog"
import "qrc:/qml/js/utility.js" as Utility

TestCase {
    id: test
    name: "PreferencesDialog"
    when: windowShown
    width: 1200
    height: 1000

    property var dialog: null
    readonly property var groups: ({
        "settingsUi": 1, "settingsUnits": 3, "settingsPersonal": 2, "settingsExporter": 5,
        "settingsMap": 2, "settingsTracking": 2, "settingsUpdate": 1, "settingsAnalytics": 1
    })

    // Stand-ins for the window and the objects of it the dialog calls.
    QtObject {
        id: window
        property int closes: 0
        function close() {
            closes++
        }
    }
    QtObject {
        id: updater
        property int checks: 0
        function check() {
            checks++
        }
    }
    QtObject {
        id: databaseDialog
        property int opens: 0
        function open() {
            opens++
        }
    }

    Settings {
        id: bare
    }
    Settings {
        id: writer
    }

    DialogPictures {
        id: pictures
        test: test
    }

    Component {
        id: dialogComponent
        PreferencesDialog {}
    }

    function child(name) {
        var found = findChild(dialog, name)
        verify(found !== null, name)
        return found
    }

    function events(name) {
        return ga.events.filter(function (event) { return event.name === name })
    }

    // The properties a settings group stores.
    function storedProperties(group) {
        var inherited = {}
        for (var name in bare)
            inherited[name] = true
        var names = []
        for (var key in group) {
            if (!inherited[key] && typeof group[key] !== "function")
                names.push(key)
        }
        return names
    }

    function openAt(tab) {
        dialog.open()
        tryCompare(dialog, "opened", true)
        child("tabBar").currentIndex = tab
    }

    function closeDialog() {
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    function initTestCase() {
        // The test profile stores these three; a fresh profile has none.
        for (const key of ["analytics/share", "tracking/xpHost", "tracking/xpPort"])
            testHelper.removeSetting(key)
        ga.clear()
        dialog = dialogComponent.createObject(test)
        verify(dialog !== null)
    }

    function cleanupTestCase() {
        testHelper.useRealAnalytics(false)
        testHelper.applyTestProfile()
    }

    function init() {
        ga.clear()
    }

    function cleanup() {
        testHelper.useRealAnalytics(false)
    }

    function test_1_freshProfile() {
        for (const objectName in groups) {
            var group = child(objectName)
            var names = storedProperties(group)
            compare(names.length, groups[objectName], objectName + ": " + names.join())
            for (const name of names) {
                var key = group.category + "/" + name
                verify(settings.defaults.hasOwnProperty(key), key + " has no registered default")
                compare(group[name], settings.defaultValue(key), key)
            }
        }
        compare(child("settingsUpdate").checkForUpdateAutomatically, false)
        compare(child("transitionAltitudeBox").value, 4000)
        compare(child("languageBox").currentIndex, 0)
        compare(dialog.fontSizePercent, 100)
        compare(dialog.defaultExportFormat, exporter.formats[0])
        compare(dialog.exportToCustomDirectory, false)
        compare(dialog.customExportDirectory, "")
        verify(!child("customDirectoryRow").enabled)
        compare(dialog.dark, false)
        // Nothing stored: turning sharing on at start is no change.
        compare(events("analysis").length, 0)
    }

    // Every pictures of the four tabs, light and dark.
    function test_2_pictures() {
        var names = ["general", "map", "xplane", "advanced"]
        for (var tab = 0; tab < names.length; tab++) {
            openAt(tab)
            compare(child("pages").currentIndex, tab)
            // The tab's underline slides to it first.
            wait(400)
            pictures.save(dialog, "preferences-" + names[tab])
        }
        closeDialog()
    }

    // The native side reads each change at once, not after the group's delay.
    function test_3_storedAtOnce_data() {
        return [
            {tag: "mass", control: "massBox", property: "currentIndex", value: 1, key: "units/mass"},
            {tag: "volume", control: "volumeBox", property: "currentIndex", value: 1, key: "units/volume"},
            {tag: "transition altitude", control: "transitionAltitudeBox", property: "value", value: 18000,
                key: "units/transitionAltitude"},
            {tag: "dark mode", control: "darkModeBox", property: "currentIndex", value: 1, key: "ui/darkMode"},
            {tag: "pilot", control: "pilotNameField", property: "text", value: "J. Doe", key: "personal/pilotName"},
            {tag: "company", control: "companyNameField", property: "text", value: "Acme", key: "personal/companyName"},
            {tag: "direct", control: "addDirectBox", property: "checked", value: false,
                key: "exporter/addDirectToExportedRoute"},
            {tag: "format", control: "exportFormatBox", property: "currentIndex", value: 2,
                key: "exporter/defaultExportFormat"},
            {tag: "folder", control: "customDirectoryField", property: "text", value: "/tmp/plans",
                key: "exporter/customExportDirectory"},
            {tag: "font size", control: "fontSizeBox", property: "value", value: 120, key: "map/fontSizePercent"},
            {tag: "airport detail", control: "airportDetailBox", property: "currentIndex", value: 1,
                key: "map/limitAirportDetail"},
            {tag: "host", control: "hostField", property: "text", value: "127.0.0.1", key: "tracking/xpHost"},
            {tag: "port", control: "portField", property: "text", value: "49001", key: "tracking/xpPort"},
            {tag: "update", control: "automaticUpdateBox", property: "checked", value: true,
                key: "update/checkForUpdateAutomatically"},
        ]
    }

    function test_3_storedAtOnce(data) {
        var control = child(data.control)
        var before = control[data.property]
        control[data.property] = data.value
        compare(String(settings.value(data.key)), String(data.value))
        control[data.property] = before
        compare(String(settings.value(data.key)), String(before))
    }

    function test_4_nativeReaders() {
        openAt(0)
        var mass = child("massBox")
        compare(unit.massUnitToString(), "kg")
        mass.currentIndex = 1
        compare(unit.massUnitToString(), "lbs")
        mass.currentIndex = 0
        compare(unit.massUnitToString(), "kg")

        var altitude = child("transitionAltitudeBox")
        compare(unit.altitudeToString(5000), "FL50")
        altitude.forceActiveFocus()
        for (var i = 0; i < 2; i++)
            keyClick(Qt.Key_Up)
        compare(altitude.value, 6000)
        compare(unit.altitudeToString(5000), "5000ft")
        altitude.value = 4000
        compare(unit.altitudeToString(5000), "FL50")
        closeDialog()
    }

    function test_5_darkMode_data() {
        return [
            {tag: "automatic, night theme", mode: 0, theme: 1, dark: true},
            {tag: "automatic, day theme", mode: 0, theme: 0, dark: false},
            {tag: "disabled, night theme", mode: 1, theme: 1, dark: false},
            {tag: "enabled, day theme", mode: 2, theme: 0, dark: true},
            {tag: "enabled, night theme", mode: 2, theme: 1, dark: true},
        ]
    }

    function test_5_darkMode(data) {
        child("darkModeBox").currentIndex = data.mode
        themeManager.index = data.theme
        compare(theme.night, data.theme === 1)
        compare(dialog.dark, data.dark)
        // Back to a day theme: follows at once while automatic.
        themeManager.index = 0
        compare(dialog.dark, data.mode === 2)
        child("darkModeBox").currentIndex = 0
    }

    function test_6_language() {
        openAt(0)
        var box = child("languageBox")
        var hint = child("languageHint")
        translationManager.language = "de"
        compare(box.currentIndex, 3)
        compare(box.currentText, "Deutsch")
        verify(hint.visible)
        // The running language here is English.
        box.activated(1)
        compare(translationManager.language, "en")
        compare(settings.value("ui/language"), "en")
        verify(!hint.visible)
        box.activated(4)
        compare(translationManager.language, "es")
        verify(hint.visible)
        box.activated(0)
        compare(translationManager.language, "system")
        verify(!hint.visible)
        closeDialog()
    }

    function test_7_exportFolder() {
        openAt(2)
        var custom = child("customDirectoryButton")
        mouseClick(custom)
        verify(custom.checked)
        verify(!child("fmsDirectoryButton").checked)
        verify(child("customDirectoryRow").enabled)
        compare(settings.value("exporter/exportToCustomDirectory"), true)
        compare(settings.value("exporter/exportToFmsDirectory"), false)
        dialog.chosenExportFolder("file:///tmp/flight%20plans")
        compare(dialog.customExportDirectory, "/tmp/flight plans")
        compare(settings.value("exporter/customExportDirectory"), "/tmp/flight plans")
        compare(Utility.urlToPath(child("exportFolderDialog").currentFolder), "/tmp/flight plans")
        mouseClick(child("fmsDirectoryButton"))
        verify(!custom.checked)
        verify(!dialog.exportToCustomDirectory)
        closeDialog()
    }

    // No Desktop folder in a home: the home folder, else the desktop.
    function test_8_desktopFallback() {
        var home = Utility.urlToPath(StandardPaths.writableLocation(StandardPaths.HomeLocation)).replace(/\/$/, "")
        testHelper.removeFolder(home + "/Desktop")
        openAt(2)
        dialog.forceDefaultExportToDesktop()
        verify(dialog.exportToCustomDirectory)
        verify(!child("fmsDirectoryButton").checked)
        compare(dialog.customExportDirectory, home)
        compare(settings.value("exporter/customExportDirectory"), home)
        compare(settings.value("exporter/exportToCustomDirectory"), true)
        compare(settings.value("exporter/exportToFmsDirectory"), false)

        testHelper.writeText(home + "/Desktop/.keep", "")
        mouseClick(child("fmsDirectoryButton"))
        dialog.forceDefaultExportToDesktop()
        compare(dialog.customExportDirectory, home + "/Desktop")
        compare(settings.value("exporter/customExportDirectory"), home + "/Desktop")
        verify(child("customDirectoryRow").enabled)
        closeDialog()
    }

    function test_9_fontSizeBounds() {
        var box = child("fontSizeBox")
        box.value = 100
        box.increase()
        compare(box.value, 110)
        box.value = 200
        box.increase()
        compare(box.value, 200)
        box.value = 50
        box.decrease()
        compare(box.value, 50)
        box.value = 100
        compare(dialog.fontSizePercent, 100)
    }

    function test_a_buttons() {
        openAt(1)
        var opens = databaseDialog.opens
        mouseClick(child("databaseButton"))
        compare(databaseDialog.opens, opens + 1)
        verify(dialog.visible)
        child("tabBar").currentIndex = 3
        var checks = updater.checks
        mouseClick(child("checkNowButton"))
        compare(updater.checks, checks + 1)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(events("page_view").length, 1)
        compare(events("page_view")[0].location, "/preferences")
        compare(events("page_view")[0].title, "Preferences")
    }

    function test_b_shareEvents() {
        openAt(3)
        var share = child("shareBox")
        verify(share.checked)
        mouseClick(share)
        verify(!share.checked)
        compare(settings.value("analytics/share"), false)
        compare(events("analysis").length, 1)
        compare(events("analysis")[0].location, "/preferences")
        compare(events("analysis")[0].title, "Preferences")
        compare(events("analysis")[0].params.share, false)
        compare(ga.enables, [false])
        mouseClick(share)
        compare(events("analysis").length, 2)
        compare(events("analysis")[1].params.share, true)
        compare(ga.enables, [false, true])
        closeDialog()
    }

    // Stored values win over the registered defaults when a dialog is made,
    // and making it writes nothing back; a stored "off" of sharing counts as
    // a change (its event, then the client off).
    function test_c_storedValuesKept() {
        var stored = {
            "ui/darkMode": 2, "units/transitionAltitude": 18000, "units/mass": 1, "units/volume": 1,
            "personal/pilotName": "J. Doe", "exporter/addDirectToExportedRoute": false,
            "exporter/defaultExportFormat": 3, "exporter/exportToFmsDirectory": false,
            "exporter/exportToCustomDirectory": true, "exporter/customExportDirectory": "/tmp/plans",
            "map/fontSizePercent": 150, "map/limitAirportDetail": 1, "tracking/xpPort": "49010",
            "update/checkForUpdateAutomatically": true, "analytics/share": false
        }
        for (const key in stored)
            writer.setValue(key, stored[key])
        ga.clear()
        var second = dialogComponent.createObject(test)
        for (const key in stored) {
            compare(settings.value(key), stored[key], key)
            var category = key.split("/")[0]
            var group = null
            for (const objectName in groups) {
                var candidate = findChild(second, objectName)
                if (candidate.category === category)
                    group = candidate
            }
            compare(group[key.split("/")[1]], stored[key], key)
        }
        compare(second.dark, true)
        compare(second.fontSizePercent, 150)
        compare(second.customExportDirectory, "/tmp/plans")
        compare(events("analysis").length, 1)
        compare(events("analysis")[0].params.share, false)
        compare(ga.enables, [false])
        second.destroy()
        for (const key in stored)
            writer.setValue(key, settings.defaultValue(key))
    }

    // Turning sharing off posts nothing more, not even its own event.
    function test_d_nothingReachesTheCollectorAfterSharingOff() {
        var client = testHelper.useRealAnalytics(true)
        var collected = function () {
            return testHelper.requestPaths().filter(function (p) { return p.indexOf("/collect/mp/collect") === 0 }).length
        }
        testHelper.clearRequests()
        // The collector is reached while sharing is on.
        client.sendEvent("probe", "/", "Main", {})
        client.flush()
        tryVerify(function () { return collected() === 1 }, 5000)

        openAt(3)
        var share = child("shareBox")
        verify(share.checked)
        testHelper.clearRequests()
        mouseClick(share)
        verify(!client.isEnabled())
        client.sendEvent("afterwards", "/", "Main", {})
        client.flush()
        closeDialog()
        wait(500)
        compare(collected(), 0)

        // On again: the client sends, but the switch itself is no event.
        openAt(3)
        mouseClick(share)
        verify(client.isEnabled())
        client.flush()
        wait(300)
        compare(collected(), 0)
        closeDialog()
        tryVerify(function () { return collected() === 1 }, 5000)
        testHelper.useRealAnalytics(false)
    }

    function test_e_resetAirplanes() {
        airplanes.add()
        compare(airplanes.rowCount(), 36)
        airplanes.currentIndex = 5
        openAt(3)
        mouseClick(child("resetAirplanesButton"))
        tryCompare(dialog, "visible", false)
        compare(airplanes.rowCount(), 35)
        compare(airplanes.currentIndex, 0)
        verify(airplanes.current !== null)
        compare(airplanes.current.name, airplanes.get("name", 0))
        compare(String(settings.value("airplanes/list")).length > 0, true)
    }

    // Last: every key goes; the test profile comes back after it.
    function test_z_resetAll() {
        openAt(3)
        child("pilotNameField").text = "J. Doe"
        compare(settings.value("personal/pilotName"), "J. Doe")
        var closes = window.closes
        mouseClick(child("resetAllButton"))
        compare(window.closes, closes + 1)
        compare(settings.value("personal/pilotName"), "")
        compare(settings.value("database/serverUrl"), settings.defaultValue("database/serverUrl"))
        testHelper.applyTestProfile()
        closeDialog()
    }
}
