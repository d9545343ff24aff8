import QtQuick
import QtQuick.Controls
import Corvane.Point

ContextMenu {
    id: waypointMenu

    // The row's model object, whose roles the entries read and write.
    required property var roles

    // A removed row reads undefined while its menu goes.
    readonly property int rowIndex: roles.role_index !== undefined ? roles.role_index : -1

    ContextMenuTitle {
        text: qsTr("Waypoint %1").arg(roles.role_code)
    }
    ContextMenuItem {
        text: qsTr("%1 information").arg(roles.role_type_string)
        source: "qrc:/fa/solid/circle-info.svg"
        onTriggered: { var uid = roles.role_uid; infoManager.showPointInfo(uid) }
    }
    ContextMenuItem {
        text: qsTr("Waypoint info")
        source: "qrc:/fa/solid/clipboard-list.svg"
        onTriggered: { var uid = roles.role_uid; infoManager.showWaypointInfo(uid) }
    }
    ContextMenuItem {
        text: qsTr("Edit waypoint...")
        source: "qrc:/fa/solid/pen-to-square.svg"
        onTriggered: {
            var code = roles.role_code
            var index = roles.role_index
            waypointEditDialog.code = code
            waypointEditDialog.index = index
            waypointEditDialog.open()
        }
    }
    RunwaysContextMenu {
        id: runways
        roles: waypointMenu.roles
        source: "qrc:/fa/solid/road.svg"
    }
    ProcedureContextMenu {
        roles: waypointMenu.roles
        source: "qrc:/fa/solid/arrows-turn-to-dots.svg"
    }
    ContextMenuItem {
        text: qsTr("Remove waypoint")
        source: "qrc:/fa/solid/circle-minus.svg"
        enabled: flightplan.count > 0
        onTriggered: { var index = roles.role_index; flightplan.remove(index) }
    }
    ContextMenuItem {
        text: qsTr("Move up")
        source: "qrc:/fa/solid/circle-up.svg"
        enabled: flightplan.count > 1 && waypointMenu.rowIndex > 0
        onTriggered: { var index = roles.role_index; flightplan.moveUp(index) }
    }
    ContextMenuItem {
        text: qsTr("Move down")
        source: "qrc:/fa/solid/circle-down.svg"
        enabled: flightplan.count > 1 && waypointMenu.rowIndex < flightplan.count - 1
        onTriggered: { var index = roles.role_index; flightplan.moveDown(index) }
    }
    ContextMenuItem {
        text: qsTr("Duplicate waypoint")
        source: "qrc:/fa/solid/clone.svg"
        enabled: flightplan.count > 0
        onTriggered: { var index = roles.role_index; flightplan.duplicate(index) }
    }

    // Only airports have runway ends; the submenu goes once built.
    Component.onCompleted: {
        if (roles.role_type !== Point.AIRP)
            Qt.callLater(function () {
                if (runways)
                    waypointMenu.removeMenu(runways)
            })
    }
}
