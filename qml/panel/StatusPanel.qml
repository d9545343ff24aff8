import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import ".."
import "../component"

// One-line status: the database cycle and the pointer's position at rest,
// a message for 5 s after it arrives, then a fade back to the rest line.
Page {
    id: panel

    required property string cycle
    required property string position

    readonly property color red: Material.theme === Material.Dark ? ThemeColor.redDark : ThemeColor.redLight

    property alias label: label
    property alias icon: icon
    property alias content: content
    property alias timer: timer
    property alias opacityAnimation: opacityAnimation
    readonly property bool pointerOver: hover.hovered

    SplitView.minimumHeight: content.implicitHeight
    SplitView.maximumHeight: content.implicitHeight

    background: Rectangle {
        color: panel.Material.backgroundColor
    }

    function updateLabel() {
        if (timer.running || opacityAnimation.running)
            return
        let text = qsTr("AIRAC %1").arg(cycle)
        if (position !== "")
            text += " | %1".arg(position)
        label.text = text
        label.color = Qt.binding(function () { return panel.Material.primaryTextColor })
    }

    function message(text, error) {
        const isError = error === true
        // A message during a fade takes over: full opacity, its own icon and 5 s.
        opacityAnimation.stop()
        timer.restart()
        label.text = text
        label.color = isError ? red : Material.accentColor
        icon.source = isError ? "qrc:/fa/solid/triangle-exclamation.svg" : "qrc:/fa/solid/message.svg"
        content.opacity = 1
    }

    onCycleChanged: updateLabel()
    onPositionChanged: updateLabel()
    Component.onCompleted: updateLabel()

    Timer {
        id: timer
        interval: 5000
        onTriggered: opacityAnimation.start()
    }

    NumberAnimation {
        id: opacityAnimation
        target: content
        property: "opacity"
        to: 0
        duration: 1000
        easing.type: Easing.OutQuad
        onFinished: {
            icon.source = "qrc:/fa/regular/message.svg"
            content.opacity = 1
            panel.updateLabel()
        }
    }

    header: RowLayout {
        id: content

        TintedImage {
            id: icon
            objectName: "icon"
            sourceSize.width: FontAwesome.iconSize * 0.75
            sourceSize.height: FontAwesome.iconSize * 0.75
            Layout.leftMargin: 16
            color: label.color
        }
        Label {
            id: label
            objectName: "label"
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pointSize: Qt.platform.os === "osx" ? 12 : 9
            Layout.topMargin: 5
            Layout.bottomMargin: 5
            Layout.fillWidth: true
        }

        HoverHandler {
            id: hover
            onHoveredChanged: {
                if (hovered) {
                    timer.stop()
                } else if (!opacityAnimation.running) {
                    timer.restart()
                }
            }
        }
        CustomToolTip {
            objectName: "tooltip"
            text: label.text
            visible: hover.hovered
        }
    }
}
