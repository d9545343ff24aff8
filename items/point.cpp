/*
 * Gives navaids, fixes, coordinates and airports their UID, zoom limits, display texts, HTML
 * pages, model roles and stream record, along with the distance and bearing tests between two
 * points. The constructor derives the UID, search text, enroute flag and description once from the
 * raw fields, while the other texts are built on request. The HTML pages link to other items by
 * UID and ask the database for the procedures and segments that touch the point. Records hold raw
 * fields alone: the reader passes them through a constructor again, and builds an Airport when the
 * type says so.
 */
#include "items/point.h"
#include "utility/sharedtexts.h"

#include "database/database.h"
#include "items/airport.h"
#include "items/procedure.h"
#include "items/region.h"
#include "items/segment.h"
#include "utility/richtext.h"
#include "utility/unit.h"

#include <QGeoShape>
#include <QStringList>

#include <cmath>
#include <cstdlib>

namespace {

constexpr char16_t GlyphGlobe = 0xF0AC;
constexpr char16_t GlyphFrequency = 0xE585;
constexpr char16_t GlyphElevation = 0xE52F;
constexpr char16_t GlyphMapPin = 0xF276;

// A region or terminal with this text is left out of the UID.
const QString Star = QStringLiteral("*");
const QString Enroute = QStringLiteral("ENRT");

// An airport is described by its name alone. Other points add where they belong, and the region
// stands in for a missing name: no name, region ED and terminal EDDF give "Region ED, attached to
// EDDF".
QString describe(int type, const QString& name, const QString& region, const QString& terminal, bool enroute)
{
    if (type == Point::AIRP)
        return name;
    QString text = name.isEmpty() ? Point::tr("Region %1").arg(region) : name;
    text += QStringLiteral(", ");
    text += enroute ? Point::tr("enroute") : Point::tr("attached to %1").arg(terminal);
    return text;
}

// Column n (1 to 3) of the waypoint type, or a blank when the type is shorter.
QChar column(const QString& fixType, int n)
{
    return fixType.size() >= n ? fixType.at(n - 1) : QLatin1Char(' ');
}

} // namespace

// The base is constructed before the members, so its arguments are worked out from the parameters
// and must not read fields such as m_code. Type and elevation are narrowed to 8 and 16 bits,
// out-of-range values ending at the nearest limit.
Point::Point(int type, const QGeoCoordinate& coordinate, const QString& code, const QString& terminal,
             const QString& region, const QString& name, int elevation, const QString& fixType, float frequency)
    : BaseItem(makeUid(region, terminal, code),
               code + QLatin1Char(' ') + terminal + QLatin1Char(' ') + region + QLatin1Char(' ') + name, type,
               minZoomForType(type, code), minZoomDetailsForType(type))
    , m_code(code)
    , m_name(name)
    , m_coordinate(coordinate)
    , m_position(QVariant::fromValue(coordinate))
    , m_region(region)
    , m_terminal(terminal)
    , m_pointType(qint8(checkInt8(type)))
    , m_elevation(qint16(checkInt16(elevation)))
    , m_frequency(frequency)
    , m_fixType(fixType)
    , m_enroute(terminal == Enroute)
{
    m_description = describe(type, name, region, terminal, m_enroute);
    setBoundingPoint(coordinate);
}

// Region ED, terminal EDDF and code FFM give ED/EDDF/FFM; with * for both region and terminal the
// UID is just FFM. An empty part is not a * and still contributes its slash.
QString Point::makeUid(const QString& region, const QString& terminal, const QString& code)
{
    QString uid;
    if (region != Star)
        uid += region + QLatin1Char('/');
    if (terminal != Star)
        uid += terminal + QLatin1Char('/');
    return uid + code;
}

// NDB has no case here and takes the default 3.0, the lowest limit of the table.
double Point::minZoomForType(int type, const QString& code)
{
    switch (type) {
    case AIRP:
        return Airport::isIcaoCode(code) ? 6.0 : 10.0;
    case VOR:
    case DME:
        return 5.2;
    case FIX:
    case COORD:
        return 8.5;
    default:
        return 3.0;
    }
}

