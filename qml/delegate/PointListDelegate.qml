import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import "../component"
import "../menu"

// One row of the point search list.
ItemDelegate {
    id: row

    required property string role_uid
    required property string role_icon
    required property string role_list_text
    required property int index
    // The row's roles, for its context menu.
    required property var model

    // Asked of the plan at each of its changes (the count notifies with every
    // one): a copy of every waypoint UID per row made typing slow.
    readonly property bool inFlightplan: flightplan.count >= 0 && flightplan.contains(role_uid)
    // Made only while the pointer is over the row (null otherwise): rows
    // are made again at every keystroke of the search.
    readonly property Item rowButton: buttonLoader.item

    width: ListView.view ? ListView.view.width : implicitWidth
    height: 40
    highlighted: ism.currentListRow === index
    focusPolicy: Qt.NoFocus

    contentItem: RowLayout {
        spacing: 5
        TintedImage {
            source: row.role_icon
            color: row.Material.primaryTextColor
        }
        Label {
            objectName: "listText"
            text: row.role_list_text
            textFormat: Text.PlainText
            color: row.Material.primaryTextColor
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Item {
            implicitWidth: 36
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: function (mouse) {
            if (mouse.button === Qt.RightButton)
                menuLoader.popup(mouse.x, mouse.y)
            else
                ism.selectFromList(row.index)
        }
        onDoubleClicked: function (mouse) {
            if (mouse.button === Qt.LeftButton)
                flightplan.add(row.role_uid)
        }
    }

    Loader {
        id: buttonLoader
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        active: area.containsMouse || row.hovered
        sourceComponent: NestedButton {
            objectName: "rowButton"
            source: row.inFlightplan ? "qrc:/fa/solid/circle-minus.svg" : "qrc:/fa/solid/circle-plus.svg"
            onClicked: {
                if (row.inFlightplan)
                    flightplan.remove(row.role_uid)
                else
                    flightplan.add(row.role_uid)
            }
        }
    }

    MenuLoader {
        id: menuLoader
        objectName: "menuLoader"
        sourceComponent: Component { PointContextMenu { roles: row.model } }
    }
}
