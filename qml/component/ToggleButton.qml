import QtQuick

IconButton {
    checkable: true
}
