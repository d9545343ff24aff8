#pragma once

#include <QGeoCoordinate>

// A coordinate kept as plain numbers: a QGeoCoordinate holds a heap block
// of its own, too much for items and nodes counted in millions.
struct GeoPoint
{
    double latitude = qQNaN();
    double longitude = qQNaN();
    double altitude = qQNaN();

    static GeoPoint from(const QGeoCoordinate& coordinate)
    {
        return GeoPoint{coordinate.latitude(), coordinate.longitude(), coordinate.altitude()};
    }
    QGeoCoordinate coordinate() const { return QGeoCoordinate(latitude, longitude, altitude); }
};
