#pragma once

#include <QGeoCoordinate>
#include <QGeoPath>
#include <QGeoRectangle>
#include <QList>

#include "utility/geopoint.h"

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
        return square(centre.latitude(), centre.longitude(), degrees);
    }
    static GeoBounds square(double latitude, double longitude, double degrees)
    {
        const double half = degrees / 2.0;
        if (std::abs(latitude) < 89.0 && std::abs(longitude) < 179.0 && degrees >= 0.0 && degrees < 1.0)
            return {latitude + half, longitude - half, latitude - half, longitude + half};
        return from(QGeoRectangle(QGeoCoordinate(latitude, longitude), degrees, degrees));
    }

    // QGeoPath(nodes).boundingGeoRectangle() without a coordinate object
    // per node: longitudes are followed as one walk, a step of more than
    // 180 degrees taken across the antimeridian; west and east are the
    // nodes where that walk reaches its extremes. A chain with an invalid
    // node goes through QGeoPath itself.
    static GeoBounds path(const QList<GeoPoint>& nodes)
    {
        if (nodes.isEmpty())
            return {};
        for (const GeoPoint& node : nodes) {
            if (!(std::abs(node.latitude) <= 90.0 && std::abs(node.longitude) <= 180.0)) {
                QList<QGeoCoordinate> coordinates;
                coordinates.reserve(nodes.size());
                for (const GeoPoint& each : nodes)
                    coordinates.append(each.coordinate());
                return from(QGeoPath(coordinates).boundingGeoRectangle());
            }
        }
        double north = nodes.first().latitude;
        double south = north;
        double walked = 0.0;
        double least = 0.0;
        double most = 0.0;
        qsizetype westmost = 0;
        qsizetype eastmost = 0;
        for (qsizetype i = 1; i < nodes.size(); ++i) {
            const double from = nodes.at(i - 1).longitude;
            double to = nodes.at(i).longitude;
            double step = to - from;
            if (std::abs(step) > 180.0) {
                to += to > 0.0 ? -360.0 : 360.0;
                step = to - from;
            }
            walked += step;
            if (walked < least) {
                least = walked;
                westmost = i;
            }
            if (walked > most) {
                most = walked;
                eastmost = i;
            }
            const double latitude = nodes.at(i).latitude;
            if (latitude > north)
                north = latitude;
            if (latitude < south)
                south = latitude;
        }
        return {north, nodes.at(westmost).longitude, south, nodes.at(eastmost).longitude};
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
