import QtQuick
import QtQuick.Controls

// A context-menu separator; one made with `populate` false takes no room.
// A separator does not know its menu, so it folds instead of leaving.
MenuSeparator {
    property bool populate: true

    visible: populate
    height: populate ? implicitHeight : 0
}
