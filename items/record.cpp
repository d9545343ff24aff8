/*
 * Holds one leg of a flight procedure: source codes become small table numbers on the way in, and
 * the leg later answers questions, gives readable text and passes through a QDataStream. Fix and
 * navaid names stay plain identifiers and are looked up in the database at each call, so the UID,
 * coordinate and link methods all go through resolve(). Four one-character flags travel packed in
 * a single 32-bit value, which the is... tests take apart. The table positions are the stored
 * numbers, so reordering a table changes the meaning of data already written.
 */
#include "items/record.h"
#include "utility/sharedtexts.h"

#include "database/database.h"
#include "items/baseitem.h"
#include "items/point.h"
#include "utility/richtext.h"

#include <QDebug>
#include <QStringList>

#include <array>

namespace {

// One row of the route type table. The row's position is the number kept in a leg, so several
// codes can share one number and one name.
struct RouteType
{
    int procedureType; // Procedure::Types
    // The same character may appear under different procedure types: '4' is in row 1 for type 1
    // and in row 4 for type 2. A search therefore has to compare the type as well.
    const char* codes; // one character per code
    const char* name;
};

// Indexed by the route type number.
constexpr std::array<RouteType, 26> RouteTypes = {{
    {1, "0", "Engine Out SID"},
    {1, "14FT", "SID Runway Transition"},
    {1, "25M", "SID or SID Common Route"},
    {1, "36SV", "SID Enroute Transition"},
    {2, "147", "STAR Enroute Transition"},
    {2, "258", "STAR or STAR Common Route"},
    {2, "369", "STAR Runway Transition"},
    {3, "A", "Approach Transition"},
    {3, "B", "Localizer/Backcourse Approach"},
    {3, "D", "VORDME Approach"},
    {3, "F", "Flight Management System (FMS) Approach"},
    {3, "G", "Instrument Guidance System (IGS) Approach"},
    {3, "I", "Instrument Landing System (ILS) Approach"},
    {3, "J", "GNSS Landing System (GLS)Approach"},
    {3, "L", "Localizer Only (LOC) Approach"},
    {3, "M", "Microwave Landing System (MLS) Approach"},
    {3, "N", "Non-Directional Beacon (NDB) Approach"},
    {3, "P", "Global Positioning System (GPS) Approach"},
    {3, "Q", "Non-Directional Beacon + DME (NDB+DME) Approach"},
    {3, "R", "Area Navigation (RNAV) Approach"},
    {3, "S", "VOR Approach using VORDME/VORTAC"},
    {3, "T", "TACAN Approach"},
    {3, "U", "Simplified Directional Facility (SDF) Approach"},
    {3, "V", "VOR Approach"},
    {3, "X", "Localizer Directional Aid (LDA) Approach"},
    {3, "Z", "Missed Approach"},
}};

// Indexed by the path terminator number.
constexpr std::array<const char*, 23> PathTerminatorCodes = {"IF", "TF", "CF", "DF", "FA", "FC", "FD", "FM",
                                                             "CA", "CD", "CI", "CR", "RF", "AF", "VA", "VD",
                                                             "VI", "VM", "VR", "PI", "HA", "HF", "HM"};

// Indexed by the altitude description number.
constexpr std::array<char, 10> AltitudeDescriptionCodes = {'+', '-', ' ', 'B', 'C', 'G', 'H', 'I', 'J', 'V'};

// Takes the terminal's place in a UID for the second look-up in resolve().
const QString Enroute = QStringLiteral("ENRT");
// Takes the region's place in a UID for the third look-up in resolve().
const QString Star = QStringLiteral("*");

// The scan ends at the terminating zero, so a zero character matches no set. Flags packed as 0
// therefore answer false to every test built on this.
bool isOneOf(char c, const char* set)
{
    for (; *set != '\0'; ++set) {
        if (*set == c)
            return true;
    }
    return false;
}

// The general form with up to six significant digits: 3.5, 4, 0.25.
QString general(double value)
{
    // Six digits also hide the rounding of values narrowed to float: 3.3 held as a float is about
    // 3.29999995 and still prints as 3.3. From a million upwards the format changes to an
    // exponent.
    return QString::number(value, 'g', 6);
}

} // namespace

