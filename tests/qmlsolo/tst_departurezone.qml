import QtQuick
import QtTest

// Run in zones away from UTC (Paris, New York): the departure typed in the
// flight information dialog is a UTC time, and every export prints that
// same time and date, never the machine's local one.
TestCase {
    id: test
    name: "DepartureZone"

    // 23:30 UTC is already the next day in Paris and still 18:30 in New York.
    readonly property string typed: "2026-03-05 23:30"
    property string folder

    ProgramWindow {
        id: program
        test: test
    }

    UserInput {
        id: user
        test: test
    }

    function initTestCase() {
        verify(new Date(Date.UTC(2026, 2, 5, 23, 30)).getTimezoneOffset() !== 0, "run this test away from UTC")
        folder = testHelper.tempFolder("departure")
        program.open()
        flightplan.clear()
        verify(flightplan.append("LFAA"))
        verify(flightplan.append("LFBB"))
    }

    function cleanupTestCase() {
        program.close()
    }

    function lineOf(text, start) {
        var lines = text.split("\n")
        for (var i = 0; i < lines.length; ++i) {
            if (lines[i].startsWith(start))
                return lines[i]
        }
        return "(no line starting with " + start + " in:\n" + text + ")"
    }

    // The zone's short name, for the pictures.
    function zone() {
        return Qt.formatDateTime(new Date(), "t").replace(/[^A-Za-z]/g, "")
    }

    function openInfo() {
        program.activate()
        var info = program.child("flightInfoDialog")
        user.key("ctrl+i")
        tryCompare(info, "opened", true)
        return info
    }

    function test_1_typedDepartureInEveryExport() {
        var info = openInfo()
        var field = program.child("departureField", info)
        user.click(field)
        tryVerify(function () { return field.activeFocus })
        user.key("ctrl+a")
        user.type(test.typed)
        tryCompare(field, "text", test.typed)
        user.click(program.child("closeButton", info))
        tryCompare(info, "visible", false)

        // The dialog shows it again as typed.
        info = openInfo()
        compare(program.child("departureField", info).text, test.typed)
        program.grab("departure-dialog-" + zone())
        user.key("Escape")
        tryCompare(info, "visible", false)

        // The briefing tab.
        var tabs = program.child("tabBar", program.child("flightplanPanel"))
        user.click(tabs.itemAt(3))
        var briefing = program.child("briefing")
        tryVerify(function () { return briefing.text !== "" })
        compare(lineOf(briefing.text, flightplan.general.number + " DEPARTURE"),
                flightplan.general.number + " DEPARTURE 2330 05MARCH2026 OFP " + flightplan.general.sequence)
        waitForRendering(briefing)
        program.grab("departure-briefing-" + zone())

        // The ICAO route on the clipboard, by its key.
        program.activate()
        testHelper.setClipboardText("")
        user.key("ctrl+shift+i")
        tryVerify(function () { return testHelper.clipboardText() !== "" })
        var icao = testHelper.clipboardText()
        compare(lineOf(icao, "-LFAA"), "-LFAA2330")
        verify(lineOf(icao, "-DOF/").startsWith("-DOF/260305 "), icao)

        // The files: the OFP and the two IVAO client plans.
        verify(exporter.toFormat(19, folder + "/ofp.txt"))
        var ofp = testHelper.readText(folder + "/ofp.txt")
        verify(lineOf(ofp, flightplan.general.number + " DEPARTURE").includes(" 2330 05MARCH2026 "), ofp)
        verify(lineOf(ofp, "RELEASED ").length > 0)
        for (const format of [11, 12]) {
            verify(exporter.toFormat(format, folder + "/ivao" + format + ".fpl"))
            var fpl = testHelper.readText(folder + "/ivao" + format + ".fpl")
            compare(lineOf(fpl, "DEPTIME="), "DEPTIME=2330", format)
            verify(lineOf(fpl, "OTHER=DOF/").startsWith("OTHER=DOF/260305 "), fpl)
        }

        // The network pages.
        testHelper.clearOpenedUrls()
        verify(exporter.ivao())
        verify(exporter.vatsim())
        compare(testHelper.openedUrls.length, 2)
        var ivao = JSON.parse(Qt.atob(testHelper.openedUrls[0].split("flightPlan=")[1]))
        compare(ivao.departureTime, 23 * 3600 + 30 * 60)
        verify(ivao.remarks.startsWith("DOF/260305 "), ivao.remarks)
        var vatsim = decodeURIComponent(testHelper.openedUrls[1].split("?")[1].replace(/\+/g, " "))
        compare(lineOf(vatsim, "-LFAA"), "-LFAA2330")
        verify(lineOf(vatsim, "-DOF/").startsWith("-DOF/260305 "), vatsim)

        // The PDF briefing.
        verify(exporter.pdf(folder + "/briefing.pdf"))
        var pdf = testHelper.run("pdftotext", ["-layout", folder + "/briefing.pdf", "-"])
        verify(pdf.includes("23:30 05-March-2026 UTC"), pdf)
    }
}
