import QtQuick
import QtTest
import QtPositioning
import Corvane.BaseItem
import Navquill.Location
import "qrc:/qml/map"

// The map view with recorders in place of the map models, the selection and
// the plan; the weather maps and the background against the loopback server.
Item {
    id: root
    width: 400
    height: 300

    // What the scale bar reads of the preferences.
    QtObject {
        id: preferencesDialog
        property int fontSizePercent: 100
    }

    property var filterLog: []

    Component {
        id: recorderComponent
        QtObject {
            property string name
            function setGeoFilter(rectangle, zoom) {
                root.filterLog = root.filterLog.concat([{name: name, rectangle: rectangle, zoom: zoom, time: Date.now()}])
            }
        }
    }

    QtObject {
        id: fakeSelection
        signal selected(string uid)
        property int currentTableRow: -1
        property var routeRows: []
        property var minZoom: 3
        property var bounding
        function selectFromRoute(row) { routeRows = routeRows.concat([row]) }
        function getSelectedItemRole(role) { return role === BaseItem.MinZoom ? minZoom : bounding }
    }

    QtObject {
        id: fakePlan
        signal edited()
        property int count: 0
        property bool inPlan: false
        property var added: []
        function contains(uid) { return inPlan }
        function add(uid) { added = added.concat([uid]) }
    }

    readonly property var modelNames: ["boundary", "point", "runway", "segment", "taxiway", "paintlight", "taxiname",
                                       "startup"]

    Component {
        id: viewComponent
        Navigation {
            width: 400
            height: 300
            selection: fakeSelection
            plan: fakePlan
            mapModels: root.modelNames.map(function (n) { return recorderComponent.createObject(root, {name: n}) })
        }
    }

    Component {
        id: scaleBarComponent
        ScaleBar {
            pixelPerNm: 0.001
        }
    }

    Component {
        id: weatherComponent
        Weather {}
    }

    Component {
        id: keyFieldComponent
        WeatherKeyField {}
    }

    TestCase {
        id: testCase
        name: "MapView"
        when: windowShown

        readonly property real earthRadius: 6371007.2 // the mean radius of the geo distances

        function child(item, name) {
            return findChild(item, name)
        }

        function makeView(loaded) {
            var view = createTemporaryObject(viewComponent, root)
            verify(view !== null)
            if (loaded !== false)
                view.mapenable(true)
            wait(150) // the first redraw
            root.filterLog = []
            return view
        }

        function settle(view) {
            wait(150)
        }

        function init() {
            root.filterLog = []
            fakeSelection.currentTableRow = -1
            fakeSelection.routeRows = []
            fakeSelection.minZoom = 3
            fakeSelection.bounding = undefined
            fakePlan.count = 0
            fakePlan.inPlan = false
            fakePlan.added = []
            preferencesDialog.fontSizePercent = 100
        }

        // Scale bar

        function test_scaleBar_data() {
            return [
                {tag: "2 nm is exactly 100 px", ppnm: 50, width: 250, text: "5nm"},
                {tag: "30 px per nm", ppnm: 30, width: 150, text: "5nm"},
                {tag: "shortest distance", ppnm: 2500, width: 125, text: "0.05nm"},
                {tag: "longest distance", ppnm: 0.0134, width: 100, text: "7500nm"},
                {tag: "one nm", ppnm: 101, width: 101, text: "1nm"},
                {tag: "nothing qualifies", ppnm: 0.01, width: 250, text: "5nm"},
            ]
        }

        function test_scaleBar(data) {
            var bar = createTemporaryObject(scaleBarComponent, root)
            compare(bar.segmentWidth, -1)
            compare(bar.label.text, "")
            bar.pixelPerNm = 50
            bar.pixelPerNm = data.ppnm
            compare(bar.segmentWidth, data.width)
            compare(bar.label.text, data.text)
            compare(bar.implicitHeight, 6)
        }

        function test_scaleBarLabelSize_data() {
            return [{tag: "150 %", percent: 150, size: 15}, {tag: "50 %", percent: 50, size: 5},
                    {tag: "110 %", percent: 110, size: 11}]
        }

        function test_scaleBarLabelSize(data) {
            preferencesDialog.fontSizePercent = data.percent
            var bar = createTemporaryObject(scaleBarComponent, root)
            compare(bar.size, data.size)
            compare(bar.label.font.pointSize, data.size)
        }

        // Zoom

        function test_wheel_data() {
            return [
                {tag: "a step grows with the zoom", start: 10, delta: 120, expected: 10.6},
                {tag: "up to the limit", start: 17.5, delta: 120, expected: 18},
                {tag: "down to the limit", start: 3.1, delta: -120, expected: 3},
            ]
        }

        function test_wheel(data) {
            var view = makeView()
            view.zoomLevel = data.start
            var area = child(view, "mouseArea")
            var under = view.toCoordinate(Qt.point(100, 80))
            under = QtPositioning.coordinate(under.latitude, under.longitude)
            mouseWheel(area, 100, 80, 0, data.delta)
            fuzzyCompare(view.zoomLevel, data.expected, 1e-9)
            // The point under the pointer stays there.
            var p = child(view, "overlayMap").fromCoordinate(under, false)
            fuzzyCompare(p.x, 100, 0.01)
            fuzzyCompare(p.y, 80, 0.01)
        }

        function test_keys_data() {
            return [
                {tag: "zoom in rounds", start: 10.4, key: StandardKey.ZoomIn, name: "zoomInKey", expected: 11, enabled: true},
                {tag: "zoom in held at 18", start: 17.6, key: StandardKey.ZoomIn, name: "zoomInKey", expected: 18, enabled: true},
                {tag: "zoom in off at 18", start: 18, key: StandardKey.ZoomIn, name: "zoomInKey", expected: 18, enabled: false},
                {tag: "zoom out rounds", start: 10.6, key: StandardKey.ZoomOut, name: "zoomOutKey", expected: 10, enabled: true},
                {tag: "zoom out off at 3", start: 3, key: StandardKey.ZoomOut, name: "zoomOutKey", expected: 3, enabled: false},
            ]
        }

        function test_keys(data) {
            var view = makeView()
            view.zoomLevel = data.start
            compare(child(view, data.name).enabled, data.enabled)
            keySequence(data.key)
            fuzzyCompare(view.zoomLevel, data.expected, 1e-9)
        }

        function test_zoomButton() {
            var view = makeView()
            view.zoomLevel = 17.5
            var button = child(view, "zoomInButton")
            verify(button.enabled)
            mouseClick(button, 5, button.height / 2) // the zoom-out button overlaps its right part
            compare(view.zoomLevel, 18)
            verify(!button.enabled)
            verify(child(view, "zoomOutButton").enabled)
        }

        function test_pinchPastTheLimit() {
            var view = makeView()
            view.zoomLevel = 17.5
            var area = child(view, "mouseArea")
            var touch = touchEvent(area)
            touch.press(0, area, 150, 150).press(1, area, 250, 150).commit()
            // Spread to four times the distance while turning by 90 degrees.
            var steps = 10
            var ends = []
            for (var i = 1; i <= steps; ++i) {
                var angle = Math.PI / 2 * i / steps
                var half = 50 * (1 + 3 * i / steps)
                ends = [200 - half * Math.cos(angle), 150 - half * Math.sin(angle),
                        200 + half * Math.cos(angle), 150 + half * Math.sin(angle)]
                touch.move(0, area, ends[0], ends[1]).move(1, area, ends[2], ends[3]).commit()
                wait(10)
            }
            touch.release(0, area, ends[0], ends[1]).release(1, area, ends[2], ends[3]).commit()
            var rotation = child(view, "pinch").rotation
            // The steps up to 18 apply; the one past it is dropped, not clamped.
            verify(view.zoomLevel > 17.5 && view.zoomLevel < 18, "zoom " + view.zoomLevel)
            verify(Math.abs(rotation) > 45, "rotation " + rotation)
            var turned = ((view.bearing + rotation) % 360 + 360) % 360
            verify(turned < 1e-6 || turned > 360 - 1e-6, "bearing " + view.bearing + " after " + rotation)
        }

        // Route keys

        function test_upDown_data() {
            return [
                {tag: "down from no row", row: -1, count: 3, key: Qt.Key_Down, rows: [0]},
                {tag: "down from the middle", row: 1, count: 3, key: Qt.Key_Down, rows: [2]},
                {tag: "down at the last row", row: 2, count: 3, key: Qt.Key_Down, rows: []},
                {tag: "up from the last row", row: 2, count: 3, key: Qt.Key_Up, rows: [1]},
                {tag: "up at row 0", row: 0, count: 3, key: Qt.Key_Up, rows: []},
                {tag: "up from no row", row: -1, count: 3, key: Qt.Key_Up, rows: []},
                {tag: "down in an empty plan", row: -1, count: 0, key: Qt.Key_Down, rows: []},
                {tag: "up in an empty plan", row: -1, count: 0, key: Qt.Key_Up, rows: []},
            ]
        }

        function test_upDown(data) {
            var view = makeView()
            fakePlan.count = data.count
            fakeSelection.currentTableRow = data.row
            keyClick(data.key)
            compare(fakeSelection.routeRows, data.rows)
        }

        // Redraw

        function checkOneRedraw(view) {
            compare(root.filterLog.map(function (c) { return c.name }), root.modelNames)
            var rectangle = child(view, "overlayMap").visibleRegion.boundingGeoRectangle()
            for (var i = 0; i < root.filterLog.length; ++i) {
                compare(root.filterLog[i].zoom, view.zoomLevel)
                verify(root.filterLog[i].rectangle === rectangle || String(root.filterLog[i].rectangle) === String(rectangle))
            }
        }

        // A drag moves the layers' picture as a whole and lets the pointer
        // hover no item; the redraw places the items and the picture back.
        function test_dragMovesThePictureUntilTheRedraw() {
            var view = makeView()
            var area = child(view, "mouseArea")
            var picture = child(view, "itemPicture")
            var shield = child(view, "hoverShield")
            compare(picture.sourceItem, child(view, "itemLayers"))
            compare(picture.x, 0)
            compare(shield.enabled, false)
            mousePress(area, 200, 150)
            for (var i = 1; i <= 6; ++i)
                mouseMove(area, 200 + 8 * i, 150 + 5 * i, -1, Qt.LeftButton)
            mouseRelease(area, 248, 180)
            var moved = Qt.point(picture.x, picture.y)
            verify(moved.x > 0 && moved.y > 0, moved)
            compare(shield.enabled, true)
            tryVerify(function () { return root.filterLog.length === 8 }, 1000)
            compare(picture.x, 0)
            compare(picture.y, 0)
            compare(shield.enabled, false)
        }

        function lineIn(view, latitude) {
            return Qt.createQmlObject('import QtPositioning; import Navquill.Location; MapPolyline { line.width: 6; '
                                      + 'line.color: "#ff0000"; path: [QtPositioning.coordinate(' + latitude + ', 2.2), '
                                      + 'QtPositioning.coordinate(' + latitude + ', 2.4)] }', child(view, "itemLayers"))
        }
        function isRed(image, point) {
            return image.red(point.x, point.y) > 200 && image.green(point.x, point.y) < 60
        }

        // The layers' picture shows a change of its items in the next frame,
        // with no hover and no redraw: an item added, moved or removed, as
        // the route's legs when the plan changes.
        function test_pictureFollowsItsItems_data() {
            return [{ tag: "moved" }, { tag: "added" }, { tag: "removed" }]
        }
        function test_pictureFollowsItsItems(data) {
            var view = makeView()
            var overlay = child(view, "overlayMap")
            var first = lineIn(view, 48.92)
            wait(100)
            var north = overlay.fromCoordinate(QtPositioning.coordinate(48.92, 2.3))
            var south = overlay.fromCoordinate(QtPositioning.coordinate(48.88, 2.3))
            var image = grabImage(view)
            verify(isRed(image, north), String(image.pixel(north.x, north.y)))
            verify(!isRed(image, south))
            var second = null
            if (data.tag === "moved")
                first.path = [QtPositioning.coordinate(48.88, 2.2), QtPositioning.coordinate(48.88, 2.4)]
            else if (data.tag === "added")
                second = lineIn(view, 48.88)
            else
                first.destroy()
            wait(100)
            image = grabImage(view)
            compare(isRed(image, north), data.tag === "added", "north " + String(image.pixel(north.x, north.y)))
            compare(isRed(image, south), data.tag !== "removed", "south " + String(image.pixel(south.x, south.y)))
            if (data.tag !== "removed")
                first.destroy()
            if (second)
                second.destroy()
        }

        function test_dragRefiltersOnceAfterTheLastStep() {
            var view = makeView()
            var area = child(view, "mouseArea")
            var start = QtPositioning.coordinate(view.center.latitude, view.center.longitude)
            mousePress(area, 200, 150)
            var last = 0
            for (var i = 1; i <= 10; ++i) {
                mouseMove(area, 200 + 8 * i, 150 + 5 * i, -1, Qt.LeftButton)
                last = Date.now()
                wait(30)
                if (Date.now() - last < 90) // a busy machine may stall a step past the timeout
                    compare(root.filterLog.length, 0)
            }
            mouseRelease(area, 280, 200)
            verify(view.center.longitude < start.longitude, view.center + " from " + start)
            verify(view.center.latitude > start.latitude)
            tryVerify(function () { return root.filterLog.length === 8 }, 1000)
            // Timers may fire up to 5 % early.
            verify(root.filterLog[0].time - last >= 95, "after " + (root.filterLog[0].time - last) + " ms")
            checkOneRedraw(view)
            wait(200)
            compare(root.filterLog.length, 8)
        }

        function test_rotatedViewGivesTheRectangleAroundIt() {
            var view = makeView()
            settle(view)
            var upright = child(view, "overlayMap").visibleRegion.boundingGeoRectangle()
            root.filterLog = []
            view.bearing = 45
            view.center = QtPositioning.coordinate(48.9, 2.31) // a centre change starts the timer
            tryVerify(function () { return root.filterLog.length === 8 }, 1000)
            var rectangle = root.filterLog[0].rectangle
            var corners = [Qt.point(0.5, 0.5), Qt.point(399.5, 0.5), Qt.point(0.5, 299.5), Qt.point(399.5, 299.5)]
            for (var i = 0; i < corners.length; ++i)
                verify(rectangle.contains(view.toCoordinate(corners[i])), "corner " + i)
            verify(rectangle.width > upright.width)
            verify(rectangle.height > upright.height)
        }

        function test_resizeRefiltersOnceAndKeepsTheCentre() {
            var view = makeView()
            var centre = QtPositioning.coordinate(view.center.latitude, view.center.longitude)
            view.width = 300
            view.height = 250
            tryVerify(function () { return root.filterLog.length === 8 }, 1000)
            wait(200)
            compare(root.filterLog.length, 8)
            fuzzyCompare(view.center.latitude, centre.latitude, 1e-9)
            fuzzyCompare(view.center.longitude, centre.longitude, 1e-9)
        }

        function test_editedAndReloadRestartTheTimer() {
            var view = makeView()
            fakePlan.edited()
            verify(child(view, "sceneRedrawTimer").running)
            tryVerify(function () { return root.filterLog.length === 8 }, 1000)
            root.filterLog = []
            view.reloadItems()
            verify(child(view, "sceneRedrawTimer").running)
            tryVerify(function () { return root.filterLog.length === 8 }, 1000)
        }

        function test_hiddenUntilTheFirstLoad() {
            var view = makeView(false)
            var overlay = child(view, "overlayMap")
            verify(!overlay.visible)
            verify(!child(view, "scaleBar").visible)
            verify(!child(view, "zoomInKey").enabled)
            mouseWheel(view, 200, 150, 0, 120)
            mouseDrag(view, 200, 150, 60, 40)
            compare(view.zoomLevel, 11)
            fuzzyCompare(view.center.latitude, 48.9, 1e-9)
            database.loaded(false) // a failed load shows the overlay as well
            tryCompare(overlay, "visible", true)
            verify(view.dbloaded)
            mouseWheel(child(view, "mouseArea"), 200, 150, 0, 120)
            verify(view.zoomLevel > 11)
        }

        // Centring

        function box(lat, lon) {
            return QtPositioning.rectangle(QtPositioning.coordinate(lat + 0.01, lon - 0.01),
                                           QtPositioning.coordinate(lat - 0.01, lon + 0.01))
        }

        function test_centring_data() {
            return [
                {tag: "airport out of view", zoom: 4, minZoom: 6, inPlan: false, lat: 30, lon: 40, zoomAfter: 6, moves: true},
                {tag: "plan waypoint keeps the zoom", zoom: 4, minZoom: 6, inPlan: true, lat: 30, lon: 40, zoomAfter: 4, moves: true},
                {tag: "item in view", zoom: 11, minZoom: 6, inPlan: false, lat: 48.91, lon: 2.31, zoomAfter: 11, moves: false},
                {tag: "no rectangle", zoom: 4, minZoom: 6, inPlan: false, lat: NaN, lon: NaN, zoomAfter: 4, moves: false},
            ]
        }

        function test_centring(data) {
            var view = makeView()
            view.zoomLevel = data.zoom
            view.center = QtPositioning.coordinate(48.9, 2.3)
            fakeSelection.minZoom = data.minZoom
            fakeSelection.bounding = isNaN(data.lat) ? undefined : box(data.lat, data.lon)
            fakePlan.inPlan = data.inPlan
            fakeSelection.selected("uid")
            compare(view.zoomLevel, data.zoomAfter)
            if (data.moves) {
                verify(Math.abs(view.center.latitude - data.lat) > 1) // gliding, not there yet
                wait(300)
                fuzzyCompare(view.center.latitude, data.lat, 1e-6)
                fuzzyCompare(view.center.longitude, data.lon, 1e-6)
            } else {
                wait(300)
                fuzzyCompare(view.center.latitude, 48.9, 1e-9)
                fuzzyCompare(view.center.longitude, 2.3, 1e-9)
            }
        }

        // Scale

        function expectedPixelPerNm(view) {
            var top = view.toCoordinate(Qt.point(0, 0))
            return 1852 * 256 * Math.pow(2, view.zoomLevel)
                    / (2 * Math.PI * earthRadius * Math.cos(top.latitude * Math.PI / 180))
        }

        function test_scale_data() {
            return [
                {tag: "equator z5", lat: 0, zoom: 5}, {tag: "equator z12", lat: 0, zoom: 12},
                {tag: "45 z8", lat: 45, zoom: 8}, {tag: "60 z10", lat: 60, zoom: 10},
                {tag: "-70 z15", lat: -70, zoom: 15},
            ]
        }

        function test_scale(data) {
            var view = makeView()
            view.center = QtPositioning.coordinate(data.lat, 10)
            view.zoomLevel = data.zoom + 0.25
            view.zoomLevel = data.zoom
            var expected = expectedPixelPerNm(view)
            verify(Math.abs(view.pixelPerNm / expected - 1) < 0.005, view.pixelPerNm + " against " + expected)
            fuzzyCompare(view.pixelPerMeter * 1852, view.pixelPerNm, 1e-9)
        }

        function test_scaleFollowsAPanNorth() {
            var view = makeView()
            view.center = QtPositioning.coordinate(0, 10)
            view.zoomLevel = 9
            var atEquator = view.pixelPerNm
            view.center = QtPositioning.coordinate(60, 10)
            settle(view)
            var expected = expectedPixelPerNm(view)
            verify(Math.abs(view.pixelPerNm / expected - 1) < 0.005, view.pixelPerNm + " against " + expected)
            verify(view.pixelPerNm > 1.9 * atEquator)
            compare(child(view, "scaleBar").pixelPerNm, view.pixelPerNm)
        }

        // Points and theme

        function test_createCoordPointTwice() {
            var view = makeView()
            var area = child(view, "mouseArea")
            testHelper.clearMessages()
            var item = child(view, "createCoordPoint")
            for (var i = 0; i < 2; ++i) {
                mouseClick(area, 120, 90, Qt.RightButton)
                var menu = child(view, "contextMenu")
                tryCompare(menu, "opened", true)
                item.triggered()
                menu.close()
                tryCompare(menu, "visible", false)
            }
            var added = function () {
                return testHelper.messages().filter(function (m) { return m.startsWith("Added COORD point") }).length
            }
            compare(added(), 1)
            var uid = database.getOrAddCoordPointUid(view.toCoordinate(Qt.point(120, 90)))
            compare(added(), 1)
            verify(uid !== "")
            // A double click at the same spot adds that point to the plan.
            mouseDoubleClickSequence(area, 120, 90)
            compare(fakePlan.added, [uid])
        }

        function test_cursorPosition() {
            var view = makeView()
            view.zoomLevel = 3
            var area = child(view, "mouseArea")
            mouseMove(area, 190, 140)
            mouseMove(area, 200, 150)
            var text = view.cursorPosition
            verify(/^\d+° \d+' [\d.]+" [NS], \d+° \d+' [\d.]+" [EW]$/.test(text), JSON.stringify(text))
            compare(text, MapTools.coordinateText(view.toCoordinate(Qt.point(200, 150))))
        }

        function test_changeTheme() {
            var folder = testHelper.cacheFolder() + "/map/background/providers"
            testHelper.removeFolder(folder)
            testHelper.serve("/osm/maptypes.json", 200,
                             testHelper.readText(Qt.resolvedUrl("../data/osm/maptypes.json").toString().substring(7)))
            testHelper.serveTiles("/osm/imagery")
            testHelper.setSetting("map/tileProvidersUrl", testHelper.serverUrl("/osm/"))
            testHelper.clearRequests()
            var view = makeView()
            ga.clear()
            testHelper.clearMessages()
            view.changeTheme(6)
            compare(themeManager.index, 6)
            compare(ga.events.length, 1)
            compare(ga.events[0].name, "changemaptheme")
            compare(ga.events[0].location, "/map")
            compare(ga.events[0].title, "Map")
            compare(ga.events[0].params.maptheme, theme.name)
            verify(testHelper.messages().indexOf("Change map theme: " + theme.name) >= 0)
            var background = child(view, "backgroundMap")
            compare(background.activeMapType, background.supportedMapTypes[6])
            tryVerify(function () {
                return testHelper.requestPaths().filter(function (p) { return p.startsWith("/osm/imagery/") }).length > 0
            }, 3000)
            compare(background.activeMapType.name, "Imagery")
            view.changeTheme(0)
            testHelper.setSetting("map/tileProvidersUrl", "http://127.0.0.1:9/")
        }

        function test_brokenRepository_data() {
            return [{tag: "404", status: 404, body: "missing"}, {tag: "garbage", status: 200, body: "{\"types\": 5"}]
        }

        function test_brokenRepository(data) {
            testHelper.removeFolder(testHelper.cacheFolder() + "/map/background/providers")
            testHelper.serve("/broken/maptypes.json", data.status, data.body)
            testHelper.setSetting("map/tileProvidersUrl", testHelper.serverUrl("/broken/"))
            testHelper.clearRequests()
            testHelper.clearMessages()
            var view = makeView()
            view.changeTheme(0)
            tryVerify(function () { return testHelper.requestCount("/broken/maptypes.json") === 1 }, 3000)
            // Moving the map asks no more and warns no more.
            view.zoomLevel = 12
            view.center = QtPositioning.coordinate(49, 2.5)
            wait(300)
            compare(testHelper.requestCount("/broken/maptypes.json"), 1)
            var warnings = testHelper.messages().filter(function (m) { return m.indexOf("Map tile providers") >= 0 })
            compare(warnings.length, 1)
            verify(warnings[0].indexOf(testHelper.serverUrl("/broken/")) >= 0, warnings[0])
            compare(testHelper.requestTotal(), 1)
            view.zoomLevel = 5
            verify(view.pixelPerNm > 0)
            testHelper.setSetting("map/tileProvidersUrl", "http://127.0.0.1:9/")
        }

        // The repository out of reach: the built-in sources draw the
        // background, and the notice above the items names the one in use.
        function test_builtInBackground() {
            testHelper.removeFolder(testHelper.cacheFolder() + "/map/background")
            testHelper.serveTiles("/builtin/tile.openstreetmap.org")
            testHelper.setBuiltInTileFolder(testHelper.serverUrl("/builtin/"))
            testHelper.setSetting("map/tileProvidersUrl", "http://127.0.0.1:9/")
            testHelper.clearRequests()
            function requested(prefix) {
                return testHelper.requestPaths().filter(function (p) { return p.startsWith(prefix) }).length
            }
            var view = makeView()
            view.changeTheme(0)
            tryVerify(function () { return requested("/builtin/tile.openstreetmap.org/") >= 4 }, 3000)
            var notice = child(view, "attribution")
            compare(notice.text, "© OpenStreetMap contributors")
            verify(notice.visible)
            verify(notice.z > child(view, "overlayMap").z)
            compare(notice.x + notice.width, view.width)
            compare(notice.y + notice.height, view.height)
            wait(300)
            // A tile's colour at the centre, not the plain map's white.
            var image = grabImage(view)
            var c = image.pixel(view.width / 2, view.height / 2)
            verify(Math.max(c.r, c.g, c.b) - Math.min(c.r, c.g, c.b) > 0.1, c)
            view.changeTheme(5)
            tryVerify(function () { return requested("/builtin/a.tile.opentopomap.org/") > 0 }, 3000)
            verify(notice.text.indexOf("© OpenTopoMap") >= 0, notice.text)
            // A long notice wraps within the view rather than over the scale bar.
            verify(notice.width <= view.width * 0.6 + 1)
            view.changeTheme(0)
            testHelper.setBuiltInTileFolder("http://127.0.0.1:9/")
        }

        // Weather

        readonly property string goodKey: "0123456789abcdef0123456789ABCDEF"

        function weatherRequests() {
            return testHelper.requestPaths().filter(function (p) { return p.startsWith("/weather/") })
        }

        function startWeather(key) {
            testHelper.setSetting("map/weatherTilesUrl", testHelper.serverUrl("/weather/"))
            testHelper.setSetting("map/weatherApiKey", key)
            testHelper.clearRequests()
        }

        function test_weatherTiles() {
            testHelper.clearMessages()
            testHelper.serveTiles("/weather/map/clouds_new")
            startWeather(goodKey)
            var view = makeView()
            view.zoomLevel = 4
            var clouds = weatherComponent.createObject(view, {layerType: "clouds_new"})
            // Only this layer's: a request of an earlier test's layer can
            // still reach the server after the record was cleared.
            function cloudRequests() {
                return weatherRequests().filter(function (p) { return p.startsWith("/weather/map/clouds_new/") })
            }
            tryVerify(function () { return cloudRequests().length >= 4 }, 3000)
            wait(300)
            var paths = cloudRequests()
            for (var i = 0; i < paths.length; ++i)
                verify(/^\/weather\/map\/clouds_new\/\d+\/\d+\/\d+\?appid=0123456789abcdef0123456789ABCDEF$/.test(paths[i]),
                       paths[i])
            var agents = testHelper.requestPaths("user-agent")
            for (i = 0; i < agents.length; ++i)
                compare(agents[i], Qt.application.name + " " + Qt.application.version)
            // Off and on again: the disk cache has them all.
            clouds.destroy()
            wait(50)
            clouds = weatherComponent.createObject(view, {layerType: "clouds_new"})
            wait(500)
            compare(cloudRequests().length, paths.length)
            // Moving with the view.
            view.center = QtPositioning.coordinate(10, 20)
            compare(clouds.center, view.center)
            view.bearing = 30
            compare(clouds.bearing, 30)
            clouds.destroy()
            wait(50)
            // The key is in no log line and no cache path.
            var messages = testHelper.messages()
            for (i = 0; i < messages.length; ++i)
                verify(messages[i].indexOf(goodKey) < 0, messages[i])
            var files = testHelper.tree(testHelper.cacheFolder())
            verify(files.length > 0)
            for (i = 0; i < files.length; ++i)
                verify(files[i].indexOf(goodKey) < 0 && files[i].toLowerCase().indexOf("appid") < 0, files[i])
            testHelper.setSetting("map/weatherApiKey", "")
            testHelper.setSetting("map/weatherTilesUrl", "http://127.0.0.1:9/")
        }

        function test_weatherStacking() {
            startWeather(goodKey)
            var view = makeView()
            var clouds = weatherComponent.createObject(view, {layerType: "clouds_new"})
            var wind = weatherComponent.createObject(view, {layerType: "wind_new"})
            var overlay = child(view, "overlayMap")
            var order = []
            for (var i = 0; i < view.children.length; ++i)
                order.push(view.children[i])
            var background = order.indexOf(child(view, "backgroundMap"))
            verify(background < order.indexOf(clouds))
            verify(order.indexOf(clouds) < order.indexOf(wind))
            verify(wind.z === clouds.z && overlay.z > wind.z)
            clouds.destroy()
            wind.destroy()
            testHelper.setSetting("map/weatherApiKey", "")
            testHelper.setSetting("map/weatherTilesUrl", "http://127.0.0.1:9/")
        }

        function test_badWeatherKey_data() {
            var base = "0123456789abcdef0123456789abcde"
            return [
                {tag: "empty", key: ""},
                {tag: "31 characters", key: base},
                {tag: "33 characters", key: base + "fa"},
                {tag: "not hexadecimal", key: base + "g"},
                {tag: "percent", key: "%z" + base.substring(2) + "f"},
                {tag: "ampersand", key: base + "&"},
                {tag: "hash", key: base + "#"},
                {tag: "slash", key: base + "/"},
            ]
        }

        function test_badWeatherKey(data) {
            testHelper.serveTiles("/weather/map/clouds_new")
            startWeather(data.key)
            var view = makeView()
            var clouds = weatherComponent.createObject(view, {layerType: "clouds_new"})
            wait(400)
            compare(weatherRequests(), [])
            clouds.destroy()
            testHelper.setSetting("map/weatherApiKey", "")
            testHelper.setSetting("map/weatherTilesUrl", "http://127.0.0.1:9/")
        }

        function test_keyField_data() {
            return [{tag: "empty", key: "", valid: true}, {tag: "a key", key: goodKey, valid: true},
                    {tag: "31 characters", key: goodKey.substring(1), valid: false},
                    {tag: "not hexadecimal", key: goodKey.substring(1) + "g", valid: false}]
        }

        function test_keyField(data) {
            testHelper.setSetting("map/weatherApiKey", "")
            var entry = createTemporaryObject(keyFieldComponent, root)
            var field = entry.field
            compare(field.echoMode, TextInput.Password)
            compare(field.placeholderText, "32 hexadecimal characters")
            field.forceActiveFocus()
            for (var i = 0; i < data.key.length; ++i)
                keyClick(data.key.charAt(i))
            compare(field.text, data.key)
            verify(data.key === "" || field.displayText.indexOf(data.key) < 0)
            compare(child(entry, "weatherApiKeyHint").visible, !data.valid)
            // Stored, and read by a later entry.
            tryVerify(function () {
                var again = keyFieldComponent.createObject(root)
                var same = again.field.text === data.key
                again.destroy()
                return same
            }, 2000)
            testHelper.setSetting("map/weatherApiKey", "")
        }

        // A picture to look at: tiles, weather, overlay and scale bar.
        function test_picture() {
            var folder = testHelper.cacheFolder() + "/map/background/providers"
            testHelper.removeFolder(folder)
            testHelper.serve("/osm/maptypes.json", 200,
                             testHelper.readText(Qt.resolvedUrl("../data/osm/maptypes.json").toString().substring(7)))
            testHelper.serveTiles("/osm/street")
            testHelper.setSetting("map/tileProvidersUrl", testHelper.serverUrl("/osm/"))
            var view = makeView()
            view.changeTheme(0)
            wait(800)
            // Smaller weather tiles show their own grid over the background's.
            testHelper.serveTiles("/weather/map/clouds_new", 64)
            startWeather(goodKey)
            var clouds = weatherComponent.createObject(view, {layerType: "clouds_new", opacity: 0.5})
            var overlay = child(view, "overlayMap")
            var line = Qt.createQmlObject('import QtPositioning; import Navquill.Location; MapPolyline { line.width: 4; '
                                          + 'line.color: "#c00060"; path: [QtPositioning.coordinate(48.95, 2.2), '
                                          + 'QtPositioning.coordinate(48.88, 2.42)] }', overlay)
            overlay.addMapItem(line)
            wait(800)
            var image = grabImage(view)
            image.save(testHelper.artefactFolder() + "/mapview-" + Qt.platform.pluginName + ".png")
            clouds.destroy()
            testHelper.setSetting("map/weatherApiKey", "")
            testHelper.setSetting("map/weatherTilesUrl", "http://127.0.0.1:9/")
            testHelper.setSetting("map/tileProvidersUrl", "http://127.0.0.1:9/")
        }
    }
}
