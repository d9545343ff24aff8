import QtQuick
import QtTest

// A window, then a second one as at the next start: in a run of its own, as
// the first window leaves its menu keys behind.
TestCase {
    id: test
    name: "MenusRestart"

    property var win: null

    function child(name) {
        var found = findChild(win, name)
        verify(found !== null, name)
        return found
    }

    function entry(menu, text) {
        for (var i = 0; i < menu.items.length; ++i) {
            if (menu.items[i].text === text)
                return menu.items[i]
        }
        fail("no entry " + text)
    }

    function openWindow() {
        var component = Qt.createComponent("qrc:/qml/app/DesktopWindow.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win !== null)
        win.quitApplication = function () {}
        tryVerify(function () { return win.active || win.visible })
        tryCompare(child("splash"), "visible", false, 10000)
        child("databaseDialog").close()
        tryCompare(win, "dialog", false)
    }

    function cleanupTestCase() {
        if (win)
            win.destroy()
    }

    function initTestCase() {
        openWindow()
    }

    // Switched from the menus, the choices come back with the next window.
    function test_restartKeepsTheSwitches() {
        var fix = !child("settingsMap").fixVisibility
        var autocompute = !child("settingsFlightplan").autocompute
        var table = !child("settingsWindow").flightplanTableVisibility
        var theme = (child("themeComboBox").currentIndex + 1) % themeManager.list.length
        entry(child("mapMenu"), "FIX").triggered()
        entry(child("routeMenu"), "Autocompute on waypoint change").triggered()
        entry(child("viewMenu"), "Flight plan").triggered()
        child("themeMenu").items[theme].triggered()
        win.destroy()
        win = null
        wait(0)
        openWindow()
        compare(child("settingsMap").fixVisibility, fix)
        compare(entry(child("mapMenu"), "FIX").checked, fix)
        compare(child("fixVisibilityButton").checked, fix)
        compare(child("settingsFlightplan").autocompute, autocompute)
        compare(entry(child("routeMenu"), "Autocompute on waypoint change").checked, autocompute)
        compare(child("settingsWindow").flightplanTableVisibility, table)
        compare(entry(child("viewMenu"), "Flight plan").checked, table)
        compare(child("themeComboBox").currentIndex, theme)
        compare(child("themeMenu").items[theme].checked, true)
    }
}
