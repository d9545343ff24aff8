/*
 * Turns one flight plan entry into the values and texts that views, tables and logs show. An entry
 * joins a database point to the altitude, speed, comment and procedure set for it, and to leg
 * values derived from its neighbours in the linked list. Those values are stored by compute(),
 * which expects to run from the first waypoint to the last with the same running totals;
 * setRemaining() then needs the finished totals. The accessors and data() mostly format what these
 * two left behind, so after an edit or a change of neighbours they show old leg values until the
 * plan is computed again.
 */
#include "flightplan/waypoint.h"

#include "airplane/airplane.h"
#include "airplane/airplanelistmodel.h"
#include "database/database.h"
#include "flightplan/fuel.h"
#include "items/point.h"
#include "items/procedure.h"
#include "items/segment.h"
#include "utility/unit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>

#include <cmath>

namespace {

// The degree sign together with the space after it, so that removing it joins number and letter:
// "48.85660° N" becomes "48.85660N".
const QString kDegree = QStringLiteral("\u00B0 ");

// Ten-thousandths of a degree as digits, then the hemisphere letter, filled with zeros on the
// left: 2.3522 at width 8 gives 23522, "23522E" and at last "0023522E". The sign survives only in
// the letter, and positiveAtZero decides which letter an exact zero gets.
QString paddedAxis(double degrees, QChar positive, QChar negative, bool positiveAtZero, int width)
{
    const qint64 scaled = qAbs(qint64(std::round(degrees * 10000.0)));
    const bool isPositive = positiveAtZero ? degrees >= 0 : degrees > 0;
    return (QString::number(scaled) + (isPositive ? positive : negative)).rightJustified(width, QLatin1Char('0'));
}

// "48.85660° N" gives "N 48.85660".
QString hemisphereFirst(const QString& part, QChar first, QChar second)
{
    // The longitude half comes from a split at "," and still starts with a space, which would
    // otherwise end up between the letter and the number.
    QString text = part.trimmed();
    for (QChar letter : {first, second}) {
        if (text.endsWith(letter)) {
            text.chop(1);
            text.prepend(QString(letter) + QLatin1Char(' '));
            break;
        }
    }
    // Chopping the letter left "° " at the end, with its space, so the constant still matches
    // here. Trimming the text again before this step would leave the degree sign in.
    return text.remove(kDegree);
}

} // namespace

// A waypoint without a point is a programming error, and qFatal ends the program instead of
// returning.
Waypoint::Waypoint(Point* point)
    : m_point(point)
{
    if (m_point == nullptr)
        qFatal("Cannot create Waypoint object with NULL pointers!");
}

// Copies the computed values along with the plan data; point, segment and procedure are shared,
// not duplicated. A new field must be added to this list too, or copies silently start with its
// default.
Waypoint::Waypoint(const Waypoint& other)
    : LinkedItem(other)
    , m_point(other.m_point)
    , m_phase(other.m_phase)
    , m_top(other.m_top)
    , m_altitude(other.m_altitude)
    , m_ias(other.m_ias)
    , m_comment(other.m_comment)
    , m_headingToNext(other.m_headingToNext)
    , m_distanceToNext(other.m_distanceToNext)
    , m_flownDistance(other.m_flownDistance)
    , m_remainingDistance(other.m_remainingDistance)
    , m_tas(other.m_tas)
    , m_gs(other.m_gs)
    , m_temperature(other.m_temperature)
    , m_pressure(other.m_pressure)
    , m_altDiff(other.m_altDiff)
    , m_timeToNext(other.m_timeToNext)
    , m_elapsedTime(other.m_elapsedTime)
    , m_remainingTime(other.m_remainingTime)
    , m_burnedFuel(other.m_burnedFuel)
    , m_remainingFuel(other.m_remainingFuel)
    , m_slope(other.m_slope)
    , m_verticalSpeed(other.m_verticalSpeed)
    , m_segment(other.m_segment)
    , m_runwayEnd(other.m_runwayEnd)
    , m_procedure(other.m_procedure)
    , m_minalt(other.m_minalt)
    , m_maxalt(other.m_maxalt)
    , m_maxias(other.m_maxias)
{
}

// Point, segment and procedure are plain pointers that the waypoint does not own, so nothing is
// deleted for them here.
Waypoint::~Waypoint() = default;

