import QtQuick
import QtTest
import QtPositioning
import Navquill.Location
import "../../qml/map"

// The segment and route layers over the test store's segment map proxy.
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
    }

    TestCase {
        id: testCase
        name: "LineLayers"
        when: windowShown

        property string segmentUid: ""

        function initTestCase() {
            const a = testHelper.addPoint(11, 30, 20.4, "WESTA")
            const b = testHelper.addPoint(11, 30, 20.6, "EASTB")
            segmentUid = testHelper.addSegment(1, 1, a, b, "UN871", 0, 245)
            verify(segmentUid !== "")
        }

        function init() {
            themeManager.index = 0
            flightplan.clear(false)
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
    }
}
