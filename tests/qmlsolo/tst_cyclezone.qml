import QtQuick
import QtTest
import "qrc:/qml/js/utility.js" as Utility

// Run once per time zone (TZ): a summer-time change lies between the
// reference date and these dates in both.
TestCase {
    name: "CycleInTimeZone"

    function test_cycleChangesAtLocalMidnight_data() {
        return [
            {tag: "16 April 2026 00:30", date: new Date(2026, 3, 16, 0, 30), cycle: 2604},
            {tag: "15 April 2026 23:30", date: new Date(2026, 3, 15, 23, 30), cycle: 2603},
            {tag: "16 April 2026 23:59", date: new Date(2026, 3, 16, 23, 59), cycle: 2604},
            {tag: "22 January 2026 00:00", date: new Date(2026, 0, 22, 0, 0), cycle: 2601},
        ]
    }

    function test_cycleChangesAtLocalMidnight(data) {
        compare(Utility.currentCycle(data.date), data.cycle)
    }

    // The run really is in a zone with summer time.
    function test_zoneHasSummerTime() {
        verify(new Date(2026, 0, 22).getTimezoneOffset() !== new Date(2026, 3, 16).getTimezoneOffset())
    }
}