// The cast is unchecked: it relies on the list linking nothing but Waypoint objects. A null
// neighbour stays null and marks the start of the plan.
Waypoint* Waypoint::previousWaypoint() const
{
    return static_cast<Waypoint*>(previousItem());
}

Waypoint* Waypoint::nextWaypoint() const
{
    return static_cast<Waypoint*>(nextItem());
}

QString Waypoint::uid() const
{
    return m_point ? m_point->uid() : QString();
}

QGeoCoordinate Waypoint::coordinate() const
{
    return m_point ? m_point->coordinate() : QGeoCoordinate();
}

QString Waypoint::codeAndDescription() const
{
    return m_point ? m_point->codeAndDescription() : QString();
}

int Waypoint::elevation() const
{
    return m_point ? m_point->elevation() : 0;
}

// The short forms are fixed codes and stay untranslated, while the long ones follow the user's
// language. Without a phase the result is "---" or empty, depending on dashes.
QString Waypoint::phaseString(bool shortText, bool dashes) const
{
    switch (m_phase) {
    case INI:
        return shortText ? QStringLiteral("INI") : QCoreApplication::translate("Waypoint", "Initial climb");
    case CLB:
        return shortText ? QStringLiteral("CLB") : QCoreApplication::translate("Waypoint", "Climb");
    case CRU:
        return shortText ? QStringLiteral("CRU") : QCoreApplication::translate("Waypoint", "Cruise");
    case DES:
        return shortText ? QStringLiteral("DES") : QCoreApplication::translate("Waypoint", "Descent");
    case APP:
        return shortText ? QStringLiteral("APP") : QCoreApplication::translate("Waypoint", "Approach");
    default:
        return dashes ? QStringLiteral("---") : QString();
    }
}

// Works like phaseString(); an apogee is a climb top and a descent top in one, so it has its own
// text.
QString Waypoint::topString(bool shortText, bool dashes) const
{
    switch (m_top) {
    case TOC:
        return shortText ? QStringLiteral("TOC") : QCoreApplication::translate("Waypoint", "Top of climb (TOC)");
    case TOD:
        return shortText ? QStringLiteral("TOD") : QCoreApplication::translate("Waypoint", "Top of descent (TOD)");
    case APO:
        return shortText ? QStringLiteral("APO") : QCoreApplication::translate("Waypoint", "Apogee (TOC/TOD)");
    default:
        return dashes ? QStringLiteral("---") : QString();
    }
}

// Stores the altitude and, on request, holds it within the limits, where -1 means no limit. With a
// minimum of 6000 a request for 4000 stores 6000. The phase tested below is the one last computed
// or set, so it has to be current before constraints are applied.
void Waypoint::setAltitude(int feet, bool applyConstraints)
{
    m_altitude = feet;
    if (!applyConstraints)
        return;
    // Every test compares the requested value, not the clamped one.
    if (m_minalt != -1 && feet < m_minalt)
        m_altitude = m_minalt;
    if (m_maxalt != -1 && feet > m_maxalt)
        m_altitude = m_maxalt;
    const Waypoint* next = nextWaypoint();
    if (next == nullptr)
        return;
    // A climbing waypoint without its own maximum takes over the next one's: if that is 5000, a
    // request for 8000 is stored as 5000, so that the climb does not overshoot the limit ahead.
    if ((m_phase == INI || m_phase == CLB) && m_maxalt == -1 && next->m_maxalt != -1 && feet > next->m_maxalt)
        m_altitude = next->m_maxalt;
    // The mirror case for a descent: with no minimum here and 3000 at the next waypoint, a request
    // for 2000 is stored as 3000, so the plan need not climb again to meet it.
    if ((m_phase == DES || m_phase == APP) && m_minalt == -1 && next->m_minalt != -1 && feet < next->m_minalt)
        m_altitude = next->m_minalt;
}

// Values up to 5.0 are read as Mach and larger ones as knots: 0.78 is converted, 250 is rounded.
// The conversion uses the stored altitude, so set the altitude first. A maximum of 0 means no
// limit.
void Waypoint::setSpeed(double value, bool applyMax)
{
    m_ias = value <= 5.0 ? Unit::convertMachToIas(value, m_altitude) : Unit::roundToInt(value, Unit::NoSpeed);
    if (applyMax && m_maxias != 0 && m_ias > m_maxias)
        m_ias = m_maxias;
}

