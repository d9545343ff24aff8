import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Window
import Qt.labs.settings
import Corvane.Point
import Corvane.Segment
import Corvane.Exporter
import Navquill.ShareFolder
import ".."
import "../component"
import "../dialog"
import "../map"
import "../menu"
import "../panel"
import "../js/utility.js" as Utility

ApplicationWindow {
    id: window
    objectName: "window"

    // Weather layers exist only while their toggle is on.
    property var clouds: null
    property var precipitation: null
    property var wind: null

    property bool dialog: databaseDialog.visible || airacMismatchDialog.visible || airplaneDialog.visible
                          || generatorDialog.visible || waypointEditDialog.visible || preferencesDialog.visible
                          || aboutDialog.visible || updater.visible || splash.visible

    property var reportedVisibility: null
    // True once the settings groups hold their stored values.
    property bool groupsLoaded: false

    // How the application ends; a test puts its own in place.
    property var quitApplication: function () { Qt.quit() }

    readonly property var weatherLayers: ({
        "clouds": {type: "clouds_new", opacity: "clouds", event: "Clouds", button: weatherCloudVisibilityButton},
        "precipitation": {type: "precipitation_new", opacity: "precipitation", event: "Precipitation",
                          button: weatherPrecipitationVisibilityButton},
        "wind": {type: "wind_new", opacity: "wind", event: "Wind", button: weatherWindVisibilityButton}
    })

    // Every message box opened, by object name, and every status message:
    // the platform's boxes are out of the scene.
    signal shown(string dialogName)
    signal statusShown(string text, bool error)

    visible: true
    width: settings.defaultValue("window/width")
    height: settings.defaultValue("window/height")
    minimumWidth: constants.debug ? 730 : 1020
    minimumHeight: 730
    title: Qt.application.name + " - " + document.name + (document.saved ? "" : "*")

    Material.theme: preferencesDialog.dark ? Material.Dark : Material.Light
    Material.background: preferencesDialog.dark ? "#444" : "#EEE"
    Material.primary: preferencesDialog.dark ? "#333" : "#FFF"
    Material.accent: Material.Indigo

    function sendEvent(name, params) {
        if (typeof ga !== "undefined" && ga)
            ga.sendEvent(name, "/", "Main", params)
    }

    // Sends a visibility event when it differs from the last one sent (at
    // first from the default the toggles start with), so the toggles'
    // initial binding sends nothing and a stored false at start-up does.
    function reportVisibility(name, key, visible) {
        if (!reportedVisibility)
            reportedVisibility = {}
        var last = reportedVisibility.hasOwnProperty(name) ? reportedVisibility[name] : settings.defaultValue(key)
        if (last === visible)
            return
        reportedVisibility[name] = visible
        sendEvent(name, {"visible": visible})
    }

    function present(box) {
        box.open()
        shown(box.objectName)
    }

    function showStatus(text, error) {
        status.message(text, error)
        statusShown(text, error)
    }

    function ensureValidWindowPosition() {
        if (settingsWindow.desktopAvailableWidth !== Screen.desktopAvailableWidth
                || settingsWindow.desktopAvailableHeight !== Screen.desktopAvailableHeight) {
            console.info("Screen layout changed, reset window position")
            window.x = Screen.width / 2 - window.width / 2
            window.y = Screen.height / 2 - window.height / 2
        }
        console.info("Window postion (" + window.x + ";" + window.y + "), size (" + window.width + ";" + window.height + ")")
    }

    function saveScreenLayout() {
        settingsWindow.desktopAvailableWidth = Screen.desktopAvailableWidth
        settingsWindow.desktopAvailableHeight = Screen.desktopAvailableHeight
    }

    function storeLayout() {
        settingsWindow.mainSplitView = mainSplitView.saveState()
        settingsWindow.mapSplitView = mapSplitView.saveState()
        settingsWindow.panelSplitView = panelSplitView.saveState()
        saveScreenLayout()
    }

    // A missing state (the registered default is an empty byte array)
    // leaves the default layout.
    function restoreSplit(view, saved) {
        try {
            if (saved && saved.byteLength > 0)
                view.restoreState(saved)
        } catch (e) {
            // the empty default arrives as an opaque value
        }
    }

    function databaseLoaded() {
        showStatus(qsTr("Welcome to %1 %2").arg(Qt.application.name).arg(Qt.application.version), false)
    }

    function switchWeather(key, on) {
        var layer = weatherLayers[key]
        if (on) {
            sendEvent("weather", {"weatherlayer": layer.event})
            var created = Qt.createQmlObject('import "qrc:/qml/map"; Weather { layerType: "' + layer.type + '" }',
                                             map, "qrc:/qml/app/weather")
            created.enabled = Qt.binding(function () { return layer.button.checked })
            created.visible = Qt.binding(function () { return created.enabled })
            created.opacity = Qt.binding(function () {
                return typeof theme !== "undefined" && theme ? theme.opacity(layer.opacity) : 1
            })
            window[key] = created
        } else if (window[key]) {
            window[key].destroy()
            window[key] = null
        }
    }

    function showExportError(text) {
        exporterErrorDialog.informativeText = text
        present(exporterErrorDialog)
    }

    // Writes the map's picture, then calls written; a picture not written
    // opens the error box instead, with the reason.
    function saveMapImage(path, written) {
        var started = path !== "" && map.grabToImage(function (result) {
            if (!exporter.image(result.image, path)) {
                showExportError(exporter.msgerror)
                return
            }
            if (written)
                written()
        })
        if (!started)
            showExportError(qsTr("Cannot export image to %1").arg(path))
    }

    function exportImage(path) {
        saveMapImage(path, null)
    }

    // The shared plan carries a picture of the map; without one nothing is
    // sent. The picture goes to a folder of this process alone.
    function shareLink() {
        var path = shareFolder.fileFor(flightplan.general.suggestedFileName, ".jpg")
        saveMapImage(path, function () {
            if (!exporter.share(path))
                showExportError(exporter.msgerror)
        })
    }

    function exportFormat(format, path) {
        if (!exporter.toFormat(format, path))
            showExportError(exporter.msgerror)
    }

    // What the export dialog writes follows the entry that opened it; file
    // endings are compared in any case.
    function exportAs(path, kind, filterIndex) {
        var lower = path.toLowerCase()
        var image = /\.(jpe?g|png)$/.test(lower)
        var pdf = lower.endsWith(".pdf")
        if (kind === "image") {
            exportImage(image ? path : path + (filterIndex === 1 ? ".png" : ".jpg"))
        } else if (kind === "pdf") {
            exportFormat(Exporter.PDF, pdf ? path : path + ".pdf")
        } else if (image) {
            exportImage(path)
        } else if (pdf) {
            exportFormat(Exporter.PDF, path)
        } else {
            exportFormat(filterIndex, path)
        }
    }

    function exportDone(format, file) {
        // A share that failed names no web page: it is an error, and no export.
        var failedShare = format === 28 && !/^https?:\/\//.test(file)
        showStatus(qsTr("Exported %1").arg(file), failedShare)
        if (failedShare)
            return
        var params = {
            "flightplan": flightplan.general.shortName,
            "airplane": airplanes.current ? airplanes.current.icao : "",
            "cruiselvl": flightplan.general.cruiselvl,
            "cruisetas": flightplan.general.cruisetas
        }
        if (format >= 0 && format < exporter.formats.length)
            params["format"] = exporter.formats[format]
        sendEvent("export", params)
    }

    function answerReset(button) {
        if (button === MessageDialog.Reset) {
            settings.clear()
            window.close()
        }
    }

    onClosing: function (close) {
        tracker.stop()
        if (typeof ga !== "undefined" && ga)
            ga.flush()
        close.accepted = false
        fileManager.saveBeforeQuit()
    }

    onVisibilityChanged: function (visibility) {
        if (visibility === Window.Windowed || visibility === Window.Maximized || visibility === Window.FullScreen)
            settingsWindow.visibility = visibility
    }

    Component.onCompleted: {
        groupsLoaded = true
        window.visibility = settingsWindow.visibility
        ensureValidWindowPosition()
        restoreSplit(mainSplitView, settingsWindow.mainSplitView)
        restoreSplit(mapSplitView, settingsWindow.mapSplitView)
        restoreSplit(panelSplitView, settingsWindow.panelSplitView)
        database.finished.connect(databaseLoaded)
        xpconnect.message.connect(showStatus)
        splash.open()
    }

    Component.onDestruction: database.finished.disconnect(databaseLoaded)

    // Stored while every object still exists.
    Connections {
        target: Qt.application
        function onAboutToQuit() {
            window.storeLayout()
        }
    }

    Connections {
        target: exporter
        function onDone(format, target) {
            window.exportDone(format, target)
        }
    }

    Settings {
        id: settingsWindow
        objectName: "settingsWindow"
        category: "window"
        property int desktopAvailableWidth: settings.defaultValue("window/desktopAvailableWidth")
        property int desktopAvailableHeight: settings.defaultValue("window/desktopAvailableHeight")
        property alias x: window.x
        property alias y: window.y
        property alias width: window.width
        property alias height: window.height
        property int visibility: settings.defaultValue("window/visibility")
        property var mainSplitView: settings.defaultValue("window/mainSplitView")
        property alias sidePannelVisibility: sidePannelVisibilityButton.checked
        property var mapSplitView: settings.defaultValue("window/mapSplitView")
        property alias flightplanTableVisibility: flightplanTableVisibilityButton.checked
        property var panelSplitView: settings.defaultValue("window/panelSplitView")
        property alias pointPanelExpanded: pointPanel.expanded
        property alias infoPanelExpanded: infoPanel.expanded

        // The panels show exactly while these are on; the split view moving
        // its items at creation is no change of visibility worth an event.
        onSidePannelVisibilityChanged: window.reportVisibility("sidepanel", "window/sidePannelVisibility", sidePannelVisibility)
        onFlightplanTableVisibilityChanged: window.reportVisibility("flightplanpanel", "window/flightplanTableVisibility",
                                                                    flightplanTableVisibility)
    }

    Settings {
        id: settingsMap
        objectName: "settingsMap"
        category: "map"
        property var center: settings.defaultValue("map/center")
        property real zoomLevel: settings.defaultValue("map/zoomLevel")
        property alias themeIndex: themeComboBox.currentIndex
        property alias airportVisibility: airportVisibilityButton.checked
        property alias airportGroundVisibility: airportGroundVisibilityButton.checked
        property alias ndbVisibility: ndbVisibilityButton.checked
        property alias vordmeVisibility: vordmeVisibilityButton.checked
        property alias fixVisibility: fixVisibilityButton.checked
        property alias highSegmentVisibility: highSegmentVisibilityButton.checked
        property alias lowSegmentVisibility: lowSegmentVisibilityButton.checked
        property alias trackSegmentVisibility: trackSegmentVisibilityButton.checked
    }

    Settings {
        id: settingsFlightplan
        objectName: "settingsFlightplan"
        category: "flightplan"
        property bool autocompute: settings.defaultValue("flightplan/autocompute")
        // The plan reads it at its next computation: stored at once, not after the group's delay
        // (but not the default it starts with, before the stored value is read).
        onAutocomputeChanged: {
            if (window.groupsLoaded)
                setValue("autocompute", autocompute)
        }
    }

    Settings {
        id: settingsDocument
        objectName: "settingsDocument"
        category: "document"
        // One value with the document flows' group: a folder chosen there is
        // proposed here at once.
        property alias lastFolder: fileManager.lastFolder
    }

    // Reads keys that belong to no group of this window.
    Settings {
        id: storedSettings
        objectName: "storedSettings"
    }

    ShareFolder {
        id: shareFolder
    }

    MainMenu {
        id: mainMenu
        FileMenu {}
        EditMenu {}
        RouteMenu {}
        AirplanesMenu {}
        InspirationMenu {}
        MapMenu {
            id: mapMenu
        }
        ViewMenu {}
        HelpMenu {}
        DebugMenu {}
    }

    header: ToolBar {
        background: Rectangle {
            color: window.Material.background
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 4
                color: window.Material.primary
            }
        }

        RowLayout {
            anchors.fill: parent
            spacing: 0

            ToolButton {
                objectName: "menuButton"
                visible: Qt.platform.os === "linux"
                Layout.leftMargin: 8
                implicitWidth: implicitHeight
                focusPolicy: Qt.NoFocus
                icon.source: "qrc:/fa/solid/bars.svg"
                icon.width: FontAwesome.iconSize
                icon.height: FontAwesome.iconSize
                onClicked: mainMenu.open()
                CustomToolTip {
                    text: qsTr("Menu")
                    visible: parent.hovered
                }
            }
            IconButton {
                source: "qrc:/fa/solid/file.svg"
                icon.width: 0.8 * FontAwesome.iconSize
                tooltip: qsTr("Create new flight plan")
                onClicked: fileManager.newDoc()
            }
            IconButton {
                source: "qrc:/fa/solid/folder-open.svg"
                tooltip: qsTr("Open existing flight plan")
                onClicked: fileManager.openDoc("*")
            }
            IconButton {
                source: "qrc:/fa/solid/floppy-disk.svg"
                tooltip: qsTr("Save flight plan")
                onClicked: fileManager.saveDoc()
            }
            IconButton {
                source: "qrc:/fa/solid/circle-info.svg"
                tooltip: qsTr("Flight informations")
                onClicked: flightInfoDialog.open()
            }
            IconButton {
                source: "qrc:/fa/solid/route.svg"
                tooltip: qsTr("Open the route generator")
                onClicked: generatorDialog.open()
            }
            IconButton {
                id: exportButton
                objectName: "exportButton"
                source: "qrc:/fa/solid/file-export.svg"
                enabled: flightplan.count > 1
                tooltip: qsTr("Quick export to X-Plane\n\nDefault format: \"%1\"\nExport directory: \"%2\"\nThese settings can be modified in the preferences.")
                         .arg(preferencesDialog.defaultExportFormat)
                         .arg(preferencesDialog.exportToCustomDirectory ? preferencesDialog.customExportDirectory : "<X-Plane>/Output/FMS plans")
                onClicked: {
                    if (!exporter.toDefault())
                        window.showExportError(exporter.msgerror)
                }
            }
            IconButton {
                id: connectButton
                objectName: "connectButton"
                readonly property bool connected: xpconnect.state > 0
                checkable: true
                checked: connected
                source: connected ? "qrc:/fa/solid/plane.svg" : "qrc:/fa/solid/plane-slash.svg"
                icon.width: 1.2 * FontAwesome.iconSize
                tooltip: connected ? qsTr("Disconnect from simulator") : qsTr("Connect to simulator")
                onClicked: {
                    if (connected)
                        xpconnect.disconnect()
                    else
                        xpconnect.connect()
                    // The mark follows the link, not the click.
                    checked = Qt.binding(function () { return connectButton.connected })
                }
            }
            ToolSeparator {}

            ToggleButton {
                id: airportVisibilityButton
                objectName: "airportVisibilityButton"
                source: "qrc:/icon/airp.svg"
                checked: settings.defaultValue("map/airportVisibility")
                enabled: map.zoomLevel >= constants.minzoomAirport
                tooltip: checked ? qsTr("Hide airports on the map") : qsTr("Show airports on the map")
                onToggled: pointMapModel.setTypeFilter(checked, Point.AIRP)
            }
            ToggleButton {
                id: airportGroundVisibilityButton
                objectName: "airportGroundVisibilityButton"
                source: "qrc:/icon/airp_gnd.svg"
                checked: settings.defaultValue("map/airportGroundVisibility")
                enabled: map.zoomLevel >= constants.minzoomAirportGround
                tooltip: checked ? qsTr("Hide airports ground") : qsTr("Show airports ground")
                onToggled: {
                    boundaryMapModel.setTypeFilter(checked)
                    runwayMapModel.setTypeFilter(checked)
                    taxiwayMapModel.setTypeFilter(checked)
                    paintlightMapModel.setTypeFilter(checked)
                    taxinameMapModel.setTypeFilter(checked)
                    startupMapModel.setTypeFilter(checked)
                }
            }
            ToggleButton {
                id: ndbVisibilityButton
                objectName: "ndbVisibilityButton"
                source: "qrc:/icon/ndb.svg"
                checked: settings.defaultValue("map/ndbVisibility")
                enabled: map.zoomLevel >= constants.minzoomNdb
                tooltip: checked ? qsTr("Hide NDB on the map") : qsTr("Show NDB on the map")
                onToggled: pointMapModel.setTypeFilter(checked, Point.NDB)
            }
            ToggleButton {
                id: vordmeVisibilityButton
                objectName: "vordmeVisibilityButton"
                source: "qrc:/icon/vor.svg"
                checked: settings.defaultValue("map/vordmeVisibility")
                enabled: map.zoomLevel >= constants.minzoomVorDme
                tooltip: checked ? qsTr("Hide VOR and DME on the map") : qsTr("Show VOR and DME on the map")
                onToggled: {
                    pointMapModel.setTypeFilter(checked, Point.VOR)
                    pointMapModel.setTypeFilter(checked, Point.DME)
                }
            }
            ToggleButton {
                id: fixVisibilityButton
                objectName: "fixVisibilityButton"
                source: "qrc:/icon/fix.svg"
                checked: settings.defaultValue("map/fixVisibility")
                enabled: map.zoomLevel >= constants.minzoomFix
                tooltip: checked ? qsTr("Hide FIX on the map") : qsTr("Show FIX on the map")
                onToggled: pointMapModel.setTypeFilter(checked, Point.FIX)
            }
            ToggleButton {
                id: highSegmentVisibilityButton
                objectName: "highSegmentVisibilityButton"
                source: "qrc:/icon/segment_h.svg"
                checked: settings.defaultValue("map/highSegmentVisibility")
                enabled: map.zoomLevel >= constants.minzoomHighSegment
                tooltip: checked ? qsTr("Hide HIGH (Jet) segments on the map") : qsTr("Show HIGH (Jet) segments on the map")
                onToggled: segmentMapModel.setTypeFilter(checked, Segment.HIGH)
            }
            ToggleButton {
                id: lowSegmentVisibilityButton
                objectName: "lowSegmentVisibilityButton"
                source: "qrc:/icon/segment_l.svg"
                checked: settings.defaultValue("map/lowSegmentVisibility")
                enabled: map.zoomLevel >= constants.minzoomLowSegment
                tooltip: checked ? qsTr("Hide LOW (Victor) segments on the map") : qsTr("Show LOW (Victor) segments on the map")
                onToggled: segmentMapModel.setTypeFilter(checked, Segment.LOW)
            }
            ToggleButton {
                id: trackSegmentVisibilityButton
                objectName: "trackSegmentVisibilityButton"
                source: "qrc:/icon/segment_t.svg"
                checked: settings.defaultValue("map/trackSegmentVisibility")
                enabled: map.zoomLevel >= constants.minzoomTrackSegment
                tooltip: checked ? qsTr("Hide tracks on the map") : qsTr("Show tracks on the map")
                onToggled: segmentMapModel.setTypeFilter(checked, Segment.TRACK)
            }

            ComboBox {
                id: themeComboBox
                objectName: "themeComboBox"
                model: themeManager.list
                implicitWidth: 175
                implicitHeight: 28
                focusPolicy: Qt.NoFocus
                currentIndex: settings.defaultValue("map/themeIndex")
                onActivated: function (index) { map.changeTheme(index) }
                CustomToolTip {
                    text: qsTr("Change map theme")
                    visible: themeComboBox.hovered
                }
            }

            ToggleButton {
                id: weatherCloudVisibilityButton
                objectName: "weatherCloudVisibilityButton"
                source: "qrc:/fa/solid/cloud-bolt.svg"
                tooltip: checked ? qsTr("Hide cloud map") : qsTr("Show cloud map")
                onCheckedChanged: window.switchWeather("clouds", checked)
            }
            ToggleButton {
                id: weatherPrecipitationVisibilityButton
                objectName: "weatherPrecipitationVisibilityButton"
                source: "qrc:/fa/solid/cloud-showers-heavy.svg"
                tooltip: checked ? qsTr("Hide precipitation map") : qsTr("Show precipitation map")
                onCheckedChanged: window.switchWeather("precipitation", checked)
            }
            ToggleButton {
                id: weatherWindVisibilityButton
                objectName: "weatherWindVisibilityButton"
                source: "qrc:/fa/solid/wind.svg"
                tooltip: checked ? qsTr("Hide wind map") : qsTr("Show wind map")
                onCheckedChanged: window.switchWeather("wind", checked)
            }
            ToolSeparator {}

            ToggleButton {
                id: flightplanTableVisibilityButton
                objectName: "flightplanTableVisibilityButton"
                source: "qrc:/fa/solid/table.svg"
                checked: settings.defaultValue("window/flightplanTableVisibility")
                tooltip: checked ? qsTr("Hide flight plan table") : qsTr("Show flight plan table ")
            }
            ToggleButton {
                id: sidePannelVisibilityButton
                objectName: "sidePannelVisibilityButton"
                source: "qrc:/fa/solid/table-columns.svg"
                checked: settings.defaultValue("window/sidePannelVisibility")
                tooltip: checked ? qsTr("Hide side panel") : qsTr("Show side panel")
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }

    SplitView {
        id: mainSplitView
        objectName: "mainSplitView"
        anchors.fill: parent
        orientation: Qt.Horizontal
        handle: Rectangle {
            implicitWidth: 4
            color: window.Material.primary
        }

        SplitView {
            id: mapSplitView
            objectName: "mapSplitView"
            orientation: Qt.Vertical
            SplitView.fillWidth: true
            handle: Rectangle {
                implicitHeight: 4
                color: window.Material.primary
            }

            Navigation {
                id: map
                objectName: "map"
                SplitView.minimumHeight: 200
                SplitView.fillHeight: true
                Component.onCompleted: {
                    center = settingsMap.center
                    zoomLevel = settingsMap.zoomLevel
                }
                onCenterChanged: settingsMap.center = center
                onZoomLevelChanged: settingsMap.zoomLevel = zoomLevel
            }
            FlightplanPanel {
                id: flightplanPanel
                objectName: "flightplanPanel"
                visible: settingsWindow.flightplanTableVisibility
                SplitView.minimumHeight: 200
                SplitView.fillHeight: true
            }
        }

        SplitView {
            id: panelSplitView
            objectName: "panelSplitView"
            orientation: Qt.Vertical
            visible: settingsWindow.sidePannelVisibility
            SplitView.minimumWidth: 320
            SplitView.maximumWidth: 500
            handle: Rectangle {
                implicitHeight: 4
                color: window.Material.primary
            }

            PointPanel {
                id: pointPanel
                objectName: "pointPanel"
            }
            InformationPanel {
                id: infoPanel
                objectName: "infoPanel"
                implicitWidth: 0
            }
            StatusPanel {
                id: status
                objectName: "status"
                cycle: database.cycle
                position: map.cursorPosition
            }
        }
    }

    FileManager {
        id: fileManager
        objectName: "fileManager"
        quit: function () { window.quitApplication() }
    }

    DatabaseDialog {
        id: databaseDialog
        objectName: "databaseDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
    }
    AiracMismatchDialog {
        id: airacMismatchDialog
        objectName: "airacMismatchDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        z: splash.z + 1
        onOpenDatabaseRequested: {
            splash.close()
            databaseDialog.open()
        }
    }
    AirplaneDialog {
        id: airplaneDialog
        objectName: "airplaneDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
    }
    WaypointEditDialog {
        id: waypointEditDialog
        objectName: "waypointEditDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
    }
    FlightInfoDialog {
        id: flightInfoDialog
        objectName: "flightInfoDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
    }
    GeneratorDialog {
        id: generatorDialog
        objectName: "generatorDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        navigationMap: map
    }
    PreferencesDialog {
        id: preferencesDialog
        objectName: "preferencesDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        onClosed: {
            airplanes.forceUpdate()
            map.reloadAll()
        }
    }
    AboutDialog {
        id: aboutDialog
        objectName: "aboutDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
    }
    SoftwareUpdate {
        id: updater
        objectName: "updater"
        parent: Overlay.overlay
        anchors.centerIn: parent
        checkUrl: storedSettings.value("update/checkUrl", settings.defaultValue("update/checkUrl"))
        downloadUrl: storedSettings.value("update/downloadUrl", settings.defaultValue("update/downloadUrl"))
    }
    SplashDialog {
        id: splash
        objectName: "splash"
        parent: Overlay.overlay
        anchors.centerIn: parent
        onCycleMismatch: function (databaseCycle, xpCycle) {
            airacMismatchDialog.databaseCycle = databaseCycle
            airacMismatchDialog.xpCycle = xpCycle
            airacMismatchDialog.open()
        }
    }
    TracksUpdateDialog {
        id: tracksUpdateDialog
        objectName: "tracksUpdateDialog"
        anchors.centerIn: parent
    }

    FileChooser {
        id: exportAsDialog
        objectName: "exportAsDialog"

        // "image", "pdf" or "formats": the entry that opened the dialog.
        property string kind: "formats"

        fileMode: FileDialog.SaveFile

        function openFor(entry) {
            kind = entry
            if (entry === "image") {
                nameFilters = [qsTr("Navmap image JPEG (*.jpg)"), qsTr("Navmap image PNG (*.png)")]
            } else if (entry === "pdf") {
                nameFilters = [qsTr("Adobe PDF (*.pdf)"), qsTr("All (*.*)")]
                selectedNameFilter.index = 0
            } else {
                nameFilters = exporter.formats.slice(0, 21)
                selectedNameFilter.index = 0
            }
            var folder = fileManager.startFolder()
            currentFolder = Utility.pathToUrl(folder)
            selectedFile = Utility.pathToUrl(folder + "/" + flightplan.general.suggestedFileName)
            window.present(exportAsDialog)
        }

        onAccepted: window.exportAs(Utility.urlToPath(selectedFile), kind, selectedNameFilter.index)
    }

    MessageDialog {
        id: exporterErrorDialog
        objectName: "exporterErrorDialog"
        text: qsTr("Error during export")
        buttons: MessageDialog.Ok
    }

    // Beside other Ctrl+Shift chords: asks before anything is lost.
    Action {
        objectName: "resetAction"
        shortcut: "Ctrl+Shift+Y"
        onTriggered: window.present(resetDialog)
    }

    MessageDialog {
        id: resetDialog
        objectName: "resetDialog"
        text: qsTr("Reset all settings?")
        buttons: MessageDialog.Reset | MessageDialog.Cancel
        onButtonClicked: function (button, role) { window.answerReset(button) }
    }

    PageViewTracker {
        id: tracker
        objectName: "tracker"
        location: "/"
        title: "Main"
        opened: true
    }
}
