pragma Singleton
import QtQml

QtObject {
    readonly property int extraMargin: 16
    // Point size of secondary labels.
    readonly property real smallFont: Qt.platform.os === "windows" ? 8.5 : 10.5
}
