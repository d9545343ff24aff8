/*
 * Holds one SID, STAR or approach as an ordered list of legs and works out its transitions, end
 * points, runway, map path and HTML texts from that list on demand. transitionPath() passes the
 * legs of a transition to the drawing helpers, which extend one shared coordinate list; several of
 * them start from the last point already in it, so legs must be drawn in stored order. The text
 * methods read the same legs through records(). The stream operators write and read name,
 * terminal, type and legs, in that order.
 */
#include "items/procedure.h"
#include "utility/sharedtexts.h"

#include "database/database.h"
#include "items/airport.h"
#include "items/point.h"
#include "items/runway.h"
#include "utility/bezier.h"
#include "utility/unit.h"
#include "utility/richtext.h"

#include <QDebug>
#include <QIODevice>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr char16_t GlyphSid = 0xE098;
constexpr char16_t GlyphStar = 0xE097;
constexpr char16_t GlyphApproach = 0xF5AF;
constexpr char16_t GlyphMapPin = 0xF276;
constexpr char16_t GlyphTransition = 0xF30B;
constexpr char16_t GlyphMissed = 0xF5B0;

// The transition name that defaultTransition() prefers among several, and the one for which
// runway() reads a runway from an approach's name. It is compared as exact, case-sensitive text.
const QString All = QStringLiteral("ALL");

// The searches advance one metre per step up to this bound; the metre found
// is part of the result.
constexpr int SearchBound = 99999;
constexpr int ArcPoints = 50;

// round(|x - y|) mod 360: no wrap at north, diff(359, 1) is 358.
int angleDiff(double x, double y)
{
    // The modulo only reduces differences of 360 and more, such as 370 to 10; 10 and 350 still
    // give 340. A caller that needs the smaller angle has to fold the result itself, as
    // procedureTurn() does.
    return int(std::round(std::abs(x - y))) % 360;
}

// The coordinate s metres from p on bearing b (any value, not normalised).
QGeoCoordinate pointAt(const QGeoCoordinate& p, double s, double b)
{
    return p.atDistanceAndAzimuth(s, b, 0.0);
}

void append(QVariantList& path, const QGeoCoordinate& c)
{
    path.append(QVariant::fromValue(c));
}

QGeoCoordinate lastPoint(const QVariantList& path)
{
    // The path must not be empty, since last() has no element to return then. transitionPath() and
    // courseToFix() test for this before a helper gets here.
    return path.last().value<QGeoCoordinate>();
}

// The radius is in metres; from and to are bearings in degrees as seen from the centre, not from
// the points on the arc.
void appendArc(QVariantList& path, const QGeoCoordinate& centre, double radius, double from, double to)
{
    path.append(Bezier::arc(ArcPoints, centre, radius, from, to));
}

// A leg drawn as its fix alone.
void appendFix(QVariantList& path, const QGeoCoordinate& fix)
{
    if (fix.isValid())
        append(path, fix);
}

} // namespace

// The UID is terminal "/" name, so two procedures of one terminal need different names to be told
// apart. The leg list starts empty and is filled by addRecord(), setRecords() or the stream
// reader.
Procedure::Procedure(const QString& name, const QString& terminal, int type)
    : BaseItem(terminal + QLatin1Char('/') + name, QStringLiteral("nosearch"), 0, 0.0, 0.0)
    , m_name(name)
    , m_terminal(terminal)
    , m_type(qint8(checkInt8(type)))
{
}

// The order of calls is the order of the legs: records() cuts the list at a missed approach point,
// and the drawing looks at the neighbours of a leg.
void Procedure::addRecord(const Record& record)
{
    m_records.append(record);
}

void Procedure::setRecords(const QList<Record>& records)
{
    m_records = records;
}

Point* Procedure::terminalPoint() const
{
    // The terminal is stored as a bare airport code, so it has to be turned into an airport UID
    // before the look-up.
    return Database::point(Airport::uidFromCode(m_terminal), false);
}