// Integers pass through checkInt16 or checkInt8 before the cast to their narrower field, while the
// distance and rho are simply narrowed to float. The description keeps its full 32 bits because
// all four bytes carry flags.
Record::Record(int sequence, int routeType, const QString& transition, const QString& fix, const QString& navaid,
               const QString& terminal, const QString& region, quint32 description, int turnDirection,
               int pathTerminator, int course, double distanceOrTime, int isTime, int altitudeDescription,
               int altitude1, int altitude2, int transitionAltitude, int speedLimit, double rho, int theta)
    : m_transition(transition)
    , m_fix(fix)
    , m_navaid(navaid)
    , m_terminal(terminal)
    , m_region(region)
    , m_distanceOrTime(float(distanceOrTime))
    , m_rho(float(rho))
    , m_description(description)
    , m_sequence(qint16(checkInt16(sequence)))
    , m_course(qint16(checkInt16(course)))
    , m_altitude1(qint16(checkInt16(altitude1)))
    , m_altitude2(qint16(checkInt16(altitude2)))
    , m_transitionAltitude(qint16(checkInt16(transitionAltitude)))
    , m_speedLimit(qint16(checkInt16(speedLimit)))
    , m_theta(qint16(checkInt16(theta)))
    , m_routeType(qint8(checkInt8(routeType)))
    , m_turnDirection(qint8(checkInt8(turnDirection)))
    , m_pathTerminator(qint8(checkInt8(pathTerminator)))
    , m_isTime(qint8(checkInt8(isTime)))
    , m_altitudeDescription(qint8(checkInt8(altitudeDescription)))
{
}

// Compares all twenty stored values, the floating-point ones exactly and without a tolerance. A
// new field has to be added here as well as to both stream operators, or two differing legs would
// compare equal.
bool Record::operator==(const Record& other) const
{
    return m_sequence == other.m_sequence && m_routeType == other.m_routeType && m_transition == other.m_transition
           && m_fix == other.m_fix && m_navaid == other.m_navaid && m_terminal == other.m_terminal
           && m_region == other.m_region && m_description == other.m_description
           && m_turnDirection == other.m_turnDirection && m_pathTerminator == other.m_pathTerminator
           && m_course == other.m_course && m_distanceOrTime == other.m_distanceOrTime && m_isTime == other.m_isTime
           && m_altitudeDescription == other.m_altitudeDescription && m_altitude1 == other.m_altitude1
           && m_altitude2 == other.m_altitude2 && m_transitionAltitude == other.m_transitionAltitude
           && m_speedLimit == other.m_speedLimit && m_rho == other.m_rho && m_theta == other.m_theta;
}

// Tries three UIDs and returns the first hit: the leg's region and terminal, then the region with
// ENRT, then any region (*) with the terminal. The order matters when one identifier exists in
// more than one place, as the leg's own terminal wins. Returns null if none is found; the text in
// missing only opens the warning.
Point* Record::resolve(const QString& identifier, const char* missing) const
{
    // An absent fix or navaid is normal for many kinds of leg, so it gives null without a warning.
    if (identifier.isEmpty())
        return nullptr;
    const QString uids[] = {Point::makeUid(m_region, m_terminal, identifier),
                            Point::makeUid(m_region, Enroute, identifier), Point::makeUid(Star, m_terminal, identifier)};
    // For a leg whose terminal is ENRT, the first two UIDs are the same, and the second is
    // skipped.
    for (int i = 0; i < 3; ++i) {
        // An en-route leg builds the same UID twice; one look-up is enough.
        if (i > 0 && uids[i] == uids[i - 1])
            continue;
        if (Point* point = Database::point(uids[i], false))
            return point;
    }
    // Nothing remembers a failed look-up, so the same leg logs this again at each call.
    qWarning() << missing << identifier << "for transition" << m_transition;
    return nullptr;
}

