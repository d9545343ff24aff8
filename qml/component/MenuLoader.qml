import QtQuick

// Creates its context menu at each popup and releases it once closed, so a
// menu always shows the current roles of its row.
Loader {
    id: loader

    readonly property bool opened: active && item !== null && item.visible

    active: false

    function popup(px, py) {
        loader.x = px
        loader.y = py
        loader.active = true
        if (loader.item)
            loader.item.open()
    }

    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        // The entry that closed the menu may still be running its handler:
        // the menu goes on the next turn.
        function onClosed() {
            Qt.callLater(function () {
                if (loader.item && !loader.item.visible)
                    loader.active = false
            })
        }
    }
}
