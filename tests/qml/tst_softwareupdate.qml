import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/qml/app"

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: updaterComponent
        SoftwareUpdate {
            checkUrl: testHelper.serverUrl("/changelog")
            downloadUrl: "http://127.0.0.1:9/download"
        }
    }

    TestCase {
        name: "SoftwareUpdate"
        when: windowShown

        function page(heading, extra) {
            return '<html><head><title>Changes</title></head><body><div class="site">'
                + '<div class="entry-content wp-block-post-content is-layout-flow">'
                + '<h2 class="wp-block-heading" id="v">' + heading + '</h2>'
                + '<p style="color:red">Better <em>maps</em>.</p>' + (extra || "")
                + '</div><div>after</div></div></body></html>'
        }

        function run(body, status, background) {
            testHelper.serve("/changelog", status === undefined ? 200 : status, body)
            var updater = createTemporaryObject(updaterComponent, root)
            testHelper.clearMessages()
            updater.check(background === true)
            tryVerify(function () { return updater.page !== 0 }, 5000)
            return updater
        }

        function logged(text) {
            return testHelper.messages().indexOf(text) >= 0
        }

        function test_versions_data() {
            return [
                {tag: "newer", heading: "Version 4.10.1", page: 1, latest: "4.10.1"},
                {tag: "same", heading: "Version 4.10.0", page: 2, latest: "4.10.0"},
                {tag: "older by number", heading: "Version 4.9.12", page: 2, latest: "4.9.12"},
                {tag: "major newer", heading: "Navquill 5.0.0 is out", page: 1, latest: "5.0.0"},
                {tag: "inside bold", heading: "Version <b>4.12.0</b> released", page: 1, latest: "4.12.0"},
                {tag: "two numbers", heading: "Version 4.11", page: 3, code: "999"},
                {tag: "four numbers", heading: "Version 4.11.0.1", page: 3, code: "999"},
                {tag: "no version", heading: "News", page: 3, code: "999"},
            ]
        }

        function test_versions(data) {
            var updater = run(page(data.heading))
            compare(updater.page, data.page)
            if (data.latest !== undefined)
                compare(updater.latestVersion, data.latest)
            if (data.code !== undefined)
                compare(updater.code, data.code)
            verify(updater.visible)
            if (data.page === 1)
                verify(logged("new version available %1 (current version 4.10.0)".arg(data.latest)))
            if (data.page === 2)
                verify(logged("software already up to date at version 4.10.0"))
        }

        function test_pageWithoutThePostBlock() {
            var updater = run('<html><body><div class="other"><h2>Version 9.0.0</h2></div></body></html>')
            compare(updater.page, 3)
            compare(updater.code, "999")
        }

        function test_classMustBeLowerCase() {
            var updater = run('<div class="Wp-Block-Post-Content"><h2>Version 9.0.0</h2></div>')
            compare(updater.code, "999")
        }

        function test_notFound() {
            var updater = run("gone", 404)
            compare(updater.page, 3)
            compare(updater.code, "404")
            verify(updater.visible)
            compare(findChild(updater, "errorLabel").text, "Cannot check for new version, error code 404")
        }

        function test_notFoundInTheBackgroundShowsNothing() {
            var updater = run("gone", 404, true)
            compare(updater.code, "404")
            verify(!updater.visible)
            verify(logged("checking for software update., ending with error 404"))
        }

        function test_refusedPortGivesErrorCodeZero() {
            var updater = createTemporaryObject(updaterComponent, root, {checkUrl: testHelper.refusedUrl()})
            updater.check()
            tryVerify(function () { return updater.page !== 0 }, 5000)
            compare(updater.page, 3)
            compare(updater.code, "0")
            verify(updater.visible)
            findChild(updater, "closeButton").clicked()
            verify(!updater.visible)
        }

        function test_refusedPortInTheBackgroundIsALogLine() {
            var updater = createTemporaryObject(updaterComponent, root, {checkUrl: testHelper.refusedUrl()})
            testHelper.clearMessages()
            updater.check(true)
            tryVerify(function () { return updater.page !== 0 }, 5000)
            compare(updater.code, "0")
            verify(!updater.visible)
            verify(logged("checking for software update., ending with error 0"))
        }

        function test_backgroundCheckOpensForANewVersion() {
            var updater = run(page("Version 4.10.1"), 200, true)
            compare(updater.page, 1)
            verify(updater.visible)
            compare(findChild(updater, "closeButton").text, "Ignore")
        }

        function test_changelogKeepsStructureOnly() {
            var image = '<img src="' + testHelper.serverUrl("/pixel.png") + '">'
                + '<p><a href="http://127.0.0.1:9/x" style="background:url(' + testHelper.serverUrl("/bg.png") + ')">link</a></p>'
                + '<script>alert(1)</script><ul><li>one<br>two</li></ul>'
            var updater = run(page("Version 4.10.1", image))
            compare(updater.page, 1)
            var text = updater.changelog
            verify(text.startsWith("<html><h2>Version 4.10.1</h2><p>Better <em>maps</em>.</p>"), text)
            verify(text.indexOf("<p>link</p>") > 0, text)
            verify(text.indexOf("<ul><li>one<br/>two</li></ul>") > 0, text)
            verify(text.endsWith("</html>"), text)
            for (const word of ["img", "href", "style", "script", "alert", "class", "div"])
                verify(text.indexOf(word) < 0, word)
            wait(500)
            compare(testHelper.requestCount("/pixel.png"), 0)
            compare(testHelper.requestCount("/bg.png"), 0)
        }

        function test_downloadOpensTheDownloadPage() {
            var updater = run(page("Version 4.10.1"))
            testHelper.clearOpenedUrls()
            var button = findChild(updater, "downloadButton")
            verify(button.visible)
            button.clicked()
            compare(testHelper.openedUrls, ["http://127.0.0.1:9/download"])
            verify(!updater.visible)
        }

        function test_newVersionAvailable_data() {
            return [
                {tag: "patch", latest: "4.10.1", result: true},
                {tag: "equal", latest: " 4.10.0 ", result: false},
                {tag: "numeric", latest: "4.9.12", result: false},
                {tag: "minor", latest: "4.11.0", result: true},
                {tag: "two numbers", latest: "4.11", result: false},
                {tag: "text", latest: "4.x.0", result: false},
            ]
        }

        function test_newVersionAvailable(data) {
            var updater = createTemporaryObject(updaterComponent, root)
            updater.latestVersion = data.latest
            compare(updater.newVersionAvailable(), data.result)
        }

        // A fresh profile checks nothing by itself.
        function test_freshProfileFetchesNothing() {
            var before = testHelper.requestTotal()
            var updater = createTemporaryObject(updaterComponent, root)
            verify(!findChild(updater, "automaticCheck").running)
            compare(findChild(updater, "settingsUpdate").checkForUpdateAutomatically, false)
            wait(200)
            compare(testHelper.requestTotal(), before)
            verify(!updater.visible)
        }
    }
}
