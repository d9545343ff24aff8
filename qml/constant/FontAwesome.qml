pragma Singleton
import QtQml

QtObject {
    // Pixel size of every toolbar, panel and tab icon.
    readonly property int iconSize: 14
}