QString Procedure::typeToString(int type)
{
    switch (type) {
    case SID:
        return QStringLiteral("SID");
    case STAR:
        return QStringLiteral("STAR");
    case APPCH:
        return QStringLiteral("APPCH");
    default:
        return tr("Unknown procedure type");
    }
}

// The comparison is exact, so a lower-case keyword ends in the warning. A procedure of type
// UNKNOWN has no end points and no runway and matches no pattern.
Procedure::Types Procedure::typeFromString(const QString& keyword)
{
    if (keyword == QLatin1String("SID"))
        return SID;
    if (keyword == QLatin1String("STAR"))
        return STAR;
    if (keyword == QLatin1String("APPCH"))
        return APPCH;
    qWarning() << "Unknown procedure type" << keyword;
    return UNKNOWN;
}

// Names come in order of first appearance, each once, even if the legs of a transition are not
// stored side by side.
QStringList Procedure::transitions() const
{
    QStringList names;
    for (const Record& record : m_records) {
        if (!names.contains(record.transition()))
            names.append(record.transition());
    }
    return names;
}

// With several transitions the choice is "ALL" if it exists: RW07 and ALL give ALL, while RW07 and
// RW25 give an empty string. No legs at all give an empty string too. Passed on to records(), an
// empty string selects the legs of every transition.
QString Procedure::defaultTransition() const
{
    const QStringList names = transitions();
    if (names.isEmpty())
        return QString();
    if (names.size() == 1)
        return names.first();
    return names.contains(All) ? All : QString();
}

// An empty transition selects all legs. Without the missed approach, the list ends before the
// first selected leg marked as missed approach point; with an empty transition this also leaves
// out the transitions stored after that leg.
QList<Record> Procedure::records(const QString& transition, bool withMissed) const
{
    QList<Record> selected;
    for (const Record& record : m_records) {
        if (!transition.isEmpty() && record.transition() != transition)
            continue;
        if (!withMissed && record.isMissedApproachPoint())
            break;
        selected.append(record);
    }
    return selected;
}

// Lists the fix of a leg before its navaid, and each UID once. Unlike in records(), a leg marked
// as missed approach point is skipped by itself and the legs after it are still looked at.
QStringList Procedure::pointUids(const QString& transition, bool withMissed) const
{
    QStringList uids;
    for (const Record& record : m_records) {
        if (!transition.isEmpty() && record.transition() != transition)
            continue;
        if (!withMissed && record.isMissedApproachPoint())
            continue;
        for (const QString& uid : {record.fixUid(), record.navaidUid()}) {
            if (!uids.contains(uid))
                uids.append(uid);
        }
    }
    return uids;
}

// The route type is stored per leg, so it counts for the transition only if all its legs agree: 5,
// 5 gives 5, but 4, 5 gives -1. A transition without legs gives -1 as well.
int Procedure::transitionRouteType(const QString& transition) const
{
    int previous = -1;
    for (const Record& record : m_records) {
        if (record.transition() != transition)
            continue;
        const int routeType = record.routeType();
        if (previous != -1 && previous != routeType)
            return -1;
        previous = routeType;
    }
    return previous;
}

// Decides which legs connect the procedure to the route: where a SID is left, or where a STAR or
// approach is entered. endpoints() and hasEndpoint() both rely on it, so a change here affects the
// two alike.
bool Procedure::isEndpoint(const Record& record) const
{
    switch (m_type) {
    case SID:
        return record.isProcedureEnd();
    case STAR:
        return record.pathTerminator() == Record::IF;
    case APPCH:
        return record.pathTerminator() == Record::IF && record.routeType() == 7;
    default:
        return false;
    }
}

// Legs whose fix cannot be resolved are dropped, so the list holds no null pointers. A point used
// by several end legs appears several times; distinctUids() removes the repeats for the texts.
QList<Point*> Procedure::endpoints() const
{
    QList<Point*> points;
    for (const Record& record : m_records) {
        if (!isEndpoint(record))
            continue;
        if (Point* point = record.fixPoint())
            points.append(point);
    }
    return points;
}

