#pragma once

#include <QGeoCoordinate>
#include <QVariantList>

// Point lists of curved geometry for map polylines: Bezier curves between
// coordinates (latitude and longitude interpolated as plain numbers, the
// longitudes as one run around the first point's, so that a curve across
// the antimeridian stays where its points are) and circular arcs around a
// centre on the sphere. Every longitude made lies within -180...180.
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

    // The longitude moved by whole turns to within half a turn of the
    // reference; the longitude within -180...180.
    static double unwrapped(double longitude, double reference);
    static double wrapped(double longitude);

    static constexpr double EarthRadius = 6.3781e6; // metres
};
