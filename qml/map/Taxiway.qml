import QtQuick
import Navquill.Location

// Paved and unpaved airport surfaces of the taxiway map model.
MapItemView {
    id: layerView

    // The map view this layer lies on; the view sets it.
    property var map: null

    delegate: MapPolygon {
        objectName: "taxiway"
        // A higher surface code lies above a lower one: concrete over asphalt.
        z: 100 * role_surface
        path: role_polyline ? role_polyline : []
        color: theme.color(role_color)
        border.width: 0
    }
}
