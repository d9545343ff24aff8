import QtQuick

// Invisible handle over a route row: a press and move drags it over the
// whole table; a press and release without movement passes on as a click.
Item {
    id: handle

    required property Item dragParent
    property int visualIndex: 0
    readonly property bool dragging: area.drag.active
    // Where the press found the handle, in the window.
    property real pressY: 0

    signal pressed
    signal released

    // Rows of the given height between the press and where the handle is
    // now: what a drop there moves, whatever the rows' animations did on
    // the way (a quick drag down and back could leave its row swapped).
    function rowsMoved(rowHeight) {
        return Math.round((mapToItem(null, 0, 0).y - pressY) / rowHeight)
    }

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
        onPressed: {
            handle.pressY = handle.mapToItem(null, 0, 0).y
            handle.pressed()
        }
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
