import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtCharts
import ".."
import "../component"
import "../delegate"
import "../menu"
import "../js/utility.js" as Utility

// The open plan under the map: table, profile, fuel and briefing tabs, or an
// invitation to start one while it is empty.
Page {
    id: page

    property alias tableView: tableView
    property alias tabBar: tabBar
    property alias chart: chart
    property alias baseItems: baseItems
    property alias computeButton: computeButton
    property alias clearButton: clearButton
    property alias countLabel: countLabel
    property alias distanceGroup: distanceGroup
    property alias durationGroup: durationGroup
    property alias distanceText: distanceText
    property alias durationText: durationText
    property alias briefing: briefing
    property alias blockFuel: blockFuel
    property alias zfwValue: zfwValue
    property alias towValue: towValue
    property alias lwValue: lwValue
    property int chartRebuilds: 0

    readonly property var airplane: airplanes.current

    background: Rectangle {
        color: page.Material.backgroundColor
    }

    function rebuildChart() {
        chart.removeAllSeries()
        ++chartRebuilds
        if (flightplan.count < 2)
            return
        const series = chart.createSeries(ChartView.SeriesTypeArea, "Altitude",
                                          flightplan.profile.getDistanceAxis(),
                                          flightplan.profile.getAltitudeAxis())
        flightplan.profile.updateWithSeries(series)
    }

    // Tool tips and warnings compare the stored integers; no airplane, no warning.
    function over(value, limit) {
        return page.airplane !== null && page.airplane !== undefined && value > limit
    }

    Connections {
        target: flightplan
        function onModified() { page.rebuildChart() }
        function onNeedselection(row) { ism.selectFromRoute(row) }
    }

    Connections {
        target: ism
        ignoreUnknownSignals: true
        function onSelected() {
            if (page.visible && ism.currentTableRow >= 0)
                tableView.positionViewAtIndex(ism.currentTableRow, ListView.Contain)
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: flightplan.empty ? 1 : 0

        StackLayout {
            currentIndex: tabBar.currentIndex

            // The tab's own item: the stack hides and shows it, while the
            // list's own visibility follows the plan.
            Item {
                ListView {
                    id: tableView
                    objectName: "tableView"
                    anchors.fill: parent
                    visible: flightplan.count > 0
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    currentIndex: ism.currentTableRow
                    highlightFollowsCurrentItem: true
                    highlightMoveDuration: 10
                    // No reused rows: a row taken back from the pool while the
                    // plan changes could lose a click meant for it.
                    // Rows only while the table shows: every move of the plan
                    // resets its model, and a hidden table would make all its
                    // rows again each time. (No cacheBuffer of 0: a new plan
                    // scrolled to its end then leaves the rows above it unmade.)
                    model: WaypointDelegateModel {
                        view: tableView
                        model: tableView.visible ? flightplan : null
                    }
                    displaced: Transition {
                        NumberAnimation { properties: "x,y"; easing.type: Easing.OutQuad }
                    }
                    add: Transition {
                        NumberAnimation { property: "scale"; from: 0; to: 1; easing.type: Easing.OutElastic }
                    }
                    remove: Transition {
                        NumberAnimation { property: "scale"; from: 1; to: 0; easing.type: Easing.OutQuint }
                    }
                    PageViewTracker {
                        location: "/table"
                        title: "Table"
                        opened: tabBar.currentIndex === 0
                    }
                }
            }

            Pane {
                padding: 0
                background: Rectangle {
                    color: page.Material.backgroundColor
                }
                ChartView {
                    id: chart
                    objectName: "chart"
                    anchors.fill: parent
                    margins.top: 0
                    margins.bottom: 0
                    margins.left: 0
                    margins.right: 0
                    title: qsTr("From %1 to %2 (%3)").arg(flightplan.general.departureCode)
                           .arg(flightplan.general.arrivalCode).arg(page.airplane ? page.airplane.name : "")
                    theme: page.Material.theme === Material.Dark ? ChartView.ChartThemeDark : ChartView.ChartThemeLight
                    backgroundColor: page.Material.backgroundColor
                    backgroundRoundness: 0
                    antialiasing: true
                    legend.visible: false
                }
                PageViewTracker {
                    location: "/profile"
                    title: "Profile"
                    opened: tabBar.currentIndex === 1
                }
            }

            Pane {
                RowLayout {
                    anchors.fill: parent
                    GroupBox {
                        title: qsTr("Planned fuel %1").arg(flightplan.general.suggestedFileName)
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        GridLayout {
                            columns: 2
                            Label { text: qsTr("Taxi burn"); font.bold: true }
                            ValueWithToolTip {
                                text: unit.fuelToString(flightplan.fuel.taxi)
                                help: qsTr("Burned fuel during taxi")
                            }
                            Label { text: qsTr("Enroute burn"); font.bold: true }
                            ValueWithToolTip {
                                text: unit.fuelToString(flightplan.fuel.enroute)
                                help: qsTr("Burned fuel during flight")
                            }
                            Label { text: qsTr("Total reserve"); font.bold: true }
                            ValueWithToolTip {
                                text: unit.fuelToString(flightplan.fuel.totalreserve)
                                help: qsTr("Includes alternate fuel, contingency reserve, extra reserve and final reserve")
                            }
                            Label { text: qsTr("Block fuel"); font.bold: true }
                            ValueWithToolTip {
                                id: blockFuel
                                objectName: "blockFuel"
                                text: unit.fuelToString(flightplan.fuel.block)
                                help: qsTr("Total fuel to load in the tanks")
                                warning: page.over(flightplan.fuel.block, page.airplane ? page.airplane.fuelcapacity : 0)
                                message: page.airplane ? qsTr("Maxium fuel tank capacity %1").arg(unit.fuelToString(page.airplane.fuelcapacity)) : ""
                            }
                        }
                    }
                    GroupBox {
                        title: qsTr("%1 load sheet").arg(page.airplane ? page.airplane.name : "")
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        GridLayout {
                            columns: 2
                            Label { text: qsTr("Total payload"); font.bold: true }
                            ValueWithToolTip {
                                text: unit.massToString(flightplan.weight.payload)
                                help: qsTr("Commercial payload including passengers, luggages and cargo")
                            }
                            Label { text: qsTr("Zero fuel weight"); font.bold: true }
                            ValueWithToolTip {
                                id: zfwValue
                                text: unit.massToString(flightplan.weight.zfw)
                                help: qsTr("Airplane operational weight prior to fuel tanking")
                                warning: page.over(flightplan.weight.zfw, page.airplane ? page.airplane.mzfw : 0)
                                message: page.airplane ? qsTr("Maximum zero-fuel weight is %1").arg(unit.massToString(page.airplane.mzfw)) : ""
                            }
                            Label { text: qsTr("Takeoff weight"); font.bold: true }
                            ValueWithToolTip {
                                id: towValue
                                text: unit.massToString(flightplan.weight.tow)
                                help: qsTr("Estimated takeoff weight")
                                warning: page.over(flightplan.weight.tow, page.airplane ? page.airplane.mtow : 0)
                                message: page.airplane ? qsTr("Maximum takeoff weight is %1").arg(unit.massToString(page.airplane.mtow)) : ""
                            }
                            Label { text: qsTr("Landing weight"); font.bold: true }
                            ValueWithToolTip {
                                id: lwValue
                                text: unit.massToString(flightplan.weight.lw)
                                help: qsTr("Estimated landing weight")
                                warning: page.over(flightplan.weight.lw, page.airplane ? page.airplane.mlw : 0)
                                message: page.airplane ? qsTr("Maximum landing weight is %1").arg(unit.massToString(page.airplane.mlw)) : ""
                            }
                        }
                    }
                }
                PageViewTracker {
                    location: "/fuel"
                    title: "Fuel"
                    opened: tabBar.currentIndex === 2
                }
            }

            Pane {
                id: briefingPane
                padding: 0
                // The briefing is rendered at each read: read only while shown.
                readonly property bool current: tabBar.currentIndex === 3 && !flightplan.empty
                onCurrentChanged: if (current) briefing.text = flightplan.general.ofp
                Connections {
                    target: flightplan
                    function onModified() {
                        if (briefingPane.current)
                            briefing.text = flightplan.general.ofp
                    }
                }
                ScrollView {
                    anchors.fill: parent
                    ScrollBar.vertical.policy: ScrollBar.AlwaysOn
                    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                    contentHeight: briefing.implicitHeight
                    ReadTextArea {
                        id: briefing
                        objectName: "briefing"
                        textFormat: TextEdit.PlainText
                        font.family: "Courier"
                        font.pointSize: Qt.platform.os === "windows" ? 10.5 : 12
                    }
                }
                PageViewTracker {
                    location: "/ofp"
                    title: "OFP"
                    opened: tabBar.currentIndex === 3
                }
            }
        }

        Pane {
            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width
                Label {
                    objectName: "invitation"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textFormat: Text.RichText
                    color: page.Material.foreground
                    text: qsTr("The flight plan is empty, add waypoints from %1%2 database%3 or start the %4%5 generator%6 or...")
                        .arg("<a href=\"#DB\" style=\"color:" + constants.linkColor + "\">")
                        .arg("<img src=\"qrc:/fa/solid/database.svg\" height=\"10\">")
                        .arg("</a>")
                        .arg("<a href=\"#GEN\" style=\"color:" + constants.linkColor + "\">")
                        .arg("<img src=\"qrc:/fa/solid/route.svg\" height=\"10\">")
                        .arg("</a>")
                    onLinkActivated: function (link) {
                        if (link === "#DB")
                            pointPanel.search.forceActiveFocus()
                        else if (link === "#GEN")
                            generatorDialog.open()
                    }
                    HoverHandler {
                        cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }
                ToolButton {
                    objectName: "inspired"
                    Layout.alignment: Qt.AlignHCenter
                    flat: true
                    text: qsTr("Get inspired")
                    icon.source: "qrc:/fa/solid/shuffle.svg"
                    icon.width: FontAwesome.iconSize
                    icon.height: FontAwesome.iconSize
                    focusPolicy: Qt.NoFocus
                    // A platform menu opens at the pointer (it has no popup()).
                    onClicked: inspiration.open()
                    InspirationMenu {
                        id: inspiration
                    }
                }
            }
        }
    }

    footer: RowLayout {
        id: footerRow

        // The counters give way before the tab bar, measured on their own
        // widths whether shown or not: duration first, then distance, then count.
        readonly property real room: width - 2 * baseItems.spacing
        readonly property real fixedWidth: baseItems.width + countLabel.implicitWidth + tabBar.implicitWidth

        RowLayout {
            id: baseItems
            objectName: "baseItems"
            IconButton {
                objectName: "generatorButton"
                source: "qrc:/fa/solid/route.svg"
                tooltip: qsTr("Open the route generator")
                onClicked: generatorDialog.open()
            }
            IconButton {
                id: computeButton
                objectName: "computeButton"
                source: "qrc:/fa/solid/mound.svg"
                tooltip: settingsFlightplan.autocompute
                         ? qsTr("Airspeeds and altitudes are automatically computed on waypoint change")
                         : qsTr("Compute air speeds and altitudes for all waypoints")
                enabled: !settingsFlightplan.autocompute && flightplan.count > 1
                onClicked: {
                    procedureManager.removeAll()
                    flightplan.computeProfile()
                }
            }
            IconButton {
                id: clearButton
                objectName: "clearButton"
                source: "qrc:/fa/solid/trash.svg"
                tooltip: qsTr("Clear")
                enabled: !flightplan.empty
                onClicked: flightplan.clear()
            }
        }
        Label {
            id: countLabel
            objectName: "countLabel"
            text: qsTr("%1 waypoint(s)").arg(flightplan.count)
            enabled: !flightplan.empty
            visible: footerRow.fixedWidth < footerRow.room
        }
        RowLayout {
            id: distanceGroup
            objectName: "distanceGroup"
            visible: flightplan.distance > 0
                     && footerRow.fixedWidth + distanceGroup.implicitWidth < footerRow.room
            Label { text: qsTr("distance"); font.bold: true }
            Label {
                id: distanceText
                text: Number(flightplan.distance).toLocaleString(Qt.locale("en_US"), "f", 0) + "nm"
            }
        }
        RowLayout {
            id: durationGroup
            objectName: "durationGroup"
            visible: flightplan.duration > 0
                     && footerRow.fixedWidth + distanceGroup.implicitWidth + durationGroup.implicitWidth < footerRow.room
            Label { text: qsTr("duration"); font.bold: true }
            Label {
                id: durationText
                text: Utility.hms(flightplan.duration)
            }
        }
        Item {
            Layout.fillWidth: true
        }
        TabBar {
            id: tabBar
            objectName: "tabBar"
            enabled: !flightplan.empty
            position: enabled ? TabBar.Footer : TabBar.Header
            bottomPadding: -3
            TabButton { text: qsTr("Table"); width: implicitWidth; icon.source: "qrc:/fa/solid/table-list.svg"; icon.width: FontAwesome.iconSize; icon.height: FontAwesome.iconSize; focusPolicy: Qt.NoFocus }
            TabButton { text: qsTr("Profile"); width: implicitWidth; icon.source: "qrc:/fa/solid/chart-area.svg"; icon.width: FontAwesome.iconSize; icon.height: FontAwesome.iconSize; focusPolicy: Qt.NoFocus }
            TabButton { text: qsTr("Fuel"); width: implicitWidth; icon.source: "qrc:/fa/solid/gas-pump.svg"; icon.width: FontAwesome.iconSize; icon.height: FontAwesome.iconSize; focusPolicy: Qt.NoFocus }
            TabButton { text: qsTr("Briefing"); width: implicitWidth; icon.source: "qrc:/fa/solid/scroll.svg"; icon.width: FontAwesome.iconSize; icon.height: FontAwesome.iconSize; focusPolicy: Qt.NoFocus }
        }
    }
}
