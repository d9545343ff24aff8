import QtQuick
import QtQuick.Controls.impl

// An icon drawn in one colour, coloured once as it loads: cheaper than a
// TintedImage where many show at once (the rows of the route table), as it
// needs no effect layer per icon. Give it a sourceSize.
IconImage {
    // "transparent" draws the image unchanged.
    color: "transparent"
}
