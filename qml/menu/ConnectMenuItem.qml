import QtQuick

// Marked while the simulator link is up; the link, not the click, decides.
SwitchMenuItem {
    text: qsTr("Connect to simulator")
    value: xpconnect.state > 0
    onChosen: {
        if (xpconnect.state > 0)
            xpconnect.disconnect()
        else
            xpconnect.connect()
    }
}