int Waypoint::procedureTypeValue() const
{
    return m_procedure ? m_procedure->type() : 0;
}

// Gives 0.0 for a null waypoint, so callers can pass a missing neighbour without a test of their
// own.
double Waypoint::distanceTo(const Waypoint* other) const
{
    return other != nullptr && m_point != nullptr ? m_point->distanceTo(other->m_point) : 0.0;
}

void Waypoint::setRunwayEnd(const QString& end)
{
    qInfo() << "Set runway" << end << "for waypoint" << code();
    m_runwayEnd = end;
}

// Stores the typed value directly, without the procedure limits that setAltitude() and setSpeed()
// can apply, and does not recompute the leg. True means that the role is handled, not that the
// text could be read: an unreadable number is stored as 0.
bool Waypoint::setData(int role, const QVariant& value)
{
    QString text = value.toString();
    text.remove(QLatin1Char(' '));
    // The numbers are parsed in the C locale, which wants a decimal point, so "0,78" has to become
    // "0.78" first.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    qInfo() << "Manual edit role" << role << "value" << value;
    const QLocale c = QLocale::c();
    switch (role) {
    case Altitude: {
        if (text.isEmpty()) {
            // An emptied cell means no altitude, which is -1 and differs from the 0 stored for
            // unreadable text.
            m_altitude = -1;
            return true;
        }
        bool ok = false;
        if (text.startsWith(QLatin1String("FL"))) {
            const int level = c.toInt(text.remove(QLatin1String("FL"), Qt::CaseInsensitive), &ok);
            m_altitude = ok ? Unit::convertLevelToAltitude(level) : 0;
        } else {
            const int feet = c.toInt(text.remove(QLatin1String("ft"), Qt::CaseInsensitive), &ok);
            m_altitude = ok ? feet : 0;
        }
        return true;
    }
    case IndicatedAirSpeed: {
        if (text.startsWith(QLatin1Char('M')))
            text.remove(QLatin1Char('M'), Qt::CaseInsensitive);
        else
            text.remove(QLatin1String("kts"), Qt::CaseInsensitive);
        bool ok = false;
        double speed = c.toDouble(text, &ok);
        // A negative or non-finite speed would give negative times and fuel.
        if (!ok || !std::isfinite(speed) || speed < 0.0)
            speed = 0.0;
        // The same Mach threshold as in setSpeed(): "M0.78" arrives here as 0.78 and is converted
        // at the stored altitude, so a later altitude change does not adjust these knots.
        m_ias = speed <= 5.0 ? Unit::convertMachToIas(speed, m_altitude) : Unit::roundToInt(speed, Unit::NoSpeed);
        return true;
    }
    case Comment:
        // Takes the original value, since the spaces and commas were altered in text.
        m_comment = value.toString();
        return true;
    default:
        return false;
    }
}

// Answers the waypoint's own roles and passes the rest to the point, so one row of a view can mix
// both. A role added here also needs a name in roleNames().
QVariant Waypoint::data(int role) const
{
    switch (role) {
    case Altitude:
        return Unit::altitudeToString(m_altitude);
    case IndicatedAirSpeed:
        return iasString();
    case HeadingToNext:
        return Unit::headingToString(m_headingToNext);
    case DistanceToNext:
        return Unit::distanceToString(m_distanceToNext);
    case FlownDistance:
        return Unit::distanceToString(m_flownDistance);
    case RemainingDistance:
        return Unit::distanceToString(m_remainingDistance);
    case Airway:
        return route();
    case TimeToNext:
        return Unit::timeToString(m_timeToNext);
    case ElapsedTime:
        return Unit::timeToString(m_elapsedTime);
    case RemainingTime:
        return Unit::timeToString(m_remainingTime);
    case BurnedFuel:
        return Unit::fuelToString(m_burnedFuel);
    case RemainingFuel:
        return Unit::fuelToString(m_remainingFuel);
    case Comment:
        return m_comment;
    case ToolTip:
        return tooltipText();
    case IsFirst:
        return isFirst();
    case IsLast:
        return isLast();
    case IsDepartureAirport:
        return isFirst() && type() == Point::AIRP;
    case IsArrivalAirport:
        return isLast() && type() == Point::AIRP;
    case AltitudeIcon:
        return altitudeIcon();
    case IsTOC:
        // An apogee answers true for both this role and IsTOD.
        return isToc();
    case IsTOD:
        return isTod();
    case ProcedureUID:
        return m_procedure ? m_procedure->uid() : QString();
    case ProcedureIdentifier:
        return procedureIdentifier();
    case ProcedureType:
        return procedureType();
    case ProcedureAllTransitions:
        return m_procedure ? m_procedure->transitions() : QStringList();
    case ProcedureMainTransition:
        return m_procedure ? m_procedure->defaultTransition() : QString();
    case RunwayEnd:
        return m_runwayEnd;
    case Path:
        return path();
    default:
        return m_point ? m_point->data(role) : QVariant();
    }
}

