import QtQuick
import Qt.labs.platform as Platform

Platform.Menu {
    objectName: "viewMenu"
    title: qsTr("View")

    SwitchMenuItem {
        text: qsTr("Flight plan")
        shortcut: "T"
        value: settingsWindow.flightplanTableVisibility
        onChosen: function (state) { settingsWindow.flightplanTableVisibility = state }
    }
    SwitchMenuItem {
        text: qsTr("Side panel")
        shortcut: "P"
        value: settingsWindow.sidePannelVisibility
        onChosen: function (state) { settingsWindow.sidePannelVisibility = state }
    }
    Platform.MenuSeparator {}
    Platform.MenuItem {
        text: qsTr("Previous info item")
        shortcut: "("
        enabled: infoManager.hasPrevious
        onTriggered: infoManager.setPrevious()
    }
    Platform.MenuItem {
        text: qsTr("Next info item")
        shortcut: ")"
        enabled: infoManager.hasNext
        onTriggered: infoManager.setNext()
    }
}