QList<Point*> Procedure::inputs() const
{
    return m_type == STAR || m_type == APPCH ? endpoints() : QList<Point*>();
}

QList<Point*> Procedure::outputs() const
{
    return m_type == SID ? endpoints() : QList<Point*>();
}

bool Procedure::hasEndpoint(const QString& uid) const
{
    for (const Record& record : m_records) {
        // A point found for an identifier has a UID ending in it: the other
        // legs cannot give this UID and need no look-up.
        if (!isEndpoint(record) || !uid.endsWith(record.fix()))
            continue;
        const Point* point = record.fixPoint();
        // The suffix test also lets other points through: a fix BC passes for a UID ending in ABC.
        // Only the comparison of the full UID decides.
        if (point != nullptr && point->uid() == uid)
            return true;
    }
    return false;
}

// Duplicates are found by the finished text, the link or the UID, and the first occurrence keeps
// its place. The points must not be null, which endpoints() ensures.
QStringList Procedure::distinctUids(const QList<Point*>& points, bool html) const
{
    QStringList texts;
    for (const Point* point : points) {
        const QString text = html ? point->linkHtml() : point->uid();
        if (!texts.contains(text))
            texts.append(text);
    }
    return texts;
}

QStringList Procedure::inputsHtml(bool html) const
{
    return distinctUids(inputs(), html);
}

QStringList Procedure::outputsHtml(bool html) const
{
    return distinctUids(outputs(), html);
}

// Takes the runway designator from the transition name for a SID or STAR, and from the procedure
// name for an approach. An empty result means that no runway could be read.
QString Procedure::runway(const QString& transition) const
{
    switch (m_type) {
    case SID:
    case STAR: {
        if (transition.isEmpty())
            return QString();
        // The threshold is the digits after RW plus at most one following non-digit: RW25 gives 25
        // and RW07L gives 07L.
        static const QRegularExpression runwayTransition(QStringLiteral("(RW)(?<threshold>\\d+\\D?)"));
        const QRegularExpressionMatch match = runwayTransition.match(transition);
        if (!match.hasMatch())
            return QString();
        QString threshold = match.captured(QStringLiteral("threshold"));
        // A designator ending in B is mapped to the L runway, so RW25B gives 25L and a single
        // runway can be looked up.
        if (threshold.endsWith(QLatin1Char('B')))
            threshold.replace(QLatin1Char('B'), QLatin1Char('L'));
        return threshold;
    }
    case APPCH: {
        // Other approach transitions get no runway, so their drawn path does not run on to a
        // threshold.
        if (transition != All)
            return QString();
        // At least one non-digit must come before the number: I07L gives 07L. The optional last
        // character may be a hyphen, which is removed below, so R25-Y gives 25- and then 25.
        static const QRegularExpression approachName(QStringLiteral("(\\D+)(?<threshold>\\d+\\D?)"));
        const QRegularExpressionMatch match = approachName.match(m_name);
        if (!match.hasMatch())
            return QString();
        return match.captured(QStringLiteral("threshold")).remove(QLatin1Char('-'));
    }
    default:
        return QString();
    }
}

// A SID or STAR is matched by its transition names and an approach by its own name, the same texts
// from which runway() reads the designator. The test is a case-sensitive substring search.
bool Procedure::matches(const QString& pattern) const
{
    switch (m_type) {
    case SID:
    case STAR:
        for (const Record& record : m_records) {
            if (record.transition().contains(pattern))
                return true;
        }
        return false;
    case APPCH:
        return m_name.contains(pattern);
    default:
        return false;
    }
}

// Compares pointers, not UIDs, so the argument should be a non-null point from the same source as
// fixPoint(). A null argument would equal the result of a leg whose fix is not found.
bool Procedure::containsFix(const Point* point) const
{
    for (const Record& record : m_records) {
        if (record.fixPoint() == point)
            return true;
    }
    return false;
}

// Transition geometry

