import QtQuick
import QtPositioning

// The map view: what the window and its neighbours call of it.
Item {
    property var center: QtPositioning.coordinate(48.9, 2.3)
    property real bearing: 0
    property real zoomLevel: 11
    property real minimumZoomLevel: 3
    property real maximumZoomLevel: 18
    property real pixelPerMeter: 0
    property real pixelPerNm: 0
    property string cursorPosition: ""
    property bool dbloaded: false

    function fitViewport(shape) {}
    function changeTheme(index) {}
    function reloadAll() {}
    function centerOnCoordinate(coord) {}
}
