import QtQuick
import QtQuick.Controls
import QtTest
import Navquill.ShareFolder

TestCase {
    id: test
    name: "Menus"

    property var win: null
    property var shown: []

    ShareFolder {
        id: shareFolder
    }

    Component {
        id: fieldComponent
        TextField {
            text: "EDDF"
        }
    }
    Component {
        id: areaComponent
        TextArea {
            text: "read only"
            readOnly: true
        }
    }

    function child(name) {
        var found = findChild(win, name)
        verify(found !== null, name)
        return found
    }

    // Texts of a menu's entries, "-" for a separator.
    function entries(menu) {
        var texts = []
        for (var i = 0; i < menu.items.length; ++i)
            texts.push(menu.items[i].separator ? "-" : menu.items[i].text)
        return texts
    }

    function entry(menu, text) {
        for (var i = 0; i < menu.items.length; ++i) {
            if (menu.items[i].text === text)
                return menu.items[i]
        }
        fail("no entry " + text + " in " + entries(menu).join("|"))
    }

    function enabledOf(menu, texts) {
        return texts.map(function (text) { return entry(menu, text).enabled })
    }

    function loadPlan(count) {
        document.niew()
        if (count === 0)
            return
        var fms = testHelper.tempFolder("menus") + "/plan.fms"
        var lines = "I\n1100 Version\nCYCLE 2403\nNUMENR " + count + "\n"
        for (var i = 0; i < count; ++i)
            lines += "28 W" + i + " DRCT 0.000000 " + (48 + i) + ".000000 2.000000\n"
        testHelper.writeText(fms, lines)
        verify(document["import"](fms))
        compare(flightplan.count, count)
    }

    function activate() {
        win.requestActivate()
        tryVerify(function () { return win.active })
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/qml/app/DesktopWindow.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win !== null)
        win.quitApplication = function () {}
        win.shown.connect(function (name) { test.shown.push(name) })
        tryVerify(function () { return win.active || win.visible })
        waitForRendering(win.contentItem)
        // The first start asks for a database: out of the way.
        for (var name of ["splash", "databaseDialog", "airacMismatchDialog"]) {
            var box = findChild(win, name)
            if (box && box.visible)
                box.close()
        }
    }

    function cleanupTestCase() {
        if (win)
            win.destroy()
    }

    function init() {
        shown = []
    }

    function test_linuxMenuIsAPopUpOfNineMenus() {
        var bar = child("mainMenu")
        verify(bar.items !== undefined, "a pop-up menu, not a bar")
        var titles = []
        for (var i = 0; i < bar.items.length; ++i)
            titles.push(bar.items[i].text)
        compare(titles, ["File", "Edit", "Route", "Airplane", "Inspiration", "Map", "View", "Help", "Debug"])
    }

    function test_fileEntries() {
        compare(entries(child("fileMenu")),
                ["New", "Open", "Save", "Save as...", "-", "Import FMS file...", "-",
                 "Edit flight informations...", "-", "Page setup...", "Preview...", "Print...",
                 "Export flight plan to PDF...", "-", "Export flight plan to file",
                 "Export flight plan to network", "Copy flight plan to clipboard", "Share link", "-",
                 "Export navigation map to image...", "-", "Quit"])
    }

    function test_fileEnabling_data() {
        return [{tag: "empty", count: 0}, {tag: "one", count: 1}, {tag: "two", count: 2}]
    }

    function test_fileEnabling(data) {
        loadPlan(data.count)
        var menu = child("fileMenu")
        var always = ["New", "Open", "Save", "Save as...", "Import FMS file...", "Edit flight informations...",
                      "Page setup...", "Export navigation map to image...", "Quit"]
        compare(enabledOf(menu, always), always.map(function () { return true }))
        var route = ["Preview...", "Print...", "Export flight plan to PDF...", "Export flight plan to file",
                     "Export flight plan to network", "Copy flight plan to clipboard", "Share link"]
        compare(enabledOf(menu, route), route.map(function () { return data.count > 1 }))
    }

    function test_directExportsFollowFormats() {
        var texts = entries(child("exporterMenu"))
        compare(texts.length, 23)
        compare(texts.slice(0, 2), ["Export to...", "-"])
        for (var i = 0; i < 21; ++i)
            compare(texts[i + 2], "Direct export to " + exporter.formats[i])
        compare(texts[22], "Direct export to Adobe PDF (*.pdf)")
    }

    function test_exportToStartsOnFirstFilter() {
        loadPlan(2)
        var dialog = child("exportAsDialog")
        entry(child("fileMenu"), "Export navigation map to image...").triggered()
        dialog.selectedNameFilter.index = 1
        dialog.close()
        activate()
        keyClick(Qt.Key_E, Qt.ControlModifier | Qt.ShiftModifier)
        verify(shown.includes("exportAsDialog"), shown.join())
        compare(dialog.kind, "formats")
        compare(dialog.nameFilters.length, 21)
        compare(dialog.selectedNameFilter.index, 0)
        dialog.close()
    }

    function test_shortcutOpensFlightInformation() {
        activate()
        var dialog = child("flightInfoDialog")
        var fired = 0
        entry(child("fileMenu"), "Edit flight informations...").triggered.connect(function () { fired++ })
        keyClick(Qt.Key_I, Qt.ControlModifier)
        compare(fired, 1)
        keyClick(Qt.Key_I, Qt.ControlModifier)
        tryVerify(function () { return dialog.visible })
        dialog.close()
        tryVerify(function () { return !dialog.visible })
    }

    function test_editFollowsFocus_data() {
        return [
            {tag: "text field", component: fieldComponent, cut: true, copy: true, paste: true, all: true},
            {tag: "read-only area", component: areaComponent, cut: false, copy: true, paste: false, all: true},
            {tag: "map", component: null, cut: false, copy: false, paste: false, all: false}
        ]
    }

    function test_editFollowsFocus(data) {
        var item = data.component ? data.component.createObject(win.contentItem) : child("map")
        item.forceActiveFocus()
        var menu = child("editMenu")
        compare(enabledOf(menu, ["Cut", "Copy", "Paste", "Select all"]), [data.cut, data.copy, data.paste, data.all])
        compare(entry(menu, "Find...").enabled, true)
        if (data.component) {
            activate()
            item.forceActiveFocus()
            item.deselect()
            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(item.selectedText, item.text)
            item.destroy()
        }
    }

    function test_editEntries() {
        compare(entries(child("editMenu")),
                ["Cut", "Copy", "Paste", "Select all", "-", "Find...", "-",
                 "Select navigation database...", "Preferences..."])
    }

    function test_dialogEntriesFollowDialogFlag() {
        var menu = child("editMenu")
        var texts = ["Select navigation database...", "Preferences..."]
        compare(enabledOf(menu, texts), [!win.dialog, !win.dialog])
        var info = child("flightInfoDialog")
        info.open()
        compare(enabledOf(menu, texts), [!win.dialog, !win.dialog])
        info.close()
    }

    function test_sharePictureGoesToAPrivateFolder() {
        var path = shareFolder.fileFor("EDDF/../LFPG", ".jpg")
        verify(path !== "")
        verify(!path.startsWith("/tmp/EDDF"), path)
        compare(path.indexOf(".."), -1)
        verify(path.startsWith(shareFolder.path + "/"), path)
        verify(testHelper.exists(shareFolder.path))
    }
}
