import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.settings
import Corvane.Waypoint
import "qrc:/qml/dialog"
import "xplanetree.js" as Tree

// Run with TZ=Europe/Paris: the departure is a UTC clock time whatever the zone.
TestCase {
    id: test
    name: "FlightInfoDialogs"
    when: windowShown
    width: 1000
    height: 800

    property int loads: 0
    property var info: null
    property var edit: null

    Settings {
        id: reader
    }

    DialogPictures {
        id: pictures
        test: test
    }

    // The window's group the waypoint dialog reads.
    QtObject {
        id: settingsFlightplan
        property bool autocompute: false
    }

    Component {
        id: infoComponent
        FlightInfoDialog {}
    }
    Component {
        id: editComponent
        WaypointEditDialog {}
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function initTestCase() {
        reader.setValue("database/xpPath", Tree.write(testHelper, testHelper.tempFolder("xplane"), "2301"))
        reader.setValue("flightplan/autocompute", false)
        xploader.done.connect(function () { test.loads++ })
        xploader.loadAsync()
        tryCompare(test, "loads", 1, 30000)
        info = infoComponent.createObject(test)
        edit = editComponent.createObject(test)
    }

    function type(text) {
        for (var i = 0; i < text.length; i++)
            keyClick(text.charAt(i))
    }

    function plan() {
        flightplan.clear()
        flightplan.append("LFAA")
        flightplan.append("LFBB")
        compare(flightplan.count, 2)
    }

    function test_1_departure_data() {
        return [
            {tag: "incomplete", typed: "2026-03-0", hours: 14, minutes: 30},
            {tag: "wrong day", typed: "2026-02-30 10:00", hours: 14, minutes: 30},
            {tag: "valid", typed: "2026-03-05 16:45", hours: 16, minutes: 45},
        ]
    }

    function test_1_departure(data) {
        plan()
        flightplan.general.departuretime = new Date(Date.UTC(2026, 2, 5, 14, 30))
        info.open()
        tryCompare(info, "opened", true)
        var field = child(info, "departureField")
        compare(field.text, "2026-03-05 14:30")
        // The whole date shows, not its end alone.
        verify(field.contentWidth <= field.width - field.leftPadding - field.rightPadding,
               field.contentWidth + " in " + field.width)
        field.selectAll()
        field.forceActiveFocus()
        keyClick(Qt.Key_Delete)
        type(data.typed)
        compare(field.text, data.typed)
        var time = flightplan.general.departuretime
        compare(time.getUTCDate(), 5)
        compare(time.getUTCHours(), data.hours)
        compare(time.getUTCMinutes(), data.minutes)
        info.close()
        tryCompare(info, "visible", false)
    }

    // Escape after a change still marks the document and recomputes the plan.
    function test_2_escapeAfterEdit() {
        plan()
        document.saved = true
        info.open()
        tryCompare(info, "opened", true)
        var field = child(info, "picField")
        field.forceActiveFocus()
        type("anne")
        compare(flightplan.general.pic, "anne")
        keyClick(Qt.Key_Escape)
        tryCompare(info, "visible", false)
        compare(document.saved, false)
    }

    // Only the texts the user changed are written: an untouched altitude keeps its feet.
    function test_3_commentOnly() {
        plan()
        var row = flightplan.index(0, 0)
        verify(flightplan.setData(row, "34950", Waypoint.Altitude))
        edit.index = 0
        edit.code = "LFAA"
        edit.open()
        tryCompare(edit, "opened", true)
        compare(edit.title, "Edit waypoint LFAA")
        compare(child(edit, "altitudeField").text, "FL349")
        var comment = child(edit, "commentField")
        comment.forceActiveFocus()
        type(" hi ")
        keyClick(Qt.Key_Return)
        tryCompare(edit, "visible", false)
        compare(flightplan.data(row, Waypoint.Comment), " hi ")
        reader.setValue("units/transitionAltitude", 50000)
        compare(flightplan.data(row, Waypoint.Altitude), "34950ft")
        reader.setValue("units/transitionAltitude", 4000)
    }

    function test_4_waypointRows_data() {
        return [
            {tag: "FL300", altitude: "FL300", shown: "30000ft"},
            {tag: "1500ft", altitude: "1500ft", shown: "1500ft"},
            {tag: "1500", altitude: "1500", shown: "1500ft"},
            {tag: "empty", altitude: "", shown: ""},
        ]
    }

    function test_4_waypointRows(data) {
        plan()
        var row = flightplan.index(0, 0)
        flightplan.setData(row, "2000", Waypoint.Altitude)
        edit.index = 0
        edit.open()
        tryCompare(edit, "opened", true)
        var field = child(edit, "altitudeField")
        field.text = data.altitude
        child(edit, "okButton").clicked()
        tryCompare(edit, "visible", false)
        reader.setValue("units/transitionAltitude", 50000)
        compare(flightplan.data(row, Waypoint.Altitude), data.shown)
        reader.setValue("units/transitionAltitude", 4000)
    }

    function test_5_pictures() {
        plan()
        flightplan.general.departuretime = new Date(Date.UTC(2026, 2, 5, 14, 30))
        info.open()
        tryCompare(info, "opened", true)
        pictures.save(info, "flight-info")
        info.close()
        tryCompare(info, "visible", false)
        edit.index = 0
        edit.code = "LFAA"
        edit.open()
        tryCompare(edit, "opened", true)
        pictures.save(edit, "waypoint-edit")
        edit.close()
        tryCompare(edit, "visible", false)
    }
}
