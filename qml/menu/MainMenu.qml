import QtQuick

// The menu bar; on Linux a pop-up menu opened from the toolbar.
Item {
    function open() {}
}
