import QtQuick
import Qt5Compat.GraphicalEffects

Image {
    id: image

    // "transparent" draws the image unchanged.
    property color color: "transparent"

    // A hidden image (a cell of a hidden column) makes no effect.
    layer.enabled: image.visible && image.color.a > 0
    layer.effect: ColorOverlay {
        color: image.color
    }
}