// Null for a leg without a fix as well as for one that cannot be found, so callers must test the
// result.
Point* Record::fixPoint() const
{
    return resolve(m_fix, "Cannot find FIX point");
}

Point* Record::navaidPoint() const
{
    return resolve(m_navaid, "Cannot find complementary point");
}

// Gives the UID of the point actually found, which may carry ENRT or * instead of the leg's own
// terminal or region. Building the UID from the leg's fields would miss those cases.
QString Record::fixUid() const
{
    const Point* point = fixPoint();
    return point != nullptr ? point->uid() : QString();
}

QString Record::navaidUid() const
{
    const Point* point = navaidPoint();
    return point != nullptr ? point->uid() : QString();
}

// Without a point the result is a default QGeoCoordinate, which is invalid; test isValid() before
// measuring or drawing with it.
QGeoCoordinate Record::fixCoordinate() const
{
    const Point* point = fixPoint();
    return point != nullptr ? point->coordinate() : QGeoCoordinate();
}

QGeoCoordinate Record::navaidCoordinate() const
{
    const Point* point = navaidPoint();
    return point != nullptr ? point->coordinate() : QGeoCoordinate();
}

// The lower limit in feet, or -1 if the description sets none, as with "at or below" (1). Code 4
// is the odd one: its limit stands in the second altitude. A stored altitude is returned as it is,
// even 0, while altitudeText() treats values below 1 as absent.
int Record::minAltitude() const
{
    switch (m_altitudeDescription) {
    case 0: case 2: case 3: case 5: case 6: case 7: case 8: case 9:
        return m_altitude1;
    case 4:
        return m_altitude2;
    default:
        return -1;
    }
}

// The counterpart of minAltitude(). An exact altitude (2, 5, 7) is both minimum and maximum; a
// range (3) with 5000 and 9000 gives 5000 there and 9000 here.
int Record::maxAltitude() const
{
    switch (m_altitudeDescription) {
    case 1: case 2: case 5: case 7:
        return m_altitude1;
    case 3:
        return m_altitude2;
    default:
        return -1;
    }
}

// Positions count from 1 at the highest byte, and must stay within 1 to 4 to keep the shift valid.
// "EY M" is packed as 0x4559204D; position 2 shifts by 16 to 0x4559, and the mask leaves 0x59,
// 'Y'.
char Record::descriptionChar(int position) const
{
    return char((m_description >> (8 * (4 - position))) & 0xFF);
}

// The sets for position 4 overlap: 'D' also satisfies isFacf() and 'C' also satisfies isHolding(),
// so one leg can have two roles.
bool Record::isIaf() const
{
    return isOneOf(descriptionChar(4), "ACD");
}

bool Record::isFacf() const
{
    return isOneOf(descriptionChar(4), "ID");
}

bool Record::isFaf() const
{
    return isOneOf(descriptionChar(4), "EF");
}

// 'B' is also accepted by isProcedureEnd(), so a fly-over leg may end the procedure too.
bool Record::isFlyOver() const
{
    return isOneOf(descriptionChar(2), "YB");
}

bool Record::isStepdown() const
{
    return isOneOf(descriptionChar(3), "ABS");
}

bool Record::isHolding() const
{
    return isOneOf(descriptionChar(4), "HC");
}

bool Record::isProcedureEnd() const
{
    return isOneOf(descriptionChar(2), "BE") || isOneOf(descriptionChar(4), "EF");
}

// Shares position 3 with isStepdown(), whose set lacks 'M', so a leg is never both.
bool Record::isMissedApproachPoint() const
{
    return descriptionChar(3) == 'M';
}

