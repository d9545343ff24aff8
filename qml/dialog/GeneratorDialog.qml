import QtQuick
import QtQuick.Controls

Dialog {
    property Item navigationMap
}
