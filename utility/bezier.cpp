/*
 * Computes the points of Bezier curves and of arcs on a sphere as lists for map lines. The curve
 * paths first bring the control longitudes into one continuous run with unwrapped, evaluate
 * latitude and longitude separately, and fold each resulting longitude back with wrapped. The arc
 * works from bearings and spherical trigonometry instead. Nothing is kept between calls.
 */
#include "utility/bezier.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;

// Samples the curve strictly between its ends by dividing by count + 1: count 3 gives t = 0.25,
// 0.5 and 0.75. A count of zero or less gives an empty list.
template<typename Curve>
QVariantList path(int count, Curve curve)
{
    QVariantList points;
    for (int i = 1; i <= count; ++i) {
        const double t = double(i) / (count + 1);
        points.append(QVariant::fromValue(curve(t)));
    }
    return points;
}

} // namespace

// The usual middle term 2ut·p1 is folded into p1, because 1 - u² - t² equals 2ut. With 0, 10, 0
// and t = 0.5 this gives -2.5 + 10 - 2.5 = 5.
double Bezier::quadratic(double p0, double p1, double p2, double t)
{
    const double u = 1 - t;
    return (p0 - p1) * u * u + p1 + (p2 - p1) * t * t;
}

double Bezier::cubic(double p0, double p1, double p2, double p3, double t)
{
    const double u = 1 - t;
    return p0 * u * u * u + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

double Bezier::unwrapped(double longitude, double reference)
{
    // remainder rounds to the nearest turn, so the result may leave the -180...180 range: -179
    // seen from 179 becomes 181, two degrees on instead of 358 back.
    return reference + std::remainder(longitude - reference, 360.0);
}

// A longitude past the antimeridian is not a valid coordinate and the map
// would drop the point.
double Bezier::wrapped(double longitude)
{
    return std::remainder(longitude, 360.0);
}

QVariantList Bezier::quadraticPath(int count, const QGeoCoordinate& p0, const QGeoCoordinate& p1,
                                   const QGeoCoordinate& p2)
{
    const double l0 = p0.longitude();
    const double l1 = unwrapped(p1.longitude(), l0);
    const double l2 = unwrapped(p2.longitude(), l0);
    return path(count, [&](double t) {
        return QGeoCoordinate(quadratic(p0.latitude(), p1.latitude(), p2.latitude(), t),
                              wrapped(quadratic(l0, l1, l2, t)));
    });
}

QVariantList Bezier::cubicPath(int count, const QGeoCoordinate& p0, const QGeoCoordinate& p1,
                               const QGeoCoordinate& p2, const QGeoCoordinate& p3)
{
    const double l0 = p0.longitude();
    const double l1 = unwrapped(p1.longitude(), l0);
    const double l2 = unwrapped(p2.longitude(), l0);
    const double l3 = unwrapped(p3.longitude(), l0);
    return path(count, [&](double t) {
        return QGeoCoordinate(cubic(p0.latitude(), p1.latitude(), p2.latitude(), p3.latitude(), t),
                              wrapped(cubic(l0, l1, l2, l3, t)));
    });
}

QVariantList Bezier::arc(int count, const QGeoCoordinate& centre, double radius, double startBearing,
                         double endBearing)
{
    const double difference = (endBearing - startBearing) * kDegToRad;
    // Taking atan2 of the sine and cosine folds the difference into half a turn either way: from
    // 350 to 10 the raw -340 degrees becomes +20. Equal bearings give a sweep of zero, and so does
    // a full turn, apart from rounding.
    const double sweep = std::atan2(std::sin(difference), std::cos(difference));
    QVariantList points;
    if (count < 1)
        return points;

    const double delta = radius / EarthRadius;
    const double lat1 = centre.latitude() * kDegToRad;
    const double lon1 = centre.longitude() * kDegToRad;
    for (int i = 0; i < count; ++i) {
        // Dividing by count puts the first point on the start bearing and leaves out the end: a
        // sweep of 20 with count 4 gives offsets 0, 5, 10 and 15.
        const double theta = startBearing * kDegToRad + i * sweep / count;
        const double lat2 = std::asin(std::sin(lat1) * std::cos(delta)
                                      + std::cos(lat1) * std::sin(delta) * std::cos(theta));
        const double lon2 = lon1 + std::atan2(std::sin(theta) * std::sin(delta) * std::cos(lat1),
                                              std::cos(delta) - std::sin(lat1) * std::sin(lat2));
        points.append(QVariant::fromValue(QGeoCoordinate(lat2 * kRadToDeg, wrapped(lon2 * kRadToDeg))));
    }
    return points;
}
