import QtQuick
import QtQuick.Controls
import QtTest
import QtCore
import Qt.labs.settings
import "qrc:/qml/dialog"
import "qrc:/qml/js/utility.js" as Utility
import "xplanetree.js" as Tree

TestCase {
    id: test
    name: "DatabaseDialogs"
    when: windowShown
    width: 900
    height: 800

    property string xp11: Tree.write(testHelper, testHelper.tempFolder("xplane 2301"), "2301")
    property string xp12: Tree.write(testHelper, testHelper.tempFolder("xplane 2302"), "2302")
    property string databaseFile: Utility.urlToPath(StandardPaths.writableLocation(StandardPaths.AppDataLocation)) + "/" + database.fileName()
    property var mismatches: []
    property int openRequests: 0

    Settings {
        id: reader
    }

    // Stands in for the preferences dialog of the window.
    QtObject {
        id: preferencesDialog
        property int forced: 0
        function forceDefaultExportToDesktop() {
            forced++
        }
    }

    DatabaseDialog {
        id: databaseDialog
        objectName: "databaseDialog"
    }

    AiracMismatchDialog {
        id: airacMismatchDialog
        onOpenDatabaseRequested: test.openRequests++
    }

    TracksUpdateDialog {
        id: tracksUpdateDialog
    }

    AboutDialog {
        id: aboutDialog
    }

    PreferencesDialog {
        id: realPreferences
    }

    Component {
        id: splashComponent
        SplashDialog {
            onCycleMismatch: function (databaseCycle, xpCycle) {
                test.mismatches.push([databaseCycle, xpCycle])
            }
        }
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function events(name) {
        return ga.events.filter(function (event) { return event.name === name })
    }

    function grab(item, name) {
        waitForRendering(item.contentItem)
        var image = grabImage(item.contentItem.parent)
        image.save(testHelper.artefactFolder() + "/dialog-" + name + ".png")
    }

    function runAndWait(button) {
        var before = events("databaseloaded").length
        button.clicked()
        tryVerify(function () { return events("databaseloaded").length > before }, 30000)
        verify(!databaseDialog.running)
        return events("databaseloaded")[before]
    }

    function init() {
        ga.clear()
        test.mismatches = []
        test.openRequests = 0
    }

    function initTestCase() {
        // The program's data folder exists from its start (its log lives there).
        testHelper.writeText(Utility.urlToPath(StandardPaths.writableLocation(StandardPaths.AppDataLocation)) + "/.keep", "")
    }

    function test_1_firstStart() {
        verify(!testHelper.exists(test.databaseFile))
        var splash = splashComponent.createObject(test)
        verify(splash.visible)
        grab(splash, "splash")
        tryCompare(splash, "visible", false, 10000)
        verify(databaseDialog.visible)
        compare(test.mismatches.length, 0)
        compare(child(splash, "cycleLabel").text, "Loading ...")
        splash.destroy()
        // Neither source chosen: no Download nor Import.
        verify(!child(databaseDialog, "serverButton").checked)
        verify(!child(databaseDialog, "xpButton").checked)
        verify(!child(databaseDialog, "downloadButton").visible)
        verify(!child(databaseDialog, "importButton").visible)
        compare(child(databaseDialog, "cycleText").text, "")
        verify(!child(databaseDialog, "cycleOffer").visible)
        compare(child(databaseDialog, "pathField").text, xploader.autodetectXPPath())
        grab(databaseDialog, "database-empty")
        databaseDialog.close()
    }

    function test_2_cycleTexts_data() {
        var current = Utility.currentCycle()
        return [
            {tag: "below", cycle: "2301", text: "AIRAC 2301 is outdated", offer: String(current)},
            {tag: "equal", cycle: String(current), text: "AIRAC " + current, offer: ""},
            {tag: "above", cycle: String(current + 1), text: "AIRAC " + (current + 1), offer: ""},
            {tag: "empty", cycle: "", text: "", offer: ""},
        ]
    }

    function test_2_cycleTexts(data) {
        var splash = splashComponent.createObject(test)
        tryCompare(splash, "visible", false, 10000)
        var text = splash.cycleText(data.cycle)
        if (data.text === "")
            compare(text, "")
        else
            verify(text.startsWith(data.text), text)
        if (data.offer !== "")
            verify(text.indexOf("get cycle " + data.offer + " from ") >= 0, text)
        else
            verify(text.indexOf("get cycle") < 0, text)
        databaseDialog.close()
        splash.destroy()
    }

    function test_3_wrongFolder() {
        databaseDialog.open()
        child(databaseDialog, "xpButton").clicked()
        child(databaseDialog, "xpButton").checked = true
        child(databaseDialog, "pathField").text = testHelper.tempFolder("no xplane")
        var event = runAndWait(child(databaseDialog, "importButton"))
        var status = child(databaseDialog, "status").text
        verify(/^ERROR: no valid X-Plane installation \nat given path! \(in [0-9]+\.[0-9]s\)$/.test(status), status)
        compare(event.params.status, status)
        compare(event.params.databasefromxp, true)
        compare(event.params.databasefromserver, false)
        verify(database.empty())
    }

    // The path typed just before Import is the one imported, not the group's delayed copy.
    function test_4_import() {
        var path = child(databaseDialog, "pathField")
        path.text = xp11
        var event = runAndWait(child(databaseDialog, "importButton"))
        var status = child(databaseDialog, "status").text
        verify(/^Done \(in [0-9]+\.[0-9]s\)$/.test(status), status)
        verify(!database.empty())
        compare(database.cycle, "2301")
        compare(event.location, "/database")
        compare(event.title, "Database")
        compare(event.params.cycle, "2301")
        compare(event.params.customdata, 0)
        compare(event.params.databasefromxp, true)
        compare(event.params.status, status)
        verify(event.params.loadtime >= 0)
        compare(child(databaseDialog, "cycleText").text, "2301")
        verify(child(databaseDialog, "cycleOffer").visible)
        verify(child(databaseDialog, "cycleOffer").text.indexOf("cycle " + Utility.currentCycle() + " is available") >= 0)
        compare(child(databaseDialog, "pointCountText").text,
                database.pointCount + " (including APT, NDB, VOR, DME, FIX,...)")
        verify(database.pointCount > 0)
        verify(testHelper.exists(test.databaseFile))
        compare(reader.value("database/xpPath"), xp11)
        grab(databaseDialog, "database-imported")
    }

    // A failed download keeps the working database and its file untouched.
    function test_5_failedDownload() {
        var file = test.databaseFile
        var before = testHelper.head(file, 100000000)
        var points = database.pointCount
        verify(before.length > 0)
        testHelper.serve("/db/" + file.split("/").pop(), 404, "missing")
        reader.setValue("database/serverUrl", testHelper.serverUrl("/db/"))
        child(databaseDialog, "serverButton").clicked()
        child(databaseDialog, "serverButton").checked = true
        compare(child(databaseDialog, "status").text, "")
        verify(child(databaseDialog, "downloadButton").visible)
        var forced = preferencesDialog.forced
        var event = runAndWait(child(databaseDialog, "downloadButton"))
        compare(preferencesDialog.forced, forced + 1)
        compare(testHelper.requestCount("/db/" + file.split("/").pop()), 1)
        compare(testHelper.head(file, 100000000), before)
        compare(database.pointCount, points)
        compare(database.cycle, "2301")
        var status = child(databaseDialog, "status").text
        verify(/ \(in [0-9]+\.[0-9]s\)$/.test(status), status)
        compare(event.params.databasefromserver, true)
        compare(event.params.status, status)
    }

    function test_6_mismatch() {
        reader.setValue("database/xpPath", xp12)
        compare(xploader.activeCycle(), "2302")
        var splash = splashComponent.createObject(test)
        tryCompare(splash, "visible", false, 10000)
        compare(test.mismatches.length, 1)
        compare(test.mismatches[0][0], "2301")
        compare(test.mismatches[0][1], "2302")
        verify(child(splash, "cycleLabel").text.startsWith("AIRAC 2301 is outdated"))
        splash.destroy()
        airacMismatchDialog.databaseCycle = "2301"
        airacMismatchDialog.xpCycle = "2302"
        airacMismatchDialog.open()
        tryCompare(airacMismatchDialog, "opened", true)
        compare(child(airacMismatchDialog, "message").text,
                "The Navquill database has AIRAC cycle 2301, but your X-Plane installation uses cycle 2302.\n\nOpen the database dialog to update the database.")
        grab(airacMismatchDialog, "airac-mismatch")
        child(airacMismatchDialog, "openDatabaseButton").clicked()
        tryCompare(airacMismatchDialog, "visible", false)
        compare(test.openRequests, 1)
    }

    function test_7_clear() {
        databaseDialog.open()
        child(databaseDialog, "clearButton").clicked()
        compare(child(databaseDialog, "status").text, "Database file deleted")
        verify(database.empty())
        databaseDialog.close()
    }

    // A track's name is data: it reaches the log escaped and loads nothing.
    function test_8_tracks() {
        tracksUpdateDialog.open()
        tracks.updating = true
        compare(child(tracksUpdateDialog, "pages").currentIndex, 0)
        verify(!child(tracksUpdateDialog, "closeButton").enabled)
        var before = testHelper.requestTotal()
        tracks.updating = false
        tracks.log = "-&nbsp;NAT/&lt;img src=" + testHelper.serverUrl("/x") + "&gt;<br/>"
        compare(child(tracksUpdateDialog, "pages").currentIndex, 1)
        verify(child(tracksUpdateDialog, "closeButton").enabled)
        grab(tracksUpdateDialog, "tracks")
        wait(200)
        compare(testHelper.requestTotal(), before)
        child(tracksUpdateDialog, "closeButton").clicked()
        tryCompare(tracksUpdateDialog, "visible", false)
    }

    function test_9_about() {
        aboutDialog.open()
        tryCompare(aboutDialog, "opened", true)
        compare(aboutDialog.title, "About " + Qt.application.name)
        // No debug build: the version line keeps its trailing blank.
        compare(child(aboutDialog, "versionLabel").text, "Version " + Qt.application.version + " ")
        verify(child(aboutDialog, "noticeLabel").text.indexOf("flight simulation only") >= 0)
        verify(child(aboutDialog, "creditsLabel").text.indexOf("Grantlee") < 0)
        grab(aboutDialog, "about")
        var before = events("page_view").length
        keyClick(Qt.Key_Escape)
        tryCompare(aboutDialog, "visible", false)
        compare(events("page_view").length, before + 1)
        compare(events("page_view")[before].location, "/about")
    }

    function test_9_desktopFallback() {
        realPreferences.forceDefaultExportToDesktop()
        verify(realPreferences.exportToCustomDirectory)
        var folder = realPreferences.customExportDirectory
        verify(folder.length > 0 && !folder.startsWith("file:"), folder)
        compare(reader.value("exporter/customExportDirectory"), folder)
        compare(reader.value("exporter/exportToCustomDirectory"), true)
        compare(reader.value("exporter/exportToFmsDirectory"), false)
    }
}
