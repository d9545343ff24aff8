import QtQuick
import QtQuick.Shapes
import QtPositioning
import Navquill.Location
import "../component"
import "../menu"
import "rowroles.js" as RowRoles

// Airways and tracks of the segment map model: lines, then their labels.
MapItemView {
    id: layerView

    // The map view this layer lies on; the view sets it.
    property var map: null

    readonly property real zoom: map ? map.zoomLevel : 0
    readonly property real bearing: map ? map.bearing : 0
    property var planUids: ({})

    function rebuildPlanUids() {
        const set = {}
        const list = flightplan.general.segmentuids
        for (let i = 0; i < list.length; ++i)
            set[list[i]] = true
        planUids = set
    }

    // Airways thin out below 10.5 faster than tracks.
    function widthFactor(zoom, type, inPlan) {
        if (zoom >= 10.5 || inPlan)
            return 1
        return Math.pow(zoom / 10.5, type === 20 ? 1.5 : 3)
    }

    // The label's rotations on a map turned by `bearing`: from the azimuth
    // they were made from, so the label stays upright along its line.
    function rotations(arrowRotation, bearing) {
        let azimuth = (arrowRotation + 90 - bearing) % 360
        if (azimuth < 0)
            azimuth += 360
        const a = Math.floor(azimuth)
        return { arrow: a - 90, text: a - 180 * Math.floor(a / 180) - 90 }
    }

    // Pointed ends of a label: the side of the second point as the label is
    // read; both for a two-way segment, the other one for a backward one.
    function arrowSides(arrowRotation, textRotation, direction) {
        let towardsLeft = arrowRotation - textRotation >= 180
        if (direction === -1)
            towardsLeft = !towardsLeft
        return { left: direction === 0 || towardsLeft, right: direction === 0 || !towardsLeft }
    }

    Connections {
        target: flightplan.general
        function onModified() { layerView.rebuildPlanUids() }
    }
    Component.onCompleted: rebuildPlanUids()

    MapItemView {
        id: lines
        model: layerView.model
        delegate: MapPolyline {
            id: line
            objectName: "segmentLine"
            // The row's roles for its menu, which sees none of them by name.
            readonly property var roles: RowRoles.of({role_uid: role_uid, role_code: role_code, role_bounding: role_bounding,
                                                      role_uid_p0: role_uid_p0, role_uid_p1: role_uid_p1,
                                                      role_code_p0: role_code_p0, role_code_p1: role_code_p1})

            readonly property real minZoomScale: 10.5
            readonly property bool minZoom: layerView.zoom >= role_minzoom
            readonly property bool inFlightplan: layerView.planUids[role_uid] === true
            readonly property real hoveredWidthFactor: handler.hovered ? 2 : 1

            referenceSurface: QLocation.ReferenceSurface.Globe
            path: role_line ? role_line : []
            visible: minZoom || inFlightplan
            line.color: theme.color("segment", role_type)
            line.strokeStyle: theme.dashed("segment", role_type) === 2 ? Qt.DashLine : Qt.SolidLine
            line.width: theme.width("segment", role_type) * layerView.widthFactor(layerView.zoom, role_type, inFlightplan)
                        * hoveredWidthFactor

            HoverHandler {
                id: handler
                enabled: !lineMenuLoader.active && !line.inFlightplan
            }
            TapHandler {
                acceptedButtons: Qt.RightButton
                enabled: !line.inFlightplan
                onTapped: eventPoint => lineMenuLoader.popup(eventPoint.pressPosition.x, eventPoint.pressPosition.y)
            }
            MenuLoader {
                id: lineMenuLoader
                sourceComponent: Component { SegmentContextMenu { roles: line.roles } }
            }
        }
    }

    MapItemView {
        id: labels
        model: layerView.model
        delegate: MapQuickItem {
            id: code
            objectName: "segmentLabel"
            // The row's roles for its menu, which sees none of them by name.
            readonly property var roles: RowRoles.of({role_uid: role_uid, role_code: role_code, role_bounding: role_bounding,
                                                      role_uid_p0: role_uid_p0, role_uid_p1: role_uid_p1,
                                                      role_code_p0: role_code_p0, role_code_p1: role_code_p1})

            readonly property real minZoomScale: 9.5
            readonly property bool inFlightplan: layerView.planUids[role_uid] === true
            readonly property real itemZoomLevel: layerView.zoom < minZoomScale && !inFlightplan ? minZoomScale : 0
            readonly property bool minZoomDetails: layerView.zoom >= role_minzoom_details
            property bool hovered: false
            readonly property real hoveredWidthFactor: hovered ? 1.5 : 1
            readonly property real distance: typeof role_distance === "number" ? role_distance : 0
            readonly property var turned: layerView.rotations(role_arrow_rotation, layerView.bearing)

            coordinate: role_center && role_center.isValid ? role_center : QtPositioning.coordinate()
            visible: coordinate.isValid
            anchorPoint: Qt.point(0, 0)
            zoomLevel: itemZoomLevel

            sourceItem: Item {
                width: 0
                height: 0

                Loader {
                    id: loader
                    objectName: "loader"
                    active: code.minZoomDetails || code.inFlightplan
                    sourceComponent: Item {
                        id: label
                        objectName: "label"

                        readonly property real w: text.width
                        readonly property real h: text.height
                        readonly property real s: theme.width("segment", role_type)
                        readonly property var sides: layerView.arrowSides(code.turned.arrow, code.turned.text, role_direction)
                        readonly property int leftarrow: sides.left ? Math.trunc(-h / 2) : 0
                        readonly property int rightarrow: sides.right ? Math.trunc(h / 2) : 0
                        readonly property color lineColor: theme.color("segment", role_type)

                        visible: w * 1.75 < code.distance * (layerView.map ? layerView.map.pixelPerNm : 0)
                        rotation: code.turned.text

                        Shape {
                            objectName: "frame"
                            ShapePath {
                                strokeColor: label.lineColor
                                strokeWidth: label.s * code.hoveredWidthFactor
                                fillColor: theme.color("segmentlabel.fill", role_type)
                                startX: -label.w / 2; startY: -label.h / 2 - label.s
                                PathLine { x: -label.w / 2 + label.leftarrow; y: 0 }
                                PathLine { x: -label.w / 2; y: label.h / 2 + label.s }
                                PathLine { x: label.w / 2; y: label.h / 2 + label.s }
                                PathLine { x: label.w / 2 + label.rightarrow; y: 0 }
                                PathLine { x: label.w / 2; y: -label.h / 2 - label.s }
                                PathLine { x: -label.w / 2; y: -label.h / 2 - label.s }
                            }
                        }
                        Text {
                            id: text
                            objectName: "text"
                            x: -width / 2
                            y: -height / 2
                            text: typeof role_code === "string" ? role_code : ""
                            textFormat: Text.PlainText
                            color: label.lineColor
                            font.family: theme.fontFamily("segmentlabel")
                            font.pointSize: Math.max(1, theme.fontSize("segmentlabel"))
                            font.bold: code.hovered

                            MouseArea {
                                id: mouseArea
                                anchors.fill: parent
                                acceptedButtons: Qt.RightButton
                                hoverEnabled: true
                                onContainsMouseChanged: code.hovered = containsMouse
                                onClicked: mouse => {
                                    const p = mapToItem(loader.parent, mouse.x, mouse.y)
                                    shapeMenuLoader.popup(p.x, p.y)
                                }
                            }
                        }
                        Text {
                            objectName: "maxLevel"
                            x: -width / 2
                            y: -2 * label.h
                            visible: role_max_level !== 0
                            text: role_max_level
                            textFormat: Text.PlainText
                            color: label.lineColor
                            font: text.font
                        }
                        Text {
                            objectName: "minLevel"
                            x: -width / 2
                            y: label.h
                            visible: role_min_level !== 0
                            text: role_min_level
                            textFormat: Text.PlainText
                            color: label.lineColor
                            font: text.font
                        }
                    }
                }
                MenuLoader {
                    id: shapeMenuLoader
                    sourceComponent: Component { SegmentContextMenu { roles: code.roles } }
                }
                Loader {
                    id: toolTipLoader
                    active: code.hovered
                    sourceComponent: CustomToolTip {
                        x: 10
                        y: 10
                        text: typeof role_tooltip === "string" ? role_tooltip : ""
                        Component.onCompleted: visible = true
                    }
                }
            }
        }
    }
}