QVariantList Procedure::transitionPath(const QString& transition) const
{
    QVariantList path;
    if (m_type == SID) {
        const QString designator = runway(transition);
        if (const Runway* found = Database::runway(m_terminal, designator)) {
            // A departure starts at the opposite end of its runway: for 07 this is the threshold
            // of 25, the end the aircraft flies out over. The point also gives the first leg
            // something to start from.
            append(path, found->threshold(found->oppositeEnd(designator)));
            qInfo() << "Found runway" << found->name() << "for SID" << m_name << "transition" << transition;
        }
    }

    // The legs of records(transition, true), read in place.
    QList<const Record*> legs;
    // The pointers refer into m_records and stay valid only while that list is unchanged. They
    // must not outlive this call.
    for (const Record& record : m_records) {
        if (transition.isEmpty() || record.transition() == transition)
            legs.append(&record);
    }

    for (int i = 0; i < legs.size(); ++i) {
        const Record& leg = *legs.at(i);
        if (leg.isMissedApproachPoint())
            break;
        // The list still includes the missed approach legs, so the last leg drawn before them gets
        // the first of them as next, not null. Filtering them out earlier would change how
        // manualTermination() and procedureTurn() end that leg.
        const Record* next = i + 1 < legs.size() ? legs.at(i + 1) : nullptr;
        switch (leg.pathTerminator()) {
        case Record::CA:
            // Without an earlier point there is nothing to measure the course from, so the fix
            // stands in. Otherwise the leg is drawn one nautical mile long, whatever distance it
            // carries.
            if (path.isEmpty())
                appendFix(path, leg.fixCoordinate());
            else
                append(path, pointAt(lastPoint(path), Unit::convertNmToMeter(1.0), leg.course()));
            break;
        case Record::CF:
            courseToFix(path, leg, i == 0 ? nullptr : legs.at(i - 1));
            break;
        case Record::FC:
        case Record::CD:
        case Record::FD:
            if (path.isEmpty())
                appendFix(path, leg.fixCoordinate());
            else
                legToDistance(path, leg);
            break;
        case Record::RF:
        case Record::AF:
            if (path.isEmpty())
                appendFix(path, leg.fixCoordinate());
            else
                arcToFix(path, leg);
            break;
        case Record::FM:
            // This helper, holding() and procedureTurn() start from the leg's own fix and do not
            // read the last point, so they need no test for an empty path.
            manualTermination(path, leg, next);
            break;
        case Record::HA:
        case Record::HF:
        case Record::HM:
            holding(path, leg);
            break;
        case Record::PI:
            procedureTurn(path, leg, next);
            break;
        default:
            appendFix(path, leg.fixCoordinate());
            break;
        }
    }

    // An approach ends at the threshold of the landing runway itself, not at the opposite end as
    // for a SID. It is added after the loop, so it follows the last leg before the missed
    // approach.
    if (m_type == APPCH) {
        const QString designator = runway(transition);
        if (const Runway* found = Database::runway(m_terminal, designator)) {
            append(path, found->threshold(designator));
            qInfo() << "Found runway" << found->name() << "for APPCH" << m_name << "transition" << transition;
        }
    }
    return path;
}

