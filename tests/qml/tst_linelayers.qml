import QtQuick
import QtQuick.Controls
import QtTest
import QtPositioning
import Navquill.Location
import "../../qml/map"

// The route, segment and transition layers over the test store's plan,
// segment map proxy and procedure display.
Item {
    width: 600
    height: 500

    Map {
        id: map
        width: 600
        height: 500
        color: "white"
        plugin: Plugin { name: "itemsoverlay" }
        center: QtPositioning.coordinate(30, 20.5)
        zoomLevel: 10
        minimumZoomLevel: 3
        maximumZoomLevel: 18

        property real pixelPerNm: 1000

        Route {
            id: route
            map: map
            model: flightplan
        }
        Segment {
            id: segments
            map: map
            model: segmentMapModel
        }
        ProcedureTransition {
            id: transitions
            map: map
            model: procedureManager.transitionMapModel
        }
    }

    TestCase {
        id: testCase
        name: "LineLayers"
        when: windowShown

        property string segmentUid: ""
        property var routeUids: []
        property string procedureUid: ""

        function initTestCase() {
            const a = testHelper.addPoint(11, 30, 20.4, "WESTA")
            const b = testHelper.addPoint(11, 30, 20.6, "EASTB")
            segmentUid = testHelper.addSegment(1, 1, a, b, "UN871", 0, 245)
            verify(segmentUid !== "")
            routeUids = [a, b, testHelper.addPoint(11, 30.1, 20.6, "NORTC")]
            // Far north and 20 degrees long: its great circle lies well off
            // the straight line on the map.
            testHelper.addPoint(11, 60, 0, "TRANA")
            testHelper.addPoint(11, 60, 20, "TRANB")
            testHelper.addPoint(11, 62, 0, "TRANC")
            procedureUid = testHelper.addProcedure("ENRT", "TRAN1", 2, [
                {transition: "EAST", fix: "TRANA", pathTerminator: 0}, {transition: "EAST", fix: "TRANB"},
                {transition: "NORTH", fix: "TRANA", pathTerminator: 0}, {transition: "NORTH", fix: "TRANC"}])
            verify(procedureUid !== "")
        }

        function cleanupTestCase() {
            procedureManager.removeAll()
            flightplan.clear(false)
        }

        function init() {
            themeManager.index = 0
            flightplan.clear(false)
            procedureManager.removeAll()
            map.center = QtPositioning.coordinate(30, 20.5)
            map.zoomLevel = 12
            map.bearing = 0
            map.pixelPerNm = 1000
            segmentMapModel.setGeoFilter(QtPositioning.rectangle(QtPositioning.coordinate(31, 19),
                                                                 QtPositioning.coordinate(29, 22)), 18)
            tryVerify(function () { return label() !== null })
        }

        function child(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const kids = item.children
            for (let i = 0; i < kids.length; ++i) {
                const found = child(kids[i], name)
                if (found)
                    return found
            }
            return null
        }
        // Tool tips are popups: among an item's data, not its children.
        function toolTipOf(item) {
            for (let i = 0; i < item.data.length; ++i)
                if (item.data[i] instanceof ToolTip)
                    return item.data[i]
            return null
        }
        // The delegates of one inner view of a layer, by their name.
        function delegates(layer, name) {
            for (let i = 0; i < layer.children.length; ++i) {
                const view = layer.children[i]
                if (!view.itemAt || !view.itemAt(0) || view.itemAt(0).objectName !== name)
                    continue
                const list = []
                for (let row = 0; view.itemAt(row); ++row)
                    list.push(view.itemAt(row))
                return list
            }
            return []
        }
        function screenPoint(latitude, longitude) {
            return map.fromCoordinate(QtPositioning.coordinate(latitude, longitude), false)
        }
        function between(p, q, f) {
            return Qt.point(p.x + (q.x - p.x) * f, p.y + (q.y - p.y) * f)
        }
        function label() {
            for (let i = 0; i < segments.children.length; ++i) {
                const view = segments.children[i]
                if (view.itemAt && view.itemAt(0) && view.itemAt(0).objectName === "segmentLabel")
                    return view.itemAt(0)
            }
            return null
        }
        function themeIndex(name) {
            const names = themeManager.list
            for (let i = 0; i < names.length; ++i)
                if (names[i] === name)
                    return i
            return -1
        }

        function test_widthFactor_data() {
            return [
                { tag: "LOW at 7.5", zoom: 7.5, type: 1, plan: false, f: 0.3644 },
                { tag: "TRACK at 5", zoom: 5, type: 20, plan: false, f: 0.3286 },
                { tag: "TRACK at 7", zoom: 7, type: 20, plan: false, f: 0.5443 },
                { tag: "LOW at 7", zoom: 7, type: 1, plan: false, f: 0.2963 },
                { tag: "LOW at 10.5", zoom: 10.5, type: 1, plan: false, f: 1 },
                { tag: "TRACK of the plan at 5", zoom: 5, type: 20, plan: true, f: 1 },
            ]
        }
        function test_widthFactor(data) {
            fuzzyCompare(segments.widthFactor(data.zoom, data.type, data.plan), data.f, 5e-5)
        }

        // The side of the pointed end, from the azimuth of the first to the
        // second point, on a map turned by the bearing.
        function test_arrowSides_data() {
            return [
                { tag: "FORWARD eastbound", azimuth: 90, bearing: 0, direction: 1, left: false, right: true },
                { tag: "FORWARD westbound", azimuth: 270, bearing: 0, direction: 1, left: true, right: false },
                { tag: "NONE", azimuth: 90, bearing: 0, direction: 0, left: true, right: true },
                { tag: "BACKWARD eastbound", azimuth: 90, bearing: 0, direction: -1, left: true, right: false },
                { tag: "BACKWARD westbound", azimuth: 270, bearing: 0, direction: -1, left: false, right: true },
                { tag: "FORWARD eastbound at 30", azimuth: 90, bearing: 30, direction: 1, left: false, right: true },
                { tag: "FORWARD westbound at 30", azimuth: 270, bearing: 30, direction: 1, left: true, right: false },
                { tag: "NONE at 30", azimuth: 90, bearing: 30, direction: 0, left: true, right: true },
                { tag: "BACKWARD eastbound at 30", azimuth: 90, bearing: 30, direction: -1, left: true, right: false },
                // Turned past the vertical, the label is read the other way round.
                { tag: "FORWARD eastbound at 120", azimuth: 90, bearing: 120, direction: 1, left: true, right: false },
            ]
        }
        function test_arrowSides(data) {
            const turned = segments.rotations(data.azimuth - 90, data.bearing)
            const sides = segments.arrowSides(turned.arrow, turned.text, data.direction)
            compare(sides.left, data.left)
            compare(sides.right, data.right)
            // Upright: the text turns less than a quarter either way.
            verify(turned.text >= -90 && turned.text < 90)
            compare(((turned.arrow + 90 + data.bearing) % 360 + 360) % 360, data.azimuth)
        }

        function test_labelOfTheRealSegment() {
            const code = label()
            const item = child(code.sourceItem, "loader").item
            verify(item !== null)
            compare(child(item, "text").text, "UN871")
            compare(child(item, "maxLevel").visible, true)
            compare(child(item, "maxLevel").text, "245")
            compare(child(item, "minLevel").visible, false)
            // Eastbound one-way: pointed on the right only.
            compare(item.leftarrow, 0)
            verify(item.rightarrow > 0)
            map.bearing = 30
            compare(item.rotation, -30)
        }

        function test_roomForTheLabel() {
            const code = label()
            const item = child(code.sourceItem, "loader").item
            const w = child(item, "text").width
            // 1.75 times the text width is needed, strictly.
            const nm = code.distance
            verify(nm > 0)
            map.pixelPerNm = w * 1.75 / nm
            compare(item.visible, false)
            map.pixelPerNm = (w * 1.75 + 1) / nm
            compare(item.visible, true)
        }
        function test_labelScaleBelowItsZoom() {
            map.zoomLevel = 8
            const code = label()
            fuzzyCompare(code.scale, 0.354, 1e-3)
            map.zoomLevel = 9.5
            fuzzyCompare(code.scale, 1, 1e-9)
        }

        function test_lowDashed_data() {
            return [
                { tag: "Light", theme: "Light", dashed: false },
                { tag: "Paper", theme: "Paper", dashed: true },
                { tag: "Terrain", theme: "Terrain", dashed: true },
            ]
        }
        function test_lowDashed(data) {
            themeManager.index = themeIndex(data.theme)
            let line = null
            for (let i = 0; i < segments.children.length; ++i) {
                const view = segments.children[i]
                if (view.itemAt && view.itemAt(0) && view.itemAt(0).objectName === "segmentLine")
                    line = view.itemAt(0)
            }
            verify(line !== null)
            compare(line.line.strokeStyle === Qt.DashLine, data.dashed)
        }

        // The plan WESTA, EASTB, NORTC: a leg under the mouse is lit alone and
        // shows the tooltip of the waypoint it starts from.
        function test_routeHover_data() {
            return [
                { tag: "first leg", row: 0, from: [30, 20.4], to: [30, 20.6], code: "WESTA" },
                { tag: "last leg", row: 1, from: [30, 20.6], to: [30.1, 20.6], code: "EASTB" },
            ]
        }
        function test_routeHover(data) {
            for (const uid of routeUids)
                verify(flightplan.append(uid, false))
            map.center = QtPositioning.coordinate(30.05, 20.5)
            map.zoomLevel = 11
            tryCompare(delegates(route, "routeLine"), "length", 3)
            const lines = delegates(route, "routeLine")
            const casings = delegates(route, "routeCasing")
            compare(casings.length, 3)
            // Away from the segment's label, on the leg.
            // Shown at once: the delay restarts with every re-layout of a busy run.
            for (let row = 0; row < lines.length; ++row)
                toolTipOf(lines[row]).delay = 0
            const p = between(screenPoint(data.from[0], data.from[1]), screenPoint(data.to[0], data.to[1]), 0.3)
            mouseMove(map, p.x, p.y)
            tryCompare(lines[data.row], "hovered", true)
            for (let row = 0; row < lines.length; ++row) {
                compare(lines[row].hovered, row === data.row, "row " + row)
                compare(Qt.colorEqual(lines[row].line.color, theme.color(row === data.row ? "flightplan.hover" : "flightplan")),
                        true, "row " + row)
                compare(Qt.colorEqual(casings[row].line.color, theme.color("flightplan.border")), true, "casing " + row)
            }
            const tip = toolTipOf(lines[data.row])
            verify(tip !== null)
            tryCompare(tip, "visible", true)
            verify(tip.text.indexOf(data.code) >= 0, tip.text)
            for (let row = 0; row < lines.length; ++row)
                if (row !== data.row)
                    compare(toolTipOf(lines[row]).visible, false, "row " + row)
            // The last waypoint has no leg of its own.
            compare(lines[2].path.length, 0)
            mouseMove(map, 5, 5)
            tryCompare(lines[data.row], "hovered", false)
        }

        // The layer draws what the procedure display shows, each transition
        // as a line over a casing.
        function test_transitionsOfTheDisplay_data() {
            return [
                { tag: "all shown", hide: "", shown: ["EAST", "NORTH"] },
                { tag: "one hidden", hide: "NORTH", shown: ["EAST"] },
                { tag: "all hidden", hide: "*", shown: [] },
            ]
        }
        function test_transitionsOfTheDisplay(data) {
            procedureManager.setProcedure(procedureUid)
            if (data.hide === "*")
                procedureManager.removeAll()
            else if (data.hide !== "")
                procedureManager.removeTransition(data.hide)
            const model = procedureManager.transitionMapModel
            tryCompare(delegates(transitions, "transitionLine"), "length", data.shown.length)
            const lines = delegates(transitions, "transitionLine")
            const casings = delegates(transitions, "transitionCasing")
            compare(casings.length, data.shown.length)
            for (let row = 0; row < data.shown.length; ++row) {
                compare(lines[row].pathLength(), 2, data.shown[row])
                compare(casings[row].pathLength(), 2, data.shown[row])
                compare(Qt.colorEqual(lines[row].line.color, theme.color("procedure")), true)
                compare(Qt.colorEqual(casings[row].line.color, theme.color("procedure.border")), true)
                compare(lines[row].line.width, theme.width("procedure"))
                compare(casings[row].line.width, theme.width("procedure") + 2 * theme.width("procedure.border"))
            }
            if (data.shown.length > 0)
                compare(lines[data.shown.length - 1].coordinateAt(1).latitude, data.shown[data.shown.length - 1] === "EAST" ? 60 : 62)
        }

        // Straight on the map: the mouse on the straight line's middle lights
        // the transition; on the great circle's middle, 15 px north, nothing.
        function test_transitionIsStraight() {
            procedureManager.setProcedure(procedureUid)
            procedureManager.removeTransition("NORTH")
            map.center = QtPositioning.coordinate(60, 10)
            map.zoomLevel = 4.8
            tryCompare(delegates(transitions, "transitionLine"), "length", 1)
            const line = delegates(transitions, "transitionLine")[0]
            const casing = delegates(transitions, "transitionCasing")[0]
            const a = QtPositioning.coordinate(60, 0)
            const b = QtPositioning.coordinate(60, 20)
            const straight = between(screenPoint(60, 0), screenPoint(60, 20), 0.5)
            const arc = map.fromCoordinate(a.atDistanceAndAzimuth(a.distanceTo(b) / 2, a.azimuthTo(b)), false)
            verify(straight.y - arc.y > 10, straight.y - arc.y)
            mouseMove(map, arc.x, arc.y)
            wait(50)
            compare(Qt.colorEqual(line.line.color, theme.color("procedure")), true)
            mouseMove(map, straight.x, straight.y)
            tryCompare(transitions, "hoveredRow", 0)
            compare(Qt.colorEqual(line.line.color, theme.color("procedure.hover")), true)
            const tip = toolTipOf(casing)
            tryCompare(tip, "visible", true, 15000)
            verify(tip.text.indexOf("TRAN1") >= 0, tip.text)
            mouseMove(map, arc.x, arc.y)
            tryCompare(transitions, "hoveredRow", -1)
            compare(Qt.colorEqual(line.line.color, theme.color("procedure")), true)
        }
    }
}
