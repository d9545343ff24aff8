import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Qt.labs.settings
import "qrc:/qml/component"
import "qrc:/qml/js/utility.js" as Utility

Dialog {
    id: dialog

    property bool running: false
    property date startedtime
    readonly property string navdataUrl: storedSettings.value("ui/navdataUrl", settings.defaultValue("ui/navdataUrl"))
    // In the links' own colour, readable on the light and the dark theme.
    readonly property string navdataLink: "<a href=\"" + Utility.escapeHtml(navdataUrl) + "\" style=\"color:"
                                          + constants.linkColor + "\">Driftcell</a>"

    title: qsTr("Navigation database")
    modal: true

    function started() {
        running = true
        startedtime = new Date()
    }

    function progress(message) {
        status.text = message
    }

    function done() {
        running = false
        var elapsed = (new Date().getTime() - startedtime.getTime()) / 1000
        status.text += " (in " + Number(elapsed).toLocaleString(Qt.locale("en_US"), "f", 1) + "s)"
        if (typeof ga !== "undefined" && ga)
            ga.sendEvent("databaseloaded", "/database", "Database", {
                             "cycle": database.cycle,
                             "databasefromserver": serverButton.checked,
                             "databasefromxp": xpButton.checked,
                             "customdata": customDataBox.checkState,
                             "loadtime": elapsed,
                             "status": status.text
                         })
    }

    function clear() {
        database.removeBinFile()
        status.text = qsTr("Database file deleted")
    }

    // The download replaces the file only once the new one is checked: the
    // working database stays until then.
    function download() {
        if (typeof preferencesDialog !== "undefined" && preferencesDialog)
            preferencesDialog.forceDefaultExportToDesktop()
        netloader.loadAsync()
    }

    // Written after the field's binding has settled: written from within
    // it, the stored path would feed the binding that is being applied.
    function keepPath() {
        settingsDatabase.xpPath = pathField.text
    }

    function importFromXp() {
        keepPath()
        settingsDatabase.store()
        database.removeBinFile()
        xploader.loadAsync()
    }

    function autodetect() {
        pathField.text = xploader.autodetectXPPath()
    }

    function chosen(folder) {
        pathField.text = Utility.urlToPath(folder)
    }

    Settings {
        id: settingsDatabase
        category: "database"
        property alias databaseFromServer: serverButton.checked
        property alias databaseFromXp: xpButton.checked
        property string xpPath: settings.defaultValue("database/xpPath")
        property alias customData: customDataBox.checkState
        property alias userFix: userFixBox.checkState

        // The loaders read these keys: stored at each change, not after the group's delay.
        function store() {
            setValue("databaseFromServer", databaseFromServer)
            setValue("databaseFromXp", databaseFromXp)
            setValue("xpPath", xpPath)
            setValue("customData", customData)
            setValue("userFix", userFix)
        }
        onDatabaseFromServerChanged: setValue("databaseFromServer", databaseFromServer)
        onDatabaseFromXpChanged: setValue("databaseFromXp", databaseFromXp)
        onXpPathChanged: setValue("xpPath", xpPath)
        onCustomDataChanged: setValue("customData", customData)
        onUserFixChanged: setValue("userFix", userFix)
    }

    Settings {
        id: storedSettings
    }

    FolderChooser {
        id: folderDialog
        objectName: "xpFolderDialog"
        title: qsTr("Please choose path to X-Plane installation")
        currentFolder: Utility.pathToUrl(settingsDatabase.xpPath)
        onAccepted: dialog.chosen(selectedFolder)
    }

    PageViewTracker {
        location: "/database"
        title: "Database"
        opened: dialog.visible
    }

    ColumnLayout {
        GroupBox {
            title: qsTr("Help")
            Layout.fillWidth: true
            Label {
                width: Math.min(implicitWidth, 500)
                Layout.maximumWidth: 500
                wrapMode: Text.WordWrap
                textFormat: Text.RichText
                text: qsTr("%1 needs a navigation database to display the map and plan flights. Choose the source for the database between:").arg(Qt.application.name)
                      + "<ul><li>" + qsTr("<b>Server:</b> download the default AIRAC included with %1.").arg(Qt.application.name)
                      + "</li><li>" + qsTr("<b>X-Plane:</b> import the navigation data installed in your X-Plane folder.")
                      + "</li></ul><p>" + qsTr("To use the latest AIRAC cycle, get it from ")
                      + dialog.navdataLink + qsTr(" or another provider.") + "</p>"
                onLinkActivated: function (link) { Qt.openUrlExternally(link) }
            }
        }

        GroupBox {
            title: qsTr("Database source")
            enabled: !dialog.running
            Layout.fillWidth: true
            ColumnLayout {
                anchors.fill: parent
                RadioButton {
                    id: serverButton
                    objectName: "serverButton"
                    text: qsTr("Download the default database from our server")
                    bottomPadding: 0
                    checked: settings.defaultValue("database/databaseFromServer")
                    onClicked: status.text = ""
                }
                RadioButton {
                    id: xpButton
                    objectName: "xpButton"
                    text: qsTr("Import the database from your X-Plane installation")
                    bottomPadding: 0
                    checked: settings.defaultValue("database/databaseFromXp")
                    onClicked: status.text = ""
                }
                ColumnLayout {
                    enabled: xpButton.checked
                    RowLayout {
                        Layout.topMargin: 10
                        Label {
                            text: qsTr("X-Plane path")
                        }
                        TextField {
                            id: pathField
                            objectName: "pathField"
                            placeholderText: qsTr("Path of X-Plane installation base directory")
                            Layout.minimumWidth: 400
                            Layout.fillWidth: true
                            font.family: "courier"
                            // A path never stored shows the one found on this machine.
                            text: settingsDatabase.xpPath === "" ? xploader.autodetectXPPath() : settingsDatabase.xpPath
                            onTextChanged: Qt.callLater(dialog.keepPath)
                        }
                    }
                    RowLayout {
                        Layout.alignment: Qt.AlignRight
                        Item {
                            width: 50
                        }
                        Button {
                            objectName: "autodetectButton"
                            text: qsTr("Autodetect")
                            onClicked: dialog.autodetect()
                        }
                        Button {
                            objectName: "chooseButton"
                            text: qsTr("Choose")
                            onClicked: folderDialog.open()
                        }
                    }
                    RowLayout {
                        Item {
                            width: 50
                        }
                        CheckBox {
                            id: customDataBox
                            objectName: "customDataBox"
                            text: qsTr("Use custom data (from Driftcell, Navigraph...)")
                            topPadding: 0
                            bottomPadding: 5
                            checkState: settings.defaultValue("database/customData")
                        }
                    }
                    RowLayout {
                        Item {
                            width: 50
                        }
                        CheckBox {
                            id: userFixBox
                            objectName: "userFixBox"
                            text: qsTr("Load user FIX (user_fix.dat)")
                            topPadding: 0
                            checkState: settings.defaultValue("database/userFix")
                        }
                    }
                }
            }
        }

        GroupBox {
            title: qsTr("Current database")
            Layout.fillWidth: true
            ColumnLayout {
                anchors.fill: parent
                GridLayout {
                    columns: 3
                    Label {
                        text: qsTr("AIRAC cycle")
                        font.bold: true
                    }
                    Label {
                        objectName: "cycleText"
                        text: database.cycle
                        textFormat: Text.PlainText
                    }
                    Label {
                        objectName: "cycleOffer"
                        readonly property int cycle: Number(database.cycle)
                        visible: cycle > 0 && cycle < Utility.currentCycle()
                        textFormat: Text.RichText
                        text: qsTr("(the AIRAC cycle %1 is available, get it from ").arg(Utility.currentCycle())
                              + dialog.navdataLink + ")"
                        onLinkActivated: function (link) { Qt.openUrlExternally(link) }
                    }
                }
                GridLayout {
                    columns: 2
                    Label {
                        text: qsTr("Points")
                        font.bold: true
                    }
                    Label {
                        objectName: "pointCountText"
                        text: database.pointCount + " " + qsTr("(including APT, NDB, VOR, DME, FIX,...)")
                        textFormat: Text.PlainText
                    }
                    Label {
                        text: qsTr("Segments")
                        font.bold: true
                    }
                    Label {
                        objectName: "segmentCountText"
                        text: database.segmentCount + " " + qsTr("(routes consist of a series of segments)")
                        textFormat: Text.PlainText
                    }
                }
                RowLayout {
                    Button {
                        objectName: "clearButton"
                        text: qsTr("Clear")
                        enabled: !dialog.running
                        onClicked: dialog.clear()
                    }
                    Button {
                        objectName: "downloadButton"
                        text: qsTr("Download")
                        visible: serverButton.checked
                        enabled: !dialog.running
                        onClicked: dialog.download()
                    }
                    Button {
                        objectName: "importButton"
                        text: qsTr("Import from X-Plane")
                        visible: xpButton.checked
                        enabled: !dialog.running
                        onClicked: dialog.importFromXp()
                    }
                    Label {
                        id: status
                        objectName: "status"
                        textFormat: Text.PlainText
                        Layout.maximumWidth: 400
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        Button {
            objectName: "okButton"
            text: qsTr("OK")
            enabled: !dialog.running
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }

    Component.onCompleted: {
        running = false
        netloader.started.connect(started)
        netloader.progress.connect(progress)
        netloader.done.connect(done)
        xploader.started.connect(started)
        xploader.progress.connect(progress)
        xploader.done.connect(done)
    }
}
