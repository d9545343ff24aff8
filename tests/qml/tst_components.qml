import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/qml"
import "qrc:/qml/component"
import "qrc:/qml/panel"

Item {
    id: root
    width: 600
    height: 400

    Component {
        id: spinComponent
        UnitSpinBox {
            editable: true
            from: 0
            to: 100000
        }
    }

    Component {
        id: areaComponent
        Item {
            property alias area: area
            property alias other: other
            width: 300
            height: 200
            ReadTextArea {
                id: area
                width: 300
                text: "Selectable words in a read-only area"
            }
            TextField {
                id: other
                y: 150
            }
        }
    }

    Component {
        id: trackerComponent
        PageViewTracker {
            location: "/test"
            title: "Test"
            opened: true
        }
    }

    Component {
        id: menuLoaderComponent
        MenuLoader {
            property int made: 0
            sourceComponent: Menu {
                property int serial: 0
                MenuItem { text: "Entry" }
                Component.onCompleted: serial = ++parent.made
            }
        }
    }

    Component {
        id: valueComponent
        ValueWithToolTip {
            text: "1234kg"
            help: "Help text"
            message: "Too heavy"
        }
    }

    Component {
        id: iconButtonComponent
        IconButton {
            source: "qrc:/fa/solid/file.svg"
        }
    }

    Component {
        id: airplaneHelperComponent
        Item {
            width: 600
            height: 200
            AirplaneHelper {}
        }
    }

    Component {
        id: panelComponent
        Panel {
            icon: "qrc:/fa/solid/magnifying-glass.svg"
            title: "Points"
        }
    }

    Component {
        id: tintComponent
        TintedImage {
            source: "qrc:/fa/solid/plane.svg"
        }
    }

    Component {
        id: iconComponent
        TintedIcon {
            source: "qrc:/fa/solid/plane.svg"
            sourceSize.width: 32
            sourceSize.height: 32
        }
    }

    Component {
        id: speedComponent
        AirSpeedHelper {}
    }

    TestCase {
        name: "Components"
        when: windowShown

        function makeSpin(props) {
            return createTemporaryObject(spinComponent, root, props)
        }

        function test_spinBoxTexts_data() {
            return [
                {tag: "FL en_US", locale: "en_US", prefix: "FL", unit: "", value: 350, text: "FL350 "},
                {tag: "kts en_US", locale: "en_US", prefix: "", unit: "kts", value: 250, text: "250 kts"},
                {tag: "group en_US", locale: "en_US", prefix: "", unit: "ft", value: 10000, text: "10,000 ft"},
                {tag: "group de_DE", locale: "de_DE", prefix: "", unit: "ft", value: 10000, text: "10.000 ft"},
                {tag: "negative en_US", locale: "en_US", prefix: "", unit: "ft/min", value: -1500, text: "-1,500 ft/min"},
                {tag: "negative de_DE", locale: "de_DE", prefix: "", unit: "ft/min", value: -1500, text: "-1.500 ft/min"},
            ]
        }

        // Each text reads back as its value, and the editor accepts it.
        function test_spinBoxTexts(data) {
            var box = makeSpin({locale: Qt.locale(data.locale), prefix: data.prefix, unit: data.unit,
                                from: -100000, value: data.value})
            compare(box.displayText, data.text)
            compare(box.valueFromText(data.text, box.locale), data.value)
            box.contentItem.text = box.displayText
            verify(box.contentItem.acceptableInput, "own text refused by the editor")
        }

        function typeInto(box, keys) {
            box.contentItem.forceActiveFocus()
            box.contentItem.selectAll()
            keyClick(Qt.Key_Backspace)
            for (var i = 0; i < keys.length; ++i)
                keyClick(keys.charAt(i))
            keyClick(Qt.Key_Return)
        }

        function test_spinBoxTyping_data() {
            return [
                {tag: "level", locale: "en_US", from: 0, prefix: "FL", unit: "", typed: "370", value: 370},
                {tag: "descent rate en_US", locale: "en_US", from: -6000, prefix: "", unit: "ft/min", typed: "-1500", value: -1500},
                {tag: "climb rate en_US", locale: "en_US", from: -6000, prefix: "", unit: "ft/min", typed: "1500", value: 1500},
                {tag: "descent rate de_DE", locale: "de_DE", from: -6000, prefix: "", unit: "ft/min", typed: "-1500", value: -1500},
                {tag: "grouped en_US", locale: "en_US", from: 0, prefix: "", unit: "ft", typed: "12,000", value: 12000},
                {tag: "grouped de_DE", locale: "de_DE", from: 0, prefix: "", unit: "ft", typed: "12.000", value: 12000},
            ]
        }

        function test_spinBoxTyping(data) {
            var box = makeSpin({locale: Qt.locale(data.locale), prefix: data.prefix, unit: data.unit,
                                from: data.from, to: 100000, value: 100})
            typeInto(box, data.typed)
            compare(box.value, data.value)
        }

        function test_spinBoxRefusesLetters() {
            var box = makeSpin({locale: Qt.locale("en_US"), unit: "kts", value: 100})
            box.contentItem.forceActiveFocus()
            box.contentItem.selectAll()
            keyClick(Qt.Key_Backspace)
            keyClick("x")
            keyClick("q")
            compare(box.contentItem.text, "")
        }

        function test_spinBoxRefusesMinusInAPositiveRange() {
            var box = makeSpin({locale: Qt.locale("en_US"), unit: "kts", value: 100})
            box.contentItem.text = "-5"
            verify(!box.contentItem.acceptableInput)
        }

        function select(area) {
            area.select(0, 10)
            compare(area.selectedText, "Selectable")
        }

        function test_readTextAreaGivesTheFocusBack() {
            var page = createTemporaryObject(areaComponent, root)
            select(page.area)
            verify(page.area.activeFocus)
            wait(1000)
            page.area.select(0, 5) // a second change does not restart the timer
            wait(1500)
            verify(page.area.activeFocus)
            tryVerify(function () { return page.activeFocus }, 1500)
            verify(!page.area.activeFocus)
        }

        function test_readTextAreaLeavesAFocusMovedOn() {
            var page = createTemporaryObject(areaComponent, root)
            select(page.area)
            page.other.forceActiveFocus()
            wait(3300)
            verify(page.other.activeFocus)
        }

        function test_pageViewTrackerReportsTheShownTime() {
            ga.clear()
            var tracker = createTemporaryObject(trackerComponent, root)
            tracker.startedtime = new Date(new Date().getTime() - 90000)
            tracker.stop()
            compare(ga.events.length, 1)
            var event = ga.events[0]
            compare(event.name, "page_view")
            compare(event.location, "/test")
            compare(event.title, "Test")
            var ms = event.params.engagement_time_msec
            verify(ms >= 90000 && ms < 92000, ms)
            // A stop keeps the start: a later one counts from it too.
            tracker.stop()
            verify(ga.events[1].params.engagement_time_msec >= 90000)
            tracker.opened = false
            compare(ga.events.length, 3)
            tracker.opened = true
            wait(50)
            tracker.opened = false
            verify(ga.events[3].params.engagement_time_msec < 5000)
        }

        function test_menuLoaderMakesAFreshMenuEachTime() {
            var loader = createTemporaryObject(menuLoaderComponent, root)
            compare(loader.opened, false)
            loader.popup(20, 30)
            compare(loader.x, 20)
            compare(loader.y, 30)
            verify(loader.opened)
            compare(loader.item.serial, 1)
            loader.item.close()
            // Not released inside the closing handler.
            verify(loader.item !== null)
            tryCompare(loader, "active", false)
            compare(loader.opened, false)
            loader.popup(5, 5)
            compare(loader.item.serial, 2)
            verify(loader.opened)
            loader.item.close()
            tryCompare(loader, "active", false)
        }

        function test_valueWithToolTip() {
            var value = createTemporaryObject(valueComponent, root)
            var label = findChild(value, "value")
            var glyph = findChild(value, "glyph")
            compare(glyph.text, "\uf059")
            compare(glyph.color, ThemeColor.grey)
            compare(glyph.ToolTip.text, "Help text")
            value.warning = true
            compare(glyph.text, "\uf071")
            compare(glyph.color, value.red)
            compare(label.color, value.red)
            compare(glyph.ToolTip.text, "Too heavy")
        }

        function test_iconButtonWithoutTooltipShowsNone() {
            var button = createTemporaryObject(iconButtonComponent, root)
            compare(button.focusPolicy, Qt.NoFocus)
            mouseMove(button, 1, 1)
            mouseMove(button, button.width / 2, button.height / 2)
            wait(50)
            verify(!findChild(button, "tooltip").visible)
            button.tooltip = "Something"
            compare(findChild(button, "tooltip").visible, button.hovered)
        }

        function test_airSpeedHelper_data() {
            return [
                {tag: "zero", tas: 0, lvl: 350},
                {tag: "cruise", tas: 450, lvl: 350},
            ]
        }

        function test_airSpeedHelper(data) {
            var helper = createTemporaryObject(speedComponent, root, {cruisetas: data.tas, cruiselvl: data.lvl})
            var altitude = unit.convertLevelToAltitude(data.lvl)
            compare(findChild(helper, "ias").text, "IAS " + unit.convertTasToIas(data.tas, altitude) + "kts ")
            compare(findChild(helper, "mach").text,
                    "M" + unit.convertTasToMach(data.tas, altitude).toFixed(2))
        }

        function test_airplaneHelperSetsTheCruiseOfThePickedAirplane() {
            var page = createTemporaryObject(airplaneHelperComponent, root)
            var box = findChild(page, "airplaneBox")
            var row = airplanes.currentIndex === 1 ? 2 : 1
            box.activated(row)
            compare(airplanes.currentIndex, row)
            compare(flightplan.general.cruiselvl, airplanes.current.ceilinglvl)
            compare(flightplan.general.cruisetas, airplanes.current.maxcruisetas)
            compare(findChild(page, "levelBox").value, airplanes.current.ceilinglvl)
            var slider = findChild(page, "loadSlider")
            slider.value = 40
            compare(flightplan.weight.loadfactor, 40)
        }

        function test_panelCollapses() {
            var panel = createTemporaryObject(panelComponent, root)
            verify(panel.expanded)
            compare(panel.SplitView.minimumHeight, 250)
            verify(panel.SplitView.fillHeight)
            findChild(panel, "expandButton").clicked()
            verify(!panel.expanded)
            verify(!panel.SplitView.fillHeight)
            compare(panel.SplitView.maximumHeight, panel.header.implicitHeight)
            compare(panel.SplitView.minimumHeight, panel.header.implicitHeight)
            compare(findChild(panel, "expandButton").source, "qrc:/fa/solid/square-plus.svg")
        }

        function test_tintedImageDrawsThroughAnOverlayOnlyWhenTinted() {
            var image = createTemporaryObject(tintComponent, root)
            verify(!image.layer.enabled)
            image.color = "red"
            verify(image.layer.enabled)
        }

        // The icon's own pixels take the colour; "transparent" leaves them as drawn.
        function test_tintedIcon_data() {
            return [
                { tag: "untinted", color: "transparent", black: true },
                { tag: "red", color: "red", black: false },
            ]
        }

        function test_tintedIcon(data) {
            var icon = createTemporaryObject(iconComponent, root, { color: data.color })
            tryCompare(icon, "status", Image.Ready)
            compare(icon.width, 32)
            waitForRendering(icon)
            var picture = grabImage(icon)
            var black = 0
            var red = 0
            for (var x = 0; x < picture.width; ++x) {
                for (var y = 0; y < picture.height; ++y) {
                    var pixel = picture.pixel(x, y)
                    if (pixel.g > 0.2 || pixel.b > 0.2)
                        continue
                    if (pixel.r < 0.2)
                        ++black
                    else if (pixel.r > 0.8)
                        ++red
                }
            }
            compare(black > 0, data.black)
            compare(red > 0, !data.black)
        }

        function test_singletons() {
            compare(FontAwesome.iconSize, 14)
            compare(Size.extraMargin, 16)
            compare(Size.smallFont, 10.5)
            compare(ThemeColor.redLight, "#cd5c5c")
            compare(ThemeColor.greenDark, "#90ee90")
        }
    }
}
