import QtQuick
import QtQuick.Controls
import Corvane.Point
import "menus.js" as Menus

// The runway ends of an airport waypoint; the entries exist while shown.
ContextMenu {
    id: runwaysMenu

    // The row's model object, whose roles the entries read and write.
    required property var roles

    title: "Runway..."
    enabled: flightplan.count > 0 && roles.role_type === Point.AIRP

    Instantiator {
        active: runwaysMenu.visible
        model: roles.role_available_runways
        delegate: MenuItem {
            required property string modelData
            text: modelData
            checkable: true
            checked: modelData === roles.role_runway
            onTriggered: {
                var name = modelData
                var row = runwaysMenu.roles
                runwaysMenu.dismiss()
                row.role_runway = name
            }
        }
        onObjectAdded: function (index, object) { runwaysMenu.insertItem(index, object) }
        onObjectRemoved: function (index, object) { Menus.release(runwaysMenu, object) }
    }
}
