import QtQuick

Panel {
    icon: ""
}
