import QtQuick
import Qt.labs.platform as Platform

Platform.Menu {
    id: airplanesMenu
    objectName: "airplanesMenu"
    title: qsTr("Airplane")

    ConnectMenuItem {}
    Platform.MenuSeparator {}

    Instantiator {
        model: airplanes
        delegate: SwitchMenuItem {
            required property int index
            required property string decoration
            text: decoration
            value: index === airplanes.currentIndex
            // The current one chosen again must not recompute the plan.
            onChosen: {
                if (index !== airplanes.currentIndex)
                    airplanes.currentIndex = index
            }
        }
        onObjectAdded: function (index, object) { airplanesMenu.insertItem(index + 2, object) }
        onObjectRemoved: function (index, object) { airplanesMenu.removeItem(object) }
    }

    Platform.MenuSeparator {}
    Platform.MenuItem {
        text: qsTr("Manage airplanes...")
        shortcut: "Ctrl+M"
        enabled: !window.dialog
        onTriggered: airplaneDialog.open()
    }
}
