import QtQuick
import Navquill.Location
import "../component"
import "../menu"

// The plan's legs: every casing, then every line above them.
MapItemView {
    id: layerView

    // The map view this layer lies on; the view sets it.
    property var map: null

    function validPath(path) {
        const kept = []
        if (path)
            for (let i = 0; i < path.length; ++i)
                if (path[i] && path[i].isValid)
                    kept.push(path[i])
        return kept
    }

    MapItemView {
        id: casings
        model: layerView.model
        add: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250 } }
        remove: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 250 } }
        delegate: MapPolyline {
            objectName: "routeCasing"
            referenceSurface: QLocation.ReferenceSurface.Globe
            path: layerView.validPath(role_path)
            line.color: theme.color("flightplan.border")
            line.width: theme.width("flightplan") + 2 * theme.width("flightplan.border")
            line.capStyle: Qt.RoundCap
        }
    }

    MapItemView {
        id: lines
        model: layerView.model
        add: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250 } }
        remove: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 250 } }
        delegate: MapPolyline {
            id: leg
            objectName: "routeLine"
            readonly property bool hovered: handler.hovered

            referenceSurface: QLocation.ReferenceSurface.Globe
            path: layerView.validPath(role_path)
            line.color: hovered ? theme.color("flightplan.hover") : theme.color("flightplan")
            line.width: theme.width("flightplan")
            line.capStyle: Qt.RoundCap

            HoverHandler {
                id: handler
                enabled: !routeMenu.opened
            }
            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: eventPoint => routeMenu.popup(eventPoint.position.x, eventPoint.position.y)
            }
            CustomToolTip {
                objectName: "routeToolTip"
                x: handler.point.position.x
                y: handler.point.position.y
                visible: leg.hovered
                text: typeof role_tooltip === "string" ? role_tooltip : ""
            }
            MenuLoader {
                id: routeMenu
                sourceComponent: Component { RouteContextMenu {} }
            }
        }
    }
}