// Joins the last point to the fix, by a straight line if the bearing between them already fits the
// leg's course and by a curve if not. The direction of arrival at the last point comes from the
// previous leg. An invalid fix leaves the path unchanged.
void Procedure::courseToFix(QVariantList& path, const Record& leg, const Record* previous)
{
    const QGeoCoordinate fix = leg.fixCoordinate();
    if (!fix.isValid())
        return;
    if (path.isEmpty()) {
        append(path, fix);
        return;
    }
    const QGeoCoordinate last = lastPoint(path);
    if (!last.isValid())
        return;
    // The first leg of the transition: a straight line from the runway point.
    if (previous == nullptr) {
        append(path, fix);
        return;
    }

    const int course = leg.course();
    int inbound = previous->course();
    const int before = previous->pathTerminator();
    if (before == Record::RF || before == Record::AF || before == Record::PI) {
        // The direction in which the arc or turn ended; unknown on a single point.
        inbound = path.size() >= 2 ? int(path.at(path.size() - 2).value<QGeoCoordinate>().azimuthTo(last)) : -1;
    }
    if (inbound == -1 || angleDiff(last.azimuthTo(fix), course) < 16) {
        append(path, fix);
        return;
    }

    // A cubic curve leaving last along the inbound course and reaching the
    // fix along the leg's course.
    const double dist = last.distanceTo(fix);
    const double az = last.azimuthTo(fix);
    const int t0 = std::abs(180 - std::abs(int(std::round(az + course)) % 360));
    const int t1 = std::abs(180 - std::abs(int(std::round(inbound - az)) % 360));
    if (t0 + t1 == 0) {
        // Both weights zero leave the curve undefined: a straight line.
        append(path, fix);
        return;
    }
    // Integer division makes k 1 for course differences below 180 and 2 from there on. With
    // inbound 0, bearing 90 and course 180, t0 and t1 are both 90 and k is 2, so d1 and d2 each
    // equal dist. In general the two lengths add up to dist * k.
    const int k = (std::abs(course - inbound) % 360) / 180 + 1;
    const double d1 = double(t1) * dist * k / (t0 + t1);
    const double d2 = double(t0) * dist * k / (t0 + t1);
    const QGeoCoordinate p1 = pointAt(last, d1, inbound);
    // This control point lies behind the fix on the reversed course, which makes the curve arrive
    // along the course.
    const QGeoCoordinate p2 = pointAt(fix, d2, course - 180);
    path.append(Bezier::cubicPath(ArcPoints, last, p1, p2, fix));
    // Ends the path exactly on the fix, from where the next leg goes on.
    append(path, fix);
}

// Extends the path along the leg's course until it is the leg's distance, read as nautical miles,
// away from a reference. The path must not be empty. For FC the reference is the starting point,
// otherwise the navaid; as the navaid can lie off the track, the distance flown and the distance
// to it differ, hence the search in steps.
void Procedure::legToDistance(QVariantList& path, const Record& leg)
{
    const QGeoCoordinate last = lastPoint(path);
    const QGeoCoordinate reference = leg.pathTerminator() == Record::FC ? last : leg.navaidCoordinate();
    if (!reference.isValid())
        return;
    const double limit = Unit::convertNmToMeter(leg.distanceOrTime());
    QGeoCoordinate p;
    for (int s = 1; s <= SearchBound; ++s) {
        p = pointAt(last, s, leg.course());
        if (p.distanceTo(reference) >= limit)
            break;
    }
    // If the limit is already met at the start, this is the point one metre on; if it is never
    // met, the point at SearchBound metres.
    append(path, p);
}

void Procedure::arcToFix(QVariantList& path, const Record& leg)
{
    const QGeoCoordinate fix = leg.fixCoordinate();
    const QGeoCoordinate centre = leg.navaidCoordinate();
    if (!fix.isValid() || !centre.isValid())
        return;
    // An RF leg brings its own radius in nautical miles, while for AF the distance from navaid to
    // fix is used. The last point supplies only the bearing at which the arc begins, not the
    // radius.
    const double radius = leg.pathTerminator() == Record::RF ? Unit::convertNmToMeter(leg.rho()) : centre.distanceTo(fix);
    appendArc(path, centre, radius, centre.azimuthTo(lastPoint(path)), centre.azimuthTo(fix));
    append(path, fix);
}

void Procedure::manualTermination(QVariantList& path, const Record& leg, const Record* next)
{
    const QGeoCoordinate fix = leg.fixCoordinate();
    if (!fix.isValid())
        return;
    const int course = leg.course();
    if (next == nullptr) {
        append(path, pointAt(fix, Unit::convertNmToMeter(3.0), course));
        return;
    }
    const QGeoCoordinate nfix = next->fixCoordinate();
    if (!nfix.isValid())
        return;
    // Gives -45 to 90. A course change of 90 degrees gives 45: the leg runs on until the next fix
    // lies more than 45 degrees off the course. Changes of 180 are capped at 135 and give 90.
    // Below 45 the limit is negative and the search stops at its first step, one nautical mile
    // out.
    const int limit = std::min(std::abs(next->course() - course) % 360, 135) - 45;
    QGeoCoordinate p;
    for (int s = int(Unit::convertNmToMeter(1.0)); s <= SearchBound; ++s) {
        p = pointAt(fix, s, course);
        if (angleDiff(p.azimuthTo(nfix), course) > limit)
            break;
    }
    append(path, p);
}

