import QtQuick
import QtPositioning
import Navquill.Location
import "../component"

// Start-up locations (gates, hangars, tie-downs) of the start-up map model:
// a framed name turned to the location's heading.
MapItemView {
    id: layerView

    // The map view this layer lies on; the view sets it.
    property var map: null

    property real fontsize: 10

    readonly property real zoom: map ? map.zoomLevel : 0
    readonly property real bearing: map ? map.bearing : 0

    delegate: MapQuickItem {
        id: startup
        objectName: "startup"

        property bool hovered: false
        readonly property real heading: role_heading - layerView.bearing

        coordinate: role_position && role_position.isValid ? role_position : QtPositioning.coordinate()
        visible: coordinate.isValid
        anchorPoint: Qt.point(0, 0)
        // Its screen size from zoom 16 on, shrinking with the map below.
        zoomLevel: layerView.zoom < 16 ? 16 : 0

        sourceItem: Item {
            width: 0
            height: 0
            // Turned about the anchor, clockwise, on the map as it is turned.
            rotation: isFinite(startup.heading) ? startup.heading : 0

            Rectangle {
                id: frame
                objectName: "frame"
                width: label.width * 1.15
                height: label.height
                x: -width / 2
                y: -height / 2
                // Pixel sizes are whole: the hovered text grows by scaling, frame and all.
                scale: startup.hovered ? 1.25 : 1
                color: theme.color("startup.fill")
                border.width: theme.width("startup.border")
                border.color: theme.color("startup.border")
                radius: theme.radius("startup.border")

                Text {
                    id: label
                    objectName: "label"
                    anchors.centerIn: parent
                    text: typeof role_code === "string" ? role_code : ""
                    textFormat: Text.PlainText
                    color: theme.color("startuplabel")
                    font.pixelSize: layerView.fontsize
                }
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    onContainsMouseChanged: startup.hovered = containsMouse
                }
            }

            Loader {
                objectName: "toolTipLoader"
                active: startup.hovered
                sourceComponent: CustomToolTip {
                    text: typeof role_tooltip === "string" ? role_tooltip : ""
                    Component.onCompleted: visible = true
                }
            }
        }
    }
}
