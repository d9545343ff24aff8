/*
 * Turns the type codes of painted ground lines and light strings into the widths, colours and dash
 * patterns the map draws. Codes are packed two to a 16-bit value and run through a fixed table
 * when a style role is first read, so an item that is not drawn costs no style object. A style
 * then stays with the item, and later codes are applied on top of it. The stream carries the codes
 * and the path, and the style is derived again after loading.
 */
#include "items/paintlight.h"

#include "items/paintlightstyle.h"

#include <QDebug>

#include <array>

namespace {

// The values index the colour array in colour(), so both must keep the same order; ColourCount
// gives the array its size and is no colour itself.
enum Colour {
    Yellow,
    White,
    Purple,
    Red,
    Blue,
    Teal,
    Green,
    LimeGreen,
    DeepSkyBlue,
    Magenta,
    DeepPink,
    ColourCount,
};

const QColor& colour(Colour which)
{
    static const std::array<QColor, ColourCount> colours = {
        QColor::fromString("#eaea00"),   QColor::fromString("#f5f5f5"),   QColor::fromString("#944ca7"),
        QColor::fromString("#a74c4c"),   QColor::fromString("#4c64a7"),   QColor::fromString("#2db4be"),
        QColor::fromString("#15b372"),   QColor::fromString("limegreen"), QColor::fromString("deepskyblue"),
        QColor::fromString("magenta"),   QColor::fromString("deeppink"),
    };
    return colours[which];
}

struct Row
{
    bool light;
    // Half the width the map gets: data() doubles it, so 0.5 is drawn as 1.0.
    double width;
    int dash; // 0: solid
    int gap;
    Colour colour;
};

constexpr Row line(Colour c, double width = 0.5) { return {false, width, 0, 0, c}; }
// Three widths of dash, then the gap: the default pattern is 3 and 3, while dashed(Yellow, 6)
// gives 3 and 6.
constexpr Row dashed(Colour c, int gap = 3) { return {false, 0.5, 3, gap, c}; }
constexpr Row light(Colour c) { return {true, 0.0, 0, 0, c}; }

// The line and lighting types of the airport file; null for a code the
// program does not draw.
const Row* rowOf(unsigned code)
{
    // Static storage keeps the rows alive after the call, since rowOf() returns their addresses.
    static constexpr Row solidYellow = line(Yellow);
    static constexpr Row dashedYellow = dashed(Yellow);
    static constexpr Row wideYellow = line(Yellow, 1.0);
    static constexpr Row sparseYellow = dashed(Yellow, 6);
    static constexpr Row solidWhite = line(White);
    static constexpr Row dashedWhite = dashed(White);
    static constexpr Row solidPurple = line(Purple);
    static constexpr Row solidRed = line(Red);
    static constexpr Row solidBlue = line(Blue);
    static constexpr Row dashedTeal = dashed(Teal);
    static constexpr Row solidGreen = line(Green);
    static constexpr Row greenLights = light(LimeGreen);
    static constexpr Row blueLights = light(DeepSkyBlue);
    static constexpr Row magentaLights = light(Magenta);
    static constexpr Row pinkLights = light(DeepPink);
    switch (code) {
    case 1: case 5: case 7: case 10: case 19: case 51: case 55: case 57: case 60: case 61: case 108:
        return &solidYellow;
    case 2: case 4: case 6: case 11: case 12: case 13: case 14: case 52: case 54: case 56: case 62: case 63: case 64:
        return &dashedYellow;
    case 3: case 53:
        return &wideYellow;
    case 8: case 9: case 58: case 59:
        return &sparseYellow;
    case 20: case 24: case 25: case 31: case 70: case 73: case 74: case 75:
        return &solidWhite;
    case 21: case 22: case 23: case 71: case 72:
        return &dashedWhite;
    case 30: case 32:
        return &solidPurple;
    case 40: case 80: case 81: case 82: case 90:
        return &solidRed;
    case 41: case 91:
        return &solidBlue;
    case 42:
        return &dashedTeal;
    case 92:
        return &solidGreen;
    case 101: case 105:
        return &greenLights;
    case 102:
        return &blueLights;
    case 103: case 104:
        return &magentaLights;
    case 106: case 107:
        return &pinkLights;
    default:
        return nullptr;
    }
}

} // namespace

Paintlight::Paintlight()
    : BezierPath(QStringLiteral("NOUID"), QStringLiteral("nosearch"), -1, 12.0, 12.0)
{
}

