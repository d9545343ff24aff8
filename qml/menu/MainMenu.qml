import QtQuick
import Qt.labs.platform as Platform

// The native menu bar; the window fills it with its nine menus.
Platform.MenuBar {
    objectName: "mainMenu"
    // Only the pop-up variant opens; the bar is always there.
    function open() {}
}
