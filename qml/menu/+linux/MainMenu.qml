import QtQuick
import Qt.labs.platform as Platform

// On Linux the menus are submenus of a pop-up opened from the toolbar.
Platform.Menu {
    objectName: "mainMenu"
}
