/*
 * Holds what items share (UID, lowercased search text, zoom limits, type and bounding box) and
 * decides from it whether an item passes a map or search filter. roleNames() and data() belong
 * together, so a new role needs an entry in both. Separate helpers derive a new UID from a taken
 * one and clamp integers to the range of a smaller type.
 */
#include "items/baseitem.h"

#include <QDebug>
#include <QStringList>

BaseItem::BaseItem(const QString& uid, const QString& search, int type, double minzoom, double minzoomDetails)
    : m_uid(uid)
    , m_search(search.toLower())
    , m_minzoom(minzoom)
    , m_minzoomDetails(minzoomDetails)
    , m_type(type)
{
}

// A point has no extent of its own, so it gets a small square for the map filter's intersection
// test.
void BaseItem::setBoundingPoint(const QGeoCoordinate& centre)
{
    m_bounding = GeoBounds::square(centre, 0.001);
}

void BaseItem::setBoundingPoint(double latitude, double longitude)
{
    m_bounding = GeoBounds::square(latitude, longitude, 0.001);
}

QHash<int, QByteArray> BaseItem::roleNames()
{
    return {
        {UID, "role_uid"},
        {Bounding, "role_bounding"},
        {Search, "role_search"},
        {MinZoom, "role_minzoom"},
        {MinZoomDetails, "role_minzoom_details"},
    };
}

QVariant BaseItem::data(int role) const
{
    switch (role) {
    case UID:
        return m_uid;
    case Bounding:
        return QVariant::fromValue(bounding());
    case Search:
        return m_search;
    case MinZoom:
        return m_minzoom;
    case MinZoomDetails:
        return m_minzoomDetails;
    default:
        return QVariant();
    }
}

// Converts the rectangle at each call; a caller that tests many rows can convert once and use the
// other overload.
bool BaseItem::acceptsMapFilter(const QGeoRectangle& visible, quint32 typeMask, double zoom) const
{
    return acceptsMapFilter(GeoBounds::from(visible), visible.isValid(), typeMask, zoom);
}

bool BaseItem::acceptsMapFilter(const GeoBounds& visible, bool visibleValid, quint32 typeMask, double zoom) const
{
    // Cheap tests first: this runs for every row at every map move.
    if (m_minzoom > zoom)
        return false;
    if ((typeMask & typeBit(m_type)) == 0)
        return false;
    if (!visibleValid)
        return false;
    return m_bounding.intersects(visible);
}

// With an empty pattern the type alone decides; otherwise the pattern may stand anywhere in the
// search text, in either case.
bool BaseItem::acceptsSearch(const QString& pattern, quint32 typeMask) const
{
    if ((typeMask & typeBit(m_type)) == 0)
        return false;
    if (pattern.isEmpty())
        return true;
    return m_search.indexOf(pattern, 0, Qt::CaseInsensitive) >= 0;
}

QString BaseItem::glyph(char16_t codePoint)
{
    return QStringLiteral("<font face=\"Font Awesome 6 Free\">") + QChar(codePoint) + QStringLiteral("</font>");
}

// Appends to the whole UID and never replaces an old suffix: "LFBO" gives "LFBO_1", that gives
// "LFBO_1_2", and "A_B" gives "A_B_1".
QString BaseItem::nextUid(const QString& uid)
{
    const int separator = uid.lastIndexOf(QLatin1Char('_'));
    if (separator < 0)
        return uid + QStringLiteral("_1");
    bool ok = false;
    const QStringView last = QStringView(uid).mid(separator + 1);
    // Only plain digits count as a number; a sign or blank gives 0.
    bool digits = !last.isEmpty();
    for (QChar c : last)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // Digits beyond 32 bits, such as 4294967296, fail the conversion and count as 0, so the suffix
    // is 1. The largest valid number, 4294967295, still counts up because the sum is made in 64
    // bits.
    quint32 number = digits ? last.toUInt(&ok) : 0;
    if (!ok)
        number = 0;
    // One allocation: in a chain of duplicates the UIDs grow long.
    const QString suffix = QString::number(quint64(number) + 1);
    QString next;
    next.reserve(uid.size() + 1 + suffix.size());
    next.append(uid).append(QLatin1Char('_')).append(suffix);
    return next;
}

namespace {

// Clamps with a warning where a plain cast would wrap: through checkInt8(), 200 gives 127 and -200
// gives -128. The limits themselves pass unchanged and without a warning.
int narrow(int value, int low, int high, const char* tooBig, const char* tooSmall)
{
    if (value > high) {
        qWarning() << tooBig;
        return high;
    }
    if (value < low) {
        qWarning() << tooSmall;
        return low;
    }
    return value;
}

} // namespace

int checkInt8(int value)
{
    return narrow(value, -128, 127, "Check int8_t failed (too big)!", "Check int8_t failed (too small)!");
}

int checkInt16(int value)
{
    return narrow(value, -32768, 32767, "Check int16_t failed (too big)!", "Check int16_t failed (too small)!");
}

int checkUInt8(int value)
{
    return narrow(value, 0, 255, "Check uint8_t failed (too big)!", "Check uint8_t failed (too small)!");
}

int checkUInt16(int value)
{
    return narrow(value, 0, 65535, "Check uint16_t failed (too big)!", "Check uint16_t failed (too small)!");
}
