import QtQuick
import QtQuick.Controls

// The bold, inert first line of a context menu.
MenuItem {
    enabled: false
    font.bold: true
}
