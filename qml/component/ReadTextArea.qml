import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

TextArea {
    id: area

    property int inset: -3

    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    activeFocusOnPress: false
    color: Material.foreground
    topInset: inset
    bottomInset: inset
    leftInset: inset
    rightInset: inset

    // A selection takes the focus so the copy shortcut works, and gives it
    // back 3 s later unless the user has moved on meanwhile.
    onSelectedTextChanged: {
        if (selectedText === "")
            return
        area.forceActiveFocus()
        if (!focusReturn.running)
            focusReturn.start()
    }

    Timer {
        id: focusReturn
        objectName: "focusReturn"
        interval: 3000
        onTriggered: {
            if (area.activeFocus && area.parent)
                area.parent.forceActiveFocus()
        }
    }
}
