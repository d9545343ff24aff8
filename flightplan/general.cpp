/*
 * Fills the plan's header with defaults and derives its texts, uid lists and bounds. What depends
 * on the route is worked out from the waypoint list at each call rather than stored, with the
 * mutex held while the list is read. The codes and file names all go through endCodes.
 */
#include "flightplan/general.h"

#include "airplane/airplane.h"
#include "airplane/airplanelistmodel.h"
#include "flightplan/waypoint.h"
#include "flightplan/waypointlist.h"
#include "items/segment.h"
#include "utility/settings.h"
#include "utility/templating.h"

#include <QMutexLocker>
#include <QRandomGenerator>

General::General(WaypointList* list, QRecursiveMutex* mutex, Flightplan* plan)
    : m_list(list)
    , m_mutex(mutex)
    , m_plan(plan)
{
    // Ending the program here lets the other methods use the list and mutex without testing them.
    if (m_list == nullptr || m_mutex == nullptr || m_plan == nullptr)
        qFatal("Cannot create General object with NULL pointers!");
}

void General::reset()
{
    const Airplane airplane = AirplaneListModel::currentAirplane();
    m_modificationtime = QDateTime::currentDateTime();
    // Departure defaults to three hours after the moment of the reset.
    m_departuretime = m_modificationtime.addSecs(10800);
    m_company = Settings::getString(QStringLiteral("personal/companyName"));
    // The bound is exclusive, so numbers run from TARN000 to TARN998; 7 becomes TARN007.
    m_number = QStringLiteral("TARN")
               + QString::number(QRandomGenerator::global()->bounded(999)).rightJustified(3, QLatin1Char('0'));
    m_pic = Settings::getString(QStringLiteral("personal/pilotName"));
    m_sequence = 1;
    m_cruiselvl = airplane.ceilinglvl();
    m_cruisetas = airplane.maxcruisetas();
    m_transition = Settings::getInt(QStringLiteral("units/transitionAltitude"));
    m_alternate.clear();
}

bool General::endCodes(QString* first, QString* last) const
{
    // One lock covers both ends, so the two codes come from the same state of the list. With a
    // single waypoint both are its code.
    QMutexLocker lock(m_mutex);
    // An empty list leaves the outputs untouched, so callers pass in empty strings and can ignore
    // the result.
    if (m_list->isEmpty())
        return false;
    const Waypoint* a = m_list->first();
    const Waypoint* b = m_list->last();
    *first = a ? a->code() : QString();
    *last = b ? b->code() : QString();
    return true;
}

QString General::departureCode() const
{
    QString first, last;
    endCodes(&first, &last);
    return first;
}

QString General::arrivalCode() const
{
    QString first, last;
    endCodes(&first, &last);
    return last;
}

QString General::departureName() const
{
    QMutexLocker lock(m_mutex);
    const Waypoint* w = m_list->first();
    return w ? w->codeAndDescription() : QString();
}

QString General::arrivalName() const
{
    QMutexLocker lock(m_mutex);
    const Waypoint* w = m_list->last();
    return w ? w->codeAndDescription() : QString();
}

QString General::shortName() const
{
    QString first, last;
    return endCodes(&first, &last) ? first + QLatin1Char('-') + last : QString();
}

QString General::fileName() const
{
    QString first, last;
    return endCodes(&first, &last) ? first + last : QString();
}

QString General::suggestedFileName() const
{
    QString first, last;
    // Unlike fileName, an empty plan gets a usable name here instead of an empty string.
    return endCodes(&first, &last) ? first + last : QStringLiteral("untitled");
}

QVariantList General::waypointuids() const
{
    QMutexLocker lock(m_mutex);
    QVariantList uids;
    for (const Waypoint* w : m_list->list()) {
        // Null entries are left out, so a position in the result need not match the row in the
        // plan.
        if (w != nullptr)
            uids.append(w->uid());
    }
    return uids;
}

QVariantList General::segmentuids() const
{
    QMutexLocker lock(m_mutex);
    QVariantList uids;
    for (const Waypoint* w : m_list->list()) {
        // Waypoints without a segment add nothing, so this list can be shorter than that of the
        // waypoints.
        if (w != nullptr && w->segment() != nullptr)
            uids.append(w->segment()->uid());
    }
    return uids;
}

QGeoRectangle General::bounding() const
{
    QMutexLocker lock(m_mutex);
    QList<QGeoCoordinate> coordinates;
    for (const Waypoint* w : m_list->list()) {
        if (w != nullptr)
            coordinates.append(w->coordinate());
    }
    // Without coordinates the result is a default rectangle, which isValid() reports as invalid.
    return coordinates.isEmpty() ? QGeoRectangle() : QGeoRectangle(coordinates);
}

QString General::ofp() const
{
    // Without the template engine (some tests) there is no text to show.
    return Templating::instanceOrNull() != nullptr ? Templating::render(m_plan, QStringLiteral("ofp.txt")) : QString();
}

int General::departureseconds() const
{
    // A UTC clock time, as every export prints it.
    const QTime time = m_departuretime.toUTC().time();
    // Counts from midnight with the seconds dropped: 14:35:50 gives 52500. An invalid time gives
    // 0.
    return time.isValid() ? time.hour() * 3600 + time.minute() * 60 : 0;
}

QString General::performance() const
{
    // Zero padding gives fixed widths: speed 450 and level 90 become N0450F090. The true argument
    // cuts longer numbers to the width, keeping their leading digits.
    return QStringLiteral("N") + QString::number(m_cruisetas).rightJustified(4, QLatin1Char('0'), true)
           + QStringLiteral("F") + QString::number(m_cruiselvl).rightJustified(3, QLatin1Char('0'), true);
}
