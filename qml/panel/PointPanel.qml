import QtQuick

Panel {
    icon: ""
    // The search field, focused by the Edit menu.
    property Item search: null
}
