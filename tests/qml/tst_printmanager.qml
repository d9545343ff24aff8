import QtQuick
import QtTest

// What the File menu calls on the print manager; the dialogs themselves are
// not opened here.
TestCase {
    name: "PrintManager"

    function test_dialogEntries_data() {
        return [{tag: "printPageSetup"}, {tag: "printPreview"}, {tag: "printDialog"}]
    }

    function test_dialogEntries(data) {
        verify(printManager !== null)
        compare(typeof printManager[data.tag], "function")
    }
}
