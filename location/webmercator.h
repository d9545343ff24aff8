#pragma once

#include <QGeoCoordinate>
#include <QPointF>

// Spherical Web Mercator on square tiles. "Normalised" points lie in the
// unit square of the projected world (x east, y south); x may leave [0, 1)
// where a path is unwrapped across the antimeridian.
class WebMercator
{
public:
    static constexpr double maximumLatitude = 85.05112877980659;
    static constexpr double tileSize = 256.0;
    static constexpr double equatorMetres = 40075016.685578488;

    static double clampLatitude(double latitude);
    // Longitude brought into [-180, 180).
    static double wrapLongitude(double longitude);

    static QPointF toNormalized(const QGeoCoordinate& coordinate);
    static QPointF toNormalized(double latitude, double longitude);
    // y outside [0, 1] has no coordinate: the result is then invalid.
    static QGeoCoordinate fromNormalized(const QPointF& point);

    // Width of the whole world in pixels at a zoom level.
    static double worldSize(double zoomLevel);
    static double metersPerPixel(double latitude, double zoomLevel);
};
