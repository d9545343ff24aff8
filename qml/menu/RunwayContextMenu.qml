import QtQuick
import QtQuick.Controls

ContextMenu {
    // The row's model object, whose roles the entries read and write.
    required property var roles

    ContextMenuTitle {
        text: qsTr("Runway %1").arg(roles.role_name)
    }
    ContextMenuItem {
        text: qsTr("Show information")
        source: "qrc:/fa/solid/circle-info.svg"
        onTriggered: { var uid = roles.role_uid; infoManager.showRunwayInfo(uid) }
    }
    ContextMenuItem {
        text: qsTr("Fit to zoom")
        source: "qrc:/fa/solid/magnifying-glass.svg"
        onTriggered: { var bounding = roles.role_bounding; map.fitViewport(bounding) }
    }
}
