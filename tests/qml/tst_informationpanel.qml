import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/qml"
import "qrc:/qml/panel"

// The panel reaches the details and procedure services by name: the doubles
// here keep a history with scroll positions and record the calls.
Item {
    id: root
    width: 400
    height: 500

    QtObject {
        id: infoManager
        property string html
        property var pages: []
        property int current: -1
        property bool hasPrevious: current > 0
        property bool hasNext: current >= 0 && current < pages.length - 1
        property var links: []
        property int tips: 0
        signal updated

        function reset() {
            pages = []
            current = -1
            links = []
            tips = 0
        }
        function show(text) {
            const kept = pages.slice(0, current + 1)
            kept.push({ html: text, position: 0 })
            pages = kept
            current = kept.length - 1
            html = text
            updated()
        }
        function showTip() {
            ++tips
            show("<p>Quick tip</p>")
        }
        function linkTo(link) { links.push(link) }
        function saveCurrentPosition(position) {
            if (current >= 0)
                pages[current].position = position
        }
        function recallPosition() { return current >= 0 ? pages[current].position : 0 }
        function move(by) {
            current += by
            html = pages[current].html
            updated()
        }
        function setPrevious() { move(-1) }
        function setNext() { move(1) }
    }

    QtObject {
        id: procedureManager
        property var procedures: []
        function setProcedure(uid) { procedures.push(uid) }
    }

    Component {
        id: panelComponent
        InformationPanel {
            width: 400
            height: 500
        }
    }

    function longPage(name) {
        let text = "<h1>" + name + "</h1>"
        for (let i = 0; i < 80; ++i)
            text += "<p>" + name + " line " + i + "</p>"
        return text
    }

    TestCase {
        name: "InformationPanel"
        when: windowShown

        property var panel: null

        function init() {
            infoManager.reset()
            panel = createTemporaryObject(panelComponent, root)
            verify(panel)
            waitForRendering(panel)
        }

        function test_startsWithTip() {
            compare(infoManager.tips, 1)
            verify(panel.textArea.text.indexOf("Quick tip") >= 0)
            verify(!panel.previousButton.enabled)
            verify(!panel.nextButton.enabled)
        }

        function test_historyKeepsPosition() {
            infoManager.show(root.longPage("Alpha"))
            waitForRendering(panel)
            panel.scrollBar.position = 0.5 - panel.scrollBar.size / 2
            const kept = panel.scrollBar.position
            verify(kept > 0.2)
            infoManager.show("<p>Bravo</p>")
            tryCompare(panel.scrollBar, "position", 0)
            verify(panel.previousButton.enabled)
            mouseClick(panel.previousButton)
            verify(panel.textArea.text.indexOf("Alpha line 79") >= 0)
            tryVerify(function () { return Math.abs(panel.scrollBar.position - kept) < 0.001 }, 1000,
                      "position " + panel.scrollBar.position + " kept " + kept)
            verify(panel.nextButton.enabled)
        }

        function test_links() {
            infoManager.show("<p><a href=\"PROCEDURE>KSEA-SID-ONE\">SID</a> <a href=\"http://127.0.0.1:9/x\">web</a></p>")
            waitForRendering(panel)
            const before = panel.textArea.text
            // The pointer sweeps down over the first word, the procedure link.
            const r = panel.textArea.positionToRectangle(1)
            for (let y = 0; y < 60 && procedureManager.procedures.length === 0; y += 2)
                mouseMove(panel.textArea, r.x, y)
            tryCompare(procedureManager.procedures, "length", 1)
            compare(procedureManager.procedures[0], "KSEA-SID-ONE")
            mouseMove(panel, 390, 490)
            compare(procedureManager.procedures.length, 1)
            // A hover of an empty link or another kind calls nothing.
            panel.textArea.linkHovered("")
            panel.textArea.linkHovered("PROCEDURE")
            panel.textArea.linkHovered("POINT>X")
            compare(procedureManager.procedures.length, 1)
            panel.textArea.linkActivated("http://127.0.0.1:9/x")
            compare(infoManager.links, ["http://127.0.0.1:9/x"])
            compare(panel.textArea.text, before)
        }

        function test_imageLoadsNothing() {
            const path = "/panel-image"
            testHelper.serve(path, 200, "x")
            infoManager.show("<p>" + "&lt;img src=" + testHelper.serverUrl(path) + "&gt;" + "</p>")
            waitForRendering(panel)
            wait(200)
            compare(testHelper.requestCount(path), 0)
            verify(panel.textArea.getText(0, panel.textArea.length).indexOf("<img src=") >= 0)
        }
    }
}
