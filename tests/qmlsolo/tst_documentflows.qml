import QtQuick
import QtQuick.Dialogs
import QtTest
import QtCore as Core
import "qrc:/qml/js/utility.js" as Utility

// Open, import and save as a user does them: the toolbar, the menus and
// Qt's own file dialogs in the window, by real clicks and keys, over a
// folder of plans with an upper-case suffix and a folder named "Plans #2".
TestCase {
    id: test
    name: "DocumentFlows"

    property string folder
    property var shown: []

    ProgramWindow {
        id: program
        test: test
    }

    UserInput {
        id: user
        test: test
    }

    function fms(count, latitude) {
        var rows = ["I", "1100 Version", "CYCLE 2301", "NUMENR " + count]
        for (var i = 0; i < count; ++i)
            rows.push("28 P" + (i < 10 ? "0" : "") + i + " DRCT 0.000000 " + (latitude + i / 10).toFixed(6) + " "
                      + (1 + i / 10).toFixed(6))
        return rows.join("\n") + "\n"
    }

    function initTestCase() {
        folder = testHelper.tempFolder("flows")
        verify(testHelper.writeText(folder + "/route2.fms", fms(17, 45)))
        verify(testHelper.writeText(folder + "/X.FMS", fms(5, 46)))
        verify(testHelper.writeText(folder + "/Plans #2/inner.fms", fms(3, 47)))
        verify(testHelper.writeText(folder + "/Plans #2/Resources/readme.txt", "A folder inside"))
        program.open()
        program.child("fileManager").shown.connect(function (name) { test.shown.push(name) })
    }

    function cleanupTestCase() {
        program.close()
    }

    function init() {
        shown = []
        program.activate()
    }

    function toolbarButton(icon) {
        var found = program.shownItems(function (item) {
            return item.source !== undefined && String(item.source).endsWith(icon) && item.clicked !== undefined
        })
        verify(found.length > 0, icon)
        return found[0]
    }

    function fileDialog() {
        var list = null
        tryVerify(function () { return (list = program.shown("fileDialogListView")) !== null }, 5000, "no file dialog")
        return list
    }

    // The names the shown file (or folder) dialog lists.
    function listed(kind) {
        var names = []
        var prefix = (kind || "file") + "DialogDelegate"
        for (const item of program.shownItems(function (i) { return i.objectName.startsWith(prefix) }))
            names.push(item.fileName)
        return names.sort()
    }

    function entry(name) {
        var found = program.shownItems(function (i) { return i.objectName.startsWith("fileDialogDelegate") && i.fileName === name })
        verify(found.length === 1, name + " is not listed: " + listed().join(", "))
        return found[0]
    }

    function dialogClosed() {
        tryVerify(function () { return program.shown("fileDialogListView") === null }, 5000, "the file dialog stays")
    }

    function answer(box, text) {
        var dialog = program.child(box)
        tryVerify(function () { return dialog.visible }, 5000, box)
        var button = null
        tryVerify(function () { return (button = program.button(text)) !== null }, 5000, text)
        // The box may still be moving in.
        wait(300)
        user.click(button)
    }

    // After the flow nothing more is asked.
    function verifyNoQuestion() {
        wait(1500)
        for (const box of ["saveBeforeOpenDialog", "saveBeforeNewDialog", "saveBeforeQuitDialog"])
            verify(!program.child(box).visible, box + " came back")
        compare(program.shownItems(function (i) { return i.objectName === "informativeTextLabel" }).length, 0,
                "a message box shows")
    }

    function modifiedPlan() {
        document.niew()
        verify(flightplan.append("LFAA"))
        verify(flightplan.append("LFBB"))
        verify(!document.saved)
    }

    // Run first, on the fresh profile: no folder remembered yet.
    function test_1_dialogsStartAtHome() {
        document.niew()
        var home = Utility.urlToPath(Core.StandardPaths.writableLocation(Core.StandardPaths.HomeLocation))
        user.click(toolbarButton("folder-open.svg"))
        fileDialog()
        compare(Utility.urlToPath(program.child("fileOpenDialog").currentFolder), home)
        program.grab("flows-open-dialog")
        user.click(program.button("Cancel"))
        dialogClosed()

        // Save on a never-saved plan: the save dialog, in the home folder too.
        modifiedPlan()
        user.click(toolbarButton("floppy-disk.svg"))
        fileDialog()
        var saveAs = program.child("fileSaveAsDialog")
        compare(Utility.urlToPath(saveAs.currentFolder), home)
        var name = program.shown("fileNameTextField")
        verify(name !== null, "no file name field")
        compare(name.text, flightplan.general.suggestedFileName + ".fpxml")
        verify(program.button("Save") !== null, "the accept button does not read Save")
        compare(program.button("Open"), null)
        program.grab("flows-save-dialog")
        user.click(program.button("Cancel"))
        dialogClosed()
    }

    function test_2_openCancelAsksOnce() {
        modifiedPlan()
        user.click(toolbarButton("folder-open.svg"))
        answer("saveBeforeOpenDialog", "Discard")
        fileDialog()
        user.click(program.button("Cancel"))
        dialogClosed()
        verifyNoQuestion()
        compare(shown.filter(function (n) { return n === "saveBeforeOpenDialog" }).length, 1, shown.join())
        compare(flightplan.count, 0)
        verify(document.saved)
    }

    function test_3_importListsAnyCaseAndAsksOnce() {
        program.child("fileManager").lastFolder = folder
        modifiedPlan()
        user.menuPath(program.child("menuButton"), ["File", "Import FMS file..."])
        answer("saveBeforeOpenDialog", "Discard")
        fileDialog()
        tryVerify(function () { return listed().length >= 3 }, 5000, listed().join(", "))
        compare(listed(), ["Plans #2", "X.FMS", "route2.fms"])
        program.grab("flows-import-dialog")
        user.doubleClick(entry("route2.fms"))
        dialogClosed()
        tryCompare(flightplan, "count", 17)
        verifyNoQuestion()
        compare(flightplan.count, 17)
        compare(shown.filter(function (n) { return n === "saveBeforeOpenDialog" }).length, 1, shown.join())
        compare(program.child("fileManager").lastFolder, folder)

        // The upper-case file imports too.
        user.menuPath(program.child("menuButton"), ["File", "Import FMS file..."])
        answer("saveBeforeOpenDialog", "Discard")
        fileDialog()
        tryVerify(function () { return listed().indexOf("X.FMS") >= 0 }, 5000, listed().join(", "))
        user.doubleClick(entry("X.FMS"))
        dialogClosed()
        tryCompare(flightplan, "count", 5)
        verifyNoQuestion()
    }

    function test_4_folderWithHash() {
        program.child("fileManager").lastFolder = folder
        document.niew()
        user.menuPath(program.child("menuButton"), ["File", "Import FMS file..."])
        fileDialog()
        tryVerify(function () { return listed().indexOf("Plans #2") >= 0 }, 5000, listed().join(", "))
        user.doubleClick(entry("Plans #2"))
        tryVerify(function () { return Utility.urlToPath(program.child("fileOpenDialog").currentFolder) === folder + "/Plans #2" })
        tryVerify(function () { return listed().length > 0 }, 5000, "Plans #2 is listed empty")
        compare(listed(), ["Resources", "inner.fms"])
        program.grab("flows-hash-folder")
        user.doubleClick(entry("inner.fms"))
        dialogClosed()
        tryCompare(flightplan, "count", 3)
        compare(program.child("fileManager").lastFolder, folder + "/Plans #2")

        // The remembered folder opens listed as well.
        document.niew()
        user.menuPath(program.child("menuButton"), ["File", "Import FMS file..."])
        fileDialog()
        tryVerify(function () { return listed().length > 0 }, 5000, "Plans #2 is listed empty")
        compare(listed(), ["Resources", "inner.fms"])
        user.click(program.button("Cancel"))
        dialogClosed()
    }

    // The X-Plane folder chosen in the database dialog, below "Plans #2".
    function test_5_folderDialogWithHash() {
        user.menuPath(program.child("menuButton"), ["Edit", "Select navigation database..."])
        var database = program.child("databaseDialog")
        tryCompare(database, "opened", true)
        var xp = program.child("xpButton", database)
        if (!xp.checked)
            user.click(xp)
        tryVerify(function () { return xp.checked })
        var path = program.child("pathField", database)
        user.click(path)
        tryVerify(function () { return path.activeFocus })
        user.key("ctrl+a")
        user.type(folder + "/Plans #2")
        tryCompare(path, "text", folder + "/Plans #2")
        user.click(program.child("chooseButton", database))
        tryVerify(function () { return program.shown("folderDialogListView") !== null }, 5000, "no folder dialog")
        tryVerify(function () { return listed("folder").length > 0 }, 5000, "Plans #2 is listed empty")
        compare(listed("folder"), ["Resources"])
        program.grab("flows-hash-xplane-folder")
        user.click(program.button("Cancel"))
        tryVerify(function () { return program.shown("folderDialogListView") === null }, 5000)
        database.close()
        tryCompare(database, "visible", false)
    }
}
