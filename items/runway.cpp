/*
 * Holds a runway's geometry and ILS data, describes them as text, HTML and view roles, and stores
 * them in the database stream. The constructor derives length, headings and outlines from the two
 * thresholds; later changes touch only the ILS values. The text and page methods read these
 * members, and data() hands them to views by role. The reader rebuilds a runway through the same
 * constructor, so derived values need no place in the record.
 */
#include "items/runway.h"
#include "utility/sharedtexts.h"

#include "database/database.h"
#include "items/airport.h"
#include "items/point.h"
#include "items/procedure.h"
#include "utility/richtext.h"

#include <QColor>
#include <QDebug>
#include <QGeoRectangle>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {

constexpr char16_t GlyphRoad = 0xF018;
constexpr char16_t GlyphRuler = 0xF547;
constexpr char16_t GlyphWidth = 0xF07D;
constexpr char16_t GlyphTower = 0xE585;
constexpr char16_t GlyphProcedures = 0xE4C1;

const QString RwPrefix = QStringLiteral("RW");

// The four corners of a full-width rectangle from end1 to end2, all four
// on the bearing from end 1 to end 2.
QVariantList corners(const QGeoCoordinate& end1, const QGeoCoordinate& end2, double half, double heading)
{
    // The order walks round the outline: left and right of end 1, then right and left of end 2.
    // The constructor relies on it when it takes entries 0 and 2 as a diagonal. For a heading of
    // 90 the first point lies at azimuth 0, north of end 1.
    return {
        QVariant::fromValue(end1.atDistanceAndAzimuth(half, heading - 90.0, 0.0)),
        QVariant::fromValue(end1.atDistanceAndAzimuth(half, heading + 90.0, 0.0)),
        QVariant::fromValue(end2.atDistanceAndAzimuth(half, heading + 90.0, 0.0)),
        QVariant::fromValue(end2.atDistanceAndAzimuth(half, heading - 90.0, 0.0)),
    };
}

// True the first time an unknown code is seen in this process.
bool firstSightOfUnknownSurface(int code)
{
    static QMutex mutex;
    static QSet<int> seen;
    QMutexLocker lock(&mutex);
    if (seen.contains(code))
        return false;
    seen.insert(code);
    return true;
}

} // namespace

// The lists get exactly two entries, with an empty string for an end that has no code, because the
// methods below read entries 0 and 1 without a size check. The UID joins airport and codes, as in
// ABCD/09L-27R.
Runway::Runway(const QString& airport, const QGeoCoordinate& threshold1, const QString& code1,
               const QGeoCoordinate& threshold2, const QString& code2, int surface, int centerLights, int edgeLights,
               float extension1, float extension2, float width)
    : BaseItem(airport + QLatin1Char('/') + code1 + QLatin1Char('-') + code2, QStringLiteral("nosearch"), -1, 10.0, 12.0)
    , m_airport(airport)
    , m_codes({code1, code2})
    , m_thresholds({threshold1, threshold2})
    , m_extension1(extension1)
    , m_extension2(extension2)
    , m_width(width)
    , m_surface(qint8(checkInt8(surface)))
    , m_hasCenterLights(centerLights > 0)
    , m_hasEdgeLights(edgeLights > 0)
    , m_ilsIdents({QString(), QString()})
{
    // The newer surface codes (20 and up) are all asphalt variants.
    if (m_surface >= 20)
        m_surface = 1;

    // The length runs from threshold to threshold and leaves out the extensions. Each heading is
    // measured from its own threshold, since on a sphere the way back is not exactly the way out
    // plus 180. The outlines below need both headings.
    m_length = threshold1.distanceTo(threshold2);
    m_headings[0] = threshold1.azimuthTo(threshold2);
    m_headings[1] = threshold2.azimuthTo(threshold1);

    const float halfWidth = m_width * 0.5f;
    const double half = halfWidth;
    // Each end moves outwards: threshold 1 along the heading of end 2, which points away from
    // threshold 2, and threshold 2 along the heading of end 1. With thresholds 3000 m apart and
    // extensions of 60 and 100 m, the outer rectangle is 3160 m long.
    const QGeoCoordinate a = threshold1.atDistanceAndAzimuth(m_extension1, m_headings[1], 0.0);
    const QGeoCoordinate b = threshold2.atDistanceAndAzimuth(m_extension2, m_headings[0], 0.0);
    m_rect = corners(a, b, half, m_headings[0]);
    // Corners 1 and 3 only: a diagonal runway's other two tips may lie outside.
    setBounding(QGeoRectangle(QList<QGeoCoordinate>{m_rect.at(0).value<QGeoCoordinate>(),
                                                    m_rect.at(2).value<QGeoCoordinate>()}));
    m_inRect = corners(threshold1, threshold2, half, m_headings[0]);
    m_line = {QVariant::fromValue(threshold1), QVariant::fromValue(threshold2)};
}

