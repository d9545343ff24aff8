/*
 * Gives each waypoint of a plan its phase, altitude and speed, and feeds the chart that draws
 * them. compute() fixes the two ends, then walks the list forward for climb and cruise, then
 * backward from the arrival, overwriting cruise with descent and approach until it meets cruise
 * altitude or the climb. The passes communicate only through the phases and altitudes stored on
 * the waypoints, so their order matters. The chart functions read those values later under the
 * shared mutex, which compute() itself does not take.
 */
#include "flightplan/profile.h"

#include "airplane/airplane.h"
#include "airplane/airplanelistmodel.h"
#include "flightplan/waypoint.h"
#include "flightplan/waypointlist.h"
#include "items/point.h"
#include "utility/unit.h"

#include <QAreaSeries>
#include <QDebug>
#include <QLineSeries>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QValueAxis>

namespace {

// The axis has no parent and is handed to QML through invokable getters, so without explicit C++
// ownership the engine could garbage-collect it while the chart still uses it.
QValueAxis* makeAxis(const QString& format)
{
    auto* axis = new QValueAxis();
    axis->setLabelFormat(format);
    QQmlEngine::setObjectOwnership(axis, QQmlEngine::CppOwnership);
    return axis;
}

bool isClimbing(int phase)
{
    return phase == Waypoint::INI || phase == Waypoint::CLB;
}

} // namespace

Profile::Profile(WaypointList* list, QRecursiveMutex* mutex)
    : m_list(list)
    , m_mutex(mutex)
{
    if (m_list == nullptr || m_mutex == nullptr)
        qFatal("Cannot create Profile object with NULL pointers!");
    // Both axes are made here, so a failure shows at construction rather than when the chart first
    // asks.
    if (distanceAxis() == nullptr)
        qFatal("Cannot create Profile object with NULL axes!");
    altitudeAxis();
}

Profile::~Profile()
{
    // The pointers are null for an axis that its chart has already destroyed, which makes the
    // delete harmless.
    delete m_distanceAxis.data();
    delete m_altitudeAxis.data();
}

QValueAxis* Profile::distanceAxis()
{
    // The QPointer turns null when the axis is destroyed elsewhere; the replacement gets the same
    // format and ticks, but its range is set only by getDistanceAxis().
    if (m_distanceAxis.isNull()) {
        m_distanceAxis = makeAxis(QStringLiteral("%dnm"));
        m_distanceAxis->setTickType(QValueAxis::TicksFixed);
        // The count includes both ends, so ten ticks make nine intervals: a 900 nm plan is
        // labelled every 100 nm.
        m_distanceAxis->setTickCount(10);
        m_distanceAxis->setMinorTickCount(10);
    }
    return m_distanceAxis;
}

QValueAxis* Profile::altitudeAxis()
{
    if (m_altitudeAxis.isNull())
        m_altitudeAxis = makeAxis(QStringLiteral("FL%d"));
    return m_altitudeAxis;
}

bool Profile::compute(int cruiseLevel, int cruiseTas, bool verbose)
{
    return compute(AirplaneListModel::currentAirplane(), cruiseLevel, cruiseTas, verbose);
}

