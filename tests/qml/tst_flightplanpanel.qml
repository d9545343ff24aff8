import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/qml"
import "qrc:/qml/panel"

// The page over the program's plan, airplanes and unit texts; the window's
// objects it reaches are recorders.
Item {
    id: root
    width: 1200
    height: 500

    QtObject {
        id: settingsFlightplan
        property bool autocompute: true
    }
    QtObject {
        id: generatorDialog
        property int opens: 0
        function open() { ++opens }
    }
    QtObject {
        id: waypointEditDialog
        property string code
        property int index
        function open() {}
    }
    Item {
        id: pointPanel
        property alias search: field
        TextField { id: field }
    }

    QtObject {
        id: record
        property int modifieds: 0
    }
    Connections {
        target: flightplan
        function onModified() { ++record.modifieds }
    }

    Component {
        id: pageComponent
        FlightplanPanel {
            width: root.width
            height: 500
        }
    }

    TestCase {
        name: "FlightplanPanel"
        when: windowShown

        property var page: null
        property var uids: []
        property var limits: ({})
        property string procedure
        property int airplaneRow: -1

        function initTestCase() {
            const places = [[1, 48.0, 2.0, "QPDEP"], [11, 48.5, 3.0, "QPAA"], [11, 49.0, 4.0, "QPBB"],
                            [11, 49.5, 5.0, "QPCC"], [1, 50.0, 6.0, "QPARR"]]
            for (const p of places)
                uids.push(testHelper.addPoint(p[0], p[1], p[2], p[3]))
            procedure = testHelper.addProcedure("QPDEP", "QPONE", 1, [uids[1], uids[2]])
            verify(procedure !== "")
            airplaneRow = airplanes.currentIndex
            verify(airplaneRow >= 0)
            for (const field of ["fuelcapacity", "mzfw", "mtow", "mlw"])
                limits[field] = airplanes.get(field, airplanes.currentIndex)
        }

        function fill(n) {
            flightplan.clear(false)
            for (let i = 0; i < n; ++i)
                verify(flightplan.append(uids[i], false))
        }

        function init() {
            flightplan.clear(false)
            settingsFlightplan.autocompute = true
            page = createTemporaryObject(pageComponent, root)
            verify(page)
        }

        function cleanup() {
            if (airplanes.currentIndex !== airplaneRow)
                airplanes.currentIndex = airplaneRow
            for (const field in limits)
                airplanes.set(field, airplanes.currentIndex, limits[field], true)
        }

        function cleanupTestCase() {
            flightplan.clear(false)
        }

        // Empty and back on the Profile tab; the chart has its series from two
        // waypoints on.
        function test_emptyAndBack() {
            verify(!page.tabBar.enabled)
            verify(!page.clearButton.enabled)
            verify(!page.countLabel.enabled)
            fill(3)
            page.tabBar.currentIndex = 1
            verify(page.tabBar.enabled)
            verify(page.chart.visible)
            compare(page.chart.count, 1)
            mouseClick(page.clearButton)
            compare(flightplan.count, 0)
            verify(!page.tabBar.enabled)
            verify(!page.chart.visible)
            compare(page.tabBar.currentIndex, 1)
            compare(page.chart.count, 0)
            fill(1)
            verify(page.chart.visible)
            compare(page.chart.count, 0)
            page.tabBar.currentIndex = 0
            compare(page.tableView.count, 1)
            page.tabBar.currentIndex = 1
            verify(!page.distanceGroup.visible)
            verify(!page.durationGroup.visible)
            verify(flightplan.append(uids[1], false))
            compare(page.chart.count, 1)
            compare(page.chart.series(0).name, "Altitude")
            compare(page.chart.series(0).upperSeries.count, 2)
        }

        function test_footerTexts() {
            fill(5)
            compare(page.countLabel.text, "5 waypoint(s)")
            flightplan.distance = 1234.6
            flightplan.duration = 3725
            compare(page.distanceText.text, "1,235nm")
            compare(page.durationText.text, "01:02:05")
        }

        // The footer gives way from the right: duration, then distance, then
        // count, each on the items' own widths.
        function test_footerWidths_data() {
            return [
                { tag: "600" }, { tag: "700" }, { tag: "800" }
            ]
        }

        function test_footerWidths(data) {
            fill(5)
            flightplan.distance = 1234.6
            flightplan.duration = 3725
            const w = Number(data.tag)
            page.width = w
            waitForRendering(page)
            const room = w - 2 * page.baseItems.spacing
            const base = page.baseItems.width + page.countLabel.implicitWidth + page.tabBar.implicitWidth
            compare(page.countLabel.visible, base < room)
            compare(page.distanceGroup.visible, base + page.distanceGroup.implicitWidth < room)
            compare(page.durationGroup.visible,
                    base + page.distanceGroup.implicitWidth + page.durationGroup.implicitWidth < room)
            verify(page.tabBar.visible)
            grabImage(page).save(testHelper.artefactFolder() + "/page-footer-" + w + ".png")
        }

        function test_footerOrder() {
            fill(5)
            flightplan.distance = 1234.6
            flightplan.duration = 3725
            let shown = []
            for (let w = 1200; w >= 200; w -= 10) {
                page.width = w
                const state = [page.countLabel.visible, page.distanceGroup.visible, page.durationGroup.visible]
                if (shown.length === 0 || String(shown[shown.length - 1]) !== String(state))
                    shown.push(state)
            }
            compare(shown, [[true, true, true], [true, true, false], [true, false, false], [false, false, false]])
            verify(page.tabBar.visible)
        }

        // Each warning: the value item, the plan's stored value, the airplane's
        // limit and the message's start.
        function test_warnings_data() {
            return [
                { tag: "block fuel", item: "blockFuel", value: () => flightplan.fuel.block, field: "fuelcapacity",
                  message: "Maxium fuel tank capacity ", text: v => unit.fuelToString(v) },
                { tag: "zero fuel", item: "zfwValue", value: () => flightplan.weight.zfw, field: "mzfw",
                  message: "Maximum zero-fuel weight is ", text: v => unit.massToString(v) },
                { tag: "takeoff", item: "towValue", value: () => flightplan.weight.tow, field: "mtow",
                  message: "Maximum takeoff weight is ", text: v => unit.massToString(v) },
                { tag: "landing", item: "lwValue", value: () => flightplan.weight.lw, field: "mlw",
                  message: "Maximum landing weight is ", text: v => unit.massToString(v) }
            ]
        }

        function test_warnings(data) {
            fill(5)
            const value = page[data.item]
            const stored = data.value()
            verify(stored > 0, String(stored))
            verify(!value.warning)
            airplanes.set(data.field, airplanes.currentIndex, stored, true)
            compare(airplanes.current[data.field], stored)
            compare(data.value(), stored)
            verify(!value.warning)
            airplanes.set(data.field, airplanes.currentIndex, stored - 1, true)
            compare(airplanes.current[data.field], stored - 1)
            verify(value.warning)
            compare(value.message, data.message + data.text(stored - 1))
            compare(findChild(value, "value").color, value.red)
            if (data.tag === "block fuel") {
                page.tabBar.currentIndex = 2
                waitForRendering(page)
                const picture = grabImage(page)
                picture.save(testHelper.artefactFolder() + "/page-fuel-warning.png")
                const label = findChild(value, "value")
                const p = label.mapToItem(page, 1, label.height / 2)
                let red = false
                for (let x = Math.floor(p.x); x < p.x + label.contentWidth && !red; ++x) {
                    const c = picture.pixel(x, Math.floor(p.y))
                    red = c.r > 0.6 && c.g < 0.4 && c.b < 0.4
                }
                verify(red, "the warning's text is drawn in red")
            }
            // Without an airplane: no warning, no message, no error.
            airplanes.currentIndex = -1
            compare(airplanes.current, null)
            verify(!value.warning)
            compare(value.message, "")
            compare(page.chart.title.indexOf("(") >= 0, true)
            airplanes.currentIndex = airplaneRow
            verify(value.warning)
        }

        function test_computeButton() {
            fill(3)
            verify(!page.computeButton.enabled)
            verify(page.computeButton.tooltip.indexOf("automatically") >= 0)
            settingsFlightplan.autocompute = false
            verify(page.computeButton.enabled)
            compare(page.computeButton.tooltip, "Compute air speeds and altitudes for all waypoints")
            record.modifieds = 0
            procedureManager.setProcedure(procedure)
            verify(procedureManager.pointuids.length > 0)
            mouseClick(page.computeButton)
            verify(record.modifieds > 0)
            compare(procedureManager.pointuids, [])
            fill(1)
            verify(!page.computeButton.enabled)
        }

        function test_briefingReadWhileCurrent() {
            fill(3)
            compare(page.briefing.text, "")
            page.tabBar.currentIndex = 3
            verify(page.briefing.text.indexOf("QPBB") >= 0, page.briefing.text)
            page.tabBar.currentIndex = 0
            verify(flightplan.append(uids[3], false))
            verify(page.briefing.text.indexOf("QPCC") < 0)
            page.tabBar.currentIndex = 3
            verify(page.briefing.text.indexOf("QPCC") >= 0)
        }

        function test_tabPictures() {
            fill(5)
            for (let tab = 0; tab < 4; ++tab) {
                page.tabBar.currentIndex = tab
                for (const w of [600, 700, 800]) {
                    page.width = w
                    waitForRendering(page)
                    grabImage(page).save(testHelper.artefactFolder() + "/page-tab" + tab + "-" + w + ".png")
                }
            }
            // A hidden table keeps no rows; shown again, it has them all.
            compare(page.tableView.count, 0)
            page.tabBar.currentIndex = 0
            compare(page.tableView.count, 5)
        }

        // A change of the plan while another tab shows leaves the table hidden.
        function test_otherTabsKeepTheTableHidden_data() {
            return [ { tag: "profile", tab: 1 }, { tag: "fuel", tab: 2 }, { tag: "briefing", tab: 3 } ]
        }

        function test_otherTabsKeepTheTableHidden(data) {
            fill(3)
            page.tabBar.currentIndex = data.tab
            verify(!page.tableView.visible)
            verify(flightplan.append(uids[3], false))
            verify(flightplan.moveRow(0, 2))
            verify(!page.tableView.visible)
            compare(page.tableView.count, 0)
            page.tabBar.currentIndex = 0
            verify(page.tableView.visible)
            compare(page.tableView.count, 4)
        }

        function test_needselection() {
            fill(5)
            verify(flightplan.moveRow(1, 3))
            compare(ism.currentTableRow, 3)
        }

        function test_chartRebuiltOften() {
            fill(2)
            page.tabBar.currentIndex = 1
            for (let i = 0; i < 300; ++i) {
                if (i % 50 === 0)
                    page.visible = !page.visible
                if (i % 2 === 0)
                    verify(flightplan.append(uids[2], false))
                else
                    verify(flightplan.remove(2))
            }
            page.visible = true
            compare(flightplan.count, 2)
            compare(page.chart.count, 1)
            waitForRendering(page)
        }
    }
}
