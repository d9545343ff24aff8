import QtQuick
import QtQuick.Controls
import QtCore
import QtPositioning
import Navquill.Location
import Corvane.BaseItem
import "../component"
import "../js/utility.js" as Utility

// The map of the main window: background tiles, the weather maps the window
// adds, and the overlay that draws the items and takes every gesture.
Item {
    id: view

    property alias center: overlayMap.center
    property alias bearing: overlayMap.bearing
    property alias zoomLevel: overlayMap.zoomLevel
    property alias minimumZoomLevel: overlayMap.minimumZoomLevel
    property alias maximumZoomLevel: overlayMap.maximumZoomLevel
    property alias pixelPerMeter: overlayMap.pixelPerMeter
    property alias pixelPerNm: overlayMap.pixelPerNm
    property string cursorPosition: ""
    property bool dbloaded: false

    // What the view works on; tests put recorders in their place.
    property var mapModels: [boundaryMapModel, pointMapModel, runwayMapModel, segmentMapModel, taxiwayMapModel,
                             paintlightMapModel, taxinameMapModel, startupMapModel]
    property var selection: ism
    property var plan: flightplan

    // The main window's Map menu (its moving-map switch); a view on its own has none.
    readonly property var windowMapMenu: typeof mapMenu !== "undefined" ? mapMenu : null

    // The theme last made current; the background's map type follows it.
    property int themeIndex: 0

    function toCoordinate(point) {
        return overlayMap.toCoordinate(point)
    }

    function centerOnCoordinate(coord) {
        move.stop()
        move.from = overlayMap.center
        move.to = coord
        move.start()
    }

    function mapenable(enable) {
        dbloaded = true
    }

    function reloadAll() {
        changeTheme(typeof themeComboBox !== "undefined" && themeComboBox ? themeComboBox.currentIndex : themeIndex)
        reloadItems()
    }

    function reloadItems() {
        sceneRedrawTimer.restart()
    }

    function changeTheme(index) {
        themeManager.index = index
        themeIndex = themeManager.index
        var name = typeof theme !== "undefined" && theme ? theme.name : ""
        ga.sendEvent("changemaptheme", "/map", "Map", {"maptheme": name})
        console.log("Change map theme: " + name)
    }

    function fitViewport(shape) {
        overlayMap.fitViewportToGeoShape(shape, 125)
    }

    // The scale at the left edge near the top; an invalid corner (outside
    // the world) keeps the previous one.
    function updatePixelPerDistance() {
        var top = overlayMap.toCoordinate(Qt.point(0, 0), false)
        var below = overlayMap.toCoordinate(Qt.point(0, 100), false)
        if (!top.isValid || !below.isValid)
            return
        var d = top.distanceTo(below)
        if (!(d > 0) || !isFinite(d))
            return
        overlayMap.pixelPerMeter = 100 / d
        overlayMap.pixelPerNm = 1852 * overlayMap.pixelPerMeter
    }

    // The items are placed anew once the layers have made the delegates of
    // the new rows: until then the moved picture stays as it is.
    function redraw() {
        updatePixelPerDistance()
        var rectangle = overlayMap.visibleRegion.boundingGeoRectangle()
        var zoom = overlayMap.zoomLevel
        for (var i = 0; i < mapModels.length; ++i)
            mapModels[i].setGeoFilter(rectangle, zoom)
        overlayMap.placeItems()
    }

    function centerOnSelection(uid) {
        var minzoom = selection.getSelectedItemRole(BaseItem.MinZoom)
        var bounding = selection.getSelectedItemRole(BaseItem.Bounding)
        if (!bounding || !bounding.isValid)
            return
        var c = bounding.center
        if (overlayMap.zoomLevel < minzoom && !plan.contains(uid))
            overlayMap.zoomLevel = minzoom
        if (!overlayMap.visibleRegion.contains(c))
            centerOnCoordinate(c)
    }

    function addCoordinate(position) {
        var c = overlayMap.toCoordinate(position)
        if (!c.isValid)
            return ""
        return database.getOrAddCoordPointUid(c)
    }

    Component.onCompleted: reloadAll()

    Connections {
        target: database
        function onLoaded() { view.mapenable(true) }
    }
    Connections {
        target: view.plan
        function onEdited() { view.reloadItems() }
    }

    Map {
        id: backgroundMap
        objectName: "backgroundMap"
        anchors.fill: parent
        plugin: Plugin {
            name: "osm"
            PluginParameter { name: "osm.mapping.providersrepository.address"; value: String(settings.value("map/tileProvidersUrl")) }
            PluginParameter { name: "osm.mapping.highdpi_tiles"; value: true }
            PluginParameter {
                name: "osm.mapping.cache.directory"
                value: Utility.urlToPath(StandardPaths.writableLocation(StandardPaths.CacheLocation) + "/map/background")
            }
            PluginParameter { name: "osm.mapping.cache.disk.cost_strategy"; value: "unitary" }
            PluginParameter { name: "osm.mapping.cache.disk.size"; value: "10000" }
            PluginParameter { name: "osm.mapping.cache.memory.cost_strategy"; value: "unitary" }
            PluginParameter { name: "osm.mapping.cache.memory.size"; value: "100" }
        }
        activeMapType: supportedMapTypes[view.themeIndex] || supportedMapTypes[0]
        opacity: typeof theme !== "undefined" && theme ? theme.opacity("background") : 1
        center: overlayMap.center
        zoomLevel: overlayMap.zoomLevel
        minimumZoomLevel: overlayMap.minimumZoomLevel
        maximumZoomLevel: overlayMap.maximumZoomLevel
        tilt: overlayMap.tilt
        minimumTilt: overlayMap.minimumTilt
        maximumTilt: overlayMap.maximumTilt
        fieldOfView: overlayMap.fieldOfView
        minimumFieldOfView: overlayMap.minimumFieldOfView
        maximumFieldOfView: overlayMap.maximumFieldOfView
        bearing: overlayMap.bearing
        copyrightsVisible: overlayMap.copyrightsVisible
    }

    // The weather maps of the window come here, each above the last.

    Map {
        id: overlayMap
        objectName: "overlayMap"

        property bool ssaaenabled: true
        readonly property int w: Math.floor(width)
        readonly property int h: Math.floor(height)
        readonly property int pr: Math.floor(Screen.devicePixelRatio)
        // "scale" is the item's own transform: the factor has its own name.
        readonly property int ssaaScale: ssaaenabled ? 2 : 1
        // Larger layers stay blank on most renderers.
        readonly property int maximumTextureSize: 8192
        property var startCentroid: QtPositioning.coordinate()
        property real pixelPerMeter: 0
        property real pixelPerNm: 0

        anchors.fill: parent
        z: view.z + 2
        visible: view.dbloaded
        color: "transparent"
        copyrightsVisible: false
        plugin: Plugin { name: "itemsoverlay" }
        minimumZoomLevel: 3
        maximumZoomLevel: 18
        center: QtPositioning.coordinate(48.9, 2.3)
        zoomLevel: 11

        // The item layers pan as one picture (itemPicture).
        itemLayer: itemLayers

        onZoomLevelChanged: {
            console.log("Zoom level: " + overlayMap.zoomLevel)
            view.updatePixelPerDistance()
            sceneRedrawTimer.restart()
        }
        onCenterChanged: sceneRedrawTimer.restart()
        // Our map keeps its centre on a resize; the models need the new area.
        onWidthChanged: sceneRedrawTimer.restart()
        onHeightChanged: sceneRedrawTimer.restart()
        onMapReadyChanged: if (mapReady) view.updatePixelPerDistance()

        Connections {
            target: view.selection
            function onSelected(uid) { view.centerOnSelection(uid) }
        }

        Timer {
            id: sceneRedrawTimer
            objectName: "sceneRedrawTimer"
            interval: 100
            repeat: false
            onTriggered: view.redraw()
        }

        CoordinateAnimation {
            id: move
            objectName: "move"
            target: overlayMap
            property: "center"
            duration: 250
            easing.type: Easing.OutExpo
        }

        Shortcut {
            objectName: "zoomInKey"
            sequences: [StandardKey.ZoomIn]
            context: Qt.WindowShortcut
            enabled: view.dbloaded && overlayMap.zoomLevel < overlayMap.maximumZoomLevel
            // Halves round up: 10.5 gives 11.5 -> 12.
            onActivated: overlayMap.zoomLevel = Math.round(overlayMap.zoomLevel + 1)
        }
        Shortcut {
            objectName: "zoomOutKey"
            sequences: [StandardKey.ZoomOut]
            context: Qt.WindowShortcut
            enabled: view.dbloaded && overlayMap.zoomLevel > overlayMap.minimumZoomLevel
            onActivated: overlayMap.zoomLevel = Math.round(overlayMap.zoomLevel - 1)
        }
        Shortcut {
            objectName: "upKey"
            sequence: "Up"
            context: Qt.WindowShortcut
            enabled: view.dbloaded && view.selection.currentTableRow > 0
            onActivated: view.selection.selectFromRoute(view.selection.currentTableRow - 1)
        }
        Shortcut {
            objectName: "downKey"
            sequence: "Down"
            context: Qt.WindowShortcut
            enabled: view.dbloaded && view.selection.currentTableRow < view.plan.count - 1
            onActivated: view.selection.selectFromRoute(view.selection.currentTableRow + 1)
        }

        // Below the item layers: their delegates take the clicks on items,
        // the map gets the rest. The gesture handlers sit on it, ahead of
        // its own press handling.
        MouseArea {
            id: mouseArea
            objectName: "mouseArea"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton

            property point lastPosition: Qt.point(width / 2, height / 2)

            onPositionChanged: function (mouse) {
                lastPosition = Qt.point(mouse.x, mouse.y)
                var c = overlayMap.toCoordinate(lastPosition)
                if (!c.isValid)
                    return
                c.altitude = NaN
                view.cursorPosition = MapTools.coordinateText(c)
            }
            onPressed: function (mouse) { lastPosition = Qt.point(mouse.x, mouse.y) }
            onClicked: function (mouse) {
                if (mouse.button === Qt.RightButton)
                    contextMenu.popup(mouse.x, mouse.y)
            }
            onDoubleClicked: function (mouse) {
                if (mouse.button !== Qt.LeftButton)
                    return
                var uid = view.addCoordinate(Qt.point(mouse.x, mouse.y))
                if (uid !== "")
                    view.plan.add(uid)
            }

            WheelHandler {
                id: wheel
                objectName: "wheel"
                target: null
                acceptedDevices: ["cocoa", "wayland", "xcb"].indexOf(Qt.platform.pluginName) >= 0
                                 ? PointerDevice.Mouse | PointerDevice.TouchPad : PointerDevice.Mouse
                onWheel: function (event) {
                    var position = wheel.point.position
                    var zoom = overlayMap.zoomLevel
                    var newzoom = Math.min(Math.max(zoom + zoom * event.angleDelta.y / 2000,
                                                    overlayMap.minimumZoomLevel), overlayMap.maximumZoomLevel)
                    var c = overlayMap.toCoordinate(position, false)
                    if (!c.isValid) {
                        overlayMap.zoomLevel = newzoom
                        return
                    }
                    overlayMap.center = c
                    overlayMap.zoomLevel = newzoom
                    overlayMap.alignCoordinateToPoint(c, position)
                }
            }

            PinchHandler {
                id: pinch
                objectName: "pinch"
                target: null
                // The touch points start on the map's mouse area, which takes
                // the first of them; nothing may take the pinch away.
                grabPermissions: PointerHandler.CanTakeOverFromItems
                // The handler gives totals: the steps are their differences.
                property real lastScale: 1
                property real lastRotation: 0

                onActiveChanged: {
                    lastScale = scale
                    lastRotation = rotation
                    if (active)
                        overlayMap.startCentroid = overlayMap.toCoordinate(centroid.position, false)
                }
                onScaleChanged: {
                    if (!active || !(lastScale > 0))
                        return
                    var f = scale / lastScale
                    lastScale = scale
                    var newzoom = overlayMap.zoomLevel + Math.log2(f)
                    if (newzoom >= overlayMap.minimumZoomLevel && newzoom <= overlayMap.maximumZoomLevel)
                        overlayMap.zoomLevel = newzoom
                    if (overlayMap.startCentroid.isValid)
                        overlayMap.alignCoordinateToPoint(overlayMap.startCentroid, centroid.position)
                }
                onRotationChanged: {
                    if (!active)
                        return
                    var delta = rotation - lastRotation
                    lastRotation = rotation
                    overlayMap.bearing = overlayMap.bearing - delta
                    if (overlayMap.startCentroid.isValid)
                        overlayMap.alignCoordinateToPoint(overlayMap.startCentroid, centroid.position)
                }
            }

            DragHandler {
                id: drag
                objectName: "drag"
                target: null
                acceptedButtons: Qt.LeftButton
                property point last: Qt.point(0, 0)

                onActiveChanged: last = Qt.point(0, 0)
                onTranslationChanged: {
                    // Whole pixels; the remainder waits for the next step.
                    var dx = Math.round(translation.x - last.x)
                    var dy = Math.round(translation.y - last.y)
                    if (dx === 0 && dy === 0)
                        return
                    last = Qt.point(last.x + dx, last.y + dy)
                    overlayMap.pan(-dx, -dy)
                }
            }

            Menu {
                id: contextMenu
                objectName: "contextMenu"

                MenuItem {
                    text: qsTr("Custom point")
                    enabled: false
                }
                MenuItem {
                    objectName: "createCoordPoint"
                    text: qsTr("Create COORD point")
                    icon.source: "qrc:/fa/regular/circle-xmark.svg"
                    onTriggered: view.addCoordinate(mouseArea.lastPosition)
                }
            }
        }

        // Every item layer. They are drawn only through itemPicture below.
        Item {
            id: itemLayers
            objectName: "itemLayers"
            // Out of the scene while its picture is moved: the renderer then
            // walks none of its items at each frame of a pan.
            visible: !itemPicture.frozen
            width: overlayMap.width
            height: overlayMap.height

            // The item layers, in this order (later ones draw above): airport
            // ground (boundary, taxiway, runway, paint and lights, taxiway names,
            // startup positions), route, segments, procedure transitions, points,
            // plan waypoints, the simulator's airplane.

            // --- Airport ground layers: the bottom six, in this order. ---
            Boundary {
                id: boundaryLayer
                objectName: "boundaryLayer"
                map: overlayMap
                model: boundaryMapModel
            }
            Taxiway {
                id: taxiwayLayer
                objectName: "taxiwayLayer"
                map: overlayMap
                model: taxiwayMapModel
            }
            Runway {
                id: runwayLayer
                objectName: "runwayLayer"
                map: overlayMap
                model: runwayMapModel
            }
            Paintlight {
                id: paintlightLayer
                objectName: "paintlightLayer"
                map: overlayMap
                model: paintlightMapModel
            }
            Taxiname {
                id: taxinameLayer
                objectName: "taxinameLayer"
                map: overlayMap
                model: taxinameMapModel
            }
            Startup {
                id: startupLayer
                objectName: "startupLayer"
                map: overlayMap
                model: startupMapModel
            }
            // --- End of the airport ground layers. ---

            // Route, navigation lines and points, airplane.
            Route {
                id: routeLayer
                objectName: "routeLayer"
                map: view
                model: flightplan
            }
            Segment {
                id: segmentLayer
                objectName: "segmentLayer"
                map: view
                model: segmentMapModel
                visible: view.dbloaded
            }
            ProcedureTransition {
                id: transitionLayer
                objectName: "transitionLayer"
                map: view
                model: procedureManager.transitionMapModel
                visible: view.dbloaded
            }
            Point {
                id: pointLayer
                objectName: "pointLayer"
                map: view
                model: pointMapModel
                visible: view.dbloaded
            }
            Waypoint {
                id: waypointLayer
                objectName: "waypointLayer"
                map: view
                model: flightplan
            }
            // Shown only while the simulator is connected (its own binding).
            Airplane {
                id: airplaneLayer
                objectName: "airplaneLayer"
                map: view
                mapMenu: view.windowMapMenu
            }
        }

        // The item layers as one picture, supersampled: drawn at twice the
        // resolution and scaled down smoothly, which smooths every edge.
        // While the map only pans the picture moves as a whole and is not
        // drawn again; the stop places the items anew (redraw).
        ShaderEffectSource {
            id: itemPicture
            objectName: "itemPicture"
            x: overlayMap.itemLayerShift.x
            y: overlayMap.itemLayerShift.y
            width: overlayMap.width
            height: overlayMap.height
            sourceItem: itemLayers
            // While the map only pans the picture is kept as it was taken.
            readonly property bool frozen: overlayMap.itemLayerShift.x !== 0 || overlayMap.itemLayerShift.y !== 0
            live: !frozen
            sourceRect: Qt.rect(0, 0, overlayMap.width, overlayMap.height)
            hideSource: true
            smooth: overlayMap.ssaaenabled
            textureSize: Qt.size(Math.min(overlayMap.w * overlayMap.ssaaScale * overlayMap.pr, overlayMap.maximumTextureSize),
                                 Math.min(overlayMap.h * overlayMap.ssaaScale * overlayMap.pr, overlayMap.maximumTextureSize))
        }
        // While the picture is moved the items stay where it was taken: the
        // pointer hovers none of them (a hovered item would draw the picture
        // again) until they are placed anew.
        MouseArea {
            objectName: "hoverShield"
            anchors.fill: parent
            enabled: overlayMap.itemLayerShift.x !== 0 || overlayMap.itemLayerShift.y !== 0
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }


        Row {
            id: zoomButtons
            objectName: "zoomButtons"
            x: 0
            y: scaleBar.y - height + 20
            z: 10
            opacity: 0.5
            spacing: -20

            IconButton {
                objectName: "zoomInButton"
                tooltip: qsTr("Map zoom in")
                source: "qrc:/fa/solid/magnifying-glass-plus.svg"
                enabled: overlayMap.zoomLevel < overlayMap.maximumZoomLevel
                onClicked: overlayMap.zoomLevel = overlayMap.zoomLevel + 1
            }
            IconButton {
                objectName: "zoomOutButton"
                tooltip: qsTr("Map zoom out")
                source: "qrc:/fa/solid/magnifying-glass-minus.svg"
                enabled: overlayMap.zoomLevel > overlayMap.minimumZoomLevel
                onClicked: overlayMap.zoomLevel = overlayMap.zoomLevel - 1
            }
        }

        ScaleBar {
            id: scaleBar
            objectName: "scaleBar"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            z: 10
            opacity: 0.5
            padding: 12
            pixelPerNm: view.pixelPerNm
        }
    }

    // The tile sources' terms want their notice in sight: above the items,
    // on a pale ground that dark maps do not swallow.
    Label {
        id: attribution
        objectName: "attribution"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        z: view.z + 3
        // Wrapped rather than over the scale bar.
        width: Math.min(implicitWidth, view.width * 0.6)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignRight
        text: backgroundMap.activeMapType ? backgroundMap.activeMapType.copyright : ""
        visible: text !== ""
        textFormat: Text.PlainText
        font.pixelSize: 10
        color: "#303030"
        leftPadding: 4
        rightPadding: 4
        topPadding: 1
        bottomPadding: 1
        background: Rectangle { color: "#c0ffffff" }
    }
}
