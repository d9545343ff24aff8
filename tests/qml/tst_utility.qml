import QtQuick
import QtTest
import "qrc:/qml/js/utility.js" as Utility

TestCase {
    name: "Utility"

    function test_urlToPath_data() {
        return [
            {tag: "drive letter", url: "file:///C:/My%20Plans/a.fpxml", path: "C:/My Plans/a.fpxml"},
            {tag: "unix", url: "file:///Users/me/a%20b.fms", path: "/Users/me/a b.fms"},
            {tag: "plain text", url: "a%20b", path: "a b"},
            {tag: "broken escape", url: "file:///tmp/100%", path: "/tmp/100%"},
            {tag: "broken escape inside", url: "file:///tmp/%zz/a%20b", path: "/tmp/%zz/a%20b"},
        ]
    }

    function test_urlToPath(data) {
        compare(Utility.urlToPath(data.url), data.path)
    }

    function test_urlToPathOfAUrlValue() {
        var url = Qt.resolvedUrl("file:///tmp/a%20b%23c")
        compare(Utility.urlToPath(url), "/tmp/a b#c")
    }

    function test_pathToUrl_data() {
        return [
            {tag: "blank", path: "/Users/me/My Plans", url: "file:///Users/me/My%20Plans"},
            {tag: "hash", path: "/Plans #2", url: "file:///Plans%20%232"},
            {tag: "question mark", path: "/a?b", url: "file:///a%3Fb"},
            {tag: "percent", path: "/100%/x", url: "file:///100%25/x"},
            {tag: "accent", path: "/café", url: "file:///caf%C3%A9"},
            {tag: "drive letter", path: "C:/My Plans", url: "file:///C:/My%20Plans"},
        ]
    }

    function test_pathToUrl(data) {
        compare(Utility.pathToUrl(data.path), data.url)
    }

    function test_roundTrip_data() {
        return [
            {tag: "blank", path: "/home/me/My Plans/a b.fpxml"},
            {tag: "hash", path: "/home/me/Plans #2/x.fpxml"},
            {tag: "question mark", path: "/home/me/why?/x.fms"},
            {tag: "percent", path: "/home/me/100%/%20.fms"},
            {tag: "accent", path: "/home/me/été/é.fpxml"},
            {tag: "drive letter", path: "C:/Users/me/Plans #1/a b.fpxml"},
            {tag: "root", path: "/"},
        ]
    }

    function test_roundTrip(data) {
        compare(Utility.urlToPath(Utility.pathToUrl(data.path)), data.path)
    }

    // A proposed file URL survives Qt's own URL type too.
    function test_roundTripThroughAUrlValue() {
        var path = "/home/me/Plans #2/a b?.fpxml"
        var url = Qt.resolvedUrl(Utility.pathToUrl(path))
        compare(Utility.urlToPath(url), path)
    }

    // What Qt's own dialogs need to list a folder: the URL's local path,
    // read back as a URL, gives the folder again.
    function test_listingUrl_data() {
        return [
            {tag: "plain", path: "/home/pilot/Plans", url: "file:///home/pilot/Plans"},
            {tag: "hash", path: "/home/pilot/Plans #2", url: "file:///home/pilot/Plans%20%25232"},
            {tag: "question mark", path: "/tmp/why?", url: "file:///tmp/why%253F"},
            {tag: "percent", path: "/tmp/100%41", url: "file:///tmp/100%252541"},
        ]
    }

    function test_listingUrl(data) {
        compare(Utility.listingUrl(Utility.pathToUrl(data.path)), data.url)
    }

    function test_bothCases_data() {
        return [
            {tag: "one suffix", filters: ["FMS files (*.fms)"], expected: ["FMS files (*.fms *.FMS)"]},
            {tag: "two suffixes", filters: ["Images (*.jpg *.png)"], expected: ["Images (*.jpg *.png *.JPG *.PNG)"]},
            {tag: "all files", filters: ["All (*)"], expected: ["All (*)"]},
            {tag: "already both", filters: ["X (*.a *.A)"], expected: ["X (*.a *.A)"]},
            {tag: "no globs", filters: ["Plain"], expected: ["Plain"]},
        ]
    }

    function test_bothCases(data) {
        compare(Utility.bothCases(data.filters), data.expected)
    }

    function test_hms_data() {
        return [
            {tag: "zero", seconds: 0, text: "00:00:00"},
            {tag: "59", seconds: 59, text: "00:00:59"},
            {tag: "hour", seconds: 3600, text: "01:00:00"},
            {tag: "3725", seconds: 3725, text: "01:02:05"},
            {tag: "hundred hours", seconds: 360000, text: "100:00:00"},
        ]
    }

    function test_hms(data) {
        compare(Utility.hms(data.seconds), data.text)
    }

    function test_currentCycle_data() {
        return [
            {tag: "21 January 2026", date: new Date(2026, 0, 21, 12, 0), cycle: 2513},
            {tag: "22 January 2026", date: new Date(2026, 0, 22, 0, 0), cycle: 2601},
            {tag: "15 December 2026", date: new Date(2026, 11, 15, 12, 0), cycle: 2612},
            {tag: "24 December 2026", date: new Date(2026, 11, 24, 12, 0), cycle: 2613},
            {tag: "21 January 2027", date: new Date(2027, 0, 21, 12, 0), cycle: 2701},
            {tag: "25 December 2025", date: new Date(2025, 11, 25, 12, 0), cycle: 2513},
            {tag: "24 December 2025", date: new Date(2025, 11, 24, 12, 0), cycle: 2512},
            {tag: "16 April 2026 00:30", date: new Date(2026, 3, 16, 0, 30), cycle: 2604},
            {tag: "15 April 2026 23:30", date: new Date(2026, 3, 15, 23, 30), cycle: 2603},
        ]
    }

    function test_currentCycle(data) {
        compare(Utility.currentCycle(data.date), data.cycle)
    }

    function test_currentCycleOfToday() {
        compare(Utility.currentCycle(), Utility.currentCycle(new Date()))
    }
}