// Draws a racetrack with turns of one nautical mile radius. For course 0 and turn direction 1, the
// first half circle runs from the fix over a1 in the north to q1 in the east, and the second, the
// leg's length further south, from q2 over b2 back to f2. The straight sides come from joining the
// arcs.
void Procedure::holding(QVariantList& path, const Record& leg)
{
    const double r = Unit::convertNmToMeter(1.0);
    const int course = leg.course();
    const double side = leg.turnDirection() == 1 ? course + 90 : course - 90;
    const QGeoCoordinate fix = leg.fixCoordinate();
    if (!fix.isValid())
        return;
    const QGeoCoordinate c1 = pointAt(fix, r, side);
    const QGeoCoordinate q1 = pointAt(fix, 2 * r, side);
    const QGeoCoordinate a1 = pointAt(c1, r, course);
    const QGeoCoordinate f2 = pointAt(fix, Unit::convertNmToMeter(leg.distanceOrTime()), course - 180);
    const QGeoCoordinate c2 = pointAt(f2, r, side);
    const QGeoCoordinate q2 = pointAt(f2, 2 * r, side);
    const QGeoCoordinate b2 = pointAt(c2, r, course - 180);
    // Each half circle is drawn as two quarters, so that its outermost point, a1 or b2, fixes the
    // side on which it bulges.
    appendArc(path, c1, r, c1.azimuthTo(fix), c1.azimuthTo(a1));
    appendArc(path, c1, r, c1.azimuthTo(a1), c1.azimuthTo(q1));
    appendArc(path, c2, r, c2.azimuthTo(q2), c2.azimuthTo(b2));
    appendArc(path, c2, r, c2.azimuthTo(b2), c2.azimuthTo(f2));
    // Closes the racetrack on the inbound side and leaves the fix as the last point for the next
    // leg.
    append(path, fix);
}

void Procedure::procedureTurn(QVariantList& path, const Record& leg, const Record* next)
{
    double r = Unit::convertNmToMeter(1.0);
    const int course = leg.course();
    const double side = leg.turnDirection() == 1 ? course + 90 : course - 90;
    const Point* fixPoint = leg.fixPoint();
    if (fixPoint == nullptr || !fixPoint->coordinate().isValid())
        return;
    const QGeoCoordinate fix = fixPoint->coordinate();

    // The next leg's fix, resolved once for the radius and the intercept.
    const Point* nextPoint = next != nullptr ? next->fixPoint() : nullptr;
    // Points are compared by pointer. A next leg whose fix cannot be resolved also counts as
    // another fix; its coordinate is then invalid, Qt reports distance 0 and the radius becomes 0.
    const bool toOtherFix = next != nullptr && nextPoint != fixPoint;
    if (toOtherFix) {
        const QGeoCoordinate nfix = nextPoint != nullptr ? nextPoint->coordinate() : QGeoCoordinate();
        const double bearing = fix.azimuthTo(nfix);
        const double distance = fix.distanceTo(nfix);
        // The angle between course and bearing wrapped into 0...180, so the
        // radius is never negative and the turn stays on its side.
        const int m = angleDiff(course, bearing);
        const int angle = std::min(m, 360 - m);
        // Half the sideways offset of the next fix from the outbound track, so that the turn, 2r
        // wide, comes out in line with that fix. With course 350, bearing 10 and 10 nautical
        // miles, m is 340, the angle 20 and r about 1.7 nautical miles.
        r = std::sin(qDegreesToRadians(double(angle))) * distance * 0.5;
        qDebug() << course;
        qDebug() << bearing;
        qDebug() << distance;
        qDebug() << angle;
        qDebug() << r;
    }

    // The turn starts r short of the leg's distance, so that its outermost point a lies at exactly
    // that distance along the course.
    const QGeoCoordinate p1 = pointAt(fix, Unit::convertNmToMeter(leg.distanceOrTime()) - r, course);
    const QGeoCoordinate c = pointAt(p1, r, side);
    const QGeoCoordinate a = pointAt(c, r, course);
    const QGeoCoordinate q = pointAt(p1, 2 * r, side);
    append(path, fix);
    appendArc(path, c, r, c.azimuthTo(p1), c.azimuthTo(a));
    appendArc(path, c, r, c.azimuthTo(a), c.azimuthTo(q));
    // The path stops at the end of the turn, and the next leg draws the way to its own fix from
    // there.
    if (toOtherFix)
        return;
    if (next == nullptr) {
        append(path, fix);
        return;
    }

    // Back to the same fix: out along the reversed course until the next
    // leg's course points at the fix.
    for (int s = 1; s <= SearchBound; ++s) {
        // With course 0, a right turn, r of 1 and a leg of 10 nautical miles, q lies 9 north and 2
        // east of the fix. For a next course of 225 the search heads south and stops about 2.3
        // north of the fix, where the bearing to it comes within 5 degrees.
        const QGeoCoordinate p = pointAt(q, s, course + 180);
        if (angleDiff(p.azimuthTo(fix), next->course()) < 5) {
            append(path, p);
            return;
        }
    }
    // Reached if no point within SearchBound fits the next course; the path then returns straight
    // to the fix.
    append(path, fix);
}

