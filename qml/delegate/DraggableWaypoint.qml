import QtQuick

// Invisible handle over a route row: a press and move drags it over the
// whole table; a press and release without movement passes on as a click.
Item {
    id: handle

    required property Item dragParent
    property int visualIndex: 0
    readonly property bool dragging: area.drag.active

    signal pressed
    signal released

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.verticalCenter: parent.verticalCenter

    Drag.active: area.drag.active
    Drag.source: handle
    Drag.hotSpot.x: width / 2
    Drag.hotSpot.y: height / 2

    MouseArea {
        id: area
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        propagateComposedEvents: true
        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.ArrowCursor
        drag.target: handle
        drag.axis: Drag.YAxis
        // The handle sits under the pointer from the start of the drag on.
        drag.smoothed: false
        onPressed: handle.pressed()
        onReleased: {
            if (handle.Drag.active)
                handle.Drag.drop()
            handle.released()
        }
        onClicked: function (mouse) { mouse.accepted = false }
        onDoubleClicked: function (mouse) { mouse.accepted = false }
    }

    states: State {
        when: area.drag.active
        ParentChange {
            target: handle
            parent: handle.dragParent
        }
        AnchorChanges {
            target: handle
            anchors.horizontalCenter: undefined
            anchors.verticalCenter: undefined
        }
    }
}