double Point::minZoomDetailsForType(int type)
{
    // Indexed by (type - 1) / 2 for the odd types AIRP to DME.
    static constexpr double odd[] = {8.0, 7.0, 6.5, 6.5, 6.5, 10.8, 7.0};
    // Type 13 reaches index 6, the last entry. Even types must be turned away, because the integer
    // division would give type 2 the airport's value at index 0.
    if (type >= 1 && type <= 13 && (type % 2) == 1)
        return odd[(type - 1) / 2];
    return 6.5;
}

// The UID follows the new code, but the search text stays as constructed. A BaseModel holding the
// point keeps finding it under the old UID until its index is rebuilt.
void Point::setCode(const QString& code)
{
    m_code = code;
    setUid(makeUid(m_region, m_terminal, code));
}

// m_position is the same coordinate already wrapped for data(), which saves wrapping it at each
// read; the two must change together. The bounding is not moved here.
void Point::setCoordinateField(const QGeoCoordinate& coordinate)
{
    m_coordinate = coordinate;
    m_position = QVariant::fromValue(coordinate);
}

QString Point::code() const
{
    // A coordinate point shows this fixed word in its place, while its real code stays in m_code
    // for the UID, the links and the list texts.
    return m_pointType == COORD ? QStringLiteral("COORD") : m_code;
}

QString Point::codeAndDescription() const
{
    return m_code + QLatin1Char(' ') + m_description;
}

QString Point::positionString() const
{
    return m_coordinate.toString(QGeoCoordinate::DegreesMinutesSecondsWithHemisphere);
}

QString Point::elevationString() const
{
    return QStringLiteral("%1ft").arg(int(m_elevation));
}

QString Point::frequencyString() const
{
    // Six significant digits hide the float's rounding: 113.6 is held as about 113.599998 and
    // still prints as 113.6MHz.
    return (m_pointType == NDB ? QStringLiteral("%1kHz") : QStringLiteral("%1MHz")).arg(double(m_frequency), 0, 'g', 6);
}

QString Point::icon() const
{
    switch (m_pointType) {
    case AIRP:
        return QStringLiteral("qrc:/icon/airp.svg");
    case NDB:
        return QStringLiteral("qrc:/icon/ndb.svg");
    case VOR:
        return QStringLiteral("qrc:/icon/vor.svg");
    case FIX:
        return QStringLiteral("qrc:/icon/fix.svg");
    case DME:
        return QStringLiteral("qrc:/icon/dme.svg");
    case COORD:
        return QStringLiteral("qrc:/icon/coord.svg");
    default:
        return QString();
    }
}

QString Point::typeString() const
{
    switch (m_pointType) {
    case AIRP:
        return QStringLiteral("Airport");
    case NDB:
        return QStringLiteral("NDB");
    case VOR:
        return QStringLiteral("VOR");
    case FIX:
        return QStringLiteral("FIX");
    case DME:
        return QStringLiteral("DME");
    case COORD:
        return QStringLiteral("COORD");
    default:
        return QString();
    }
}

int Point::textOffset() const
{
    switch (m_pointType) {
    case AIRP:
        return 12;
    case NDB:
    case VOR:
    case DME:
        return 10;
    case FIX:
        return 6;
    default:
        return 0;
    }
}

bool Point::isRoutingWaypoint() const
{
    if (m_fixType.size() != 4 || !m_enroute)
        return false;
    const QChar c1 = m_fixType.at(0);
    const QChar c2 = m_fixType.at(1);
    const QChar c3 = m_fixType.at(2);
    if (QStringLiteral("DEF").contains(c3))
        return false;
    if (QStringLiteral("ABCDIKLMNPSVW").contains(c2))
        return false;
    if (c1 == QLatin1Char('C') || c1 == QLatin1Char('R'))
        return true;
    if (c1 == QLatin1Char('I') || c1 == QLatin1Char('U'))
        return false;
    return QStringLiteral("FOU").contains(c2);
}