// The table is built on the first call and shared afterwards. It starts from the point's names
// because data() forwards those roles; the strings are what views bind to, so renaming one breaks
// its users.
QHash<int, QByteArray> Waypoint::roleNames()
{
    static const QHash<int, QByteArray> names = [] {
        QHash<int, QByteArray> roles = Point::roleNames();
        // The waypoint's own tooltip replaces the point's.
        roles.remove(Point::Tooltip);
        roles.insert(Altitude, "role_altitude");
        roles.insert(IndicatedAirSpeed, "role_ias");
        roles.insert(HeadingToNext, "role_heading_to_next");
        roles.insert(DistanceToNext, "role_distance_to_next");
        roles.insert(FlownDistance, "role_flown_distance");
        roles.insert(RemainingDistance, "role_remaining_distance");
        roles.insert(Airway, "role_airway");
        roles.insert(TimeToNext, "role_time_to_next");
        roles.insert(ElapsedTime, "role_elapsed_time");
        roles.insert(RemainingTime, "role_remaining_time");
        roles.insert(BurnedFuel, "role_burned_fuel");
        roles.insert(RemainingFuel, "role_remaining_fuel");
        roles.insert(Comment, "role_comment");
        roles.insert(ToolTip, "role_tooltip");
        roles.insert(IsFirst, "role_is_first");
        roles.insert(IsLast, "role_is_last");
        roles.insert(IsDepartureAirport, "role_is_departure_airport");
        roles.insert(IsArrivalAirport, "role_is_arrival_airport");
        roles.insert(AltitudeIcon, "role_altitude_icon");
        roles.insert(IsTOC, "role_is_toc");
        roles.insert(IsTOD, "role_is_tod");
        roles.insert(ProcedureUID, "role_procedure_uid");
        roles.insert(ProcedureIdentifier, "role_procedure_identifier");
        roles.insert(ProcedureType, "role_procedure_type");
        roles.insert(ProcedureAllTransitions, "role_procedure_all_transitions");
        roles.insert(ProcedureMainTransition, "role_procedure_main_transition");
        roles.insert(RunwayEnd, "role_runway");
        roles.insert(Path, "role_path");
        return roles;
    }();
    return names;
}

void Waypoint::compute(double* distance, int* time, int* fuel, int cruiseTas)
{
    compute(distance, time, fuel, cruiseTas, AirplaneListModel::currentAirplane());
}