// Returns the row number in RouteTypes, or -1 with a warning. For type 2, code "4" gives 4; for
// type 1 the same code gives 1.
int Record::routeTypeFromString(int procedureType, const QString& code)
{
    // The ASCII test must come before the cast to char, which keeps only the low byte: U+0141
    // would otherwise pass as 'A'.
    if (code.size() == 1 && code.at(0).unicode() < 0x80) {
        const char c = char(code.at(0).unicode());
        for (int value = 0; value < int(RouteTypes.size()); ++value) {
            if (RouteTypes[value].procedureType == procedureType && isOneOf(c, RouteTypes[value].codes))
                return value;
        }
    }
    qWarning() << "Unknown record type" << code << "for procedure type" << procedureType;
    return -1;
}

// The match is exact and case-sensitive, and "CF" gives 2. legText() switches on named constants
// for these numbers, so the table must stay in step with them.
int Record::pathTerminatorFromString(const QString& code)
{
    for (int value = 0; value < int(PathTerminatorCodes.size()); ++value) {
        if (code == QLatin1String(PathTerminatorCodes[value]))
            return value;
    }
    qWarning() << "Unknown record termination" << code;
    return -1;
}

// A single blank is a real code and gives 2, an exact altitude. An empty string is not the same
// thing: it gives -1 and a warning.
int Record::altitudeDescriptionFromString(const QString& code)
{
    if (code.size() == 1) {
        for (int value = 0; value < int(AltitudeDescriptionCodes.size()); ++value) {
            if (code.at(0) == QLatin1Char(AltitudeDescriptionCodes[value]))
                return value;
        }
    }
    qWarning() << "Unknown record altitude description" << code;
    return -1;
}

// Unlike the other conversions this one gives -1 without a warning, since a leg need not have a
// turn direction.
int Record::turnDirectionFromString(const QString& code)
{
    if (code == QLatin1String("L"))
        return 0;
    if (code == QLatin1String("R"))
        return 1;
    if (code == QLatin1String("E"))
        return 2;
    return -1;
}

// Packs the first four characters, the first one into the highest byte, as descriptionChar()
// expects. Shorter text gives 0, which means no flags at all; characters after the fourth are
// ignored.
quint32 Record::packDescription(const QString& text)
{
    if (text.size() < 4)
        return 0;
    quint32 packed = 0;
    for (int i = 0; i < 4; ++i) {
        const char16_t c = text.at(i).unicode();
        // A character above 0xFF becomes 0, because its upper bits would spill into the byte of
        // the character before it.
        packed = (packed << 8) | (c > 0xFF ? 0u : quint32(c));
    }
    return packed;
}

QString Record::routeTypeString(int routeType)
{
    // Keeps the -1 of a failed conversion, or an unknown number read from a stream, from indexing
    // outside the table.
    if (routeType < 0 || routeType >= int(RouteTypes.size()))
        return tr("Unknown record type");
    return QString::fromLatin1(RouteTypes[routeType].name);
}

// Texts

QString Record::fixText(bool links) const
{
    // The look-up comes before the test of links, so a fix that cannot be found is logged for
    // plain text too.
    const Point* point = fixPoint();
    if (!links)
        return m_fix;
    // A fix that cannot be found still shows its identifier, escaped because this branch yields
    // HTML.
    return point != nullptr ? point->linkHtml() : RichText::escape(m_fix);
}

QString Record::navaidText(bool links) const
{
    const Point* point = navaidPoint();
    if (!links)
        return m_navaid;
    return point != nullptr ? point->linkHtml() : RichText::escape(m_navaid);
}

QString Record::courseString() const
{
    return QStringLiteral("%1°").arg(m_course);
}

QString Record::thetaString() const
{
    return QStringLiteral("%1°").arg(m_theta);
}

QString Record::rhoString() const
{
    return general(m_rho) + QStringLiteral("nm");
}

