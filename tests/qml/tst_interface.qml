import QtQuick
import QtTest

// The names every binding of the window relies on from its first evaluation.
TestCase {
    name: "Interface"

    // Objects whose classes are not built yet: their rows are expected to fail
    // until the wiring creates them.
    readonly property var notYetBuilt: ({})

    function lookUp(read) {
        try {
            return read()
        } catch (e) {
            return null
        }
    }

    function test_objectProperties_data() {
        return [
            { tag: "ga", read: function() { return ga } },
            { tag: "constants", read: function() { return constants } },
            { tag: "settings", read: function() { return settings } },
            { tag: "translationManager", read: function() { return translationManager } },
            { tag: "unit", read: function() { return unit } },
            { tag: "generator", read: function() { return generator } },
            { tag: "database", read: function() { return database } },
            { tag: "exporter", read: function() { return exporter } },
            { tag: "xploader", read: function() { return xploader } },
            { tag: "netloader", read: function() { return netloader } },
            { tag: "tracks", read: function() { return tracks } },
            { tag: "ism", read: function() { return ism } },
            { tag: "infoManager", read: function() { return infoManager } },
            { tag: "airplanes", read: function() { return airplanes } },
            { tag: "printManager", read: function() { return printManager } },
            { tag: "procedureManager", read: function() { return procedureManager } },
            { tag: "themeManager", read: function() { return themeManager } },
            { tag: "flightplan", read: function() { return flightplan } },
            { tag: "document", read: function() { return document } },
            { tag: "xpconnect", read: function() { return xpconnect } },
        ]
    }

    function test_objectProperties(data) {
        if (notYetBuilt[data.tag] !== undefined)
            expectFail(data.tag, notYetBuilt[data.tag] + " is not built yet", TestCase.Abort)
        var object = lookUp(data.read)
        verify(object !== null && object !== undefined, data.tag)
    }

    function test_models_data() {
        return [
            { tag: "pointModel", read: function() { return pointModel } },
            { tag: "pointListModel", read: function() { return pointListModel } },
            { tag: "airportListModel", read: function() { return airportListModel } },
            { tag: "segmentMapModel", read: function() { return segmentMapModel } },
            { tag: "boundaryMapModel", read: function() { return boundaryMapModel } },
            { tag: "pointMapModel", read: function() { return pointMapModel } },
            { tag: "runwayMapModel", read: function() { return runwayMapModel } },
            { tag: "taxiwayMapModel", read: function() { return taxiwayMapModel } },
            { tag: "paintlightMapModel", read: function() { return paintlightMapModel } },
            { tag: "taxinameMapModel", read: function() { return taxinameMapModel } },
            { tag: "startupMapModel", read: function() { return startupMapModel } },
        ]
    }

    function test_models(data) {
        var model = lookUp(data.read)
        verify(model !== null && model !== undefined, data.tag)
        verify(model.rowCount() >= 0)
    }

    function test_screenshotMode() {
        compare(screenshot_mode, false)
    }
}
