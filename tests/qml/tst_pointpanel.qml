import QtQuick
import QtQuick.Controls
import QtTest
import Corvane.Point
import "qrc:/qml"
import "qrc:/qml/panel"

// The panel over the program's point list, selection and plan, searching
// points of the test store.
Item {
    id: root
    width: 400
    height: 600

    Component {
        id: panelComponent
        PointPanel {
            width: 400
            height: 600
        }
    }

    TestCase {
        name: "PointPanel"
        when: windowShown

        property var panel: null
        property var uids: ({})
        // Every row with an empty search and the default boxes.
        property int allRows: 0

        function initTestCase() {
            const points = [[Point.AIRP, "QZPA"], [Point.NDB, "QZPB"], [Point.VOR, "QZX"], [Point.DME, "QZPD"],
                            [Point.FIX, "QZPF"], [Point.AIRP, "QZK"], [Point.ILS, "QZPI"]]
            for (let i = 0; i < points.length; ++i)
                uids[points[i][1]] = testHelper.addPoint(points[i][0], 46 + i * 0.1, 7, points[i][1])
        }

        function init() {
            flightplan.clear(false)
            // Each panel starts with an empty search.
            pointListModel.setTextFilter("")
            panel = createTemporaryObject(panelComponent, root)
            verify(panel)
            waitForRendering(panel)
            ism.clear()
            allRows = pointListModel.rowCount()
        }

        function cleanupTestCase() {
            flightplan.clear(false)
        }

        // The codes of this test's points in list order.
        function codes() {
            const list = []
            for (let i = 0; i < panel.list.count; ++i) {
                const item = rowAt(i)
                const code = item.role_list_text.split("\t")[0]
                if (code.startsWith("QZ"))
                    list.push(code)
            }
            return list
        }

        function rowAt(row) {
            panel.list.positionViewAtIndex(row, ListView.Contain)
            return panel.list.itemAtIndex(row)
        }

        function type(keys) {
            for (let i = 0; i < keys.length; ++i) {
                const c = keys[i]
                if (c === "-")
                    keyClick(Qt.Key_Backspace)
                else if (c !== c.toLowerCase())
                    keyClick(c, Qt.ShiftModifier)
                else
                    keyClick(c)
            }
        }

        function test_typeMasks() {
            // At start: airports, NDBs, VORs and DMEs; no fix, never an ILS.
            compare(codes(), ["QZK", "QZPA", "QZPB", "QZPD", "QZX"])
            compare(panel.countLabel.text, panel.list.count + " points filtered")
            mouseClick(panel.vorBox)
            compare(codes(), ["QZK", "QZPA", "QZPB"])
            verify(panel.list.count <= allRows - 2)
            mouseClick(panel.fixBox)
            compare(codes(), ["QZK", "QZPA", "QZPB", "QZPF"])
            mouseClick(panel.aptBox)
            mouseClick(panel.ndbBox)
            compare(codes(), ["QZPF"])
            verify(!panel.fixBox.activeFocus)
            mouseClick(panel.aptBox)
            mouseClick(panel.ndbBox)
            mouseClick(panel.vorBox)
            mouseClick(panel.fixBox)
            compare(panel.list.count, allRows)
        }

        // Each step: keys typed (a "-" erases one character), then this
        // test's rows of the list; a selection made before is cleared.
        function test_search_data() {
            return [
                { tag: "one letter", keys: "q", rows: null },
                { tag: "two letters", keys: "qz", rows: ["QZK", "QZPA", "QZPB", "QZPD", "QZX"] },
                { tag: "one erased", keys: "qz-", rows: ["QZK", "QZPA", "QZPB", "QZPD", "QZX"] },
                { tag: "a third", keys: "qz-zp", rows: ["QZPA", "QZPB", "QZPD"] },
                { tag: "third erased", keys: "qzp-", rows: ["QZK", "QZPA", "QZPB", "QZPD", "QZX"] },
                { tag: "all erased", keys: "qzp---", rows: null },
                { tag: "capitals", keys: "QZP", rows: ["QZPA", "QZPB", "QZPD"] },
                { tag: "mixed", keys: "qZp", rows: ["QZPA", "QZPB", "QZPD"] },
                { tag: "code and region", keys: "qzx lf", rows: [] }
            ]
        }

        function test_search(data) {
            panel.search.forceActiveFocus()
            ism.selectFromList(0)
            compare(ism.currentListRow, 0)
            type(data.keys)
            compare(ism.currentListRow, -1)
            verify(!ism.hasSelection)
            if (data.rows === null) {
                // Every point of the checked types.
                compare(panel.list.count, allRows)
            } else {
                compare(codes(), data.rows)
                compare(panel.list.count, data.rows.length)
            }
            compare(panel.countLabel.text, panel.list.count + " points filtered")
            compare(panel.clearButton.enabled, panel.search.text !== "")
            if (data.tag === "a third")
                grabImage(panel).save(testHelper.artefactFolder() + "/points-search.png")
        }

        function test_enterEscapeClear() {
            panel.search.forceActiveFocus()
            type("qzp")
            keyClick(Qt.Key_Return)
            compare(ism.currentListRow, 0)
            compare(ism.currentUID, uids.QZPA)
            compare(panel.list.currentIndex, 0)
            verify(!panel.search.activeFocus)
            panel.search.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            compare(panel.search.text, "")
            compare(panel.list.count, allRows)
            verify(!panel.search.activeFocus)
            verify(!ism.hasSelection)
            // Enter on an empty list selects nothing.
            panel.search.forceActiveFocus()
            type("qzqz")
            compare(panel.list.count, 0)
            keyClick(Qt.Key_Enter)
            verify(!ism.hasSelection)
            compare(ism.currentListRow, -1)
            verify(panel.clearButton.enabled)
            mouseClick(panel.clearButton)
            compare(panel.search.text, "")
            verify(!panel.clearButton.enabled)
            verify(!panel.search.activeFocus)
            compare(panel.list.count, allRows)
        }

        function searchFor(text) {
            panel.search.text = text
            waitForRendering(panel)
        }

        function test_rowClicks() {
            searchFor("qzp")
            const row = rowAt(1)
            verify(row)
            compare(row.role_uid, uids.QZPB)
            mouseClick(row, 50, 20)
            compare(ism.currentListRow, 1)
            compare(ism.currentUID, uids.QZPB)
            compare(panel.list.currentIndex, 1)
            verify(row.highlighted)
            // A right click does not select; it opens the row's own menu on its
            // roles, which holds the pointer until it closes.
            const other = rowAt(0)
            mouseClick(other, 50, 20, Qt.RightButton)
            compare(ism.currentListRow, 1)
            const loader = findChild(other, "menuLoader")
            verify(loader.opened)
            compare(loader.item.itemAt(0).text, "Airport QZPA")
            loader.item.close()
            tryCompare(loader, "active", false)
            mouseDoubleClickSequence(row, 50, 20)
            compare(flightplan.count, 1)
            compare(flightplan.uidAt(0), uids.QZPB)
            // Once more: the plan refuses a point it holds.
            mouseDoubleClickSequence(rowAt(1), 50, 20)
            compare(flightplan.count, 1)
        }

        function test_rowButton() {
            searchFor("qzp")
            const row = rowAt(0)
            compare(row.role_uid, uids.QZPA)
            compare(row.rowButton, null)
            mouseMove(row, 50, 20)
            tryVerify(() => row.rowButton !== null && row.rowButton.visible)
            compare(row.rowButton.source, "qrc:/fa/solid/circle-plus.svg")
            // Additions made elsewhere turn it into a minus.
            verify(flightplan.append(uids.QZPA, false))
            verify(flightplan.append(uids.QZPB, false))
            verify(flightplan.duplicate(0))
            compare(flightplan.count, 3)
            compare(row.rowButton.source, "qrc:/fa/solid/circle-minus.svg")
            // The first waypoint on the point goes; the second keeps the minus.
            mouseClick(row.rowButton)
            compare(flightplan.count, 2)
            compare(row.rowButton.source, "qrc:/fa/solid/circle-minus.svg")
            mouseClick(row.rowButton)
            compare(flightplan.count, 1)
            compare(flightplan.uidAt(0), uids.QZPB)
            compare(row.rowButton.source, "qrc:/fa/solid/circle-plus.svg")
            mouseClick(row.rowButton)
            compare(flightplan.count, 2)
            verify(flightplan.contains(uids.QZPA))
            compare(row.rowButton.source, "qrc:/fa/solid/circle-minus.svg")
            verify(!row.rowButton.activeFocus)
        }

        function test_textIsPlain() {
            const uid = testHelper.addPoint(Point.NDB, 46.5, 7.5, "QY<b>B")
            searchFor("qy<b>")
            const row = rowAt(0)
            compare(row.role_uid, uid)
            const label = findChild(row, "listText")
            compare(label.textFormat, Text.PlainText)
            verify(label.text.startsWith("QY<b>B\t"))
        }
    }
}
