import QtQuick
import QtQuick.Dialogs
import "../js/utility.js" as Utility

// The toolkit's file dialog as the program uses it: in save mode it says
// Save; Qt's own dialog (where the desktop offers none) lists folders whose
// names hold "#", "?" or "%", and suffixes in any case.
FileDialog {
    id: chooser

    acceptLabel: fileMode === FileDialog.SaveFile ? qsTr("Save") : ""

    onVisibleChanged: {
        if (visible)
            Qt.callLater(Utility.mendListing, parentWindow, "fileDialogListView", function () { return chooser.currentFolder })
    }
}
