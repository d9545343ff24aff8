import QtQuick
import QtPositioning
import Navquill.Location
import "../component"
import "../menu"

// The simulator's airplane, pointing along its true heading.
MapQuickItem {
    id: airplane
    objectName: "airplane"

    // The map view and the Map menu; the view sets both.
    property var map: null
    property var mapMenu: null

    function startTracking() {
        if (mapMenu)
            mapMenu.movingMap = true
    }
    function updateMapPosition() {
        if (mapMenu && mapMenu.movingMap && map && xpconnect.position.isValid)
            map.centerOnCoordinate(xpconnect.position)
    }

    // For the whole run, hidden or not.
    Connections {
        target: xpconnect
        function onStated() { airplane.startTracking() }
        function onUpdated() { airplane.updateMapPosition() }
    }

    visible: xpconnect.state > 1 && xpconnect.position.isValid
    coordinate: xpconnect.position
    anchorPoint: Qt.point(0, 0)

    sourceItem: Item {
        id: item
        width: 0
        height: 0

        Item {
            id: coloredimage
            objectName: "coloredimage"
            // On a rotated map the arrow keeps pointing along the true heading.
            rotation: xpconnect.heading - (airplane.map ? airplane.map.bearing : 0)

            TintedImage {
                id: image
                objectName: "image"
                source: "qrc:/icon/airplane.svg"
                x: -width / 2
                y: -height / 2
                color: theme.color("airplane")

                HoverHandler {
                    id: handler
                    enabled: !menu.opened
                }
                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onTapped: eventPoint => {
                        const p = image.mapToItem(item, eventPoint.pressPosition.x, eventPoint.pressPosition.y)
                        menu.popup(p.x, p.y)
                    }
                }
            }
        }

        CustomToolTip {
            text: xpconnect.tooltip
            visible: handler.hovered
        }

        MenuLoader {
            id: menu
            sourceComponent: Component { AirplaneContextMenu {} }
        }
    }
}
