import QtQuick
import QtQuick.Dialogs
import "../js/utility.js" as Utility

// The toolkit's file dialog as the program uses it: in save mode it says
// Save; Qt's own dialog (where the desktop offers none) lists folders whose
// names hold "#", "?" or "%", and suffixes in any case.
FileDialog {
    id: chooser

    acceptLabel: fileMode === FileDialog.SaveFile ? qsTr("Save") : ""

    onVisibleChanged: if (visible) Qt.callLater(mendListing)

    // The shown list of Qt's own dialog, null with a desktop dialog.
    function shownList(item) {
        if (!item || !item.visible)
            return null
        if (item.objectName === "fileDialogListView")
            return item
        for (var i = item.children.length - 1; i >= 0; --i) {
            var found = shownList(item.children[i])
            if (found)
                return found
        }
        return null
    }

    function mendListing() {
        var list = parentWindow && parentWindow.contentItem ? shownList(parentWindow.contentItem.parent) : null
        if (!list || !list.model || list.model.caseSensitive === undefined)
            return
        list.model.caseSensitive = false
        list.model.folder = Qt.binding(function () { return Utility.listingUrl(chooser.currentFolder) })
    }
}
