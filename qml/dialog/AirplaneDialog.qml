import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Qt.labs.settings
import ".."
import "../component"
import "../js/utility.js" as Utility

Dialog {
    id: dialog

    property int spinboxwidth: 170
    property int textfieldwidth: spinboxwidth

    // Display units, read from the settings at each loading: the limits
    // and unit texts follow them, and the model converts with the same ones.
    property int massUnitIndex: 0
    property int volumeUnitIndex: 0
    readonly property string massUnitText: unit.massUnitToString(massUnitIndex)

    // The shown values as loaded: only fields that differ are written back,
    // so that looking at an airplane never rounds its stored values.
    property var loaded: ({})

    // Set while the code moves the selection: the row switch below is
    // only for the user's own picks.
    property bool moving: false

    readonly property string registrationUrl: "https://en.wikipedia.org/wiki/Aircraft_registration"
    readonly property string equipmentUrl: "https://en.wikipedia.org/wiki/Equipment_codes"

    title: qsTr("Manage airplanes")
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    // Square corners, and drawn by every scene graph backend.
    background: Rectangle {
        color: dialog.Material.dialogColor
    }

    // Controls of every field by key, in the order the fields are written:
    // the fuel type and unit type before the fuel values.
    function generalFields() {
        return [["icao", icaoField], ["name", nameField], ["manufacturer", manufacturerField],
                ["maxpassengers", maxpassengersBox], ["maxcargo", maxcargoBox],
                ["eow", eowBox], ["mzfw", mzfwBox], ["mtow", mtowBox], ["mlw", mlwBox],
                ["v2", v2Box], ["takeoffdistance", takeoffdistanceBox],
                ["vat", vatBox], ["landingdistance", landingdistanceBox],
                ["ceilinglvl", ceilinglvlBox], ["maxcruisetas", maxcruisetasBox],
                ["initialias", initialiasBox], ["initialvs", initialvsBox],
                ["climbias", climbiasBox], ["climbvs", climbvsBox],
                ["descentias", descentiasBox], ["descentvs", descentvsBox],
                ["approachias", approachiasBox], ["approachvs", approachvsBox]]
    }

    // Quantities and flows in the fuel unit, capacity last.
    function fuelFields() {
        return [["taxifuel", taxifuelBox], ["climbfuel", climbfuelBox], ["cruisefuel", cruisefuelBox],
                ["descentfuel", descentfuelBox], ["alternatefuel", alternatefuelBox],
                ["extrafuel", extrafuelBox], ["fuelcapacity", fuelcapacityBox]]
    }

    function otherFields() {
        return [["contingencyfuel", contingencyfuelBox], ["finalfuel", finalfuelBox],
                ["registration", registrationField], ["equipment", equipmentField],
                ["transponder", transponderField]]
    }

    function allFields() {
        return generalFields().concat([["fueltype", fueltypeBox], ["unittype", unittypeBox]],
                                      fuelFields(), otherFields())
    }

    // Spin boxes hold a value, combo boxes an index, text fields a text.
    function valueOf(control) {
        if (control.value !== undefined)
            return control.value
        if (control.currentIndex !== undefined)
            return control.currentIndex
        return control.text
    }

    function show(control, value) {
        if (value === undefined || value === null)
            return
        if (control.value !== undefined)
            control.value = Math.round(value)
        else if (control.currentIndex !== undefined)
            control.currentIndex = value
        else
            control.text = value
    }

    function unitOf(unitType) {
        return unitType === 1 ? volumeUnitIndex : massUnitIndex
    }

    function fuelUnitText(unitType) {
        return unit.fuelUnitToString(unitType, unitOf(unitType))
    }

    // A limit of the constants (kilograms) in the shown unit.
    function massLimit(kg) {
        return Math.round(unit.fromStorableMass(kg, massUnitIndex))
    }

    function fuelLimit(kg) {
        var unitType = unittypeBox.previousIndex
        return Math.round(unit.fromStorableFuel(kg, fueltypeBox.currentIndex, unitType, unitOf(unitType)))
    }

    // A shown fuel amount in the other unit type, to the nearest whole unit.
    function convertShownFuel(value, unitType, fuelType) {
        if (unitType === 1) {
            var litres = unit.convertFuelUnit(unit.toStorableMass(value, massUnitIndex), 1, fuelType)
            return Math.round(unit.fromStorableVolume(litres, volumeUnitIndex))
        }
        var kg = unit.convertFuelUnit(unit.toStorableVolume(value, volumeUnitIndex), 0, fuelType)
        return Math.round(unit.fromStorableMass(kg, massUnitIndex))
    }

    function loadFieldsForAirplane(index) {
        console.info("Airplane dialog loading fields for", index)
        if (index < 0 || index >= airplanes.rowCount())
            return
        massUnitIndex = settings.value("units/mass")
        volumeUnitIndex = settings.value("units/volume")
        for (const [key, control] of generalFields())
            show(control, airplanes.get(key, index))
        show(fueltypeBox, airplanes.get("fueltype", index))
        show(unittypeBox, airplanes.get("unittype", index))
        // The loaded values are already in this unit type: nothing to convert.
        unittypeBox.previousIndex = unittypeBox.currentIndex
        for (const [key, control] of fuelFields().concat(otherFields()))
            show(control, airplanes.get(key, index))
        // After all of them: a bound range may still have moved a value.
        var values = {}
        for (const [key, control] of allFields())
            values[key] = valueOf(control)
        loaded = values
        fueltypeBox.shownType = fueltypeBox.currentIndex
    }

    function saveFieldsForAirplane(index, emitchanged) {
        if (index < 0)
            return
        // A number still being typed counts as entered.
        list.forceActiveFocus()
        console.info("Airplane dialog saving fields for", index)
        var changed = function (key, control) {
            return valueOf(control) !== loaded[key]
        }
        var write = function (key, control) {
            airplanes.set(key, index, valueOf(control))
        }
        for (const [key, control] of generalFields()) {
            if (changed(key, control))
                write(key, control)
        }
        if (changed("fueltype", fueltypeBox))
            write("fueltype", fueltypeBox)
        if (changed("unittype", unittypeBox))
            write("unittype", unittypeBox)
        for (const [key, control] of fuelFields()) {
            if (changed(key, control))
                write(key, control)
        }
        for (const [key, control] of otherFields()) {
            if (changed(key, control))
                write(key, control)
        }
        if (emitchanged)
            airplanes.forceUpdate()
    }

    // The one place that changes the shown row in code.
    function showRow(row) {
        moving = true
        list.currentIndex = row
        moving = false
        list.previousIndex = -1
        if (row >= 0) {
            loadFieldsForAirplane(row)
            list.previousIndex = row
        }
    }

    function rowPicked() {
        if (moving || !visible)
            return
        saveFieldsForAirplane(list.previousIndex, false)
        list.previousIndex = -1
        if (list.currentIndex >= 0) {
            loadFieldsForAirplane(list.currentIndex)
            list.previousIndex = list.currentIndex
        }
    }

    function convertFuelUnitFields(unitType) {
        if (unitType === unittypeBox.previousIndex)
            return
        var from = unittypeBox.previousIndex
        var fuelType = fueltypeBox.currentIndex
        var values = []
        for (const [key, control] of fuelFields()) {
            values.push(from < 0 ? control.value : convertShownFuel(control.value, unitType, fuelType))
            // The loaded values in the new unit, converted alike: an
            // untouched field still matches and keeps its exact mass.
            if (from >= 0 && loaded[key] !== undefined)
                loaded[key] = convertShownFuel(loaded[key], unitType, fuelType)
        }
        // The unit texts and the ranges follow; then the converted values.
        unittypeBox.previousIndex = unitType
        var controls = fuelFields()
        for (var i = 0; i < controls.length; i++)
            controls[i][1].value = values[i]
    }

    // The shown litres are now of another fuel, so another mass: every fuel
    // field is stored anew. A unit change alone keeps the stored masses.
    function fuelRetyped() {
        for (const [key, control] of fuelFields())
            loaded[key] = undefined
    }

    function add() {
        saveFieldsForAirplane(list.previousIndex, false)
        list.previousIndex = -1
        moving = true
        var row = airplanes.add()
        moving = false
        showRow(row)
    }

    function remove() {
        var row = list.currentIndex
        // The airplane moving into the removed row must not get these fields.
        list.previousIndex = -1
        moving = true
        airplanes.remove(row)
        moving = false
        showRow(row - 1)
    }

    function importAccepted(fileUrl, folderUrl) {
        settingsDocument.store(Utility.urlToPath(folderUrl))
        saveFieldsForAirplane(list.previousIndex, false)
        list.previousIndex = -1
        moving = true
        var row = airplanes.loadAirplaneFromFile(Utility.urlToPath(fileUrl))
        moving = false
        if (row < 0) {
            showRow(list.currentIndex)
            showError(airplanes.msgerror)
            return
        }
        showRow(row)
    }

    function exportAccepted(fileUrl, folderUrl) {
        settingsDocument.store(Utility.urlToPath(folderUrl))
        if (!airplanes.saveAirplaneToFile(list.currentIndex, Utility.urlToPath(fileUrl)))
            showError(airplanes.msgerror)
    }

    function openImport() {
        var folder = settingsDocument.folder()
        if (folder !== "")
            importDialog.currentFolder = Utility.pathToUrl(folder)
        importDialog.open()
    }

    function exportFileName() {
        var icao = airplanes.get("icao", list.currentIndex)
        return settingsDocument.folder() + "/" + (icao === undefined ? "" : icao) + ".apxml"
    }

    function openExport() {
        var folder = settingsDocument.folder()
        exportDialog.currentFolder = Utility.pathToUrl(folder !== "" ? folder : "/")
        exportDialog.selectedFile = Utility.pathToUrl(exportFileName())
        exportDialog.open()
    }

    function showError(text) {
        errorDialog.informativeText = text
        errorDialog.open()
    }

    function currentairplanechanged() {
        if (typeof ga !== "undefined" && ga)
            ga.sendEvent("setairplane", "/airplanes", "Airplanes", {
                             "source": "airplane_helper",
                             "airplane": airplanes.current ? airplanes.current.icao : ""
                         })
    }

    onAboutToShow: showRow(airplanes.currentIndex)

    onAboutToHide: {
        saveFieldsForAirplane(list.previousIndex, true)
        list.previousIndex = -1
        moving = true
        airplanes.sortAlphabetically()
        moving = false
        airplanes.saveToSettings()
    }

    // A change of the current airplane anywhere, and the write-back of a closing.
    Connections {
        target: airplanes
        function onChanged() {
            dialog.currentairplanechanged()
        }
    }

    Settings {
        id: settingsDocument
        category: "document"
        property string lastFolder: settings.defaults["document/lastFolder"]

        // One folder with the document flows of the window: theirs is the
        // value of this session (or where their dialogs start), the stored
        // one the value of the last.
        function folder() {
            if (typeof fileManager !== "undefined" && fileManager)
                return fileManager.startFolder()
            return value("lastFolder", lastFolder)
        }
        function store(path) {
            lastFolder = path
            setValue("lastFolder", path)
            if (typeof fileManager !== "undefined" && fileManager)
                fileManager.lastFolder = path
        }
    }

    PageViewTracker {
        location: "/airplanes"
        title: "Airplanes"
        opened: dialog.visible
    }

    FileChooser {
        id: importDialog
        objectName: "airplaneImportDialog"
        fileMode: FileDialog.OpenFile
        nameFilters: Utility.bothCases([qsTr("Airplane files (*.apxml)")])
        onAccepted: dialog.importAccepted(selectedFile, currentFolder)
    }

    FileChooser {
        id: exportDialog
        objectName: "airplaneExportDialog"
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("Airplane files (*.apxml)"), qsTr("All (*)")]
        onAccepted: dialog.exportAccepted(selectedFile, currentFolder)
    }

    MessageDialog {
        id: errorDialog
        objectName: "airplaneErrorDialog"
        text: qsTr("Error during import/export")
        buttons: MessageDialog.Ok
    }

    // A long label beside a number takes two lines rather than widening the
    // dialog beyond the smallest window.
    component FieldLabel: Label {
        Layout.maximumWidth: 120
        wrapMode: Text.WordWrap
    }

    component NumberBox: UnitSpinBox {
        id: box
        property string tip
        implicitWidth: Math.max(dialog.spinboxwidth, fittingWidth)
        // The boxes of one column as wide as its widest.
        Layout.fillWidth: true
        editable: true
        CustomToolTip {
            text: box.tip
            visible: box.hovered
        }
    }

    component FieldGroup: GroupBox {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
    }

    component LinkLabel: Label {
        id: link
        property string address
        text: address
        textFormat: Text.PlainText
        color: constants.linkColor
        font.underline: true
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: Qt.openUrlExternally(link.address)
        }
    }

    RowLayout {
        anchors.fill: parent

        ColumnLayout {
            Layout.fillHeight: true

            Label {
                text: qsTr("Airplane list")
                font.bold: true
            }
            Item {
                height: Size.extraMargin
            }
            ListView {
                id: list
                objectName: "airplaneList"

                // The row whose fields are shown and are to be written back; -1 for none.
                property int previousIndex: -1

                Layout.preferredWidth: 200
                Layout.fillHeight: true
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: airplanes
                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AlwaysOn
                }
                delegate: ItemDelegate {
                    required property int index
                    required property string decoration
                    width: ListView.view.width
                    highlighted: ListView.isCurrentItem
                    // Names are the user's data: never markup.
                    contentItem: Label {
                        text: decoration
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }
                    onClicked: list.currentIndex = index
                }
                onCurrentIndexChanged: dialog.rowPicked()
            }
            RowLayout {
                IconButton {
                    objectName: "addAirplaneButton"
                    source: "qrc:/fa/solid/plus.svg"
                    tooltip: qsTr("Create a new empty airplane")
                    onClicked: dialog.add()
                }
                IconButton {
                    objectName: "removeAirplaneButton"
                    source: "qrc:/fa/solid/minus.svg"
                    tooltip: qsTr("Remove the selected airplane")
                    enabled: list.count > 0
                    onClicked: dialog.remove()
                }
                IconButton {
                    objectName: "importAirplaneButton"
                    source: "qrc:/fa/solid/file-import.svg"
                    tooltip: qsTr("Import an airplane from file")
                    onClicked: dialog.openImport()
                }
                IconButton {
                    objectName: "exportAirplaneButton"
                    source: "qrc:/fa/solid/file-export.svg"
                    tooltip: qsTr("Export the selected airplane to file")
                    onClicked: dialog.openExport()
                }
            }
        }

        ToolSeparator {
            Layout.fillHeight: true
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            TabBar {
                id: tabs
                objectName: "airplaneTabs"
                Layout.fillWidth: true
                TabButton {
                    text: qsTr("General")
                }
                TabButton {
                    text: qsTr("Performance")
                }
                TabButton {
                    text: qsTr("Fuel")
                }
                TabButton {
                    text: qsTr("Identification")
                }
            }
            Item {
                height: Size.extraMargin
            }

            StackLayout {
                currentIndex: tabs.currentIndex
                Layout.fillWidth: true

                // General
                GridLayout {
                    columns: 2
                    rowSpacing: 0
                    FieldGroup {
                        title: qsTr("General")
                        GridLayout {
                            columns: 2
                            TextField {
                                id: icaoField
                                objectName: "icao"
                                placeholderText: qsTr("ICAO")
                                Layout.preferredWidth: manufacturerLabel.implicitWidth
                            }
                            TextField {
                                id: nameField
                                objectName: "name"
                                placeholderText: qsTr("Name")
                                implicitWidth: dialog.textfieldwidth
                            }
                            FieldLabel {
                                id: manufacturerLabel
                                text: qsTr("Manufacturer")
                            }
                            TextField {
                                id: manufacturerField
                                objectName: "manufacturer"
                                implicitWidth: dialog.textfieldwidth
                            }
                            FieldLabel {
                                text: qsTr("Max passengers")
                            }
                            SpinBox {
                                id: maxpassengersBox
                                objectName: "maxpassengers"
                                implicitWidth: dialog.spinboxwidth
                                editable: true
                                from: 0
                                to: constants.maxPassengers
                                stepSize: 1
                                CustomToolTip {
                                    text: qsTr("Maximum number of passengers in the airplane")
                                    visible: maxpassengersBox.hovered
                                }
                            }
                            FieldLabel {
                                text: qsTr("Max cargo")
                            }
                            NumberBox {
                                id: maxcargoBox
                                objectName: "maxcargo"
                                from: 0
                                to: dialog.massLimit(constants.maxCargo)
                                stepSize: 1000
                                unit: dialog.massUnitText
                                tip: qsTr("Available cargo payload when the airplane contains all the passengers")
                            }
                        }
                    }
                    FieldGroup {
                        title: qsTr("Weight")
                        GridLayout {
                            columns: 2
                            FieldLabel {
                                text: qsTr("Empty")
                            }
                            NumberBox {
                                id: eowBox
                                objectName: "eow"
                                from: 0
                                to: dialog.massLimit(constants.maxWeight)
                                stepSize: 1000
                                unit: dialog.massUnitText
                                tip: qsTr("Empty operational weight (OEW)")
                            }
                            FieldLabel {
                                text: qsTr("Max. zero-fuel")
                            }
                            NumberBox {
                                id: mzfwBox
                                objectName: "mzfw"
                                from: eowBox.value
                                to: dialog.massLimit(constants.maxWeight)
                                stepSize: 1000
                                unit: dialog.massUnitText
                                tip: qsTr("Maximum weight without fuel (MZFW)")
                            }
                            FieldLabel {
                                text: qsTr("Max. takeoff")
                            }
                            NumberBox {
                                id: mtowBox
                                objectName: "mtow"
                                from: mzfwBox.value
                                to: dialog.massLimit(constants.maxWeight)
                                stepSize: 1000
                                unit: dialog.massUnitText
                                tip: qsTr("Maximum takeoff weight (MTOW)")
                            }
                            FieldLabel {
                                text: qsTr("Max. landing")
                            }
                            NumberBox {
                                id: mlwBox
                                objectName: "mlw"
                                from: mzfwBox.value
                                to: dialog.massLimit(constants.maxWeight)
                                stepSize: 1000
                                unit: dialog.massUnitText
                                tip: qsTr("Maximum landing weight (MLW)")
                            }
                        }
                    }
                    FieldGroup {
                        title: qsTr("Takeoff")
                        GridLayout {
                            columns: 2
                            FieldLabel {
                                text: qsTr("V2")
                            }
                            NumberBox {
                                id: v2Box
                                objectName: "v2"
                                from: constants.minAsKts
                                to: constants.maxAsKts
                                stepSize: 5
                                unit: "kts"
                                tip: qsTr("Takeoff safety speed (kts)")
                            }
                            FieldLabel {
                                text: qsTr("Distance")
                            }
                            NumberBox {
                                id: takeoffdistanceBox
                                objectName: "takeoffdistance"
                                from: constants.minRwyLen
                                to: constants.maxRwyLen
                                stepSize: 100
                                unit: "m"
                                tip: qsTr("Minimum runway length for takeoff (meters)")
                            }
                        }
                    }
                    FieldGroup {
                        title: qsTr("Landing")
                        GridLayout {
                            columns: 2
                            FieldLabel {
                                text: qsTr("VAT")
                            }
                            NumberBox {
                                id: vatBox
                                objectName: "vat"
                                from: constants.minAsKts
                                to: constants.maxAsKts
                                stepSize: 5
                                unit: "kts"
                                tip: qsTr("Indicated airspeed at the runway threshold (kts)")
                            }
                            FieldLabel {
                                text: qsTr("Distance")
                            }
                            NumberBox {
                                id: landingdistanceBox
                                objectName: "landingdistance"
                                from: constants.minRwyLen
                                to: constants.maxRwyLen
                                stepSize: 100
                                unit: "m"
                                tip: qsTr("Minimum runway length for landing (meters)")
                            }
                        }
                    }
                }

                // Performance
                ColumnLayout {
                    FieldGroup {
                        title: qsTr("Cruise")
                        GridLayout {
                            columns: 3
                            FieldLabel {
                                text: qsTr("Ceiling")
                            }
                            NumberBox {
                                id: ceilinglvlBox
                                objectName: "ceilinglvl"
                                from: constants.minAlt
                                to: constants.maxAlt
                                stepSize: 10
                                prefix: "FL"
                                tip: qsTr("Maximum allowed cruise level")
                            }
                            Item {}
                            FieldLabel {
                                text: qsTr("Maximum TAS")
                            }
                            NumberBox {
                                id: maxcruisetasBox
                                objectName: "maxcruisetas"
                                from: constants.minAsKts
                                to: constants.maxAsKts
                                stepSize: 10
                                unit: "kts"
                                tip: qsTr("Maximal true air-speed at ceiling level")
                            }
                            AirSpeedHelper {
                                Layout.leftMargin: Size.extraMargin
                                cruisetas: maxcruisetasBox.value
                                cruiselvl: ceilinglvlBox.value
                            }
                        }
                    }
                    RowLayout {
                        FieldGroup {
                            title: qsTr("Initial climb")
                            GridLayout {
                                columns: 2
                                FieldLabel {
                                    text: qsTr("IAS")
                                }
                                NumberBox {
                                    id: initialiasBox
                                    objectName: "initialias"
                                    from: constants.minAsKts
                                    to: constants.maxAsKts
                                    stepSize: 5
                                    unit: "kts"
                                    tip: qsTr("Indicated air-speed (IAS) for initial climb")
                                }
                                FieldLabel {
                                    text: qsTr("ROC")
                                }
                                NumberBox {
                                    id: initialvsBox
                                    objectName: "initialvs"
                                    from: constants.minVs
                                    to: constants.maxVs
                                    stepSize: 100
                                    unit: "ft/min"
                                    tip: qsTr("Rate for initial climb")
                                }
                            }
                        }
                        FieldGroup {
                            title: qsTr("Climb")
                            GridLayout {
                                columns: 2
                                FieldLabel {
                                    text: qsTr("IAS")
                                }
                                NumberBox {
                                    id: climbiasBox
                                    objectName: "climbias"
                                    from: constants.minAsKts
                                    to: constants.maxAsKts
                                    stepSize: 5
                                    unit: "kts"
                                    tip: qsTr("Indicated air-speed for climb")
                                }
                                FieldLabel {
                                    text: qsTr("ROC")
                                }
                                NumberBox {
                                    id: climbvsBox
                                    objectName: "climbvs"
                                    from: constants.minVs
                                    to: constants.maxVs
                                    stepSize: 100
                                    unit: "ft/min"
                                    tip: qsTr("Rate of climb")
                                }
                            }
                        }
                    }
                    RowLayout {
                        FieldGroup {
                            title: qsTr("Descent")
                            GridLayout {
                                columns: 2
                                FieldLabel {
                                    text: qsTr("IAS")
                                }
                                NumberBox {
                                    id: descentiasBox
                                    objectName: "descentias"
                                    from: constants.minAsKts
                                    to: constants.maxAsKts
                                    stepSize: 5
                                    unit: "kts"
                                    tip: qsTr("Indicated air-speed for descent")
                                }
                                FieldLabel {
                                    text: qsTr("ROD")
                                }
                                NumberBox {
                                    id: descentvsBox
                                    objectName: "descentvs"
                                    from: -constants.maxVs
                                    to: -constants.minVs
                                    stepSize: 100
                                    unit: "ft/min"
                                    tip: qsTr("Rate of descent")
                                }
                            }
                        }
                        FieldGroup {
                            title: qsTr("Approach")
                            GridLayout {
                                columns: 2
                                FieldLabel {
                                    text: qsTr("IAS")
                                }
                                NumberBox {
                                    id: approachiasBox
                                    objectName: "approachias"
                                    from: constants.minAsKts
                                    to: constants.maxAsKts
                                    stepSize: 5
                                    unit: "kts"
                                    tip: qsTr("Indicated air-speed for approach")
                                }
                                FieldLabel {
                                    text: qsTr("ROD")
                                }
                                NumberBox {
                                    id: approachvsBox
                                    objectName: "approachvs"
                                    from: -constants.maxVs
                                    to: -constants.minVs
                                    stepSize: 100
                                    unit: "ft/min"
                                    tip: qsTr("Rate of descent for approach")
                                }
                            }
                        }
                    }
                }

                // Fuel
                GridLayout {
                    columns: 2
                    rowSpacing: 0
                    FieldGroup {
                        title: qsTr("Operational fuel")
                        GridLayout {
                            columns: 2
                            FieldLabel {
                                text: qsTr("Taxi")
                            }
                            NumberBox {
                                id: taxifuelBox
                                objectName: "taxifuel"
                                from: 0
                                to: dialog.fuelLimit(constants.maxFuel)
                                stepSize: 5
                                unit: dialog.fuelUnitText(unittypeBox.previousIndex)
                                tip: qsTr("Burned fuel during taxi")
                            }
                            FieldLabel {
                                text: qsTr("Climb flow")
                            }
                            NumberBox {
                                id: climbfuelBox
                                objectName: "climbfuel"
                                from: 0
                                to: dialog.fuelLimit(constants.maxFuel)
                                stepSize: 10
                                unit: dialog.fuelUnitText(unittypeBox.previousIndex) + "/h"
                                tip: qsTr("Burned fuel per hour during climb")
                            }
                            FieldLabel {
                                text: qsTr("Cruise flow")
                            }
                            NumberBox {
                                id: cruisefuelBox
                                objectName: "cruisefuel"
                                from: 0
                                to: dialog.fuelLimit(constants.maxFuel)
                                stepSize: 10
                                unit: dialog.fuelUnitText(unittypeBox.previousIndex) + "/h"
                                tip: qsTr("Burned fuel per hour during cruise")
                            }
                            FieldLabel {
                                text: qsTr("Descent flow")
                            }
                            NumberBox {
                                id: descentfuelBox
                                objectName: "descentfuel"
                                from: 0
                                to: dialog.fuelLimit(constants.maxFuel)
                                stepSize: 10
                                unit: dialog.fuelUnitText(unittypeBox.previousIndex) + "/h"
                                tip: qsTr("Burned fuel per hour during descent")
                            }
                        }
                    }
                    FieldGroup {
                        title: qsTr("Additional fuel")
                        GridLayout {
                            columns: 2
                            FieldLabel {
                                text: qsTr("Alternate flow")
                            }
                            NumberBox {
                                id: alternatefuelBox
                                objectName: "alternatefuel"
                                from: 0
                                to: dialog.fuelLimit(constants.maxFuel)
                                stepSize: 10
                                unit: dialog.fuelUnitText(unittypeBox.previousIndex) + "/h"
                                tip: qsTr("Burned fuel per hour to reach alternate airport from the missed approach point")
                            }
                            FieldLabel {
                                text: qsTr("Contingency")
                            }
                            NumberBox {
                                id: contingencyfuelBox
                                objectName: "contingencyfuel"
                                from: 0
                                to: 100
                                stepSize: 5
                                unit: "%"
                                tip: qsTr("Contigency fuel additional enroute fuel consumption caused by wind or routing changes.")
                            }
                            FieldLabel {
                                text: qsTr("Extra reserve")
                            }
                            NumberBox {
                                id: extrafuelBox
                                objectName: "extrafuel"
                                from: 0
                                to: dialog.fuelLimit(constants.maxFuel)
                                stepSize: 5
                                unit: dialog.fuelUnitText(unittypeBox.previousIndex)
                                tip: qsTr("Fuel added at the discretion of the Captain or the dispatcher")
                            }
                            FieldLabel {
                                text: qsTr("Final reserve")
                            }
                            NumberBox {
                                id: finalfuelBox
                                objectName: "finalfuel"
                                from: 0
                                to: 240
                                stepSize: 5
                                unit: "min"
                                tip: qsTr("Final reserve fuel is the minimum fuel required to fly for 30 minutes")
                            }
                        }
                    }
                    FieldGroup {
                        title: qsTr("Tank")
                        GridLayout {
                            columns: 2
                            FieldLabel {
                                text: qsTr("Type")
                            }
                            ComboBox {
                                id: fueltypeBox
                                objectName: "fueltype"
                                implicitWidth: dialog.spinboxwidth
                                model: unit.fuelTypeStrings
                                // The fuel type the shown volumes are of.
                                property int shownType: -1
                                onActivated: function (index) {
                                    if (index !== shownType && unittypeBox.previousIndex === 1)
                                        dialog.fuelRetyped()
                                    shownType = index
                                }
                            }
                            FieldLabel {
                                text: qsTr("Unit")
                            }
                            ComboBox {
                                id: unittypeBox
                                objectName: "unittype"
                                // The unit type the shown fuel values are in.
                                property int previousIndex: -1
                                implicitWidth: dialog.spinboxwidth
                                model: unit.fuelUnitString
                                onActivated: function (index) {
                                    dialog.convertFuelUnitFields(index)
                                }
                            }
                            FieldLabel {
                                text: qsTr("Fuel capacity")
                            }
                            NumberBox {
                                id: fuelcapacityBox
                                objectName: "fuelcapacity"
                                from: 0
                                to: dialog.fuelLimit(constants.maxFuel)
                                stepSize: 5
                                unit: dialog.fuelUnitText(unittypeBox.previousIndex)
                                tip: qsTr("Total capacity of the airplane tanks")
                            }
                        }
                    }
                }

                // Identification
                ColumnLayout {
                    FieldGroup {
                        title: qsTr("Registration")
                        GridLayout {
                            columns: 2
                            anchors.left: parent.left
                            anchors.right: parent.right
                            Label {
                                text: qsTr("Airplane registration")
                            }
                            TextField {
                                id: registrationField
                                objectName: "registration"
                                Layout.fillWidth: true
                            }
                        }
                    }
                    FieldGroup {
                        title: qsTr("Equipments")
                        GridLayout {
                            columns: 2
                            anchors.left: parent.left
                            anchors.right: parent.right
                            Label {
                                text: qsTr("Airplane equipment")
                            }
                            TextField {
                                id: equipmentField
                                objectName: "equipment"
                                Layout.fillWidth: true
                            }
                            Label {
                                text: qsTr("Transponder")
                            }
                            TextField {
                                id: transponderField
                                objectName: "transponder"
                                Layout.fillWidth: true
                            }
                        }
                    }
                    FieldGroup {
                        title: qsTr("More information")
                        GridLayout {
                            columns: 2
                            Label {
                                text: qsTr("Aircraft registration")
                            }
                            LinkLabel {
                                objectName: "registrationLink"
                                address: dialog.registrationUrl
                            }
                            Label {
                                text: qsTr("Equipment codes")
                            }
                            LinkLabel {
                                objectName: "equipmentLink"
                                address: dialog.equipmentUrl
                            }
                        }
                    }
                }
            }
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
