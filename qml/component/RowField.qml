import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

RowLayout {
    id: field

    required property int fixedWidth
    required property string content
    property string iconsrc: ""
    property int iconsize: 16

    Layout.preferredWidth: fixedWidth
    Layout.maximumWidth: fixedWidth
    visible: typeof role_is_last === "undefined" || !role_is_last

    TintedImage {
        source: field.iconsrc
        visible: field.iconsrc !== ""
        sourceSize.width: field.iconsize
        sourceSize.height: field.iconsize
        Layout.preferredWidth: field.iconsize
        Layout.preferredHeight: field.iconsize
        Layout.alignment: Qt.AlignCenter
        color: Material.primaryTextColor
    }
    Label {
        text: field.content
        textFormat: Text.PlainText
        color: Material.primaryTextColor
    }
    Item {
        Layout.fillWidth: true
    }
}
