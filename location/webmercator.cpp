/*
 * Converts between geographic coordinates and the unit square of the projected world, and gives
 * the map scale at a zoom level. Latitudes are clamped before projecting, as the logarithm runs to
 * infinity at the poles.
 */
#include "location/webmercator.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

double WebMercator::clampLatitude(double latitude)
{
    return std::clamp(latitude, -maximumLatitude, maximumLatitude);
}

double WebMercator::wrapLongitude(double longitude)
{
    double wrapped = std::fmod(longitude + 180.0, 360.0);
    // std::fmod keeps the sign of its first argument: -190 gives -10 here, then 350, and so 170.
    if (wrapped < 0)
        wrapped += 360.0;
    return wrapped - 180.0;
}

QPointF WebMercator::toNormalized(const QGeoCoordinate& coordinate)
{
    return toNormalized(coordinate.latitude(), coordinate.longitude());
}

QPointF WebMercator::toNormalized(double latitude, double longitude)
{
    const double phi = qDegreesToRadians(clampLatitude(latitude));
    const double y = 0.5 - std::log(std::tan(M_PI / 4.0 + phi / 2.0)) / (2.0 * M_PI);
    // The longitude is deliberately not wrapped: 190 gives x of about 1.028, so a path across the
    // antimeridian stays continuous.
    return QPointF((longitude + 180.0) / 360.0, y);
}

QGeoCoordinate WebMercator::fromNormalized(const QPointF& point)
{
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()) || point.y() < 0.0 || point.y() > 1.0)
        return QGeoCoordinate();
    // Inverse of the projection: y = 0.5 gives exp(0) = 1, atan 45 degrees, and so latitude 0.
    const double latitude = qRadiansToDegrees(2.0 * std::atan(std::exp((0.5 - point.y()) * 2.0 * M_PI)) - M_PI / 2.0);
    return QGeoCoordinate(clampLatitude(latitude), wrapLongitude(point.x() * 360.0 - 180.0));
}

double WebMercator::worldSize(double zoomLevel)
{
    return tileSize * std::exp2(zoomLevel);
}

double WebMercator::metersPerPixel(double latitude, double zoomLevel)
{
    return std::cos(qDegreesToRadians(clampLatitude(latitude))) * equatorMetres / worldSize(zoomLevel);
}
