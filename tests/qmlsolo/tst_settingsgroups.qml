import QtQuick
import QtTest
import Qt.labs.settings

// On a fresh profile every stored property of every settings group starts
// at the key's registered default, so the QML and the native readers agree.
TestCase {
    id: test
    name: "SettingsGroups"

    property var win: null

    Settings {
        id: bare
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/qml/app/DesktopWindow.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win !== null)
    }

    function cleanupTestCase() {
        // No modal dialog may be open when the window goes: the start-up load ends first.
        tryCompare(findChild(win, "splash"), "visible", false, 10000)
        findChild(win, "databaseDialog").close()
        tryCompare(findChild(win, "databaseDialog"), "visible", false)
        win.destroy()
    }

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

    function same(value, expected) {
        if (expected !== null && typeof expected === "object" && expected.latitude !== undefined)
            return value.latitude === expected.latitude && value.longitude === expected.longitude
        if (expected !== null && typeof expected === "object")
            return String(value) === String(expected)
        return value === expected
    }

    function walk(owner, objectName, count) {
        var group = findChild(owner, objectName)
        verify(group !== null, objectName)
        var names = storedProperties(group)
        compare(names.length, count, names.join())
        for (const name of names) {
            var key = group.category + "/" + name
            if (key === "window/x" || key === "window/y") {
                verify(!settings.defaults.hasOwnProperty(key), key)
                continue
            }
            verify(settings.defaults.hasOwnProperty(key), key + " has no registered default")
            verify(same(group[name], settings.defaultValue(key)),
                   key + ": " + group[name] + " instead of " + settings.defaultValue(key))
        }
    }

    function test_window() {
        walk(win, "settingsWindow", 14)
    }

    function test_map() {
        walk(win, "settingsMap", 11)
    }

    function test_flightplan() {
        walk(win, "settingsFlightplan", 1)
    }

    function test_document() {
        walk(win, "settingsDocument", 1)
        walk(findChild(win, "fileManager"), "settingsDocument", 1)
    }

    function test_update() {
        walk(findChild(win, "updater"), "settingsUpdate", 1)
    }
}
