import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Window
import QtTest
import Qt.labs.settings
import QtCore as Core
import Navquill.ShareFolder
import "qrc:/qml/js/utility.js" as Utility

TestCase {
    id: test
    name: "DesktopWindow"

    property var win: null
    property var shown: []
    property var statuses: []
    property int quits: 0
    property string folder
    property var startEvents: []

    Settings {
        id: reader
    }

    ShareFolder {
        id: shareFolder
    }

    function child(name) {
        var found = findChild(win, name)
        verify(found !== null, name)
        return found
    }

    function events(name) {
        return ga.events.filter(function (event) { return event.name === name })
    }

    function grab(name) {
        if (!win)
            return
        // The root item: toolbar, content and overlay together.
        var image = grabImage(win.contentItem.parent)
        image.save(testHelper.artefactFolder() + "/window-" + name + "-" + Qt.platform.pluginName + ".png")
    }

    function initTestCase() {
        testHelper.clearMessages()
        ga.clear()
        // The profile's repository is out of reach, as the maker's would be:
        // the built-in street map comes from loopback instead of its host.
        testHelper.serveTiles("/builtin/tile.openstreetmap.org")
        testHelper.setBuiltInTileFolder(testHelper.serverUrl("/builtin/"))
        var component = Qt.createComponent("qrc:/qml/app/DesktopWindow.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win !== null)
        startEvents = ga.events.slice() // a copy: init() clears the recorder
        win.quitApplication = function () { test.quits++ }
        win.shown.connect(function (name) { test.shown.push(name) })
        win.statusShown.connect(function (text, error) { test.statuses.push({text: text, error: error}) })
        child("fileManager").shown.connect(function (name) { test.shown.push(name) })
        tryVerify(function () { return win.active || win.visible })
        waitForRendering(win.contentItem)
    }

    // A window's start-up load ends, and the dialog it opens closes, before the window goes.
    function dismissStart(window) {
        tryCompare(findChild(window, "splash"), "visible", false, 10000)
        findChild(window, "databaseDialog").close()
        tryCompare(findChild(window, "databaseDialog"), "visible", false)
    }

    function cleanupTestCase() {
        if (win)
            win.destroy()
    }

    function init() {
        test.shown = []
        test.statuses = []
        test.quits = 0
        ga.clear()
        folder = testHelper.tempFolder("exports #1")
    }

    function test_1_firstStart() {
        grab("first-start")
        compare(win.width, 1200)
        compare(win.height, 800)
        compare(win.minimumWidth, 1020)
        compare(win.minimumHeight, 730)
        var messages = testHelper.messages()
        verify(messages.indexOf("Screen layout changed, reset window position") >= 0)
        verify(messages.indexOf("Window postion (" + win.x + ";" + win.y + "), size (1200;800)") >= 0,
               messages.filter(function (m) { return m.startsWith("Window") }).join())
        for (const name of ["airportVisibilityButton", "airportGroundVisibilityButton", "ndbVisibilityButton",
                            "vordmeVisibilityButton", "fixVisibilityButton", "highSegmentVisibilityButton",
                            "lowSegmentVisibilityButton", "trackSegmentVisibilityButton",
                            "flightplanTableVisibilityButton", "sidePannelVisibilityButton"])
            verify(child(name).checked, name)
        for (const name of ["weatherCloudVisibilityButton", "weatherPrecipitationVisibilityButton", "weatherWindVisibilityButton"])
            verify(!child(name).checked, name)
        verify(child("flightplanPanel").visible)
        verify(child("panelSplitView").visible)
        // Shown as by default: no visibility event.
        // The map view makes its theme current, which counts once per start.
        compare(startEvents.filter(function (e) { return e.name === "changemaptheme" }).length, 1, JSON.stringify(startEvents))
        // The test profile stores sharing off: the preferences report it as they are made.
        var analysis = startEvents.filter(function (e) { return e.name === "analysis" })
        compare(analysis.length, 1, JSON.stringify(startEvents))
        compare(analysis[0].params.share, false)
        compare(startEvents.filter(function (e) {
            return e.name !== "page_view" && e.name !== "changemaptheme" && e.name !== "analysis"
        }).length, 0, JSON.stringify(startEvents))
        compare(win.title, "Navquill - untitled.fpxml")
        // The splash is open and counts as a dialog.
        verify(win.dialog)
        // With no database file the splash gives way to the database dialog.
        tryCompare(child("splash"), "visible", false)
        child("databaseDialog").close()
        tryCompare(win, "dialog", false)
    }

    // With no configuration the window shows the built-in street map and
    // its notice.
    function test_backgroundOutOfTheBox() {
        var map = child("map")
        tryVerify(function () {
            return testHelper.requestPaths().filter(function (p) {
                return p.startsWith("/builtin/tile.openstreetmap.org/")
            }).length > 0
        }, 5000)
        wait(500)
        var root = win.contentItem.parent
        var image = grabImage(root)
        grab("background")
        var centre = map.mapToItem(root, map.width / 2, map.height / 2)
        var c = image.pixel(centre.x, centre.y)
        verify(Math.max(c.r, c.g, c.b) - Math.min(c.r, c.g, c.b) > 0.1, c)
        var notice = child("attribution")
        compare(notice.text, "© OpenStreetMap contributors")
        verify(notice.visible)
        var corner = notice.mapToItem(root, notice.width, notice.height)
        compare(corner.x, map.mapToItem(root, map.width, 0).x)
        verify(corner.y <= root.height)
    }

    function test_screenCheck() {
        var settingsWindow = child("settingsWindow")
        settingsWindow.desktopAvailableWidth = Screen.desktopAvailableWidth
        settingsWindow.desktopAvailableHeight = Screen.desktopAvailableHeight
        win.x = 12
        win.y = 34
        testHelper.clearMessages()
        win.ensureValidWindowPosition()
        compare(win.x, 12)
        compare(win.y, 34)
        verify(testHelper.messages().indexOf("Screen layout changed, reset window position") < 0)
        settingsWindow.desktopAvailableWidth = Screen.desktopAvailableWidth + 1
        win.ensureValidWindowPosition()
        // The platform may move it by its frame.
        verify(Math.abs(win.x - (Screen.width / 2 - win.width / 2)) <= 10, win.x)
        verify(testHelper.messages().indexOf("Screen layout changed, reset window position") >= 0)
    }

    function test_updaterAddressesComeFromTheSettings() {
        compare(child("updater").checkUrl, "http://127.0.0.1:9/")
        compare(child("updater").downloadUrl, "http://127.0.0.1:9/")
    }

    // A second start reads what the first stored.
    function test_layerChoiceSurvivesARestart() {
        child("settingsMap").lowSegmentVisibility = false
        verify(!child("lowSegmentVisibilityButton").checked)
        wait(700)
        var again = Qt.createComponent("qrc:/qml/app/DesktopWindow.qml").createObject(null)
        verify(!findChild(again, "lowSegmentVisibilityButton").checked)
        verify(findChild(again, "highSegmentVisibilityButton").checked)
        dismissStart(again)
        again.destroy()
        child("settingsMap").lowSegmentVisibility = true
    }

    function test_storedHiddenPanelsAreReportedAtStart() {
        child("settingsWindow").sidePannelVisibility = false
        child("settingsWindow").flightplanTableVisibility = false
        wait(700)
        ga.clear()
        var again = Qt.createComponent("qrc:/qml/app/DesktopWindow.qml").createObject(null)
        verify(!findChild(again, "panelSplitView").visible)
        compare(events("sidepanel").length, 1)
        compare(events("sidepanel")[0].params.visible, false)
        compare(events("flightplanpanel").length, 1)
        compare(events("flightplanpanel")[0].params.visible, false)
        dismissStart(again)
        again.destroy()
        child("settingsWindow").sidePannelVisibility = true
        child("settingsWindow").flightplanTableVisibility = true
    }

    // Pictures of every question box, over the window.
    function test_questionBoxes() {
        var fileManager = child("fileManager")
        var boxes = [
            {name: "saveBeforeNewDialog", ask: function () { fileManager.newDoc() }},
            {name: "saveBeforeOpenDialog", ask: function () { fileManager.openDoc("*") }},
            {name: "saveBeforeQuitDialog", ask: function () { fileManager.saveBeforeQuit() }},
        ]
        for (const box of boxes) {
            document.niew()
            flightplan.setAsEdited()
            box.ask()
            var dialog = findChild(fileManager, box.name)
            tryVerify(function () { return dialog.visible }, 2000, box.name)
            waitForRendering(win.contentItem)
            grab(box.name)
            dialog.close()
            tryVerify(function () { return !dialog.visible })
        }
        compare(test.quits, 0)
        document.niew()
    }

    function test_toolbarTakesNoFocus() {
        var row = child("exportButton").parent
        var controls = 0
        for (var i = 0; i < row.children.length; ++i) {
            var control = row.children[i]
            if (control.focusPolicy === undefined)
                continue
            ++controls
            compare(control.focusPolicy, Qt.NoFocus, control.objectName)
        }
        verify(controls >= 22, controls)
    }

    function test_title() {
        flightplan.setAsEdited()
        compare(win.title, "Navquill - untitled.fpxml*")
        document.niew()
        compare(win.title, "Navquill - untitled.fpxml")
    }

    function test_quickExportNeedsTwoWaypoints() {
        document.niew()
        verify(!child("exportButton").enabled)
        var fms = folder + "/two.fms"
        document.niew()
        testHelper.writeText(fms, "I\n1100 Version\nCYCLE 2403\nNUMENR 2\n28 A DRCT 0.000000 48.000000 2.000000\n")
        verify(document["import"](fms))
        compare(flightplan.count, 1)
        verify(!child("exportButton").enabled)
        testHelper.writeText(fms, "I\n1100 Version\nCYCLE 2403\nNUMENR 2\n28 A DRCT 0.000000 48.000000 2.000000\n"
                             + "28 B DRCT 0.000000 49.000000 3.000000\n")
        document.niew()
        verify(document["import"](fms))
        compare(flightplan.count, 2)
        verify(child("exportButton").enabled)
    }

    function test_layerToggleFollowsZoomAndSetting() {
        var map = child("map")
        var button = child("fixVisibilityButton")
        var settingsMap = child("settingsMap")
        map.zoomLevel = constants.minzoomFix - 0.5
        verify(!button.enabled)
        verify(button.checked)
        map.zoomLevel = constants.minzoomFix
        verify(button.enabled)
        mouseClick(button)
        verify(!button.checked)
        compare(settingsMap.fixVisibility, false)
        // A change of the setting (the Map menu) moves the toggle.
        settingsMap.fixVisibility = true
        verify(button.checked)
        map.zoomLevel = 11
    }

    function test_weatherOnOffOn() {
        var button = child("weatherCloudVisibilityButton")
        var map = child("map")
        button.checked = true
        var first = win.clouds
        verify(first !== null)
        compare(first.layerType, "clouds_new")
        compare(first.parent, map)
        verify(first.enabled)
        button.checked = false
        compare(win.clouds, null)
        button.checked = true
        verify(win.clouds !== null)
        compare(win.clouds.layerType, "clouds_new")
        var weather = events("weather")
        compare(weather.length, 2)
        compare(weather[0].params.weatherlayer, "Clouds")
        compare(weather[0].location, "/")
        compare(weather[0].title, "Main")
        button.checked = false
        child("weatherWindVisibilityButton").checked = true
        compare(win.wind.layerType, "wind_new")
        compare(events("weather")[2].params.weatherlayer, "Wind")
        child("weatherWindVisibilityButton").checked = false
    }

    function test_panelToggleEvents() {
        var button = child("sidePannelVisibilityButton")
        mouseClick(button)
        verify(!child("panelSplitView").visible)
        compare(events("sidepanel").length, 1)
        compare(events("sidepanel")[0].params.visible, false)
        mouseClick(button)
        verify(child("panelSplitView").visible)
        compare(events("sidepanel")[1].params.visible, true)
        mouseClick(child("flightplanTableVisibilityButton"))
        compare(events("flightplanpanel")[0].params.visible, false)
        mouseClick(child("flightplanTableVisibilityButton"))
        verify(child("flightplanPanel").visible)
    }

    function test_dialogFlag() {
        child("flightInfoDialog").open()
        child("tracksUpdateDialog").open()
        verify(!win.dialog)
        child("flightInfoDialog").close()
        child("tracksUpdateDialog").close()
        child("aboutDialog").open()
        verify(win.dialog)
        child("aboutDialog").close()
        tryCompare(win, "dialog", false)
    }

    function test_closeWithAnUnsavedPlan() {
        flightplan.setAsEdited()
        win.close()
        verify(test.shown.includes("saveBeforeQuitDialog"))
        compare(events("page_view").length, 1)
        compare(events("page_view")[0].location, "/")
        compare(ga.flushes, 1)
        verify(win.visible)
        child("fileManager").answerBeforeQuit(MessageDialog.Cancel)
        verify(win.visible)
        win.close()
        compare(events("page_view").length, 2)
        compare(ga.flushes, 2)
        compare(test.quits, 0)
        document.niew()
        win.close()
        compare(test.quits, 1)
    }

    function test_resetAsksFirst() {
        document.niew()
        child("settingsMap").ndbVisibility = false
        wait(700) // stored after the group's delay
        compare(reader.value("map/ndbVisibility", "absent"), false)
        win.requestActivate()
        tryVerify(function () { return win.active })
        keySequence("Ctrl+Shift+Y")
        verify(test.shown.includes("resetDialog"), test.shown.join())
        grab("reset-question")
        win.answerReset(MessageDialog.Cancel)
        compare(reader.value("map/ndbVisibility", "absent"), false)
        compare(test.quits, 0)
        win.answerReset(MessageDialog.Reset)
        compare(reader.value("map/ndbVisibility", "absent"), "absent")
        compare(reader.value("airplanes/list", "absent"), "absent")
        compare(test.quits, 1)
        child("settingsMap").ndbVisibility = true
    }

    function test_autocomputeIsStoredAtOnce() {
        var group = child("settingsFlightplan")
        group.autocompute = false
        compare(reader.value("flightplan/autocompute"), false)
        group.autocompute = true
        compare(reader.value("flightplan/autocompute"), true)
    }

    function test_layoutStoredAtQuit() {
        var settingsWindow = child("settingsWindow")
        settingsWindow.desktopAvailableWidth = 0
        settingsWindow.mainSplitView = undefined
        Qt.application.aboutToQuit()
        compare(settingsWindow.desktopAvailableWidth, Screen.desktopAvailableWidth)
        compare(settingsWindow.desktopAvailableHeight, Screen.desktopAvailableHeight)
        verify(settingsWindow.mainSplitView.byteLength > 0)
        verify(settingsWindow.mapSplitView.byteLength > 0)
        verify(settingsWindow.panelSplitView.byteLength > 0)
        wait(700)
        compare(reader.value("window/desktopAvailableWidth"), Screen.desktopAvailableWidth)
        verify(reader.value("window/mainSplitView").byteLength > 0)
    }

    function test_exportDialogFilters() {
        var dialog = child("exportAsDialog")
        dialog.openFor("image")
        compare(dialog.kind, "image")
        compare(dialog.nameFilters, ["Navmap image JPEG (*.jpg)", "Navmap image PNG (*.png)"])
        // No folder remembered yet: the home folder, never the root.
        var home = Utility.urlToPath(Core.StandardPaths.writableLocation(Core.StandardPaths.HomeLocation))
        compare(Utility.urlToPath(dialog.selectedFile), home + "/" + flightplan.general.suggestedFileName)
        dialog.close()
        dialog.openFor("pdf")
        compare(dialog.nameFilters, ["Adobe PDF (*.pdf)", "All (*.*)"])
        dialog.close()
        // A folder remembered by the document flows is the one proposed.
        child("fileManager").lastFolder = folder
        compare(child("settingsDocument").lastFolder, folder)
        dialog.openFor("formats")
        compare(dialog.kind, "formats")
        compare(dialog.nameFilters.length, 21)
        compare(dialog.nameFilters[0], exporter.formats[0])
        compare(dialog.nameFilters[20], "Adobe PDF (*.pdf)")
        compare(Utility.urlToPath(dialog.selectedFile), folder + "/" + flightplan.general.suggestedFileName)
        dialog.close()
        child("settingsDocument").lastFolder = ""
        verify(test.shown.includes("exportAsDialog"))
    }

    // Kind of entry, typed name and selected filter -> the file written.
    function test_exportAs_data() {
        var png = "89504e47"
        var jpg = "ffd8"
        var fms = "490a"
        var pdf = "25504446"
        return [
            {tag: "image, no ending, JPEG filter", kind: "image", name: "map", filter: 0, file: "map.jpg", head: jpg},
            {tag: "image, no ending, PNG filter", kind: "image", name: "map", filter: 1, file: "map.png", head: png},
            {tag: "image, upper-case PNG", kind: "image", name: "MAP.PNG", filter: 0, file: "MAP.PNG", head: png},
            {tag: "image, JPEG ending", kind: "image", name: "m.Jpeg", filter: 1, file: "m.Jpeg", head: jpg},
            {tag: "pdf, no ending", kind: "pdf", name: "brief", filter: 1, file: "brief.pdf", head: pdf},
            {tag: "pdf, upper-case ending", kind: "pdf", name: "b.PDF", filter: 0, file: "b.PDF", head: pdf},
            {tag: "formats, FMS", kind: "formats", name: "plan.fms", filter: 0, file: "plan.fms", head: fms},
            {tag: "formats, upper-case PNG", kind: "formats", name: "x.PNG", filter: 0, file: "x.PNG", head: png},
            {tag: "formats, upper-case PDF", kind: "formats", name: "b.Pdf", filter: 0, file: "b.Pdf", head: pdf},
        ]
    }

    function test_exportAs(data) {
        var fmsFile = folder + "/source.fms"
        testHelper.writeText(fmsFile, "I\n1100 Version\nCYCLE 2403\nNUMENR 2\n28 A DRCT 0.000000 48.000000 2.000000\n"
                             + "28 B DRCT 0.000000 49.000000 3.000000\n")
        document.niew()
        verify(document["import"](fmsFile))
        win.exportAs(folder + "/" + data.name, data.kind, data.filter)
        tryVerify(function () { return testHelper.exists(folder + "/" + data.file) }, 3000)
        var names = testHelper.files(folder).sort()
        compare(names, [data.file, "source.fms"].sort())
        compare(testHelper.head(folder + "/" + data.file, data.head.length / 2), data.head)
    }

    // The picture is written, the upload reaches the loopback service and
    // the page of the shared plan is reported.
    function test_shareLink() {
        reader.setValue("exporter/shareUrl", testHelper.serverUrl("/share"))
        testHelper.serve("/share/post.php", 200, "")
        testHelper.clearOpenedUrls()
        var fmsFile = folder + "/source.fms"
        testHelper.writeText(fmsFile, "I\n1100 Version\nCYCLE 2403\nNUMENR 2\n28 A DRCT 0.000000 48.000000 2.000000\n"
                             + "28 B DRCT 0.000000 49.000000 3.000000\n")
        document.niew()
        verify(document["import"](fmsFile))
        win.shareLink()
        tryVerify(function () { return test.statuses.length > 0 }, 10000)
        compare(testHelper.requestCount("/share/post.php"), 1)
        var shared = testHelper.serverUrl("/share/")
        verify(test.statuses[0].text.startsWith("Exported " + shared), test.statuses[0].text)
        verify(test.statuses[0].text.endsWith("/480000N0020000E490000N0030000E"), test.statuses[0].text)
        compare(test.statuses[0].error, false)
        compare(testHelper.openedUrls, [test.statuses[0].text.substring("Exported ".length)])
        // The picture lies in the process's own folder, never in the shared temporary one.
        var name = "480000N0020000E490000N0030000E.jpg"
        verify(testHelper.exists(shareFolder.path + "/" + name), testHelper.files(shareFolder.path).join())
        var temp = Utility.urlToPath(Core.StandardPaths.writableLocation(Core.StandardPaths.TempLocation))
        verify(shareFolder.path !== "" && shareFolder.path !== temp, shareFolder.path)
    }

    // A picture that cannot be written opens the error box and sends nothing.
    function test_shareLinkWithoutPicture() {
        reader.setValue("exporter/shareUrl", testHelper.serverUrl("/share"))
        testHelper.serve("/share/post.php", 200, "")
        testHelper.clearRequests()
        var fmsFile = folder + "/source.fms"
        testHelper.writeText(fmsFile, "I\n1100 Version\nCYCLE 2403\nNUMENR 2\n28 C DRCT 0.000000 50.000000 2.000000\n"
                             + "28 D DRCT 0.000000 51.000000 3.000000\n")
        document.niew()
        verify(document["import"](fmsFile))
        // A folder in the picture's place.
        var picture = shareFolder.path + "/500000N0020000E510000N0030000E.jpg"
        verify(testHelper.writeText(picture + "/blocker", ""))
        win.shareLink()
        var box = child("exporterErrorDialog")
        tryVerify(function () { return box.visible }, 5000)
        // The system's reason, then the file.
        verify(box.informativeText.endsWith(": " + picture), box.informativeText)
        verify(box.informativeText.length > picture.length + 2, box.informativeText)
        verify(!box.informativeText.startsWith("Unknown error"), box.informativeText)
        compare(test.shown, ["exporterErrorDialog"])
        wait(400)
        grab("picture-not-written")
        wait(100)
        compare(testHelper.requestCount("/share/post.php"), 0)
        compare(test.statuses.length, 0)
        box.close()
        testHelper.removeFolder(picture)
    }

    // A share that cannot go out says why in the error box.
    function test_shareLinkRefused() {
        reader.setValue("exporter/shareUrl", "http://share.example.org")
        testHelper.clearRequests()
        var fmsFile = folder + "/source.fms"
        testHelper.writeText(fmsFile, "I\n1100 Version\nCYCLE 2403\nNUMENR 2\n28 E DRCT 0.000000 52.000000 2.000000\n"
                             + "28 F DRCT 0.000000 53.000000 3.000000\n")
        document.niew()
        verify(document["import"](fmsFile))
        win.shareLink()
        var box = child("exporterErrorDialog")
        tryVerify(function () { return box.visible }, 5000)
        compare(box.informativeText, "The share service must be reached over https: http://share.example.org")
        compare(test.shown, ["exporterErrorDialog"])
        compare(test.statuses.length, 0)
        box.close()
    }

    function test_exportDone_data() {
        return [
            {tag: "file", format: 0, target: "/tmp/a.fms", error: false, event: true, formatName: "X-Plane 11/12 FMS (*.fms)"},
            {tag: "clipboard", format: 21, target: "clipboard", error: false, event: true},
            {tag: "shared link", format: 28, target: "https://navquill.example/p/1", error: false, event: true, noFormat: true},
            {tag: "failed share", format: 28, target: "to link failed for some reason...", error: true, event: false},
            {tag: "share to no web page", format: 28, target: "ftp://x/y", error: true, event: false},
        ]
    }

    function test_exportDone(data) {
        exporter.done(data.format, data.target)
        compare(test.statuses.length, 1)
        compare(test.statuses[0].text, "Exported " + data.target)
        compare(test.statuses[0].error, data.error)
        var sent = events("export")
        compare(sent.length, data.event ? 1 : 0)
        if (!data.event)
            return
        var params = sent[0].params
        compare(sent[0].location, "/")
        compare(sent[0].title, "Main")
        compare(params.flightplan, flightplan.general.shortName)
        compare(params.airplane, airplanes.current.icao)
        compare(params.cruiselvl, flightplan.general.cruiselvl)
        compare(params.cruisetas, flightplan.general.cruisetas)
        if (data.noFormat)
            verify(!params.hasOwnProperty("format"))
        else
            compare(params.format, exporter.formats[data.format])
        if (data.formatName)
            compare(params.format, data.formatName)
    }

    function test_welcomeAfterTheDatabaseLoad() {
        win.databaseLoaded()
        compare(test.statuses[0].text, "Welcome to Navquill 4.10.0")
    }

    function test_simulatorMessagesReachTheStatus() {
        xpconnect.message("Simulator lost", true)
        compare(test.statuses[0].text, "Simulator lost")
        compare(test.statuses[0].error, true)
    }
}
