import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import ".."

RowLayout {
    id: row

    required property string text
    required property string help
    property bool warning: false
    property string message: ""
    readonly property color red: Material.theme === Material.Dark ? ThemeColor.redDark : ThemeColor.redLight

    Label {
        objectName: "value"
        text: row.text
        color: row.warning ? row.red : Material.primaryTextColor
    }
    Label {
        objectName: "glyph"
        font.family: "Font Awesome 6 Free"
        font.styleName: "Solid"
        text: row.warning ? "\uf071" : "\uf059"
        color: row.warning ? row.red : ThemeColor.grey

        ToolTip.visible: glyphArea.containsMouse
        ToolTip.text: row.warning ? row.message : row.help
        ToolTip.delay: 750

        MouseArea {
            id: glyphArea
            anchors.fill: parent
            hoverEnabled: true
        }
    }
}
