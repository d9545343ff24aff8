import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/qml"
import Corvane.Point
import "qrc:/qml/delegate"

// The table over a five-waypoint plan double that, like the plan, rebuilds
// its rows after each change and records the calls.
Item {
    id: root
    width: 800
    height: 400

    function waypoint(code, last) {
        return {
            role_icon: "", role_code: code, role_uid: "UID-" + code, role_runway: "",
            role_is_departure_airport: code === "LFPG", role_is_arrival_airport: last && code === "EGLL",
            role_is_last: last, role_heading_to_next: last ? "" : "45°", role_distance_to_next: last ? "" : "12nm",
            role_altitude: "FL120", role_altitude_icon: "", role_ias: "250kts", role_time_to_next: last ? "" : "3m",
            role_remaining_fuel: "800kg", role_airway: last ? "" : "UN860", role_procedure_identifier: "",
            role_comment: "<b>x", role_tooltip: "tip " + code,
            role_type: code.length === 4 ? Point.AIRP : Point.FIX, role_type_string: code.length === 4 ? "Airport" : "FIX",
            role_procedure_uid: "", role_procedure_type: "", role_available_procedures: [],
            role_procedure_all_transitions: [], role_available_runways: []
        }
    }

    ListModel {
        id: rows
    }

    QtObject {
        id: flightplan
        property var codes: []
        property int count: codes.length
        property var calls: []
        function rebuild() {
            rows.clear()
            for (let i = 0; i < codes.length; ++i)
                rows.append(Object.assign(root.waypoint(codes[i], i === codes.length - 1), {role_index: i}))
        }
        function reset(list) {
            codes = list
            calls = []
            rebuild()
        }
        function moveRow(from, to) {
            calls.push("moveRow " + from + " " + to)
            if (from === to || from < 0 || to < 0 || from >= codes.length || to >= codes.length)
                return false
            const list = codes.slice()
            const moved = list.splice(from, 1)[0]
            list.splice(to, 0, moved)
            codes = list
            rebuild()
            return true
        }
        function moveUp(row) { calls.push("moveUp " + row); return true }
        function moveDown(row) { calls.push("moveDown " + row); return true }
        function remove(row) {
            calls.push("remove " + row)
            const list = codes.slice()
            list.splice(row, 1)
            codes = list
            rebuild()
            return true
        }
    }

    QtObject {
        id: ism
        property int currentTableRow: -1
        property var calls: []
        function selectFromRoute(row) {
            calls.push("select " + row)
            currentTableRow = row
        }
        function setHovered(hovered, uid) { calls.push("hover " + hovered + " " + uid) }
    }

    QtObject {
        id: waypointEditDialog
        property string code
        property int index: -1
        property int opens: 0
        function open() { ++opens }
    }

    ListView {
        id: tableView
        width: 800
        height: 300
        interactive: false
        model: WaypointDelegateModel {
            id: visualModel
            view: tableView
            model: rows
        }
    }

    Rectangle {
        // The footer under the table.
        y: 320
        width: 800
        height: 40
    }

    TestCase {
        name: "WaypointTable"
        when: windowShown

        function init() {
            tableView.width = 800
            flightplan.reset(["LFPG", "ABC", "DEF", "GHI", "EGLL"])
            ism.calls = []
            ism.currentTableRow = -1
            waypointEditDialog.opens = 0
            waitForRendering(tableView)
        }

        function row(i) { return tableView.itemAtIndex(i) }

        function viewOrder() {
            const list = []
            for (let i = 0; i < visualModel.items.count; ++i)
                list.push(visualModel.items.get(i).model.role_code)
            return list
        }

        function test_columns_data() {
            return [
                { tag: "600", width: 600, ias: true, time: false, fuel: false },
                { tag: "700", width: 700, ias: true, time: true, fuel: false },
                { tag: "800", width: 800, ias: true, time: true, fuel: true }
            ]
        }

        function test_columns(data) {
            tableView.width = data.width
            waitForRendering(tableView)
            const r = row(1)
            compare(r.width, data.width)
            compare(findChild(r, "col4").visible, data.ias)
            compare(findChild(r, "col5").visible, data.time)
            compare(findChild(r, "col6").visible, data.fuel)
            compare(findChild(r, "col7").visible, true)
            const last = row(4)
            verify(!findChild(last, "col1").visible)
            verify(!findChild(last, "col2").visible)
            compare(findChild(r, "col9").text, "<b>x")
            grabImage(tableView).save(testHelper.artefactFolder() + "/table-" + data.width + ".png")
        }

        function test_endButtons() {
            const first = row(0)
            verify(first.runwayButton.visible)
            compare(first.runwayButton.text, "RW-")
            compare(first.procedureButton.text, "No SID")
            compare(row(4).procedureButton.text, "No STAR")
            verify(!row(2).runwayButton.visible)
        }

        function test_rowButtons() {
            mouseMove(row(0), 300, 20)
            verify(row(0).removeButton.visible)
            verify(!row(0).upButton.visible)
            verify(row(0).downButton.visible)
            mouseMove(row(4), 300, 20)
            verify(row(4).upButton.visible)
            verify(!row(4).downButton.visible)
            mouseMove(row(2), 300, 20)
            verify(row(2).upButton.visible && row(2).downButton.visible)
        }

        function clickOn(r, button) {
            mouseMove(r, 300, 20)
            const p = button.mapToItem(r, button.width / 2, button.height / 2)
            mouseClick(r, p.x, p.y)
        }

        // The row's own menu; its removal rebuilds every row, the menu's among them.
        function test_contextMenu() {
            mouseClick(row(2), 300, 20, Qt.RightButton)
            const loader = row(2).waypointMenu
            verify(loader.opened)
            const menu = loader.item
            wait(0)
            const texts = []
            for (let i = 0; i < menu.count; ++i)
                texts.push(menu.itemAt(i).text)
            compare(texts, ["Waypoint DEF", "FIX information", "Waypoint info", "Edit waypoint...", "SID/STAR...",
                            "Remove waypoint", "Move up", "Move down", "Duplicate waypoint"])
            menu.itemAt(5).triggered()
            compare(flightplan.calls, ["remove 2"])
            compare(viewOrder(), ["LFPG", "ABC", "GHI", "EGLL"])
            waitForRendering(tableView)
            mouseClick(row(0), 300, 20, Qt.RightButton)
            verify(row(0).waypointMenu.opened)
            wait(0)
            compare(row(0).waypointMenu.item.itemAt(4).text, "Runway...")
            row(0).waypointMenu.item.close()
        }

        function test_remove() {
            clickOn(row(3), row(3).removeButton)
            compare(ism.calls.filter(c => c.startsWith("select")), ["select 3"])
            compare(flightplan.calls, ["remove 3"])
        }

        function test_moveDown() {
            clickOn(row(2), row(2).downButton)
            compare(flightplan.calls, ["moveDown 2"])
        }

        function test_hiddenButtonsNeverAnswer() {
            // Where row 0's move-up would be, the click only selects.
            mouseMove(row(1), 300, 20)
            const up = row(1).upButton.mapToItem(row(1), 5, 5)
            mouseClick(row(0), up.x, up.y)
            compare(flightplan.calls, [])
            compare(ism.currentTableRow, 0)
        }

        function test_doubleClick() {
            mouseDoubleClickSequence(row(2), 200, 20)
            compare(waypointEditDialog.opens, 1)
            compare(waypointEditDialog.code, "DEF")
            compare(waypointEditDialog.index, 2)
        }

        function test_hover() {
            mouseMove(row(1), 200, 20)
            mouseMove(root, 790, 390)
            verify(ism.calls.indexOf("hover true UID-ABC") >= 0)
            verify(ism.calls.indexOf("hover false UID-ABC") >= 0)
        }

        // Each drag: the row pressed, the pointer's path as row-relative y
        // offsets from the press, and the moveRow expected (or none).
        function test_drag_data() {
            return [
                { tag: "first below the last", row: 0, path: [10, 40, 80, 120, 160, 200, 260], call: "moveRow 0 4",
                  order: ["ABC", "DEF", "GHI", "EGLL", "LFPG"] },
                { tag: "first over the footer", row: 0, path: [10, 60, 120, 180, 240, 300], call: "moveRow 0 4",
                  order: ["ABC", "DEF", "GHI", "EGLL", "LFPG"] },
                { tag: "last to the top", row: 4, path: [-10, -60, -120, -160], call: "moveRow 4 0",
                  order: ["EGLL", "LFPG", "ABC", "DEF", "GHI"] },
                { tag: "second to third", row: 1, path: [10, 25, 40], call: "moveRow 1 2",
                  order: ["LFPG", "DEF", "ABC", "GHI", "EGLL"] },
                { tag: "back in place", row: 2, path: [10, 40, 0], call: null,
                  order: ["LFPG", "ABC", "DEF", "GHI", "EGLL"] },
                { tag: "no movement", row: 2, path: [], call: null,
                  order: ["LFPG", "ABC", "DEF", "GHI", "EGLL"] }
            ]
        }

        function test_drag(data) {
            const r = row(data.row)
            const x = 200
            const y = 20
            const start = r.mapToItem(root, x, y)
            mousePress(root, start.x, start.y)
            // The pointer goes through each point of the path in 5-pixel steps.
            let at = 0
            for (let i = 0; i < data.path.length; ++i) {
                const target = data.path[i]
                while (at !== target) {
                    at += Math.max(-5, Math.min(5, target - at))
                    mouseMove(root, start.x, start.y + at)
                    wait(5)
                }
            }
            const end = data.path.length ? data.path[data.path.length - 1] : 0
            mouseRelease(root, start.x, start.y + end)
            wait(20)
            const moves = flightplan.calls.filter(c => c.startsWith("moveRow") && !c.endsWith(" " + data.row + " " + data.row))
            compare(moves, data.call ? [data.call] : [])
            compare(flightplan.codes, data.order)
            compare(viewOrder(), flightplan.codes)
            if (data.path.length === 0)
                compare(ism.currentTableRow, data.row)
        }
    }
}
