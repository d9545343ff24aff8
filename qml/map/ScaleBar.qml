import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A checkered bar standing for a round distance at the map's scale.
Item {
    id: scaleBar

    required property real pixelPerNm
    property int segmentWidth: -1
    property int segmentHeight: 6
    property int maxCol: 4
    property int maxRow: 2
    property int padding: 0

    readonly property var distances: [0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 15, 20, 25, 50, 75, 100, 150, 200, 250,
                                      500, 750, 1000, 1500, 2000, 5000, 7500]
    readonly property bool windows: Qt.platform.os === "windows"
    readonly property int size: {
        var percent = typeof preferencesDialog !== "undefined" && preferencesDialog
                && preferencesDialog.fontSizePercent !== undefined ? preferencesDialog.fontSizePercent : 100
        return Math.floor((windows ? 8 : 10) * percent / 100)
    }
    property alias label: label

    implicitWidth: row.implicitWidth
    implicitHeight: segmentHeight + 2 * padding

    onPixelPerNmChanged: {
        for (var i = 0; i < distances.length; ++i) {
            var width = pixelPerNm * distances[i]
            if (width > 100) {
                segmentWidth = Math.floor(width)
                label.text = distances[i] + "nm"
                row.forceLayout()
                return
            }
        }
    }

    Row {
        id: row
        spacing: 4
        padding: scaleBar.padding

        Item {
            objectName: "bar"
            width: Math.max(scaleBar.segmentWidth, 0)
            height: scaleBar.segmentHeight
            visible: scaleBar.segmentWidth > 0

            Grid {
                columns: scaleBar.maxCol
                Repeater {
                    model: scaleBar.maxCol * scaleBar.maxRow
                    Rectangle {
                        readonly property int column: index % scaleBar.maxCol
                        readonly property int line: Math.floor(index / scaleBar.maxCol)
                        width: scaleBar.segmentWidth / scaleBar.maxCol
                        height: scaleBar.segmentHeight / scaleBar.maxRow
                        color: (column + line) % 2 === 1 ? scaleBar.Material.backgroundColor
                                                         : scaleBar.Material.primaryTextColor
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.width: 1
                border.color: scaleBar.Material.primaryTextColor
            }
        }

        Text {
            id: label
            objectName: "label"
            color: scaleBar.Material.primaryTextColor
            font.pointSize: Math.max(scaleBar.size, 1)
            topPadding: -scaleBar.size / 2 + (scaleBar.windows ? 0 : 2)
        }
    }
}
