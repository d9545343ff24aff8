import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ".."
import "../component"

Panel {
    id: panel

    title: qsTr("Information")
    icon: "qrc:/fa/solid/circle-info.svg"
    padding: 6

    property alias textArea: textArea
    property alias scrollBar: scrollView.verticalBar
    property alias previousButton: previousButton
    property alias nextButton: nextButton

    // The text is replaced at each update instead of bound: a bound text
    // does not show new content while the scroll bar is off the top.
    function updateContent() {
        // Read before the text goes: emptying it scrolls to the top, and
        // that position would be saved over the one to recall.
        const position = infoManager.recallPosition()
        textArea.clear()
        textArea.insert(0, infoManager.html)
        // Set while the old content height holds, the position would be
        // clamped: apply it again once the new text is laid out.
        scrollView.verticalBar.position = position
        pendingPosition = position
        relayout.restart()
    }

    property real pendingPosition: -1

    Timer {
        id: relayout
        interval: 0
        onTriggered: {
            if (panel.pendingPosition >= 0)
                scrollView.verticalBar.position = panel.pendingPosition
            panel.pendingPosition = -1
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: panel.expanded

        ScrollView {
            id: scrollView
            objectName: "scrollView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignTop
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn

            property ScrollBar verticalBar: ScrollBar.vertical

            ReadTextArea {
                id: textArea
                objectName: "textArea"
                padding: 6
                textFormat: TextEdit.RichText
                // Link hovers need hover events whatever the platform's hover style.
                hoverEnabled: true
                onLinkActivated: function (link) { infoManager.linkTo(link) }
                onLinkHovered: function (link) {
                    if (link === "")
                        return
                    const fields = link.split(">")
                    if (fields[0] === "PROCEDURE" && fields.length > 1 && fields[1] !== "")
                        procedureManager.setProcedure(fields[1])
                }

                // Sets the cursor only: clicks, hovers and selection stay the text's.
                HoverHandler {
                    cursorShape: textArea.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }

            Connections {
                target: scrollView.verticalBar
                function onPositionChanged() {
                    infoManager.saveCurrentPosition(scrollView.verticalBar.position)
                }
            }

            Connections {
                id: updates
                target: infoManager
                enabled: false
                function onUpdated() { panel.updateContent() }
            }

            Component.onCompleted: {
                updates.enabled = true
                infoManager.showTip()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            IconButton {
                id: previousButton
                objectName: "previousButton"
                source: "qrc:/fa/solid/circle-left.svg"
                tooltip: qsTr("Show previous item")
                enabled: infoManager.hasPrevious
                onClicked: infoManager.setPrevious()
            }
            Label {
                text: qsTr("Navigate history")
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            IconButton {
                id: nextButton
                objectName: "nextButton"
                source: "qrc:/fa/solid/circle-right.svg"
                tooltip: qsTr("Show next item")
                enabled: infoManager.hasNext
                onClicked: infoManager.setNext()
            }
        }
    }
}
