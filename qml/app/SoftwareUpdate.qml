import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.settings
import "../component"

// Finds out from the change-log page whether a newer version exists.
Dialog {
    id: updater

    enum Index {
        Checking,
        NewVersionAvailable,
        AlreadyUpToDate,
        Error
    }

    required property string checkUrl
    required property string downloadUrl
    property string currentVersion: Qt.application.version
    property string latestVersion
    property string changelog
    property string code

    readonly property alias page: stack.currentIndex

    title: qsTr("Software update")
    modal: true
    closePolicy: Popup.CloseOnEscape

    function check(background) {
        var quiet = background === true
        stack.currentIndex = SoftwareUpdate.Index.Checking
        if (!quiet)
            open()
        var request = new XMLHttpRequest()
        request.onreadystatechange = function () {
            if (request.readyState !== XMLHttpRequest.DONE)
                return
            // A request that ends without an answer has status 0: error code 0.
            if (request.status === 200 && parseHtml(request.responseText)) {
                if (newVersionAvailable()) {
                    stack.currentIndex = SoftwareUpdate.Index.NewVersionAvailable
                    console.info("new version available %1 (current version %2)".arg(latestVersion).arg(currentVersion))
                    open()
                } else {
                    stack.currentIndex = SoftwareUpdate.Index.AlreadyUpToDate
                    console.info("software already up to date at version %1".arg(currentVersion))
                }
                return
            }
            code = request.status === 200 ? "999" : String(request.status)
            stack.currentIndex = SoftwareUpdate.Index.Error
            if (quiet)
                console.info("checking for software update., ending with error %1".arg(code))
        }
        request.open("GET", checkUrl)
        request.responseType = "text"
        request.send()
    }

    function parseHtml(page) {
        var start = -1
        var divs = /<div\b[^>]*\bclass\s*=\s*(["'])([a-z0-9\- ]*)\1[^>]*>/g
        var match
        while ((match = divs.exec(page)) !== null) {
            if (match[2].split(" ").indexOf("wp-block-post-content") >= 0) {
                start = match.index
                break
            }
        }
        var end = page.indexOf("</div>", start >= 0 ? start : 0)
        if (start === -1 || end === -1 || start >= end) {
            console.info(page)
            return false
        }
        var fragment = page.substring(start, end + "</div>".length)
        var heading = /<h2\b[^>]*>([\s\S]*?)<\/h2\s*>/i.exec(fragment)
        var version = heading ? /(^|[^\w.])(\d+\.\d+\.\d+)(?!\w|\.\d)/.exec(heading[1].replace(/<[^>]*>/g, "")) : null
        if (version === null) {
            console.info(fragment)
            return false
        }
        changelog = "<html>" + safeRichText(fragment) + "</html>"
        latestVersion = version[2]
        return true
    }

    // The page comes from the network: only plain structure and emphasis
    // stay, without any attribute, so the text area fetches nothing (no
    // images, no style sheets). The text of other elements stays.
    function safeRichText(html) {
        var kept = ["h1", "h2", "h3", "h4", "h5", "h6", "p", "ul", "ol", "li", "br", "b", "strong", "i", "em"]
        var text = html.replace(/<(script|style)\b[\s\S]*?<\/\1\s*>/gi, "")
        var tags = /<!--[\s\S]*?-->|<(\/?)([a-zA-Z][a-zA-Z0-9]*)((?:[^"'>]|"[^"]*"|'[^']*')*)>/g
        var out = ""
        var last = 0
        var match
        while ((match = tags.exec(text)) !== null) {
            out += text.substring(last, match.index).replace(/</g, "&lt;").replace(/>/g, "&gt;")
            last = tags.lastIndex
            if (match[2] === undefined)
                continue
            var name = match[2].toLowerCase()
            if (kept.indexOf(name) >= 0)
                out += "<" + match[1] + name + (name === "br" ? "/" : "") + ">"
        }
        return out + text.substring(last).replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    function newVersionAvailable() {
        var pattern = /^(\d+)\.(\d+)\.(\d+)$/
        var latest = pattern.exec(String(latestVersion).trim())
        var current = pattern.exec(String(currentVersion).trim())
        if (latest === null || current === null)
            return false
        for (var i = 1; i <= 3; ++i) {
            var a = parseInt(latest[i], 10)
            var b = parseInt(current[i], 10)
            if (a !== b)
                return a > b
        }
        return false
    }

    Settings {
        id: settingsUpdate
        objectName: "settingsUpdate"
        category: "update"
        property bool checkForUpdateAutomatically: settings.defaultValue("update/checkForUpdateAutomatically")
    }

    Timer {
        id: automaticCheck
        objectName: "automaticCheck"
        interval: 20000
        onTriggered: {
            console.info("checking for software update...")
            updater.check(true)
        }
    }

    // The setting is read once: a change takes effect at the next start.
    Component.onCompleted: {
        if (settingsUpdate.checkForUpdateAutomatically)
            automaticCheck.start()
    }

    contentItem: StackLayout {
        id: stack
        objectName: "stack"

        ColumnLayout {
            Label {
                text: qsTr("Checking for software updates...")
            }
            BusyIndicator {
                running: stack.currentIndex === SoftwareUpdate.Index.Checking
                Layout.alignment: Qt.AlignHCenter
            }
        }
        ColumnLayout {
            Label {
                text: qsTr("New version %1 available (you are running version %2).").arg(updater.latestVersion).arg(updater.currentVersion)
            }
            ScrollView {
                implicitWidth: 400
                implicitHeight: 200
                ReadTextArea {
                    objectName: "changelogArea"
                    textFormat: TextEdit.RichText
                    text: updater.changelog
                }
            }
        }
        Label {
            text: qsTr("You are already runnning the latest version %1.").arg(updater.currentVersion)
        }
        Label {
            objectName: "errorLabel"
            text: qsTr("Cannot check for new version, error code %1").arg(updater.code)
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "downloadButton"
            text: qsTr("Download")
            visible: stack.currentIndex === SoftwareUpdate.Index.NewVersionAvailable
            onClicked: {
                Qt.openUrlExternally(updater.downloadUrl)
                updater.close()
            }
        }
        Button {
            objectName: "closeButton"
            text: stack.currentIndex === SoftwareUpdate.Index.NewVersionAvailable ? qsTr("Ignore") : qsTr("Close")
            onClicked: updater.close()
        }
    }
}