// Computes the leg that starts here and adds it to the totals. Call it in plan order with the
// altitudes already set, because the phase and top depend on both neighbours' altitudes.
// Statements below build on each other: phase first, then leg, then the two-waypoint case, and the
// totals last.
void Waypoint::compute(double* distance, int* time, int* fuel, int cruiseTas, const Airplane& airplane)
{
    if (m_point == nullptr)
        return;
    const Waypoint* previous = previousWaypoint();
    const Waypoint* next = nextWaypoint();
    const int a = m_altitude;
    // A neighbour without an altitude counts as 0, so the -1 marker does not enter the comparisons
    // or the altitude difference as a height.
    const int pA = previous && previous->m_altitude != -1 ? previous->m_altitude : 0;
    const int nA = next && next->m_altitude != -1 ? next->m_altitude : 0;

    // Both speeds come from one conversion, with no wind involved; the true airspeed is merely
    // kept from going below 0.
    m_gs = Unit::convertIasToGs(m_ias, a);
    m_tas = m_gs < 0 ? 0 : m_gs;
    m_temperature = Unit::temperature(a);
    m_pressure = Unit::airPressure(a, m_temperature);

    // The phase describes the leg ahead: 3000 here and 10000 next is a climb, equal altitudes are
    // cruise. A last waypoint has no leg, so unless it is an airport it keeps the phase it had.
    if (next != nullptr)
        m_phase = nA > a ? CLB : (nA < a ? DES : CRU);
    // Airports at the ends override the phase from the altitudes. For a plan of one airport both
    // tests apply and approach, the later one, stays.
    const bool airport = m_point->type() == Point::AIRP;
    if (previous == nullptr && airport)
        m_phase = INI;
    if (next == nullptr && airport)
        m_phase = APP;

    // Needs both neighbours. Altitudes of 10000, 35000, 35000 make the middle waypoint a top of
    // climb; 35000, 35000, 10000 a top of descent; 10000, 35000, 10000 an apogee. The reset clears
    // a mark from an earlier run.
    m_top = NoTop;
    if (previous != nullptr && next != nullptr) {
        if (pA < a && a == nA)
            m_top = TOC;
        else if (pA == a && a > nA)
            m_top = TOD;
        else if (pA < a && a > nA)
            m_top = APO;
    }

    if (next != nullptr) {
        m_segment = Database::segmentBetween(m_point, next->m_point);
        m_headingToNext = m_point->bearingTo(next->m_point);
        m_distanceToNext = m_point->distanceTo(next->m_point);
        m_altDiff = a != -1 ? nA - a : Unit::NoAltDiff;
        // Without a speed there is no meaningful flying time, so the leg counts as 0 and leaves
        // the time total unchanged.
        m_timeToNext = m_ias != 0 ? Unit::time(m_ias, m_distanceToNext, a) : 0;
        m_slope = Unit::slope(m_altDiff, m_distanceToNext);
        m_verticalSpeed = Unit::verticalSpeed(a, m_altDiff, m_distanceToNext, m_ias);
    } else {
        // A waypoint that has become the last one may still hold a leg from an earlier run;
        // clearing it keeps that leg out of the totals and the texts.
        m_segment = nullptr;
        m_headingToNext = Unit::NoHeading;
        m_distanceToNext = 0.0;
        m_gs = 0;
        m_altDiff = Unit::NoAltDiff;
        m_timeToNext = 0;
        m_slope = Unit::NoSlope;
        m_verticalSpeed = Unit::NoVerticalSpeed;
    }

    // A two-waypoint plan gets no profile: its leg is flown at two thirds of the cruise speed.
    if (previous == nullptr && next != nullptr && next->isLast()) {
        m_phase = CRU;
        m_top = NoTop;
        // This overwrites the stored speed, so a speed entered for the first waypoint is lost here
        // and does not return when a third waypoint is added.
        m_ias = 0;
        m_tas = 0;
        m_gs = 0;
        m_altDiff = Unit::NoAltDiff;
        m_slope = Unit::NoSlope;
        m_verticalSpeed = Unit::NoVerticalSpeed;
        // Multiplying before dividing matters with integers: 450 gives 900 / 3 = 300, whereas 2 /
        // 3 on its own would be 0.
        m_timeToNext = Unit::time((2 * cruiseTas) / 3, m_distanceToNext, a);
    }

    // Each waypoint stores the total before its own leg is added. Legs of 10, 20 and 30 give flown
    // distances of 0, 10, 30 and, at the last waypoint, 60. Time and fuel follow the same pattern,
    // and a null total leaves the value at 0.
    m_flownDistance = 0.0;
    if (distance != nullptr) {
        m_flownDistance = *distance;
        *distance += m_distanceToNext;
    }
    m_elapsedTime = 0;
    if (time != nullptr) {
        m_elapsedTime = *time;
        *time += m_timeToNext;
    }
    m_burnedFuel = 0;
    if (fuel != nullptr) {
        m_burnedFuel = *fuel;
        int flow = 0;
        // Uses the final phase, so the single leg of a two-waypoint plan burns cruise fuel even
        // when it leaves an airport.
        switch (m_phase) {
        case INI:
        case CLB:
            flow = airplane.climbfuel();
            break;
        case CRU:
            flow = airplane.cruisefuel();
            break;
        case DES:
        case APP:
            flow = airplane.descentfuel();
            break;
        default:
            break;
        }
        if (m_phase != NoPhase)
            *fuel += Fuel::fuelForTime(flow, m_timeToNext);
    }
}

