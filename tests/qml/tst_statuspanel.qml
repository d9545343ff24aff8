import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import "qrc:/qml"
import "qrc:/qml/panel"

Item {
    id: root
    width: 400
    height: 100

    Component {
        id: statusComponent
        StatusPanel {
            width: 400
            cycle: "2401"
            position: ""
        }
    }

    TestCase {
        name: "StatusPanel"
        when: windowShown

        property var status: null

        function init() {
            status = createTemporaryObject(statusComponent, root)
            verify(status)
        }

        function test_rest() {
            compare(status.label.text, "AIRAC 2401")
            compare(status.label.color, status.Material.primaryTextColor)
            compare(String(status.icon.source), "")
            status.position = "N45 E007"
            compare(status.label.text, "AIRAC 2401 | N45 E007")
            status.cycle = "2402"
            compare(status.label.text, "AIRAC 2402 | N45 E007")
            grabImage(status).save(testHelper.artefactFolder() + "/status-rest.png")
        }

        function test_states_data() {
            return [
                { tag: "notice", error: false, red: false, icon: "qrc:/fa/solid/message.svg" },
                { tag: "left out", error: undefined, red: false, icon: "qrc:/fa/solid/message.svg" },
                { tag: "string true", error: "true", red: false, icon: "qrc:/fa/solid/message.svg" },
                { tag: "one", error: 1, red: false, icon: "qrc:/fa/solid/message.svg" },
                { tag: "error", error: true, red: true, icon: "qrc:/fa/solid/triangle-exclamation.svg" }
            ]
        }

        function test_states(data) {
            if (data.error === undefined)
                status.message("<b>Exported</b>")
            else
                status.message("<b>Exported</b>", data.error)
            compare(status.label.text, "<b>Exported</b>")
            compare(status.label.textFormat, Text.PlainText)
            compare(status.label.color, data.red ? status.red : status.Material.accentColor)
            compare(String(status.icon.source), data.icon)
            compare(status.content.opacity, 1)
            verify(status.timer.running)
            // Changes at the time of a message wait for the rest line.
            status.position = "N1"
            compare(status.label.text, "<b>Exported</b>")
            grabImage(status).save(testHelper.artefactFolder() + "/status-" + data.tag.replace(" ", "-") + ".png")
        }

        function test_fade() {
            status.message("Done", false)
            wait(4500)
            verify(status.timer.running)
            compare(status.label.text, "Done")
            tryCompare(status.opacityAnimation, "running", true, 1500)
            tryCompare(status.opacityAnimation, "running", false, 1500)
            compare(status.label.text, "AIRAC 2401")
            compare(String(status.icon.source), "qrc:/fa/regular/message.svg")
            compare(status.content.opacity, 1)
        }

        function test_secondMessage() {
            status.message("First", false)
            wait(3000)
            status.message("Second", true)
            wait(4000)
            compare(status.label.text, "Second")
            verify(!status.opacityAnimation.running)
            tryCompare(status.label, "text", "AIRAC 2401", 3000)
        }

        function test_messageDuringFade() {
            status.message("First", false)
            tryCompare(status.opacityAnimation, "running", true, 6000)
            wait(300)
            verify(status.content.opacity < 1)
            status.message("Second", true)
            verify(!status.opacityAnimation.running)
            compare(status.content.opacity, 1)
            compare(String(status.icon.source), "qrc:/fa/solid/triangle-exclamation.svg")
            wait(1500)
            compare(status.label.text, "Second")
            compare(status.content.opacity, 1)
        }

        function test_hover() {
            status.message("Stay", false)
            mouseMove(status, 100, status.height / 2)
            tryCompare(status, "pointerOver", true)
            verify(!status.timer.running)
            wait(6000)
            compare(status.label.text, "Stay")
            // A message while paused fades even with the pointer resting.
            status.message("Again", false)
            verify(status.timer.running)
            // While paused, a position change shows the rest line at once.
            status.timer.stop()
            status.position = "N2"
            compare(status.label.text, "AIRAC 2401 | N2")
            mouseMove(root, 200, 90)
            tryCompare(status, "pointerOver", false)
            verify(status.timer.running)
        }
    }
}
