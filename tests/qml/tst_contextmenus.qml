import QtQuick
import QtQuick.Controls
import QtTest
import Corvane.Point
import "qrc:/qml/component"
import "qrc:/qml/menu"
import "qrc:/qml/map/rowroles.js" as RowRoles

// The context menus over doubles of the services they call: every call is
// recorded in order. Each menu is popped through its MenuLoader, as the rows
// and map layers do, and reads one object carrying the row's roles.
Item {
    id: root
    width: 600
    height: 600

    property var calls: []
    function record(text) { calls.push(text) }

    QtObject {
        id: flightplan
        property int count: 3
        property bool binding: true
        property QtObject general: QtObject {
            property var waypointuids: []
            property string bounding: "plan-box"
        }
        property QtObject terminal: QtObject {
            property var refused: []
            // Run by an insertion before it answers, as a plan that rebuilds its rows.
            property var onAdd: null
            function canAddTransition(uid, name) { return refused.indexOf(name) < 0 }
            function addTransition(uid, name) {
                root.record("addTransition " + uid + " " + name)
                if (onAdd)
                    onAdd()
                return 4
            }
            function removeProcedureWaypoints(uid) { root.record("removeProcedureWaypoints " + uid) }
        }
        function add(uid) { root.record("add " + uid) }
        function prepend(uid) { root.record("prepend " + uid) }
        function append(uid) { root.record("append " + uid) }
        function remove(what) { root.record("remove " + what) }
        function moveUp(row) { root.record("moveUp " + row) }
        function moveDown(row) { root.record("moveDown " + row) }
        function duplicate(row) { root.record("duplicate " + row) }
        function clear() { root.record("clear") }
        function reverse() { root.record("reverse") }
        function computeProfile() { root.record("computeProfile") }
    }
    QtObject {
        id: ism
        function selectFromUID(uid) { root.record("selectFromUID " + uid) }
        function selectFromRoute(row) { root.record("selectFromRoute " + row) }
    }
    QtObject {
        id: infoManager
        function showPointInfo(uid, section) { root.record("showPointInfo " + uid + (section ? " " + section : "")) }
        function showWaypointInfo(uid) { root.record("showWaypointInfo " + uid) }
        function showProcedureInfo(uid) { root.record("showProcedureInfo " + uid) }
        function showSegmentInfo(uid) { root.record("showSegmentInfo " + uid) }
        function showRunwayInfo(uid) { root.record("showRunwayInfo " + uid) }
    }
    QtObject {
        id: procedureManager
        function setProcedure(uid) { root.record("setProcedure " + uid) }
        function removeTransition(name) { root.record("removeTransition " + name) }
        function removeOtherTransitions(name) { root.record("removeOtherTransitions " + name) }
        function removeAll() { root.record("removeAll") }
    }
    QtObject {
        id: map
        function fitViewport(bounding) { root.record("fitViewport " + bounding) }
    }
    QtObject {
        id: waypointEditDialog
        property string code
        property int index: -1
        function open() { root.record("edit " + code + " " + index) }
    }
    QtObject {
        id: generatorDialog
        function open() { root.record("generator") }
    }
    QtObject {
        id: settingsFlightplan
        property bool autocompute: false
    }
    QtObject {
        id: mapMenu
        property bool movingMap: false
    }
    QtObject {
        id: xpconnect
        function disconnect() { root.record("disconnect") }
    }

    // The roles of one row of any of the models; a write to a written role
    // runs onWrite, as the plan that rebuilds the row.
    Component {
        id: rolesComponent
        QtObject {
            property var onWrite: null
            property string role_uid
            property string role_code
            property int role_type
            property string role_type_string
            property string role_bounding
            property int role_index
            property string role_runway
            property var role_available_runways: []
            property string role_procedure_uid
            property string role_procedure_type
            property string role_procedure_identifier
            property var role_procedure_all_transitions: []
            property var role_available_procedures: []
            property string role_uid_p0
            property string role_uid_p1
            property string role_code_p0
            property string role_code_p1
            property string role_name
            property string role_transition
            property string role_transitions_bounding
            onRole_runwayChanged: if (onWrite) onWrite()
            onRole_procedure_uidChanged: if (onWrite) onWrite()
        }
    }

    // A row holding a loader per menu, each as its opener declares it.
    Component {
        id: rowComponent
        Item {
            id: row
            property var roles: null
            property string kind
            readonly property var loader: ({ point: point, waypoint: waypoint, runways: runways, procedure: procedure,
                                             segment: segment, route: route, runway: runway, transition: transition,
                                             airplane: airplane })[kind]
            width: 300
            height: 30
            MenuLoader { id: point; sourceComponent: Component { PointContextMenu { roles: row.roles } } }
            MenuLoader { id: waypoint; sourceComponent: Component { WaypointContextMenu { roles: row.roles } } }
            MenuLoader { id: runways; sourceComponent: Component { RunwaysContextMenu { roles: row.roles } } }
            MenuLoader { id: procedure; sourceComponent: Component { ProcedureContextMenu { roles: row.roles } } }
            MenuLoader { id: segment; sourceComponent: Component { SegmentContextMenu { roles: row.roles } } }
            MenuLoader { id: route; sourceComponent: Component { RouteContextMenu {} } }
            MenuLoader { id: runway; sourceComponent: Component { RunwayContextMenu { roles: row.roles } } }
            MenuLoader { id: transition; sourceComponent: Component { TransitionContextMenu { roles: row.roles } } }
            MenuLoader { id: airplane; sourceComponent: Component { AirplaneContextMenu {} } }
        }
    }

    Component {
        id: leavingComponent
        MenuLoader {
            sourceComponent: Component {
                ContextMenu {
                    ContextMenuItem { text: "First" }
                    ContextMenuItem { text: "Left out"; populate: false }
                    ContextMenuSeparator { populate: false }
                    ContextMenuItem { text: "Last" }
                }
            }
        }
    }

    // Rows of a model that the plan double can reset: the row and its menu go.
    Component {
        id: viewComponent
        ListView {
            id: view
            property string kind
            width: 300
            height: 300
            delegate: Item {
                width: 300
                height: 30
                readonly property var loader: view.kind === "procedure" ? procedure : transition
                MenuLoader { id: procedure; sourceComponent: Component { ProcedureContextMenu { roles: modelData } } }
                MenuLoader { id: transition; sourceComponent: Component { TransitionContextMenu { roles: modelData } } }
            }
        }
    }

    TestCase {
        id: test
        name: "ContextMenus"
        when: windowShown

        readonly property string uid: "LF/ENRT/MTG"
        readonly property string sid: "LFPG/SID/AGOP1A"

        function init() {
            root.calls = []
            flightplan.count = 3
            flightplan.general.waypointuids = []
            flightplan.terminal.refused = []
            flightplan.terminal.onAdd = null
            settingsFlightplan.autocompute = false
            mapMenu.movingMap = false
            failOnWarning(/Error/)
        }

        function makeRoles(values) {
            return createTemporaryObject(rolesComponent, root, values || {})
        }

        function popup(kind, roles) {
            var row = createTemporaryObject(rowComponent, root, {kind: kind, roles: roles})
            row.loader.popup(10, 10)
            verify(row.loader.opened)
            // Entries left out go once the menu is complete.
            wait(0)
            return row
        }

        function close(row) {
            if (row.loader.item)
                row.loader.item.close()
            tryCompare(row.loader, "active", false)
        }

        function texts(menu) {
            var out = []
            for (var i = 0; i < menu.count; ++i) {
                var item = menu.itemAt(i)
                out.push(item.text === undefined ? "-" : item.text)
            }
            return out
        }

        function enabledOf(menu) {
            var out = []
            for (var i = 0; i < menu.count; ++i)
                out.push(menu.itemAt(i).enabled)
            return out
        }

        function subMenu(menu, title) {
            return subMenuEntry(menu, title).subMenu
        }

        function subMenuEntry(menu, title) {
            for (var i = 0; i < menu.count; ++i) {
                var item = menu.itemAt(i)
                if (item.subMenu && item.subMenu.title === title)
                    return item
            }
            fail("no submenu " + title + " in " + texts(menu).join("|"))
        }

        // Opened from its entry, as a pointer does, so that it lies beside its menu.
        function openSubMenu(menu, title) {
            var item = subMenuEntry(menu, title)
            mouseClick(item)
            tryCompare(item.subMenu, "opened", true)
            return item.subMenu
        }

        function entry(menu, text) {
            for (var i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i).text === text)
                    return menu.itemAt(i)
            }
            fail("no entry " + text + " in " + texts(menu).join("|"))
        }

        readonly property var waypointRoles: ({
            role_uid: "LF/ENRT/OKIPA", role_code: "OKIPA", role_type: Point.FIX, role_type_string: "FIX", role_index: 0
        })
        readonly property var airportRoles: ({
            role_uid: "LFPG", role_code: "LFPG", role_type: Point.AIRP, role_type_string: "Airport", role_index: 2,
            role_runway: "27R", role_available_runways: ["09L", "27R"]
        })
        readonly property var procedureRoles: ({
            role_procedure_uid: "LFPG/SID/AGOP1A", role_procedure_type: "SID", role_procedure_identifier: "AGOP1A",
            role_procedure_all_transitions: ["RW09", "RW27"],
            role_available_procedures: ["LFPG/SID/AGOP1A", "LFPG/SID/BUBLI1A"]
        })
        readonly property var segmentRoles: ({
            role_uid: "SEG1", role_code: "UN871", role_bounding: "box-S", role_uid_p0: "P0", role_uid_p1: "P1",
            role_code_p0: "AAA", role_code_p1: "BBB"
        })
        readonly property var transitionRoles: ({
            role_transition: "RW09", role_procedure_uid: "LFPG/SID/AGOP1A", role_procedure_identifier: "AGOP1A",
            role_transitions_bounding: "box-T"
        })

        // Title, entries and their enabling; then, for each entry (by row,
        // "a/b" for an entry of a submenu), the calls of a fresh menu's entry.
        function test_menus_data() {
            var vor = {role_uid: uid, role_code: "MTG", role_type: Point.VOR, role_type_string: "VOR", role_bounding: "box-MTG"}
            var airport = {role_uid: "LFPG", role_code: "LFPG", role_type: Point.AIRP, role_type_string: "Airport",
                           role_bounding: "box-LFPG"}
            return [
                {tag: "point, a VOR off the plan", kind: "point", roles: vor,
                 texts: ["VOR MTG", "VOR information", "Select MTG", "Fit to zoom", "More info...", "-", "Flight plan",
                         "Add MTG to route", "Remove MTG", "Start with MTG", "End with MTG"],
                 enabled: [false, true, true, true, false, true, false, true, false, true, true],
                 actions: [[1, ["showPointInfo " + uid]], [2, ["selectFromUID " + uid]], [3, ["fitViewport box-MTG"]],
                           [7, ["add " + uid]], [9, ["prepend " + uid]], [10, ["append " + uid]]]},
                {tag: "point, an airport in the plan", kind: "point", roles: airport, plan: ["LFPG"],
                 texts: ["Airport LFPG", "Airport information", "Select LFPG", "Fit to zoom", "More info...", "-",
                         "Flight plan", "Add LFPG to route", "Remove LFPG", "Start with LFPG", "End with LFPG"],
                 enabled: [false, true, true, true, true, true, false, false, true, false, false],
                 actions: [[8, ["remove LFPG"]], ["More info.../METAR", ["showPointInfo LFPG metar"]],
                           ["More info.../Runways", ["showPointInfo LFPG runways"]],
                           ["More info.../ATC", ["showPointInfo LFPG atcs"]],
                           ["More info.../SID/STAR", ["showPointInfo LFPG sidstars"]]]},
                {tag: "waypoint, a fix on the first row", kind: "waypoint", roles: waypointRoles,
                 texts: ["Waypoint OKIPA", "FIX information", "Waypoint info", "Edit waypoint...", "SID/STAR...",
                         "Remove waypoint", "Move up", "Move down", "Duplicate waypoint"],
                 enabled: [false, true, true, true, true, true, false, true, true],
                 actions: [[1, ["showPointInfo LF/ENRT/OKIPA"]], [2, ["showWaypointInfo LF/ENRT/OKIPA"]],
                           [3, ["edit OKIPA 0"]], [5, ["remove 0"]], [7, ["moveDown 0"]], [8, ["duplicate 0"]]]},
                {tag: "waypoint, an airport on the last row", kind: "waypoint", roles: airportRoles,
                 texts: ["Waypoint LFPG", "Airport information", "Waypoint info", "Edit waypoint...", "Runway...",
                         "SID/STAR...", "Remove waypoint", "Move up", "Move down", "Duplicate waypoint"],
                 enabled: [false, true, true, true, true, true, true, true, false, true],
                 actions: [[3, ["edit LFPG 2"]], [7, ["moveUp 2"]]]},
                {tag: "waypoint, the only one", kind: "waypoint", roles: waypointRoles, count: 1,
                 texts: ["Waypoint OKIPA", "FIX information", "Waypoint info", "Edit waypoint...", "SID/STAR...",
                         "Remove waypoint", "Move up", "Move down", "Duplicate waypoint"],
                 enabled: [false, true, true, true, true, true, false, false, true], actions: []},
                {tag: "procedure, none", kind: "procedure", roles: {},
                 texts: ["No procedure", "Information", "Insert transition...", "Remove", "Change procedure", "Choose..."],
                 enabled: [false, false, false, false, false, false], actions: []},
                {tag: "procedure, a SID", kind: "procedure", roles: procedureRoles, refused: ["RW27"],
                 texts: ["SID LFPG/SID/AGOP1A", "Show AGOP1A", "Insert transition...", "Remove AGOP1A",
                         "Change procedure", "Choose..."],
                 enabled: [false, true, true, true, false, true],
                 actions: [[1, ["showProcedureInfo " + sid]], [3, ["removeProcedureWaypoints " + sid]],
                           ["Insert transition.../RW09", ["addTransition " + sid + " RW09", "selectFromRoute 4",
                                                         "removeTransition RW09"]]]},
                {tag: "segment, second point in the plan", kind: "segment", roles: segmentRoles, plan: ["P1"],
                 texts: ["Segment UN871", "Show information", "Fit to zoom", "-", "First point AAA", "Select AAA",
                         "Add to the route", "Remove from route", "-", "Second point BBB", "Select BBB",
                         "Add to the route", "Remove from route"],
                 enabled: [false, true, true, true, false, true, true, false, true, false, true, false, true],
                 actions: [[1, ["showSegmentInfo SEG1"]], [2, ["fitViewport box-S"]], [5, ["selectFromUID P0"]],
                           [6, ["add P0"]], [10, ["selectFromUID P1"]], [12, ["remove P1"]]]},
                {tag: "route", kind: "route", roles: {},
                 texts: ["Route", "Generator", "Compute IAS/alt", "Clear route", "Reverse route", "-", "Fit to zoom"],
                 enabled: [false, true, true, true, true, true, true],
                 actions: [[1, ["generator"]], [2, ["removeAll", "computeProfile"]], [3, ["clear"]], [4, ["reverse"]],
                           [6, ["fitViewport plan-box"]]]},
                {tag: "route, one waypoint", kind: "route", roles: {}, count: 1,
                 texts: ["Route", "Generator", "Compute IAS/alt", "Clear route", "Reverse route", "-", "Fit to zoom"],
                 enabled: [false, false, false, false, false, true, true], actions: [[6, ["fitViewport plan-box"]]]},
                {tag: "route, autocompute on", kind: "route", roles: {}, autocompute: true,
                 texts: ["Route", "Generator", "Compute IAS/alt", "Clear route", "Reverse route", "-", "Fit to zoom"],
                 enabled: [false, true, false, true, true, true, true], actions: []},
                {tag: "runway", kind: "runway", roles: {role_uid: "RWY1", role_name: "09L/27R", role_bounding: "box-R"},
                 texts: ["Runway 09L/27R", "Show information", "Fit to zoom"], enabled: [false, true, true],
                 actions: [[1, ["showRunwayInfo RWY1"]], [2, ["fitViewport box-R"]]]},
                {tag: "transition", kind: "transition", roles: transitionRoles,
                 texts: ["Transition RW09", "Insert transition", "Hide RW09", "Show only RW09", "-", "Procedure AGOP1A",
                         "Show all transitions", "Fit to zoom"],
                 enabled: [false, true, true, true, true, false, true, true],
                 actions: [[1, ["addTransition " + sid + " RW09", "selectFromRoute 4", "removeTransition RW09"]],
                           [2, ["removeTransition RW09"]], [3, ["removeOtherTransitions RW09"]],
                           [6, ["setProcedure " + sid]], [7, ["fitViewport box-T"]]]},
                {tag: "transition, refused by the plan", kind: "transition", roles: transitionRoles, refused: ["RW09"],
                 texts: ["Transition RW09", "Insert transition", "Hide RW09", "Show only RW09", "-", "Procedure AGOP1A",
                         "Show all transitions", "Fit to zoom"],
                 enabled: [false, false, true, true, true, false, true, true], actions: []},
                {tag: "airplane", kind: "airplane", roles: {},
                 texts: ["Disconnect", "-", "Moving map"], enabled: [true, true, true], actions: [[0, ["disconnect"]]]}
            ]
        }

        function test_menus(data) {
            flightplan.count = data.count !== undefined ? data.count : 3
            flightplan.general.waypointuids = data.plan || []
            flightplan.terminal.refused = data.refused || []
            settingsFlightplan.autocompute = data.autocompute === true
            var roles = makeRoles(data.roles)
            var row = popup(data.kind, roles)
            var menu = row.loader.item
            compare(texts(menu), data.texts)
            compare(enabledOf(menu), data.enabled)
            // The window's content item: the menu lies on its overlay.
            tryCompare(menu, "opened", true)
            grabImage(root.parent).save(testHelper.artefactFolder() + "/contextmenu-" + data.tag.replace(/[^a-z]+/g, "-") + "-"
                                 + Qt.platform.pluginName + ".png")
            close(row)
            for (var i = 0; i < data.actions.length; ++i) {
                var what = data.actions[i][0]
                root.calls = []
                row.loader.popup(10, 10)
                wait(0)
                var item
                if (typeof what === "number") {
                    item = row.loader.item.itemAt(what)
                } else {
                    var path = what.split("/")
                    item = entry(subMenu(row.loader.item, path[0]), path.slice(1).join("/"))
                }
                verify(item.enabled, String(what))
                item.triggered()
                compare(root.calls, data.actions[i][1], String(what))
                close(row)
            }
        }

        // The plan's own list changes while the menu is open, and again before it opens.
        function test_menuShowsTheRowsCurrentState() {
            var roles = makeRoles({role_uid: uid, role_code: "MTG", role_type: Point.VOR, role_type_string: "VOR"})
            var row = popup("point", roles)
            compare(entry(row.loader.item, "Add MTG to route").enabled, true)
            flightplan.general.waypointuids = [uid]
            compare(entry(row.loader.item, "Add MTG to route").enabled, false)
            compare(entry(row.loader.item, "Remove MTG").enabled, true)
            close(row)
            roles.role_code = "MTG2"
            flightplan.general.waypointuids = []
            row.loader.popup(10, 10)
            compare(texts(row.loader.item)[0], "VOR MTG2")
            compare(entry(row.loader.item, "Remove MTG2").enabled, false)
            close(row)
        }

        // The runway ends exist while the submenu is shown; a choice writes the row's role.
        function test_runwayChoice() {
            var roles = makeRoles(airportRoles)
            var row = popup("runways", roles)
            var menu = row.loader.item
            compare(menu.title, "Runway...")
            compare(texts(menu), ["09L", "27R"])
            compare([menu.itemAt(0).checked, menu.itemAt(1).checked], [false, true])
            menu.itemAt(0).triggered()
            compare(roles.role_runway, "09L")
            // A choice closes the menu; opened again it marks the new end.
            close(row)
            row.loader.popup(10, 10)
            menu = row.loader.item
            compare([menu.itemAt(0).checked, menu.itemAt(1).checked], [true, false])
            // Hidden, the entries go (with the menu, once it has closed).
            menu.close()
            tryVerify(function () { return row.loader.item === null || menu.count === 0 })
            close(row)
            // Not an airport, or an empty plan: closed.
            roles.role_type = Point.FIX
            row = popup("runways", roles)
            verify(!row.loader.item.enabled)
            close(row)
        }

        // Hovering previews each procedure until one is chosen; the choice
        // writes the row's procedure, then shows the chosen one.
        // Hovering or the arrow keys light the entries up: each previews its
        // procedure until one is chosen; the choice writes the row's
        // procedure, then shows the chosen one.
        function test_procedureChoice() {
            var roles = makeRoles(procedureRoles)
            var row = popup("procedure", roles)
            var chooser = subMenu(row.loader.item, "Choose...")
            compare(chooser.count, 0)
            openSubMenu(row.loader.item, "Choose...")
            compare(texts(chooser), procedureRoles.role_available_procedures)
            compare([chooser.itemAt(0).checked, chooser.itemAt(1).checked], [true, false])
            verify(chooser.activeFocus)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Up)
            compare(root.calls, ["setProcedure " + sid, "setProcedure LFPG/SID/BUBLI1A", "setProcedure " + sid])
            root.calls = []
            keyClick(Qt.Key_Down)
            compare(chooser.itemAt(1).highlighted, true)
            root.calls = []
            chooser.itemAt(1).triggered()
            compare(roles.role_procedure_uid, "LFPG/SID/BUBLI1A")
            // Closing lights nothing up that would preview.
            tryCompare(row.loader, "active", false)
            compare(root.calls, ["showProcedureInfo LFPG/SID/BUBLI1A"])
            // Opened again, it previews again.
            root.calls = []
            row.loader.popup(10, 10)
            chooser = openSubMenu(row.loader.item, "Choose...")
            compare([chooser.itemAt(0).checked, chooser.itemAt(1).checked], [false, true])
            keyClick(Qt.Key_Down)
            compare(root.calls, ["setProcedure " + sid])
            close(row)
        }

        // The plan rebuilds its rows at the first call: the row's delegate
        // and its menu go, the remaining steps still run on the copied values.
        function test_actionsOutliveTheirRow_data() {
            return [
                {tag: "transition menu, insertion", kind: "transition", roles: transitionRoles, entry: "Insert transition",
                 calls: ["addTransition " + sid + " RW09", "selectFromRoute 4", "removeTransition RW09"]},
                {tag: "procedure menu, insertion", kind: "procedure", roles: procedureRoles,
                 entry: "Insert transition.../RW27",
                 calls: ["addTransition " + sid + " RW27", "selectFromRoute 4", "removeTransition RW27"]},
                {tag: "procedure menu, choice", kind: "procedure", roles: procedureRoles, entry: "Choose.../LFPG/SID/BUBLI1A",
                 calls: ["showProcedureInfo LFPG/SID/BUBLI1A"]}
            ]
        }

        function test_actionsOutliveTheirRow(data) {
            var roles = makeRoles(data.roles)
            var view = createTemporaryObject(viewComponent, root, {kind: data.kind})
            view.model = [roles]
            function reset() { view.model = [] }
            flightplan.terminal.onAdd = reset
            roles.onWrite = reset
            tryVerify(function () { return view.itemAtIndex(0) !== null })
            var row = view.itemAtIndex(0)
            row.loader.popup(10, 10)
            var menu = row.loader.item
            var item
            var path = data.entry.split("/")
            if (path.length === 1) {
                item = entry(menu, data.entry)
            } else {
                item = entry(openSubMenu(menu, path[0]), path.slice(1).join("/"))
            }
            item.triggered()
            compare(root.calls, data.calls)
            tryCompare(view, "count", 0)
        }

        // A map layer's row has no model object: its menu's choice goes back
        // through the model's data setter, at the row and with the role's number.
        function test_layerRowWritesThroughTheModel() {
            var model = {
                index: function (row, column) { return "row " + row + " column " + column },
                setData: function (index, value, role) { root.record("setData " + index + " " + value + " " + role) }
            }
            var roles = RowRoles.of({role_type: Point.AIRP, role_runway: "27R", role_available_runways: ["09L", "27R"]},
                                    model, 3, {role_runway: 77})
            // Handed over as a binding hands it, not copied through a property map.
            var row = createTemporaryObject(rowComponent, root, {kind: "runways"})
            row.roles = roles
            row.loader.popup(10, 10)
            compare([row.loader.item.itemAt(0).checked, row.loader.item.itemAt(1).checked], [false, true])
            row.loader.item.itemAt(0).triggered()
            compare(root.calls, ["setData row 3 column 0 09L 77"])
            close(row)
        }

        // Entries left out go once the menu is complete; a separator left out takes no room.
        function test_entriesLeftOut() {
            var loader = createTemporaryObject(leavingComponent, root)
            loader.popup(10, 10)
            var menu = loader.item
            tryCompare(menu, "count", 3)
            compare([menu.itemAt(0).text, menu.itemAt(2).text], ["First", "Last"])
            compare([menu.itemAt(1).visible, menu.itemAt(1).height], [false, 0])
            menu.close()
            tryCompare(loader, "active", false)
        }

        // One state with the map menu's entry, whichever side changes it.
        function test_movingMap() {
            var row = popup("airplane", null)
            var item = entry(row.loader.item, "Moving map")
            compare(item.checked, false)
            mapMenu.movingMap = true
            compare(item.checked, true)
            item.toggle()
            item.triggered()
            compare(mapMenu.movingMap, false)
            mapMenu.movingMap = true
            compare(item.checked, true)
            close(row)
        }
    }
}