// Call this after compute() has run over the whole plan, since the totals are not known earlier.
// With a total of 60 and 10 flown, 50 remains; time and fuel are subtracted in the same way.
void Waypoint::setRemaining(int totalTime, int takeoffFuel, double totalDistance)
{
    m_remainingDistance = totalDistance - m_flownDistance;
    m_remainingTime = totalTime - m_elapsedTime;
    m_remainingFuel = takeoffFuel - m_burnedFuel;
}

// In cruise the stored knots are shown as Mach for the current altitude, in other phases as knots.
QString Waypoint::speedText(bool force) const
{
    return m_phase == CRU ? Unit::machToString(m_ias, m_altitude, force) : Unit::iasToString(m_ias, force);
}

// One line per waypoint: the bracket after distance and time holds the value so far and the value
// remaining, the one after altitude the phase and top. The speed is followed by the ground speed,
// and the fuel pair is burned and remaining.
QString Waypoint::logText() const
{
    QString text = code();
    if (m_segment != nullptr) {
        const Point* other = m_segment->otherEnd(m_point);
        text += QStringLiteral("(-") + m_segment->route() + QStringLiteral("->")
                + (other ? other->code() : QString()) + QLatin1Char(')');
    }
    if (nextWaypoint() != nullptr)
        text += QLatin1Char(' ') + Unit::headingToString(m_headingToNext);
    text += QLatin1Char(' ') + Unit::distanceToString(m_distanceToNext, true) + QLatin1Char('[')
            + Unit::distanceToString(m_flownDistance, true) + QLatin1Char('|')
            + Unit::distanceToString(m_remainingDistance, true) + QLatin1Char(']');
    text += QLatin1Char(' ') + Unit::altitudeToString(m_altitude, true) + QLatin1Char('[') + phaseString(true, true)
            + QLatin1Char('|') + topString(true, true) + QLatin1Char(']');
    text += QLatin1Char(' ') + speedText(true) + QLatin1Char('(') + Unit::iasToString(m_gs, true) + QLatin1Char(')');
    text += QLatin1Char(' ') + Unit::timeToString(m_timeToNext, true) + QLatin1Char('[')
            + Unit::timeToString(m_elapsedTime, true) + QLatin1Char('|') + Unit::timeToString(m_remainingTime, true)
            + QLatin1Char(']');
    text += QStringLiteral(" (") + Unit::fuelToString(m_burnedFuel, true) + QLatin1Char('|')
            + Unit::fuelToString(m_remainingFuel, true) + QLatin1Char(')');
    text += QLatin1Char(' ') + (m_procedure ? procedureIdentifier() : QStringLiteral("NONE"));
    return text;
}

// Repeats the speed in knots in parentheses, because speedText() gives Mach in cruise.
QString Waypoint::profileLogText() const
{
    return code() + QLatin1Char(' ') + Unit::distanceToString(m_distanceToNext, true) + QLatin1Char(' ')
           + Unit::altitudeToString(m_altitude, true) + QLatin1Char(' ') + speedText(true) + QStringLiteral(" (")
           + Unit::iasToString(m_ias, true) + QLatin1Char(')');
}

// The widths fit the largest values: 90.0000 needs six digits and a letter, 180.0000 seven and a
// letter, so the code has 15 characters. For example, -33.9461 and 151.1772 give 339461S1511772E.
// Zero latitude counts as N, zero longitude as W.
QString Waypoint::coordinateCode(const QGeoCoordinate& coordinate)
{
    return paddedAxis(coordinate.latitude(), QLatin1Char('N'), QLatin1Char('S'), true, 7)
           + paddedAxis(coordinate.longitude(), QLatin1Char('E'), QLatin1Char('W'), false, 8);
}

// Coordinate points get a code built from their position; for the others the point's own code is
// used. rawCode() skips this substitution.
QString Waypoint::code() const
{
    if (m_point == nullptr)
        return QString();
    return m_point->type() == Point::COORD ? coordinateCode(m_point->coordinate()) : m_point->code();
}

QString Waypoint::rawCode() const
{
    return m_point ? m_point->rawCode() : QString();
}

