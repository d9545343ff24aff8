import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window
    title: "Navquill"
    width: 1280
    height: 800
    minimumWidth: 1020
    visible: true
}