bool Point::isTerminalWaypoint() const
{
    // Z, used for several procedure kinds, counts as terminal here but does not bar a point from
    // isRoutingWaypoint(), so one point can satisfy both.
    return m_fixType.size() == 4 && QStringLiteral("DEFZ").contains(m_fixType.at(2));
}

int Point::bearingTo(const Point* other) const
{
    // -1 lies outside the 0 to 360 degrees of an azimuth, so a caller can tell a missing point
    // from a bearing due north.
    if (other == nullptr)
        return -1;
    return Unit::roundToInt(m_coordinate.azimuthTo(other->m_coordinate), -1);
}

double Point::distanceTo(const Point* other) const
{
    // A null point gives the same 0.0 as a point at this very place; callers that must tell them
    // apart check for null first, as isWithinDistance() does.
    if (other == nullptr)
        return 0.0;
    return Unit::convertMeterToNm(m_coordinate.distanceTo(other->m_coordinate));
}

bool Point::isWithinDistance(const Point* other, double minNm, double maxNm) const
{
    if (other == nullptr)
        return false;
    // Whole miles are compared: 10.9 NM counts as 10, so it passes a maximum of 10, while 9.9 NM
    // counts as 9 and fails a minimum of 10.
    const double d = std::trunc(distanceTo(other));
    return minNm <= d && d <= maxNm;
}

bool Point::isInDirection(const Point* from, int heading, int tolerance) const
{
    // A tolerance of 0 matches nothing, not even a point exactly on the heading.
    if (tolerance == 0 || from == nullptr)
        return false;
    // The bearing runs from the other point to this one. The difference is folded to the shorter
    // way round: heading 350 and bearing 10 differ by 340, and the smaller of 340 and 20 is the 20
    // degrees that count.
    const int a = std::abs(heading - from->bearingTo(this)) % 360;
    return std::min(a, 360 - a) <= tolerance;
}

bool Point::isInSector(const Point* from, int heading, int tolerance, double minNm, double maxNm) const
{
    if (from == nullptr || tolerance == 0)
        return false;
    if (!isWithinDistance(from, minNm, maxNm))
        return false;
    return isInDirection(from, heading, tolerance);
}

QString Point::fixTypeDescription() const
{
    // The texts are merely marked for translation here, which lets the tables be compile-time
    // constants; lookUp translates the one it finds at the time of the call.
    struct Letter { char letter; const char* text; };
    static constexpr Letter column1[] = {
        {'A', QT_TR_NOOP("ARC Center Fix Waypoint")},
        {'C', QT_TR_NOOP("Combined Named Intersection and RNAV")},
        {'I', QT_TR_NOOP("Unnamed Charted Intersection")},
        {'M', QT_TR_NOOP("Middle Marker as Waypoint")},
        {'N', QT_TR_NOOP("NDB Navaid as Waypoint")},
        {'O', QT_TR_NOOP("Outer Marker as Waypoint")},
        {'R', QT_TR_NOOP("Named Intersection")},
        {'W', QT_TR_NOOP("RNAV Waypoint")},
    };
    static constexpr Letter column2[] = {
        {'A', QT_TR_NOOP("Final Approach Fix")},
        {'B', QT_TR_NOOP("Initial and Final Approach Fix")},
        {'C', QT_TR_NOOP("Final Approach Course Fix")},
        {'D', QT_TR_NOOP("Intermediate Approach Fix")},
        {'F', QT_TR_NOOP("Off-Route Intersection")},
        {'I', QT_TR_NOOP("Initial Approach Fix")},
        {'K', QT_TR_NOOP("Final Approach Course Fix at Initial Approach Fix")},
        {'L', QT_TR_NOOP("Final Approach Course Fix at Intermediate Approach Fix")},
        {'M', QT_TR_NOOP("Missed Approach Fix")},
        {'N', QT_TR_NOOP("Initial Approach Fix and Missed Approach Fix")},
        {'O', QT_TR_NOOP("Oceanic Entry/Exit Waypoint")},
        {'P', QT_TR_NOOP("Unnamed Stepdown Fix")},
        {'S', QT_TR_NOOP("Named Stepdown Fix")},
        {'U', QT_TR_NOOP("FIR/UIR or Controlled Airspace Intersection")},
        {'V', QT_TR_NOOP("Latitude/Longitude Intersection Full Degree of Latitude")},
        {'W', QT_TR_NOOP("Latitude/Longitude Intersection Half Degree of Latitude")},
    };
    static constexpr Letter column3[] = {
        {'D', QT_TR_NOOP("SID")},
        {'E', QT_TR_NOOP("STAR")},
        {'F', QT_TR_NOOP("Approach")},
        {'Z', QT_TR_NOOP("Multiple")},
    };
    const auto lookUp = [](const auto& table, QChar c) -> QString {
        const char latin1 = c.toLatin1(); // 0 outside Latin-1, which matches no letter
        for (const Letter& entry : table) {
            if (entry.letter == latin1)
                return tr(entry.text);
        }
        return QString();
    };
    QStringList parts;
    // Columns without a known letter drop out, so no stray commas appear: R, O, E gives "Named
    // Intersection, Oceanic Entry/Exit Waypoint, STAR", and W alone gives "RNAV Waypoint". A
    // fourth column is not read.
    for (const QString& text : {lookUp(column1, column(m_fixType, 1)), lookUp(column2, column(m_fixType, 2)),
                                lookUp(column3, column(m_fixType, 3))}) {
        if (!text.isEmpty())
            parts.append(text);
    }
    return parts.join(QStringLiteral(", "));
}

