import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt.labs.settings
import "qrc:/qml/component"
import "qrc:/qml/js/utility.js" as Utility

Dialog {
    id: splash

    signal cycleMismatch(string databaseCycle, string xpCycle)

    visible: true
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    header: Item {
        height: -16
    }

    // The label's text for a cycle; empty while the cycle is unknown.
    function cycleText(cycle) {
        var number = Number(cycle)
        if (!(number > 0))
            return ""
        var current = Utility.currentCycle()
        if (number >= current)
            return qsTr("AIRAC %1").arg(Utility.escapeHtml(cycle))
        var url = storedSettings.value("ui/navdataUrl", settings.defaultValue("ui/navdataUrl"))
        return qsTr("AIRAC %1 is outdated").arg(Utility.escapeHtml(cycle)) + " <span style=\"color:yellow\">"
                + qsTr("→ get cycle %2 from ").arg(current)
                + "<a style=\"color:yellow\" href=\"" + Utility.escapeHtml(url) + "\">Driftcell</a></span>"
    }

    function loadingProgress(message) {
        console.debug(message)
        progressLabel.text = message
        var text = cycleText(database.cycle)
        if (text !== "")
            cycleLabel.text = text
    }

    function loadingFinished() {
        database.finished.disconnect(loadingFinished)
        waiting = false
        if (database.empty()) {
            splash.close()
            if (typeof databaseDialog !== "undefined" && databaseDialog)
                databaseDialog.open()
            return
        }
        splash.close()
        var xpCycle = xploader.activeCycle()
        if (database.cycle !== "" && xpCycle !== "" && database.cycle !== xpCycle)
            cycleMismatch(database.cycle, xpCycle)
    }

    function brandUrl(key) {
        return storedSettings.value(key, settings.defaultValue(key))
    }

    Settings {
        id: storedSettings
    }

    contentItem: Rectangle {
        id: picture
        objectName: "picture"
        implicitWidth: 580
        implicitHeight: 356
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1C2B4A" }
            GradientStop { position: 1.0; color: "#0B1222" }
        }

        Column {
            x: 100
            y: 123
            spacing: 0
            Label {
                id: progressLabel
                objectName: "progressLabel"
                color: "#E9E9E9"
                textFormat: Text.PlainText
            }
            Label {
                color: "#E9E9E9"
                text: qsTr("Version %1").arg(Qt.application.version)
            }
            Label {
                id: cycleLabel
                objectName: "cycleLabel"
                color: "#E9E9E9"
                textFormat: Text.RichText
                text: qsTr("Loading ...")
                onLinkActivated: function (link) { Qt.openUrlExternally(link) }
            }
            Item {
                width: 1
                height: 25
            }
        }

        Row {
            anchors.right: progressBar.right
            anchors.bottom: progressBar.top
            spacing: -15
            Repeater {
                model: [["qrc:/fa/brands/youtube.svg", "ui/youtubeUrl"],
                    ["qrc:/fa/brands/facebook.svg", "ui/facebookUrl"],
                    ["qrc:/fa/brands/instagram.svg", "ui/instagramUrl"]]
                delegate: RoundButton {
                    required property var modelData
                    flat: true
                    icon.source: modelData[0]
                    icon.color: Material.accent
                    onClicked: Qt.openUrlExternally(splash.brandUrl(modelData[1]))
                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }

        ProgressBar {
            id: progressBar
            objectName: "progressBar"
            width: parent.width
            anchors.bottom: parent.bottom
            indeterminate: true
        }
    }

    property bool waiting: false

    // A load that ends after the splash is gone calls nothing of it.
    Component.onDestruction: {
        database.progress.disconnect(loadingProgress)
        if (waiting)
            database.finished.disconnect(loadingFinished)
    }

    Component.onCompleted: {
        database.finished.connect(loadingFinished)
        waiting = true
        database.loadAsync()
        database.progress.connect(loadingProgress)
    }
}
