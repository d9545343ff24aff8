import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// One cell of a route row: an icon and a text in the row's own font and
// colour, given by the row (a row has many cells, each looking them up
// through the style made a row slow to make).
RowLayout {
    id: field

    required property int fixedWidth
    required property string content
    property string iconsrc: ""
    property int iconsize: 16
    property font font: Qt.application.font
    property color color: Material.primaryTextColor

    Layout.preferredWidth: fixedWidth
    Layout.maximumWidth: fixedWidth
    visible: typeof role_is_last === "undefined" || !role_is_last

    TintedIcon {
        source: field.iconsrc
        visible: field.iconsrc !== ""
        sourceSize.width: field.iconsize
        sourceSize.height: field.iconsize
        Layout.preferredWidth: field.iconsize
        Layout.preferredHeight: field.iconsize
        Layout.alignment: Qt.AlignCenter
        color: field.color
    }
    Text {
        text: field.content
        textFormat: Text.PlainText
        font: field.font
        color: field.color
    }
    Item {
        Layout.fillWidth: true
    }
}
