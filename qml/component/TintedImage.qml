import QtQuick
import Qt5Compat.GraphicalEffects

Image {
    id: image

    // "transparent" draws the image unchanged.
    property color color: "transparent"

    layer.enabled: image.color.a > 0
    layer.effect: ColorOverlay {
        color: image.color
    }
}
