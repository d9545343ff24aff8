import QtQuick

Item {
    property bool movingMap: false
}
