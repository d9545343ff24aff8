import QtQuick
import QtPositioning
import Navquill.Location
import "../component"
import "../menu"
import "rowroles.js" as RowRoles

// The navigation points the point map model lets through. A point of the
// plan is left to the waypoint layer, so each point is drawn once.
MapItemView {
    id: layerView

    // The map view this layer lies on; the view sets it.
    property var map: null

    // Membership sets, rebuilt once per change instead of once per delegate.
    property var planUids: ({})
    property var procedureUids: ({})

    function toSet(list) {
        const set = {}
        if (list)
            for (let i = 0; i < list.length; ++i)
                set[list[i]] = true
        return set
    }
    function rebuildPlanUids() { planUids = toSet(flightplan.general.waypointuids) }
    function rebuildProcedureUids() {
        procedureUids = typeof procedureManager === "undefined" ? ({}) : toSet(procedureManager.pointuids)
    }

    Connections {
        target: flightplan.general
        function onModified() { layerView.rebuildPlanUids() }
    }
    Connections {
        target: typeof procedureManager === "undefined" ? null : procedureManager
        ignoreUnknownSignals: true
        function onChanged() { layerView.rebuildProcedureUids() }
    }
    Component.onCompleted: {
        rebuildPlanUids()
        rebuildProcedureUids()
    }

    delegate: MapQuickItem {
        id: pointDelegate
        objectName: "point"
        // The row's roles for its menu, which sees none of them by name.
        readonly property var roles: RowRoles.of({role_uid: role_uid, role_code: role_code, role_type: role_type,
                                                  role_type_string: role_type_string, role_bounding: role_bounding})

        readonly property bool minZoomDetails: layerView.map !== null
                                               && layerView.map.zoomLevel >= role_minzoom_details
        readonly property bool selected: ism.currentBaseRow >= 0 && ism.currentBaseRow === ism.getBaseRow(index)
        readonly property bool inFlightplan: layerView.planUids[role_uid] === true
        readonly property bool inProcedure: layerView.procedureUids[role_uid] === true
        property bool hovered: false
        readonly property real hoveredDotFactor: hovered ? 1.5 : 1
        property alias menuLoader: menuLoader
        readonly property string uid: typeof role_uid === "string" ? role_uid : ""
        readonly property int row: index

        // The dot vanished under the mouse when the point went into the plan.
        onInFlightplanChanged: if (!inFlightplan) hovered = false

        coordinate: role_position && role_position.isValid ? role_position : QtPositioning.coordinate()
        visible: coordinate.isValid
        anchorPoint: Qt.point(0, 0)

        sourceItem: Item {
            width: 0
            height: 0

            Rectangle {
                id: dot
                objectName: "dot"
                readonly property real size: theme.width("point.dot", role_type) * pointDelegate.hoveredDotFactor
                visible: !basePointLoader.active && !pointDelegate.inFlightplan
                width: size
                height: size
                radius: size / 2
                x: -size / 2
                y: -size / 2
                color: theme.color("point", role_type)

                MouseArea {
                    objectName: "dotArea"
                    readonly property real side: Math.max(dot.size, 4)
                    width: side
                    height: side
                    x: (dot.size - side) / 2
                    y: (dot.size - side) / 2
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    hoverEnabled: true
                    onContainsMouseChanged: {
                        pointDelegate.hovered = containsMouse
                        ism.setHovered(pointDelegate.hovered, role_uid)
                    }
                    onClicked: mouse => {
                        if (mouse.button === Qt.RightButton)
                            menuLoader.popup(mouseX + x + dot.x, mouseY + y + dot.y)
                        else
                            ism.selectFromMap(index)
                    }
                    onDoubleClicked: mouse => {
                        if (mouse.button === Qt.LeftButton)
                            flightplan.add(role_uid, true)
                    }
                }
            }

            Loader {
                id: selectionLoader
                objectName: "selectionLoader"
                active: pointDelegate.selected && !pointDelegate.inFlightplan
                sourceComponent: Selection {}
            }

            Loader {
                id: basePointLoader
                objectName: "basePointLoader"
                active: (pointDelegate.minZoomDetails || pointDelegate.inProcedure || pointDelegate.selected)
                        && !pointDelegate.inFlightplan
                sourceComponent: Basepoint { isWaypoint: false }
            }

            MenuLoader {
                id: menuLoader
                sourceComponent: Component { PointContextMenu { roles: pointDelegate.roles } }
            }

            Loader {
                id: toolTipLoader
                objectName: "toolTipLoader"
                active: pointDelegate.hovered && !pointDelegate.inFlightplan
                sourceComponent: CustomToolTip {
                    text: typeof role_tooltip === "string" ? role_tooltip : ""
                    Component.onCompleted: visible = true
                }
            }
        }
    }
}
