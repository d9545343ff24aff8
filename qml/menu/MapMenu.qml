import QtQuick
import Qt.labs.platform as Platform
import Corvane.Point
import Corvane.Segment

Platform.Menu {
    objectName: "mapMenu"
    title: qsTr("Map")

    property alias movingMap: movingMapItem.checked

    // The map view owns the standard zoom keys: the entries only show them,
    // read from shortcuts that never listen.
    Shortcut {
        id: zoomInKey
        sequence: StandardKey.ZoomIn
        enabled: false
    }
    Shortcut {
        id: zoomOutKey
        sequence: StandardKey.ZoomOut
        enabled: false
    }

    Platform.MenuItem {
        text: qsTr("Zoom in") + "\t" + zoomInKey.nativeText
        enabled: map.zoomLevel < map.maximumZoomLevel
        onTriggered: map.zoomLevel = map.zoomLevel + 1
    }
    Platform.MenuItem {
        text: qsTr("Zoom out") + "\t" + zoomOutKey.nativeText
        enabled: map.zoomLevel > map.minimumZoomLevel
        onTriggered: map.zoomLevel = map.zoomLevel - 1
    }
    Platform.MenuItem {
        text: qsTr("Fit zoom to flight plan")
        shortcut: "F"
        enabled: flightplan.count >= 2
        onTriggered: map.fitViewport(flightplan.general.bounding)
    }
    Platform.MenuSeparator {}
    SwitchMenuItem {
        text: qsTr("Airports")
        enabled: map.zoomLevel >= constants.minzoomAirport
        value: settingsMap.airportVisibility
        onChosen: function (state) { settingsMap.airportVisibility = state }
        onCheckedChanged: pointMapModel.setTypeFilter(checked, Point.AIRP)
    }
    SwitchMenuItem {
        text: qsTr("Airport ground")
        enabled: map.zoomLevel >= constants.minzoomAirportGround
        value: settingsMap.airportGroundVisibility
        onChosen: function (state) { settingsMap.airportGroundVisibility = state }
        onCheckedChanged: {
            boundaryMapModel.setTypeFilter(checked)
            runwayMapModel.setTypeFilter(checked)
            taxiwayMapModel.setTypeFilter(checked)
            paintlightMapModel.setTypeFilter(checked)
            taxinameMapModel.setTypeFilter(checked)
            startupMapModel.setTypeFilter(checked)
        }
    }
    SwitchMenuItem {
        text: qsTr("NDB")
        enabled: map.zoomLevel >= constants.minzoomNdb
        value: settingsMap.ndbVisibility
        onChosen: function (state) { settingsMap.ndbVisibility = state }
        onCheckedChanged: pointMapModel.setTypeFilter(checked, Point.NDB)
    }
    SwitchMenuItem {
        text: qsTr("VOR")
        enabled: map.zoomLevel >= constants.minzoomVorDme
        value: settingsMap.vordmeVisibility
        onChosen: function (state) { settingsMap.vordmeVisibility = state }
        onCheckedChanged: {
            pointMapModel.setTypeFilter(checked, Point.VOR)
            pointMapModel.setTypeFilter(checked, Point.DME)
        }
    }
    SwitchMenuItem {
        text: qsTr("FIX")
        enabled: map.zoomLevel >= constants.minzoomFix
        value: settingsMap.fixVisibility
        onChosen: function (state) { settingsMap.fixVisibility = state }
        onCheckedChanged: pointMapModel.setTypeFilter(checked, Point.FIX)
    }
    Platform.MenuSeparator {}
    SwitchMenuItem {
        text: qsTr("Segment high")
        enabled: map.zoomLevel >= constants.minzoomHighSegment
        value: settingsMap.highSegmentVisibility
        onChosen: function (state) { settingsMap.highSegmentVisibility = state }
        onCheckedChanged: segmentMapModel.setTypeFilter(checked, Segment.HIGH)
    }
    SwitchMenuItem {
        text: qsTr("Segment low")
        enabled: map.zoomLevel >= constants.minzoomLowSegment
        value: settingsMap.lowSegmentVisibility
        onChosen: function (state) { settingsMap.lowSegmentVisibility = state }
        onCheckedChanged: segmentMapModel.setTypeFilter(checked, Segment.LOW)
    }
    SwitchMenuItem {
        text: qsTr("Tracks")
        enabled: map.zoomLevel >= constants.minzoomTrackSegment
        value: settingsMap.trackSegmentVisibility
        onChosen: function (state) { settingsMap.trackSegmentVisibility = state }
        onCheckedChanged: segmentMapModel.setTypeFilter(checked, Segment.TRACK)
    }
    Platform.MenuSeparator {}
    Platform.Menu {
        id: themeMenu
        objectName: "themeMenu"
        title: qsTr("Theme")

        Instantiator {
            model: themeManager.list
            delegate: SwitchMenuItem {
                required property int index
                required property string modelData
                text: modelData
                value: index === themeComboBox.currentIndex
                onChosen: {
                    if (index === themeComboBox.currentIndex)
                        return
                    settingsMap.themeIndex = index
                    map.changeTheme(index)
                }
            }
            onObjectAdded: function (index, object) { themeMenu.insertItem(index, object) }
            onObjectRemoved: function (index, object) { themeMenu.removeItem(object) }
        }
    }
    Platform.MenuSeparator {}
    ConnectMenuItem {}
    Platform.MenuItem {
        id: movingMapItem
        text: qsTr("Moving map")
        checkable: true
        checked: true
        enabled: xpconnect.state > 0
    }
}
