import QtQuick
import QtQuick.Controls
import QtTest
import Corvane.Waypoint
import "qrc:/qml"
import Corvane.Point
import "qrc:/qml/delegate"

// The table over the program's plan of five waypoints of the test store;
// the window's edit dialog is a recorder.
Item {
    id: root
    width: 800
    height: 400

    QtObject {
        id: waypointEditDialog
        property string code
        property int index: -1
        property int opens: 0
        function open() { ++opens }
    }

    // What the plan does, as the page sees it.
    QtObject {
        id: record
        property int resets: 0
        property var selections: []
    }
    Connections {
        target: flightplan
        function onModelReset() { ++record.resets }
        // As the page does: the row the plan asks for becomes the selection.
        function onNeedselection(row) {
            record.selections.push(row)
            ism.selectFromRoute(row)
        }
    }

    ListView {
        id: tableView
        width: 800
        height: 300
        interactive: false
        cacheBuffer: 0
        model: WaypointDelegateModel {
            id: visualModel
            view: tableView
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

        property var uids: ({})
        readonly property var codes: ["QTDEP", "QTAA", "QTBB", "QTCC", "QTARR"]

        function initTestCase() {
            uids = {
                QTDEP: testHelper.addPoint(1, 44.0, 1.0, "QTDEP"),
                QTAA: testHelper.addPoint(11, 44.4, 1.6, "QTAA"),
                QTBB: testHelper.addPoint(11, 44.8, 2.2, "QTBB"),
                QTCC: testHelper.addPoint(11, 45.2, 2.8, "QTCC"),
                QTARR: testHelper.addPoint(1, 45.6, 3.4, "QTARR")
            }
        }

        function init() {
            tableView.width = 800
            flightplan.clear(false)
            for (const code of codes)
                verify(flightplan.append(uids[code], false), code)
            const comment = flightplan.index(1, 0)
            verify(flightplan.setData(comment, "<b>x", Waypoint.Comment))
            ism.clear()
            record.resets = 0
            record.selections = []
            waypointEditDialog.opens = 0
            mouseMove(root, 790, 390)
            waitForRendering(tableView)
            compare(tableView.count, 5)
            // The rows of the plan's reset come with the view's next layout.
            tableView.forceLayout()
            tryVerify(() => row(0) !== null && row(4) !== null)
        }

        function cleanupTestCase() {
            flightplan.clear(false)
        }

        function row(i) { return tableView.itemAtIndex(i) }

        function viewOrder() {
            const list = []
            for (let i = 0; i < visualModel.items.count; ++i)
                list.push(visualModel.items.get(i).model.role_code)
            return list
        }

        function planOrder() {
            const list = []
            for (let i = 0; i < flightplan.count; ++i)
                list.push(flightplan.codeAt(i))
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
            verify(r.role_ias !== "")
            compare(findChild(r, "col4").visible, data.ias)
            compare(findChild(r, "col5").visible, data.time)
            compare(findChild(r, "col6").visible, data.fuel)
            verify(findChild(r, "col1").visible)
            verify(findChild(r, "col2").visible)
            const last = row(4)
            verify(!findChild(last, "col1").visible)
            verify(!findChild(last, "col2").visible)
            compare(findChild(r, "col9").text, "<b>x")
            compare(findChild(r, "col9").textFormat, Text.PlainText)
            grabImage(tableView).save(testHelper.artefactFolder() + "/table-" + data.width + ".png")
        }

        function test_endButtons() {
            const first = row(0)
            verify(first.runwayButton.visible)
            compare(first.runwayButton.text, "RW-")
            compare(first.procedureButton.text, "No SID")
            verify(row(4).runwayButton.visible)
            compare(row(4).procedureButton.text, "No STAR")
            compare(row(2).runwayButton, null)
            verify(!findChild(row(2), "col8").visible)
            compare(row(2).procedureButton, null)
        }

        // The buttons of the first, a middle and the last row.
        function test_rowButtons_data() {
            return [
                { tag: "first", row: 0, up: false, down: true },
                { tag: "middle", row: 2, up: true, down: true },
                { tag: "last", row: 4, up: true, down: false }
            ]
        }

        function test_rowButtons(data) {
            const r = row(data.row)
            // Made only while the pointer is over the row.
            compare(r.removeButton, null)
            mouseMove(r, 300, 20)
            tryVerify(() => r.removeButton !== null && r.removeButton.visible)
            verify(r.menuButton.visible)
            compare(r.upButton.visible, data.up)
            compare(r.downButton.visible, data.down)
        }

        function clickOn(r, name) {
            mouseMove(r, 300, 20)
            tryVerify(() => r[name] !== null && r[name].visible)
            const button = r[name]
            const p = button.mapToItem(r, button.width / 2, button.height / 2)
            mouseClick(r, p.x, p.y)
        }

        // The row's own menu; its removal rebuilds every row, the menu's among them.
        function test_contextMenu() {
            const code = planOrder()[2]
            mouseClick(row(2), 300, 20, Qt.RightButton)
            const loader = row(2).waypointMenu
            verify(loader.opened)
            const menu = loader.item
            wait(0)
            const texts = []
            for (let i = 0; i < menu.count; ++i)
                texts.push(menu.itemAt(i).text)
            compare(texts, ["Waypoint " + code, "FIX information", "Waypoint info", "Edit waypoint...", "SID/STAR...",
                            "Remove waypoint", "Move up", "Move down", "Duplicate waypoint"])
            const left = planOrder()
            left.splice(2, 1)
            menu.itemAt(5).triggered()
            compare(planOrder(), left)
            compare(viewOrder(), planOrder())
            waitForRendering(tableView)
            mouseClick(row(0), 300, 20, Qt.RightButton)
            verify(row(0).waypointMenu.opened)
            wait(0)
            compare(row(0).waypointMenu.item.itemAt(4).text, "Runway...")
            row(0).waypointMenu.item.close()
        }

        function test_remove() {
            clickOn(row(3), "removeButton")
            compare(planOrder(), ["QTDEP", "QTAA", "QTBB", "QTARR"])
            compare(viewOrder(), planOrder())
        }

        function test_moveDown() {
            clickOn(row(2), "downButton")
            compare(planOrder(), ["QTDEP", "QTAA", "QTCC", "QTBB", "QTARR"])
            compare(record.selections, [3])
            compare(ism.currentTableRow, 3)
            compare(viewOrder(), planOrder())
        }

        function test_hiddenButtonsNeverAnswer() {
            // Where row 0's move-up would be, the click only selects.
            mouseMove(row(1), 300, 20)
            tryVerify(() => row(1).upButton !== null && row(1).upButton.visible)
            const up = row(1).upButton.mapToItem(row(1), 5, 5)
            const down = row(1).downButton.mapToItem(row(1), 5, 5)
            mouseClick(row(0), up.x, up.y)
            compare(record.resets, 0)
            compare(planOrder(), codes)
            compare(ism.currentTableRow, 0)
            // Nor does the last row's move-down.
            mouseClick(row(4), down.x, down.y)
            compare(record.resets, 0)
            compare(ism.currentTableRow, 4)
        }

        // A right click selects and pops the waypoint menu up at the pointer,
        // every time anew.
        function test_rightClicks() {
            const r = row(2)
            // The row's mouse area covers the whole row.
            compare(r.area.height, r.height)
            compare(r.area.mapToItem(r, 0, 0).y, 0)
            mouseClick(r, 200, 15, Qt.RightButton)
            compare(ism.currentTableRow, 2)
            verify(r.waypointMenu.active)
            compare(r.waypointMenu.x, 200)
            compare(r.waypointMenu.y, 15)
            // The open menu holds the pointer until it closes.
            r.waypointMenu.item.close()
            tryCompare(r.waypointMenu, "active", false)
            mouseClick(r, 260, 37, Qt.RightButton)
            verify(r.waypointMenu.active)
            compare(r.waypointMenu.x, 260)
            compare(r.waypointMenu.y, 37)
            compare(planOrder(), codes)
        }

        // After a move (a reset) the rows are new: each shows its own
        // waypoint, none has a menu open or a drag under way.
        function test_rowsAfterAReset() {
            const r = row(2)
            mouseClick(r, 200, 15, Qt.RightButton)
            verify(r.waypointMenu.active)
            verify(flightplan.moveRow(0, 4))
            tableView.forceLayout()
            tryVerify(() => row(4) !== null)
            for (let i = 0; i < 5; ++i) {
                compare(row(i).role_code, flightplan.codeAt(i))
                compare(row(i).index, i)
                compare(row(i).modelIndex, -1)
                verify(!row(i).waypointMenu.active)
            }
            compare(viewOrder(), planOrder())
        }

        function test_doubleClick() {
            mouseDoubleClickSequence(row(2), 200, 20)
            compare(waypointEditDialog.opens, 1)
            compare(waypointEditDialog.code, "QTBB")
            compare(waypointEditDialog.index, 2)
            compare(ism.currentTableRow, 2)
            compare(record.resets, 0)
        }

        function test_hover() {
            mouseMove(row(1), 200, 20)
            compare(ism.hoveredOrCurrentUID, uids.QTAA)
            mouseMove(root, 790, 390)
            compare(ism.hoveredOrCurrentUID, "")
        }

        // Each drag: the row pressed, the pointer's path as y offsets from the
        // press, and the one plan move expected (from, to), or none.
        function test_drag_data() {
            return [
                { tag: "first below the last", row: 0, path: [10, 40, 80, 120, 160, 200, 240], move: [0, 4] },
                { tag: "first over the footer", row: 0, path: [10, 60, 120, 180, 240, 310], move: [0, 4] },
                { tag: "second below the last", row: 1, path: [40, 120, 200], move: [1, 4] },
                { tag: "last to the top", row: 4, path: [-10, -60, -120, -160], move: [4, 0] },
                { tag: "last above the table", row: 4, path: [-80, -200], move: [4, 0] },
                { tag: "second to third", row: 1, path: [10, 25, 40], move: [1, 2] },
                { tag: "third to first and back to second", row: 2, path: [-40, -80, -40], move: [2, 1] },
                { tag: "back in place", row: 2, path: [10, 40, 0], move: null },
                { tag: "in place below", row: 4, path: [20, 60], move: null },
                { tag: "no movement", row: 2, path: [], move: null }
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
                // The view follows the handle while the plan stays.
                compare(planOrder(), codes)
            }
            mouseRelease(root, start.x, start.y + at)
            wait(20)
            const expected = codes.slice()
            if (data.move)
                expected.splice(data.move[1], 0, expected.splice(data.move[0], 1)[0])
            compare(planOrder(), expected)
            compare(record.resets, data.move ? 1 : 0)
            compare(record.selections, data.move ? [data.move[1]] : [])
            compare(viewOrder(), planOrder())
            if (data.path.length === 0)
                compare(ism.currentTableRow, data.row)
        }
    }
}
