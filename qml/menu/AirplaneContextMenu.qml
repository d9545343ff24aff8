import QtQuick
import QtQuick.Controls
import ".."

ContextMenu {
    ContextMenuItem {
        text: qsTr("Disconnect")
        source: "qrc:/fa/solid/plane-slash.svg"
        icon.width: 1.2 * FontAwesome.iconSize
        onTriggered: xpconnect.disconnect()
    }
    ContextMenuSeparator {}
    MenuItem {
        id: movingMapItem
        text: qsTr("Moving map")
        checkable: true
        checked: mapMenu.movingMap
        onTriggered: {
            mapMenu.movingMap = checked
            checked = Qt.binding(function () { return mapMenu.movingMap })
        }
    }
}
