import QtQuick
import "../component"

// The symbol of a point: disc, framed code and tinted icon. It reads the
// roles, `hovered`, `selected`, `menuLoader` and `index` of the delegate
// that holds it, and writes that delegate's `hovered`.
Item {
    id: base

    required property bool isWaypoint
    readonly property real hoveredWidthFactor: hovered ? 2 : 1
    readonly property real hoveredImageFactor: hovered ? 1.1 : 1

    readonly property int pointType: typeof role_type === "number" ? role_type : 0
    readonly property color tint: selected ? theme.color("selection") : theme.color("point", pointType)
    readonly property real labelBorder: theme.width("pointlabel.border", pointType)

    function setHover(inside) {
        hovered = inside
        ism.setHovered(hovered, typeof role_uid === "string" ? role_uid : "")
    }
    function click(mouse, area) {
        if (mouse.button === Qt.RightButton) {
            menuLoader.popup(area.mouseX + area.x - base.x, area.mouseY + area.y - base.y)
            return
        }
        if (isWaypoint)
            ism.selectFromRoute(index)
        else
            ism.selectFromMap(index)
    }
    function doubleClick(mouse) {
        if (mouse.button === Qt.LeftButton && typeof role_uid === "string" && role_uid !== "")
            flightplan.add(role_uid, true)
    }

    width: 0
    height: 0

    Rectangle {
        id: disc
        objectName: "disc"
        readonly property real size: theme.width("point.fill") / (base.pointType === 11 ? 1.3 : 1)
        visible: theme.width("point.fill") !== 0
        width: size
        height: size
        radius: size / 2
        x: -size / 2
        y: -size / 2
        color: theme.color("point.fill", base.pointType)
        border.width: theme.width("point.border")
        border.color: theme.color("point.border")
    }

    Rectangle {
        id: frame
        objectName: "labelFrame"
        anchors.centerIn: label
        width: label.width + 2 * (base.labelBorder + 1)
        height: label.height + 2 * (base.labelBorder + 1)
        radius: theme.radius("pointlabel.border")
        color: theme.color("pointlabel.fill", base.pointType)
        border.color: theme.color("pointlabel.border", base.pointType)
        border.width: base.labelBorder * base.hoveredWidthFactor
    }

    Text {
        id: label
        objectName: "label"
        text: typeof role_code === "string" ? role_code : ""
        textFormat: Text.PlainText
        x: -width / 2
        y: height / 2 + (typeof role_text_offset === "number" ? role_text_offset : 0)
        color: base.tint
        font.family: theme.fontFamily("pointlabel")
        font.pointSize: Math.max(1, theme.fontSize("pointlabel"))
        font.bold: hovered

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: true
            onContainsMouseChanged: base.setHover(containsMouse)
            onClicked: mouse => base.click(mouse, this)
            onDoubleClicked: mouse => base.doubleClick(mouse)
        }
    }

    TintedImage {
        id: icon
        objectName: "icon"
        source: typeof role_icon === "string" ? role_icon : ""
        visible: source.toString() !== ""
        x: -width / 2
        y: -height / 2 + (typeof role_icon_offset === "number" ? role_icon_offset : 0)
        scale: base.hoveredImageFactor
        color: base.tint

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: true
            onContainsMouseChanged: base.setHover(containsMouse)
            onClicked: mouse => base.click(mouse, this)
            onDoubleClicked: mouse => base.doubleClick(mouse)
        }
    }
}
