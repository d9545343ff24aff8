import QtQuick

// One weather tile layer.
Item {
    property string layerType
}
