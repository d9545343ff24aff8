import QtQuick
import QtQml.Models
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import "../component"
import "../menu"

// The rows of the route table, reorderable by dragging.
DelegateModel {
    id: visualModel

    // The table view the rows fill and the dragged handle moves over.
    required property Item view
    readonly property var colwidth: [115, 45, 60, 60, 60, 70, 70, 60, 60, 250]

    // Column k (4 to 6) shows while columns 0 to k leave the comment its room.
    function fits(k, width) {
        let sum = 0
        for (let i = 0; i <= k; ++i)
            sum += colwidth[i]
        return sum < width - colwidth[9]
    }

    model: flightplan

    delegate: ItemDelegate {
        id: row

        required property int index
        // The row's roles, for its context menus.
        required property var model
        required property string role_icon
        required property string role_code
        required property string role_uid
        required property string role_runway
        required property bool role_is_departure_airport
        required property bool role_is_arrival_airport
        required property bool role_is_last
        required property string role_heading_to_next
        required property string role_distance_to_next
        required property string role_altitude
        required property string role_altitude_icon
        required property string role_ias
        required property string role_time_to_next
        required property string role_remaining_fuel
        required property string role_airway
        required property string role_procedure_identifier
        required property string role_comment
        required property string role_tooltip

        readonly property int visualIndex: DelegateModel.itemsIndex
        property int modelIndex: -1
        readonly property bool airportEnd: role_is_departure_airport || role_is_arrival_airport
        readonly property bool inProcedure: role_procedure_identifier !== ""
        // Looked up once for all the row's cells.
        readonly property color textColor: Material.primaryTextColor
        property alias area: area
        property alias handle: handle
        // The buttons are made only while shown (null otherwise): a plan's
        // reset makes every row again, and they made it slow.
        readonly property Item menuButton: hoverButtons.item ? hoverButtons.item.menuButton : null
        readonly property Item upButton: hoverButtons.item ? hoverButtons.item.upButton : null
        readonly property Item downButton: hoverButtons.item ? hoverButtons.item.downButton : null
        readonly property Item removeButton: hoverButtons.item ? hoverButtons.item.removeButton : null
        readonly property Item runwayButton: runwayLoader.item
        readonly property Item procedureButton: procedureLoader.item
        property alias waypointMenu: waypointMenu

        width: visualModel.view.width
        height: 40
        highlighted: ism.currentTableRow === index
        focusPolicy: Qt.NoFocus
        // The styles pad a delegate vertically: the row's mouse area must
        // cover the whole row.
        padding: 0
        verticalPadding: 0
        horizontalPadding: 0

        function over(button, x, y) {
            if (!button || !button.visible)
                return false
            const p = area.mapToItem(button, x, y)
            return button.contains(p)
        }

        // The row's buttons act through the row's click, which looks at
        // which of the shown ones lies under the pointer.
        function dispatch(mouse) {
            ism.selectFromRoute(index)
            // The menus sit in the row: they pop up under the pointer.
            const at = area.mapToItem(row, mouse.x, mouse.y)
            if (mouse.button === Qt.RightButton) {
                waypointMenu.popup(at.x, at.y)
                return
            }
            if (over(removeButton, mouse.x, mouse.y))
                flightplan.remove(index)
            else if (over(upButton, mouse.x, mouse.y))
                flightplan.moveUp(index)
            else if (over(downButton, mouse.x, mouse.y))
                flightplan.moveDown(index)
            else if (over(menuButton, mouse.x, mouse.y))
                waypointMenu.popup(at.x, at.y)
            else if (over(runwayButton, mouse.x, mouse.y))
                runwaysMenu.popup(at.x, at.y)
            else if (over(procedureButton, mouse.x, mouse.y))
                procedureMenu.popup(at.x, at.y)
        }

        // Every release after a drag ends in one plan move, whether or not a
        // row's drop area lies under the hot spot: the view never keeps an
        // order the plan does not have. The target is the row the handle was
        // carried to, so a release where the press was moves nothing.
        function finishDrag(moved) {
            const from = modelIndex
            modelIndex = -1
            if (!moved || from < 0)
                return
            const to = Math.max(0, Math.min(flightplan.count - 1, from + handle.rowsMoved(row.height)))
            if (from === to || !flightplan.moveRow(from, to)) {
                if (visualIndex !== from)
                    visualModel.items.move(visualIndex, from)
            }
        }

        contentItem: MouseArea {
            id: area
            objectName: "rowArea"
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            propagateComposedEvents: true
            hoverEnabled: true
            onClicked: function (mouse) { row.dispatch(mouse) }
            onDoubleClicked: function (mouse) {
                if (mouse.button !== Qt.LeftButton)
                    return
                waypointEditDialog.code = row.role_code
                waypointEditDialog.index = row.index
                waypointEditDialog.open()
            }
            onContainsMouseChanged: ism.setHovered(containsMouse, row.role_uid)

            RowLayout {
                anchors.fill: parent
                spacing: 0

                RowLayout {
                    objectName: "col0"
                    Layout.preferredWidth: visualModel.colwidth[0]
                    Layout.maximumWidth: visualModel.colwidth[0]
                    TintedIcon {
                        source: row.role_icon
                        sourceSize.width: 14
                        sourceSize.height: 14
                        Layout.leftMargin: 10
                        color: row.textColor
                    }
                    Label {
                        text: row.role_code
                        textFormat: Text.PlainText
                        font.bold: true
                    }
                    Loader {
                        id: runwayLoader
                        active: row.airportEnd
                        visible: active
                        sourceComponent: RowButton {
                            objectName: "runwayButton"
                            text: row.role_runway !== "" ? row.role_runway : "RW-"
                            font.bold: true
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }
                RowField {
                    objectName: "col1"
                    fixedWidth: visualModel.colwidth[1]
                    iconsize: 10
                    font: row.font
                    color: row.textColor
                    content: row.role_heading_to_next
                    iconsrc: "qrc:/fa/regular/compass.svg"
                    visible: !row.role_is_last
                }
                RowField {
                    objectName: "col2"
                    fixedWidth: visualModel.colwidth[2]
                    iconsize: 10
                    font: row.font
                    color: row.textColor
                    content: row.role_distance_to_next
                    iconsrc: "qrc:/fa/solid/caret-right.svg"
                    visible: !row.role_is_last
                }
                RowField {
                    objectName: "col3"
                    fixedWidth: visualModel.colwidth[3]
                    iconsize: 10
                    font: row.font
                    color: row.textColor
                    content: row.role_altitude
                    iconsrc: row.role_altitude_icon
                    visible: row.role_altitude !== ""
                }
                RowField {
                    objectName: "col4"
                    fixedWidth: visualModel.colwidth[4]
                    iconsize: 10
                    font: row.font
                    color: row.textColor
                    content: row.role_ias
                    iconsrc: "qrc:/fa/solid/gauge-high.svg"
                    visible: row.role_ias !== "" && visualModel.fits(4, row.width)
                }
                RowField {
                    objectName: "col5"
                    fixedWidth: visualModel.colwidth[5]
                    iconsize: 10
                    font: row.font
                    color: row.textColor
                    content: row.role_time_to_next
                    iconsrc: "qrc:/fa/solid/stopwatch.svg"
                    visible: row.role_time_to_next !== "" && visualModel.fits(5, row.width)
                }
                RowField {
                    objectName: "col6"
                    fixedWidth: visualModel.colwidth[6]
                    iconsize: 10
                    font: row.font
                    color: row.textColor
                    content: row.role_remaining_fuel
                    iconsrc: "qrc:/fa/solid/gas-pump.svg"
                    visible: row.role_remaining_fuel !== "" && visualModel.fits(6, row.width)
                }
                RowField {
                    objectName: "col7"
                    fixedWidth: visualModel.colwidth[7]
                    iconsize: 10
                    font: row.font
                    color: row.textColor
                    content: row.role_airway
                    visible: row.role_airway !== "" && !row.inProcedure
                }
                Item {
                    objectName: "col8"
                    visible: row.inProcedure || row.airportEnd
                    Layout.maximumWidth: visualModel.colwidth[8]
                    Layout.preferredWidth: procedureLoader.implicitWidth
                    Layout.fillHeight: true
                    Loader {
                        id: procedureLoader
                        active: parent.visible
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        sourceComponent: RowButton {
                            objectName: "procedureButton"
                            text: row.inProcedure ? row.role_procedure_identifier
                                                  : (row.role_is_departure_airport ? qsTr("No SID") : qsTr("No STAR"))
                        }
                    }
                }
                Label {
                    objectName: "col9"
                    text: row.role_comment
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Layout.leftMargin: 5
                }
                Loader {
                    id: hoverButtons
                    Layout.rightMargin: 10
                    active: area.containsMouse
                    visible: active
                    sourceComponent: RowLayout {
                        property alias menuButton: menuButton
                        property alias upButton: upButton
                        property alias downButton: downButton
                        property alias removeButton: removeButton
                        spacing: 0
                        NestedButton {
                            id: menuButton
                            objectName: "menuButton"
                            source: "qrc:/fa/solid/ellipsis-vertical.svg"
                        }
                        NestedButton {
                            id: upButton
                            objectName: "upButton"
                            source: "qrc:/fa/solid/circle-arrow-up.svg"
                            visible: row.index > 0
                        }
                        NestedButton {
                            id: downButton
                            objectName: "downButton"
                            source: "qrc:/fa/solid/circle-arrow-down.svg"
                            visible: row.index < flightplan.count - 1
                        }
                        NestedButton {
                            id: removeButton
                            objectName: "removeButton"
                            source: "qrc:/fa/solid/circle-minus.svg"
                        }
                    }
                }
            }
        }

        // Made while the pointer is over the row only: a pop-up per row made
        // every reset of the plan slow.
        Loader {
            active: area.containsMouse
            sourceComponent: CustomToolTip {
                text: row.role_tooltip
                visible: area.containsMouse && !waypointMenu.opened && !procedureMenu.opened
            }
        }

        MenuLoader {
            id: waypointMenu
            objectName: "waypointMenu"
            sourceComponent: Component { WaypointContextMenu { roles: row.model } }
        }
        MenuLoader {
            id: runwaysMenu
            objectName: "runwaysMenu"
            sourceComponent: Component { RunwaysContextMenu { roles: row.model } }
        }
        MenuLoader {
            id: procedureMenu
            objectName: "procedureMenu"
            sourceComponent: Component { ProcedureContextMenu { roles: row.model } }
        }

        DropArea {
            anchors.fill: parent
            onEntered: function (drag) {
                const from = drag.source.visualIndex
                if (from !== row.visualIndex)
                    visualModel.items.move(from, row.visualIndex)
            }
        }

        DraggableWaypoint {
            id: handle
            objectName: "handle"
            width: row.width
            height: row.height
            dragParent: visualModel.view
            visualIndex: row.visualIndex
            // Set once a drag has started, for the release to act on.
            property bool moved: false
            onPressed: {
                moved = false
                row.modelIndex = row.visualIndex
            }
            onDraggingChanged: if (dragging) moved = true
            onReleased: row.finishDrag(moved)
        }
    }

    component RowButton: Button {
        flat: true
        highlighted: true
        focusPolicy: Qt.NoFocus
        implicitHeight: 30
        topInset: 0
        bottomInset: 0
        font.pointSize: Qt.platform.os === "osx" ? 8 : 6
    }
}
