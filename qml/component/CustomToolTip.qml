import QtQuick
import QtQuick.Controls

ToolTip {
    id: tip

    // Long texts wrap at this width when it is above 0 at completion.
    property int maxWidth: 0

    delay: 750
    enter: Transition {}
    exit: Transition {}
    // Screenshots are taken without tool tips.
    opacity: screenshot_mode ? 0 : 1

    Component.onCompleted: {
        if (maxWidth > 0)
            implicitWidth = maxWidth
    }
}