QString Record::distanceString() const
{
    // One field holds either a time or a distance, and only the flag tells which: 1 with the flag
    // set reads "1min", 4.5 without it "4.5nm".
    return general(m_distanceOrTime) + (m_isTime == 1 ? QStringLiteral("min") : QStringLiteral("nm"));
}

QString Record::altitude1String() const
{
    return QStringLiteral("%1ft").arg(m_altitude1);
}

QString Record::altitude2String() const
{
    return QStringLiteral("%1ft").arg(m_altitude2);
}

QString Record::sequenceString() const
{
    return QString::number(m_sequence);
}

QString Record::turnDirectionString() const
{
    switch (m_turnDirection) {
    case 0:
        return tr("left");
    case 1:
        return tr("right");
    case 2:
        return tr("either");
    default:
        return QString();
    }
}

// The opposite direction: 250 gives 430 % 360 = 70, and 180 gives 0 rather than 360.
QString Record::reversalCourse() const
{
    // Truncating remainder: a negative sum keeps its sign.
    return QStringLiteral("%1°").arg((int(m_course) + 180) % 360);
}

// Shows only the fields that the leg's path terminator uses. Where several values go in, one arg()
// call takes them all: chained calls would search the text already inserted, and a "%2" inside a
// link would be replaced. Each fix or navaid text makes its own database look-up.
QString Record::legText(bool links) const
{
    switch (m_pathTerminator) {
    case IF:
        return tr("Initial fix %1").arg(fixText(links));
    case TF:
        return tr("Track to fix %1").arg(fixText(links));
    case CF:
        return tr("Course %1 to fix %2").arg(courseString(), fixText(links));
    case DF:
        return tr("Direct to fix %1").arg(fixText(links));
    case FA:
        return tr("Fix %1 course %2 to an altitude").arg(fixText(links), courseString());
    case FC:
        return tr("Track %1 from fix %2 from to distance %3").arg(courseString(), fixText(links), distanceString());
    case FD:
        return tr("Track %1 from fix %2 to DME %3 distance %4")
            .arg(courseString(), fixText(links), navaidText(links), distanceString());
    case FM:
        return tr("From fix %1 heading %2 to a manual termination").arg(fixText(links), courseString());
    case CA:
        return tr("Course %1 to an altitude").arg(courseString());
    case CD:
        return tr("Course %1 to DME %2 distance %3").arg(courseString(), navaidText(links), distanceString());
    case CI:
        return tr("Course %1 to an intercept").arg(courseString());
    case CR:
        return tr("Course %1 to VOR %2 radial %3 termination").arg(courseString(), navaidText(links), thetaString());
    case RF:
        return tr("Constant radius %1 arc center %2 to fix %3").arg(rhoString(), navaidText(links), fixText(links));
    case AF:
        return tr("Arc radius center %1 to fix %2").arg(navaidText(links), fixText(links));
    case VA:
        return tr("Heading %1 to an altitude termination").arg(courseString());
    case VD:
        return tr("Heading %1 to DME %2 distance %3 termination").arg(courseString(), navaidText(links), distanceString());
    case VI:
        return tr("Heading %1 to an intercept").arg(courseString());
    case VM:
        return tr("Heading %1 to a manual termination").arg(courseString());
    case VR:
        return tr("Heading %1 to VOR %2 radial %3 termination").arg(courseString(), navaidText(links), thetaString());
    case PI:
        return tr("045/180 procedure from %1 heading %2 turn %3 %4 (%5 each)")
            .arg(fixText(links), courseString(), turnDirectionString(), reversalCourse(), distanceString());
    // With course 90, a right turn and one minute this reads "Racetrack course 90° reversal right
    // 270° (1min each), altitude termination".
    case HA:
        return tr("Racetrack course %1 reversal %2 %3 (%4 each), altitude termination")
            .arg(courseString(), turnDirectionString(), reversalCourse(), distanceString());
    case HF:
        return tr("Racetrack course %1 reversal %2 %3 (%4 each), single circuit terminating at fix %5")
            .arg(courseString(), turnDirectionString(), reversalCourse(), distanceString(), fixText(links));
    case HM:
        return tr("Racetrack course %1 reversal %2 %3 (%4 each), manual termination")
            .arg(courseString(), turnDirectionString(), reversalCourse(), distanceString());
    default:
        return tr("Unknown record termination");
    }
}