int Waypoint::type() const
{
    return m_point ? m_point->type() : 0;
}

QString Waypoint::typeString() const
{
    return m_point ? m_point->typeString() : QString();
}

QString Waypoint::icon() const
{
    return m_point ? m_point->icon() : QString();
}

QString Waypoint::route() const
{
    return m_segment ? m_segment->route() : QString();
}

// Names the airway of the leg that starts here. Segments other than low or high airways read
// "DRCT", where route() would give their own route text; without a segment the result is empty.
QString Waypoint::airway() const
{
    if (m_segment == nullptr)
        return QString();
    const int kind = m_segment->type();
    return kind == Segment::LOW || kind == Segment::HIGH ? m_segment->route() : QStringLiteral("DRCT");
}

// The segment is stored at the waypoint where a leg starts, so the airway leading here is found at
// the previous one.
QString Waypoint::inAirway() const
{
    const Waypoint* previous = previousWaypoint();
    return previous ? previous->airway() : QString();
}

double Waypoint::latitude() const
{
    return m_point ? m_point->latitude() : 0.0;
}

double Waypoint::longitude() const
{
    return m_point ? m_point->longitude() : 0.0;
}

// Qt writes "48.85660° N, 2.35220° E" and adds a third part when the coordinate has an altitude.
// Callers take the part they need by index after checking the size, as an invalid coordinate gives
// an empty list.
QStringList Waypoint::coordinateParts() const
{
    if (m_point == nullptr || !m_point->coordinate().isValid())
        return {};
    return m_point->coordinate().toString(QGeoCoordinate::DegreesWithHemisphere).split(QLatin1Char(','));
}

QString Waypoint::latitudeShort() const
{
    const QStringList parts = coordinateParts();
    return parts.size() > 0 ? QString(parts.at(0)).remove(kDegree) : QString();
}

QString Waypoint::longitudeShort() const
{
    const QStringList parts = coordinateParts();
    return parts.size() > 1 ? QString(parts.at(1)).remove(kDegree) : QString();
}

// The letter goes first here, as in "N 48.85660", while latitudeShort() gives "48.85660N".
QString Waypoint::latitudeShortRte() const
{
    const QStringList parts = coordinateParts();
    return parts.size() > 0 ? hemisphereFirst(parts.at(0), QLatin1Char('N'), QLatin1Char('S')) : QString();
}

QString Waypoint::longitudeShortRte() const
{
    const QStringList parts = coordinateParts();
    return parts.size() > 1 ? hemisphereFirst(parts.at(1), QLatin1Char('W'), QLatin1Char('E')) : QString();
}

// Hundreds of feet: 35000 gives 350. An unset altitude is caught first, so that -1 is not scaled
// as if it were a height.
int Waypoint::level() const
{
    return m_altitude == -1 ? 0 : Unit::roundToInt(m_altitude / 100.0, 0);
}

// A top mark wins over the phase: at the top of climb the leg ahead is already cruise, yet the
// climb top icon is shown. With neither, the result is empty.
QString Waypoint::altitudeIcon() const
{
    switch (m_top) {
    case TOC:
        return QStringLiteral("qrc:/icon/fainspired/toc.svg");
    case TOD:
        return QStringLiteral("qrc:/icon/fainspired/tod.svg");
    case APO:
        return QStringLiteral("qrc:/icon/fainspired/apo.svg");
    default:
        break;
    }
    switch (m_phase) {
    case INI:
    case CLB:
        return QStringLiteral("qrc:/icon/fainspired/climb.svg");
    case CRU:
        return QStringLiteral("qrc:/icon/fainspired/cruise.svg");
    case DES:
    case APP:
        return QStringLiteral("qrc:/icon/fainspired/descent.svg");
    default:
        return QString();
    }
}

// Despite the name this can be a Mach number, since speedText() switches to Mach in cruise.
QString Waypoint::iasString() const
{
    return speedText(false);
}

QString Waypoint::nextCode() const
{
    const Waypoint* next = nextWaypoint();
    return next ? next->code() : QString();
}

QString Waypoint::procedureIdentifier() const
{
    return m_procedure ? m_procedure->name() : QString();
}

QString Waypoint::procedureType() const
{
    return m_procedure ? m_procedure->typeString() : QString();
}
