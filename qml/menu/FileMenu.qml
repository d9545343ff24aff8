import QtQuick
import Qt.labs.platform as Platform

Platform.Menu {
    objectName: "fileMenu"
    title: qsTr("File")

    readonly property bool hasRoute: flightplan.count > 1

    function directExport(format) {
        if (!exporter.toFormat(format))
            window.showExportError(exporter.msgerror)
    }

    function quit() {
        tracker.stop()
        ga.flush()
        fileManager.saveBeforeQuit()
    }

    Platform.MenuItem {
        text: qsTr("New")
        shortcut: StandardKey.New
        onTriggered: fileManager.newDoc()
    }
    Platform.MenuItem {
        text: qsTr("Open")
        shortcut: StandardKey.Open
        onTriggered: fileManager.openDoc("*")
    }
    Platform.MenuItem {
        text: qsTr("Save")
        shortcut: StandardKey.Save
        onTriggered: fileManager.saveDoc()
    }
    Platform.MenuItem {
        text: qsTr("Save as...")
        shortcut: StandardKey.SaveAs
        onTriggered: fileManager.saveDocAs()
    }
    Platform.MenuSeparator {}
    Platform.MenuItem {
        text: qsTr("Import FMS file...")
        onTriggered: fileManager.openDoc("fms")
    }
    Platform.MenuSeparator {}
    Platform.MenuItem {
        text: qsTr("Edit flight informations...")
        shortcut: "Ctrl+I"
        onTriggered: flightInfoDialog.open()
    }
    Platform.MenuSeparator {}
    Platform.MenuItem {
        text: qsTr("Page setup...")
        onTriggered: printManager.printPageSetup()
    }
    Platform.MenuItem {
        text: qsTr("Preview...")
        shortcut: "Ctrl+Shift+P"
        enabled: hasRoute
        onTriggered: printManager.printPreview()
    }
    Platform.MenuItem {
        text: qsTr("Print...")
        shortcut: StandardKey.Print
        enabled: hasRoute
        onTriggered: printManager.printDialog()
    }
    Platform.MenuItem {
        text: qsTr("Export flight plan to PDF...")
        enabled: hasRoute
        onTriggered: exportAsDialog.openFor("pdf")
    }
    Platform.MenuSeparator {}
    Platform.Menu {
        id: exporterMenu
        objectName: "exporterMenu"
        title: qsTr("Export flight plan to file")
        enabled: hasRoute

        Platform.MenuItem {
            text: qsTr("Export to...")
            shortcut: "Ctrl+Shift+E"
            onTriggered: exportAsDialog.openFor("formats")
        }
        Platform.MenuSeparator {}

        Instantiator {
            model: exporter.formats.slice(0, 21)
            delegate: Platform.MenuItem {
                required property int index
                required property string modelData
                text: qsTr("Direct export to %1").arg(modelData)
                onTriggered: directExport(index)
            }
            onObjectAdded: function (index, object) { exporterMenu.insertItem(index + 2, object) }
            onObjectRemoved: function (index, object) { exporterMenu.removeItem(object) }
        }
    }
    Platform.Menu {
        title: qsTr("Export flight plan to network")
        enabled: hasRoute

        Platform.MenuItem {
            text: qsTr("Export flight plan to IVAO")
            onTriggered: exporter.ivao()
        }
        Platform.MenuItem {
            text: qsTr("Export flight plan to VATSIM")
            onTriggered: exporter.vatsim()
        }
    }
    Platform.Menu {
        title: qsTr("Copy flight plan to clipboard")
        enabled: hasRoute

        Platform.MenuItem {
            text: qsTr("Full route")
            shortcut: "Ctrl+Alt+Shift+C"
            onTriggered: exporter.clipboard(0)
        }
        Platform.MenuItem {
            text: qsTr("Enroute only")
            shortcut: "Ctrl+Shift+C"
            onTriggered: exporter.clipboard(1)
        }
        Platform.MenuItem {
            text: qsTr("ICAO route")
            shortcut: "Ctrl+Shift+I"
            onTriggered: exporter.clipboard(2)
        }
        Platform.MenuItem {
            text: qsTr("All waypoints")
            shortcut: "Ctrl+Shift+W"
            onTriggered: exporter.clipboard(3)
        }
        Platform.MenuItem {
            text: qsTr("Briefing (OFP)")
            onTriggered: exporter.clipboard(4)
        }
    }
    Platform.MenuItem {
        text: qsTr("Share link")
        enabled: hasRoute
        onTriggered: window.shareLink()
    }
    Platform.MenuSeparator {}
    Platform.MenuItem {
        text: qsTr("Export navigation map to image...")
        onTriggered: exportAsDialog.openFor("image")
    }
    Platform.MenuSeparator {}
    Platform.MenuItem {
        text: qsTr("Quit")
        role: Platform.MenuItem.QuitRole
        shortcut: StandardKey.Quit
        onTriggered: quit()
    }
}