bool Profile::compute(const Airplane& a, int cruiseLevel, int cruiseTas, bool verbose)
{
    qInfo().noquote() << "Will compute flight plan profile" << QStringLiteral("FL%1").arg(cruiseLevel)
            << QStringLiteral("%1kts").arg(cruiseTas);
    const int cruiseAltitude = Unit::convertLevelToAltitude(cruiseLevel);
    const int cruiseIas = Unit::convertTasToIas(cruiseTas, cruiseAltitude);
    const int count = m_list->count();
    // Two-waypoint plans are timed by the legs at two thirds of the cruise speed.
    if (count < 3)
        return false;
    qInfo() << " - current airplane" << a.icao();
    // With no speed a leg is never flown: the integration would not end.
    if (a.initialias() == 0 || a.climbias() == 0 || a.descentias() == 0 || a.approachias() == 0) {
        qWarning() << "No profile for an airplane without initial, climb, descent or approach speed";
        return false;
    }
    Waypoint* first = m_list->first();
    Waypoint* last = m_list->last();
    if (first == nullptr || last == nullptr)
        return false;

    // An end that is no airport keeps the altitude, phase and speed it already has, and the passes
    // below start from those.
    if (first->type() == Point::AIRP) {
        first->setAltitude(first->elevation(), false);
        first->setPhase(Waypoint::INI);
        first->setSpeed(a.initialias(), true);
        if (verbose)
            qInfo() << " - set INITIAL to" << first->profileLogText();
    }
    if (last->type() == Point::AIRP) {
        last->setAltitude(last->elevation(), false);
        last->setPhase(Waypoint::APP);
        last->setSpeed(a.vat(), true);
        if (verbose)
            qInfo() << " - set APPROACH to" << last->profileLogText();
    }
    // -1 stands for no altitude; without one at both ends neither pass has a height to start from.
    if (first->altitudeValue() == -1 || last->altitudeValue() == -1)
        return false;

    // Heights above the two ends that separate initial climb from climb, and approach from
    // descent. With a departure at 400 and an arrival at 1000 they are 5400 and 11000.
    const int climbLimit = first->altitudeValue() + 5000;
    const int approachLimit = last->altitudeValue() + 10000;

    const auto set = [](Waypoint* w, int phase, int altitude, int ias) {
        w->setPhase(phase);
        w->setAltitude(altitude, true);
        w->setSpeed(ias, true);
    };

    qInfo() << "Forward climb profile:";
    // Each step reads the phase and altitude the step before has just written, so the order cannot
    // change. The ends are left out. Once one waypoint is in cruise, those after it are too.
    for (int i = 1; i < count - 1; ++i) {
        const Waypoint* prev = m_list->at(i - 1);
        Waypoint* cur = m_list->at(i);
        if (prev == nullptr || cur == nullptr)
            continue;
        const char* what;
        if (!isClimbing(prev->phase())) {
            set(cur, Waypoint::CRU, cruiseAltitude, cruiseIas);
            what = " - cruise";
        } else {
            const bool initial = prev->phase() == Waypoint::INI;
            // The height gained over the leg from prev, at the speeds of prev's phase. With cruise
            // at 33000 and a limit of 5400, reaching 4000 stays initial climb, 9000 is climb, and
            // 34000 is held at 33000 as cruise.
            const int reached = Unit::reachedAltitude(prev->altitudeValue(), prev->distanceTo(cur),
                                                      initial ? a.initialias() : a.climbias(),
                                                      initial ? a.initialvs() : a.climbvs());
            if (reached >= cruiseAltitude) {
                set(cur, Waypoint::CRU, cruiseAltitude, cruiseIas);
                what = " - starting cruise";
            } else if (reached >= climbLimit) {
                set(cur, Waypoint::CLB, reached, a.climbias());
                what = " - climbing";
            } else {
                set(cur, Waypoint::INI, reached, a.initialias());
                what = " - initial climb";
            }
        }
        if (verbose)
            qInfo().noquote() << what << cur->profileLogText();
    }

    qInfo() << "Backward descent profile:";
    for (int k = count - 2; k >= 0; --k) {
        Waypoint* cur = m_list->at(k);
        const Waypoint* next = m_list->at(k + 1);
        if (cur == nullptr || next == nullptr)
            continue;
        // The forward pass leaves no waypoint in descent or approach, so if the last one is in
        // neither phase this pass changes nothing.
        if (next->phase() != Waypoint::DES && next->phase() != Waypoint::APP)
            continue;
        const bool approach = next->phase() == Waypoint::APP;
        // The leg is worked backwards from next, so the vertical speed is negated: a descent in
        // flight becomes a gain in height towards cur.
        const int reached = Unit::reachedAltitude(next->altitudeValue(), next->distanceTo(cur),
                                                  approach ? a.approachias() : a.descentias(),
                                                  -(approach ? a.approachvs() : a.descentvs()));
        // The descent has met cruise or the climb. This waypoint keeps its altitude and only
        // changes phase and speed: with cruise at 33000, a computed 35000 leaves it at 33000.
        // Stopping here preserves the forward values of the waypoints before it.
        if (reached >= cruiseAltitude || isClimbing(cur->phase()) || cur->phase() == Waypoint::NoPhase) {
            cur->setPhase(Waypoint::DES);
            cur->setSpeed(a.descentias(), true);
            if (verbose)
                qInfo().noquote() << " - starting descent" << cur->profileLogText();
            break;
        }
        const char* what;
        // With a limit of 11000, reaching 6000 is still approach and 14000 is descent; the phase
        // chosen also selects the rates for the next leg back.
        if (reached < approachLimit) {
            set(cur, Waypoint::APP, reached, a.approachias());
            what = " - approach";
        } else {
            set(cur, Waypoint::DES, reached, a.descentias());
            what = " - descent";
        }
        if (verbose)
            qInfo().noquote() << what << cur->profileLogText();
    }
    qInfo() << "Compute profile done!";
    return true;
}

// The range is worked out only on this call, so the chart has to ask again after the plan changes.
QValueAxis* Profile::getDistanceAxis()
{
    QMutexLocker lock(m_mutex);
    double length = 0.0;
    for (const Waypoint* w : m_list->list()) {
        if (w != nullptr)
            length += w->distanceToNext();
    }
    QValueAxis* axis = distanceAxis();
    axis->setRange(0.0, length);
    return axis;
}

QValueAxis* Profile::getAltitudeAxis()
{
    QMutexLocker lock(m_mutex);
    QValueAxis* axis = altitudeAxis();
    // In flight levels, like the axis labels, with a quarter of headroom: a ceiling of 400 gives a
    // range up to 500.
    axis->setRange(0.0, 1.25 * AirplaneListModel::currentAirplane().ceilinglvl());
    return axis;
}

// Ignores a series that is not an area or has no upper line. Points are appended after those the
// line already holds.
void Profile::updateWithSeries(QAbstractSeries* series)
{
    auto* area = qobject_cast<QAreaSeries*>(series);
    if (area == nullptr)
        return;
    QLineSeries* upper = area->upperSeries();
    if (upper == nullptr)
        return;
    QMutexLocker lock(m_mutex);
    // Altitudes are divided by 100 to match the flight level axis, so 35000 is drawn at 350.
    for (const Waypoint* w : m_list->list()) {
        if (w != nullptr)
            upper->append(w->flownDistance(), w->altitudeOrZero() / 100.0);
    }
}

// The code of the first waypoint that reports itself as top of cruise, or an empty string when
// none does. The mutex is recursive, so a thread already holding it may call this.
QString Profile::topOfCruise() const
{
    QMutexLocker lock(m_mutex);
    for (const Waypoint* w : m_list->list()) {
        if (w != nullptr && w->isToc())
            return w->code();
    }
    return QString();
}
