import QtQuick
import QtQuick.Controls

Dialog {
    signal cycleMismatch(string databaseCycle, string xpCycle)
    signal openDatabaseRequested()
}
