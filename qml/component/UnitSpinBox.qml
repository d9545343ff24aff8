import QtQuick
import QtQuick.Controls

SpinBox {
    id: box

    property string prefix: ""
    property string suffix: ""
    property string unit: ""

    // The width at which the widest value of the range, with its prefix,
    // suffix and unit, shows whole between the two buttons.
    readonly property real fittingWidth: Math.ceil(Math.max(fromMetrics.advanceWidth, toMetrics.advanceWidth))
                                         + leftPadding + rightPadding + 4

    TextMetrics {
        id: fromMetrics
        font: box.font
        text: box.textFromValue(box.from, box.locale)
    }
    TextMetrics {
        id: toMetrics
        font: box.font
        text: box.textFromValue(box.to, box.locale)
    }

    // A text typed beyond the width stays off the buttons.
    Binding {
        target: box.contentItem
        property: "clip"
        value: true
    }

    function escapeRegExp(text) {
        return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
    }

    // The editor accepts what textFromValue writes: the optional prefix,
    // suffix and unit, digits with the locale's group separators, and a
    // leading minus when the range goes below zero.
    validator: RegularExpressionValidator {
        regularExpression: {
            var group = box.escapeRegExp(box.locale.groupSeparator)
            var number = "(?:[0-9]+|[0-9]{1,3}(?:" + group + "[0-9]{3})+)"
            var optional = function (text) {
                return text === "" ? "" : "(?:" + box.escapeRegExp(text) + ")?"
            }
            return new RegExp("^" + optional(box.prefix) + (box.from < 0 ? "-?" : "") + number
                              + optional(box.suffix) + " ?" + optional(box.unit) + "$")
        }
    }

    textFromValue: function (value, locale) {
        return box.prefix + Number(value).toLocaleString(locale, "f", 0) + box.suffix + " " + box.unit
    }

    // The shown text follows a new unit even where the value stays: the
    // spin box writes it again only for a new value or a new locale.
    function refreshText() {
        var kept = box.locale
        box.locale = Qt.locale(kept.name === "C" ? "en_US" : "C")
        box.locale = kept
    }
    onPrefixChanged: refreshText()
    onSuffixChanged: refreshText()
    onUnitChanged: refreshText()

    valueFromText: function (text, locale) {
        var rest = text
        for (const part of [box.unit, box.suffix, box.prefix]) {
            if (part !== "")
                rest = rest.replace(part, "")
        }
        try {
            return Math.round(Number.fromLocaleString(locale, rest.trim()))
        } catch (e) {
            return box.value
        }
    }
}