// An altitude below 1 counts as not given, and the text is then empty so that summaryHtml() can
// drop it. The glide slope forms (5 to 8) print both values without that test.
QString Record::altitudeText() const
{
    const bool first = m_altitude1 >= 1;
    const bool second = m_altitude2 >= 1;
    switch (m_altitudeDescription) {
    case 0:
        return first ? tr("at or above %1").arg(altitude1String()) : QString();
    case 1:
        return first ? tr("at or below %1").arg(altitude1String()) : QString();
    case 2:
        return first ? tr("at %1").arg(altitude1String()) : QString();
    case 3:
        // A range needs both ends; with either one missing nothing is shown.
        return first && second ? tr("at or above %1 to at or below %2").arg(altitude1String(), altitude2String())
                               : QString();
    case 4:
        // arg() fills the lowest-numbered marker present, so the single value lands in %2.
        return second ? tr("at or above %2").arg(altitude2String()) : QString();
    case 5:
        return tr("at %1, glide slope FAF altitude at %2").arg(altitude1String(), altitude2String());
    case 6:
        return tr("at or above %1, glide slope FAF altitude at %2").arg(altitude1String(), altitude2String());
    case 7:
        return tr("at %1, glide slope FACF altitude at %2").arg(altitude1String(), altitude2String());
    case 8:
        return tr("at or above %1, glide slope FACF altitude at %2").arg(altitude1String(), altitude2String());
    case 9:
        return first ? tr("at or above %1 for stepdown fix in final approach").arg(altitude1String()) : QString();
    default:
        return tr("Unknown record altitude description");
    }
}

QString Record::speedText() const
{
    // A limit below 1 means none, and gives an empty text.
    return m_speedLimit < 1 ? QString() : tr("limited to %1kts").arg(m_speedLimit);
}

// Joins the leg text, its flags and its limits with commas, after a bracketed list of approach fix
// roles. A leg with 'D' in position 4 and a minimum of 5000 starts with "[IAF/FACF] " and ends
// with "at or above 5000ft".
QString Record::summaryHtml(bool links) const
{
    QStringList labels;
    if (isIaf())
        labels << tr("IAF");
    if (isFacf())
        labels << tr("FACF");
    if (isFaf())
        labels << tr("FAF");

    QStringList parts;
    parts << legText(links);
    if (isFlyOver())
        parts << tr("fly-over");
    if (isStepdown())
        parts << tr("stepdown");
    if (isHolding())
        parts << tr("holding");
    parts << altitudeText();
    if (m_speedLimit >= 1)
        parts << speedText();
    // altitudeText() may have added an empty text, which would leave a stray comma in the joined
    // line.
    parts.removeAll(QString());

    const QString prefix = labels.isEmpty() ? QString() : QLatin1Char('[') + labels.join(QLatin1Char('/')) + QStringLiteral("] ");
    return prefix + parts.join(QStringLiteral(", "));
}

