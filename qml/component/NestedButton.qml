import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ToolButton {
    property string source

    icon.source: source
    icon.color: Material.accent
    implicitWidth: 26
    implicitHeight: 26
    focusPolicy: Qt.NoFocus
}
