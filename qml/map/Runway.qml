import QtQuick
import QtPositioning
import Navquill.Location
import "../component"

// Runways of the runway map model, each drawn by six views over the same
// rows, bottom to top: surface, painted edge, centre line, the markings of
// the two ends, centre-line lights.
MapItemView {
    id: layerView

    // The map view this layer lies on; the view sets it.
    property var map: null

    // Ground sizes, in metres.
    property real paintlinewidth: 2
    property real lightstringwidth: 2.5

    readonly property real pixelPerMeter: map ? map.pixelPerMeter : 0
    readonly property bool night: theme.night

    // Runway paint is toned down at night.
    function paintColor(color) {
        return night ? Qt.darker(color, 1.5) : color
    }

    MapItemView {
        id: surfaces
        objectName: "surfaces"
        model: layerView.model
        delegate: MapPolygon {
            objectName: "runwaySurface"
            path: role_rect ? role_rect : []
            color: theme.color(role_color)
            border.width: 0
        }
    }

    MapItemView {
        id: borders
        objectName: "borders"
        model: layerView.model
        delegate: MapPolygon {
            id: border
            objectName: "runwayBorder"

            readonly property color paintlinecolor: layerView.paintColor(role_linecolor)
            readonly property bool hovered: handler.hovered
            property alias menu: menu

            path: role_inrect ? role_inrect : []
            color: "transparent"
            border.width: hovered ? 3 : layerView.paintlinewidth * layerView.pixelPerMeter
            // An unpaved runway shows its outline only under the mouse.
            border.color: role_hasmarkings || hovered ? paintlinecolor : "transparent"

            HoverHandler {
                id: handler
                enabled: !menu.opened
            }
            TapHandler {
                acceptedButtons: Qt.RightButton
                gesturePolicy: TapHandler.ReleaseWithinBounds
                onTapped: eventPoint => menu.popup(eventPoint.pressPosition.x, eventPoint.pressPosition.y)
            }
            MenuLoader {
                id: menu
                source: "../menu/RunwayContextMenu.qml"
            }
            Loader {
                id: toolTipLoader
                objectName: "toolTipLoader"
                active: border.hovered
                sourceComponent: CustomToolTip {
                    text: typeof role_tooltip === "string" ? role_tooltip : ""
                    Component.onCompleted: visible = true
                }
            }
        }
    }

    MapItemView {
        id: centerLines
        objectName: "centerLines"
        model: layerView.model
        delegate: MapPolyline {
            objectName: "runwayCenterLine"
            visible: role_hasmarkings
            // Nothing to lay out while hidden.
            path: visible && role_line ? role_line : []
            line.color: layerView.paintColor(role_linecolor)
            line.width: layerView.paintlinewidth * layerView.pixelPerMeter
            line.strokeStyle: Qt.DashLine
            line.dashPattern: [10, 10]
        }
    }

    // The marking of one end; an end without a name gets none.
    component EndMarking: MapQuickItem {
        id: marking
        objectName: "runwayMarking"

        property var runways: null
        property int end: 0
        // Written by the view from the row.
        property var role_codes
        property var role_verticalcodes
        property var role_line
        property var role_headings
        property real role_width
        property string role_color
        property color role_linecolor
        property bool role_hasmarkings

        readonly property string code: role_codes && role_codes.length > end ? role_codes[end] : ""
        readonly property var position: role_line && role_line.length > end ? role_line[end] : undefined
        readonly property real heading: role_headings && role_headings.length > end ? role_headings[end] : NaN

        coordinate: position && position.isValid ? position : QtPositioning.coordinate()
        visible: role_hasmarkings && code !== "" && coordinate.isValid && isFinite(heading)
        anchorPoint: Qt.point(0, 0)

        sourceItem: Loader {
            objectName: "loader"
            active: marking.visible
            sourceComponent: Threshold {
                map: marking.runways ? marking.runways.map : null
                code: marking.role_verticalcodes[marking.end]
                heading: marking.heading
                runwaywidth: Math.trunc(marking.role_width)
                surface: marking.role_color
                painting: marking.runways ? marking.runways.paintColor(marking.role_linecolor) : marking.role_linecolor
            }
        }
    }

    MapItemView {
        id: firstEnds
        objectName: "firstEnds"
        model: layerView.model
        delegate: EndMarking { runways: layerView; end: 0 }
    }

    MapItemView {
        id: secondEnds
        objectName: "secondEnds"
        model: layerView.model
        delegate: EndMarking { runways: layerView; end: 1 }
    }

    // Lit only at night.
    MapItemView {
        id: centerLights
        objectName: "centerLights"
        model: layerView.model
        delegate: MapPolyline {
            objectName: "runwayCenterLights"
            visible: role_hascenterlights && layerView.night
            path: visible && role_line ? role_line : []
            line.color: role_lightcolor
            line.width: layerView.lightstringwidth * layerView.pixelPerMeter
            line.capStyle: Qt.RoundCap
            // Round dots one diameter wide, six diameters apart.
            line.strokeStyle: Qt.DashLine
            line.dashPattern: [0.001, 6]
        }
    }
}
