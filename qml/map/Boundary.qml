import QtQuick
import Navquill.Location

// Airport boundary areas of the boundary map model.
MapItemView {
    id: layerView

    // The map view this layer lies on; the view sets it.
    property var map: null

    delegate: MapPolygon {
        objectName: "boundary"
        path: role_polyline ? role_polyline : []
        color: theme.color("boundary.fill")
        border.width: theme.width("boundary.border")
        border.color: theme.color("boundary.border")
    }
}
