import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane.Waypoint
import ".."
import "../component"

Dialog {
    id: dialog

    property int index: 0
    property string code
    // The window's group: one value with the Route menu and the plan page.
    readonly property bool autocompute: settingsFlightplan.autocompute
    // The texts as loaded: only those the user changed are written back, so
    // an untouched altitude or speed keeps its exact stored value.
    property var loaded: ({})

    title: qsTr("Edit waypoint %1").arg(code)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: implicitContentWidth + leftPadding + rightPadding

    function modelIndex() {
        return flightplan.index(index, 0)
    }

    function loadValues() {
        var row = modelIndex()
        var values = {}
        values.altitude = String(flightplan.data(row, Waypoint.Altitude) || "")
        values.ias = String(flightplan.data(row, Waypoint.IndicatedAirSpeed) || "")
        values.comment = String(flightplan.data(row, Waypoint.Comment) || "")
        loaded = values
        altitudeField.text = values.altitude
        iasField.text = values.ias
        commentField.text = values.comment
    }

    function saveValues() {
        var row = modelIndex()
        if (altitudeField.text !== loaded.altitude)
            flightplan.setData(row, altitudeField.text, Waypoint.Altitude)
        if (iasField.text !== loaded.ias)
            flightplan.setData(row, iasField.text, Waypoint.IndicatedAirSpeed)
        if (commentField.text !== loaded.comment)
            flightplan.setData(row, commentField.text, Waypoint.Comment)
        dialog.close()
    }

    onVisibleChanged: {
        if (visible)
            loadValues()
    }
    onOpened: altitudeField.enabled ? altitudeField.forceActiveFocus() : commentField.forceActiveFocus()
    onAccepted: saveValues()

    PageViewTracker {
        location: "/waypointedit"
        title: "WaypointEdit"
        opened: dialog.visible
    }

    ColumnLayout {
        anchors.fill: parent
        Label {
            objectName: "hint"
            visible: dialog.autocompute
            color: Material.theme === Material.Dark ? "lightcoral" : "coral"
            text: qsTr("Altitude and IAS cannot be modified as 'auto-compute' is enabled.\n") + qsTr("You can uncheck this feature in the 'Route' menu.")
        }
        Label {
            visible: !dialog.autocompute
            text: qsTr("Edit altitude, IAS or comment for this waypoint. Empty the field \n") + qsTr("to clear the value.")
        }
        Item {
            height: Size.extraMargin
        }
        GroupBox {
            title: qsTr("Editable properties")
            Layout.fillWidth: true
            GridLayout {
                columns: 2
                anchors.fill: parent
                Label {
                    text: qsTr("Altitude")
                }
                RowLayout {
                    TextField {
                        id: altitudeField
                        objectName: "altitudeField"
                        placeholderText: qsTr("FL or ft")
                        enabled: !dialog.autocompute
                        onAccepted: dialog.saveValues()
                    }
                    Label {
                        text: qsTr("Format 1500ft or FL300")
                    }
                }
                Label {
                    text: qsTr("IAS")
                }
                RowLayout {
                    TextField {
                        id: iasField
                        objectName: "iasField"
                        placeholderText: qsTr("M or kts")
                        enabled: !dialog.autocompute
                        onAccepted: dialog.saveValues()
                    }
                    Label {
                        text: qsTr("Format 180kts or M0.78")
                    }
                }
                Label {
                    text: qsTr("Comment")
                }
                TextField {
                    id: commentField
                    objectName: "commentField"
                    Layout.fillWidth: true
                    onAccepted: dialog.saveValues()
                }
            }
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        Button {
            objectName: "cancelButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "okButton"
            text: qsTr("OK")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
