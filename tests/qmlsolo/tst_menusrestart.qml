import QtQuick
import QtTest
import QtPositioning
import Corvane.Point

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

    function markedOf(menu, first, count) {
        var marked = []
        for (var i = 0; i < count; ++i) {
            if (menu.items[first + i].checked)
                marked.push(i)
        }
        return marked.length === 1 ? marked[0] : -1
    }

    // What each switch shows: control, entry, setting and the map's rows.
    function views() {
        pointMapModel.setGeoFilter(QtPositioning.rectangle(QtPositioning.coordinate(-39, 149),
                                                           QtPositioning.coordinate(-41, 151)), 18)
        return {
            fix: [child("fixVisibilityButton").checked, entry(child("mapMenu"), "FIX").checked,
                  child("settingsMap").fixVisibility, pointMapModel.rowCount() === 1],
            autocompute: [entry(child("routeMenu"), "Autocompute on waypoint change").checked,
                          child("settingsFlightplan").autocompute],
            table: [child("flightplanTableVisibilityButton").checked, entry(child("viewMenu"), "Flight plan").checked,
                    child("settingsWindow").flightplanTableVisibility, child("flightplanPanel").visible],
            side: [child("sidePannelVisibilityButton").checked, entry(child("viewMenu"), "Side panel").checked,
                   child("settingsWindow").sidePannelVisibility, child("panelSplitView").visible],
            theme: [child("themeComboBox").currentIndex, markedOf(child("themeMenu"), 0, themeManager.list.length),
                    child("settingsMap").themeIndex, themeManager.index],
            airplane: [markedOf(child("airplanesMenu"), 2, airplanes.rowCount()), airplanes.currentIndex],
            movingMap: [entry(child("mapMenu"), "Moving map").checked, child("mapMenu").movingMap]
        }
    }

    function all(value, count) {
        var out = []
        for (var i = 0; i < count; ++i)
            out.push(value)
        return out
    }

    // Switched from the toolbar and the menus, the choices come back with the
    // next window; the moving map starts on again.
    function test_restartKeepsTheSwitches() {
        testHelper.addPoint(Point.FIX, -40, 150, "RESFX")
        var before = views()
        for (var name in before)
            compare(before[name], all(before[name][0], before[name].length), name)
        var fix = !before.fix[0]
        var autocompute = !before.autocompute[0]
        var table = !before.table[0]
        var side = !before.side[0]
        var theme = (before.theme[0] + 1) % themeManager.list.length
        var airplane = (before.airplane[1] + 1) % airplanes.rowCount()
        entry(child("mapMenu"), "FIX").triggered()
        entry(child("routeMenu"), "Autocompute on waypoint change").triggered()
        entry(child("viewMenu"), "Flight plan").triggered()
        child("sidePannelVisibilityButton").toggle()
        child("themeMenu").items[theme].triggered()
        child("airplanesMenu").items[2 + airplane].triggered()
        entry(child("mapMenu"), "Moving map").toggle()
        compare(child("mapMenu").movingMap, false)
        win.destroy()
        win = null
        wait(0)
        // The next window applies the stored layer again, not what is left.
        pointMapModel.setTypeFilter(!fix, Point.FIX)
        openWindow()
        var after = views()
        compare(after.fix, all(fix, 4), "FIX")
        compare(after.autocompute, all(autocompute, 2), "autocompute")
        compare(after.table, all(table, 4), "flight plan")
        compare(after.side, all(side, 4), "side panel")
        compare(after.theme, all(theme, 4), "theme")
        compare(after.airplane, all(airplane, 2), "airplane")
        compare(after.movingMap, all(true, 2), "moving map")
    }
}
