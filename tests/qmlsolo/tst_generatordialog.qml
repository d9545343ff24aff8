import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.settings
import "qrc:/qml/dialog"
import "xplanetree.js" as Tree

TestCase {
    id: test
    name: "GeneratorDialog"
    when: windowShown
    width: 1000
    height: 800

    property int loads: 0

    Settings {
        id: reader
    }

    // Stands in for the map view.
    Item {
        id: map
        property var fitted: []
        function fitViewport(shape) {
            fitted.push(shape)
        }
    }

    GeneratorDialog {
        id: dialog
        navigationMap: map
    }

    function child(name) {
        var found = findChild(dialog, name)
        verify(found !== null, name)
        return found
    }

    function initTestCase() {
        reader.setValue("database/xpPath", Tree.write(testHelper, testHelper.tempFolder("xplane"), "2301"))
        reader.setValue("database/customData", 0)
        xploader.done.connect(function () { test.loads++ })
        xploader.loadAsync()
        tryCompare(test, "loads", 1, 30000)
        verify(database.pointCount > 3, String(database.pointCount))
    }

    function openWith(departure, arrival) {
        flightplan.clear()
        if (departure)
            flightplan.append(departure)
        if (arrival)
            flightplan.append(arrival)
        dialog.open()
        tryCompare(dialog, "opened", true)
    }

    function closeDialog() {
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    function test_1_opening_data() {
        return [
            {tag: "two airports", departure: "LFAA", arrival: "LFBB", valid: true},
            {tag: "empty plan", departure: "", arrival: "", valid: false},
        ]
    }

    function test_1_opening(data) {
        openWith(data.departure, data.arrival)
        compare(child("departureBox").valid, data.valid)
        compare(child("arrivalBox").valid, data.valid)
        compare(child("generateButton").enabled, data.valid)
        compare(child("generateButton").text, "Generate")
        compare(child("closeButton").text, "Close")
        if (data.valid) {
            compare(child("departureBox").currentValue, "LFAA")
            verify(child("distance").text.endsWith("nm"))
        } else {
            compare(child("departureBox").currentIndex, -1)
        }
        closeDialog()
    }

    // Typed text counts only once confirmed; an unmatched text never keeps the previous airport.
    function test_2_typing() {
        openWith("", "")
        var box = child("departureBox")
        box.forceActiveFocus()
        box.contentItem.forceActiveFocus()
        keySequence("l,f,p,g")
        verify(box.editText.toUpperCase().startsWith("LFPG"), box.editText)
        verify(!box.valid)
        keyClick(Qt.Key_Return)
        verify(box.valid)
        compare(box.currentValue, "LFPG")
        box.contentItem.selectAll()
        keySequence("Z,Z,Z,Z")
        compare(box.editText.toUpperCase(), "ZZZZ")
        verify(!box.valid)
        keyClick(Qt.Key_Return)
        verify(!box.valid)
        compare(box.currentIndex, -1)
        compare(generator.getDepartureUID(), "")
        closeDialog()
    }

    function runSearch() {
        var button = child("generateButton")
        verify(button.enabled, child("departureBox").valid + " " + child("arrivalBox").valid + " " + child("departureBox").editText)
        mouseClick(button)
        tryVerify(function () { return !dialog.running && !generator.isBusy() }, 20000)
    }

    function test_3_radioNavigation() {
        child("autoCloseCheckBox").checked = false
        child("autozoomMapCheckBox").checked = true
        openWith("LFAA", "LFBB")
        mouseClick(child("radioButton"))
        verify(child("radioButton").checked)
        verify(!child("routingBox").enabled)
        verify(!child("outputBox").enabled)
        // Stored at once: the search right after reads it.
        compare(reader.value("generator/radioNavigation"), true)
        var fits = map.fitted.length
        ga.clear()
        runSearch()
        compare(child("message").text, "Routing done!")
        verify(dialog.visible)
        compare(child("generateButton").text, "Re-generate")
        compare(map.fitted.length, fits + 1)
        var started = ga.events.filter(function (e) { return e.name === "startgenerator" })
        compare(started.length, 1)
        compare(started[0].params.radionavigation, true)
        compare(started[0].params.airwaynavigation, false)
        var image = grabImage(dialog.contentItem.parent)
        image.save(testHelper.artefactFolder() + "/dialog-generator.png")
        closeDialog()
    }

    // A search that ends before it polls the stop flag: its result is not taken.
    function test_4_cancelledSearch() {
        openWith("LFAA", "LFBB")
        flightplan.clear()
        flightplan.append("LFPG")
        compare(flightplan.count, 1)
        var fits = map.fitted.length
        dialog.generate()
        dialog.interrupt()
        tryVerify(function () { return !dialog.running && !generator.isBusy() }, 20000)
        wait(100)
        compare(map.fitted.length, fits)
        compare(flightplan.count, 1)
        tryCompare(dialog, "visible", false)
    }
}