// An end without a code leaves just the other code, with no stray dash; two empty codes give an
// empty name.
QString Runway::name() const
{
    if (m_codes.at(0).isEmpty())
        return m_codes.at(1);
    if (m_codes.at(1).isEmpty())
        return m_codes.at(0);
    return m_codes.at(0) + QLatin1Char('-') + m_codes.at(1);
}

QString Runway::verticalName(const QString& code)
{
    if (code.endsWith(QLatin1Char('L')) || code.endsWith(QLatin1Char('R')) || code.endsWith(QLatin1Char('C'))) {
        QString text = code;
        text.insert(text.size() - 1, QLatin1Char('\n'));
        return text;
    }
    return code;
}

QString Runway::endName(int index, bool toggle) const
{
    if (!validIndex(index))
        return QString();
    return toggle ? toggleRwPrefix(m_codes.at(index)) : m_codes.at(index);
}

// Works as its own inverse: 09L becomes RW09L and RW09L becomes 09L. An empty code stays empty, so
// a missing end does not turn into a bare RW.
QString Runway::toggleRwPrefix(const QString& code)
{
    if (code.isEmpty())
        return code;
    if (code.startsWith(RwPrefix))
        return code.mid(2);
    return RwPrefix + code;
}

QString Runway::surfaceString(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("asphalt");
    case 2:
        return QStringLiteral("concrete");
    case 3:
        return QStringLiteral("grass");
    case 4:
        return QStringLiteral("dirt");
    case 5:
        return QStringLiteral("gravel");
    case 12:
        return QStringLiteral("lakebed");
    case 13:
        return QStringLiteral("water");
    case 14:
        return QStringLiteral("snow");
    // The constructor folds codes of 20 and up into 1, so for a runway's own surface this branch
    // serves values such as 0 or 6 to 11. Callers of the static overload can bring any code here
    // that has no case.
    default:
        if (firstSightOfUnknownSurface(code))
            qWarning() << "Unknown surface type" << code << "fallback to asphalt";
        return QStringLiteral("asphalt");
    }
}

QString Runway::surfaceString() const
{
    return surfaceString(m_surface);
}

QString Runway::lengthString() const
{
    return QStringLiteral("%1m").arg(m_length, 0, 'f', 0);
}

QString Runway::widthString() const
{
    return QStringLiteral("%1m").arg(double(m_width), 0, 'f', 0);
}

QString Runway::headingString(int index) const
{
    if (!validIndex(index))
        return QString();
    return QStringLiteral("%1°").arg(m_headings[index], 0, 'f', 0);
}

// Expects one of this runway's two codes and does not check it: whatever differs from end 1 counts
// as end 2. threshold() picks its end by the same rule.
QString Runway::oppositeEnd(const QString& code) const
{
    return code == m_codes.at(0) ? m_codes.at(1) : m_codes.at(0);
}

QGeoCoordinate Runway::threshold(const QString& code) const
{
    return code == m_codes.at(0) ? m_thresholds.at(0) : m_thresholds.at(1);
}

