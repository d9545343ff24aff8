import QtQuick

// Reports how long a page was shown ("page_view"). Not an item, so the
// dialogs that hold it still take their size from their one content item.
QtObject {
    id: tracker

    required property string location
    required property string title
    required property bool opened
    property date startedtime

    function start() {
        startedtime = new Date()
    }

    function stop() {
        var elapsed = new Date().getTime() - startedtime.getTime()
        if (typeof ga !== "undefined" && ga)
            ga.sendEvent("page_view", location, title, {"engagement_time_msec": elapsed})
    }

    onOpenedChanged: opened ? start() : stop()
    Component.onCompleted: {
        if (opened)
            start()
    }
}
