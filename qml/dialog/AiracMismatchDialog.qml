import QtQuick
import QtQuick.Controls

Dialog {
    property string databaseCycle
    property string xpCycle
}
