import QtQuick
import Qt.labs.platform as Platform

Platform.Menu {
    objectName: "routeMenu"
    title: qsTr("Route")

    readonly property string pointUid: ism.hoveredOrCurrentUID
    readonly property bool hasPoint: ism.hasHoverOrSelection
    readonly property bool inPlan: hasPoint && flightplan.count >= 0 && flightplan.contains(pointUid)

    function computeProfile() {
        procedureManager.removeAll()
        flightplan.computeProfile()
        window.sendEvent("computeprofile", {})
    }

    function setAutocompute(on) {
        if (on)
            flightplan.computeProfile()
        settingsFlightplan.autocompute = on
        window.sendEvent("setautocompute", {"autocompute": on})
    }

    // The selected row alone: a hovered point must not retitle it.
    function editCurrent() {
        waypointEditDialog.code = ism.currentUID
        waypointEditDialog.index = ism.currentTableRow
        waypointEditDialog.open()
    }

    Platform.MenuItem {
        text: qsTr("Generator")
        shortcut: "Ctrl+G"
        onTriggered: generatorDialog.open()
    }
    Platform.MenuItem {
        text: qsTr("Add point to the route")
        shortcut: "A"
        enabled: hasPoint && !inPlan
        onTriggered: flightplan.add(pointUid)
    }
    Platform.MenuItem {
        text: qsTr("Start with point")
        enabled: hasPoint && !inPlan
        onTriggered: flightplan.prepend(pointUid)
    }
    Platform.MenuItem {
        text: qsTr("End with point")
        enabled: hasPoint && !inPlan
        onTriggered: flightplan.append(pointUid)
    }
    Platform.MenuItem {
        text: qsTr("Remove point from route")
        shortcut: "R"
        enabled: inPlan
        onTriggered: flightplan.remove(pointUid)
    }
    Platform.MenuItem {
        text: qsTr("Add or remove point")
        shortcut: " "
        enabled: hasPoint
        onTriggered: flightplan.add(pointUid, true)
    }
    Platform.MenuSeparator {}
    Platform.MenuItem {
        text: qsTr("Compute altitudes and speeds")
        shortcut: "Ctrl+L"
        enabled: !settingsFlightplan.autocompute && flightplan.count > 1
        onTriggered: computeProfile()
    }
    SwitchMenuItem {
        text: qsTr("Autocompute on waypoint change")
        value: settingsFlightplan.autocompute
        onChosen: function (state) { setAutocompute(state) }
    }
    Platform.MenuSeparator {}
    Platform.MenuItem {
        text: qsTr("Information for point")
        shortcut: "I"
        enabled: hasPoint
        onTriggered: infoManager.showPointInfo(pointUid)
    }
    Platform.MenuItem {
        text: qsTr("Information for waypoint")
        shortcut: "W"
        enabled: hasPoint
        onTriggered: infoManager.showWaypointInfo(pointUid)
    }
    Platform.MenuItem {
        text: qsTr("Edit the current waypoint")
        shortcut: "E"
        enabled: ism.currentTableRow >= 0
        onTriggered: editCurrent()
    }
    Platform.MenuSeparator {}
    Platform.MenuItem {
        text: qsTr("Reverse")
        enabled: flightplan.count > 1
        onTriggered: flightplan.reverse()
    }
    Platform.MenuItem {
        text: qsTr("Clear")
        shortcut: "Ctrl+K"
        enabled: flightplan.count > 0
        onTriggered: flightplan.clear()
    }
    Platform.MenuSeparator {}
    Platform.MenuItem {
        text: qsTr("Update oceanic tracks...")
        onTriggered: {
            tracksUpdateDialog.open()
            tracks.update()
        }
    }
}
