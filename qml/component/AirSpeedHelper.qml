import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ".."

ColumnLayout {
    id: helper

    required property int cruisetas
    required property int cruiselvl

    readonly property int altitude: unit.convertLevelToAltitude(cruiselvl)

    Label {
        objectName: "ias"
        font.pointSize: Size.smallFont
        text: qsTr("IAS %1kts ").arg(unit.convertTasToIas(helper.cruisetas, helper.altitude))
    }
    Label {
        objectName: "mach"
        font.pointSize: Size.smallFont
        text: "M" + Number(unit.convertTasToMach(helper.cruisetas, helper.altitude)).toLocaleString(Qt.locale("en_US"), "f", 2)
    }
}
