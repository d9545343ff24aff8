import QtQuick
import QtQuick.Controls
import QtTest
import Corvane.Point
import "qrc:/qml"
import "qrc:/qml/panel"

// The panel reaches the point list, the selection and the plan by name:
// the doubles here filter like the list and record every call.
Item {
    id: root
    width: 400
    height: 600

    readonly property var points: [
        { uid: "AP-LFPG", type: Point.AIRP, text: "LFPG\tParis Charles de Gaulle" },
        { uid: "AP-LFPO", type: Point.AIRP, text: "LFPO\tParis Orly" },
        { uid: "NDB-LF", type: Point.NDB, text: "LF\tLima Fox" },
        { uid: "VOR-LFP", type: Point.VOR, text: "LFP\tLafayette" },
        { uid: "DME-LFD", type: Point.DME, text: "LFD\tLefort" },
        { uid: "FIX-LFXA", type: Point.FIX, text: "LFXA\t<b>fix</b>" },
        { uid: "AP-EGLL", type: Point.AIRP, text: "EGLL\tLondon Heathrow" }
    ]

    ListModel {
        id: pointListModel
        property string filter: ""
        property int mask: 0
        property var textCalls: []
        property var typeCalls: []

        function refill() {
            clear()
            for (let i = 0; i < root.points.length; ++i) {
                const p = root.points[i]
                if ((mask & (1 << p.type)) && p.text.toLowerCase().indexOf(filter) >= 0)
                    append({ role_uid: p.uid, role_icon: "", role_list_text: p.text, role_code: p.text.split("\t")[0],
                             role_type: p.type, role_type_string: p.uid.split("-")[0], role_bounding: "" })
            }
        }
        function setTextFilter(text) {
            textCalls.push(text)
            filter = text.toLowerCase()
            refill()
        }
        function setTypeFilter(visible, type) {
            typeCalls.push([visible, type])
            mask = visible ? (mask | (1 << type)) : (mask & ~(1 << type))
            refill()
        }
        function reset() {
            filter = ""
            mask = 0
            textCalls = []
            typeCalls = []
            clear()
        }
    }

    QtObject {
        id: ism
        property int currentListRow: -1
        property int clears: 0
        property var selections: []
        function clear() {
            ++clears
            currentListRow = -1
        }
        function selectFromList(row) {
            if (row < 0 || row >= pointListModel.count)
                return
            selections.push(row)
            currentListRow = row
        }
    }

    QtObject {
        id: flightplan
        property QtObject general: QtObject {
            property var waypointuids: []
        }
        property var calls: []
        function add(uid) {
            calls.push("add " + uid)
            general.waypointuids = general.waypointuids.concat([uid])
            return true
        }
        function remove(uid) {
            calls.push("remove " + uid)
            const uids = general.waypointuids.slice()
            uids.splice(uids.indexOf(uid), 1)
            general.waypointuids = uids
            return true
        }
    }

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

        function init() {
            pointListModel.reset()
            ism.clears = 0
            ism.selections = []
            ism.currentListRow = -1
            flightplan.calls = []
            flightplan.general.waypointuids = []
            panel = createTemporaryObject(panelComponent, root)
            verify(panel)
            waitForRendering(panel)
        }

        function uids() {
            const list = []
            for (let i = 0; i < pointListModel.count; ++i)
                list.push(pointListModel.get(i).role_uid)
            return list
        }

        function rowAt(row) {
            panel.list.positionViewAtIndex(row, ListView.Contain)
            return panel.list.itemAtIndex(row)
        }

        function test_typeMasks() {
            compare(pointListModel.typeCalls, [[true, Point.AIRP], [true, Point.NDB], [true, Point.VOR],
                                               [true, Point.DME], [false, Point.FIX]])
            compare(uids(), ["AP-LFPG", "AP-LFPO", "NDB-LF", "VOR-LFP", "DME-LFD", "AP-EGLL"])
            tryCompare(panel.countLabel, "text", "6 points filtered")
            pointListModel.typeCalls = []
            mouseClick(panel.vorBox)
            compare(pointListModel.typeCalls, [[false, Point.VOR], [false, Point.DME]])
            compare(uids(), ["AP-LFPG", "AP-LFPO", "NDB-LF", "AP-EGLL"])
            mouseClick(panel.fixBox)
            compare(uids(), ["AP-LFPG", "AP-LFPO", "NDB-LF", "FIX-LFXA", "AP-EGLL"])
            verify(!panel.fixBox.activeFocus)
        }

        // Each step: keys typed (a "-" erases one character), then the text
        // filter of the list, its rows, the selection clears so far.
        function test_search_data() {
            return [
                { tag: "one letter", keys: "l", filter: "", rows: 6, clears: 1 },
                { tag: "two letters", keys: "lf", filter: "lf", rows: 5, clears: 2 },
                { tag: "one erased", keys: "lf-", filter: "lf", rows: 5, clears: 3 },
                { tag: "a third", keys: "lf-fp", filter: "lfp", rows: 3, clears: 5 },
                { tag: "all erased", keys: "lfp---", filter: "", rows: 6, clears: 6 },
                { tag: "capitals", keys: "LFP", filter: "lfp", rows: 3, clears: 3 }
            ]
        }

        function test_search(data) {
            panel.search.forceActiveFocus()
            for (let i = 0; i < data.keys.length; ++i) {
                const c = data.keys[i]
                if (c === "-")
                    keyClick(Qt.Key_Backspace)
                else if (c === c.toUpperCase())
                    keyClick(c, Qt.ShiftModifier)
                else
                    keyClick(c)
            }
            compare(pointListModel.filter, data.filter)
            compare(pointListModel.count, data.rows)
            compare(ism.clears, data.clears)
            tryCompare(panel.countLabel, "text", data.rows + " points filtered")
            if (data.tag === "a third")
                grabImage(panel).save(testHelper.artefactFolder() + "/points-search.png")
        }

        function test_escapeEnterClear() {
            panel.search.forceActiveFocus()
            keyClick("l")
            keyClick("f")
            keyClick("p")
            keyClick(Qt.Key_Return)
            compare(ism.selections, [0])
            verify(!panel.search.activeFocus)
            panel.search.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            compare(panel.search.text, "")
            compare(pointListModel.filter, "")
            verify(!panel.search.activeFocus)
            // Enter on an empty list selects nothing.
            panel.search.forceActiveFocus()
            keyClick("z")
            keyClick("z")
            compare(pointListModel.count, 0)
            keyClick(Qt.Key_Enter)
            compare(ism.selections, [0])
            verify(panel.clearButton.enabled)
            mouseClick(panel.clearButton)
            compare(panel.search.text, "")
            verify(!panel.clearButton.enabled)
            compare(pointListModel.count, 6)
        }

        function test_rowClicks() {
            const row = rowAt(1)
            verify(row)
            compare(row.role_uid, "AP-LFPO")
            mouseClick(row, 50, 20)
            compare(ism.selections, [1])
            compare(panel.list.currentIndex, 1)
            verify(row.highlighted)
            mouseClick(row, 50, 20, Qt.RightButton)
            compare(ism.selections, [1])
            // The row's own menu, on its roles; it holds the pointer until it closes.
            const loader = findChild(row, "menuLoader")
            verify(loader.opened)
            compare(loader.item.itemAt(0).text, "AP LFPO")
            loader.item.close()
            tryCompare(loader, "active", false)
            mouseDoubleClickSequence(row, 50, 20)
            compare(flightplan.calls, ["add AP-LFPO"])
        }

        function test_rowButton() {
            const row = rowAt(0)
            verify(!row.rowButton.visible)
            mouseMove(row, 50, 20)
            tryCompare(row.rowButton, "visible", true)
            compare(row.rowButton.source, "qrc:/fa/solid/circle-plus.svg")
            // Additions made elsewhere turn it into a minus.
            flightplan.general.waypointuids = ["AP-LFPG", "NDB-LF", "AP-LFPG"]
            compare(row.rowButton.source, "qrc:/fa/solid/circle-minus.svg")
            mouseClick(row.rowButton)
            compare(flightplan.calls, ["remove AP-LFPG"])
            compare(row.rowButton.source, "qrc:/fa/solid/circle-minus.svg")
            mouseClick(row.rowButton)
            compare(row.rowButton.source, "qrc:/fa/solid/circle-plus.svg")
            mouseClick(row.rowButton)
            compare(flightplan.calls, ["remove AP-LFPG", "remove AP-LFPG", "add AP-LFPG"])
            verify(!row.rowButton.activeFocus)
        }

        function test_textIsPlain() {
            mouseClick(panel.fixBox)
            const row = rowAt(5)
            compare(row.role_uid, "FIX-LFXA")
            const label = findChild(row, "listText")
            compare(label.textFormat, Text.PlainText)
            compare(label.text, "LFXA\t<b>fix</b>")
        }
    }
}
