import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/qml"
import "qrc:/qml/panel"

// The page over doubles of the plan, the airplane and the window's objects.
Item {
    id: root
    width: 1200
    height: 500

    ListModel {
        id: rows
    }

    QtObject {
        id: flightplan
        property int count: 0
        property bool empty: count === 0
        property real distance: 0
        property int duration: 0
        property int computes: 0
        property int clears: 0
        signal modified
        signal needselection(int row)
        property QtObject general: QtObject {
            property string departureCode: "LFPG"
            property string arrivalCode: "EGLL"
            property string suggestedFileName: "LFPG-EGLL"
            property string ofp: "OFP 1"
        }
        property QtObject fuel: QtObject {
            property int taxi: 100
            property int enroute: 2000
            property int totalreserve: 500
            property int block: 2600
        }
        property QtObject weight: QtObject {
            property int payload: 1000
            property int zfw: 20000
            property int tow: 22600
            property int lw: 20600
        }
        property QtObject profile: QtObject {
            id: profileDouble
            property int series: 0
            function getDistanceAxis() { return null }
            function getAltitudeAxis() { return null }
            function updateWithSeries(series) { ++profileDouble.series }
        }
        function setCount(n) {
            rows.clear()
            for (let i = 0; i < n; ++i)
                rows.append({
                    role_icon: "", role_code: "W" + i, role_uid: "U" + i, role_runway: "",
                    role_is_departure_airport: false, role_is_arrival_airport: false, role_is_last: i === n - 1,
                    role_heading_to_next: "", role_distance_to_next: "", role_altitude: "", role_altitude_icon: "",
                    role_ias: "", role_time_to_next: "", role_remaining_fuel: "", role_airway: "",
                    role_procedure_identifier: "", role_comment: "", role_tooltip: ""
                })
            count = n
            modified()
        }
        function computeProfile() { ++computes }
        function clear() { ++clears }
    }

    QtObject {
        id: airplanes
        property var current: plane
    }
    QtObject {
        id: plane
        property string name: "Phenom"
        property int fuelcapacity: 3000
        property int mzfw: 25000
        property int mtow: 30000
        property int mlw: 28000
    }
    QtObject {
        id: ism
        property int currentTableRow: -1
        property var selections: []
        signal selected(string uid)
        function selectFromRoute(row) { selections.push(row); currentTableRow = row }
    }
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
        id: procedureManager
        property int removals: 0
        function removeAll() { ++removals }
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

    Component {
        id: pageComponent
        FlightplanPanel {
            width: root.width
            height: 500
            rowModel: rows
        }
    }

    TestCase {
        name: "FlightplanPanel"
        when: windowShown

        property var page: null

        function init() {
            flightplan.distance = 0
            flightplan.duration = 0
            flightplan.setCount(0)
            settingsFlightplan.autocompute = true
            airplanes.current = plane
            page = createTemporaryObject(pageComponent, root)
            verify(page)
        }

        function test_emptyAndBack() {
            verify(!page.tabBar.enabled)
            verify(!page.clearButton.enabled)
            flightplan.setCount(3)
            page.tabBar.currentIndex = 1
            verify(page.tabBar.enabled)
            flightplan.setCount(0)
            verify(!page.tabBar.enabled)
            compare(page.tabBar.currentIndex, 1)
            flightplan.setCount(1)
            compare(page.chart.count, 0)
            flightplan.setCount(2)
            compare(page.chart.count, 1)
            compare(page.chart.series(0).name, "Altitude")
        }

        function test_footerTexts() {
            flightplan.setCount(5)
            flightplan.distance = 1234.6
            flightplan.duration = 3725
            compare(page.distanceText.text, "1,235nm")
            compare(page.durationText.text, "01:02:05")
            compare(page.countLabel.text, "5 waypoint(s)")
        }

        // The footer gives way from the right: duration, then distance, then count.
        function test_footerWidths() {
            flightplan.setCount(5)
            flightplan.distance = 1234.6
            flightplan.duration = 3725
            let shown = []
            for (let w = 1200; w >= 200; w -= 10) {
                page.width = w
                const state = [page.countLabel.visible, page.distanceGroup.visible, page.durationGroup.visible]
                if (shown.length === 0 || String(shown[shown.length - 1]) !== String(state))
                    shown.push(state)
                if (w === 600 || w === 700 || w === 800)
                    grabImage(page).save(testHelper.artefactFolder() + "/page-footer-" + page.width + ".png")
            }
            compare(shown, [[true, true, true], [true, true, false], [true, false, false], [false, false, false]])
            verify(page.tabBar.visible)
        }

        function test_warnings_data() {
            return [
                { tag: "block fuel", item: "blockFuel", field: "fuelcapacity", limit: 2599, message: "Maxium fuel tank capacity " },
                { tag: "zero fuel", item: "zfwValue", field: "mzfw", limit: 19999, message: "Maximum zero-fuel weight is " },
                { tag: "takeoff", item: "towValue", field: "mtow", limit: 22599, message: "Maximum takeoff weight is " },
                { tag: "landing", item: "lwValue", field: "mlw", limit: 20599, message: "Maximum landing weight is " }
            ]
        }

        function test_warnings(data) {
            flightplan.setCount(3)
            const value = page[data.item]
            verify(!value.warning)
            const kept = plane[data.field]
            plane[data.field] = data.limit + 1
            verify(!value.warning)
            plane[data.field] = data.limit
            verify(value.warning)
            verify(value.message.startsWith(data.message))
            compare(findChild(value, "value").color, value.red)
            if (data.tag === "block fuel") {
                page.tabBar.currentIndex = 2
                grabImage(page).save(testHelper.artefactFolder() + "/page-fuel-warning.png")
            }
            airplanes.current = null
            verify(!value.warning)
            compare(value.message, "")
            plane[data.field] = kept
        }

        function test_computeButton() {
            flightplan.setCount(3)
            verify(!page.computeButton.enabled)
            verify(page.computeButton.tooltip.indexOf("automatically") >= 0)
            settingsFlightplan.autocompute = false
            verify(page.computeButton.enabled)
            mouseClick(page.computeButton)
            compare(flightplan.computes, 1)
            compare(procedureManager.removals, 1)
        }

        function test_briefingReadWhileCurrent() {
            flightplan.setCount(3)
            compare(page.briefing.text, "")
            page.tabBar.currentIndex = 3
            compare(page.briefing.text, "OFP 1")
            page.tabBar.currentIndex = 0
            flightplan.general.ofp = "OFP 2"
            flightplan.modified()
            compare(page.briefing.text, "OFP 1")
            page.tabBar.currentIndex = 3
            compare(page.briefing.text, "OFP 2")
        }

        function test_tabPictures() {
            flightplan.setCount(5)
            flightplan.distance = 420
            flightplan.duration = 3725
            for (let tab = 0; tab < 4; ++tab) {
                page.tabBar.currentIndex = tab
                for (const w of [600, 700, 800]) {
                    page.width = w
                    waitForRendering(page)
                    grabImage(page).save(testHelper.artefactFolder() + "/page-tab" + tab + "-" + w + ".png")
                }
            }
            compare(page.tableView.count, 5)
        }

        function test_needselection() {
            ism.selections = []
            flightplan.needselection(2)
            compare(ism.selections, [2])
        }

        function test_chartRebuiltOften() {
            for (let i = 0; i < 300; ++i) {
                if (i % 50 === 0)
                    page.visible = !page.visible
                flightplan.setCount(2 + i % 3)
            }
            page.visible = true
            compare(page.chart.count, 1)
        }
    }
}
