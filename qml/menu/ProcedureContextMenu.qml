import QtQuick
import QtQuick.Controls
import "menus.js" as Menus
import "transitions.js" as TransitionInsertion

ContextMenu {
    id: procedureMenu

    // The row's model object, whose roles the entries read and write.
    required property var roles

    readonly property bool hasProcedure: roles.role_procedure_uid !== ""

    title: "SID/STAR..."

    ContextMenuTitle {
        text: roles.role_procedure_type !== "" ? qsTr("%1 %2").arg(roles.role_procedure_type).arg(roles.role_procedure_uid)
                                         : qsTr("No procedure")
    }
    ContextMenuItem {
        text: roles.role_procedure_identifier !== "" ? qsTr("Show %1").arg(roles.role_procedure_identifier) : qsTr("Information")
        source: "qrc:/fa/solid/circle-info.svg"
        enabled: procedureMenu.hasProcedure
        onTriggered: { var uid = roles.role_procedure_uid; infoManager.showProcedureInfo(uid) }
    }
    ContextMenu {
        id: transitionMenu
        title: qsTr("Insert transition...")
        source: "qrc:/fa/solid/circle-plus.svg"
        enabled: procedureMenu.hasProcedure

        Instantiator {
            model: roles.role_procedure_all_transitions
            delegate: MenuItem {
                required property string modelData
                text: modelData
                enabled: flightplan.binding && flightplan.terminal.canAddTransition(roles.role_procedure_uid, modelData)
                onTriggered: {
                    var uid = roles.role_procedure_uid
                    var name = modelData
                    procedureMenu.dismiss()
                    TransitionInsertion.insert(uid, name)
                }
            }
            onObjectAdded: function (index, object) { transitionMenu.insertItem(index, object) }
            onObjectRemoved: function (index, object) { Menus.release(transitionMenu, object) }
        }
    }
    ContextMenuItem {
        text: roles.role_procedure_identifier !== "" ? qsTr("Remove %1").arg(roles.role_procedure_identifier) : "Remove"
        source: "qrc:/fa/solid/ban.svg"
        enabled: procedureMenu.hasProcedure
        onTriggered: { var uid = roles.role_procedure_uid; flightplan.terminal.removeProcedureWaypoints(uid) }
    }
    ContextMenuTitle {
        text: qsTr("Change procedure")
    }
    ContextMenu {
        id: chooser
        source: "qrc:/fa/solid/square-check.svg"
        objectName: "procedureChooser"
        title: "Choose..."
        enabled: roles.role_available_procedures.length > 0

        // Set by a choice: hovering then previews no more.
        property bool selected: false
        // The procedure on the map, previewed once however often its entry lights up.
        property string previewed: ""

        onAboutToShow: {
            selected = false
            previewed = ""
        }

        Instantiator {
            active: chooser.visible
            model: roles.role_available_procedures
            delegate: MenuItem {
                required property string modelData
                text: modelData
                checkable: true
                checked: modelData === roles.role_procedure_uid
                // Highlighted by the pointer over it, or by the arrow keys.
                onHighlightedChanged: {
                    if (!highlighted || chooser.selected || chooser.previewed === modelData)
                        return
                    chooser.previewed = modelData
                    procedureManager.setProcedure(modelData)
                }
                // Attaching the procedure may rebuild the row and this menu.
                onTriggered: {
                    var uid = modelData
                    var row = procedureMenu.roles
                    var info = infoManager
                    chooser.selected = true
                    chooser.dismiss()
                    row.role_procedure_uid = uid
                    info.showProcedureInfo(uid)
                }
            }
            onObjectAdded: function (index, object) { chooser.insertItem(index, object) }
            onObjectRemoved: function (index, object) { Menus.release(chooser, object) }
        }
    }
}
