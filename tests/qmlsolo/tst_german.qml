import QtQuick
import QtQuick.Controls
import QtTest

// The program started under a German locale (LANG=de_DE.UTF-8, the language
// setting at "System default"): the window's menus and dialogs speak German,
// and every dialog is pictured so, as "dialog-de-NAME.png".
TestCase {
    id: test
    name: "German"

    property var win: null

    DialogPictures {
        id: pictures
        test: test
    }

    function child(name, below) {
        var found = findChild(below || win, name)
        verify(found !== null, name)
        return found
    }

    function texts(menu) {
        var out = []
        for (var i = 0; i < menu.items.length; ++i)
            if (!menu.items[i].separator)
                out.push(menu.items[i].text.split("\t")[0])
        return out
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/qml/app/DesktopWindow.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win !== null)
        win.quitApplication = function () {}
        tryVerify(function () { return win.visible })
        waitForRendering(win.contentItem)
        tryCompare(child("splash"), "visible", false, 10000)
    }

    function cleanupTestCase() {
        if (win)
            win.destroy()
    }

    function test_1_language() {
        compare(translationManager.language, "system")
        compare(translationManager.activeLanguage, "de")
    }

    // The first start's database dialog, then closed for the rest.
    function test_2_firstDialog() {
        var dialog = child("databaseDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Navigationsdatenbank")
        pictures.save(dialog, "de-database")
        dialog.close()
        tryCompare(win, "dialog", false)
    }

    function test_menus() {
        var bar = child("mainMenu")
        var titles = []
        for (var i = 0; i < bar.items.length; ++i)
            titles.push(bar.items[i].text)
        for (const title of ["Datei", "Bearbeiten", "Karte", "Ansicht", "Hilfe"])
            verify(titles.indexOf(title) >= 0, title + " in " + titles.join("|"))
        var file = texts(child("fileMenu"))
        for (const entry of ["Neu", "Öffnen", "Speichern", "Beenden"])
            verify(file.indexOf(entry) >= 0, entry + " in " + file.join("|"))
        verify(texts(child("editMenu")).indexOf("Einstellungen...") >= 0, texts(child("editMenu")).join("|"))
    }

    // The preferences: a few texts checked, each tab pictured.
    function test_preferences() {
        var dialog = child("preferencesDialog")
        dialog.open()
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Einstellungen")
        var bar = child("tabBar", dialog)
        var tabs = []
        for (var i = 0; i < bar.count; ++i)
            tabs.push(bar.itemAt(i).text)
        compare(tabs, ["Allgemein", "Karte", "X-Plane", "Erweitert"])
        compare(child("closeButton", dialog).text, "Schließen")
        var names = ["general", "map", "xplane", "advanced"]
        for (var tab = 0; tab < names.length; ++tab) {
            bar.currentIndex = tab
            wait(400) // the tab's underline slides to it
            pictures.save(dialog, "de-preferences-" + names[tab])
        }
        dialog.close()
        tryCompare(win, "dialog", false)
    }

    // The other dialogs of the window, each opened as its menu entry opens it.
    function test_pictures_data() {
        return [{tag: "generator", name: "generatorDialog"}, {tag: "airplanes", name: "airplaneDialog"},
                {tag: "flight-info", name: "flightInfoDialog"}, {tag: "about", name: "aboutDialog"}]
    }

    function test_pictures(data) {
        var dialog = child(data.name)
        dialog.open()
        pictures.save(dialog, "de-" + data.tag)
        // The airplane dialog's other tabs hold the longest German labels.
        if (data.tag === "airplanes") {
            var tabs = child("airplaneTabs", dialog)
            for (var tab = 1; tab < tabs.count; ++tab) {
                tabs.currentIndex = tab
                wait(400) // the tab's underline slides to it
                pictures.save(dialog, "de-airplanes-tab" + tab)
            }
            tabs.currentIndex = 0
        }
        dialog.close()
        tryCompare(dialog, "visible", false)
    }
}
