#pragma once

#include <QGeoCoordinate>
#include <QGeoRectangle>

#include <cmath>

// A bounding rectangle as four plain numbers: what the map filter tests for
// every item at every pan, without the shared data and calls of
// QGeoRectangle. Corners hold NaN when the rectangle has none.
struct GeoBounds
{
    double north = qQNaN();
    double west = qQNaN();
    double south = qQNaN();
    double east = qQNaN();

    static GeoBounds from(const QGeoRectangle& rectangle)
    {
        const QGeoCoordinate topLeft = rectangle.topLeft();
        const QGeoCoordinate bottomRight = rectangle.bottomRight();
        return {topLeft.latitude(), topLeft.longitude(), bottomRight.latitude(), bottomRight.longitude()};
    }

    // QGeoRectangle(centre, degrees, degrees) made without its shared
    // data, away from the poles and the antimeridian, where no clamping or
    // wrapping applies; there through QGeoRectangle itself. Every item with
    // a position takes one at load.
    static GeoBounds square(const QGeoCoordinate& centre, double degrees)
    {
        const double latitude = centre.latitude();
        const double longitude = centre.longitude();
        const double half = degrees / 2.0;
        if (std::abs(latitude) < 89.0 && std::abs(longitude) < 179.0 && degrees >= 0.0 && degrees < 1.0)
            return {latitude + half, longitude - half, latitude - half, longitude + half};
        return from(QGeoRectangle(centre, degrees, degrees));
    }

    QGeoRectangle rectangle() const
    {
        return QGeoRectangle(QGeoCoordinate(north, west), QGeoCoordinate(south, east));
    }

    // QGeoRectangle::isValid: both corners valid, north not below south.
    bool isValid() const
    {
        return north >= -90.0 && north <= 90.0 && south >= -90.0 && south <= 90.0 && west >= -180.0
            && west <= 180.0 && east >= -180.0 && east <= 180.0 && north >= south;
    }

    // The answer of QGeoRectangle::intersects, a rectangle whose west lies
    // east of its east crossing the antimeridian.
    bool intersects(const GeoBounds& other) const
    {
        if (north < other.south || south > other.north)
            return false;
        if (north == 90.0 && north == other.north)
            return true;
        if (south == -90.0 && south == other.south)
            return true;
        if (west < east) {
            if (other.west < other.east)
                return !(west > other.east || east < other.west);
            return !(west > other.east && east < other.west);
        }
        if (other.west < other.east)
            return !(other.west > east && other.east < west);
        return true;
    }
};
