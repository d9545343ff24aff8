import QtQuick
import QtQuick.Controls
import Corvane.Point

ContextMenu {
    id: pointMenu

    // The row's model object, whose roles the entries read and write.
    required property var roles

    readonly property bool inPlan: flightplan.general.waypointuids.indexOf(roles.role_uid) >= 0

    function showSection(section) {
        var uid = roles.role_uid
        infoManager.showPointInfo(uid, section)
    }

    ContextMenuTitle {
        text: qsTr("%1 %2").arg(roles.role_type_string).arg(roles.role_code)
    }
    ContextMenuItem {
        text: qsTr("%1 information").arg(roles.role_type_string)
        source: "qrc:/fa/solid/circle-info.svg"
        onTriggered: { var uid = roles.role_uid; infoManager.showPointInfo(uid) }
    }
    ContextMenuItem {
        text: qsTr("Select %1").arg(roles.role_code)
        source: "qrc:/fa/solid/crosshairs.svg"
        onTriggered: { var uid = roles.role_uid; ism.selectFromUID(uid) }
    }
    ContextMenuItem {
        text: qsTr("Fit to zoom")
        source: "qrc:/fa/solid/magnifying-glass.svg"
        onTriggered: { var bounding = roles.role_bounding; map.fitViewport(bounding) }
    }
    ContextMenu {
        title: "More info..."
        source: "qrc:/fa/solid/circle-right.svg"
        enabled: roles.role_type === Point.AIRP

        ContextMenuItem {
            text: qsTr("METAR")
            source: "qrc:/fa/solid/cloud.svg"
            onTriggered: pointMenu.showSection("metar")
        }
        ContextMenuItem {
            text: qsTr("Runways")
            source: "qrc:/fa/solid/road.svg"
            onTriggered: pointMenu.showSection("runways")
        }
        ContextMenuItem {
            text: qsTr("ATC")
            source: "qrc:/fa/solid/tower-cell.svg"
            onTriggered: pointMenu.showSection("atcs")
        }
        ContextMenuItem {
            text: qsTr("SID/STAR")
            source: "qrc:/fa/solid/arrow-trend-up.svg"
            onTriggered: pointMenu.showSection("sidstars")
        }
    }
    ContextMenuSeparator {}
    ContextMenuTitle {
        text: qsTr("Flight plan")
    }
    ContextMenuItem {
        text: qsTr("Add %1 to route").arg(roles.role_code)
        source: "qrc:/fa/solid/circle-plus.svg"
        enabled: !pointMenu.inPlan
        onTriggered: { var uid = roles.role_uid; flightplan.add(uid) }
    }
    ContextMenuItem {
        text: qsTr("Remove %1").arg(roles.role_code)
        source: "qrc:/fa/solid/circle-minus.svg"
        enabled: pointMenu.inPlan
        onTriggered: { var uid = roles.role_uid; flightplan.remove(uid) }
    }
    ContextMenuItem {
        text: qsTr("Start with %1").arg(roles.role_code)
        source: "qrc:/fa/solid/backward-step.svg"
        enabled: !pointMenu.inPlan
        onTriggered: { var uid = roles.role_uid; flightplan.prepend(uid) }
    }
    ContextMenuItem {
        text: qsTr("End with %1").arg(roles.role_code)
        source: "qrc:/fa/solid/forward-step.svg"
        enabled: !pointMenu.inPlan
        onTriggered: { var uid = roles.role_uid; flightplan.append(uid) }
    }
}
