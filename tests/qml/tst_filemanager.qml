import QtQuick
import QtQuick.Dialogs
import QtTest
import QtCore as Core
import "qrc:/qml/app"
import "qrc:/qml/js/utility.js" as Utility

Item {
    id: root
    width: 800
    height: 600

    property int quits: 0
    property var shown: []

    FileManager {
        id: fm
        quit: function () { root.quits++ }
        onShown: function (name) { root.shown.push(name) }
    }

    TestCase {
        name: "FileManager"
        when: windowShown

        property string folder
        readonly property string fmsText: "I\n1100 Version\nCYCLE 2403\nNUMENR 2\n"
            + "28 A DRCT 0.000000 48.000000 2.000000\n28 B DRCT 0.000000 49.000000 3.000000\n"

        function dialog(name) {
            return findChild(fm, name)
        }

        function closeDialogs() {
            for (const name of ["saveBeforeNewDialog", "saveBeforeOpenDialog", "saveBeforeQuitDialog",
                                "fileOpenDialog", "fileSaveAsDialog", "openErrorDialog", "saveErrorDialog"])
                dialog(name).close()
        }

        function init() {
            folder = testHelper.tempFolder("Plans #2 é?")
            closeDialogs()
            document.niew()
            findChild(fm, "settingsDocument").lastFolder = ""
            root.quits = 0
            root.shown = []
        }

        function cleanup() {
            closeDialogs()
        }

        // A saved, named plan of two waypoints.
        function openPlan() {
            var fms = folder + "/source.fms"
            var path = folder + "/plan.fpxml"
            verify(testHelper.writeText(fms, fmsText))
            verify(document["import"](fms), document.msgtext)
            verify(document.saveAs(path), document.msgtext)
            document.niew()
            verify(document.open(path), document.msgtext)
            compare(flightplan.count, 2)
            verify(document.saved)
            return path
        }

        function modify() {
            flightplan.setAsEdited()
            verify(!document.saved)
        }

        function test_newOnASavedPlanClearsWithoutAsking() {
            openPlan()
            fm.newDoc()
            compare(flightplan.count, 0)
            verify(!root.shown.includes("saveBeforeNewDialog"))
            compare(document.name, "untitled.fpxml")
            verify(!document.named)
        }

        function test_newOnAModifiedPlanAsks() {
            openPlan()
            modify()
            fm.newDoc()
            verify(root.shown.includes("saveBeforeNewDialog"))
            compare(flightplan.count, 2)
            fm.answerBeforeNew(MessageDialog.Discard)
            compare(flightplan.count, 0)
            verify(document.saved)
        }

        function test_newWithSaveSavesAndMakesNoNewPlan() {
            var path = openPlan()
            modify()
            fm.answerBeforeNew(MessageDialog.Save)
            verify(!document.saved) // deferred to the next turn
            tryVerify(function () { return document.saved })
            compare(flightplan.count, 2)
            verify(testHelper.readText(path).indexOf("49;3") > 0)
        }

        function test_openOnAModifiedPlanWithDiscard() {
            openPlan()
            modify()
            fm.openDoc("*")
            verify(root.shown.includes("saveBeforeOpenDialog"))
            verify(!root.shown.includes("fileOpenDialog"))
            fm.answerBeforeOpen(MessageDialog.Discard)
            compare(flightplan.count, 0)
            tryVerify(function () { return root.shown.includes("fileOpenDialog") })
            dialog("fileOpenDialog").reject()
            compare(flightplan.count, 0)
            verify(document.saved)
            verify(!document.named)
        }

        function test_openWithSaveDoesNotOpen() {
            openPlan()
            modify()
            fm.openDoc("*")
            fm.answerBeforeOpen(MessageDialog.Save)
            tryVerify(function () { return document.saved })
            wait(50)
            verify(!root.shown.includes("fileOpenDialog"))
        }

        function test_openFilters() {
            fm.openDoc("fms")
            // Both cases of the suffix, so that "ROUTE.FMS" is listed too.
            compare(dialog("fileOpenDialog").nameFilters, ["FMS files (*.fms *.FMS)"])
            dialog("fileOpenDialog").close()
            fm.openDoc("*")
            compare(dialog("fileOpenDialog").nameFilters, ["Flightplan files (*.fpxml *.FPXML)", "FMS files (*.fms *.FMS)"])
        }

        function test_openStartsInTheRememberedFolder() {
            findChild(fm, "settingsDocument").lastFolder = folder
            fm.openDoc("*")
            compare(Utility.urlToPath(dialog("fileOpenDialog").currentFolder), folder)
        }

        // No folder remembered: the open plan's folder, else the home folder.
        function test_dialogsStartInThePlanFolder() {
            var settingsDocument = findChild(fm, "settingsDocument")
            settingsDocument.lastFolder = ""
            openPlan()
            fm.openDoc("*")
            compare(Utility.urlToPath(dialog("fileOpenDialog").currentFolder), folder)
            dialog("fileOpenDialog").close()
            fm.saveDocAs()
            compare(Utility.urlToPath(dialog("fileSaveAsDialog").currentFolder), folder)
            dialog("fileSaveAsDialog").close()
            document.niew()
            compare(fm.startFolder(), Utility.urlToPath(Core.StandardPaths.writableLocation(Core.StandardPaths.HomeLocation)))
        }

        function test_fmsIsImportedWhateverTheCase_data() {
            return [{tag: "lower", name: "route.fms"}, {tag: "upper", name: "ROUTE.FMS"}, {tag: "mixed", name: "Route.Fms"}]
        }

        function test_fmsIsImportedWhateverTheCase(data) {
            var path = folder + "/" + data.name
            verify(testHelper.writeText(path, fmsText))
            fm.openAccepted(Utility.pathToUrl(path), Utility.pathToUrl(folder))
            verify(!root.shown.includes("openErrorDialog"), document.msgtext)
            compare(flightplan.count, 2)
            compare(document.name, "untitled.fpxml")
            verify(!document.named)
            verify(!document.saved)
            compare(findChild(fm, "settingsDocument").lastFolder, folder)
        }

        function test_damagedPlanFileShowsTheMessage() {
            openPlan()
            var path = folder + "/broken.fpxml"
            verify(testHelper.writeText(path, testHelper.readText(folder + "/plan.fpxml").substring(0, 300)))
            fm.openAccepted(Utility.pathToUrl(path), Utility.pathToUrl(folder))
            var box = dialog("openErrorDialog")
            verify(root.shown.includes("openErrorDialog"))
            compare(box.text, document.msgtitle)
            compare(box.informativeText, document.msgtext)
            verify(box.informativeText !== "")
            // The previous plan does not come back.
            compare(flightplan.count, 0)
            compare(findChild(fm, "settingsDocument").lastFolder, folder)
        }

        function test_missingFileShowsCannotOpen() {
            fm.openAccepted(Utility.pathToUrl(folder + "/none.fpxml"), Utility.pathToUrl(folder))
            verify(root.shown.includes("openErrorDialog"))
            compare(dialog("openErrorDialog").text, "Cannot open file")
        }

        function test_saveOfANeverSavedPlanProposesTheSuggestedName() {
            openPlan()
            document.niew()
            fm.saveDoc()
            var box = dialog("fileSaveAsDialog")
            verify(root.shown.includes("fileSaveAsDialog"))
            // No folder remembered yet: the home folder, never the root.
            var home = Utility.urlToPath(Core.StandardPaths.writableLocation(Core.StandardPaths.HomeLocation))
            compare(Utility.urlToPath(box.currentFolder), home)
            compare(Utility.urlToPath(box.selectedFile), home + "/" + flightplan.general.suggestedFileName + ".fpxml")
            box.close()
            findChild(fm, "settingsDocument").lastFolder = folder
            fm.saveDocAs()
            compare(Utility.urlToPath(box.selectedFile), folder + "/" + flightplan.general.suggestedFileName + ".fpxml")
        }

        function test_saveAsWritesAndRemembersTheFolder() {
            openPlan()
            modify()
            var path = folder + "/copy.fpxml"
            fm.saveAsAccepted(Utility.pathToUrl(path), Utility.pathToUrl(folder))
            verify(!root.shown.includes("saveErrorDialog"), document.msgtext)
            verify(document.saved)
            verify(document.named)
            compare(document.name, "copy.fpxml")
            verify(testHelper.exists(path))
            compare(findChild(fm, "settingsDocument").lastFolder, folder)
        }

        function test_failedSaveKeepsTheUnsavedMark() {
            openPlan()
            modify()
            fm.saveAsAccepted(Utility.pathToUrl(folder + "/missing/x.fpxml"), Utility.pathToUrl(folder + "/missing"))
            var box = dialog("saveErrorDialog")
            verify(root.shown.includes("saveErrorDialog"))
            compare(box.text, "Cannot save file")
            verify(!document.saved)
            compare(flightplan.count, 2)
            compare(findChild(fm, "settingsDocument").lastFolder, folder + "/missing")
        }

        function test_quitOnASavedPlanQuitsAtOnce() {
            fm.saveBeforeQuit()
            compare(root.quits, 1)
        }

        function test_quitWithSaveSavesAndStays() {
            openPlan()
            modify()
            fm.saveBeforeQuit()
            verify(root.shown.includes("saveBeforeQuitDialog"))
            fm.answerBeforeQuit(MessageDialog.Save)
            tryVerify(function () { return document.saved })
            compare(root.quits, 0)
            fm.saveBeforeQuit()
            compare(root.quits, 1)
        }

        function test_quitWithSaveOnAnUnnamedPlanAsksForAName() {
            openPlan()
            document.niew()
            modify()
            fm.answerBeforeQuit(MessageDialog.Save)
            tryVerify(function () { return root.shown.includes("fileSaveAsDialog") })
            compare(root.quits, 0)
        }

        function test_quitWithDiscardOrCancel() {
            openPlan()
            modify()
            fm.answerBeforeQuit(MessageDialog.Cancel)
            compare(root.quits, 0)
            verify(!document.saved)
            compare(flightplan.count, 2)
            fm.answerBeforeQuit(MessageDialog.Discard)
            compare(root.quits, 1)
        }
    }
}
