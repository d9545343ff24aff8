import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import "qrc:/qml/component"

Dialog {
    id: dialog

    title: qsTr("About %1").arg(Qt.application.name)
    modal: true
    closePolicy: Popup.CloseOnEscape
    width: implicitContentWidth + leftPadding + rightPadding

    PageViewTracker {
        location: "/about"
        title: "About"
        opened: dialog.visible
    }

    RowLayout {
        ColumnLayout {
            Layout.fillHeight: true
            Image {
                source: "qrc:/icon/tarn/app.iconset/icon_256x256.png"
                sourceSize.width: 256
                sourceSize.height: 256
                Layout.preferredWidth: 256
                Layout.preferredHeight: 256
            }
            Label {
                Layout.fillHeight: true
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Label {
                objectName: "versionLabel"
                textFormat: Text.PlainText
                text: qsTr("Version %1 %2").arg(Qt.application.version).arg(constants.debug ? "debug" : "")
            }
            Label {
                objectName: "noticeLabel"
                textFormat: Text.PlainText
                text: qsTr("This program is for flight simulation only, never for real-world navigation.")
            }
            Label {
                objectName: "creditsLabel"
                textFormat: Text.PlainText
                text: qsTr("This software uses the following tools:\n- Qt framework under the LGPL license\n- FontAwesome icons under CC BY 4.0 license\n- Maps: OpenStreetMap, Stadiamaps, CartoDB, ESRI")
            }
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        Button {
            objectName: "closeButton"
            text: qsTr("Close")
            onClicked: dialog.close()
        }
    }
}
