import QtQuick
import QtTest
import QtPositioning
import Navquill.Location
import "../../qml/map"

// The simulator airplane over the link object's own state and position.
Item {
    width: 300
    height: 300

    QtObject {
        id: mapMenu
        property bool movingMap: false
    }

    Map {
        id: map
        width: 300
        height: 300
        color: "white"
        plugin: Plugin { name: "itemsoverlay" }
        center: QtPositioning.coordinate(45, 5)
        zoomLevel: 10

        property int moves: 0
        function centerOnCoordinate(coordinate) {
            ++moves
            center = coordinate
        }

        Airplane {
            id: airplane
            map: map
            mapMenu: mapMenu
        }
    }

    TestCase {
        name: "AirplaneMarker"
        when: windowShown

        function init() {
            xpconnect.state = 0
            map.bearing = 0
            map.moves = 0
            map.center = QtPositioning.coordinate(45, 5)
            xpconnect.position = QtPositioning.coordinate(45, 5)
            xpconnect.heading = 0
        }

        // The screen direction of the arrow's tip: 0 up, 90 right.
        function tipDirection() {
            const image = findChild(airplane.sourceItem, "image")
            const centre = image.mapToItem(map, image.width / 2, image.height / 2)
            const tip = image.mapToItem(map, image.width / 2, 0)
            const angle = Math.atan2(tip.x - centre.x, centre.y - tip.y) * 180 / Math.PI
            return Math.round((angle + 360) % 360)
        }

        function test_arrow_data() {
            return [
                { tag: "heading 90 at bearing 0", heading: 90, bearing: 0, direction: 90 },
                { tag: "heading 90 at bearing 90", heading: 90, bearing: 90, direction: 0 },
                { tag: "heading 0 at bearing 30", heading: 0, bearing: 30, direction: 330 },
            ]
        }
        function test_arrow(data) {
            xpconnect.state = 2
            map.bearing = data.bearing
            xpconnect.heading = data.heading
            compare(tipDirection(), data.direction)
        }

        function test_visibleOnlyWhenConnected_data() {
            return [
                { tag: "disconnected", state: 0, visible: false },
                { tag: "connecting with an old position", state: 1, visible: false },
                { tag: "connected", state: 2, visible: true },
            ]
        }
        function test_visibleOnlyWhenConnected(data) {
            xpconnect.state = data.state
            compare(airplane.visible, data.visible)
        }

        function test_movingMap() {
            // Every change of the link state switches the moving map on.
            for (const state of [1, 2, 0]) {
                mapMenu.movingMap = false
                xpconnect.state = state
                compare(mapMenu.movingMap, true, "state " + state)
            }
            xpconnect.state = 2
            xpconnect.position = QtPositioning.coordinate(45.2, 5.3)
            compare(map.moves, 1)
            fuzzyCompare(map.center.latitude, 45.2, 1e-9)

            mapMenu.movingMap = false
            xpconnect.position = QtPositioning.coordinate(45.4, 5.5)
            compare(map.moves, 1)
            fuzzyCompare(map.center.latitude, 45.2, 1e-9)
        }
    }
}
