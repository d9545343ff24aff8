import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import ".."
import "../component"

Dialog {
    id: dialog

    // Any edit while open: the close marks the plan edited and recomputes it.
    property bool changed: false

    title: qsTr("Flight informations")
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: implicitContentWidth + leftPadding + rightPadding

    function pad(n) {
        return (n < 10 ? "0" : "") + n
    }

    // The departure is a UTC clock time: shown and read as such, whatever the machine's zone.
    function formatUtc(date) {
        if (!date || isNaN(date.getTime()))
            return ""
        return date.getUTCFullYear() + "-" + pad(date.getUTCMonth() + 1) + "-" + pad(date.getUTCDate()) + " "
                + pad(date.getUTCHours()) + ":" + pad(date.getUTCMinutes())
    }

    function parseUtc(text) {
        var match = /^\s*(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2})\s*$/.exec(text)
        if (!match)
            return null
        var parts = match.slice(1).map(Number)
        var time = Date.UTC(parts[0], parts[1] - 1, parts[2], parts[3], parts[4])
        var date = new Date(time)
        if (date.getUTCMonth() !== parts[1] - 1 || date.getUTCDate() !== parts[2] || parts[3] > 23 || parts[4] > 59)
            return null
        return date
    }

    onOpened: {
        changed = false
        departureField.text = formatUtc(flightplan.general.departuretime)
        picField.forceActiveFocus()
    }
    onAccepted: changed = true
    onClosed: {
        if (!changed)
            return
        changed = false
        flightplan.setAsEdited()
        flightplan.forceUpdate()
    }

    Connections {
        target: airplanes
        enabled: dialog.visible
        function onChanged() {
            dialog.changed = true
        }
    }
    Connections {
        target: flightplan.general
        enabled: dialog.visible
        function onModified() {
            dialog.changed = true
        }
    }

    PageViewTracker {
        location: "/flightinfo"
        title: "FlightInfo"
        opened: dialog.visible
    }

    ColumnLayout {
        anchors.fill: parent
        GroupBox {
            title: qsTr("Flight info")
            Layout.fillWidth: true
            ColumnLayout {
                anchors.fill: parent
                GridLayout {
                    columns: 4
                    Label {
                        text: qsTr("Pilot name")
                    }
                    TextField {
                        id: picField
                        objectName: "picField"
                        Layout.fillWidth: true
                        text: flightplan.general.pic
                        onTextEdited: flightplan.general.pic = text
                    }
                    Label {
                        text: qsTr("Company")
                        Layout.leftMargin: Size.extraMargin
                    }
                    TextField {
                        objectName: "companyField"
                        Layout.fillWidth: true
                        text: flightplan.general.company
                        onTextEdited: flightplan.general.company = text
                    }
                    Label {
                        text: qsTr("Flight number")
                    }
                    TextField {
                        objectName: "numberField"
                        Layout.fillWidth: true
                        text: flightplan.general.number
                        onTextEdited: flightplan.general.number = text
                    }
                    Label {
                        text: qsTr("Sequence")
                        Layout.leftMargin: Size.extraMargin
                    }
                    SpinBox {
                        objectName: "sequenceBox"
                        Layout.fillWidth: true
                        from: 1
                        to: 999
                        stepSize: 1
                        editable: false
                        value: flightplan.general.sequence
                        onValueModified: flightplan.general.sequence = value
                    }
                    Label {
                        text: qsTr("Alternate airport")
                    }
                    TextField {
                        objectName: "alternateField"
                        Layout.fillWidth: true
                        text: flightplan.general.alternate
                        onTextEdited: flightplan.general.alternate = text
                    }
                }
                Item {
                    height: Size.extraMargin
                }
                GridLayout {
                    columns: 2
                    Label {
                        text: qsTr("Departure (UTC)")
                    }
                    TextField {
                        id: departureField
                        objectName: "departureField"
                        placeholderText: qsTr("YYYY-MM-DD hh:mm")
                        // Wide enough for a whole date and time, whatever the placeholder's length.
                        Layout.minimumWidth: Math.max(implicitWidth,
                                                      departureMetrics.advanceWidth + leftPadding + rightPadding + 2)
                        TextMetrics {
                            id: departureMetrics
                            font: departureField.font
                            text: "0000-00-00 00:00"
                        }
                        onTextEdited: {
                            var date = dialog.parseUtc(text)
                            if (date !== null)
                                flightplan.general.departuretime = date
                        }
                    }
                }
            }
        }
        GroupBox {
            title: qsTr("Airplane details")
            Layout.fillWidth: true
            AirplaneHelper {}
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        Button {
            objectName: "closeButton"
            text: qsTr("Close")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