QString Point::linkHtml() const
{
    // Code and UID are escaped separately from the markup, so characters such as < or & in the
    // data cannot break the element. The label uses m_code, which keeps coordinate points
    // distinguishable.
    return RichText::link(RichText::escape(m_code), QStringLiteral("POINT>") + RichText::escape(uid())) + QLatin1Char(' ')
           + selectLinkHtml(uid()) + QLatin1Char(' ');
}

QString Point::terminalLinkHtml() const
{
    // The terminal's text serves directly as the UID of the link's target.
    return RichText::link(RichText::escape(m_terminal), QStringLiteral("POINT>") + RichText::escape(m_terminal))
           + QLatin1Char(' ') + selectLinkHtml(m_terminal) + QLatin1Char(' ');
}

QString Point::summaryHtml() const
{
    RichText text;
    const QString word = m_pointType == FIX ? QStringLiteral("Fix") : QStringLiteral("Navaid");
    // Both values go into one arg() call, which replaces the markers in a single pass; chained
    // calls would also replace a %2 that came in with the first value.
    text.addH1(tr("%1 %2").arg(word, RichText::escape(code())) + QLatin1Char(' ') + RichText::image(icon(), 20));
    text.addH2(RichText::escape(m_description));
    text.beginParagraph();
    text.addItem(tr("Region"), glyph(GlyphGlobe) + QLatin1Char(' ') + regionText(), RichText::LineBreak);
    text.addItem(tr("UID"), RichText::escape(uid()), RichText::LineBreak);
    text.addItem(tr("Type"), RichText::image(icon(), 10) + QLatin1Char(' ') + typeString(), RichText::LineBreak);
    // Frequency is shown for the three radio navaids, elevation further down for VOR and DME
    // alone.
    if (m_pointType == NDB || m_pointType == VOR || m_pointType == DME)
        text.addItem(tr("Frequency"), glyph(GlyphFrequency) + QLatin1Char(' ') + frequencyString(), RichText::LineBreak);
    if (!m_fixType.isEmpty())
        text.addItem(tr("FIX type"), fixTypeDescription(), RichText::LineBreak);
    // An enroute point holds ENRT instead of an airport, so there is nothing to link to.
    text.addItem(tr("Terminal"), m_enroute ? tr("enroute (no terminal)") : terminalLinkHtml(), RichText::LineBreak);
    if (m_pointType == VOR || m_pointType == DME)
        text.addItem(tr("Elevation"), glyph(GlyphElevation) + QLatin1Char(' ') + elevationString(), RichText::LineBreak);
    text.addItem(tr("Position"), selectLinkHtml(uid()) + QLatin1Char(' ') + positionString());
    text.endParagraph();
    return text.html();
}

