import QtQuick
import QtQuick.Controls
import QtCore
import Qt.labs.settings
import "qrc:/qml/js/utility.js" as Utility

Dialog {
    id: dialog

    property bool dark: false
    property alias defaultExportFormat: settingsExporter.defaultExportFormatName
    property alias customExportDirectory: settingsExporter.customExportDirectory
    property alias exportToCustomDirectory: settingsExporter.exportToCustomDirectory
    property int fontSizePercent: 100

    // The desktop folder when there is one (a Linux home may have none), else the home folder.
    function desktopFolder() {
        var desktop = StandardPaths.locate(StandardPaths.DesktopLocation, "", StandardPaths.LocateDirectory)
        if (String(desktop) === "")
            desktop = StandardPaths.writableLocation(StandardPaths.HomeLocation)
        return Utility.urlToPath(desktop).replace(/\/$/, "")
    }

    // Exports go to the desktop from now on; stored at once for the native exporter.
    function forceDefaultExportToDesktop() {
        settingsExporter.customExportDirectory = desktopFolder()
        settingsExporter.exportToCustomDirectory = true
        settingsExporter.exportToFmsDirectory = false
        settingsExporter.setValue("customExportDirectory", settingsExporter.customExportDirectory)
        settingsExporter.setValue("exportToCustomDirectory", true)
        settingsExporter.setValue("exportToFmsDirectory", false)
    }

    Settings {
        id: settingsExporter
        category: "exporter"
        property string defaultExportFormatName
        property string customExportDirectory: settings.defaultValue("exporter/customExportDirectory")
        property bool exportToCustomDirectory: settings.defaultValue("exporter/exportToCustomDirectory")
        property bool exportToFmsDirectory: settings.defaultValue("exporter/exportToFmsDirectory")
    }
}