bool Runway::isAttachedTo(const Point* airport) const
{
    return airport != nullptr && m_airport == airport->code();
}

bool Runway::hasEnd(int index) const
{
    return validIndex(index) && !m_codes.at(index).isEmpty();
}

// The limit is in metres and 2000 itself passes. The raw code is tested, not the name, so an
// unknown code such as 7, though displayed as asphalt, does not count as paved.
bool Runway::isPavedAndLong() const
{
    return m_length >= 2000.0 && (m_surface == 1 || m_surface == 2);
}

// A frequency of exactly 0 stands for no ILS. Both entries start that way, so an end counts as
// equipped once setIls() stores another value; an ident alone is not enough.
bool Runway::hasIls(int index) const
{
    return validIndex(index) && m_ilsFrequencies[index] != 0.0f;
}

QString Runway::ilsString(int index) const
{
    if (!hasIls(index))
        return QString();
    // Six significant digits hide the float's rounding error: a stored 110.3 is really about
    // 110.300003 and still prints as 110.3MHz.
    return QStringLiteral("%1MHz %2").arg(QString::number(double(m_ilsFrequencies[index]), 'g', 6), m_ilsIdents.at(index));
}

QGeoCoordinate Runway::offsetTowards(const QGeoCoordinate& from, const QGeoCoordinate& to, float distance)
{
    return from.atDistanceAndAzimuth(distance, from.azimuthTo(to), 0.0);
}

QString Runway::oppositeRunway(const QString& airportCode, const QString& code)
{
    const Runway* runway = Database::runway(airportCode, code);
    if (runway == nullptr) {
        qWarning() << "Cannot find opposite ruway" << code << "for airport" << airportCode;
        return QString();
    }
    return runway->oppositeEnd(code);
}

// Finds the end by its code and hands over to the index version. A code that matches neither end
// is dropped without a warning; if both ends had the same code, the second test would win.
void Runway::setIls(const QString& code, const QString& ident, float frequency)
{
    int index = -1;
    if (code == m_codes.at(0))
        index = 0;
    if (code == m_codes.at(1))
        index = 1;
    if (index >= 0)
        setIls(index, ident, frequency);
}

void Runway::setIls(int index, const QString& ident, float frequency)
{
    if (!validIndex(index))
        return;
    m_ilsFrequencies[index] = frequency;
    setIlsIdent(index, ident);
}

void Runway::setIlsIdent(int index, const QString& ident)
{
    if (validIndex(index))
        m_ilsIdents[index] = ident;
}

float Runway::ilsFrequency(int index) const
{
    return validIndex(index) ? m_ilsFrequencies[index] : 0.0f;
}

QString Runway::ilsIdent(int index) const
{
    return validIndex(index) ? m_ilsIdents.at(index) : QString();
}

// An invalid index gives -1 because 0 is a real heading, due north.
double Runway::heading(int index) const
{
    return validIndex(index) ? m_headings[index] : -1.0;
}

QString Runway::ilsLabel(int index) const
{
    return tr("%1").arg(RichText::escape(toggleRwPrefix(m_codes.at(index))));
}

QString Runway::summaryHtml() const
{
    RichText text;
    text.addH1(tr("Runway %1").arg(RichText::escape(name())) + QLatin1Char(' ') + glyph(GlyphRoad));
    const QString airportUid = Airport::uidFromCode(m_airport);
    const QString links = RichText::link(RichText::escape(m_airport), QStringLiteral("POINT>") + RichText::escape(airportUid))
                          + QLatin1Char(' ') + Point::selectLinkHtml(airportUid) + QLatin1Char(' ');
    text.addH2(tr("Attached to %1").arg(links));
    text.addH3(tr("Description"));
    text.beginParagraph();
    text.append(detailsHtml(RichText::LineBreak, false));
    text.endParagraph();
    return text.html();
}