// Defined here because the header merely declares PaintlightStyle, and the unique_ptr needs the
// complete type to delete it.
Paintlight::~Paintlight() = default;

void Paintlight::addCode(int code)
{
    // A third code would push the oldest out of the 16 bits, so the style is built from the stored
    // pair before the shift. With 1 and 101 stored, adding 102 first yields a yellow line with
    // lime green lights, then turns the lights deep sky blue; the stored pair becomes 101 and 102.
    if (m_style != nullptr || m_codeCount == 2) {
        style();
        applyCode(m_style.get(), code);
    }
    // Only the low byte: a negative code must not fill the high byte and
    // erase the older code.
    m_codes = qint16((quint16(m_codes) << 8) | quint16(checkInt8(code) & 0xFF));
    if (m_codeCount < 2)
        ++m_codeCount;
}

const PaintlightStyle* Paintlight::style() const
{
    if (m_style == nullptr) {
        auto style = std::make_unique<PaintlightStyle>();
        // The older byte goes first so that the newer code wins where both set the same part.
        // 0x0165 holds 1 and 101: a solid yellow line plus lime green lights.
        applyCode(style.get(), (quint16(m_codes) >> 8) & 0xFF);
        applyCode(style.get(), quint16(m_codes) & 0xFF);
        m_style = std::move(style);
    }
    return m_style.get();
}

void Paintlight::applyCode(PaintlightStyle* style, int code)
{
    // Zero marks an unused slot: with a single code added, the high byte is still 0 and must not
    // count as unknown.
    if (code == 0 || style == nullptr)
        return;
    // The conversion turns a negative code into a huge value, so the one comparison with 108
    // rejects both ends of the range.
    const unsigned value = unsigned(code);
    const Row* row = value > 108 ? nullptr : rowOf(value);
    if (row == nullptr) {
        style->unknown = true;
        qDebug() << "Unknown paintlight type" << code;
        return;
    }
    // Lights and lines fill separate fields, which lets a single item carry both.
    if (row->light) {
        style->hasLight = true;
        style->lightColor = colour(row->colour);
        return;
    }
    style->hasLine = true;
    style->lineWidth = row->width;
    style->lineColor = colour(row->colour);
    if (row->dash != 0) {
        style->dashed = true;
        style->linePattern = {row->dash, row->gap};
    }
}

QHash<int, QByteArray> Paintlight::roleNames()
{
    QHash<int, QByteArray> names = BaseItem::roleNames();
    names.insert(Polyline, "role_polyline");
    names.insert(Unknown, "role_unknown");
    names.insert(UnknownString, "role_unknownstring");
    names.insert(HasLine, "role_hasline");
    names.insert(LineWidth, "role_linewidth");
    names.insert(DashedLine, "role_dashedline");
    names.insert(LinePattern, "role_linepattern");
    names.insert(LineColor, "role_linecolor");
    names.insert(HasLight, "role_haslight");
    names.insert(LightColor, "role_lightcolor");
    return names;
}

QVariant Paintlight::data(int role) const
{
    switch (role) {
    case Polyline:
        return polyline();
    case UnknownString:
        return QStringLiteral("Unknown paintlight code %1|%2")
            .arg((quint16(m_codes) >> 8) & 0xFF)
            .arg(quint16(m_codes) & 0xFF);
    case Unknown:
        return style()->unknown;
    case HasLine:
        return style()->hasLine;
    case LineWidth:
        return 2.0 * style()->lineWidth;
    case DashedLine:
        return style()->dashed;
    case LinePattern:
        return style()->linePattern;
    case LineColor:
        return style()->lineColor;
    case HasLight:
        return style()->hasLight;
    case LightColor:
        return style()->lightColor;
    default:
        return BaseItem::data(role);
    }
}

QDataStream& operator<<(QDataStream& stream, const Paintlight* paintlight)
{
    // For a null item the zero codes are followed by the empty path record of the BezierPath
    // writer, so the reader still finds a full record.
    return stream << qint16(paintlight != nullptr ? paintlight->codes() : 0)
                  << static_cast<const BezierPath*>(paintlight);
}

QDataStream& operator>>(QDataStream& stream, Paintlight*& paintlight)
{
    qint16 codes = 0;
    stream >> codes;
    paintlight = new Paintlight();
    // As two added codes, without building a style.
    paintlight->m_codes = codes;
    // With the count at 2, a later addCode() builds the style from the restored pair before
    // shifting it.
    paintlight->m_codeCount = 2;
    return stream >> static_cast<BezierPath*>(paintlight);
}
