import QtQuick
import Qt.labs.platform as Platform

Platform.Menu {
    objectName: "editMenu"
    title: qsTr("Edit")

    // The pop-up takes the focus while it is open: the entries act on the
    // item that held it last.
    property Item focused: null
    readonly property bool editable: focused !== null && focused.readOnly === false

    function can(name) {
        return focused !== null && typeof focused[name] === "function"
    }

    Connections {
        target: window
        function onActiveFocusItemChanged() {
            if (window.activeFocusItem)
                focused = window.activeFocusItem
        }
    }

    Platform.MenuItem {
        text: qsTr("Cut")
        shortcut: StandardKey.Cut
        role: Platform.MenuItem.CutRole
        enabled: editable && can("cut")
        onTriggered: focused.cut()
    }
    Platform.MenuItem {
        text: qsTr("Copy")
        shortcut: StandardKey.Copy
        role: Platform.MenuItem.CopyRole
        enabled: can("copy")
        onTriggered: focused.copy()
    }
    Platform.MenuItem {
        text: qsTr("Paste")
        shortcut: StandardKey.Paste
        role: Platform.MenuItem.PasteRole
        enabled: editable && can("paste")
        onTriggered: focused.paste()
    }
    Platform.MenuItem {
        text: qsTr("Select all")
        shortcut: StandardKey.SelectAll
        role: Platform.MenuItem.SelectAllRole
        enabled: can("selectAll")
        onTriggered: focused.selectAll()
    }
    Platform.MenuSeparator {}
    Platform.MenuItem {
        text: qsTr("Find...")
        shortcut: StandardKey.Find
        onTriggered: if (pointPanel.search) pointPanel.search.forceActiveFocus()
    }
    Platform.MenuSeparator {}
    Platform.MenuItem {
        text: qsTr("Select navigation database...")
        enabled: !window.dialog
        onTriggered: databaseDialog.open()
    }
    Platform.MenuItem {
        text: qsTr("Preferences...")
        role: Platform.MenuItem.PreferencesRole
        enabled: !window.dialog
        onTriggered: preferencesDialog.open()
    }
}
