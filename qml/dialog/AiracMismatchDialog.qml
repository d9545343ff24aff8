import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

Dialog {
    id: dialog

    property string databaseCycle
    property string xpCycle

    signal openDatabaseRequested()

    title: qsTr("AIRAC cycle mismatch")
    modal: true
    implicitWidth: 488
    closePolicy: Popup.CloseOnEscape

    Label {
        objectName: "message"
        width: parent.width
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: qsTr("The Navquill database has AIRAC cycle %1, but your X-Plane installation uses cycle %2.\n\nOpen the database dialog to update the database.")
              .arg(dialog.databaseCycle).arg(dialog.xpCycle)
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        Button {
            objectName: "openDatabaseButton"
            text: qsTr("Open database...")
            onClicked: {
                dialog.close()
                dialog.openDatabaseRequested()
            }
        }
        Button {
            objectName: "ignoreButton"
            text: qsTr("Ignore")
            onClicked: dialog.close()
        }
    }
}
