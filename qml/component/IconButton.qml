import QtQuick
import QtQuick.Controls
import ".."

ToolButton {
    id: button

    property string source
    property string tooltip: ""

    icon.source: source
    icon.width: FontAwesome.iconSize
    icon.height: FontAwesome.iconSize
    // Clicking leaves the focus where it was, so single-key shortcuts keep working.
    focusPolicy: Qt.NoFocus

    CustomToolTip {
        objectName: "tooltip"
        text: button.tooltip
        visible: button.hovered && button.tooltip !== ""
    }
}
