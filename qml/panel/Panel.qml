import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import ".."
import "../component"

// Collapsible page of the side panel.
Page {
    id: panel

    required property string icon
    property bool expanded: true

    SplitView.minimumHeight: expanded ? 250 : headerRow.implicitHeight
    SplitView.maximumHeight: !visible ? 0 : (expanded ? Number.POSITIVE_INFINITY : headerRow.implicitHeight)
    SplitView.fillHeight: expanded

    background: Rectangle {
        color: panel.Material.backgroundColor
    }

    header: RowLayout {
        id: headerRow

        TintedImage {
            source: panel.icon
            sourceSize.width: FontAwesome.iconSize
            sourceSize.height: FontAwesome.iconSize
            Layout.leftMargin: 16
            color: panel.Material.primaryTextColor
        }
        Label {
            text: panel.title
            font.bold: true
            Layout.leftMargin: 2
        }
        Item {
            Layout.fillWidth: true
        }
        IconButton {
            objectName: "expandButton"
            source: panel.expanded ? "qrc:/fa/solid/square-minus.svg" : "qrc:/fa/solid/square-plus.svg"
            onClicked: panel.expanded = !panel.expanded
        }
    }
}
