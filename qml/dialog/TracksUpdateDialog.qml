import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

Dialog {
    id: dialog

    title: qsTr("Oceanic tracks")
    modal: true

    StackLayout {
        objectName: "pages"
        currentIndex: tracks.updating ? 0 : 1
        ColumnLayout {
            Label {
                text: qsTr("Updating tracks...")
            }
            BusyIndicator {
                running: tracks.updating
            }
        }
        ColumnLayout {
            Label {
                text: qsTr("Updated tracks:")
            }
            ScrollView {
                Layout.preferredWidth: 400
                Layout.preferredHeight: 200
                TextArea {
                    objectName: "log"
                    readOnly: true
                    wrapMode: Text.WordWrap
                    textFormat: TextEdit.RichText
                    text: tracks.log
                }
            }
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        Button {
            objectName: "closeButton"
            text: qsTr("Close")
            enabled: !tracks.updating
            onClicked: dialog.close()
        }
    }
}
