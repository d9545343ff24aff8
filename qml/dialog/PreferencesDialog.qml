import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import QtCore
import Qt.labs.settings
import ".."
import "../component"
import "../map"
import "../js/utility.js" as Utility

Dialog {
    id: dialog

    readonly property bool dark: darkModeBox.currentIndex === 2
                                 || (darkModeBox.currentIndex === 0 && typeof theme !== "undefined" && theme !== null
                                     && theme.night)
    readonly property int fontSizePercent: fontSizeBox.value
    readonly property string defaultExportFormat: exportFormatBox.currentText
    readonly property bool exportToCustomDirectory: customDirectoryButton.checked
    readonly property string customExportDirectory: customDirectoryField.text

    // True once the groups hold the stored values: the controls' first
    // values (the registered defaults) must not overwrite what is stored.
    property bool settingsApplied: false

    // The codes behind the entries of the language box, in its order.
    readonly property var languageCodes: ["system", "en", "fr", "de", "es"]

    title: qsTr("Preferences")
    modal: true
    closePolicy: Popup.CloseOnEscape

    // The desktop folder when there is one (a Linux home may have none), else the home folder.
    function desktopFolder() {
        var desktop = StandardPaths.locate(StandardPaths.DesktopLocation, "", StandardPaths.LocateDirectory)
        if (String(desktop) === "")
            desktop = StandardPaths.writableLocation(StandardPaths.HomeLocation)
        return Utility.urlToPath(desktop).replace(/\/$/, "")
    }

    // Exports go to the desktop from now on; the change handlers store it at once.
    function forceDefaultExportToDesktop() {
        customDirectoryField.text = desktopFolder()
        fmsDirectoryButton.checked = false
        customDirectoryButton.checked = true
    }

    function store(group, key, value) {
        if (settingsApplied)
            group.setValue(key, value)
    }

    function chosenExportFolder(folder) {
        customDirectoryField.text = Utility.urlToPath(folder)
    }

    // The event goes before the switch: the client keeps only what it may
    // send, so turning sharing off posts nothing more.
    function shareChanged(share) {
        if (typeof ga === "undefined" || !ga)
            return
        ga.sendEvent("analysis", "/preferences", "Preferences", {"share": share})
        ga.enable(share)
    }

    function resetAirplanes() {
        airplanes.reset()
        airplanes.currentIndex = 0
        dialog.close()
    }

    function resetAllAndQuit() {
        settings.clear()
        if (typeof window !== "undefined" && window)
            window.close()
    }

    // Native code reads these keys (units, exports, the simulator link, the
    // map): each change is stored at once, not after the groups' delay.
    Settings {
        id: settingsUi
        objectName: "settingsUi"
        category: "ui"
        property alias darkMode: darkModeBox.currentIndex
        onDarkModeChanged: dialog.store(settingsUi, "darkMode", darkMode)
    }
    Settings {
        id: settingsUnits
        objectName: "settingsUnits"
        category: "units"
        property alias transitionAltitude: transitionAltitudeBox.value
        property alias mass: massBox.currentIndex
        property alias volume: volumeBox.currentIndex
        onTransitionAltitudeChanged: dialog.store(settingsUnits, "transitionAltitude", transitionAltitude)
        onMassChanged: dialog.store(settingsUnits, "mass", mass)
        onVolumeChanged: dialog.store(settingsUnits, "volume", volume)
    }
    Settings {
        id: settingsPersonal
        objectName: "settingsPersonal"
        category: "personal"
        property alias pilotName: pilotNameField.text
        property alias companyName: companyNameField.text
        onPilotNameChanged: dialog.store(settingsPersonal, "pilotName", pilotName)
        onCompanyNameChanged: dialog.store(settingsPersonal, "companyName", companyName)
    }
    Settings {
        id: settingsExporter
        objectName: "settingsExporter"
        category: "exporter"
        property alias addDirectToExportedRoute: addDirectBox.checked
        property alias defaultExportFormat: exportFormatBox.currentIndex
        property alias exportToFmsDirectory: fmsDirectoryButton.checked
        property alias exportToCustomDirectory: customDirectoryButton.checked
        property alias customExportDirectory: customDirectoryField.text
        onAddDirectToExportedRouteChanged: dialog.store(settingsExporter, "addDirectToExportedRoute", addDirectToExportedRoute)
        onDefaultExportFormatChanged: dialog.store(settingsExporter, "defaultExportFormat", defaultExportFormat)
        onExportToFmsDirectoryChanged: dialog.store(settingsExporter, "exportToFmsDirectory", exportToFmsDirectory)
        onExportToCustomDirectoryChanged: dialog.store(settingsExporter, "exportToCustomDirectory", exportToCustomDirectory)
        onCustomExportDirectoryChanged: dialog.store(settingsExporter, "customExportDirectory", customExportDirectory)
    }
    Settings {
        id: settingsMap
        objectName: "settingsMap"
        category: "map"
        property alias fontSizePercent: fontSizeBox.value
        property alias limitAirportDetail: airportDetailBox.currentIndex
        onFontSizePercentChanged: dialog.store(settingsMap, "fontSizePercent", fontSizePercent)
        onLimitAirportDetailChanged: dialog.store(settingsMap, "limitAirportDetail", limitAirportDetail)
    }
    Settings {
        id: settingsTracking
        objectName: "settingsTracking"
        category: "tracking"
        property alias xpHost: hostField.text
        property alias xpPort: portField.text
        onXpHostChanged: dialog.store(settingsTracking, "xpHost", xpHost)
        onXpPortChanged: dialog.store(settingsTracking, "xpPort", xpPort)
    }
    Settings {
        id: settingsUpdate
        objectName: "settingsUpdate"
        category: "update"
        property alias checkForUpdateAutomatically: automaticUpdateBox.checked
        onCheckForUpdateAutomaticallyChanged: dialog.store(settingsUpdate, "checkForUpdateAutomatically", checkForUpdateAutomatically)
    }
    Settings {
        id: settingsAnalytics
        objectName: "settingsAnalytics"
        category: "analytics"
        property alias share: shareBox.checked
        onShareChanged: dialog.store(settingsAnalytics, "share", share)
    }

    FolderChooser {
        id: exportFolderDialog
        objectName: "exportFolderDialog"
        title: qsTr("Please choose path to export flight plans")
        currentFolder: Utility.pathToUrl(customDirectoryField.text)
        onAccepted: dialog.chosenExportFolder(selectedFolder)
    }

    PageViewTracker {
        location: "/preferences"
        title: "Preferences"
        opened: dialog.visible
    }

    ColumnLayout {
        TabBar {
            id: tabBar
            objectName: "tabBar"
            Layout.fillWidth: true
            TabButton {
                text: qsTr("General")
            }
            TabButton {
                text: qsTr("Map")
            }
            TabButton {
                text: qsTr("X-Plane")
            }
            TabButton {
                text: qsTr("Advanced")
            }
        }

        Item {
            Layout.preferredHeight: Size.extraMargin
        }

        StackLayout {
            objectName: "pages"
            currentIndex: tabBar.currentIndex
            Layout.fillWidth: true

            ColumnLayout {
                GroupBox {
                    title: qsTr("Units")
                    Layout.fillWidth: true
                    ColumnLayout {
                        anchors.fill: parent
                        RowLayout {
                            Label {
                                text: qsTr("Mass")
                            }
                            ComboBox {
                                id: massBox
                                objectName: "massBox"
                                Layout.fillWidth: true
                                implicitWidth: 120
                                model: unit.massUnitStrings
                                currentIndex: settings.defaults["units/mass"]
                            }
                            Label {
                                Layout.leftMargin: Size.extraMargin
                                text: qsTr("Volume")
                            }
                            ComboBox {
                                id: volumeBox
                                objectName: "volumeBox"
                                Layout.fillWidth: true
                                implicitWidth: 120
                                model: unit.volumeUnitStrings
                                currentIndex: settings.defaults["units/volume"]
                            }
                        }
                        RowLayout {
                            Label {
                                text: qsTr("Default transition altitude")
                            }
                            UnitSpinBox {
                                id: transitionAltitudeBox
                                objectName: "transitionAltitudeBox"
                                Layout.fillWidth: true
                                implicitWidth: 150
                                editable: true
                                from: constants.minAlt
                                to: constants.maxAlt
                                stepSize: 1000
                                unit: "ft"
                                value: settings.defaults["units/transitionAltitude"]
                            }
                        }
                    }
                }

                GroupBox {
                    title: qsTr("User interface")
                    Layout.fillWidth: true
                    ColumnLayout {
                        anchors.fill: parent
                        RowLayout {
                            Label {
                                text: qsTr("Language")
                            }
                            ComboBox {
                                id: languageBox
                                objectName: "languageBox"
                                Layout.fillWidth: true
                                model: [qsTr("System default"), "English", "Français", "Deutsch", "Español"]
                                currentIndex: dialog.languageCodes.indexOf(translationManager.language)
                                onActivated: function (index) {
                                    translationManager.language = dialog.languageCodes[index]
                                }
                            }
                        }
                        Label {
                            objectName: "languageHint"
                            visible: translationManager.restartRequired
                            text: qsTr("Restart the application to apply the language change.")
                        }
                        RowLayout {
                            Label {
                                text: qsTr("Dark mode")
                            }
                            ComboBox {
                                id: darkModeBox
                                objectName: "darkModeBox"
                                Layout.fillWidth: true
                                model: [qsTr("Automatic (depends on map theme)"), qsTr("Always disabled"),
                                    qsTr("Always enabled")]
                                currentIndex: settings.defaults["ui/darkMode"]
                            }
                        }
                    }
                }

                GroupBox {
                    title: qsTr("Personal details")
                    Layout.fillWidth: true
                    ColumnLayout {
                        anchors.fill: parent
                        Label {
                            text: qsTr("These details are used in some file export formats.")
                        }
                        RowLayout {
                            TextField {
                                id: pilotNameField
                                objectName: "pilotNameField"
                                Layout.fillWidth: true
                                placeholderText: qsTr("Pilot name (PIC)")
                                text: settings.defaults["personal/pilotName"]
                            }
                            TextField {
                                id: companyNameField
                                objectName: "companyNameField"
                                Layout.fillWidth: true
                                placeholderText: qsTr("Company name")
                                text: settings.defaults["personal/companyName"]
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                GroupBox {
                    title: qsTr("Map")
                    Layout.fillWidth: true
                    GridLayout {
                        anchors.fill: parent
                        columns: 2
                        Label {
                            text: qsTr("Airport detail")
                        }
                        RowLayout {
                            ComboBox {
                                id: airportDetailBox
                                objectName: "airportDetailBox"
                                Layout.fillWidth: true
                                model: [qsTr("Full detail"), qsTr("Limited detail")]
                                currentIndex: settings.defaults["map/limitAirportDetail"]
                            }
                            Label {
                                text: qsTr("(restart required)")
                            }
                        }
                        Item {
                            width: 1
                        }
                        Label {
                            text: qsTr("In 'Limited Detail' mode the application does not \nload ground paintings, taxiways signs, nor startup \nlocations, in order to reduce startup time.")
                        }
                        Item {
                            Layout.columnSpan: 2
                            Layout.preferredHeight: Size.extraMargin
                        }
                        Label {
                            text: qsTr("Font size")
                        }
                        UnitSpinBox {
                            id: fontSizeBox
                            objectName: "fontSizeBox"
                            implicitWidth: 150
                            from: 50
                            to: 200
                            stepSize: 10
                            unit: "%"
                            value: settings.defaults["map/fontSizePercent"]
                        }
                        WeatherKeyField {
                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                        }
                    }
                }

                GroupBox {
                    title: qsTr("Navigation database")
                    Layout.fillWidth: true
                    ColumnLayout {
                        anchors.fill: parent
                        Label {
                            text: qsTr("To select the navigation database, please go to the dedicated\n'Select navigation database' dialog from the 'Edit' menu, or open\nit with the button bellow.")
                        }
                        Button {
                            objectName: "databaseButton"
                            text: qsTr("Select navigation database")
                            onClicked: databaseDialog.open()
                        }
                    }
                }
            }

            ColumnLayout {
                GroupBox {
                    title: qsTr("Flight plan export")
                    Layout.fillWidth: true
                    ColumnLayout {
                        anchors.fill: parent
                        CheckBox {
                            id: addDirectBox
                            objectName: "addDirectBox"
                            text: qsTr("Add direct (DCT/DRCT) to exported route")
                            checked: settings.defaults["exporter/addDirectToExportedRoute"]
                        }
                        RowLayout {
                            Label {
                                text: qsTr("Default export format")
                            }
                            ComboBox {
                                id: exportFormatBox
                                objectName: "exportFormatBox"
                                Layout.fillWidth: true
                                model: exporter.formats
                                currentIndex: settings.defaults["exporter/defaultExportFormat"]
                            }
                        }
                        RadioButton {
                            id: fmsDirectoryButton
                            objectName: "fmsDirectoryButton"
                            text: qsTr("Export to FMS directory (in <tt>&lt;X-Plane&gt;/Output/FMS plans</tt>)")
                            bottomPadding: 0
                            checked: settings.defaults["exporter/exportToFmsDirectory"]
                        }
                        RadioButton {
                            id: customDirectoryButton
                            objectName: "customDirectoryButton"
                            text: qsTr("Export to custom directory")
                            checked: settings.defaults["exporter/exportToCustomDirectory"]
                        }
                        RowLayout {
                            objectName: "customDirectoryRow"
                            enabled: customDirectoryButton.checked
                            TextField {
                                id: customDirectoryField
                                objectName: "customDirectoryField"
                                Layout.fillWidth: true
                                Layout.minimumWidth: 300
                                placeholderText: qsTr("Directory to export flight plans")
                                font.family: "courier"
                                text: settings.defaults["exporter/customExportDirectory"]
                            }
                            Button {
                                objectName: "chooseExportFolderButton"
                                text: qsTr("Choose")
                                onClicked: exportFolderDialog.open()
                            }
                        }
                    }
                }

                GroupBox {
                    title: qsTr("Plane tracking")
                    Layout.fillWidth: true
                    GridLayout {
                        anchors.fill: parent
                        columns: 3
                        Label {
                            text: qsTr("Host")
                        }
                        TextField {
                            id: hostField
                            objectName: "hostField"
                            Layout.fillWidth: true
                            placeholderText: qsTr("Host name or IP")
                            text: settings.defaults["tracking/xpHost"]
                        }
                        Label {
                            text: qsTr("Leave empty if X-Plane is running\non this machine.")
                        }
                        Label {
                            text: qsTr("Port")
                        }
                        TextField {
                            id: portField
                            objectName: "portField"
                            Layout.fillWidth: true
                            placeholderText: qsTr("Port to connect")
                            text: settings.defaults["tracking/xpPort"]
                        }
                        Label {
                            text: qsTr("Leave empty if you are running\nX-Plane 11 or 12.")
                        }
                    }
                }
            }

            ColumnLayout {
                GroupBox {
                    title: qsTr("Software update")
                    Layout.fillWidth: true
                    RowLayout {
                        anchors.fill: parent
                        CheckBox {
                            id: automaticUpdateBox
                            objectName: "automaticUpdateBox"
                            Layout.fillWidth: true
                            text: qsTr("Automatically check for updates")
                            checked: settings.defaults["update/checkForUpdateAutomatically"]
                        }
                        Button {
                            objectName: "checkNowButton"
                            text: qsTr("Check now")
                            onClicked: updater.check()
                        }
                    }
                }

                GroupBox {
                    title: qsTr("Analysis")
                    Layout.fillWidth: true
                    ColumnLayout {
                        anchors.fill: parent
                        CheckBox {
                            id: shareBox
                            objectName: "shareBox"
                            text: qsTr("Share anonymous information about usage")
                            bottomPadding: 0
                            checked: settings.defaults["analytics/share"]
                            onCheckedChanged: {
                                if (dialog.settingsApplied)
                                    dialog.shareChanged(checked)
                            }
                        }
                        Label {
                            text: qsTr("Help to us to improve %1 by sending anonymous\ninformation about your usage of the aplication.").arg(Qt.application.name)
                        }
                    }
                }

                GroupBox {
                    title: qsTr("Reset preferences")
                    Layout.fillWidth: true
                    ColumnLayout {
                        anchors.fill: parent
                        Label {
                            text: qsTr("Restore preferences to factory defaults, all user settings will\nbe lost. These operations cannot be reverted!")
                        }
                        RowLayout {
                            Button {
                                objectName: "resetAirplanesButton"
                                text: qsTr("Reset airplanes")
                                onClicked: dialog.resetAirplanes()
                            }
                            Button {
                                objectName: "resetAllButton"
                                text: qsTr("Reset all preferences and quit")
                                onClicked: dialog.resetAllAndQuit()
                            }
                        }
                    }
                }
            }
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        Button {
            objectName: "closeButton"
            text: qsTr("Close")
            onClicked: dialog.close()
        }
    }

    Component.onCompleted: {
        // A stored choice that differs from the default counts as a change.
        if (shareBox.checked !== settings.defaults["analytics/share"])
            shareChanged(shareBox.checked)
        settingsApplied = true
    }
}
