import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt.labs.settings
import ".."
import "../component"

Dialog {
    id: dialog

    required property Item navigationMap
    readonly property color red: Material.theme === Material.Dark ? ThemeColor.redDark : ThemeColor.redLight
    readonly property color green: Material.theme === Material.Dark ? ThemeColor.greenDark : ThemeColor.greenLight
    property bool running: false
    property bool first: true
    property date startedtime
    // Set by Interrupt or a close during the search: its result is not wanted.
    property bool cancelled: false

    readonly property var routingOptions: [qsTr("Prefer HIGH (Jet) routes during cruise"), qsTr("Use only LOW (Victor) routes"),
        qsTr("No route preference between HIGH and LOW"), qsTr("Ignore airways during routing")]

    title: qsTr("Route generator")
    modal: true
    closePolicy: Popup.CloseOnEscape

    function validateDeparture() {
        departureBox.valid = generator.setDeparture(departureBox.currentIndex < 0 ? "" : departureBox.currentValue)
    }

    function validateArrival() {
        arrivalBox.valid = generator.setArrival(arrivalBox.currentIndex < 0 ? "" : arrivalBox.currentValue)
    }

    // Enter or focus loss: the typed text names an entry or none, never the previous one.
    function confirm(box) {
        var index = box.find(box.editText)
        if (index < 0)
            index = box.find(box.editText, Qt.MatchStartsWith | Qt.MatchFixedString)
        if (index < 0 && box.editText.length > 0)
            index = box.find(box.editText.toUpperCase() + " ", Qt.MatchStartsWith)
        box.currentIndex = box.editText === "" ? -1 : index
        if (box === departureBox)
            validateDeparture()
        else
            validateArrival()
    }

    function started() {
        running = true
        message.text = qsTr("Routing in progress...")
        startedtime = new Date()
        timer.start()
    }

    function progress(percentage) {
        progressBar.value = percentage
    }

    function done() {
        timer.stop()
        message.text = generator.getMessage()
        running = false
        if (cancelled) {
            cancelled = false
            return
        }
        if (generator.getStatus() && generator.activateFlightplan()) {
            if (autozoomMapCheckBox.checked && navigationMap)
                navigationMap.fitViewport(flightplan.general.bounding)
            if (autoCloseCheckBox.checked)
                dialog.close()
        }
        message.text = generator.getMessage()
    }

    function generate() {
        first = false
        if (running)
            return
        cancelled = false
        settingsGenerator.store()
        generator.start()
        if (typeof ga !== "undefined" && ga)
            ga.sendEvent("startgenerator", "/generator", "Generator", {
                             "flightplan": flightplan.general.shortName,
                             "airplane": airplanes.current ? airplanes.current.icao : "",
                             "cruiselvl": flightplan.general.cruiselvl,
                             "cruisetas": flightplan.general.cruisetas,
                             "airwaynavigation": airwayButton.checked,
                             "airwayroutingoptions": routingOptions[routingBox.currentIndex],
                             "radionavigation": radioButton.checked
                         })
    }

    // The router may be busy before its queued "started" arrives.
    function interrupt() {
        if (running || generator.isBusy()) {
            cancelled = true
            generator.stop()
        }
        dialog.close()
    }

    onOpened: {
        if (generator.isBusy()) {
            running = true
            return
        }
        running = false
        first = true
        cancelled = false
        generator.init()
        departureBox.currentIndex = departureBox.indexOfValue(generator.getDepartureUID())
        validateDeparture()
        arrivalBox.currentIndex = arrivalBox.indexOfValue(generator.getArrivalUID())
        validateArrival()
        progressBar.value = 0
        message.text = ""
        time.text = ""
        // The box's text field, not the box: an editable box hands its focus
        // on to the field only for Tab, so typed letters would go nowhere.
        departureBox.contentItem.forceActiveFocus()
    }

    // At once, not after the closing: a result arriving meanwhile is not taken.
    onAboutToHide: {
        if (generator.isBusy()) {
            cancelled = true
            generator.stop()
        }
    }
    onClosed: {
        if (generator.isBusy())
            return
        departureBox.currentIndex = -1
        arrivalBox.currentIndex = -1
    }

    onRejected: interrupt()
    onApplied: generate()

    Settings {
        id: settingsGenerator
        category: "generator"
        property alias airwayNavigation: airwayButton.checked
        property alias airwayRoutingOptions: routingBox.currentIndex
        property alias radioNavigation: radioButton.checked
        property alias autoCloseCheckBox: autoCloseCheckBox.checked
        property alias autozoomMapCheckBox: autozoomMapCheckBox.checked

        // The router reads these when a search starts: stored at once.
        function store() {
            setValue("airwayNavigation", airwayNavigation)
            setValue("airwayRoutingOptions", airwayRoutingOptions)
            setValue("radioNavigation", radioNavigation)
        }
        onAirwayNavigationChanged: setValue("airwayNavigation", airwayNavigation)
        onAirwayRoutingOptionsChanged: setValue("airwayRoutingOptions", airwayRoutingOptions)
        onRadioNavigationChanged: setValue("radioNavigation", radioNavigation)
    }

    Timer {
        id: timer
        interval: 100
        repeat: true
        onTriggered: time.text = qsTr("(in %1 s)").arg(Number((new Date().getTime() - dialog.startedtime.getTime()) / 1000)
                                                         .toLocaleString(Qt.locale("en_US"), "f", 1))
    }

    PageViewTracker {
        location: "/generator"
        title: "Generator"
        opened: dialog.visible
    }

    component AirportBox: ComboBox {
        property bool valid: false
        implicitWidth: 250
        model: airportListModel
        textRole: "role_combo_text"
        valueRole: "role_uid"
        editable: true
        selectTextByMouse: true
        // Only the user's typing: a text not yet confirmed never counts as valid.
        Connections {
            target: contentItem
            ignoreUnknownSignals: true
            function onTextEdited() {
                valid = false
            }
        }
    }

    component StatusIcon: TintedImage {
        property bool valid
        Layout.preferredWidth: FontAwesome.iconSize
        Layout.preferredHeight: FontAwesome.iconSize
        sourceSize.width: FontAwesome.iconSize
        sourceSize.height: FontAwesome.iconSize
        source: valid ? "qrc:/fa/solid/circle-check.svg" : "qrc:/fa/solid/circle-xmark.svg"
        color: valid ? dialog.green : dialog.red
    }

    ColumnLayout {
        anchors.fill: parent

        GroupBox {
            title: qsTr("General")
            enabled: !dialog.running
            Layout.fillWidth: true
            GridLayout {
                columns: 5
                anchors.fill: parent
                Label {
                    text: qsTr("Departure")
                    font.bold: true
                }
                AirportBox {
                    id: departureBox
                    objectName: "departureBox"
                    onAccepted: dialog.confirm(departureBox)
                    onActivated: dialog.validateDeparture()
                    onActiveFocusChanged: if (!activeFocus) dialog.confirm(departureBox)
                }
                StatusIcon {
                    objectName: "departureIcon"
                    valid: departureBox.valid
                }
                Label {
                    text: qsTr("SID output")
                    font.bold: true
                    Layout.leftMargin: Size.extraMargin
                }
                ComboBox {
                    objectName: "outputBox"
                    model: generator.outputnames
                    currentIndex: generator.outputindex
                    enabled: generator.outputnames.length > 0 && airwayButton.checked
                    onActivated: function (index) { generator.setOutput(index) }
                }
                Label {
                    text: qsTr("Arrival")
                    font.bold: true
                }
                AirportBox {
                    id: arrivalBox
                    objectName: "arrivalBox"
                    onAccepted: dialog.confirm(arrivalBox)
                    onActivated: dialog.validateArrival()
                    onActiveFocusChanged: if (!activeFocus) dialog.confirm(arrivalBox)
                }
                StatusIcon {
                    objectName: "arrivalIcon"
                    valid: arrivalBox.valid
                }
                Label {
                    text: qsTr("STAR input")
                    font.bold: true
                    Layout.leftMargin: Size.extraMargin
                }
                ComboBox {
                    objectName: "inputBox"
                    model: generator.inputnames
                    currentIndex: generator.inputindex
                    enabled: generator.inputnames.length > 0 && airwayButton.checked
                    onActivated: function (index) { generator.setInput(index) }
                }
                Item {
                    width: 1
                }
                Label {
                    text: qsTr("Hit the Enter key to validate airport")
                    font.italic: true
                    font.pointSize: Size.smallFont
                    Layout.columnSpan: 4
                }
            }
        }

        GroupBox {
            title: qsTr("Airplane details")
            enabled: !dialog.running
            Layout.fillWidth: true
            AirplaneHelper {}
        }

        GroupBox {
            title: qsTr("Routing options")
            enabled: !dialog.running
            Layout.fillWidth: true
            ColumnLayout {
                anchors.fill: parent
                ButtonGroup {
                    buttons: [airwayButton, radioButton]
                }
                RowLayout {
                    RadioButton {
                        id: airwayButton
                        objectName: "airwayButton"
                        text: qsTr("Airway navigation")
                        topPadding: 0
                        bottomPadding: 0
                        checked: settings.defaultValue("generator/airwayNavigation")
                    }
                    ComboBox {
                        id: routingBox
                        objectName: "routingBox"
                        implicitWidth: 300
                        bottomPadding: 0
                        enabled: airwayButton.checked
                        model: dialog.routingOptions
                        currentIndex: settings.defaultValue("generator/airwayRoutingOptions")
                    }
                }
                RadioButton {
                    id: radioButton
                    objectName: "radioButton"
                    text: qsTr("Radio navigation")
                    checked: settings.defaultValue("generator/radioNavigation")
                }
            }
        }

        GroupBox {
            title: qsTr("Routing status")
            Layout.fillWidth: true
            GridLayout {
                columns: 7
                anchors.fill: parent
                Label {
                    text: qsTr("Progress")
                    font.bold: true
                }
                ProgressBar {
                    id: progressBar
                    objectName: "progressBar"
                    from: 0
                    to: 100
                }
                Label {
                    text: qsTr("of")
                    font.bold: true
                }
                Label {
                    objectName: "distance"
                    text: Number(generator.distance).toLocaleString(Qt.locale("en_US"), "f", 0) + "nm"
                }
                Item {
                    Layout.fillWidth: true
                }
                Label {
                    text: qsTr("Close when finished")
                    font.bold: true
                }
                CheckBox {
                    id: autoCloseCheckBox
                    objectName: "autoCloseCheckBox"
                    DialogButtonBox.buttonRole: DialogButtonBox.InvalidRole
                    checked: settings.defaultValue("generator/autoCloseCheckBox")
                }
                Label {
                    text: qsTr("Status")
                    font.bold: true
                    Layout.bottomMargin: Size.extraMargin
                }
                Label {
                    id: message
                    objectName: "message"
                    textFormat: Text.PlainText
                }
                Label {
                    id: time
                    objectName: "time"
                }
                Item {
                    Layout.fillWidth: true
                }
                Item {
                    width: 1
                }
                Label {
                    text: qsTr("Fit map to generated route")
                    font.bold: true
                }
                CheckBox {
                    id: autozoomMapCheckBox
                    objectName: "autozoomMapCheckBox"
                    DialogButtonBox.buttonRole: DialogButtonBox.InvalidRole
                    checked: settings.defaultValue("generator/autozoomMapCheckBox")
                }
            }
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        Button {
            objectName: "closeButton"
            text: dialog.running ? qsTr("Interrupt") : qsTr("Close")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "generateButton"
            text: dialog.first ? qsTr("Generate") : qsTr("Re-generate")
            enabled: !dialog.running && departureBox.valid && arrivalBox.valid
            DialogButtonBox.buttonRole: DialogButtonBox.ApplyRole
        }
    }

    Component.onCompleted: {
        generator.started.connect(started)
        generator.progress.connect(progress)
        generator.done.connect(done)
    }
}
