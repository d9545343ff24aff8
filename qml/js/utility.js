.pragma library

// Local path of a file URL (or of its text). A Windows drive letter after
// "file:///" starts the path; a broken escape leaves the text undecoded.
function urlToPath(url) {
    var s = String(url)
    if (s.startsWith("file:///"))
        s = s.charAt(9) === ":" ? s.substring(8) : s.substring(7)
    try {
        return decodeURIComponent(s)
    } catch (e) {
        return s
    }
}

// File URL of a local path. Each segment is encoded on its own, so "#", "?"
// and "%" in folder names survive the trip to a file dialog and back.
function pathToUrl(path) {
    var segments = String(path).split("/")
    var drive = /^[A-Za-z]:$/.test(segments[0])
    var encoded = segments.map(function (segment, i) {
        return i === 0 && drive ? segment : encodeURIComponent(segment)
    })
    return (drive ? "file:///" : "file://") + encoded.join("/")
}

// The folder URL that Qt's own file dialogs list correctly: their folder
// model reads the URL's local path back as a URL, which loses what follows a
// "#" or "?" and decodes a "%", so these are escaped once more.
function listingUrl(url) {
    var path = urlToPath(url)
    return pathToUrl(path.replace(/%/g, "%25").replace(/#/g, "%23").replace(/\?/g, "%3F"))
}

// Mends the shown list of Qt's own file or folder dialog (found by its
// object name in the window): its folder model gets the listing URL of the
// dialog's folder and matches names in any case. Does nothing where the
// desktop's dialog shows instead.
function mendListing(window, listName, folder) {
    function shownList(item) {
        if (!item || !item.visible)
            return null
        if (item.objectName === listName)
            return item
        for (var i = item.children.length - 1; i >= 0; --i) {
            var found = shownList(item.children[i])
            if (found)
                return found
        }
        return null
    }
    var list = window && window.contentItem ? shownList(window.contentItem.parent) : null
    if (!list || !list.model || list.model.caseSensitive === undefined)
        return
    list.model.caseSensitive = false
    list.model.folder = Qt.binding(function () { return listingUrl(folder()) })
}

// Name filters whose suffixes match in both cases: "FMS files (*.fms)" also
// lists "ROUTE.FMS" (folder listings match names case-sensitively).
function bothCases(filters) {
    return filters.map(function (filter) {
        return filter.replace(/\(([^)]*)\)\s*$/, function (all, globs) {
            var list = globs.split(" ").filter(function (glob) { return glob !== "" })
            list.forEach(function (glob) {
                var upper = glob.toUpperCase()
                if (list.indexOf(upper) < 0)
                    list.push(upper)
            })
            return "(" + list.join(" ") + ")"
        })
    })
}

function pad2(n) {
    var s = String(n)
    return s.length < 2 ? "0" + s : s
}

// "hh:mm:ss"; hours keep all their digits beyond 99.
function hms(seconds) {
    var hours = Math.floor(seconds / 3600)
    var minutes = Math.floor((seconds % 3600) / 60)
    var secs = (seconds % 3600) % 60
    return pad2(hours) + ":" + pad2(minutes) + ":" + pad2(secs)
}

// Estimated AIRAC cycle (YYCC) in force on the local calendar date of `date`
// (today without argument), 13 cycles of 28 days a year from 2601 on
// 22 January 2026. Calendar dates are compared as UTC days, so a summer-time
// change between them cannot shift the result by a day.
function currentCycle(date) {
    var d = date === undefined ? new Date() : date
    var today = Date.UTC(d.getFullYear(), d.getMonth(), d.getDate())
    var reference = Date.UTC(2026, 0, 22)
    var offset = Math.floor((today - reference) / (28 * 24 * 60 * 60 * 1000))
    var year = 2026
    var cycle = 1 + offset
    while (cycle > 13) {
        cycle -= 13
        year += 1
    }
    while (cycle < 1) {
        cycle += 13
        year -= 1
    }
    return (year % 100) * 100 + cycle
}

// Text safe inside rich text, also inside a double-quoted attribute.
function escapeHtml(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
}
