import QtQuick
import QtQuick.Controls
import "menus.js" as Menus
import "transitions.js" as TransitionInsertion

Menu {
    id: procedureMenu

    readonly property bool hasProcedure: role_procedure_uid !== ""

    title: "SID/STAR..."

    ContextMenuTitle {
        text: role_procedure_type !== "" ? qsTr("%1 %2").arg(role_procedure_type).arg(role_procedure_uid)
                                         : qsTr("No procedure")
    }
    ContextMenuItem {
        text: role_procedure_identifier !== "" ? qsTr("Show %1").arg(role_procedure_identifier) : qsTr("Information")
        source: "qrc:/fa/solid/circle-info.svg"
        enabled: procedureMenu.hasProcedure
        onTriggered: { var uid = role_procedure_uid; infoManager.showProcedureInfo(uid) }
    }
    Menu {
        id: transitionMenu
        title: qsTr("Insert transition...")
        enabled: procedureMenu.hasProcedure

        Instantiator {
            model: role_procedure_all_transitions
            delegate: MenuItem {
                required property string modelData
                text: modelData
                enabled: flightplan.binding && flightplan.terminal.canAddTransition(role_procedure_uid, modelData)
                onTriggered: TransitionInsertion.insert(role_procedure_uid, modelData)
            }
            onObjectAdded: function (index, object) { transitionMenu.insertItem(index, object) }
            onObjectRemoved: function (index, object) { Menus.release(transitionMenu, object) }
        }
    }
    ContextMenuItem {
        text: role_procedure_identifier !== "" ? qsTr("Remove %1").arg(role_procedure_identifier) : "Remove"
        source: "qrc:/fa/solid/ban.svg"
        enabled: procedureMenu.hasProcedure
        onTriggered: { var uid = role_procedure_uid; flightplan.terminal.removeProcedureWaypoints(uid) }
    }
    ContextMenuTitle {
        text: qsTr("Change procedure")
    }
    Menu {
        id: chooser
        objectName: "procedureChooser"
        title: "Choose..."
        enabled: role_available_procedures.length > 0

        // Set by a choice: hovering then previews no more.
        property bool selected: false

        onAboutToShow: selected = false

        Instantiator {
            active: chooser.visible
            model: role_available_procedures
            delegate: MenuItem {
                required property string modelData
                text: modelData
                checkable: true
                checked: modelData === role_procedure_uid
                onHoveredChanged: {
                    if (hovered && !chooser.selected)
                        procedureManager.setProcedure(modelData)
                }
                onTriggered: {
                    var uid = modelData
                    chooser.selected = true
                    model.role_procedure_uid = uid
                    infoManager.showProcedureInfo(uid)
                }
            }
            onObjectAdded: function (index, object) { chooser.insertItem(index, object) }
            onObjectRemoved: function (index, object) { Menus.release(chooser, object) }
        }
    }
}
