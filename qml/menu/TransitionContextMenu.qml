import QtQuick
import QtQuick.Controls
import "transitions.js" as TransitionInsertion

ContextMenu {
    // The row's model object, whose roles the entries read and write.
    required property var roles

    ContextMenuTitle {
        text: qsTr("Transition %1").arg(roles.role_transition)
    }
    ContextMenuItem {
        text: qsTr("Insert transition")
        source: "qrc:/fa/solid/circle-plus.svg"
        enabled: flightplan.binding && flightplan.terminal.canAddTransition(roles.role_procedure_uid, roles.role_transition)
        onTriggered: TransitionInsertion.insert(roles.role_procedure_uid, roles.role_transition)
    }
    ContextMenuItem {
        text: qsTr("Hide %1").arg(roles.role_transition)
        source: "qrc:/fa/solid/eye-slash.svg"
        onTriggered: { var name = roles.role_transition; procedureManager.removeTransition(name) }
    }
    ContextMenuItem {
        text: qsTr("Show only %1").arg(roles.role_transition)
        source: "qrc:/fa/solid/arrows-to-eye.svg"
        onTriggered: { var name = roles.role_transition; procedureManager.removeOtherTransitions(name) }
    }
    ContextMenuSeparator {}
    ContextMenuTitle {
        text: qsTr("Procedure %1").arg(roles.role_procedure_identifier)
    }
    ContextMenuItem {
        text: qsTr("Show all transitions")
        source: "qrc:/fa/solid/eye.svg"
        onTriggered: { var uid = roles.role_procedure_uid; procedureManager.setProcedure(uid) }
    }
    ContextMenuItem {
        text: qsTr("Fit to zoom")
        source: "qrc:/fa/solid/magnifying-glass.svg"
        onTriggered: { var bounding = roles.role_transitions_bounding; map.fitViewport(bounding) }
    }
}
