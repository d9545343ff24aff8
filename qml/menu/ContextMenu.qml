import QtQuick
import QtQuick.Controls
import ".."

// A context menu as wide as its widest entry. As a submenu its entry shows
// `source` as its icon, sized like the entries' own.
Menu {
    id: menu

    property string source: ""

    width: {
        var widest = 0
        for (var i = 0; i < count; ++i) {
            var item = itemAt(i)
            if (item)
                widest = Math.max(widest, item.implicitWidth)
        }
        return Math.max(implicitWidth, widest + leftPadding + rightPadding)
    }

    function decorateSubMenus() {
        for (var i = 0; i < count; ++i) {
            var item = itemAt(i)
            if (!item || !item.subMenu || item.subMenu.source === undefined || item.subMenu.source === "")
                continue
            item.icon.source = item.subMenu.source
            item.icon.width = FontAwesome.iconSize
            item.icon.height = FontAwesome.iconSize
        }
    }

    onCountChanged: decorateSubMenus()
    Component.onCompleted: decorateSubMenus()
}