// One line for the log with raw numbers beside the readable text. legText() still looks up its
// points here, so printing a leg can itself log warnings.
QString Record::toDebugString() const
{
    QString line;
    line += m_transition + QLatin1Char(':') + QString::number(m_sequence) + QLatin1Char(' ');
    line += QLatin1Char('(') + routeTypeString() + QStringLiteral(") ");
    line += m_region + QLatin1Char('/') + m_terminal + QLatin1Char('/') + m_fix + QLatin1Char('-') + m_navaid
            + QLatin1Char(' ');
    line += QLatin1Char('(') + legText(false) + QStringLiteral(") ");
    // Only -1 means that no direction was given; 0 is a left turn and must be shown.
    if (m_turnDirection != -1)
        line += QStringLiteral("(turn ") + turnDirectionString() + QStringLiteral(") ");
    line += QStringLiteral("D[") + courseString() + QStringLiteral("->") + distanceString() + QStringLiteral("] ");
    line += QStringLiteral("A[") + QString::number(m_altitudeDescription) + QLatin1Char(':')
            + QString::number(m_altitude1) + QLatin1Char('<') + QString::number(m_altitude2) + QLatin1Char(':')
            + QString::number(m_transitionAltitude) + QStringLiteral("] ");
    line += QStringLiteral("S[") + QString::number(m_speedLimit) + QStringLiteral("] ");
    line += QStringLiteral("R-T[") + general(m_rho) + QLatin1Char(';') + QString::number(m_theta) + QStringLiteral("] ");
    line += QStringLiteral("ARINC=") + unpackDescription(m_description);
    return line;
}

// Reads the same bytes as descriptionChar(), but counts from 0, hence 3 - i in the shift.
QString Record::unpackDescription(quint32 description)
{
    QString shown[4];
    for (int i = 0; i < 4; ++i) {
        const QChar c = QChar::fromLatin1(char((description >> (8 * (3 - i))) & 0xFF));
        // Anything but a letter, such as a blank, a digit or a zero byte, shows as a dash, so "EY
        // M" becomes "E|Y|-|M".
        shown[i] = c.isLetter() ? QString(c) : QStringLiteral("-");
    }
    return QStringLiteral("%1|%2|%3|%4").arg(shown[0], shown[1], shown[2], shown[3]);
}

// The leg record

QDataStream& operator<<(QDataStream& stream, const Record& record)
{
    // The order and the integer widths are the file format and must match the reader exactly, as
    // no field carries a tag or a length of its own. Strings and floating-point values also depend
    // on the stream's version and precision settings, which must be the same for writing and
    // reading.
    stream << qint16(record.m_sequence) << qint8(record.m_routeType) << record.m_transition << record.m_fix
           << record.m_navaid << record.m_terminal << record.m_region << qint32(record.m_description)
           << qint8(record.m_turnDirection) << qint8(record.m_pathTerminator) << qint16(record.m_course)
           << record.m_distanceOrTime << qint8(record.m_isTime) << qint8(record.m_altitudeDescription)
           << qint16(record.m_altitude1) << qint16(record.m_altitude2) << qint16(record.m_transitionAltitude)
           << qint16(record.m_speedLimit) << record.m_rho << qint16(record.m_theta);
    return stream;
}

// Reads the fields in the order they were written. A failure shows only in the stream's status, so
// the caller must check that before keeping the leg.
QDataStream& operator>>(QDataStream& stream, Record& record)
{
    qint32 description = 0;
    // Values go straight into the members without the checks of the constructor. An unknown path
    // terminator or altitude description then ends in the default branch of the switches that use
    // it.
    stream >> record.m_sequence >> record.m_routeType >> SharedTexts::into(record.m_transition)
        >> SharedTexts::into(record.m_fix) >> SharedTexts::into(record.m_navaid) >> SharedTexts::into(record.m_terminal)
        >> SharedTexts::into(record.m_region) >> description >> record.m_turnDirection >> record.m_pathTerminator
        >> record.m_course >> record.m_distanceOrTime >> record.m_isTime >> record.m_altitudeDescription
        >> record.m_altitude1 >> record.m_altitude2 >> record.m_transitionAltitude >> record.m_speedLimit
        >> record.m_rho >> record.m_theta;
    // The flags are written as a signed number; the cast back restores the same 32 bits even when
    // the highest one is set.
    record.m_description = quint32(description);
    return stream;
}
