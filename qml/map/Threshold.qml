import QtQuick

// The marking of one runway end, anchored at its threshold: a block of
// seven stripes, then the designator, in ground sizes. Its up direction
// points along the runway towards the other end.
Item {
    id: threshold

    required property string code
    required property real heading
    required property int runwaywidth
    required property string surface
    required property color painting

    // The map view it lies on, for its scale and bearing.
    property var map: null

    readonly property real thresholdwidth: runwaywidth * 0.8
    readonly property real thresholdlength: runwaywidth * 1.0
    readonly property real p: map ? map.pixelPerMeter : 0
    readonly property int lines: code.split("\n").length

    width: 0
    height: 0
    transformOrigin: Item.TopLeft
    rotation: heading - (map ? map.bearing : 0)

    Rectangle {
        id: markingkrect
        objectName: "markingkrect"
        width: threshold.thresholdwidth * threshold.p
        height: threshold.thresholdlength * threshold.p
        x: -width / 2
        // From 10 m past the threshold on.
        y: -10 * threshold.p - height
        color: theme.color(threshold.surface)

        Repeater {
            id: repeater
            objectName: "repeater"
            model: 7
            Rectangle {
                required property int index
                readonly property real w: threshold.thresholdwidth / 15 * threshold.p
                width: w
                height: markingkrect.height
                x: (index + 0.5) * markingkrect.width / 7 - w / 2
                color: threshold.painting
            }
        }
    }

    Rectangle {
        id: designationrect
        objectName: "designationrect"
        width: threshold.thresholdwidth * threshold.p
        height: threshold.lines * threshold.thresholdwidth * threshold.p
        x: -width / 2
        y: markingkrect.y - 10 * threshold.p - height
        color: theme.color(threshold.surface)

        Text {
            id: designation
            objectName: "designation"

            readonly property real fontpixelsize: threshold.thresholdwidth * threshold.p / 2

            anchors.fill: parent
            text: threshold.code
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            lineHeightMode: Text.ProportionalHeight
            lineHeight: 0.75
            color: threshold.painting
            font.bold: true
            font.pixelSize: Math.max(1, Math.floor(fontpixelsize))
            // Tall, narrow glyphs.
            transform: Scale { yScale: 2 }
        }
    }
}
