import QtQuick
import Qt5Compat.GraphicalEffects

// The mark of the selected point: a compass rose with three range labels and
// a pulse that plays once each time its container becomes visible.
Item {
    id: mark

    function formatDistance(nm) {
        return (nm < 10 ? nm.toFixed(1) : Math.round(nm).toString()) + "nm"
    }

    function updateDistance() {
        if (typeof map === "undefined" || !map)
            return
        const p0 = map.toCoordinate(Qt.point(0, 0), false)
        const p1 = map.toCoordinate(Qt.point(0.99 * compass.width / 2, 0), false)
        if (!p0.isValid || !p1.isValid)
            return
        const m = p0.distanceTo(p1)
        distanceLarge.text = formatDistance(unit.convertMeterToNm(m))
        distanceMedium.text = formatDistance(unit.convertMeterToNm(m * 2 / 3))
        distanceSmall.text = formatDistance(unit.convertMeterToNm(m / 3))
    }

    width: 0
    height: 0

    Item {
        id: compassGroup
        width: compass.width
        height: compass.height
        x: -width / 2
        y: -height / 2

        Image {
            id: compass
            objectName: "compass"
            source: "qrc:/icon/compass.svg"

            Text {
                id: distanceLarge
                objectName: "distanceLarge"
                y: 10
                anchors.horizontalCenter: parent.horizontalCenter
                text: "0nm"
                textFormat: Text.PlainText
                font.family: theme.fontFamily("selectionlabel")
                font.pointSize: Math.max(1, theme.fontSize("selectionlabel") * 0.85)
            }
            Text {
                id: distanceMedium
                objectName: "distanceMedium"
                y: 71
                anchors.horizontalCenter: parent.horizontalCenter
                text: "0nm"
                textFormat: Text.PlainText
                font: distanceLarge.font
            }
            Text {
                id: distanceSmall
                objectName: "distanceSmall"
                y: 133
                anchors.horizontalCenter: parent.horizontalCenter
                text: "0nm"
                textFormat: Text.PlainText
                font: distanceLarge.font
            }
        }
        ColorOverlay {
            anchors.fill: compass
            source: compass
            color: theme.color("selection")
        }
    }

    Rectangle {
        id: selection
        objectName: "pulse"
        anchors.centerIn: parent
        width: 20
        height: 20
        radius: 10
        color: theme.color("selection")
        opacity: 0
    }

    ParallelAnimation {
        id: pulse
        SequentialAnimation {
            NumberAnimation { target: selection; property: "opacity"; to: 1; duration: 10 }
            NumberAnimation { target: selection; property: "opacity"; to: 0; duration: 490 }
        }
        NumberAnimation { target: selection; properties: "width,height,radius"; to: 0; duration: 500 }
    }

    function playPulse() {
        selection.width = 20
        selection.height = 20
        selection.radius = 10
        selection.opacity = 0
        pulse.restart()
    }

    Connections {
        target: mark.parent
        ignoreUnknownSignals: true
        function onVisibleChanged() {
            if (mark.parent.visible)
                mark.playPulse()
        }
    }

    // The scale is read along the view's top edge: it follows zoom changes,
    // and the view's own scale update after a pan (latitude changes it too).
    Connections {
        target: typeof map === "undefined" ? null : map
        ignoreUnknownSignals: true
        function onZoomLevelChanged() { mark.updateDistance() }
        function onPixelPerMeterChanged() { mark.updateDistance() }
    }

    Component.onCompleted: {
        updateDistance()
        if (parent && parent.visible)
            playPulse()
    }
}
