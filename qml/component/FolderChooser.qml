import QtQuick
import QtQuick.Dialogs
import "../js/utility.js" as Utility

// The toolkit's folder dialog as the program uses it: Qt's own dialog lists
// folders whose names hold "#", "?" or "%" (see FileChooser).
FolderDialog {
    id: chooser

    onVisibleChanged: {
        if (visible)
            Qt.callLater(Utility.mendListing, parentWindow, "folderDialogListView", function () { return chooser.currentFolder })
    }
}
