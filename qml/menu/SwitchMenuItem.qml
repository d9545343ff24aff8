import QtQuick
import Qt.labs.platform as Platform

// A checkable entry that shows a value kept elsewhere: a choice writes that
// value through `chosen` and the mark goes back to following it.
Platform.MenuItem {
    id: item

    property bool value: false
    signal chosen(bool state)

    checkable: true
    checked: value
    onTriggered: {
        item.chosen(!item.value)
        item.checked = Qt.binding(function () { return item.value })
    }
}
