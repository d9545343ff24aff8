import QtQuick
import QtQuick.Controls
import QtTest
import QtPositioning
import Corvane.Point
import Qt.labs.settings
import Navquill.ShareFolder
import "qrc:/qml/component"
import "qrc:/qml/menu"
import "qrc:/qml/map"

TestCase {
    id: test
    name: "Menus"

    property var win: null
    property var shown: []
    // The formats of the exports done, in order.
    property var copies: []

    ShareFolder {
        id: shareFolder
    }

    Settings {
        id: reader
    }

    Component {
        id: fieldComponent
        TextField {
            text: "EDDF"
        }
    }
    Component {
        id: areaComponent
        TextArea {
            text: "read only"
            readOnly: true
        }
    }

    function child(name) {
        var found = findChild(win, name)
        verify(found !== null, name)
        return found
    }

    // Texts of a menu's entries, "-" for a separator.
    function entries(menu) {
        var texts = []
        for (var i = 0; i < menu.items.length; ++i)
            texts.push(menu.items[i].separator ? "-" : menu.items[i].text)
        return texts
    }

    function entry(menu, text) {
        for (var i = 0; i < menu.items.length; ++i) {
            if (menu.items[i].text === text)
                return menu.items[i]
        }
        fail("no entry " + text + " in " + entries(menu).join("|"))
    }

    function enabledOf(menu, texts) {
        return texts.map(function (text) { return entry(menu, text).enabled })
    }

    function loadPlan(count) {
        document.niew()
        if (count === 0)
            return
        var fms = testHelper.tempFolder("menus") + "/plan.fms"
        var lines = "I\n1100 Version\nCYCLE 2403\nNUMENR " + count + "\n"
        for (var i = 0; i < count; ++i)
            lines += "28 W" + i + " DRCT 0.000000 " + (48 + i) + ".000000 2.000000\n"
        testHelper.writeText(fms, lines)
        verify(document["import"](fms))
        compare(flightplan.count, count)
    }

    function activate() {
        win.requestActivate()
        tryVerify(function () { return win.active })
        // A box closed just before gives up the keys on the next turn.
        wait(0)
    }

    function openWindow() {
        var component = Qt.createComponent("qrc:/qml/app/DesktopWindow.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win !== null)
        win.quitApplication = function () {}
        win.shown.connect(function (name) { test.shown.push(name) })
        findChild(win, "fileManager").shown.connect(function (name) { test.shown.push(name) })
        tryVerify(function () { return win.active || win.visible })
        waitForRendering(win.contentItem)
        // The first start ends its load, then asks for a database: out of the
        // way, or its modal boxes hold every key.
        tryCompare(findChild(win, "splash"), "visible", false, 10000)
        child("databaseDialog").close()
        tryCompare(win, "dialog", false)
    }

    function initTestCase() {
        exporter.done.connect(function (format) { test.copies.push(format) })
        openWindow()
    }

    function cleanupTestCase() {
        if (win)
            win.destroy()
    }

    function init() {
        shown = []
    }

    function test_linuxMenuIsAPopUpOfNineMenus() {
        var bar = child("mainMenu")
        verify(bar.items !== undefined, "a pop-up menu, not a bar")
        var titles = []
        for (var i = 0; i < bar.items.length; ++i)
            titles.push(bar.items[i].text)
        compare(titles, ["File", "Edit", "Route", "Airplane", "Inspiration", "Map", "View", "Help", "Debug"])
        // The debug menu shows in a debug build alone.
        compare(child("debugMenu").visible, constants.debug)
    }

    function test_fileEntries() {
        compare(entries(child("fileMenu")),
                ["New", "Open", "Save", "Save as...", "-", "Import FMS file...", "-",
                 "Edit flight informations...", "-", "Page setup...", "Preview...", "Print...",
                 "Export flight plan to PDF...", "-", "Export flight plan to file",
                 "Export flight plan to network", "Copy flight plan to clipboard", "Share link", "-",
                 "Export navigation map to image...", "-", "Quit"])
    }

    // Every entry of the seven menus, named "Title/Text" (a shortcut shown
    // in the text left out), with its enabled state.
    function enabling() {
        var states = {}
        var names = ["fileMenu", "editMenu", "routeMenu", "airplanesMenu", "mapMenu", "viewMenu", "helpMenu"]
        for (var m = 0; m < names.length; ++m) {
            var menu = child(names[m])
            for (var i = 0; i < menu.items.length; ++i) {
                var item = menu.items[i]
                if (!item.separator)
                    states[menu.title + "/" + item.text.split("\t")[0]] = item.enabled
            }
        }
        states["Debug menu shown"] = child("debugMenu").visible
        return states
    }

    function disabledOf(states) {
        return Object.keys(states).filter(function (name) { return !states[name] }).sort()
    }

    // The info history at its end (a page back, none forward) or in its
    // middle (one each way).
    function setHistory(where) {
        var uid = testHelper.addPoint(4, -20, 100, "HISFX")
        infoManager.showPointInfo(uid)
        infoManager.showPointInfo(uid)
        if (where === "middle") {
            infoManager.showPointInfo(uid)
            infoManager.setPrevious()
        }
    }

    function test_enabling_data() {
        var editing = ["Edit/Copy", "Edit/Cut", "Edit/Paste", "Edit/Select all"]
        var adding = ["Route/Add point to the route", "Route/End with point", "Route/Start with point"]
        var pointCommands = adding.concat(["Route/Add or remove point", "Route/Information for point",
                                           "Route/Information for waypoint", "Route/Remove point from route"])
        var editCurrent = ["Route/Edit the current waypoint"]
        var routeCommands = ["File/Copy flight plan to clipboard", "File/Export flight plan to PDF...",
                             "File/Export flight plan to file", "File/Export flight plan to network",
                             "File/Preview...", "File/Print...", "File/Share link",
                             "Map/Fit zoom to flight plan", "Route/Compute altitudes and speeds", "Route/Reverse"]
        var dialogs = ["Airplane/Manage airplanes...", "Edit/Preferences...", "Edit/Select navigation database...",
                       "Help/About...", "Help/Check for updates..."]
        // With no simulator link and the info history at its end.
        var always = ["Map/Moving map", "View/Next info item"].concat(constants.debug ? [] : ["Debug menu shown"])
        var top = ["Map/Zoom in"]
        var base = always.concat(editing, pointCommands, editCurrent, top)
        function without(list, names) {
            return list.filter(function (name) { return names.indexOf(name) < 0 })
        }
        return [
            {tag: "empty plan", count: 0, off: base.concat(routeCommands, ["Route/Clear"])},
            {tag: "one waypoint", count: 1, off: base.concat(routeCommands)},
            {tag: "two waypoints", off: base},
            {tag: "hover on a waypoint", hover: 0,
             off: always.concat(editing, adding, editCurrent, top)},
            {tag: "hover on another point", hover: "store",
             off: always.concat(editing, editCurrent, top, ["Route/Remove point from route"])},
            {tag: "selection", select: 1, off: always.concat(editing, adding, top)},
            {tag: "selection, hover on another point", select: 1, hover: "store",
             off: always.concat(editing, top, ["Route/Remove point from route"])},
            {tag: "autocompute on", autocompute: true, off: base.concat(["Route/Compute altitudes and speeds"])},
            {tag: "dialog", dialog: true, off: base.concat(dialogs)},
            {tag: "history middle", history: "middle", off: without(base, ["View/Next info item"])},
            {tag: "zoom 3", zoom: 3,
             off: without(base, top).concat(["Map/Zoom out", "Map/Airports", "Map/Airport ground", "Map/VOR",
                                             "Map/FIX", "Map/Segment high", "Map/Segment low"])},
            {tag: "zoom VOR", zoom: constants.minzoomVorDme,
             off: without(base, top).concat(["Map/Airports", "Map/Airport ground", "Map/FIX", "Map/Segment high",
                                             "Map/Segment low"])},
            {tag: "zoom airports, segment high", zoom: constants.minzoomAirport,
             off: without(base, top).concat(["Map/Airport ground", "Map/FIX", "Map/Segment low"])},
            {tag: "zoom segment low", zoom: constants.minzoomLowSegment,
             off: without(base, top).concat(["Map/Airport ground", "Map/FIX"])},
            {tag: "zoom FIX", zoom: constants.minzoomFix, off: without(base, top).concat(["Map/Airport ground"])},
            {tag: "zoom airport ground", zoom: constants.minzoomAirportGround, off: without(base, top)},
            {tag: "zoom 18", zoom: 18, off: base},
            {tag: "focus in a text field", focus: fieldComponent, off: without(base, editing)},
            {tag: "focus in a read-only area", focus: areaComponent,
             off: without(base, ["Edit/Copy", "Edit/Select all"])},
            {tag: "focus on the map", off: base}
        ]
    }

    // The disabled entries of each state, all others enabled.
    function test_enabling(data) {
        loadPlan(data.count !== undefined ? data.count : 2)
        ism.clear()
        var map = child("map")
        var zoom = map.zoomLevel
        var group = child("settingsFlightplan")
        var autocompute = group.autocompute
        group.autocompute = data.autocompute === true
        map.zoomLevel = data.zoom !== undefined ? data.zoom : 18
        setHistory(data.history)
        if (data.select !== undefined)
            ism.selectFromRoute(data.select)
        if (data.hover === "store")
            ism.setHovered(true, testHelper.addPoint(4, 47.5, 2.5, "TABFX"))
        else if (data.hover !== undefined)
            ism.setHovered(true, flightplan.uidAt(data.hover))
        var focused = data.focus ? data.focus.createObject(win.contentItem) : map
        focused.forceActiveFocus()
        var about = child("aboutDialog")
        if (data.dialog) {
            about.open()
            tryCompare(about, "opened", true)
        }
        var off = disabledOf(enabling())
        if (data.dialog) {
            about.close()
            tryCompare(about, "visible", false)
        }
        ism.setHovered(false, "")
        ism.clear()
        map.zoomLevel = zoom
        group.autocompute = autocompute
        if (data.focus)
            focused.destroy()
        compare(off, data.off.slice().sort())
    }

    function test_directExportsFollowFormats() {
        var texts = entries(child("exporterMenu"))
        compare(texts.length, 23)
        compare(texts.slice(0, 2), ["Export to...", "-"])
        for (var i = 0; i < 21; ++i)
            compare(texts[i + 2], "Direct export to " + exporter.formats[i])
        compare(texts[22], "Direct export to Adobe PDF (*.pdf)")
    }

    function test_exportToStartsOnFirstFilter() {
        loadPlan(2)
        var dialog = child("exportAsDialog")
        entry(child("fileMenu"), "Export navigation map to image...").triggered()
        dialog.selectedNameFilter.index = 1
        dialog.close()
        activate()
        keyClick(Qt.Key_E, Qt.ControlModifier | Qt.ShiftModifier)
        verify(shown.includes("exportAsDialog"), shown.join())
        compare(dialog.kind, "formats")
        compare(dialog.nameFilters.length, 21)
        compare(dialog.selectedNameFilter.index, 0)
        dialog.close()
    }

    function test_shortcutOpensFlightInformation() {
        activate()
        var dialog = child("flightInfoDialog")
        var fired = 0
        entry(child("fileMenu"), "Edit flight informations...").triggered.connect(function () { fired++ })
        keyClick(Qt.Key_I, Qt.ControlModifier)
        compare(fired, 1)
        keyClick(Qt.Key_I, Qt.ControlModifier)
        tryVerify(function () { return dialog.visible })
        dialog.close()
        tryVerify(function () { return !dialog.visible })
    }

    // The standard edit keys act on the focused text; an entry disabled by
    // a read-only area leaves its text alone.
    function test_editKeys_data() {
        return [
            {tag: "select all in a text field", component: fieldComponent, key: Qt.Key_A,
             check: function (item) { compare(item.selectedText, "EDDF") }},
            {tag: "select all in a read-only area", component: areaComponent, key: Qt.Key_A,
             check: function (item) { compare(item.selectedText, "read only") }},
            {tag: "copy from a read-only area", component: areaComponent, key: Qt.Key_C, select: [0, 4],
             check: function (item) { compare(testHelper.clipboardText(), "read") }},
            {tag: "cut from a text field", component: fieldComponent, key: Qt.Key_X, select: [0, 2],
             check: function (item) {
                 compare(item.text, "DF")
                 compare(testHelper.clipboardText(), "ED")
             }},
            {tag: "no cut from a read-only area", component: areaComponent, key: Qt.Key_X, select: [0, 4],
             check: function (item) {
                 compare(item.text, "read only")
                 compare(testHelper.clipboardText(), "before")
             }},
            {tag: "paste into a text field", component: fieldComponent, key: Qt.Key_V, select: [0, 4],
             check: function (item) { compare(item.text, "before") }},
            {tag: "no paste into a read-only area", component: areaComponent, key: Qt.Key_V, select: [0, 4],
             check: function (item) { compare(item.text, "read only") }},
            {tag: "find goes to the point search", component: null, key: Qt.Key_F,
             check: function () { verify(child("searchField").activeFocus) }}
        ]
    }

    function test_editKeys(data) {
        testHelper.setClipboardText("before")
        var item = data.component ? data.component.createObject(win.contentItem) : child("map")
        activate()
        item.forceActiveFocus()
        if (data.select)
            item.select(data.select[0], data.select[1])
        else if (data.component)
            item.deselect()
        keyClick(data.key, Qt.ControlModifier)
        data.check(item)
        if (data.component)
            item.destroy()
    }

    // A selection in a read-only area is copied, then cut and pasted in the
    // point search, each through the entries, acting on the last focus holder.
    function test_editActsOnTheLastFocusedItem() {
        var menu = child("editMenu")
        var area = areaComponent.createObject(win.contentItem)
        area.forceActiveFocus()
        area.select(5, 9)
        compare(enabledOf(menu, ["Cut", "Copy", "Paste"]), [false, true, false])
        entry(menu, "Copy").triggered()
        var search = child("searchField")
        search.text = "LF"
        search.forceActiveFocus()
        search.cursorPosition = 2
        compare(enabledOf(menu, ["Cut", "Copy", "Paste", "Select all"]), [true, true, true, true])
        entry(menu, "Paste").triggered()
        compare(search.text, "LFonly")
        entry(menu, "Select all").triggered()
        compare(search.selectedText, "LFonly")
        entry(menu, "Cut").triggered()
        compare(search.text, "")
        entry(menu, "Paste").triggered()
        compare(search.text, "LFonly")
        search.text = ""
        area.destroy()
    }

    function test_editEntries() {
        compare(entries(child("editMenu")),
                ["Cut", "Copy", "Paste", "Select all", "-", "Find...", "-",
                 "Select navigation database...", "Preferences..."])
    }

    function test_sharePictureGoesToAPrivateFolder() {
        var path = shareFolder.fileFor("EDDF/../LFPG", ".jpg")
        verify(path !== "")
        verify(!path.startsWith("/tmp/EDDF"), path)
        compare(path.indexOf(".."), -1)
        verify(path.startsWith(shareFolder.path + "/"), path)
        verify(testHelper.exists(shareFolder.path))
    }

    function test_editWaypointFollowsTheSelectionAlone() {
        loadPlan(2)
        var item = entry(child("routeMenu"), "Edit the current waypoint")
        ism.clear()
        ism.setHovered(true, flightplan.uidAt(0))
        verify(!item.enabled, "a hovered point alone")
        ism.setHovered(false, "")
        ism.currentTableRow = 1
        verify(item.enabled)
        ism.setHovered(true, flightplan.uidAt(0))
        verify(item.enabled)
        compare(item.text, "Edit the current waypoint")
        ism.setHovered(false, "")
        ism.clear()
        verify(!item.enabled)
    }

    function test_autocomputeEntryFollowsItsSetting() {
        loadPlan(2)
        var menu = child("routeMenu")
        var autocompute = entry(menu, "Autocompute on waypoint change")
        var compute = entry(menu, "Compute altitudes and speeds")
        var group = child("settingsFlightplan")
        var start = group.autocompute
        compare(autocompute.checked, start)
        autocompute.triggered()
        compare(group.autocompute, !start)
        compare(autocompute.checked, !start)
        compare(compute.enabled, start)
        group.autocompute = start
        compare(autocompute.checked, start)
        compare(compute.enabled, !start)
    }

    // The only marked entry of a menu from `first` on, -1 unless exactly one.
    function markedOf(menu, first, count) {
        var marked = []
        for (var i = 0; i < count; ++i) {
            if (menu.items[first + i].checked)
                marked.push(i)
        }
        return marked.length === 1 ? marked[0] : -1
    }

    // The airplane marker's menu, popped up to read or choose its entry.
    function markerEntry(run) {
        var marker = test.marker
        var loader = null
        var items = marker.sourceItem.children
        for (var i = 0; i < items.length && !loader; ++i) {
            if (items[i].popup !== undefined)
                loader = items[i]
        }
        verify(loader !== null, "the marker's menu loader")
        loader.popup(0, 0)
        var menu = loader.item
        var found = null
        for (var j = 0; j < menu.count; ++j) {
            if (menu.itemAt(j).text === "Moving map")
                found = menu.itemAt(j)
        }
        verify(found !== null)
        var checked = found.checked
        if (run)
            run(found)
        menu.close()
        tryCompare(loader, "active", false)
        return checked
    }

    function layerSwitch(text, button, key) {
        return {
            views: function () {
                return [child(button).checked, entry(child("mapMenu"), text).checked, child("settingsMap")[key],
                        pointMapModel.rowCount() === 1]
            },
            toolbar: function (value) {
                var control = child(button)
                if (control.checked !== value) {
                    control.toggle()
                    control.toggled()
                }
            },
            menu: function () { entry(child("mapMenu"), text).triggered() },
            setting: function (value) { child("settingsMap")[key] = value }
        }
    }

    function viewSwitch(text, button, key, shown) {
        return {
            views: function () {
                return [child(button).checked, entry(child("viewMenu"), text).checked, child("settingsWindow")[key],
                        child(shown).visible]
            },
            toolbar: function (value) {
                var control = child(button)
                if (control.checked !== value)
                    control.toggle()
            },
            menu: function () { entry(child("viewMenu"), text).triggered() }
        }
    }

    function test_switchSequences_data() {
        return [
            {tag: "FIX layer", switcher: layerSwitch("FIX", "fixVisibilityButton", "fixVisibility"),
             steps: ["toolbar", "menu", "toolbar"]},
            // Disabled, the entry still shows the stored state.
            {tag: "FIX layer below its zoom", switcher: layerSwitch("FIX", "fixVisibilityButton", "fixVisibility"),
             zoom: 3, steps: ["setting", "setting"]},
            {tag: "autocompute", steps: ["setting", "menu", "setting", "menu"], switcher: {
                views: function () {
                    return [entry(child("routeMenu"), "Autocompute on waypoint change").checked,
                            child("settingsFlightplan").autocompute, !child("computeButton").enabled,
                            !entry(child("routeMenu"), "Compute altitudes and speeds").enabled]
                },
                setting: function (value) { child("settingsFlightplan").autocompute = value },
                menu: function () { entry(child("routeMenu"), "Autocompute on waypoint change").triggered() }
            }},
            {tag: "flight plan", steps: ["toolbar", "menu", "toolbar"],
             switcher: viewSwitch("Flight plan", "flightplanTableVisibilityButton", "flightplanTableVisibility",
                                  "flightplanPanel")},
            {tag: "side panel", steps: ["toolbar", "menu", "toolbar"],
             switcher: viewSwitch("Side panel", "sidePannelVisibilityButton", "sidePannelVisibility",
                                  "panelSplitView")},
            {tag: "theme", steps: [["toolbar", 1], ["menu", 2], ["menu", 2], ["toolbar", 3]], switcher: {
                views: function () {
                    return [child("themeComboBox").currentIndex, markedOf(child("themeMenu"), 0, themeManager.list.length),
                            child("settingsMap").themeIndex, themeManager.index]
                },
                toolbar: function (index) {
                    child("themeComboBox").currentIndex = index
                    child("themeComboBox").activated(index)
                },
                menu: function (index) { child("themeMenu").items[index].triggered() }
            }},
            {tag: "airplane", steps: [["toolbar", 1], ["menu", 2], ["menu", 2], ["toolbar", 0]], switcher: {
                views: function () {
                    return [child("airplaneBox").currentIndex, markedOf(child("airplanesMenu"), 2, airplanes.rowCount()),
                            airplanes.currentIndex]
                },
                toolbar: function (index) { child("airplaneBox").activated(index) },
                menu: function (index) { child("airplanesMenu").items[2 + index].triggered() }
            }},
            // The marker switches it on at each change of the simulator link.
            {tag: "moving map", steps: [["menu", false], ["marker", true], ["menu", false], ["link", true]],
             switcher: {
                views: function () {
                    return [entry(child("mapMenu"), "Moving map").checked, child("mapMenu").movingMap, markerEntry()]
                },
                menu: function () { entry(child("mapMenu"), "Moving map").toggle() },
                marker: function () {
                    markerEntry(function (item) {
                        item.toggle()
                        item.triggered()
                    })
                },
                link: function () { xpconnect.state = 2 }
            }}
        ]
    }

    // Control, entry, setting and what they show agree after each step,
    // whoever makes it; a choice of the marked one changes nothing.
    function test_switchSequences(data) {
        loadPlan(2)
        // Until the map view carries it, a marker of its own over the window's menu.
        marker = markerComponent.createObject(win.contentItem, {map: null, mapMenu: child("mapMenu")})
        xpconnect.state = 1
        var map = child("map")
        var zoom = map.zoomLevel
        if (data.zoom !== undefined) {
            map.zoomLevel = data.zoom
            verify(!entry(child("mapMenu"), "FIX").enabled)
        }
        // The view sets its own area once its last move has settled.
        tryCompare(child("sceneRedrawTimer"), "running", false)
        if (!fixAlone)
            fixAlone = testHelper.addPoint(Point.FIX, -40, 150, "SEQFX")
        pointMapModel.setGeoFilter(QtPositioning.rectangle(QtPositioning.coordinate(-39, 149),
                                                           QtPositioning.coordinate(-41, 151)), 18)
        var switcher = data.switcher
        var start = switcher.views()[0]
        compare(switcher.views(), switcher.views().map(function () { return start }), "at the start")
        var value = start
        for (var i = 0; i < data.steps.length; ++i) {
            var step = data.steps[i]
            var how = typeof step === "string" ? step : step[0]
            value = typeof step === "string" ? !value : step[1]
            ga.clear()
            switcher[how](value)
            compare(switcher.views(), switcher.views().map(function () { return value }), how + " " + i)
            var again = typeof step !== "string" && i > 0 && data.steps[i - 1][1] === value
            if (again)
                compare(ga.events.length, 0, "the marked entry chosen again: " + JSON.stringify(ga.events))
        }
        if (typeof start === "boolean") {
            if (switcher.toolbar)
                switcher.toolbar(start)
            else if (value !== start)
                switcher.menu(start)
        } else {
            switcher.toolbar(start)
        }
        compare(switcher.views()[0], start)
        xpconnect.state = 0
        map.zoomLevel = zoom
        pointMapModel.setGeoFilter(QtPositioning.rectangle(), 0)
        marker.destroy()
    }

    property var marker: null
    // The one point in the area the layer rows are counted over.
    property string fixAlone: ""
    Component {
        id: markerComponent
        Airplane {}
    }

    function test_viewKeys_data() {
        return [{tag: "T", key: Qt.Key_T, name: "flightplanTableVisibility"},
                {tag: "P", key: Qt.Key_P, name: "sidePannelVisibility"}]
    }

    function test_viewKeys(data) {
        activate()
        child("map").forceActiveFocus()
        var group = child("settingsWindow")
        var start = group[data.name]
        keyClick(data.key)
        compare(group[data.name], !start)
        keyClick(data.key)
        compare(group[data.name], start)
    }

    function closeBox(name) {
        var box = child(name)
        tryVerify(function () { return box.visible }, 2000, name)
        box.close()
        tryVerify(function () { return !box.visible })
        wait(0)
    }

    // Each key on the map does its entry's work on the plan or the window.
    function test_keysDoTheirAction_data() {
        return [
            {tag: "A adds the hovered point", key: Qt.Key_A, hover: "store",
             check: function () { compare(flightplan.count, 3) }},
            {tag: "R removes the hovered waypoint", key: Qt.Key_R, hover: 0,
             check: function () { compare(flightplan.count, 1) }},
            {tag: "space removes a hovered waypoint", key: Qt.Key_Space, hover: 0,
             check: function () { compare(flightplan.count, 1) }},
            {tag: "space adds a hovered point", key: Qt.Key_Space, hover: "store",
             check: function () { compare(flightplan.count, 3) }},
            {tag: "Ctrl+K clears", key: Qt.Key_K, modifiers: Qt.ControlModifier,
             check: function () { compare(flightplan.count, 0) }},
            {tag: "E edits the selected row", key: Qt.Key_E, select: 1, hover: 0,
             check: function () {
                 var box = child("waypointEditDialog")
                 tryVerify(function () { return box.visible })
                 compare(box.index, 1)
                 compare(box.code, flightplan.uidAt(1))
                 closeBox("waypointEditDialog")
             }},
            {tag: "Ctrl+G opens the generator", key: Qt.Key_G, modifiers: Qt.ControlModifier,
             check: function () { closeBox("generatorDialog") }},
            {tag: "Ctrl+M opens the airplanes", key: Qt.Key_M, modifiers: Qt.ControlModifier,
             check: function () { closeBox("airplaneDialog") }},
            {tag: "F fits the plan", key: Qt.Key_F, zoom: 3,
             check: function () { verify(child("map").zoomLevel > 5, child("map").zoomLevel) }},
            {tag: "Ctrl+L computes the profile", key: Qt.Key_L, modifiers: Qt.ControlModifier,
             before: function () { child("settingsFlightplan").autocompute = false },
             check: function () { compare(eventNames(), ["computeprofile"]) }},
            {tag: "I shows the point", key: Qt.Key_I, hover: "store",
             check: function () { verify(infoManager.html.indexOf("KEYFX") >= 0, infoManager.html) }},
            {tag: "W shows the waypoint", key: Qt.Key_W, hover: 1,
             check: function () { verify(infoManager.html.indexOf("<h1>Arrival") >= 0, infoManager.html) }},
            {tag: "( goes back", key: "(",
             before: function () { showPages(["BACKA", "BACKB"]) },
             check: function () { verify(infoManager.html.indexOf("BACKA") >= 0, infoManager.html) }},
            {tag: ") goes forward", key: ")",
             before: function () {
                 showPages(["BACKA", "BACKB"])
                 infoManager.setPrevious()
             },
             check: function () { verify(infoManager.html.indexOf("BACKB") >= 0, infoManager.html) }},
            {tag: "Ctrl+Alt+Shift+C copies the full route", key: Qt.Key_C,
             modifiers: Qt.ControlModifier | Qt.AltModifier | Qt.ShiftModifier,
             airports: true,
             check: function () { compareClipboard(0) }},
            {tag: "Ctrl+Shift+C copies the enroute part", key: Qt.Key_C, modifiers: Qt.ControlModifier | Qt.ShiftModifier,
             airports: true,
             check: function () { compareClipboard(1) }},
            {tag: "Ctrl+Shift+I copies the ICAO route", key: Qt.Key_I, modifiers: Qt.ControlModifier | Qt.ShiftModifier,
             airports: true,
             check: function () { compareClipboard(2) }},
            {tag: "Ctrl+Shift+W copies all waypoints", key: Qt.Key_W, modifiers: Qt.ControlModifier | Qt.ShiftModifier,
             airports: true,
             check: function () { compareClipboard(3) }},
            {tag: "Ctrl+Shift+P previews the print", key: Qt.Key_P, modifiers: Qt.ControlModifier | Qt.ShiftModifier,
             before: function () { testHelper.rejectNextModal() },
             check: function () { compare(testHelper.rejectedModal(), "QPrintPreviewDialog") }},
            {tag: "Print opens the print box", sequence: StandardKey.Print,
             before: function () { testHelper.rejectNextModal() },
             check: function () { compare(testHelper.rejectedModal(), "QPrintDialog") }},
            {tag: "A on a waypoint does nothing", key: Qt.Key_A, hover: 0,
             check: function () { compare(flightplan.count, 2) }},
            {tag: "Ctrl+L while autocompute is on does nothing", key: Qt.Key_L, modifiers: Qt.ControlModifier,
             before: function () { child("settingsFlightplan").autocompute = true },
             check: function () { compare(eventNames(), []) }},
            {tag: ") at the end of the history does nothing", key: ")",
             before: function () { showPages(["ENDA", "ENDB"]) },
             check: function () { verify(infoManager.html.indexOf("ENDB") >= 0, infoManager.html) }},
            {tag: "New asks first", sequence: StandardKey.New,
             check: function () { closeShown("saveBeforeNewDialog") }},
            {tag: "Open asks first", sequence: StandardKey.Open,
             check: function () { closeShown("saveBeforeOpenDialog") }},
            {tag: "Save of an unnamed plan asks for a name", sequence: StandardKey.Save,
             check: function () { closeShown("fileSaveAsDialog") }},
            {tag: "Save as asks for a name", sequence: StandardKey.SaveAs,
             check: function () { closeShown("fileSaveAsDialog") }},
            {tag: "Quit sends the statistics, then asks", sequence: StandardKey.Quit,
             check: function () {
                 compare(ga.flushes, 1)
                 closeShown("saveBeforeQuitDialog")
             }}
        ]
    }

    function test_keysDoTheirAction(data) {
        loadPlan(2)
        ism.clear()
        var map = child("map")
        var zoom = map.zoomLevel
        if (data.zoom !== undefined)
            map.zoomLevel = data.zoom
        if (data.select !== undefined)
            ism.selectFromRoute(data.select)
        if (data.hover === "store")
            ism.setHovered(true, testHelper.addPoint(4, 47.5, 2.5, "KEYFX"))
        else if (data.hover !== undefined)
            ism.setHovered(true, flightplan.uidAt(data.hover))
        if (data.sequence !== undefined) {
            standardKey.sequence = data.sequence
            if (standardKey.nativeText === "")
                skip("no such standard key on this platform")
        }
        if (data.airports)
            loadAirports()
        var autocompute = child("settingsFlightplan").autocompute
        if (data.before)
            data.before()
        ga.clear()
        copies = []
        testHelper.setClipboardText("")
        activate()
        map.forceActiveFocus()
        if (data.sequence !== undefined)
            keySequence(data.sequence)
        else
            keyClick(data.key, data.modifiers !== undefined ? data.modifiers : Qt.NoModifier)
        data.check()
        compare(shown, [], "dialogs left unchecked")
        ism.setHovered(false, "")
        ism.clear()
        map.zoomLevel = zoom
        child("settingsFlightplan").autocompute = autocompute
    }

    // Reads what a standard key is on this platform.
    Shortcut {
        id: standardKey
        enabled: false
    }

    // Two airports and a fix between: each copy gives its own text.
    function loadAirports() {
        document.niew()
        flightplan.append(testHelper.addAirport(49.0, 2.55, "LFPG"))
        flightplan.append(testHelper.addPoint(4, 46, 5, "CLIPX"))
        flightplan.append(testHelper.addAirport(43.66, 7.21, "LFMN"))
        compare(flightplan.count, 3)
    }

    function eventNames() {
        return ga.events.map(function (event) { return event.name })
    }

    // Pages of new points, the last one shown.
    function showPages(codes) {
        for (var i = 0; i < codes.length; ++i)
            infoManager.showPointInfo(testHelper.addPoint(4, -30, 100 + i, codes[i]))
    }

    // The key made the exporter copy its own text, once.
    function compareClipboard(n) {
        compare(copies, [21 + n])
        var copied = testHelper.clipboardText()
        verify(copied !== "")
        exporter.clipboard(n)
        compare(copied, testHelper.clipboardText())
    }

    // The one box the key showed, closed again.
    function closeShown(name) {
        compare(shown, [name])
        shown = []
        var box = child(name)
        box.close()
        tryVerify(function () { return !box.visible })
        wait(0)
    }

    function test_lettersStayInTheTextField_data() {
        return [{tag: "a text field", name: ""}, {tag: "the point search", name: "searchField"}]
    }

    // Typed into a text field, the letters of single-key entries stay text.
    function test_lettersStayInTheTextField(data) {
        loadPlan(2)
        ism.setHovered(true, flightplan.uidAt(0))
        activate()
        var fired = []
        var watched = [[child("routeMenu"), "Add point to the route"], [child("routeMenu"), "Add or remove point"],
                       [child("viewMenu"), "Previous info item"]]
        var handlers = watched.map(function (pair) {
            var handler = function () { fired.push(pair[1]) }
            entry(pair[0], pair[1]).triggered.connect(handler)
            return handler
        })
        var field = data.name ? child(data.name) : fieldComponent.createObject(win.contentItem)
        field.text = ""
        field.forceActiveFocus()
        verify(field.activeFocus)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_ParenLeft, Qt.ShiftModifier)
        compare(field.text, "a (")
        compare(flightplan.count, 2)
        compare(fired, [])
        for (var i = 0; i < watched.length; ++i)
            entry(watched[i][0], watched[i][1]).triggered.disconnect(handlers[i])
        field.text = ""
        if (!data.name)
            field.destroy()
        ism.setHovered(false, "")
    }

    function test_themeEntries() {
        var menu = child("themeMenu")
        compare(entries(menu), themeManager.list)
        var combo = child("themeComboBox")
        for (var i = 0; i < menu.items.length; ++i)
            compare(menu.items[i].checked, i === combo.currentIndex)
    }

    function startingWith(menu, text) {
        for (var i = 0; i < menu.items.length; ++i) {
            if (menu.items[i].text.startsWith(text))
                return menu.items[i]
        }
        fail("no entry " + text)
    }

    // Exactly one zoom step each, none beyond the map's limits.
    function test_zoomEntries() {
        var map = child("map")
        var menu = child("mapMenu")
        var zoomIn = startingWith(menu, "Zoom in\t")
        var zoomOut = startingWith(menu, "Zoom out\t")
        var start = map.zoomLevel
        map.zoomLevel = 7.5
        zoomIn.triggered()
        compare(map.zoomLevel, 8.5)
        zoomOut.triggered()
        compare(map.zoomLevel, 7.5)
        compare([zoomIn.enabled, zoomOut.enabled], [true, true])
        map.zoomLevel = map.maximumZoomLevel
        compare([zoomIn.enabled, zoomOut.enabled], [false, true])
        map.zoomLevel = map.minimumZoomLevel
        compare([zoomIn.enabled, zoomOut.enabled], [true, false])
        map.zoomLevel = start
    }

    function test_inspiration() {
        var menu = child("inspirationMenu")
        var titles = entries(menu)
        compare(titles, ["Europe", "North America", "South America", "Asia", "Africa", "Oceanic", "-",
                         "Add random airport", "Add two random airports"])
        var counts = [15, 9, 5, 6, 6, 9]
        for (var i = 0; i < 6; ++i)
            compare(menu.items[i].subMenu.items.length, counts[i], titles[i])
        // The test store holds no airport: the plan empties, nothing else.
        loadPlan(2)
        menu.items[0].subMenu.items[0].triggered()
        compare(flightplan.count, 0)
        entry(menu, "Add two random airports").triggered()
        compare(flightplan.count, 0)
    }

    function planUids() {
        var out = []
        for (var i = 0; i < flightplan.count; ++i)
            out.push(flightplan.uidAt(i))
        return out
    }

    // Over a store holding three airports; Vienna is not one of them.
    function test_inspirationOnAStore() {
        testHelper.addAirport(49.0, 2.55, "LFPG")
        testHelper.addAirport(43.66, 7.21, "LFMN")
        testHelper.addAirport(45.72, 5.08, "LFLL")
        var europe = child("inspirationMenu").items[0].subMenu
        var nice = entry(europe, "Paris Charles De Gaulle - Nice Côte d'Azur")
        loadPlan(10)
        nice.triggered()
        compare(planUids(), ["LFPG", "LFMN"])
        tryCompare(ism, "currentTableRow", 0)
        nice.triggered()
        compare(planUids(), ["LFPG", "LFMN"])
        // An arrival the store lacks: the departure alone.
        entry(europe, "Paris Charles De Gaulle - Wien Schwechat").triggered()
        compare(planUids(), ["LFPG"])
        document.niew()
        entry(child("inspirationMenu"), "Add random airport").triggered()
        compare(flightplan.count, 1)
        verify(["LFPG", "LFMN", "LFLL"].indexOf(flightplan.uidAt(0)) >= 0, flightplan.uidAt(0))
        document.niew()
        entry(child("inspirationMenu"), "Add two random airports").triggered()
        verify(flightplan.count === 1 || flightplan.count === 2, flightplan.count)
        document.niew()
    }

    Component {
        id: pointRows
        ListView {
            width: 200
            height: 200
            model: ListModel {
                ListElement { role_uid: "LF/ENRT/MTG"; role_code: "MTG"; role_type: 2; role_type_string: "VOR"; role_bounding: "" }
            }
            delegate: Item {
                width: 200
                height: 20
                property alias loader: loader
                MenuLoader {
                    id: loader
                    sourceComponent: Component { PointContextMenu { roles: model } }
                }
            }
        }
    }

    function test_pointContextMenu() {
        var view = pointRows.createObject(win.contentItem)
        waitForRendering(view)
        var row = view.itemAtIndex(0)
        row.loader.popup(10, 10)
        var menu = row.loader.item
        verify(menu !== null)
        var texts = []
        var enabled = []
        for (var i = 0; i < menu.count; ++i) {
            texts.push(menu.itemAt(i).text !== undefined ? menu.itemAt(i).text : "-")
            enabled.push(menu.itemAt(i).enabled)
        }
        compare(texts, ["VOR MTG", "VOR information", "Select MTG", "Fit to zoom", "More info...", "-",
                        "Flight plan", "Add MTG to route", "Remove MTG", "Start with MTG", "End with MTG"])
        compare(enabled, [false, true, true, true, false, true, false, true, false, true, true])
        grab("point-context-menu")
        menu.close()
        view.destroy()
    }

    function grab(name) {
        var image = grabImage(win.contentItem.parent)
        image.save(testHelper.artefactFolder() + "/menu-" + name + "-" + Qt.platform.pluginName + ".png")
    }

    Component {
        id: waypointRows
        ListView {
            width: 200
            height: 200
            model: ListModel {
                ListElement { role_uid: "LF/ENRT/OKIPA"; role_code: "OKIPA"; role_type: 4; role_type_string: "FIX"
                    role_index: 0; role_runway: ""; role_available_runways: 0; role_procedure_uid: ""
                    role_procedure_type: ""; role_procedure_identifier: ""; role_procedure_all_transitions: 0
                    role_available_procedures: 0 }
            }
            delegate: Item {
                width: 200
                height: 20
                property alias loader: loader
                MenuLoader {
                    id: loader
                    sourceComponent: Component { WaypointContextMenu { roles: model } }
                }
            }
        }
    }

    // A fix has no runway ends: the submenu goes and leaves no gap.
    function test_waypointContextMenuOfAFix() {
        loadPlan(1)
        var view = waypointRows.createObject(win.contentItem)
        waitForRendering(view)
        var row = view.itemAtIndex(0)
        row.loader.popup(10, 10)
        var menu = row.loader.item
        verify(menu !== null)
        wait(0)
        var texts = []
        var enabled = []
        for (var i = 0; i < menu.count; ++i) {
            texts.push(menu.itemAt(i).text)
            enabled.push(menu.itemAt(i).enabled)
        }
        compare(texts, ["Waypoint OKIPA", "FIX information", "Waypoint info", "Edit waypoint...", "SID/STAR...",
                        "Remove waypoint", "Move up", "Move down", "Duplicate waypoint"])
        compare(enabled, [false, true, true, true, true, true, false, false, true])
        grab("waypoint-context-menu")
        menu.close()
        view.destroy()
    }

    // Between the two separators, in list order, the current one marked.
    function test_airplaneEntriesFollowTheList() {
        var menu = child("airplanesMenu")
        function names() {
            var texts = entries(menu)
            return texts.slice(2, texts.length - 2)
        }
        compare(entries(menu)[0], "Connect to simulator")
        var before = names()
        compare(before.length, airplanes.rowCount())
        compare(before[0], "Airbus A320-200")
        var added = airplanes.add()
        verify(added >= 0)
        compare(names().length, before.length + 1)
        var start = airplanes.currentIndex
        menu.items[2 + added].triggered()
        compare(airplanes.currentIndex, added)
        for (var i = 0; i < airplanes.rowCount(); ++i)
            compare(menu.items[2 + i].checked, i === added)
        // Renamed to sort first: the entries follow the list's new order and
        // the mark stays on the current airplane.
        airplanes.set("manufacturer", added, "Aaaa", true)
        airplanes.set("name", added, "First", true)
        airplanes.sortAlphabetically()
        var order = []
        for (var j = 0; j < airplanes.rowCount(); ++j)
            order.push(airplanes.get("manufacturer", j) + " " + airplanes.get("name", j))
        compare(names(), order)
        var now = airplanes.currentIndex
        for (var k = 0; k < airplanes.rowCount(); ++k)
            compare(menu.items[2 + k].checked, k === now, names()[k])
        airplanes.remove(now)
        compare(names(), before)
        airplanes.currentIndex = Math.min(start, airplanes.rowCount() - 1)
    }

    function test_helpOpensItsPages_data() {
        return [{tag: "manual", text: "Manual...", key: "ui/manualUrl"},
                {tag: "faq", text: "FAQ...", key: "ui/faqUrl"}]
    }

    function test_helpOpensItsPages(data) {
        var before = testHelper.openedUrls.length
        entry(child("helpMenu"), data.text).triggered()
        tryCompare(testHelper.openedUrls, "length", before + 1)
        compare(testHelper.openedUrls[before], reader.value(data.key, settings.defaultValue(data.key)))
    }
}