QString Point::connectionsHtml() const
{
    RichText text;
    const QList<Procedure*> procedures = Database::proceduresThrough(this, nullptr, 0);
    // The procedures are fetched once and scanned again for each type: first to collect the
    // distinct terminals in order of appearance, then to gather the links of each terminal. Types
    // without a terminal get no heading.
    for (int type : {Procedure::SID, Procedure::STAR, Procedure::APPCH}) {
        QStringList terminals;
        for (const Procedure* procedure : procedures) {
            if (procedure != nullptr && procedure->type() == type && !terminals.contains(procedure->terminal()))
                terminals.append(procedure->terminal());
        }
        if (terminals.isEmpty())
            continue;
        text.addH3(Procedure::typeIconHtml(type) + QLatin1Char(' ')
                   + tr("Attached %1 procedure").arg(Procedure::typeToString(type)));
        text.beginList();
        for (const QString& terminal : std::as_const(terminals)) {
            QStringList links;
            for (const Procedure* procedure : procedures) {
                if (procedure != nullptr && procedure->type() == type && procedure->terminal() == terminal)
                    links.append(procedure->linkHtml());
            }
            // Sorted as the finished HTML strings, not by a separate name field.
            links.sort(Qt::CaseSensitive);
            if (!links.isEmpty())
                text.addItem(RichText::escape(terminal), links.join(QStringLiteral(", ")), RichText::ListItem);
        }
        text.endList();
    }

    struct Direction { bool outgoing; char16_t glyph; const char* heading; const char* line; };
    static constexpr Direction directions[] = {
        {true, 0xF2F5, "Outgoing segments", QT_TR_NOOP("to %1 %2 (%3 %4)")},
        {false, 0xF2F6, "Incoming segments", QT_TR_NOOP("from %1 %2 (%3 %4)")},
    };
    for (const Direction& direction : directions) {
        // Exactly one of the two flags is true in each round, so the same loop body serves both
        // directions.
        const QList<Segment*> segments = Database::segments(this, direction.outgoing, !direction.outgoing);
        if (segments.isEmpty())
            continue;
        text.addH3(glyph(direction.glyph) + QLatin1Char(' ') + QLatin1String(direction.heading));
        text.beginList();
        for (const Segment* segment : segments) {
            if (segment == nullptr || segment->type() == Segment::DRCT)
                continue;
            // Comparing addresses finds the far end in either direction: when this point is p1 the
            // other end is p0, otherwise it is p1.
            const Point* other = segment->p1() == this ? segment->p0() : segment->p1();
            if (other == nullptr)
                continue;
            text.addItem(segment->linkHtml(),
                         tr(direction.line)
                             .arg(other->linkHtml(), segment->levelsString(true), segment->typeString(true),
                                  segment->directionIconHtml()),
                         RichText::ListItem);
        }
        text.endList();
    }
    return text.html();
}

QString Point::selectLinkHtml(const QString& uid)
{
    return RichText::link(glyph(GlyphMapPin), QStringLiteral("SELECT>") + RichText::escape(uid) + QStringLiteral(">"));
}

QString Point::regionText() const
{
    return QStringLiteral("%1 (%2)").arg(RichText::escape(Region::countryName(m_region)), RichText::escape(m_region));
}

QString Point::tooltip() const
{
    // Items are often held as plain Point pointers, so the runtime type is asked to reach the
    // airport's own text.
    if (const Airport* airport = qobject_cast<const Airport*>(this))
        return airport->tooltip();
    return RichText::removeIcons(summaryHtml());
}

