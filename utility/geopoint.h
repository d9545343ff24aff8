#pragma once

#include <QDataStream>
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

// A coordinate's record as QGeoCoordinate writes it (latitude, longitude,
// altitude), read without the coordinate's heap block.
inline QDataStream& operator>>(QDataStream& stream, GeoPoint& point)
{
    return stream >> point.latitude >> point.longitude >> point.altitude;
}
