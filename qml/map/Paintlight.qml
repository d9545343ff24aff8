import QtQuick
import Navquill.Location

// Painted ground lines and strings of ground lights of the paint-and-light
// map model: the lines, then the lights above them.
MapItemView {
    id: layerView

    // The map view this layer lies on; the view sets it.
    property var map: null

    readonly property real pixelPerMeter: map ? map.pixelPerMeter : 0
    readonly property bool night: theme.night
    readonly property bool mono: theme.mono

    // Ground paint is toned down further than runway paint at night, and
    // one light grey in a single-colour theme.
    function lineColor(color) {
        return mono ? "#CCC" : night ? Qt.darker(color, 2) : color
    }

    MapItemView {
        id: lines
        objectName: "lines"
        model: layerView.model
        delegate: MapPolyline {
            objectName: "paintLine"
            visible: role_hasline === true
            // Nothing to lay out while hidden.
            path: visible && role_polyline ? role_polyline : []
            line.color: layerView.lineColor(role_linecolor)
            line.width: role_linewidth * layerView.pixelPerMeter
            line.strokeStyle: role_dashedline ? Qt.DashLine : Qt.SolidLine
            line.dashPattern: role_dashedline && role_linepattern ? role_linepattern : []
        }
    }

    // Lit only at night.
    MapItemView {
        id: lights
        objectName: "lights"
        model: layerView.model
        delegate: MapPolyline {
            objectName: "lightString"
            visible: role_haslight === true && layerView.night
            path: visible && role_polyline ? role_polyline : []
            line.color: role_lightcolor
            line.width: 2 * layerView.pixelPerMeter
            line.capStyle: Qt.RoundCap
            // Round dots one diameter wide, six diameters apart.
            line.strokeStyle: Qt.DashLine
            line.dashPattern: [0.001, 6]
        }
    }
}
