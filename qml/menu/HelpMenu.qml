import QtQuick
import Qt.labs.platform as Platform

Platform.Menu {
    objectName: "helpMenu"
    title: qsTr("Help")

    function openSetting(key) {
        Qt.openUrlExternally(storedSettings.value(key, settings.defaultValue(key)))
    }

    Platform.MenuItem {
        text: qsTr("Manual...")
        onTriggered: openSetting("ui/manualUrl")
    }
    Platform.MenuItem {
        text: qsTr("FAQ...")
        onTriggered: openSetting("ui/faqUrl")
    }
    Platform.MenuItem {
        text: qsTr("Check for updates...")
        role: Platform.MenuItem.ApplicationSpecificRole
        enabled: !window.dialog
        onTriggered: updater.check()
    }
    Platform.MenuItem {
        text: qsTr("About...")
        role: Platform.MenuItem.AboutRole
        enabled: !window.dialog
        onTriggered: aboutDialog.open()
    }
}
