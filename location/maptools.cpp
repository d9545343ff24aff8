/*
 * Forwards each call to the shared geometry and projection helpers, so that QML can use them.
 */
#include "location/maptools.h"

#include "location/geometrytools.h"
#include "location/webmercator.h"

QString MapTools::coordinateText(const QGeoCoordinate& coordinate)
{
    return GeometryTools::coordinateText(coordinate);
}

double MapTools::metersPerPixel(double latitude, double zoomLevel)
{
    return WebMercator::metersPerPixel(latitude, zoomLevel);
}
