import QtQuick
import QtQuick.Controls

Dialog {
    property bool dark: false
    property string defaultExportFormat
    property string customExportDirectory
    property bool exportToCustomDirectory: false
}