// Texts

QString Procedure::typeIconHtml(int type)
{
    switch (type) {
    case SID:
        return glyph(GlyphSid);
    case STAR:
        return glyph(GlyphStar);
    case APPCH:
        return glyph(GlyphApproach);
    default:
        return QString();
    }
}

QString Procedure::linkHtml() const
{
    return RichText::link(RichText::escape(m_name), QStringLiteral("PROCEDURE>") + RichText::escape(uid()));
}

QString Procedure::terminalLinkHtml() const
{
    // Escaped once and used in both links: one opens the airport, the other selects it on the map.
    // The select target needs its closing ">", the form that Point::selectLinkHtml() documents.
    const QString target = RichText::escape(Airport::uidFromCode(m_terminal));
    return RichText::link(RichText::escape(m_terminal), QStringLiteral("POINT>") + target) + QLatin1Char(' ')
           + RichText::link(glyph(GlyphMapPin), QStringLiteral("SELECT>") + target + QLatin1Char('>'))
           + QLatin1Char(' ');
}

QString Procedure::transitionHtml(const QString& transition) const
{
    RichText text;
    text.addH1(tr("Transition %1").arg(RichText::escape(transition)));
    text.addH2(tr("%1 %2").arg(typeString(), RichText::escape(m_name)));
    text.addItem(tr("Type"), Record::routeTypeString(transitionRouteType(transition)), RichText::LineBreak);
    text.beginParagraph();
    // Makes the missed approach heading appear once, before the first marked leg, even if later
    // legs are marked too.
    bool missed = false;
    for (const Record& record : records(transition, true)) {
        if (!missed && record.isMissedApproachPoint()) {
            missed = true;
            text.addItem(RichText::bold(QStringLiteral("M")), tr("Missed approach:"), RichText::LineBreak);
        }
        text.addItem(RichText::bold(record.sequenceString()), record.summaryHtml(true), RichText::LineBreak);
    }
    text.endParagraph();
    return RichText::removeIcons(text.html());
}

