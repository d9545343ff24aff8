import QtQuick
import QtQuick.Shapes
import QtPositioning
import Navquill.Location
import Corvane.Taxiname
import "../component"

// Taxiway name signs of the sign map model: a framed name and, for a
// one-way taxiway, an arrow in the direction of travel.
MapItemView {
    id: layerView

    // The map view this layer lies on; the view sets it.
    property var map: null

    property real fontsize: 12

    readonly property real zoom: map ? map.zoomLevel : 0
    readonly property real bearing: map ? map.bearing : 0

    delegate: MapQuickItem {
        id: sign
        objectName: "taxiname"

        property bool hovered: false

        coordinate: role_position && role_position.isValid ? role_position : QtPositioning.coordinate()
        visible: coordinate.isValid
        anchorPoint: Qt.point(0, 0)
        // Its screen size from zoom 16 on, shrinking with the map below.
        zoomLevel: layerView.zoom < 16 ? 16 : 0

        sourceItem: Item {
            width: 0
            height: 0

            Rectangle {
                id: frame
                objectName: "frame"
                width: label.width * 1.15
                height: label.height
                x: -width / 2
                y: -height / 2
                // Pixel sizes are whole: the hovered text grows by scaling, frame and all.
                scale: sign.hovered ? 1.15 : 1
                color: theme.color("taxiname.fill")
                border.width: theme.width("taxiname.border")
                border.color: theme.color("taxiname.border")

                Text {
                    id: label
                    objectName: "label"
                    anchors.centerIn: parent
                    text: typeof role_name === "string" ? role_name : ""
                    textFormat: Text.PlainText
                    color: theme.color("taxiname")
                    font.pixelSize: layerView.fontsize
                }
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    onContainsMouseChanged: sign.hovered = containsMouse
                }
            }

            Loader {
                id: arrowLoader
                objectName: "arrowLoader"
                active: role_direction !== Taxiname.TwoWay
                sourceComponent: Shape {
                    objectName: "arrow"
                    readonly property real h: label.height
                    readonly property real heading: role_heading - layerView.bearing
                    // Turned about the anchor, clockwise from up, on the map as it is turned.
                    transformOrigin: Item.TopLeft
                    rotation: isFinite(heading) ? heading : 0
                    visible: isFinite(heading)
                    ShapePath {
                        strokeWidth: 1.5
                        strokeColor: theme.color("taxiname")
                        fillColor: "transparent"
                        startX: 0
                        startY: -0.75 * h
                        PathLine { x: 0; y: -0.75 * h - 8 }
                        PathLine { x: -3; y: -0.75 * h - 5 }
                        PathMove { x: 0; y: -0.75 * h - 8 }
                        PathLine { x: 3; y: -0.75 * h - 5 }
                    }
                }
            }

            Loader {
                objectName: "toolTipLoader"
                active: sign.hovered
                sourceComponent: CustomToolTip {
                    text: typeof role_tooltip === "string" ? role_tooltip : ""
                    Component.onCompleted: visible = true
                }
            }
        }
    }
}