// The flags also choose the layout: LineBreak adds the UID row and is taken off the rows that head
// a list, since the list follows directly. Other flags reach the rows outside the lists unchanged,
// and no UID is written.
QString Runway::detailsHtml(int flags, bool showIls) const
{
    RichText text;
    if (flags == RichText::LineBreak)
        text.addItem(tr("UID"), RichText::escape(uid()), RichText::LineBreak);
    text.addItem(tr("Surface"), surfaceString(), flags);
    text.addItem(tr("Length"), glyph(GlyphRuler) + QLatin1Char(' ') + lengthString(), flags);
    text.addItem(tr("Width"), glyph(GlyphWidth) + QLatin1Char(' ') + widthString(), flags);
    const int headingFlags = flags == RichText::LineBreak ? 0 : flags;
    text.addItem(tr("Available thresholds"), QString(), headingFlags);
    text.beginList();
    for (int index = 0; index < 2; ++index)
        text.addItem(RichText::escape(toggleRwPrefix(m_codes.at(index))), tr("heading %1").arg(headingString(index)),
                     RichText::ListItem);
    text.endList();
    if (showIls && (hasIls(0) || hasIls(1))) {
        text.addItem(tr("Instrument Landing System"), QString(), headingFlags);
        text.beginList();
        for (int index = 0; index < 2; ++index) {
            if (hasIls(index))
                text.addItem(ilsLabel(index), RichText::escape(ilsString(index)), RichText::ListItem);
        }
        text.endList();
    }
    return text.html();
}

QString Runway::proceduresHtml() const
{
    RichText text;
    if (hasIls(0) || hasIls(1)) {
        text.addH3(glyph(GlyphTower) + QLatin1Char(' ') + tr("Instrument Landing System"));
        text.beginList();
        for (int index = 0; index < 2; ++index) {
            if (hasIls(index))
                text.addItem(ilsLabel(index), RichText::escape(ilsString(index)), RichText::ListItem);
        }
        text.endList();
    }
    // Each end with a code gets a section with one entry for SIDs, STARs and approaches in turn. A
    // type without procedures still gets a line saying so. The stored code goes to the database;
    // the toggled form is for display only.
    for (const QString& code : m_codes) {
        if (code.isEmpty())
            continue;
        text.addH3(glyph(GlyphProcedures) + QLatin1Char(' ')
                   + tr("Procedures for %1").arg(RichText::escape(toggleRwPrefix(code))));
        text.beginList();
        for (int type : {Procedure::SID, Procedure::STAR, Procedure::APPCH}) {
            QStringList links;
            for (const Procedure* procedure : Database::procedures(m_airport, type, code)) {
                if (procedure != nullptr)
                    links.append(procedure->linkHtml());
            }
            if (links.isEmpty())
                text.addListItem(tr("No %1").arg(Procedure::typeToString(type)));
            else
                text.addItem(Procedure::typeIconHtml(type) + QLatin1Char(' ') + Procedure::typeToString(type),
                             links.join(QStringLiteral(", ")), RichText::ListItem);
        }
        text.endList();
    }
    return text.html();
}

QString Runway::linkHtml() const
{
    return RichText::link(RichText::escape(name()), QStringLiteral("RUNWAY>") + RichText::escape(uid()));
}

// A new role needs an entry here and a case in data(); roles without a case there go to the base
// class.
QHash<int, QByteArray> Runway::roleNames()
{
    QHash<int, QByteArray> names = BaseItem::roleNames();
    names.insert(Name, "role_name");
    names.insert(Codes, "role_codes");
    names.insert(VerticalCodes, "role_verticalcodes");
    names.insert(Width, "role_width");
    names.insert(Surface, "role_surface");
    names.insert(HasCenterLights, "role_hascenterlights");
    names.insert(HasEdgeLights, "role_hasedgelights");
    names.insert(HasMarkings, "role_hasmarkings");
    names.insert(Rect, "role_rect");
    names.insert(InRect, "role_inrect");
    names.insert(Line, "role_line");
    names.insert(Headings, "role_headings");
    names.insert(Color, "role_color");
    names.insert(LineColor, "role_linecolor");
    names.insert(LightColor, "role_lightcolor");
    names.insert(Tooltip, "role_tooltip");
    return names;
}

