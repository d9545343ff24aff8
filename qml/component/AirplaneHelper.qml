import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ".."

// The airplane and cruise editor of the open plan.
GridLayout {
    id: helper

    columns: 2
    anchors.fill: parent

    Label {
        text: qsTr("Airplane")
    }
    RowLayout {
        Layout.fillWidth: true

        ComboBox {
            id: airplaneBox
            objectName: "airplaneBox"
            Layout.fillWidth: true
            model: airplanes
            textRole: "decoration"
            currentIndex: airplanes.currentIndex
            onActivated: function (index) {
                airplanes.currentIndex = index
                flightplan.general.cruiselvl = airplanes.current.ceilinglvl
                flightplan.general.cruisetas = airplanes.current.maxcruisetas
            }
        }
        Button {
            objectName: "moreButton"
            text: qsTr("More...")
            Layout.alignment: Qt.AlignRight
            onClicked: {
                if (typeof airplaneDialog !== "undefined")
                    airplaneDialog.open()
            }
        }
        ColumnLayout {
            Layout.leftMargin: Size.extraMargin
            spacing: -16

            Label {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Load factor %1%").arg(flightplan.weight.loadfactor)
            }
            Slider {
                id: loadSlider
                objectName: "loadSlider"
                implicitWidth: 120
                from: 0
                to: 100
                stepSize: 5
                snapMode: Slider.SnapAlways
                value: flightplan.weight.loadfactor
                onValueChanged: flightplan.weight.loadfactor = value
                CustomToolTip {
                    text: qsTr("Load factor (percentage) utilizing available passenger or cargo capacity")
                    visible: loadSlider.hovered
                }
            }
        }
    }

    Label {
        text: qsTr("Cruise")
    }
    RowLayout {
        Layout.fillWidth: true

        UnitSpinBox {
            id: levelBox
            objectName: "levelBox"
            Layout.fillWidth: true
            editable: true
            from: constants.minAlt
            to: airplanes.current ? airplanes.current.ceilinglvl : 0
            stepSize: 10
            prefix: "FL"
            value: flightplan.general.cruiselvl
            onValueModified: flightplan.general.cruiselvl = value
            CustomToolTip {
                text: qsTr("Cruise flight level")
                visible: levelBox.hovered
            }
        }
        Label {
            text: qsTr("TAS")
            Layout.leftMargin: Size.extraMargin
        }
        UnitSpinBox {
            id: tasBox
            objectName: "tasBox"
            Layout.fillWidth: true
            editable: true
            from: constants.minAsKts
            to: constants.maxAsKts
            stepSize: 10
            unit: "kts"
            value: flightplan.general.cruisetas
            onValueModified: flightplan.general.cruisetas = value
            CustomToolTip {
                text: qsTr("Cruise True Air Speed")
                visible: tasBox.hovered
            }
        }
        AirSpeedHelper {
            Layout.fillWidth: true
            Layout.leftMargin: Size.extraMargin
            cruisetas: tasBox.value
            cruiselvl: levelBox.value
        }
    }
}
