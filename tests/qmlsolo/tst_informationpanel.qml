import QtQuick
import QtQuick.Controls
import QtTest
import Corvane.Point
import Corvane.Procedure
import "qrc:/qml"
import "qrc:/qml/panel"

// The panel over the program's details and procedure services and points of
// the test store; a run of its own, so that the history starts empty.
Item {
    id: root
    width: 400
    height: 150

    Component {
        id: panelComponent
        InformationPanel {
            width: 400
            height: 150
        }
    }

    TestCase {
        name: "InformationPanel"
        when: windowShown

        property var panel: null
        property string alpha
        property string bravo
        property string procedure

        function initTestCase() {
            alpha = testHelper.addPoint(Point.VOR, 45.0, 6.0, "QIA", "Alpha")
            bravo = testHelper.addPoint(Point.VOR, 45.5, 6.5, "QIB", "Bravo")
            const fix = testHelper.addPoint(Point.FIX, 45.2, 6.2, "QIFIX")
            procedure = testHelper.addProcedure("QIAP", "QIONE", Procedure.SID, [fix])
            verify(procedure !== "")
        }

        function init() {
            panel = createTemporaryObject(panelComponent, root)
            verify(panel)
            waitForRendering(panel)
        }

        function text() { return panel.textArea.getText(0, panel.textArea.length) }

        // Named first: the history is empty only at the start of the run.
        function test_a_startsWithTip() {
            verify(text() !== "")
            verify(!panel.previousButton.enabled)
            verify(!panel.nextButton.enabled)
        }

        function test_historyKeepsPosition() {
            infoManager.showPointInfo(alpha)
            waitForRendering(panel)
            verify(text().indexOf("QIA") >= 0)
            verify(panel.scrollBar.size < 0.5, "the page scrolls: " + panel.scrollBar.size)
            panel.scrollBar.position = 0.5
            // The view scrolls in whole pixels.
            const kept = panel.scrollBar.position
            verify(Math.abs(kept - 0.5) < 0.01, String(kept))
            infoManager.showPointInfo(bravo)
            waitForRendering(panel)
            verify(text().indexOf("QIB") >= 0)
            tryCompare(panel.scrollBar, "position", 0)
            verify(panel.previousButton.enabled)
            verify(!panel.nextButton.enabled)
            mouseClick(panel.previousButton)
            verify(text().indexOf("QIA") >= 0)
            tryVerify(function () { return Math.abs(panel.scrollBar.position - kept) < 0.001 }, 1000,
                      "position " + panel.scrollBar.position)
            verify(panel.nextButton.enabled)
            mouseClick(panel.nextButton)
            verify(text().indexOf("QIB") >= 0)
            tryCompare(panel.scrollBar, "position", 0)
        }

        function test_procedureHover() {
            procedureManager.removeAll()
            compare(procedureManager.pointuids, [])
            infoManager.html = "<p><a href=\"PROCEDURE>" + procedure + "\">QIONE</a> and some words after it</p>"
            waitForRendering(panel)
            // The pointer sweeps down over the first word, the procedure link.
            const r = panel.textArea.positionToRectangle(1)
            for (let y = 0; y < 60 && procedureManager.pointuids.length === 0; y += 2)
                mouseMove(panel.textArea, r.x, y)
            tryVerify(() => procedureManager.pointuids.length > 0)
            const drawn = procedureManager.pointuids
            // Leaving the link keeps it drawn.
            mouseMove(panel, 390, 140)
            compare(procedureManager.pointuids, drawn)
            // "PROCEDURE" without a UID, or another kind, does nothing.
            procedureManager.removeAll()
            panel.textArea.linkHovered("PROCEDURE")
            panel.textArea.linkHovered("PROCEDURE>")
            panel.textArea.linkHovered("POINT>" + alpha)
            compare(procedureManager.pointuids, [])
        }

        function test_webLink() {
            infoManager.showPointInfo(bravo)
            waitForRendering(panel)
            const before = text()
            const previous = infoManager.hasPrevious
            testHelper.clearOpenedUrls()
            panel.textArea.linkActivated("http://127.0.0.1:9/x")
            compare(testHelper.openedUrls, ["http://127.0.0.1:9/x"])
            compare(text(), before)
            compare(infoManager.hasPrevious, previous)
        }

        function test_pointNameIsText() {
            const path = "/panel-image"
            testHelper.serve(path, 200, "x")
            const name = "<img src=" + testHelper.serverUrl(path) + ">"
            const uid = testHelper.addPoint(Point.VOR, 44.0, 5.0, "QIIMG", name)
            infoManager.showPointInfo(uid)
            waitForRendering(panel)
            wait(200)
            compare(testHelper.requestCount(path), 0)
            verify(text().indexOf(name) >= 0, text())
        }
    }
}
