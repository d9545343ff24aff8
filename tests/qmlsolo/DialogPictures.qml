import QtQuick
import QtQuick.Controls.Material

// Saves the picture of a dialog under build/artefacts twice: in the window's
// light colours as "dialog-NAME.png" and in its dark ones as
// "dialog-NAME-dark.png".
QtObject {
    required property var test

    function setDark(dialog, dark) {
        dialog.Material.theme = dark ? Material.Dark : Material.Light
        dialog.Material.background = dark ? "#444" : "#EEE"
        dialog.Material.primary = dark ? "#333" : "#FFF"
        dialog.Material.accent = Material.Indigo
    }

    function save(dialog, name) {
        test.tryCompare(dialog, "opened", true)
        // The software renderer grabs a layered background as it was first
        // drawn: without its shadow layer it shows the current colours.
        var layered = dialog.background.layer.enabled
        dialog.background.layer.enabled = false
        for (const dark of [false, true]) {
            setDark(dialog, dark)
            test.waitForRendering(dialog.contentItem)
            test.grabImage(dialog.contentItem.parent)
                .save(testHelper.artefactFolder() + "/dialog-" + name + (dark ? "-dark" : "") + ".png")
        }
        setDark(dialog, false)
        dialog.background.layer.enabled = layered
    }
}
