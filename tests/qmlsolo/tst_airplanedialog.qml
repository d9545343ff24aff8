import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Qt.labs.settings
import "qrc:/qml/dialog"
import "qrc:/qml/component"
import "qrc:/qml/js/utility.js" as Utility

TestCase {
    id: test
    name: "AirplaneDialog"
    when: windowShown
    width: 1100
    height: 850

    Settings {
        id: reader
    }

    AirplaneDialog {
        id: airplaneDialog
        anchors.centerIn: parent
    }

    // Stands in for the window's document flows, whose folder is shared.
    QtObject {
        id: fileManager
        property string lastFolder: ""
        function startFolder() { return lastFolder }
    }

    // The shared editor opens the dialog by its id.
    Item {
        width: 600
        height: 100
        AirplaneHelper {
            id: helper
        }
    }

    function child(name) {
        var found = findChild(airplaneDialog, name)
        verify(found !== null, name)
        return found
    }

    function rowOf(icao) {
        for (var row = 0; row < airplanes.rowCount(); row++) {
            if (airplanes.get("icao", row) === icao)
                return row
        }
        fail("no airplane " + icao)
    }

    function rowNamed(name) {
        for (var row = 0; row < airplanes.rowCount(); row++) {
            if (airplanes.get("name", row) === name)
                return row
        }
        return -1
    }

    function openDialog(icao) {
        if (icao)
            airplanes.currentIndex = rowOf(icao)
        airplaneDialog.open()
        tryCompare(airplaneDialog, "opened", true)
    }

    function closeDialog() {
        airplaneDialog.close()
        tryCompare(airplaneDialog, "visible", false)
    }

    function showTab(index) {
        child("airplaneTabs").currentIndex = index
        waitForRendering(airplaneDialog.contentItem)
    }

    // A click on a row of the list, as the user picks an airplane.
    function pick(row) {
        var list = child("airplaneList")
        list.positionViewAtIndex(row, ListView.Center)
        var item = list.itemAtIndex(row)
        verify(item !== null, "row " + row)
        mouseClick(item)
        compare(list.currentIndex, row)
    }

    function type(box, text) {
        box.forceActiveFocus()
        if (box.selectAll)
            box.selectAll()
        else
            box.contentItem.selectAll()
        for (var i = 0; i < text.length; i++)
            keyClick(text.charAt(i))
    }

    function events(name) {
        return ga.events.filter(function (event) { return event.name === name })
    }

    function grab(name) {
        waitForRendering(airplaneDialog.contentItem)
        // The whole window: the dialog's background is drawn by the window's overlay.
        var image = grabImage(test.Window.window.contentItem)
        image.save(testHelper.artefactFolder() + "/dialog-airplanes-" + name + ".png")
    }

    function init() {
        reader.setValue("units/mass", 0)
        reader.setValue("units/volume", 0)
        ga.clear()
    }

    // Each case starts from the built-in list, with no open dialog.
    function cleanup() {
        if (airplaneDialog.visible)
            closeDialog()
        airplanes.reset()
    }

    function test_01_opening() {
        openDialog("A320")
        ga.clear()
        var list = child("airplaneList")
        compare(list.currentIndex, rowOf("A320"))
        compare(child("icao").text, "A320")
        compare(child("name").text, "A320-200")
        compare(child("manufacturer").text, "Airbus")
        compare(child("eow").value, 42600)
        compare(child("eow").displayText, "42,600 kg")
        compare(child("descentvs").from, -5000)
        compare(child("descentvs").to, -1)
        compare(child("mtow").to, 1000000)
        compare(child("fuelcapacity").to, 500000)
        grab("light")
        var window = test.Window.window
        var background = window.color
        airplaneDialog.Material.theme = Material.Dark
        window.color = airplaneDialog.Material.backgroundColor
        grab("dark")
        for (var tab = 1; tab < 4; tab++) {
            showTab(tab)
            grab("dark-tab" + tab)
        }
        airplaneDialog.Material.theme = Material.Light
        window.color = background
        showTab(0)
        closeDialog()
        var sent = events("setairplane")
        compare(sent.length, 1)
        compare(sent[0].location, "/airplanes")
        compare(sent[0].title, "Airplanes")
        compare(sent[0].params.source, "airplane_helper")
        compare(sent[0].params.airplane, "A320")
        compare(events("page_view").filter(function (e) { return e.location === "/airplanes" }).length, 1)
    }

    // Looking changes nothing: neither a row switch nor the closing rounds
    // what is stored, whatever the units.
    function test_02_stableOpenings_data() {
        return [
            {tag: "kg", mass: 0, icao: "A388", other: "A320"},
            {tag: "lbs", mass: 1, icao: "A388", other: "C56X"},
            {tag: "litres", mass: 0, icao: "C172", other: "SR22"},
            {tag: "litres lbs", mass: 1, icao: "BE58", other: "C172"},
        ]
    }

    function test_02_stableOpenings(data) {
        reader.setValue("units/mass", data.mass)
        airplanes.currentIndex = rowOf(data.icao)
        airplanes.saveToSettings()
        var before = settings.value("airplanes/list")
        verify(before.length > 1000)
        for (var i = 0; i < 10; i++) {
            openDialog(data.icao)
            pick(rowOf(data.other))
            pick(rowOf(data.icao))
            closeDialog()
        }
        compare(settings.value("airplanes/list"), before)
        reader.setValue("units/mass", 0)
        if (data.icao === "A388")
            compare(airplanes.get("mtow", rowOf("A388")), 575000)
    }

    function test_03_switchKeepsEdits() {
        openDialog("A320")
        var a = rowOf("A320")
        type(child("registration"), "F-GKXA")
        showTab(0)
        pick(rowOf("B738"))
        compare(child("icao").text, "B738")
        compare(child("registration").text, "N738XP")
        pick(a)
        compare(child("registration").text, "F-GKXA")
        closeDialog()
        compare(airplanes.get("registration", rowOf("A320")), "F-GKXA")
    }

    function test_04_add() {
        openDialog("A320")
        type(child("transponder"), "LB2")
        mouseClick(child("addAirplaneButton"))
        var row = rowNamed("New airplane")
        verify(row >= 0)
        compare(child("airplaneList").currentIndex, row)
        compare(child("name").text, "New airplane")
        compare(child("icao").text, "")
        compare(airplanes.get("transponder", rowOf("A320")), "LB2")
        closeDialog()
    }

    function test_05_removeOnly() {
        openDialog("")
        var list = child("airplaneList")
        list.currentIndex = list.count - 1
        var guard = 0
        while (airplanes.rowCount() > 1 && guard++ < 100)
            mouseClick(child("removeAirplaneButton"))
        compare(airplanes.rowCount(), 1)
        compare(list.currentIndex, 0)
        mouseClick(child("removeAirplaneButton"))
        compare(airplanes.rowCount(), 1)
        compare(airplanes.get("name", 0), "New airplane")
        // Nothing selected: nothing written back onto the new record.
        compare(list.currentIndex, -1)
        closeDialog()
        compare(airplanes.get("name", 0), "New airplane")
    }

    function test_06_pounds() {
        reader.setValue("units/mass", 1)
        openDialog("A320")
        compare(child("eow").unit, "lbs")
        compare(child("eow").value, Math.round(42600 / 0.453592))
        compare(child("mtow").to, Math.round(1000000 / 0.453592))
        compare(child("maxcargo").to, Math.round(500000 / 0.453592))
        compare(child("taxifuel").unit, "lbs")
        compare(child("climbfuel").unit, "lbs/h")
        type(child("mlw"), "150000")
        keyClick(Qt.Key_Return)
        compare(child("mlw").value, 150000)
        closeDialog()
        reader.setValue("units/mass", 0)
        compare(airplanes.get("eow", rowOf("A320")), 42600)
        compare(airplanes.get("mlw", rowOf("A320")), 68038)
    }

    function test_07_fuelUnit() {
        var row = rowOf("A320")
        airplanes.set("cruisefuel", row, 2400)
        var capacity = airplanes.get("fuelcapacity", row)
        openDialog("A320")
        showTab(2)
        var box = child("unittype")
        compare(box.currentIndex, 0)
        compare(child("cruisefuel").value, 2400)
        compare(child("cruisefuel").unit, "kg/h")
        box.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(box.currentIndex, 1)
        compare(child("cruisefuel").value, 2989)
        compare(child("cruisefuel").unit, "L/h")
        compare(child("extrafuel").unit, "L")
        compare(child("fuelcapacity").unit, "L")
        // Also where the number stays: an extra reserve of 0.
        compare(child("extrafuel").value, 0)
        compare(child("extrafuel").displayText, "0 L")
        compare(child("fuelcapacity").value, Math.round(capacity / 0.802837))
        compare(child("fuelcapacity").to, Math.round(500000 / 0.802837))
        grab("fuel-volume")
        keyClick(Qt.Key_Up)
        compare(box.currentIndex, 0)
        compare(child("cruisefuel").value, 2400)
        compare(child("cruisefuel").unit, "kg/h")
        compare(child("fuelcapacity").value, capacity)
        // The same unit again converts nothing.
        airplaneDialog.convertFuelUnitFields(0)
        compare(child("cruisefuel").value, 2400)
        keyClick(Qt.Key_Down)
        closeDialog()
        // Only the unit changed: the stored masses stay exact.
        compare(airplanes.get("unittype", row), 1)
        compare(Math.round(airplanes.get("cruisefuel", row)), 2989)
        reader.setValue("units/volume", 1)
        compare(Math.round(airplanes.get("cruisefuel", row)), Math.round(2400 / 0.802837 / 3.78541))
        reader.setValue("units/volume", 0)
        // A fuel type change keeps the litres shown: their mass follows.
        openDialog("A320")
        showTab(2)
        child("fueltype").forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(child("fueltype").currentIndex, 1)
        compare(child("cruisefuel").value, 2989)
        closeDialog()
        compare(airplanes.get("fueltype", row), 1)
        reader.setValue("units/mass", 0)
        compare(airplanes.get("unittype", row), 1)
        airplanes.set("unittype", row, 0)
        compare(airplanes.get("cruisefuel", row), Math.trunc(2989 * 0.718958))
    }

    // Mass to volume in every pair of display units; the masses stay exact
    // when only the unit type changed.
    function test_07_unitPairs_data() {
        return [
            {tag: "kg to L", mass: 0, volume: 0, shown: 2400, volumeShown: 2989, text: "L/h"},
            {tag: "kg to gal", mass: 0, volume: 1, shown: 2400, volumeShown: 790, text: "gal/h"},
            {tag: "lbs to L", mass: 1, volume: 0, shown: 5291, volumeShown: 2989, text: "L/h"},
            {tag: "lbs to gal", mass: 1, volume: 1, shown: 5291, volumeShown: 790, text: "gal/h"},
        ]
    }

    function test_07_unitPairs(data) {
        var row = rowOf("A320")
        airplanes.set("cruisefuel", row, 2400)
        reader.setValue("units/mass", data.mass)
        reader.setValue("units/volume", data.volume)
        openDialog("A320")
        showTab(2)
        var flow = child("cruisefuel")
        compare(flow.value, data.shown)
        child("unittype").forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(flow.value, data.volumeShown)
        compare(flow.unit, data.text)
        closeDialog()
        reader.setValue("units/mass", 0)
        reader.setValue("units/volume", 0)
        airplanes.set("unittype", row, 0)
        compare(airplanes.get("cruisefuel", row), 2400)
    }

    function test_08_weightBounds_data() {
        return [
            {tag: "takeoff below zero-fuel", key: "mtow", typed: "1000", expected: 62500},
            {tag: "landing below zero-fuel", key: "mlw", typed: "1000", expected: 62500},
            {tag: "zero-fuel below empty", key: "mzfw", typed: "1000", expected: 42600},
            {tag: "takeoff above the limit", key: "mtow", typed: "2000000", expected: 1000000},
            {tag: "limit in pounds", key: "mtow", typed: "2000000", expected: 2000000, mass: 1, stored: 907184},
        ]
    }

    function test_08_weightBounds(data) {
        reader.setValue("units/mass", data.mass || 0)
        openDialog("A320")
        type(child(data.key), data.typed)
        keyClick(Qt.Key_Return)
        compare(child(data.key).value, data.expected)
        closeDialog()
        reader.setValue("units/mass", 0)
        compare(airplanes.get(data.key, rowOf("A320")), data.stored || data.expected)
    }

    function test_09_descentRates_data() {
        return [
            {tag: "typed negative", key: "descentvs", typed: "-1500", expected: -1500, enter: true},
            {tag: "closed while typing", key: "descentvs", typed: "-1200", expected: -1200, enter: false},
            {tag: "below the range", key: "approachvs", typed: "-6000", expected: -5000, enter: true},
            {tag: "positive", key: "approachvs", typed: "800", expected: -1, enter: true},
        ]
    }

    function test_09_descentRates(data) {
        openDialog("A320")
        showTab(1)
        type(child(data.key), data.typed)
        if (data.enter) {
            keyClick(Qt.Key_Return)
            compare(child(data.key).value, data.expected)
        }
        keyClick(Qt.Key_Escape)
        tryCompare(airplaneDialog, "visible", false)
        compare(airplanes.get(data.key, rowOf("A320")), data.expected)
    }

    function test_10_exportImport() {
        var folder = testHelper.tempFolder("airplanes folder")
        fileManager.lastFolder = "/elsewhere"
        openDialog("A320")
        compare(airplaneDialog.exportFileName(), "/elsewhere/A320.apxml")
        var file = folder + "/A320.apxml"
        airplaneDialog.exportAccepted("file://" + encodeURI(file), "file://" + encodeURI(folder))
        verify(testHelper.exists(file))
        // A local path, for the document flows and the next start alike.
        compare(fileManager.lastFolder, folder)
        compare(reader.value("document/lastFolder"), folder)
        compare(airplaneDialog.exportFileName(), folder + "/A320.apxml")
        mouseClick(child("exportAirplaneButton"))
        var save = child("airplaneExportDialog")
        compare(Utility.urlToPath(save.selectedFile), folder + "/A320.apxml")
        save.close()
        var count = airplanes.rowCount()
        testHelper.writeText(folder + "/copy.apxml", testHelper.readText(file).replace("A320-200", "A320 copy"))
        airplaneDialog.importAccepted("file://" + encodeURI(folder + "/copy.apxml"), "file://" + encodeURI(folder))
        compare(airplanes.rowCount(), count + 1)
        compare(child("name").text, "A320 copy")
        compare(child("airplaneList").currentIndex, rowNamed("A320 copy"))
        closeDialog()
    }

    function test_11_failures_data() {
        return [
            {tag: "missing file", text: null},
            {tag: "wrong document", text: "<flightplan/>"},
        ]
    }

    function test_11_failures(data) {
        var folder = testHelper.tempFolder("broken")
        var file = folder + "/broken.apxml"
        if (data.text !== null)
            testHelper.writeText(file, data.text)
        openDialog("B738")
        var count = airplanes.rowCount()
        var row = child("airplaneList").currentIndex
        airplaneDialog.importAccepted("file://" + file, "file://" + folder)
        compare(airplanes.rowCount(), count)
        compare(child("airplaneList").currentIndex, row)
        compare(child("icao").text, "B738")
        var box = child("airplaneErrorDialog")
        compare(box.text, "Error during import/export")
        compare(box.informativeText, airplanes.msgerror)
        verify(box.informativeText !== "")
        box.close()
        // An export into a folder that is not there.
        airplaneDialog.exportAccepted("file://" + folder + "/none/x.apxml", "file://" + folder)
        compare(box.informativeText, airplanes.msgerror)
        box.close()
        closeDialog()
    }

    // Names are shown as they are typed: no markup, no request for an image.
    function test_12_plainNames() {
        var url = testHelper.serverUrl("/x")
        var row = rowOf("A320")
        airplanes.set("name", row, "<img src=" + url + ">")
        openDialog("A320")
        pick(rowOf("A320"))
        var item = child("airplaneList").itemAtIndex(rowOf("A320"))
        compare(item.contentItem.text, "Airbus <img src=" + url + ">")
        compare(item.contentItem.textFormat, Text.PlainText)
        waitForRendering(airplaneDialog.contentItem)
        wait(200)
        compare(testHelper.requestCount("/x"), 0)
        closeDialog()
    }

    function test_13_openedByTheHelper() {
        // A test case is not drawn: its items are shown for this case only.
        test.visible = true
        var more = findChild(helper, "moreButton")
        verify(more !== null)
        mouseClick(more)
        tryCompare(airplaneDialog, "opened", true)
        compare(child("airplaneList").currentIndex, airplanes.currentIndex)
        keyClick(Qt.Key_Escape)
        tryCompare(airplaneDialog, "visible", false)
        test.visible = false
    }

    // Every value a box takes, at both ends of its range, shows whole between
    // its two buttons, in either mass unit and either fuel unit type.
    function test_14_valuesFit_data() {
        return [{tag: "kg", mass: 0, fuelUnit: 0}, {tag: "lbs", mass: 1, fuelUnit: 0},
                {tag: "litres", mass: 0, fuelUnit: 1}, {tag: "gallons", mass: 0, volume: 1, fuelUnit: 1}]
    }

    function test_14_valuesFit(data) {
        reader.setValue("units/mass", data.mass)
        reader.setValue("units/volume", data.volume || 0)
        airplanes.set("unittype", rowOf("A320"), data.fuelUnit)
        openDialog("A320")
        if (data.tag === "lbs") {
            for (var tab = 0; tab < 3; tab++) {
                showTab(tab)
                grab("lbs-tab" + tab)
            }
            showTab(0)
        }
        var boxes = airplaneDialog.allFields().filter(function (field) { return field[1] instanceof SpinBox })
        compare(boxes.length, 29)
        // A lower bound may follow the box before: all are put back once checked.
        var kept = boxes.map(function (field) { return field[1].value })
        for (const [key, box] of boxes) {
            for (const end of [box.from, box.to]) {
                box.value = end
                verify(box.contentItem.contentWidth <= box.availableWidth,
                       key + ": \"" + box.displayText + "\" is " + box.contentItem.contentWidth
                       + " wide, the room " + box.availableWidth)
            }
        }
        for (var i = 0; i < boxes.length; i++)
            boxes[i][1].value = kept[i]
        closeDialog()
    }
}
