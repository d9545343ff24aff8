import QtQuick
import QtQuick.Dialogs
import Qt.labs.settings
import QtCore as Core
import "../component"
import "../js/utility.js" as Utility

// The plan's document life cycle as the user sees it: new, open, import,
// save, save as, and the questions before unsaved changes would be lost.
Item {
    id: manager

    // The remembered folder (a local path), shared with the window's group
    // of the same key so that both propose the same folder in one session.
    property alias lastFolder: settingsDocument.lastFolder

    // How the application ends; a test puts its own in place.
    property var quit: function () { Qt.quit() }

    readonly property var fmsFilter: Utility.bothCases([qsTr("FMS files (*.fms)")])
    readonly property var openFilters: Utility.bothCases([qsTr("Flightplan files (*.fpxml)"), qsTr("FMS files (*.fms)")])

    // Every dialog opened, by its object name: the platform's boxes are
    // out of the scene, so this is what shows what the user was asked.
    signal shown(string dialogName)

    visible: false

    // Where the file dialogs start: the folder used last, else the open
    // plan's folder, else the home folder (never the process's own).
    function startFolder() {
        if (settingsDocument.lastFolder !== "")
            return settingsDocument.lastFolder
        if (document.named && document.path !== "")
            return document.path.substring(0, document.path.lastIndexOf("/")) || "/"
        return Utility.urlToPath(Core.StandardPaths.writableLocation(Core.StandardPaths.HomeLocation))
    }

    function present(dialog) {
        dialog.open()
        shown(dialog.objectName)
    }

    function newDoc() {
        if (document.saved)
            document.niew()
        else
            present(saveBeforeNewDialog)
    }

    function openDoc(filetype) {
        fileOpenDialog.nameFilters = filetype === "fms" ? fmsFilter : openFilters
        if (document.saved)
            showOpenDialog()
        else
            present(saveBeforeOpenDialog)
    }

    function saveDoc() {
        if (!document.named) {
            saveDocAs()
            return
        }
        if (!document.save())
            showError(saveErrorDialog)
    }

    function saveDocAs() {
        var folder = startFolder()
        fileSaveAsDialog.currentFolder = Utility.pathToUrl(folder)
        fileSaveAsDialog.selectedFile = Utility.pathToUrl(folder + "/" + flightplan.general.suggestedFileName + ".fpxml")
        present(fileSaveAsDialog)
    }

    function saveBeforeQuit() {
        if (document.saved)
            manager.quit()
        else
            present(saveBeforeQuitDialog)
    }

    function showOpenDialog() {
        fileOpenDialog.currentFolder = Utility.pathToUrl(startFolder())
        present(fileOpenDialog)
    }

    function showError(dialog) {
        dialog.text = document.msgtitle
        dialog.informativeText = document.msgtext
        present(dialog)
    }

    // A box answered by a button other than Save or Cancel (Discard) is
    // still marked as shown and comes back once a later dialog closes: it
    // is closed here before the answer acts.
    function answered(box, button, act) {
        box.close()
        act(button)
    }

    // Answers of the three questions; the deferred save lets the box close
    // before a file dialog may open.
    function answerBeforeNew(button) {
        if (button === MessageDialog.Save)
            Qt.callLater(saveDoc)
        else if (button === MessageDialog.Discard)
            document.niew()
    }

    function answerBeforeOpen(button) {
        if (button === MessageDialog.Save) {
            Qt.callLater(saveDoc)
        } else if (button === MessageDialog.Discard) {
            document.niew()
            Qt.callLater(showOpenDialog)
        }
    }

    function answerBeforeQuit(button) {
        if (button === MessageDialog.Save)
            Qt.callLater(saveDoc)
        else if (button === MessageDialog.Discard)
            manager.quit()
    }

    function openAccepted(fileUrl, folderUrl) {
        var path = Utility.urlToPath(fileUrl)
        settingsDocument.lastFolder = Utility.urlToPath(folderUrl)
        document.niew()
        // Any case of the ending: "ROUTE.FMS" is an FMS file too.
        var ok = path.toLowerCase().endsWith(".fms") ? document["import"](path) : document.open(path)
        if (!ok)
            showError(openErrorDialog)
    }

    function saveAsAccepted(fileUrl, folderUrl) {
        var path = Utility.urlToPath(fileUrl)
        settingsDocument.lastFolder = Utility.urlToPath(folderUrl)
        if (!document.saveAs(path))
            showError(saveErrorDialog)
    }

    Settings {
        id: settingsDocument
        objectName: "settingsDocument"
        category: "document"
        property string lastFolder: settings.defaultValue("document/lastFolder")
    }

    MessageDialog {
        id: saveBeforeNewDialog
        objectName: "saveBeforeNewDialog"
        text: qsTr("The flight plan has been modified")
        informativeText: qsTr("Do you want to save changes before creating a new flight plan?")
        buttons: MessageDialog.Discard | MessageDialog.Save
        onButtonClicked: function (button, role) { manager.answered(saveBeforeNewDialog, button, manager.answerBeforeNew) }
    }

    MessageDialog {
        id: saveBeforeOpenDialog
        objectName: "saveBeforeOpenDialog"
        text: qsTr("The flight plan has been modified")
        informativeText: qsTr("Do you want to save changes before opening another flight plan?")
        buttons: MessageDialog.Discard | MessageDialog.Save
        onButtonClicked: function (button, role) { manager.answered(saveBeforeOpenDialog, button, manager.answerBeforeOpen) }
    }

    MessageDialog {
        id: saveBeforeQuitDialog
        objectName: "saveBeforeQuitDialog"
        text: qsTr("Save changes")
        informativeText: qsTr("The flight plan contains unsaved modifications. Do you want to save before quit?")
        buttons: MessageDialog.Cancel | MessageDialog.Discard | MessageDialog.Save
        onButtonClicked: function (button, role) { manager.answered(saveBeforeQuitDialog, button, manager.answerBeforeQuit) }
    }

    FileChooser {
        id: fileOpenDialog
        objectName: "fileOpenDialog"
        fileMode: FileDialog.OpenFile
        nameFilters: manager.openFilters
        onAccepted: manager.openAccepted(selectedFile, currentFolder)
    }

    FileChooser {
        id: fileSaveAsDialog
        objectName: "fileSaveAsDialog"
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("Flightplan files (*.fpxml)"), qsTr("All (*)")]
        defaultSuffix: "fpxml"
        onAccepted: manager.saveAsAccepted(selectedFile, currentFolder)
    }

    MessageDialog {
        id: openErrorDialog
        objectName: "openErrorDialog"
        buttons: MessageDialog.Ok
    }

    MessageDialog {
        id: saveErrorDialog
        objectName: "saveErrorDialog"
        buttons: MessageDialog.Ok
    }
}
