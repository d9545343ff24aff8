import QtQuick
import Qt.labs.settings
import "xplanetree.js" as Tree

// The program's main window over the small X-Plane store, started as the
// program starts it, raised and active for the user's input.
QtObject {
    id: fixture

    property var test: null
    property var window: null
    property int loads: 0

    property Settings reader: Settings {}

    function open() {
        var component = Qt.createComponent("qrc:/qml/app/DesktopWindow.qml")
        test.compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        test.verify(window !== null)
        window.quitApplication = function () {}
        test.tryVerify(function () { return window.visible })
        // The start-up load of the missing database, then its dialog, go first.
        test.tryCompare(test.findChild(window, "splash"), "visible", false, 10000)
        test.findChild(window, "databaseDialog").close()
        test.tryCompare(window, "dialog", false)
        reader.setValue("database/xpPath", Tree.write(testHelper, testHelper.tempFolder("xplane"), "2301"))
        reader.setValue("database/customData", 0)
        xploader.done.connect(function () { fixture.loads++ })
        xploader.loadAsync()
        test.tryCompare(fixture, "loads", 1, 30000)
        activate()
        return window
    }

    function activate() {
        window.raise()
        window.requestActivate()
        test.tryVerify(function () { return window.active }, 5000, "the window never became active")
        test.waitForRendering(window.contentItem)
    }

    function child(name, below) {
        var found = test.findChild(below || window, name)
        test.verify(found !== null, name)
        return found
    }

    // The shown items (pop-ups included) that pass the test, the top one last.
    function shownItems(accept, below) {
        var found = []
        function walk(item) {
            if (!item.visible || item.opacity <= 0)
                return
            if (accept(item))
                found.push(item)
            for (var i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(below || window.contentItem.parent)
        return found
    }

    function shown(name, below) {
        var found = shownItems(function (item) { return item.objectName === name }, below)
        return found.length > 0 ? found[found.length - 1] : null
    }

    // A shown button by its text, the top one.
    function button(text, below) {
        var found = shownItems(function (item) {
            return item.text === text && item.clicked !== undefined && item.enabled
        }, below)
        return found.length > 0 ? found[found.length - 1] : null
    }

    function grab(name) {
        var image = test.grabImage(window.contentItem.parent)
        image.save(testHelper.artefactFolder() + "/" + name + ".png")
    }

    function close() {
        if (window)
            window.destroy()
        window = null
    }
}
