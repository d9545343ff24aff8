import QtQuick
import QtQuick.Controls

Menu {
    ContextMenuTitle {
        text: qsTr("Runway %1").arg(role_name)
    }
    ContextMenuItem {
        text: qsTr("Show information")
        source: "qrc:/fa/solid/circle-info.svg"
        onTriggered: { var uid = role_uid; infoManager.showRunwayInfo(uid) }
    }
    ContextMenuItem {
        text: qsTr("Fit to zoom")
        source: "qrc:/fa/solid/magnifying-glass.svg"
        onTriggered: { var bounding = role_bounding; map.fitViewport(bounding) }
    }
}
