/*
 * Joins two points into a one-way or two-way route segment, answers which way it may be flown, and
 * describes it as text, HTML and view roles. Direction is relative to the stored order of the
 * ends: forward runs from the first point to the second. The constructor computes the map geometry
 * once, while the texts are built on request. Both points must exist before a segment is made or
 * read back, since the stream holds only their UIDs and the reader looks the points up again.
 */
#include "items/segment.h"

#include "database/database.h"
#include "items/point.h"
#include "utility/richtext.h"

#include <QGeoPath>

#include <cstdlib>

namespace {

// Checked before the base part is built, which is the first reader of the ends.
QString segmentUid(const Point* p0, const Point* p1, const QString& route)
{
    if (p0 == nullptr || p1 == nullptr)
        qFatal("Cannot create Segment object with NULL pointers!");
    return p0->uid() + QLatin1Char(':') + route + QLatin1Char(':') + p1->uid();
}

// Angle between two bearings the shorter way round, in whole degrees.
int angleBetween(int bearing, int heading)
{
    // For 350 and 10 the raw difference is 340, and 360 minus 340 gives the 20 that is wanted.
    const int d = std::abs(bearing - heading) % 360;
    return std::min(d, 360 - d);
}

} // namespace

// The segment keeps the two pointers and reads through them in later calls, so both points must
// outlive it.
Segment::Segment(int direction, int type, Point* p0, Point* p1, const QString& route, int minLevel, int maxLevel)
    : BaseItem(segmentUid(p0, p1, route), QStringLiteral("nosearch"), type, minZoomForType(type), 8.0)
    , m_p0(p0)
    , m_p1(p1)
    , m_route(route)
    , m_direction(qint8(checkInt8(direction)))
    , m_segmentType(qint8(checkInt8(type)))
    , m_minLevel(qint16(checkInt16(minLevel)))
    , m_maxLevel(qint16(checkInt16(maxLevel)))
{
    const QGeoCoordinate c0 = p0->coordinate();
    const QGeoCoordinate c1 = p1->coordinate();
    setBounding(QGeoPath({c0, c1}).boundingGeoRectangle());
    m_distance = p0->distanceTo(p1);
    const qreal azimuth = c0.azimuthTo(c1);
    // The midpoint of the great circle. It uses the coordinates' own distance, which is in metres
    // as atDistanceAndAzimuth() expects, and not m_distance, whose source distanceString() labels
    // as nm.
    m_center = QVariant::fromValue(c0.atDistanceAndAzimuth(c0.distanceTo(c1) * 0.5, azimuth, 0.0));
    m_arrowRotation = int(azimuth - 90.0);
    // Keeps the label upright: (a mod 180) - 90, between -90 and 89.
    const int a = int(azimuth);
    // Opposite courses get the same angle: azimuths 90 and 270 both give 0, and 200 gives -70.
    m_textRotation = a - 180 * (a / 180) - 90;
    m_line = {QVariant::fromValue(c0), QVariant::fromValue(c1)};
}

// Runs while the base part is built, before the members are set, so it works from the argument
// alone.
double Segment::minZoomForType(int type)
{
    switch (type) {
    case HIGH:
        return 6.0;
    case LOW:
        return 7.5;
    default:
        return 3.0;
    }
}

// Expects one of the two ends: null gives null, and whatever is not the first end counts as the
// second.
Point* Segment::otherEnd(const Point* point) const
{
    if (point == nullptr)
        return nullptr;
    return point != m_p0 ? m_p0 : m_p1;
}

// Compares pointers, not UIDs. A null point gives false because the constructor admits no null
// end. canArriveAt() is the mirror image, with the two ends swapped for a one-way segment.
bool Segment::canDepartFrom(const Point* point) const
{
    switch (m_direction) {
    case FORWARD:
        return point == m_p0;
    case BACKWARD:
        return point == m_p1;
    case NONE:
        return point == m_p0 || point == m_p1;
    default:
        return false;
    }
}

bool Segment::canArriveAt(const Point* point) const
{
    switch (m_direction) {
    case FORWARD:
        return point == m_p1;
    case BACKWARD:
        return point == m_p0;
    case NONE:
        return point == m_p0 || point == m_p1;
    default:
        return false;
    }
}

bool Segment::isConnected(const Point* point, bool outgoing, bool incoming) const
{
    if (point == nullptr)
        return false;
    return matchesDirection(point == m_p0, point == m_p1, outgoing, incoming);
}

bool Segment::isConnectedByUid(const QString& uid, bool outgoing, bool incoming) const
{
    return matchesDirection(m_p0->uid() == uid, m_p1->uid() == uid, outgoing, incoming);
}

