import QtQuick
import QtQuick.Controls

ContextMenu {
    readonly property bool hasRoute: flightplan.count > 1

    ContextMenuTitle {
        text: qsTr("Route")
    }
    ContextMenuItem {
        text: qsTr("Generator")
        source: "qrc:/fa/solid/route.svg"
        enabled: hasRoute
        onTriggered: generatorDialog.open()
    }
    ContextMenuItem {
        text: qsTr("Compute IAS/alt")
        source: "qrc:/fa/solid/mound.svg"
        enabled: !settingsFlightplan.autocompute && hasRoute
        // The first call may rebuild the layer that holds this menu.
        onTriggered: {
            var plan = flightplan
            procedureManager.removeAll()
            plan.computeProfile()
        }
    }
    ContextMenuItem {
        text: qsTr("Clear route")
        source: "qrc:/fa/solid/trash.svg"
        enabled: hasRoute
        onTriggered: flightplan.clear()
    }
    ContextMenuItem {
        text: qsTr("Reverse route")
        source: "qrc:/fa/solid/retweet.svg"
        enabled: hasRoute
        onTriggered: flightplan.reverse()
    }
    ContextMenuSeparator {}
    ContextMenuItem {
        text: qsTr("Fit to zoom")
        source: "qrc:/fa/solid/magnifying-glass.svg"
        onTriggered: map.fitViewport(flightplan.general.bounding)
    }
}
