import QtQuick
import QtPositioning
import Navquill.Location
import Corvane.Waypoint as Plan
import "../component"
import "../menu"
import "rowroles.js" as RowRoles

// One marker per waypoint of the plan, at every zoom.
MapItemView {
    id: layerView

    // The map view this layer lies on; the view sets it.
    property var map: null

    // An inserted marker pops: up to 1.5 and back, 250 ms each way with a
    // quadratic ease-in-out. The view runs plain animations only, so the two
    // eased steps are one progress value.
    add: Transition {
        NumberAnimation { property: "popProgress"; from: 0; to: 1; duration: 500 }
    }

    function popScale(progress) {
        const t = progress < 0.5 ? progress * 2 : 2 - progress * 2
        const eased = t < 0.5 ? 2 * t * t : 1 - Math.pow(-2 * t + 2, 2) / 2
        return 1 + 0.5 * eased
    }

    delegate: MapQuickItem {
        id: waypointDelegate
        objectName: "waypoint"
        // The row's roles for its menu, which sees none of them by name; the
        // runway end and the procedure go back to the plan.
        readonly property var roles: RowRoles.of({
            role_uid: role_uid, role_code: role_code, role_type: role_type, role_type_string: role_type_string,
            role_index: index, role_runway: role_runway, role_available_runways: role_available_runways,
            role_procedure_uid: role_procedure_uid, role_procedure_type: role_procedure_type,
            role_procedure_identifier: role_procedure_identifier,
            role_procedure_all_transitions: role_procedure_all_transitions,
            role_available_procedures: role_available_procedures
        }, layerView.model, index, {role_runway: Plan.Waypoint.RunwayEnd, role_procedure_uid: Plan.Waypoint.ProcedureUID})

        readonly property bool selected: ism.currentTableRow === index
        property bool hovered: false
        property alias menuLoader: menuLoader
        property real popProgress: 1

        scale: layerView.popScale(popProgress)

        coordinate: role_position && role_position.isValid ? role_position : QtPositioning.coordinate()
        visible: coordinate.isValid
        anchorPoint: Qt.point(0, 0)

        sourceItem: Item {
            width: 0
            height: 0

            Selection {
                objectName: "selection"
                visible: waypointDelegate.selected
            }
            Basepoint {
                isWaypoint: true
            }
            MenuLoader {
                id: menuLoader
                sourceComponent: Component { WaypointContextMenu { roles: waypointDelegate.roles } }
            }
            Loader {
                objectName: "toolTipLoader"
                active: waypointDelegate.hovered
                sourceComponent: CustomToolTip {
                    text: typeof role_tooltip === "string" ? role_tooltip : ""
                    Component.onCompleted: visible = true
                }
            }
        }
    }
}