QString Procedure::summaryHtml() const
{
    RichText text;
    text.addH1(tr("%1 %2 %3").arg(typeString(), typeIconHtml(), RichText::escape(m_name)));
    text.beginParagraph();
    text.addItem(tr("UID"), RichText::escape(uid()), RichText::LineBreak);
    text.addItem(tr("Terminal"), terminalLinkHtml(), RichText::LineBreak);
    text.addItem(tr("Type"), typeIconHtml() + QLatin1Char(' ') + typeString(), RichText::LineBreak);
    text.addItem(tr("Records"), QString::number(m_records.size()), RichText::LineBreak);
    // A SID has only outputs, a STAR or approach only inputs, so at most one of the two lines
    // appears.
    const QStringList exits = outputsHtml(true);
    if (!exits.isEmpty())
        text.addItem(tr("Outputs"), exits.join(QLatin1Char(',')), RichText::LineBreak);
    const QStringList entries = inputsHtml(true);
    if (!entries.isEmpty())
        text.addItem(tr("Inputs"), entries.join(QLatin1Char(',')), RichText::LineBreak);
    text.endParagraph();
    return text.html();
}

QString Procedure::instructionsHtml() const
{
    RichText text;
    text.addH2(tr("Instructions"));
    for (const QString& transition : transitions()) {
        text.addH3(glyph(GlyphTransition) + QLatin1Char(' ') + tr("Transition %1").arg(RichText::escape(transition)));
        text.addItem(tr("Type"), Record::routeTypeString(transitionRouteType(transition)), RichText::LineBreak);
        text.beginTable(RichText::FullWidth);
        // Reset for each transition, so that every table can have its own missed approach row.
        bool missed = false;
        for (const Record& record : records(transition, true)) {
            if (!missed && record.isMissedApproachPoint()) {
                missed = true;
                text.beginRow();
                text.addCell(RichText::bold(QStringLiteral("M")));
                text.addCell(tr("Missed approach") + QLatin1Char(' ') + glyph(GlyphMissed));
                text.endRow();
            }
            text.beginRow();
            text.addCell(RichText::bold(record.sequenceString()));
            text.addCell(record.summaryHtml(true));
            text.endRow();
        }
        text.endTable();
    }
    return text.html();
}

void Procedure::dumpRecords() const
{
    for (const Record& record : m_records)
        qDebug().noquote() << record.toDebugString();
}

// The procedure record

QDataStream& operator<<(QDataStream& stream, const Procedure* procedure)
{
    if (procedure == nullptr) {
        qWarning() << "Writing an empty record for a null procedure";
        // Writes the same four fields as a real procedure, so that a reader stays in step with the
        // stream. It reads back as a procedure with empty name and terminal, type 0 and no legs.
        return stream << QString() << QString() << qint8(0) << QList<Record>();
    }
    return stream << procedure->m_name << procedure->m_terminal << qint8(procedure->m_type) << procedure->m_records;
}

QDataStream& operator>>(QDataStream& stream, Procedure*& procedure)
{
    QString name;
    QString terminal;
    qint8 type = 0;
    stream >> SharedTexts::into(name) >> SharedTexts::into(terminal) >> type;
    // Qt's list reader reserves what the count claims; a crafted count
    // would then exhaust memory before the first leg is read.
    QList<Record> records;
    quint32 first = 0;
    // Follows Qt's own list format, because the writer streams m_records as a QList: a 32-bit
    // count, or in newer stream versions a marker followed by a 64-bit count. Both sides have to
    // change together.
    stream >> first;
    qint64 count = first;
    if (stream.version() >= 22 && first == 0xFFFFFFFEu)
        stream >> count;
    // Room for what the bytes left can hold (no leg takes fewer than 59),
    // so that the list is neither regrown nor copied again to shrink it.
    if (stream.device() != nullptr)
        records.reserve(qsizetype(qBound<qint64>(0, count, stream.device()->bytesAvailable() / 59)));
    // The count is not relied on: the loop ends at the first leg that fails to read, and that leg
    // is not added. A negative count reserves nothing and reads nothing.
    for (qint64 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        Record record;
        stream >> record;
        if (stream.status() != QDataStream::Ok)
            break;
        records.append(record);
    }
    if (records.capacity() > records.size())
        records.squeeze();
    // A new object is created even after a read error, holding whatever was read until then, so
    // callers have to check the stream status. The old pointer value is overwritten without being
    // deleted.
    procedure = new Procedure(name, terminal, type);
    procedure->m_records = records;
    return stream;
}
