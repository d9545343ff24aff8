import QtQuick
import QtTest
import QtPositioning
import Navquill.Location

// A test case is never drawn: the map stands beside it.
Item {
    width: 400
    height: 300

    ListModel {
        id: points
    }

    Map {
        id: map
        width: 400
        height: 300
        color: "transparent"
        plugin: Plugin { name: "itemsoverlay" }
        center: QtPositioning.coordinate(48.9, 2.3)
        zoomLevel: 11
        minimumZoomLevel: 3
        maximumZoomLevel: 18

        MapPolyline {
            id: redLine
            visible: false
            line.width: 6
            line.color: "#ff0000"
            path: [QtPositioning.coordinate(48.9, 2.2), QtPositioning.coordinate(48.9, 2.4)]
        }
        MapPolygon {
            id: blueArea
            visible: false
            color: "#0000ff"
            border.width: 0
            path: [QtPositioning.coordinate(48.95, 2.25), QtPositioning.coordinate(48.95, 2.35),
                   QtPositioning.coordinate(48.92, 2.3)]
        }

        MapItemView {
            id: outer
            model: points

            MapItemView {
                id: view
                model: outer.model
                delegate: MapQuickItem {
                    objectName: "marker"
                    property string label: role_code
                    coordinate: QtPositioning.coordinate(role_latitude, role_longitude)
                    anchorPoint: Qt.point(5, 5)
                    sourceItem: Rectangle { width: 10; height: 10; color: "red" }
                }
            }
            MapItemView {
                id: lines
                model: outer.model
                delegate: MapPolyline {
                    objectName: "line"
                    line.width: 4
                    path: [QtPositioning.coordinate(role_latitude, role_longitude),
                           QtPositioning.coordinate(role_latitude, role_longitude + 0.01)]
                }
            }
        }
    }

    ListModel {
        id: layeredPoints
    }

    // Its markers lie in an item layer, drawn elsewhere as one picture.
    Map {
        id: layeredMap
        y: 300
        width: 400
        height: 300
        color: "transparent"
        plugin: Plugin { name: "itemsoverlay" }
        center: QtPositioning.coordinate(48.9, 2.3)
        zoomLevel: 11
        itemLayer: layerItem

        Item {
            id: layerItem
            MapItemView {
                id: layeredView
                model: layeredPoints
                delegate: MapQuickItem {
                    coordinate: QtPositioning.coordinate(role_latitude, role_longitude)
                    anchorPoint: Qt.point(5, 5)
                    sourceItem: Rectangle { width: 10; height: 10; color: "blue" }
                }
            }
        }
        MapQuickItem {
            id: outsideMarker
            coordinate: QtPositioning.coordinate(48.92, 2.32)
            anchorPoint: Qt.point(5, 5)
            sourceItem: Rectangle { width: 10; height: 10; color: "green" }
        }
    }

    ListModel {
        id: fading
    }

    Map {
        id: fadingMap
        width: 100
        height: 100
        plugin: Plugin { name: "itemsoverlay" }
        MapItemView {
            id: fadingView
            model: fading
            add: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 } }
            remove: Transition { NumberAnimation { property: "opacity"; to: 0; duration: 200 } }
            delegate: MapQuickItem {
                coordinate: QtPositioning.coordinate(0, 0)
                sourceItem: Rectangle { width: 4; height: 4 }
            }
        }
    }

    TestCase {
        id: testCase
        name: "Map"
        when: windowShown

        function markers() {
            var found = []
            for (var i = 0; i < view.children.length; ++i)
                if (view.children[i].objectName === "marker")
                    found.push(view.children[i])
            return found
        }

        function init() {
            points.clear()
            map.center = QtPositioning.coordinate(48.9, 2.3)
            map.zoomLevel = 11
            map.bearing = 0
        }

        function checkPlacement(marker) {
            var p = map.fromCoordinate(marker.coordinate, false)
            var anchor = marker.mapToItem(map, 5, 5)
            fuzzyCompare(anchor.x, p.x, 1e-3)
            fuzzyCompare(anchor.y, p.y, 1e-3)
        }

        function test_delegatesFollowTheRows() {
            compare(markers().length, 0)
            points.append({ role_code: "A", role_latitude: 48.9, role_longitude: 2.3 })
            points.append({ role_code: "B", role_latitude: 48.95, role_longitude: 2.35 })
            points.append({ role_code: "C", role_latitude: 48.85, role_longitude: 2.25 })
            tryCompare(testCase, "markerCount", 3)
            compare(lines.children.length >= 3, true)
            var labels = markers().map(function (m) { return m.label }).sort()
            compare(labels, ["A", "B", "C"])
            points.remove(1)
            tryCompare(testCase, "markerCount", 2)
            labels = markers().map(function (m) { return m.label }).sort()
            compare(labels, ["A", "C"])
            points.setProperty(0, "role_code", "Z")
            labels = markers().map(function (m) { return m.label }).sort()
            compare(labels, ["C", "Z"])
            points.clear()
            tryCompare(testCase, "markerCount", 0)
        }

        property int markerCount: 0
        Timer {
            interval: 10; running: true; repeat: true
            onTriggered: testCase.markerCount = testCase.markers().length
        }

        function test_delegatesFollowAPan() {
            points.append({ role_code: "A", role_latitude: 48.91, role_longitude: 2.31 })
            points.append({ role_code: "B", role_latitude: 48.87, role_longitude: 2.2 })
            tryCompare(testCase, "markerCount", 2)
            wait(50)
            var all = markers()
            checkPlacement(all[0])
            checkPlacement(all[1])
            var before = all[0].mapToItem(map, 5, 5)
            map.pan(37, -21)
            wait(50)
            var after = all[0].mapToItem(map, 5, 5)
            fuzzyCompare(after.x, before.x - 37, 1e-3)
            fuzzyCompare(after.y, before.y + 21, 1e-3)
            checkPlacement(all[0])
            map.bearing = 30
            map.zoomLevel = 12.5
            wait(50)
            checkPlacement(all[0])
            checkPlacement(all[1])
        }

        // Where an item of the layer shows: its place plus the picture's shift.
        function checkShifted(marker) {
            const p = layeredMap.fromCoordinate(marker.coordinate, false)
            const anchor = marker.mapToItem(layeredMap, 5, 5)
            fuzzyCompare(anchor.x + layeredMap.itemLayerShift.x, p.x, 1e-3)
            fuzzyCompare(anchor.y + layeredMap.itemLayerShift.y, p.y, 1e-3)
        }

        // A pan moves the picture, not the items of the layer; a zoom or
        // placeItems places them anew; a row added meanwhile joins the picture.
        function test_itemLayerPansAsOne_data() {
            return [
                { tag: "pan", then: "", shifted: true },
                { tag: "placed after the stop", then: "place", shifted: false },
                { tag: "zoom", then: "zoom", shifted: false },
                { tag: "row added while panned", then: "add", shifted: true },
            ]
        }
        function test_itemLayerPansAsOne(data) {
            layeredPoints.clear()
            layeredMap.center = QtPositioning.coordinate(48.9, 2.3)
            layeredMap.zoomLevel = 11
            layeredMap.placeItems()
            layeredPoints.append({ role_latitude: 48.91, role_longitude: 2.31 })
            tryVerify(function () { return layeredView.itemAt(0) !== null })
            wait(50)
            const marker = layeredView.itemAt(0)
            const before = marker.mapToItem(layeredMap, 5, 5)
            compare(layeredMap.itemLayerShift, Qt.point(0, 0))
            layeredMap.pan(37, -21)
            wait(50)
            compare(layeredMap.itemLayerShift, Qt.point(-37, 21))
            fuzzyCompare(marker.mapToItem(layeredMap, 5, 5).x, before.x, 1e-3)
            fuzzyCompare(marker.mapToItem(layeredMap, 5, 5).y, before.y, 1e-3)
            // Outside the layer an item follows every move.
            const q = layeredMap.fromCoordinate(outsideMarker.coordinate, false)
            fuzzyCompare(outsideMarker.mapToItem(layeredMap, 5, 5).x, q.x, 1e-3)
            if (data.then === "place")
                layeredMap.placeItems()
            else if (data.then === "zoom")
                layeredMap.zoomLevel = 12
            else if (data.then === "add")
                layeredPoints.append({ role_latitude: 48.89, role_longitude: 2.28 })
            wait(50)
            compare(layeredMap.itemLayerShift.x !== 0, data.shifted)
            for (let row = 0; layeredView.itemAt(row); ++row)
                checkShifted(layeredView.itemAt(row))
        }

        function test_linesAndAreasAreDrawn() {
            redLine.visible = true
            blueArea.visible = true
            wait(50)
            var image = grabImage(map)
            var onLine = map.fromCoordinate(QtPositioning.coordinate(48.9, 2.3))
            compare(String(image.pixel(onLine.x, onLine.y)), "#ff0000")
            var inArea = map.fromCoordinate(QtPositioning.coordinate(48.94, 2.3))
            compare(String(image.pixel(inArea.x, inArea.y)), "#0000ff")
            redLine.visible = false
            blueArea.visible = false
        }

        function test_addAndRemoveTransitions() {
            fading.append({ role_code: "A" })
            var delegate = fadingView.itemAt(0)
            verify(delegate !== null)
            verify(delegate.opacity < 0.5)
            tryCompare(delegate, "opacity", 1)
            fading.remove(0)
            compare(fadingView.itemAt(0), null)
            wait(50)
            verify(delegate.opacity < 1) // fading out, not yet gone
        }

        function test_cameraAndConversions() {
            map.zoomLevel = 25
            compare(map.zoomLevel, 18)
            map.zoomLevel = 11
            var c = map.toCoordinate(Qt.point(120, 80))
            var p = map.fromCoordinate(c)
            fuzzyCompare(p.x, 120, 1e-6)
            fuzzyCompare(p.y, 80, 1e-6)
            verify(!map.toCoordinate(Qt.point(-5, 10)).isValid)
            map.alignCoordinateToPoint(QtPositioning.coordinate(49, 2.5), Qt.point(10, 20))
            p = map.fromCoordinate(QtPositioning.coordinate(49, 2.5))
            fuzzyCompare(p.x, 10, 1e-6)
            fuzzyCompare(p.y, 20, 1e-6)
            map.fitViewportToGeoShape(QtPositioning.rectangle(QtPositioning.coordinate(50, 0), QtPositioning.coordinate(45, 10)), 20)
            verify(map.visibleRegion.boundingGeoRectangle().contains(QtPositioning.coordinate(49.9, 0.1)))
            verify(map.mapReady)
            compare(MapTools.coordinateText(QtPositioning.coordinate(48.9, 2.3)), "48° 54' 0.0\" N, 2° 18' 0.0\" E")
            compare(QLocation.ReferenceSurface.Globe, 1)
        }
    }
}