QHash<int, QByteArray> Point::roleNames()
{
    QHash<int, QByteArray> names = BaseItem::roleNames();
    names.insert(Code, "role_code");
    names.insert(ListText, "role_list_text");
    names.insert(ComboText, "role_combo_text");
    names.insert(Position, "role_position");
    names.insert(Type, "role_type");
    names.insert(Icon, "role_icon");
    names.insert(IconOffset, "role_icon_offset");
    names.insert(TextOffset, "role_text_offset");
    names.insert(Tooltip, "role_tooltip");
    names.insert(TypeString, "role_type_string");
    return names;
}

QVariant Point::data(int role) const
{
    switch (role) {
    case Code:
        // For a coordinate point this role gives the word COORD, whereas the list and combo texts
        // below carry the stored code.
        return code();
    case ListText:
        return m_code + QLatin1Char('\t') + m_description;
    case ComboText:
        return m_code + QLatin1Char(' ') + m_description;
    case Position:
        return m_position;
    case Type:
        return type();
    case Icon:
        return icon();
    case IconOffset:
        return 0;
    case TextOffset:
        return textOffset();
    case Tooltip:
        return tooltip();
    case TypeString:
        return typeString();
    default:
        return BaseItem::data(role);
    }
}

QDataStream& operator<<(QDataStream& stream, const Point* point)
{
    if (point == nullptr) {
        // A list entry must always take a record, or the rest of the stream shifts.
        qWarning() << "Writing an empty record for a null point";
        // Built once and reused for later null entries. Its address is not null, so the operator
        // calls itself just one level deep.
        static const Point empty(Point::UNKNOWN, QGeoCoordinate(), QString(), QString(), QString(), QString(), 0,
                                 QString(), 0.0f);
        return stream << &empty;
    }
    // The reader takes these fields in the same order and with the same widths, so a change here
    // needs the same change there. UID, description and enroute flag are left out because the
    // constructor derives them.
    stream << point->m_code << point->m_coordinate << point->m_terminal << point->m_region << point->m_name
           << point->m_pointType << point->m_elevation << point->m_frequency << point->m_fixType;
    if (point->m_pointType == Point::AIRP) {
        // Wrapping the rectangle as a shape puts the shape type before the two corners, which the
        // reader checks before it reads them.
        stream << QGeoShape(point->bounding());
        if (const Airport* airport = qobject_cast<const Airport*>(point))
            airport->writeAtcs(stream);
        else
            stream << quint32(0); // a bare point of type AIRP has no ATC list
    }
    return stream;
}

QDataStream& operator>>(QDataStream& stream, Point*& point)
{
    QString code, terminal, region, name, fixType;
    QGeoCoordinate coordinate;
    qint8 type = 0;
    qint16 elevation = 0;
    float frequency = 0.0f;
    // Codes and names rarely repeat: only the others are shared.
    stream >> code >> coordinate >> SharedTexts::into(terminal) >> SharedTexts::into(region) >> name >> type >> elevation >> frequency >> SharedTexts::into(fixType);
    if (type != Point::AIRP) {
        // A point is handed over even when the stream has failed, so the caller checks the status
        // and takes charge of the new object in both cases.
        point = new Point(type, coordinate, code, terminal, region, name, elevation, fixType, frequency);
        return stream;
    }
    // Terminal, frequency and fix type are not passed on for an airport; they were read because
    // each record contains them. Position, bounding and region follow through setters once the
    // rest of the record is read.
    Airport* airport = new Airport(code, name, elevation);
    point = airport;
    // The bounding shape is a rectangle; Qt's own shape reader would trust a
    // path's point count from the file and append that many points.
    quint32 shapeType = 0;
    // Both corners stay invalid unless a rectangle was announced, so a damaged record leads to an
    // invalid bounding rectangle rather than a random one.
    QGeoCoordinate topLeft, bottomRight;
    stream >> shapeType;
    if (shapeType == quint32(QGeoShape::RectangleType))
        stream >> topLeft >> bottomRight;
    else if (stream.status() == QDataStream::Ok)
        stream.setStatus(QDataStream::ReadCorruptData);
    airport->readAtcs(stream);
    airport->setPosition(coordinate, QGeoRectangle(topLeft, bottomRight));
    airport->setRegion(region);
    return stream;
}
