#pragma once

#include <QGeoCoordinate>
#include <QVariantList>

// Point lists of curved geometry for map polylines: Bezier curves between
// coordinates (latitude and longitude interpolated as plain numbers) and
// circular arcs around a centre on the sphere.
class Bezier
{
public:
    Bezier() = delete;

    static double quadratic(double p0, double p1, double p2, double t);
    static double cubic(double p0, double p1, double p2, double p3, double t);

    // count interior points (the end points are the caller's), in order.
    static QVariantList quadraticPath(int count, const QGeoCoordinate& p0, const QGeoCoordinate& p1,
                                      const QGeoCoordinate& p2);
    static QVariantList cubicPath(int count, const QGeoCoordinate& p0, const QGeoCoordinate& p1,
                                  const QGeoCoordinate& p2, const QGeoCoordinate& p3);

    // count points on the circle of radius metres around the centre, from the
    // start bearing toward the end bearing along the shorter side; the end
    // bearing itself is not reached. Longitudes stay within -180...180.
    static QVariantList arc(int count, const QGeoCoordinate& centre, double radius, double startBearing,
                            double endBearing);

    static constexpr double EarthRadius = 6.3781e6; // metres
};
