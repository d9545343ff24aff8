import QtQuick
import Qt.labs.platform as Platform
import "qrc:/qml/js/utility.js" as Utility

Platform.Menu {
    objectName: "debugMenu"
    title: qsTr("Debug")
    visible: constants.debug

    function exportMap(suffix, message) {
        var folder = Utility.urlToPath(Platform.StandardPaths.writableLocation(Platform.StandardPaths.DownloadLocation))
        var path = folder + "/" + flightplan.general.suggestedFileName + suffix
        console.log(message, path)
        map.grabToImage(function (result) { exporter.image(result.image, path) })
    }

    function load(uids) {
        for (var i = 0; i < uids.length; ++i)
            flightplan.append(uids[i])
    }

    Platform.MenuItem {
        text: qsTr("Navmap export to PNG")
        onTriggered: exportMap(".png", "Navigation map exported to PNG")
    }
    Platform.MenuItem {
        text: qsTr("Navmap export to JPG")
        onTriggered: exportMap(".jpg", "Navigation map exported to JPG")
    }
    Platform.MenuSeparator {}
    Platform.MenuItem {
        text: qsTr("Load EGKK-CHT-MCT-EGPK for moving test")
        onTriggered: load(["EGKK", "EG/ENRT/CHT", "EG/ENRT/MCT", "EGPK"])
    }
    Platform.MenuItem {
        text: qsTr("Load URELO/OKIPA for route finding test")
        onTriggered: load(["LF/ENRT/URELO", "LF/ENRT/OKIPA"])
    }
    Platform.MenuItem {
        text: qsTr("Load TEPRI/GELTA for route finding test")
        onTriggered: load(["LF/ENRT/TEPRI", "LF/ENRT/GELTA"])
    }
    Platform.MenuItem {
        text: qsTr("Load DETOB/BIBAG for route finding test")
        onTriggered: load(["ED/ENRT/DETOB", "ED/ENRT/BIBAG"])
    }
    Platform.MenuItem {
        text: qsTr("Load TOU/MTG for route finding test")
        onTriggered: load(["LF/ENRT/TOU", "LF/ENRT/MTG"])
    }
    Platform.MenuItem {
        text: qsTr("Load MTG/TRA for route finding test")
        onTriggered: load(["LF/ENRT/MTG", "LS/ENRT/TRA"])
    }
}
