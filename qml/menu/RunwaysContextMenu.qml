import QtQuick
import QtQuick.Controls
import Corvane.Point
import "menus.js" as Menus

// The runway ends of an airport waypoint; the entries exist while shown.
Menu {
    id: runwaysMenu

    title: "Runway..."
    enabled: flightplan.count > 0 && role_type === Point.AIRP

    Instantiator {
        active: runwaysMenu.visible
        model: role_available_runways
        delegate: MenuItem {
            required property string modelData
            text: modelData
            checkable: true
            checked: modelData === role_runway
            onTriggered: {
                var name = modelData
                model.role_runway = name
            }
        }
        onObjectAdded: function (index, object) { runwaysMenu.insertItem(index, object) }
        onObjectRemoved: function (index, object) { Menus.release(runwaysMenu, object) }
    }
}
