// The leg of a waypoint as the map draws it: from halfway through the turn
// here to halfway through the turn at the next waypoint, split where it
// crosses the antimeridian.

#include "flightplan/waypoint.h"

#include "database/database.h"
#include "items/airport.h"
#include "items/point.h"
#include "items/runway.h"
#include "utility/bezier.h"
#include "utility/unit.h"

#include <QGeoCoordinate>

#include <cmath>

namespace {

constexpr int turnSteps = 25;
// The leg out of a turn starts at this point of it, the leg into one ends there.
constexpr int turnMiddle = 11;

// The point where the segment from a to b crosses the antimeridian, found
// by halving the distance along the great circle.
QGeoCoordinate antimeridianCrossing(const QGeoCoordinate& a, const QGeoCoordinate& b, bool eastward)
{
    const double azimuth = a.azimuthTo(b);
    double lo = 0.0;
    double hi = a.distanceTo(b);
    for (int round = 0; round < 32; ++round) {
        const double middle = (lo + hi) / 2.0;
        double longitude = a.atDistanceAndAzimuth(middle, azimuth).longitude();
        if (eastward) {
            if (longitude < a.longitude())
                longitude += 360.0;
            (longitude < 180.0 ? lo : hi) = middle;
        } else {
            if (longitude > a.longitude())
                longitude -= 360.0;
            (longitude > -180.0 ? lo : hi) = middle;
        }
    }
    return a.atDistanceAndAzimuth((lo + hi) / 2.0, azimuth);
}

} // namespace

QGeoCoordinate Waypoint::legPosition() const
{
    if (m_point == nullptr)
        return QGeoCoordinate();
    const bool first = isFirst();
    if (m_point->type() == Point::AIRP && (first || isLast()) && !m_runwayEnd.isEmpty()) {
        const auto* airport = static_cast<const Airport*>(m_point);
        const Runway* runway = airport->hasRunway(m_runwayEnd) ? Database::runway(m_point->code(), m_runwayEnd) : nullptr;
        if (runway != nullptr) {
            // A take-off leaves the runway at the far threshold.
            const QGeoCoordinate threshold =
                runway->threshold(first ? runway->oppositeEnd(m_runwayEnd) : m_runwayEnd);
            if (threshold.isValid())
                return threshold;
        }
    }
    return m_point->coordinate();
}

QVariantList Waypoint::turnPoints(const Waypoint* w, int steps)
{
    QVariantList points;
    if (w == nullptr || w->previousWaypoint() == nullptr || w->nextWaypoint() == nullptr)
        return points;
    const QGeoCoordinate c = w->legPosition();
    const QGeoCoordinate p = w->previousWaypoint()->legPosition();
    const QGeoCoordinate n = w->nextWaypoint()->legPosition();
    // A point without a valid coordinate has no turn to draw.
    if (!c.isValid() || !p.isValid() || !n.isValid())
        return points;

    const qint64 speed = w->gs() == 0 ? 200 : w->gs();
    float radius = float(Unit::convertFeetToMeter(double(speed * speed) / 6.500398000000001));
    if (radius > c.distanceTo(p) / 2.0)
        radius = float(c.distanceTo(p) / 2.0);
    if (radius > c.distanceTo(n) / 2.0)
        radius = float(c.distanceTo(n) / 2.0);

    const QGeoCoordinate a = c.atDistanceAndAzimuth(radius, c.azimuthTo(p));
    const QGeoCoordinate b = c.atDistanceAndAzimuth(radius, c.azimuthTo(n));
    const double aLongitude = Bezier::unwrapped(a.longitude(), c.longitude());
    const double bLongitude = Bezier::unwrapped(b.longitude(), c.longitude());
    points.reserve(steps);
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / (steps + 1);
        const double latitude = Bezier::quadratic(a.latitude(), c.latitude(), b.latitude(), t);
        const double longitude = Bezier::quadratic(aLongitude, c.longitude(), bLongitude, t);
        points.append(QVariant::fromValue(QGeoCoordinate(latitude, Bezier::wrapped(longitude))));
    }
    return points;
}

QVariantList Waypoint::path() const
{
    const Waypoint* next = nextWaypoint();
    if (next == nullptr)
        return {};
    QList<QGeoCoordinate> points;
    const QVariantList out = turnPoints(this, turnSteps);
    if (out.isEmpty())
        points.append(legPosition());
    for (qsizetype i = turnMiddle; i < out.size(); ++i)
        points.append(out.at(i).value<QGeoCoordinate>());
    const QVariantList in = turnPoints(next, turnSteps);
    if (in.isEmpty())
        points.append(next->legPosition());
    for (qsizetype i = 0; i <= turnMiddle && i < in.size(); ++i)
        points.append(in.at(i).value<QGeoCoordinate>());

    for (qsizetype i = 1; i < points.size(); ++i) {
        const QGeoCoordinate a = points.at(i - 1);
        const QGeoCoordinate b = points.at(i);
        // No crossing to find on a leg to or from a point without a coordinate.
        if (!a.isValid() || !b.isValid())
            continue;
        const double d = b.longitude() - a.longitude();
        if (std::abs(d) <= 180.0)
            continue;
        const bool eastward = d < -180.0;
        QGeoCoordinate crossing = antimeridianCrossing(a, b, eastward);
        const double side = eastward ? 180.0 : -180.0;
        crossing.setLongitude(side);
        QGeoCoordinate other = crossing;
        other.setLongitude(-side);
        points.insert(i, crossing);
        points.insert(i + 1, other);
        i += 2;
    }

    QVariantList result;
    result.reserve(points.size());
    for (const QGeoCoordinate& point : points)
        result.append(QVariant::fromValue(point));
    return result;
}
