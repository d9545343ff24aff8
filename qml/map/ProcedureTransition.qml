import QtQuick
import Navquill.Location
import "../component"
import "../menu"
import "rowroles.js" as RowRoles

// The transitions of the displayed procedure, straight steps on the map:
// every casing, then every line, the line lit while its casing is hovered.
MapItemView {
    id: layerView

    // The map view this layer lies on; the view sets it.
    property var map: null
    property int hoveredRow: -1

    MapItemView {
        id: casings
        model: layerView.model
        delegate: MapPolyline {
            id: casing
            objectName: "transitionCasing"
            // The row's roles for its menu, which sees none of them by name.
            readonly property var roles: RowRoles.of({role_transition: role_transition, role_procedure_uid: role_procedure_uid,
                                                      role_procedure_identifier: role_procedure_identifier,
                                                      role_transitions_bounding: role_transitions_bounding})
            referenceSurface: QLocation.ReferenceSurface.Map
            path: role_polyline ? role_polyline.filter(c => c && c.isValid) : []
            line.color: theme.color("procedure.border")
            line.width: theme.width("procedure") + 2 * theme.width("procedure.border")
            line.capStyle: Qt.RoundCap

            HoverHandler {
                id: handler
                enabled: !menu.opened
                onHoveredChanged: {
                    if (hovered)
                        layerView.hoveredRow = index
                    else if (layerView.hoveredRow === index)
                        layerView.hoveredRow = -1
                }
            }
            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: eventPoint => {
                    eventPoint.accepted = true
                    menu.popup(eventPoint.pressPosition.x, eventPoint.pressPosition.y)
                }
            }
            CustomToolTip {
                x: handler.point.position.x + 10
                y: handler.point.position.y + 10
                visible: handler.hovered
                text: typeof role_tooltip === "string" ? role_tooltip : ""
            }
            MenuLoader {
                id: menu
                sourceComponent: Component { TransitionContextMenu { roles: casing.roles } }
            }
        }
    }

    MapItemView {
        id: lines
        model: layerView.model
        delegate: MapPolyline {
            objectName: "transitionLine"
            referenceSurface: QLocation.ReferenceSurface.Map
            path: role_polyline ? role_polyline.filter(c => c && c.isValid) : []
            line.color: layerView.hoveredRow === index ? theme.color("procedure.hover") : theme.color("procedure")
            line.width: theme.width("procedure")
            line.capStyle: Qt.RoundCap
        }
    }
}