// Outgoing means the point can be left through this segment, so for a forward one it must be the
// first end. The order of the tests counts: on a one-way segment outgoing is decided first, and
// incoming is looked at only when outgoing is false. With neither flag set the result is false.
bool Segment::matchesDirection(bool atFirst, bool atSecond, bool outgoing, bool incoming) const
{
    if (m_direction == FORWARD && outgoing)
        return atFirst;
    if (m_direction == FORWARD && incoming)
        return atSecond;
    if (m_direction == BACKWARD && outgoing)
        return atSecond;
    if (m_direction == BACKWARD && incoming)
        return atFirst;
    return (outgoing || incoming) && m_direction == NONE && (atFirst || atSecond);
}

// A tolerance of 0 matches nothing, not even an exact heading. Otherwise the limit is inclusive: a
// one-way segment flown on bearing 350 accepts heading 10 at tolerance 20.
bool Segment::isHeadingCompatible(int heading, int tolerance) const
{
    if (tolerance == 0)
        return false;
    const int bearing = isForward() ? m_p0->bearingTo(m_p1) : m_p1->bearingTo(m_p0);
    if (angleBetween(bearing, heading) <= tolerance)
        return true;
    // A one-way segment has just the one bearing; a two-way segment may also match on the course
    // from the first end to the second.
    if (!isBidirectional())
        return false;
    return angleBetween(m_p0->bearingTo(m_p1), heading) <= tolerance;
}

// The one-letter forms bypass tr(), so they stay the same in every language; description() uses
// them for its suffix.
QString Segment::typeString(bool abbreviated) const
{
    switch (m_segmentType) {
    case LOW:
        return abbreviated ? QStringLiteral("L") : tr("LOW (Victor) enroute");
    case HIGH:
        return abbreviated ? QStringLiteral("H") : tr("HIGH (Jet) enroute");
    case TRACK:
        return abbreviated ? QStringLiteral("T") : tr("TRACK route");
    case PROC:
        return abbreviated ? QStringLiteral("P") : tr("Procedure route");
    case DRCT:
        return abbreviated ? QStringLiteral("D") : tr("DRCT direct route");
    default:
        return QString();
    }
}

QString Segment::directionString(bool abbreviated) const
{
    switch (m_direction) {
    case NONE:
        return abbreviated ? QStringLiteral("N") : tr("no restriction");
    case BACKWARD:
        return abbreviated ? QStringLiteral("B") : tr("backward");
    case FORWARD:
        return abbreviated ? QStringLiteral("F") : tr("forward");
    default:
        return QString();
    }
}

QString Segment::directionIconHtml() const
{
    switch (m_direction) {
    case NONE:
        return glyph(0xF07E); // arrows-left-right
    case BACKWARD:
        return glyph(0xF177); // arrow-left-long
    case FORWARD:
        return glyph(0xF178); // arrow-right-long
    default:
        return QString();
    }
}

QString Segment::levelsString(bool abbreviated) const
{
    // Two zeros mean no limit in the long form. The short form keeps the pattern and prints
    // FL0-FL0; levels 180 and 450 give FL180-FL450.
    if (m_minLevel == 0 && m_maxLevel == 0 && !abbreviated)
        return tr("no restriction");
    return QStringLiteral("FL%1-FL%2").arg(m_minLevel).arg(m_maxLevel);
}

QString Segment::distanceString() const
{
    return QString::number(m_p0->distanceTo(m_p1), 'f', 2) + QStringLiteral("nm");
}

QString Segment::description() const
{
    const QString a = m_p0->code();
    const QString b = m_p1->code();
    const QString t = QStringLiteral(" (") + typeString(true) + QLatin1Char(')');
    // The arrowheads show the permitted way: a forward segment from ABC to DEF on J1 reads
    // ABC--J1->DEF, and a two-way one has a head at both ends.
    switch (m_direction) {
    case FORWARD:
        return a + QStringLiteral("--") + m_route + QStringLiteral("->") + b + t;
    case BACKWARD:
        return a + QStringLiteral("<-") + m_route + QStringLiteral("--") + b + t;
    default:
        return a + QStringLiteral("<-") + m_route + QStringLiteral("->") + b + t;
    }
}

QString Segment::linkHtml() const
{
    // Only the UID is data: the ">" separator stays literal, as in every other panel link, since
    // not every renderer decodes entities inside an href.
    return RichText::link(RichText::escape(m_route), QStringLiteral("SEGMENT>") + RichText::escape(uid()));
}

