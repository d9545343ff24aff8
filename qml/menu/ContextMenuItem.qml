import QtQuick
import QtQuick.Controls
import ".."

// A context-menu entry; one made with `populate` false leaves its menu.
MenuItem {
    id: item

    property string source: ""
    property bool populate: true

    // The menus start closing before the action runs: an action that
    // rebuilds the row takes the menu's scope with it, and a menu that only
    // then starts its closing animation reads a scope that is gone.
    onTriggered: item.menu.dismiss()

    icon.source: source
    icon.width: FontAwesome.iconSize
    icon.height: FontAwesome.iconSize

    // Not from inside this handler: the item is still being completed.
    Component.onCompleted: {
        if (!populate)
            Qt.callLater(function () {
                if (item.menu)
                    item.menu.removeItem(item)
            })
    }
}
