import QtQuick
import QtQuick.Controls
import ".."

// A context-menu entry; one made with `populate` false leaves its menu.
MenuItem {
    id: item

    property string source: ""
    property bool populate: true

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
