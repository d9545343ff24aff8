import QtQuick

// The user's mouse and keyboard: real events through the X server (xdotool),
// with real pauses between them, at the screen points the items show.
QtObject {
    property var test: null
    // Seconds between two keys and after a move before a button goes down.
    property real pause: 0.06

    function run(args) {
        test.verify(testHelper.startInput(args), "xdotool did not start: " + args.join(" "))
        test.tryVerify(function () { return !testHelper.inputRunning() }, 30000, args.join(" "))
        test.compare(testHelper.inputExitCode(), 0, "xdotool " + args.join(" "))
        // The last events reach the window.
        test.wait(100)
    }

    // A point of an item (its centre by default) on the screen.
    function at(item, x, y) {
        var p = item.mapToGlobal(x === undefined ? item.width / 2 : x, y === undefined ? item.height / 2 : y)
        return [String(Math.round(p.x)), String(Math.round(p.y))]
    }

    function click(item, x, y, button) {
        run(["mousemove"].concat(at(item, x, y), ["sleep", "0.2", "click", String(button || 1)]))
    }

    function doubleClick(item, x, y) {
        run(["mousemove"].concat(at(item, x, y), ["sleep", "0.2", "click", "--repeat", "2", "--delay", "80", "1"]))
    }

    // A point of the screen, as [x, y].
    function clickScreen(point) {
        run(["mousemove", String(point[0]), String(point[1]), "sleep", "0.2", "click", "1"])
    }

    // Clicks the opener, then the entries of the native menus it opens, by their texts.
    function menuPath(opener, entries) {
        click(opener)
        for (var i = 0; i < entries.length; ++i) {
            var at = []
            test.tryVerify(function () { return (at = testHelper.menuEntryPoint(entries[i])).length === 2 }, 5000,
                           "no menu entry " + entries[i])
            clickScreen(at)
        }
    }

    function moveTo(item, x, y) {
        run(["mousemove"].concat(at(item, x, y), ["sleep", "0.2"]))
    }

    // Press on the item, move by each vertical offset from the press point
    // with `seconds` between the steps, and release at the last one.
    function drag(item, offsets, seconds) {
        var start = at(item)
        var args = ["mousemove"].concat(start, ["sleep", "0.3", "mousedown", "1"])
        for (var i = 0; i < offsets.length; ++i)
            args = args.concat(["sleep", String(seconds), "mousemove", start[0], String(Number(start[1]) + offsets[i])])
        run(args.concat(["sleep", String(seconds), "mouseup", "1"]))
    }

    // Keys by their X names, as "ctrl+i" or "Return".
    function key(sequence) {
        run(["key", "--delay", String(Math.round(pause * 1000)), sequence])
    }

    function type(text) {
        run(["type", "--delay", String(Math.round(pause * 1000)), text])
    }
}
