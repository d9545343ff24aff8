import QtQuick

// Reports how long a page was shown ("page_view").
Item {
    id: tracker

    required property string location
    required property string title
    required property bool opened
    property date startedtime

    visible: false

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
