import QtQuick
import QtTest
import QtPositioning
import Navquill.Location
import "../../qml/map"

// The point and waypoint layers over the test store's own map proxy.
Item {
    width: 600
    height: 500

    Map {
        id: map
        width: 600
        height: 500
        color: "white"
        plugin: Plugin { name: "itemsoverlay" }
        center: QtPositioning.coordinate(45, 5)
        zoomLevel: 10
        minimumZoomLevel: 3
        maximumZoomLevel: 18

        // As the map view does: its scale recomputed after a movement.
        property real pixelPerMeter: 0
        onCenterChanged: pixelPerMeter = 1 / metersPerPixel(Qt.point(width / 2, height / 2))

        Point {
            id: pointLayer
            map: map
            model: pointMapModel
        }
        Waypoint {
            id: waypointLayer
            map: map
            model: flightplan
        }
    }

    TestCase {
        id: testCase
        name: "PointLayers"
        when: windowShown

        property string fixUid: ""
        property string vorUid: ""
        property string airportUid: ""
        property string otherUid: ""

        function initTestCase() {
            fixUid = testHelper.addPoint(11, 45, 5, "ABCDE")
            vorUid = testHelper.addPoint(3, 45.05, 5.1, "<b>VO</b>")
            airportUid = testHelper.addPoint(1, 44.95, 4.9, "LFXX")
            otherUid = testHelper.addPoint(11, 45.1, 4.9, "OTHER")
            verify(fixUid !== "" && vorUid !== "" && airportUid !== "")
        }

        function init() {
            themeManager.index = 0
            flightplan.clear(false)
            ism.clear()
            map.center = QtPositioning.coordinate(45, 5)
            map.zoomLevel = 10
            pointMapModel.setGeoFilter(QtPositioning.rectangle(QtPositioning.coordinate(46, 4),
                                                               QtPositioning.coordinate(44, 6)), 18)
            tryVerify(function () { return delegateOf(fixUid) !== null })
        }

        function delegateOf(uid) {
            for (let row = 0; ; ++row) {
                const d = pointLayer.itemAt(row)
                if (!d)
                    return null
                if (d.uid === uid)
                    return d
            }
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
        function themeIndex(name) {
            const names = themeManager.list
            for (let i = 0; i < names.length; ++i)
                if (names[i] === name)
                    return i
            return -1
        }
        function centre(d) {
            return map.fromCoordinate(d.coordinate, false)
        }

        // The dot's right click opens the point's own menu; its entry adds
        // that point to the plan.
        function test_pointMenu() {
            map.zoomLevel = 10
            const d = delegateOf(fixUid)
            const p = centre(d)
            mouseClick(map, p.x, p.y, Qt.RightButton)
            tryVerify(function () { return d.menuLoader.opened })
            const menu = d.menuLoader.item
            verify(menu.itemAt(0).text.endsWith(" ABCDE"), menu.itemAt(0).text)
            let add = null
            for (let i = 0; i < menu.count; ++i)
                if (menu.itemAt(i).text === "Add ABCDE to route")
                    add = menu.itemAt(i)
            verify(add && add.enabled)
            add.triggered()
            compare(flightplan.count, 1)
            compare(flightplan.uidAt(0), fixUid)
            tryVerify(function () { return !d.menuLoader.active })
        }

        // The waypoint marker's right click opens the waypoint's menu; its
        // removal rebuilds the plan's rows, the marker's among them.
        function test_waypointMenu() {
            flightplan.add(fixUid, false, false)
            map.zoomLevel = 12
            tryVerify(function () { return waypointLayer.itemAt(0) !== null })
            const marker = waypointLayer.itemAt(0)
            const icon = child(marker.sourceItem, "icon")
            mouseClick(icon, icon.width / 2, icon.height / 2, Qt.RightButton)
            tryVerify(function () { return marker.menuLoader.opened })
            const menu = marker.menuLoader.item
            wait(0)
            compare(menu.itemAt(0).text, "Waypoint ABCDE")
            let remove = null
            for (let i = 0; i < menu.count; ++i)
                if (menu.itemAt(i).text === "Remove waypoint")
                    remove = menu.itemAt(i)
            verify(remove && remove.enabled)
            remove.triggered()
            compare(flightplan.count, 0)
        }

        function test_detailZoom_data() {
            return [
                { tag: "fix at 10 is a dot", zoom: 10, select: false, symbol: false },
                { tag: "fix at 10.8 shows its symbol", zoom: 10.8, select: false, symbol: true },
                { tag: "selected fix at 10 shows its symbol", zoom: 10, select: true, symbol: true },
            ]
        }
        function test_detailZoom(data) {
            map.zoomLevel = data.zoom
            const d = delegateOf(fixUid)
            if (data.select)
                ism.selectFromMap(d.row)
            compare(child(d.sourceItem, "basePointLoader").active, data.symbol)
            compare(child(d.sourceItem, "dot").visible, !data.symbol)
            compare(child(d.sourceItem, "selectionLoader").active, data.select)
        }

        function test_planPointIsDrawnOnceAtEveryZoom() {
            flightplan.add(fixUid, false, false)
            compare(flightplan.count, 1)
            const d = delegateOf(fixUid)
            map.zoomLevel = 12
            verify(!child(d.sourceItem, "dot").visible)
            verify(!child(d.sourceItem, "basePointLoader").active)
            for (const zoom of [5, 10, 14]) {
                map.zoomLevel = zoom
                const marker = waypointLayer.itemAt(0)
                verify(marker !== null)
                compare(child(marker.sourceItem, "label").text, "ABCDE")
                verify(child(marker.sourceItem, "icon").visible)
            }
        }

        function test_doubleClickAddsThenRemovesWithHoverReset() {
            map.zoomLevel = 12
            // No click of an earlier case may pair with the first one here.
            mouseMove(map, 5, 5)
            wait(600)
            const d = delegateOf(fixUid)
            const p = centre(d)
            mouseDoubleClickSequence(map, p.x, p.y)
            compare(flightplan.count, 1)
            compare(flightplan.uidAt(0), fixUid)
            verify(d.inFlightplan)
            verify(!child(d.sourceItem, "basePointLoader").active)
            // The marker lies on the same spot: a double click there removes it.
            mouseDoubleClickSequence(map, p.x, p.y)
            compare(flightplan.count, 0)
            mouseMove(map, 5, 5)

            // The symbol that vanished under the mouse left no leave event.
            flightplan.add(fixUid, true)
            compare(flightplan.count, 1)
            d.hovered = true
            flightplan.add(fixUid, true)
            compare(flightplan.count, 0)
            verify(!d.inFlightplan)
            compare(d.hovered, false)
            verify(child(d.sourceItem, "basePointLoader").active)
        }

        function test_markersOfTwoRowsSelectOnlyTheirRow() {
            for (const uid of [vorUid, otherUid, fixUid, airportUid])
                flightplan.append(uid, false)
            verify(flightplan.duplicate(2))
            compare(flightplan.count, 5)
            compare(flightplan.uidAt(3), fixUid)
            ism.selectFromRoute(2)
            compare(ism.currentTableRow, 2)
            compare(child(waypointLayer.itemAt(2).sourceItem, "selection").visible, true)
            compare(child(waypointLayer.itemAt(3).sourceItem, "selection").visible, false)
            // A click on the place selects the row of the marker on top.
            const p = map.fromCoordinate(QtPositioning.coordinate(45, 5), false)
            mouseClick(map, p.x, p.y)
            compare(ism.currentTableRow, 3)
        }

        function test_smallestTargetAndHoveredDot() {
            const d = delegateOf(fixUid)
            const dot = child(d.sourceItem, "dot")
            const area = child(d.sourceItem, "dotArea")
            // The shipped dots are 4 px and more; the target never goes below 4.
            verify(area.width >= 4 && area.width === Math.max(dot.width, 4))
            const before = dot.width
            d.hovered = true
            fuzzyCompare(dot.width, before * 1.5, 1e-9)
            d.hovered = false
        }

        function test_satelliteDiscs_data() {
            return [
                { tag: "Light airport", theme: "Light", uid: "airport", disc: 0 },
                { tag: "Satellite airport", theme: "Satellite", uid: "airport", disc: 17 },
                { tag: "Satellite fix", theme: "Satellite", uid: "fix", disc: 17 / 1.3 },
            ]
        }
        function test_satelliteDiscs(data) {
            themeManager.index = themeIndex(data.theme)
            map.zoomLevel = 14
            const d = delegateOf(data.uid === "fix" ? fixUid : airportUid)
            const disc = child(d.sourceItem, "disc")
            compare(disc.visible, data.disc > 0)
            if (data.disc > 0)
                fuzzyCompare(disc.width, data.disc, 1e-6)
        }

        function test_plainTextLabel() {
            map.zoomLevel = 14
            const label = child(delegateOf(vorUid).sourceItem, "label")
            compare(label.textFormat, Text.PlainText)
            compare(label.text, "<b>VO</b>")
        }

        function test_compassTexts() {
            map.zoomLevel = 9
            const d = delegateOf(fixUid)
            ism.selectFromMap(d.row)
            const loader = child(d.sourceItem, "selectionLoader")
            tryVerify(function () { return loader.item !== null })
            const mark = loader.item
            compare(mark.formatDistance(9.96), "10.0nm")
            compare(mark.formatDistance(10.4), "10nm")
            compare(mark.formatDistance(0), "0.0nm")
            const large = child(mark, "distanceLarge")
            verify(large.text !== "0nm")
            const atNine = parseFloat(large.text)
            map.zoomLevel = 10
            fuzzyCompare(parseFloat(large.text), atNine / 2, 0.6)
            const beforePan = large.text
            map.center = QtPositioning.coordinate(60, 5)
            verify(large.text !== beforePan)
        }

        function test_pulsePlaysOnce() {
            const d = delegateOf(fixUid)
            ism.selectFromMap(d.row)
            const loader = child(d.sourceItem, "selectionLoader")
            tryVerify(function () { return loader.item !== null })
            const pulse = child(loader.item, "pulse")
            tryVerify(function () { return pulse.opacity > 0 }, 200)
            tryCompare(pulse, "width", 0, 1000)
            wait(100)
            compare(pulse.width, 0)
            compare(pulse.opacity, 0)
        }

        function test_insertedMarkerPops() {
            flightplan.append(vorUid, false)
            const marker = waypointLayer.itemAt(0)
            let largest = 1
            tryVerify(function () { largest = Math.max(largest, marker.scale); return marker.popProgress === 1 }, 1500)
            verify(largest > 1.4 && largest <= 1.5)
            compare(marker.scale, 1)
        }
    }
}
