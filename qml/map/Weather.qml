import QtQuick
import QtCore
import Navquill.Location
import "../js/utility.js" as Utility

// One weather tile layer between the background and the overlay of the map view.
Map {
    id: weather

    required property string layerType

    // The key goes into the tile address: anything but 32 hexadecimal
    // characters could break out of the query or clash with %z/%x/%y, so
    // such a key requests nothing, as a refused one would.
    // Read once: a new key takes effect with the next weather map.
    readonly property string apiKey: String(settings.value("map/weatherApiKey"))
    readonly property bool keyValid: /^[0-9A-Fa-f]{32}$/.test(apiKey)
    readonly property string template: {
        var address = String(settings.value("map/weatherTilesUrl")).replace(/\/+$/, "")
        return address + "/map/" + layerType + "/%z/%x/%y?appid=" + apiKey
    }

    anchors.fill: parent
    color: "transparent"
    copyrightsVisible: false
    center: parent.center
    minimumZoomLevel: parent.minimumZoomLevel
    maximumZoomLevel: parent.maximumZoomLevel
    zoomLevel: parent.zoomLevel
    bearing: parent.bearing

    // Without a usable key the map draws no tiles at all.
    plugin: keyValid ? tiles : nothing
    activeMapType: supportedMapTypes[supportedMapTypes.length - 1]

    Plugin {
        id: nothing
        name: "itemsoverlay"
    }
    Plugin {
        id: tiles
        name: "osm"
        PluginParameter { name: "osm.mapping.custom.host"; value: weather.keyValid ? weather.template : "" }
        PluginParameter { name: "osm.useragent"; value: "%1 %2".arg(Qt.application.name).arg(Qt.application.version) }
        PluginParameter {
            name: "osm.mapping.cache.directory"
            value: Utility.urlToPath(StandardPaths.writableLocation(StandardPaths.CacheLocation) + "/map/" + weather.layerType)
        }
        PluginParameter { name: "osm.mapping.cache.disk.cost_strategy"; value: "unitary" }
        PluginParameter { name: "osm.mapping.cache.disk.size"; value: "10000" }
        PluginParameter { name: "osm.mapping.cache.memory.cost_strategy"; value: "unitary" }
        PluginParameter { name: "osm.mapping.cache.memory.size"; value: "100" }
    }
}
