import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Point
import ".."
import "../component"
import "../delegate"

Panel {
    id: panel

    title: qsTr("Points")
    icon: "qrc:/fa/solid/database.svg"

    // The search field, focused by the Edit menu and the flight-plan page.
    property alias search: searchField
    property alias list: list
    property alias clearButton: clearButton
    property alias countLabel: countLabel
    property alias aptBox: aptBox
    property alias ndbBox: ndbBox
    property alias vorBox: vorBox
    property alias fixBox: fixBox

    function applyText(text) {
        ism.clear()
        if (text.length >= 2)
            pointListModel.setTextFilter(text)
        else if (text.length === 0)
            pointListModel.setTextFilter("")
    }

    function clearSearch() {
        searchField.text = ""
        searchRow.forceActiveFocus()
    }

    ColumnLayout {
        anchors.fill: parent
        visible: panel.expanded
        spacing: 0

        RowLayout {
            id: searchRow
            Layout.fillWidth: true
            IconButton {
                source: "qrc:/fa/solid/magnifying-glass.svg"
                enabled: false
            }
            TextField {
                id: searchField
                objectName: "searchField"
                placeholderText: qsTr("Search (min 2 chars)...")
                Layout.fillWidth: true
                onTextChanged: panel.applyText(text)
                Keys.onEscapePressed: panel.clearSearch()
                Keys.onReturnPressed: panel.selectFirst()
                Keys.onEnterPressed: panel.selectFirst()
            }
            IconButton {
                id: clearButton
                objectName: "clearButton"
                source: "qrc:/fa/solid/ban.svg"
                tooltip: qsTr("Clear search")
                enabled: searchField.text !== ""
                onClicked: panel.clearSearch()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            TypeBox {
                id: aptBox
                text: qsTr("APT")
                checked: true
                types: [Point.AIRP]
            }
            TypeBox {
                id: ndbBox
                text: qsTr("NDB")
                checked: true
                types: [Point.NDB]
            }
            TypeBox {
                id: vorBox
                text: qsTr("VOR/DME")
                checked: true
                types: [Point.VOR, Point.DME]
            }
            TypeBox {
                id: fixBox
                text: qsTr("FIX")
                checked: false
                types: [Point.FIX]
            }
        }

        ListView {
            id: list
            objectName: "pointList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: pointListModel
            currentIndex: ism.currentListRow
            highlightFollowsCurrentItem: true
            highlightMoveDuration: 10
            ScrollBar.vertical: ScrollBar {}
            delegate: PointListDelegate {}
        }

        Label {
            id: countLabel
            objectName: "countLabel"
            padding: 6
            text: list.count + " " + qsTr("points filtered")
        }
    }

    function selectFirst() {
        ism.selectFromList(0)
        searchRow.forceActiveFocus()
    }

    component TypeBox: CheckBox {
        required property var types
        // The state last given to the list: the initial value may be
        // reported again by a late change signal.
        property var applied: undefined
        focusPolicy: Qt.NoFocus
        function apply() {
            if (applied === checked)
                return
            applied = checked
            for (let i = 0; i < types.length; ++i)
                pointListModel.setTypeFilter(checked, types[i])
        }
        onCheckedChanged: apply()
        Component.onCompleted: apply()
    }
}