QVariant Runway::data(int role) const
{
    switch (role) {
    case Name:
        return name();
    case Codes:
        return m_codes;
    case VerticalCodes:
        return QStringList{verticalName(m_codes.at(0)), verticalName(m_codes.at(1))};
    case Width:
        return m_width;
    case Surface:
        return int(m_surface);
    case HasCenterLights:
        return m_hasCenterLights;
    case HasEdgeLights:
        return m_hasEdgeLights;
    case HasMarkings:
        return m_surface == 1 || m_surface == 2;
    case Rect:
        return m_rect;
    case InRect:
        return m_inRect;
    case Line:
        return m_line;
    case Headings:
        return QVariantList{m_headings[0], m_headings[1]};
    case Color:
        return surfaceString();
    case LineColor: {
        static const QColor color(QStringLiteral("#f5f5f5"));
        return color;
    }
    case LightColor: {
        static const QColor color(QStringLiteral("yellow"));
        return color;
    }
    case Tooltip:
        return RichText::removeIcons(summaryHtml());
    default:
        return BaseItem::data(role);
    }
}

// The order and widths must match the reader below field for field, since the record carries no
// tags. Length, headings and outlines are left out because the constructor derives them.
QDataStream& operator<<(QDataStream& stream, const Runway* runway)
{
    if (runway == nullptr) {
        // A list entry must always take a record, or the rest of the stream shifts.
        qWarning() << "Writing an empty record for a null runway";
        // Built once, on the first null, and written through this same function, which recurses
        // one level because the pointer is now valid. It reads back as a runway with empty codes,
        // not as null.
        static const Runway empty(QString(), QGeoCoordinate(), QString(), QGeoCoordinate(), QString(), 1, 0, 0, 0.0f,
                                  0.0f, 0.0f);
        return stream << &empty;
    }
    const QStringList codes = runway->codes();
    const QList<QGeoCoordinate> thresholds = runway->thresholds();
    return stream << runway->airportCode() << codes.at(0) << codes.at(1) << thresholds.at(0) << thresholds.at(1)
                  << runway->extension1() << runway->extension2() << runway->width() << qint8(runway->surface())
                  << qint8(runway->hasCenterLights() ? 1 : 0) << qint8(runway->hasEdgeLights() ? 1 : 0)
                  << runway->ilsFrequency(0) << runway->ilsFrequency(1) << runway->ilsIdent(0) << runway->ilsIdent(1);
}

QDataStream& operator>>(QDataStream& stream, Runway*& runway)
{
    QString airport, code1, code2, ident1, ident2;
    QGeoCoordinate threshold1, threshold2;
    float extension1 = 0.0f, extension2 = 0.0f, width = 0.0f, frequency1 = 0.0f, frequency2 = 0.0f;
    qint8 surface = 0, centerLights = 0, edgeLights = 0;
    stream >> SharedTexts::into(airport) >> SharedTexts::into(code1) >> SharedTexts::into(code2) >> threshold1 >> threshold2 >> extension1 >> extension2 >> width >> surface
        >> centerLights >> edgeLights >> frequency1 >> frequency2 >> SharedTexts::into(ident1) >> SharedTexts::into(ident2);
    // After a failed read the caller gets null rather than a runway built from partial fields. On
    // success it receives a newly allocated object to own.
    runway = nullptr;
    if (stream.status() != QDataStream::Ok)
        return stream;
    // Any non-zero light byte means present.
    runway = new Runway(airport, threshold1, code1, threshold2, code2, surface, centerLights != 0 ? 1 : 0,
                        edgeLights != 0 ? 1 : 0, extension1, extension2, width);
    // Set by index, not by code, so an empty or repeated code cannot send the ILS to the wrong
    // end.
    runway->setIls(0, ident1, frequency1);
    runway->setIls(1, ident2, frequency2);
    return stream;
}
