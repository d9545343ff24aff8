import QtQuick
import QtTest

// The route as a user works it with real input: dragging rows of the route
// table, typing in the route generator right after Ctrl+G, and the
// "Get inspired" button of the empty plan.
TestCase {
    id: test
    name: "RouteFlows"

    readonly property var route: ["LFAA", "LF/ENRT/MID", "LF/ENRT/ZULU1", "LFBB", "LFPG"]

    ProgramWindow {
        id: program
        test: test
    }

    UserInput {
        id: user
        test: test
    }

    function initTestCase() {
        program.open()
    }

    function cleanupTestCase() {
        program.close()
    }

    function init() {
        program.activate()
    }

    function makeRoute() {
        flightplan.clear()
        for (const uid of route)
            verify(flightplan.append(uid))
        compare(flightplan.count, route.length)
        // The last row added is selected (the table scrolls to it); then the
        // first is, as by a click, and the table settles at its top.
        tryCompare(ism, "currentTableRow", route.length - 1, 5000)
        ism.selectFromRoute(0)
        tryCompare(ism, "currentTableRow", 0, 5000)
        var table = program.child("tableView")
        table.positionViewAtBeginning()
        tryVerify(function () { return !table.moving }, 5000)
        wait(500)
    }

    function codes() {
        var out = []
        for (var i = 0; i < flightplan.count; ++i)
            out.push(flightplan.codeAt(i))
        return out.join(" ")
    }

    // The shown route row of a plan row (its mouse area).
    function routeRow(index) {
        var rows = program.shownItems(function (item) {
            return item.objectName === "rowArea" && item.parent && item.parent.index === index
        })
        verify(rows.length === 1, "row " + index + " is not shown")
        var table = program.child("tableView")
        var centre = rows[0].mapToItem(table, rows[0].width / 2, rows[0].height / 2)
        verify(centre.y > 0 && centre.y < table.height, "row " + index + " is scrolled out of the table")
        return rows[0]
    }

    // Pressed, moved 10-20-30-20-10-0 px down and back, released where it started.
    function test_1_dragDownAndBack_data() {
        return [
            {tag: "0.1 s a step", pause: 0.1},
            {tag: "0.2 s a step", pause: 0.2},
        ]
    }

    function test_1_dragDownAndBack(data) {
        makeRoute()
        var before = codes()
        for (var attempt = 0; attempt < 3; ++attempt) {
            user.drag(routeRow(1), [10, 20, 30, 20, 10, 0], data.pause)
            wait(700)
            compare(codes(), before, "try " + (attempt + 1))
        }
    }

    // A real move: the first row dropped on the third.
    function test_2_dragMoves() {
        makeRoute()
        user.drag(routeRow(0), [10, 20, 30, 40, 50, 60, 70, 80], 0.1)
        tryVerify(function () { return codes() === "MID ZULU1 LFAA LFBB LFPG" }, 3000, codes())
    }

    function test_3_generatorTakesTypingAtOnce() {
        var dialog = program.child("generatorDialog")
        for (var opening = 0; opening < 3; ++opening) {
            flightplan.clear()
            program.activate()
            testHelper.clearMessages()
            user.key("ctrl+g")
            tryCompare(dialog, "opened", true)
            var box = program.child("departureBox", dialog)
            // No click: the box has the keys from the opening on.
            user.type("lfaa")
            tryVerify(function () { return box.editText.toUpperCase().startsWith("LFAA") }, 3000,
                      "typed text lost: '" + box.editText + "', opening " + (opening + 1))
            user.key("Return")
            tryVerify(function () { return box.valid }, 3000)
            compare(box.currentValue, "LFAA")
            var warnings = testHelper.messages().filter(function (m) {
                return m.startsWith("Cannot set") || m.indexOf("not found in database") >= 0
            })
            compare(warnings, [], "opening " + (opening + 1))
            if (opening === 0)
                program.grab("routeflows-generator")
            user.key("Escape")
            tryCompare(dialog, "visible", false)
        }
    }

    function test_4_getInspired() {
        flightplan.clear()
        var button = null
        tryVerify(function () { return (button = program.shown("inspired")) !== null }, 5000, "no Get inspired button")
        user.click(button)
        tryVerify(function () { return testHelper.shownMenuEntries().indexOf("Europe") >= 0 }, 5000,
                  "the inspiration menu did not open")
        var entries = testHelper.shownMenuEntries()
        for (const region of ["Europe", "North America", "South America", "Asia", "Africa", "Oceanic",
                              "Add random airport", "Add two random airports"])
            verify(entries.indexOf(region) >= 0, region)
        wait(300)
        verify(testHelper.grabScreen(testHelper.artefactFolder() + "/routeflows-inspired.png"))
        user.clickScreen(testHelper.menuEntryPoint("Europe"))
        var pair = "Paris Charles De Gaulle - Nice Côte d'Azur"
        var at = []
        tryVerify(function () { return (at = testHelper.menuEntryPoint(pair)).length === 2 }, 5000, pair)
        user.clickScreen(at)
        // The store holds LFPG only: the plan gets it, the missing LFMN is refused.
        tryCompare(flightplan, "count", 1)
        compare(flightplan.codeAt(0), "LFPG")
    }
}
