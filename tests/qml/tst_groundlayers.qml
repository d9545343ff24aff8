import QtQuick
import QtTest
import QtPositioning
import Navquill.Location
import "../../qml/map"

// The six airport ground layers over the test store's map proxies, on a
// map whose scale the tests set.
Item {
    id: root
    width: 600
    height: 500

    Map {
        id: map
        width: 600
        height: 500
        color: "white"
        plugin: Plugin { name: "itemsoverlay" }
        center: QtPositioning.coordinate(10, 10)
        zoomLevel: 15
        minimumZoomLevel: 3
        maximumZoomLevel: 18

        property real pixelPerMeter: 1

        Boundary { id: boundaryLayer; map: map; model: boundaryMapModel }
        Taxiway { id: taxiwayLayer; map: map; model: taxiwayMapModel }
        Runway { id: runwayLayer; map: map; model: runwayMapModel }
        Paintlight { id: paintlightLayer; map: map; model: paintlightMapModel }
        Taxiname { id: taxinameLayer; map: map; model: taxinameMapModel }
        Startup { id: startupLayer; map: map; model: startupMapModel }
    }

    // What the map view reads of the preferences (its scale bar).
    QtObject {
        id: preferencesDialog
        property int fontSizePercent: 100
    }

    Component {
        id: viewComponent
        Navigation {
            width: 600
            height: 500
        }
    }

    TestCase {
        id: testCase
        name: "GroundLayers"
        when: windowShown

        readonly property var models: [boundaryMapModel, taxiwayMapModel, runwayMapModel, paintlightMapModel,
                                       taxinameMapModel, startupMapModel]

        function initTestCase() {
            // Thresholds 300 m in from each end of the pavement.
            verify(testHelper.addRunway("XAAA", 10.0, 9.99, "09L", 10.0, 10.01, "27R", 1, true, 300, 45) !== "")
            testHelper.addRunway("XAAA", 9.994, 9.995, "04", 9.9975, 9.9985, "22", 2, false, 0, 45.7)
            testHelper.addRunway("XAAA", 10.007, 10.004, "18", 10.003, 10.004, "36", 3, true, 0, 30)
            testHelper.addBoundary([[9.988, 9.985], [9.988, 10.015], [10.009, 10.015], [10.009, 9.985]])
            // The concrete square comes first in the store, the asphalt one over it.
            testHelper.addTaxiway(2, [[9.9955, 10.001], [9.9955, 10.003], [9.9975, 10.003], [9.9975, 10.001]])
            testHelper.addTaxiway(1, [[9.9965, 10.002], [9.9965, 10.004], [9.9985, 10.004], [9.9985, 10.002]])
            // A solid yellow line with green lights, and a dashed white one.
            testHelper.addPaintlight([1, 101], [[9.999, 9.995], [9.999, 10.005]])
            testHelper.addPaintlight([21], [[9.9995, 9.995], [9.9995, 10.0]])
            // A broken node inside a line.
            testHelper.addPaintlight([1], [[9.9988, 9.996], [NaN, NaN], [9.9988, 9.997]])
            testHelper.addTaxiname(9.9992, 9.998, 0, "A", 45)
            testHelper.addTaxiname(9.9992, 10.0, 1, "<b>B</b>", 0)
            testHelper.addStartup(9.996, 10.006, "<i>GATE 1</i>", 120)
        }

        function init() {
            themeManager.index = 0
            map.center = QtPositioning.coordinate(10, 10)
            map.zoomLevel = 15
            map.bearing = 0
            map.pixelPerMeter = 1
            const area = QtPositioning.rectangle(QtPositioning.coordinate(10.1, 9.9), QtPositioning.coordinate(9.9, 10.1))
            for (let i = 0; i < models.length; ++i)
                models[i].setGeoFilter(area, 18)
            tryVerify(function () { return rowOf("09L") >= 0 && startupLayer.itemAt(0) !== null })
        }

        function themeIndex(name) {
            const names = themeManager.list
            for (let i = 0; i < names.length; ++i)
                if (names[i] === name)
                    return i
            return -1
        }
        // The runway row of an end name; every inner view has the same rows.
        function rowOf(code) {
            const ends = findChild(runwayLayer, "firstEnds")
            for (let row = 0; ends && ends.itemAt(row); ++row)
                if (ends.itemAt(row).role_codes[0] === code)
                    return row
            return -1
        }
        function runwayPart(view, code) {
            return findChild(runwayLayer, view).itemAt(rowOf(code))
        }
        function marking(code) {
            const first = rowOf(code)
            if (first >= 0)
                return findChild(runwayLayer, "firstEnds").itemAt(first).sourceItem.item
            const ends = findChild(runwayLayer, "secondEnds")
            for (let row = 0; ends.itemAt(row); ++row)
                if (ends.itemAt(row).role_codes[1] === code)
                    return ends.itemAt(row).sourceItem.item
            return null
        }
        function delegateWithText(layer, text) {
            for (let row = 0; layer.itemAt(row); ++row)
                if (findChild(layer.itemAt(row).sourceItem, "label").text === text)
                    return layer.itemAt(row)
            return null
        }
        // Rows keep the order of the store: the yellow line with lights, then the white one.
        function paintItem(view, yellow) {
            return findChild(paintlightLayer, view).itemAt(yellow ? 0 : 1)
        }
        // Screen direction, clockwise from up, from a to b.
        function angle(a, b) {
            const d = Math.atan2(b.x - a.x, a.y - b.y) * 180 / Math.PI
            return (d + 360) % 360
        }
        function headingOnScreen(from, heading) {
            return angle(map.fromCoordinate(from, false), map.fromCoordinate(from.atDistanceAndAzimuth(100, heading), false))
        }
        function sameAngle(a, b, tolerance) {
            const d = Math.abs(((a - b) % 360 + 540) % 360 - 180)
            verify(d < tolerance, a + " against " + b)
        }
        function sameColor(c, expected, what) {
            const e = Qt.color(expected)
            verify(Math.abs(c.r - e.r) < 0.01 && Math.abs(c.g - e.g) < 0.01 && Math.abs(c.b - e.b) < 0.01,
                   what + ": " + c + " against " + e)
        }

        // The end marking of a 45 m runway, at 2 px per metre: stripe block
        // 36 m across and 45 m long from 10 m past the threshold, seven
        // stripes of 2.4 m, designator block 10 m further, one line high per
        // 36 m; a 45.7 m runway is marked as 45 m wide.
        function test_endMarking_data() {
            return [
                { tag: "27R: number over letter", code: "27R", ppm: 2, lines: 2, font: 36 },
                { tag: "09L at 1.3 px", code: "09L", ppm: 1.3, lines: 2, font: 23 },
                { tag: "45.7 m wide: 04", code: "04", ppm: 2, lines: 1, font: 36 },
                { tag: "45.7 m wide: 22", code: "22", ppm: 2, lines: 1, font: 36 },
                { tag: "far out, at least 1 px", code: "22", ppm: 0.01, lines: 1, font: 1 },
            ]
        }
        function test_endMarking(data) {
            map.pixelPerMeter = data.ppm
            const t = marking(data.code)
            verify(t !== null)
            const p = data.ppm
            compare(t.runwaywidth, 45)
            const block = findChild(t, "markingkrect")
            fuzzyCompare(block.width, 36 * p, 1e-6)
            fuzzyCompare(block.height, 45 * p, 1e-6)
            fuzzyCompare(block.x, -18 * p, 1e-6)
            fuzzyCompare(block.y + block.height, -10 * p, 1e-6)
            const stripes = findChild(t, "repeater")
            compare(stripes.count, 7)
            for (let k = 0; k < 7; ++k) {
                const s = stripes.itemAt(k)
                fuzzyCompare(s.width, 2.4 * p, 1e-6)
                fuzzyCompare(s.height, block.height, 1e-6)
                fuzzyCompare(s.x + s.width / 2, (k + 0.5) * 36 / 7 * p, 1e-6)
            }
            const designator = findChild(t, "designationrect")
            fuzzyCompare(designator.width, 36 * p, 1e-6)
            fuzzyCompare(designator.height, data.lines * 36 * p, 1e-6)
            fuzzyCompare(designator.y + designator.height, block.y - 10 * p, 1e-6)
            const text = findChild(t, "designation")
            compare(text.font.pixelSize, data.font)
            compare(text.textFormat, Text.PlainText)
            compare(text.text.split("\n").length, data.lines)
        }

        // Widths on the ground, in pixels at 3 px per metre.
        function test_groundWidths() {
            map.pixelPerMeter = 3
            themeManager.index = themeIndex("Dark")
            fuzzyCompare(runwayPart("borders", "09L").border.width, 6, 1e-9)
            const center = runwayPart("centerLines", "09L")
            fuzzyCompare(center.line.width, 6, 1e-9)
            compare(center.line.strokeStyle, Qt.DashLine)
            compare(center.line.dashPattern, [10, 10])
            const lights = runwayPart("centerLights", "09L")
            verify(lights.visible)
            fuzzyCompare(lights.line.width, 7.5, 1e-9)
            compare(lights.line.capStyle, Qt.RoundCap)
            compare(lights.line.dashPattern, [0.001, 6])
            const line = paintItem("lines", true)
            fuzzyCompare(line.line.width, 3, 1e-9)
            compare(line.line.strokeStyle, Qt.SolidLine)
            const dashed = paintItem("lines", false)
            compare(dashed.line.strokeStyle, Qt.DashLine)
            compare(dashed.line.dashPattern, [3, 3])
            const string = paintItem("lights", true)
            fuzzyCompare(string.line.width, 6, 1e-9)
            compare(string.line.capStyle, Qt.RoundCap)
        }

        // A grass runway: no edge, centre line or markings until hovered.
        function test_grassRunway() {
            map.center = QtPositioning.coordinate(10.005, 10.004)
            const border = runwayPart("borders", "18")
            compare(border.border.color.a, 0)
            verify(!runwayPart("centerLines", "18").visible)
            verify(!findChild(runwayLayer, "firstEnds").itemAt(rowOf("18")).visible)
            verify(findChild(runwayLayer, "firstEnds").itemAt(rowOf("09L")).visible)
            wait(50)
            const middle = map.fromCoordinate(QtPositioning.coordinate(10.005, 10.004), false)
            mouseMove(map, middle.x - 1, middle.y)
            mouseMove(map, middle.x, middle.y)
            tryVerify(function () { return border.hovered })
            compare(border.border.width, 3)
            sameColor(border.border.color, "#f5f5f5", "hovered outline")
            verify(findChild(border, "toolTipLoader").active)
            mouseMove(map, 5, 5)
            tryVerify(function () { return !border.hovered })
            compare(border.border.color.a, 0)
        }

        function test_lightsAtNight_data() {
            return [
                { tag: "Light", theme: "Light", lit: false },
                { tag: "Dark", theme: "Dark", lit: true },
                { tag: "Voyager", theme: "Voyager", lit: false },
                { tag: "Paper", theme: "Paper", lit: false },
                { tag: "Midnight", theme: "Midnight", lit: true },
                { tag: "Terrain", theme: "Terrain", lit: false },
                { tag: "Satellite", theme: "Satellite", lit: false },
            ]
        }
        function test_lightsAtNight(data) {
            themeManager.index = themeIndex(data.theme)
            compare(runwayPart("centerLights", "09L").visible, data.lit)
            compare(paintItem("lights", true).visible, data.lit)
            // A runway without centre-line lights stays dark.
            verify(!runwayPart("centerLights", "04").visible)
        }

        // Runway paint darkens by 1.5 at night and keeps its colour in a
        // single-colour theme; ground paint darkens by 2 and turns grey.
        function test_paintColours_data() {
            return [
                { tag: "Light", theme: "Light", runway: "#f5f5f5", paint: "#eaea00" },
                { tag: "Dark", theme: "Dark", runway: Qt.darker("#f5f5f5", 1.5), paint: Qt.darker("#eaea00", 2) },
                { tag: "Satellite", theme: "Satellite", runway: "#f5f5f5", paint: "#CCC" },
            ]
        }
        function test_paintColours(data) {
            themeManager.index = themeIndex(data.theme)
            sameColor(runwayPart("centerLines", "09L").line.color, data.runway, "centre line")
            sameColor(runwayPart("borders", "09L").border.color, data.runway, "edge")
            sameColor(marking("27R").painting, data.runway, "marking")
            sameColor(paintItem("lines", true).line.color, data.paint, "ground paint")
        }

        function test_signSize_data() {
            return [
                { tag: "14", zoom: 14, scale: 0.25 },
                { tag: "15", zoom: 15, scale: 0.5 },
                { tag: "16", zoom: 16, scale: 1 },
                { tag: "17", zoom: 17, scale: 1 },
            ]
        }
        function test_signSize(data) {
            map.zoomLevel = data.zoom
            // The map moves its items at its next update.
            tryCompare(delegateWithText(taxinameLayer, "A"), "scale", data.scale)
            tryCompare(delegateWithText(startupLayer, "<i>GATE 1</i>"), "scale", data.scale)
        }

        // Names from the data show their characters; a two-way sign has no arrow.
        function test_signs() {
            const oneWay = delegateWithText(taxinameLayer, "A")
            const twoWay = delegateWithText(taxinameLayer, "<b>B</b>")
            verify(twoWay !== null)
            compare(findChild(twoWay.sourceItem, "label").textFormat, Text.PlainText)
            compare(findChild(twoWay.sourceItem, "arrowLoader").item, null)
            verify(findChild(oneWay.sourceItem, "arrowLoader").item !== null)
            compare(findChild(delegateWithText(startupLayer, "<i>GATE 1</i>").sourceItem, "label").textFormat,
                    Text.PlainText)
        }

        // Hovering a sign or a start-up label enlarges its text and shows its tooltip.
        function test_labelHover_data() {
            return [
                { tag: "sign", layer: "taxiname", text: "A", size: 12, hovered: 13.8 },
                { tag: "start-up", layer: "startup", text: "<i>GATE 1</i>", size: 10, hovered: 12.5 },
            ]
        }
        function test_labelHover(data) {
            map.zoomLevel = 16
            const d = delegateWithText(data.layer === "taxiname" ? taxinameLayer : startupLayer, data.text)
            map.center = d.coordinate
            wait(50)
            const label = findChild(d.sourceItem, "label")
            const frame = findChild(d.sourceItem, "frame")
            compare(label.font.pixelSize * frame.scale, data.size)
            const p = map.fromCoordinate(d.coordinate, false)
            mouseMove(map, p.x - 1, p.y)
            mouseMove(map, p.x, p.y)
            tryCompare(d, "hovered", true)
            fuzzyCompare(label.font.pixelSize * frame.scale, data.hovered, 1e-9)
            verify(findChild(d.sourceItem, "toolTipLoader").active)
            mouseMove(map, 5, 5)
            tryCompare(d, "hovered", false)
        }

        // An invalid node is left out of the drawn line, never put on screen.
        function test_invalidNode() {
            const line = findChild(paintlightLayer, "lines").itemAt(2)
            verify(line !== null)
            compare(line.pathLength(), 2)
            verify(isFinite(line.x) && isFinite(line.y))
        }

        // Concrete lies above asphalt whatever the order in the store.
        function test_concreteAboveAsphalt() {
            map.center = QtPositioning.coordinate(9.997, 10.0025)
            wait(50)
            const image = grabImage(map)
            const overlap = map.fromCoordinate(QtPositioning.coordinate(9.997, 10.0025), false)
            const asphaltOnly = map.fromCoordinate(QtPositioning.coordinate(9.998, 10.0035), false)
            sameColor(image.pixel(overlap.x, overlap.y), theme.color("concrete"), "overlap")
            sameColor(image.pixel(asphaltOnly.x, asphaltOnly.y), theme.color("asphalt"), "asphalt alone")
        }

        // On a map turned by the bearing the end markings lie along their
        // runway, the sign arrows and start-up labels keep their headings.
        function test_bearing_data() {
            const rows = []
            const kinds = ["marking 09L", "marking 27R", "sign arrow", "start-up label"]
            for (const bearing of [0, 30, -75])
                for (const kind of kinds)
                    rows.push({ tag: kind + " at " + bearing, kind: kind, bearing: bearing })
            return rows
        }
        function test_bearing(data) {
            map.bearing = data.bearing
            const first = QtPositioning.coordinate(10.0, 9.99)
            const second = QtPositioning.coordinate(10.0, 10.01)
            let item, from, to, expected
            if (data.kind.startsWith("marking")) {
                const runway = angle(map.fromCoordinate(first, false), map.fromCoordinate(second, false))
                item = marking(data.kind.substring(8))
                from = Qt.point(0, 0)
                to = Qt.point(0, -100)
                expected = data.kind.endsWith("09L") ? runway : runway + 180
            } else if (data.kind === "sign arrow") {
                const sign = delegateWithText(taxinameLayer, "A")
                item = findChild(sign.sourceItem, "arrowLoader").item
                from = Qt.point(0, -0.75 * item.h)
                to = Qt.point(0, -0.75 * item.h - 8)
                expected = headingOnScreen(sign.coordinate, 45)
            } else {
                const startup = delegateWithText(startupLayer, "<i>GATE 1</i>")
                item = findChild(startup.sourceItem, "frame")
                from = Qt.point(item.width / 2, item.height / 2)
                to = Qt.point(item.width / 2, -100)
                expected = headingOnScreen(startup.coordinate, 120)
            }
            sameAngle(angle(item.mapToItem(map, from.x, from.y), item.mapToItem(map, to.x, to.y)), expected, 0.5)
        }

        // The map view's overlay with an airport at zoom 15, saved under
        // build/artefacts; the runway pavement beyond a threshold has its
        // surface colour, blended where the theme makes it see-through.
        function test_picture_data() {
            return [{ tag: "Light", theme: "Light" }, { tag: "Dark", theme: "Dark" },
                    { tag: "Satellite", theme: "Satellite" }]
        }
        function test_picture(data) {
            testHelper.setSetting("map/tileProvidersUrl", testHelper.refusedUrl())
            const view = createTemporaryObject(viewComponent, root)
            verify(view !== null)
            view.changeTheme(themeIndex(data.theme))
            view.mapenable(true)
            view.center = QtPositioning.coordinate(10, 10)
            view.zoomLevel = 15
            tryVerify(function () { return runwayMapModel.rowCount() >= 3 && view.pixelPerMeter > 0 }, 2000)
            wait(300)
            const image = grabImage(view)
            image.save(testHelper.artefactFolder() + "/ground-" + data.theme.toLowerCase() + "-"
                       + Qt.platform.pluginName + ".png")
            const overlay = findChild(view, "overlayMap")
            // 150 m beyond the threshold of 09L, on the centre line; beside
            // it, what lies under the pavement.
            const onPavement = overlay.fromCoordinate(QtPositioning.coordinate(10.0, 9.99).atDistanceAndAzimuth(150, 270), false)
            const beside = overlay.fromCoordinate(QtPositioning.coordinate(10.0, 9.99).atDistanceAndAzimuth(150, 180), false)
            const surface = theme.color("asphalt")
            const under = image.pixel(beside.x, beside.y)
            const a = surface.a
            const expected = Qt.rgba(surface.r * a + under.r * (1 - a), surface.g * a + under.g * (1 - a),
                                     surface.b * a + under.b * (1 - a), 1)
            sameColor(image.pixel(onPavement.x, onPavement.y), expected, data.theme + " runway")
            // And closer, to look at.
            view.zoomLevel = 17
            wait(300)
            grabImage(view).save(testHelper.artefactFolder() + "/ground-" + data.theme.toLowerCase() + "-17-"
                                 + Qt.platform.pluginName + ".png")
        }
    }
}