QString Segment::summaryHtml() const
{
    RichText text;
    // Multi-argument arg(): a "%2" inside the first value must not be replaced by the second.
    text.addH1(tr("Route %1").arg(RichText::escape(m_route)));
    text.addParagraph(tr("Segment from %1 to %2").arg(RichText::escape(m_p0->code()), RichText::escape(m_p1->code())));
    text.beginParagraph();
    text.addItem(tr("UID"), RichText::escape(uid()), RichText::LineBreak);
    text.addItem(tr("Type"), typeString(false) + QStringLiteral(" (") + typeString(true) + QLatin1Char(')'),
                 RichText::LineBreak);
    text.addItem(tr("Direction"), directionString(false) + QStringLiteral(" (") + directionIconHtml() + QLatin1Char(')'),
                 RichText::LineBreak);
    text.addItem(tr("Flight level"), levelsString(false), RichText::LineBreak);
    text.addItem(tr("Distance"), glyph(0xF0DA) + QLatin1Char(' ') + distanceString()); // caret-right
    text.endParagraph();
    text.beginParagraph();
    // A point's linkHtml() gives finished HTML, so it goes in unescaped, unlike the codes above.
    text.addItem(tr("Start"), // right-from-bracket
                 glyph(0xF2F5) + QLatin1Char(' ') + m_p0->linkHtml() + QStringLiteral(" (") + m_p0->typeString()
                     + QLatin1Char(')'),
                 RichText::LineBreak);
    text.addItem(tr("End"), // right-to-bracket
                 glyph(0xF2F6) + QLatin1Char(' ') + m_p1->linkHtml() + QStringLiteral(" (") + m_p1->typeString()
                     + QLatin1Char(')'));
    text.endParagraph();
    return text.html();
}

QHash<int, QByteArray> Segment::roleNames()
{
    QHash<int, QByteArray> names = BaseItem::roleNames();
    names.insert(Code, "role_code");
    names.insert(UidP0, "role_uid_p0");
    names.insert(UidP1, "role_uid_p1");
    names.insert(CodeP0, "role_code_p0");
    names.insert(CodeP1, "role_code_p1");
    names.insert(Direction, "role_direction");
    names.insert(Type, "role_type");
    names.insert(MinLevel, "role_min_level");
    names.insert(MaxLevel, "role_max_level");
    names.insert(Line, "role_line");
    names.insert(Tooltip, "role_tooltip");
    names.insert(Center, "role_center");
    names.insert(Distance, "role_distance");
    names.insert(ArrowRotation, "role_arrow_rotation");
    names.insert(TextRotation, "role_text_rotation");
    return names;
}

QVariant Segment::data(int role) const
{
    switch (role) {
    case Code:
        return m_route;
    case UidP0:
        return m_p0->uid();
    case UidP1:
        return m_p1->uid();
    case CodeP0:
        return m_p0->code();
    case CodeP1:
        return m_p1->code();
    case Direction:
        return int(m_direction);
    case Type:
        return int(m_segmentType);
    case MinLevel:
        return int(m_minLevel);
    case MaxLevel:
        return int(m_maxLevel);
    case Line:
        return m_line;
    case Tooltip:
        return RichText::removeIcons(summaryHtml());
    case Center:
        return m_center;
    case Distance:
        return m_distance;
    case ArrowRotation:
        return m_arrowRotation;
    case TextRotation:
        return m_textRotation;
    default:
        return BaseItem::data(role);
    }
}

QDataStream& operator<<(QDataStream& stream, const Segment* segment)
{
    if (segment == nullptr) {
        // A list entry must always take a record, or the rest of the stream shifts;
        // empty end UIDs read back as a null entry again.
        qWarning() << "Writing an empty record for a null segment";
        const QString none = QStringLiteral("");
        return stream << none << none << none << qint8(0) << qint8(0) << qint16(0) << qint16(0);
    }
    // Seven fields in the order and widths the reader expects; the record has no tags to recover
    // from a mismatch. Geometry and distance are left out, as the constructor derives them.
    return stream << segment->p0()->uid() << segment->p1()->uid() << segment->route() << qint8(segment->direction())
                  << qint8(segment->type()) << qint16(segment->minLevel()) << qint16(segment->maxLevel());
}

QDataStream& operator>>(QDataStream& stream, Segment*& segment)
{
    QString uid0, uid1, route;
    qint8 direction = 0;
    qint8 type = 0;
    qint16 minLevel = 0;
    qint16 maxLevel = 0;
    stream >> uid0 >> uid1 >> route >> direction >> type >> minLevel >> maxLevel;
    segment = nullptr;
    if (stream.status() != QDataStream::Ok)
        return stream;
    Point* p0 = Database::point(uid0, true);
    Point* p1 = Database::point(uid1, true);
    // An end the database cannot find leaves a null entry, and the stream status stays good: the
    // record was read in full, so the next one starts in the right place. Without this test the
    // constructor would end the program.
    if (p0 != nullptr && p1 != nullptr)
        segment = new Segment(direction, type, p0, p1, route, minLevel, maxLevel);
    return stream;
}
