import QtQuick
import QtQuick.Controls

ContextMenu {
    // The row's model object, whose roles the entries read and write.
    required property var roles

    readonly property bool firstInPlan: flightplan.general.waypointuids.indexOf(roles.role_uid_p0) >= 0
    readonly property bool secondInPlan: flightplan.general.waypointuids.indexOf(roles.role_uid_p1) >= 0

    ContextMenuTitle {
        text: qsTr("Segment %1").arg(roles.role_code)
    }
    ContextMenuItem {
        text: qsTr("Show information")
        source: "qrc:/fa/solid/circle-info.svg"
        onTriggered: { var uid = roles.role_uid; infoManager.showSegmentInfo(uid) }
    }
    ContextMenuItem {
        text: qsTr("Fit to zoom")
        source: "qrc:/fa/solid/magnifying-glass.svg"
        onTriggered: { var bounding = roles.role_bounding; map.fitViewport(bounding) }
    }
    ContextMenuSeparator {}
    ContextMenuTitle {
        text: qsTr("First point %1").arg(roles.role_code_p0)
    }
    ContextMenuItem {
        text: qsTr("Select %1").arg(roles.role_code_p0)
        source: "qrc:/fa/solid/crosshairs.svg"
        onTriggered: { var uid = roles.role_uid_p0; ism.selectFromUID(uid) }
    }
    ContextMenuItem {
        text: qsTr("Add to the route")
        source: "qrc:/fa/solid/circle-plus.svg"
        enabled: !firstInPlan
        onTriggered: { var uid = roles.role_uid_p0; flightplan.add(uid) }
    }
    ContextMenuItem {
        text: qsTr("Remove from route")
        source: "qrc:/fa/solid/circle-minus.svg"
        enabled: firstInPlan
        onTriggered: { var uid = roles.role_uid_p0; flightplan.remove(uid) }
    }
    ContextMenuSeparator {}
    ContextMenuTitle {
        text: qsTr("Second point %1").arg(roles.role_code_p1)
    }
    ContextMenuItem {
        text: qsTr("Select %1").arg(roles.role_code_p1)
        source: "qrc:/fa/solid/crosshairs.svg"
        onTriggered: { var uid = roles.role_uid_p1; ism.selectFromUID(uid) }
    }
    ContextMenuItem {
        text: qsTr("Add to the route")
        source: "qrc:/fa/solid/circle-plus.svg"
        enabled: !secondInPlan
        onTriggered: { var uid = roles.role_uid_p1; flightplan.add(uid) }
    }
    ContextMenuItem {
        text: qsTr("Remove from route")
        source: "qrc:/fa/solid/circle-minus.svg"
        enabled: secondInPlan
        onTriggered: { var uid = roles.role_uid_p1; flightplan.remove(uid) }
    }
}
