import QtQuick
import QtTest
import Corvane.BaseItem 1.0
import Corvane.Exporter 1.0
import Corvane.Point 1.0
import Corvane.Procedure 1.0
import Corvane.Segment 1.0
import Corvane.Taxiname 1.0
import Corvane.Waypoint 1.0

TestCase {
    name: "RegisteredTypes"

    function test_enumerations() {
        compare(Exporter.PDF, 20)
        compare(Exporter.SharedLink, 28)
        compare(Exporter.FullBriefing, 4)
        compare(Point.AIRP, 1)
        compare(Point.FIX, 11)
        compare(Point.COORD, 28)
        compare(Procedure.UNKNOWN, 0)
        compare(Procedure.SID, 1)
        compare(Procedure.STAR, 2)
        compare(Procedure.APPCH, 3)
        compare(Segment.LOW, 1)
        compare(Segment.HIGH, 2)
        compare(Segment.TRACK, 20)
        compare(Segment.NONE, 0)
        compare(Taxiname.OneWay, 0)
        compare(Taxiname.TwoWay, 1)
        compare(Waypoint.Altitude, 0xA0FFFF)
        compare(Waypoint.IndicatedAirSpeed, 0xA10000)
        compare(Waypoint.Comment, 0xA1000B)
        compare(Waypoint.RunwayEnd, 0xA10019)
        compare(Waypoint.ProcedureUID, 0xA10014)
        verify(BaseItem.MinZoom > 0x1FFFF - 1)
        verify(BaseItem.Bounding > 0x1FFFF - 1)
    }

    function test_instancesCannotBeCreated_data() {
        return [
            { tag: "BaseItem", source: "import Corvane.BaseItem 1.0; BaseItem {}" },
            { tag: "Exporter", source: "import Corvane.Exporter 1.0; Exporter {}" },
            { tag: "Point", source: "import Corvane.Point 1.0; Point {}" },
            { tag: "Procedure", source: "import Corvane.Procedure 1.0; Procedure {}" },
            { tag: "Segment", source: "import Corvane.Segment 1.0; Segment {}" },
            { tag: "Taxiname", source: "import Corvane.Taxiname 1.0; Taxiname {}" },
            { tag: "Waypoint", source: "import Corvane.Waypoint 1.0; Waypoint {}" },
        ]
    }

    function test_instancesCannotBeCreated(data) {
        var failed = false
        try {
            Qt.createQmlObject(data.source, this)
        } catch (e) {
            failed = true
        }
        verify(failed)
    }
}
