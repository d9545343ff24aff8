#pragma once

#include <QGeoCoordinate>
#include <QList>
#include <QPointF>
#include <QString>

// Path and area maths of the map items: great circles, the antimeridian,
// hit tests, dashes and the triangles of lines and areas.
class GeometryTools
{
public:
    // Points of the great circle from a to b, a and b included, no two
    // further apart than maximumStepDegrees of arc.
    static QList<QGeoCoordinate> greatCircle(const QGeoCoordinate& a, const QGeoCoordinate& b,
                                             double maximumStepDegrees = 1.0);
    static QList<QGeoCoordinate> densify(const QList<QGeoCoordinate>& path, double maximumStepDegrees = 1.0);

    // Invalid coordinates dropped.
    static QList<QGeoCoordinate> validOnly(const QList<QGeoCoordinate>& path);

    // Pieces of a path broken where a step crosses the antimeridian (more than
    // 180 degrees of longitude), each ending on +-180 at the interpolated
    // latitude.
    static QList<QList<QGeoCoordinate>> splitAtAntimeridian(const QList<QGeoCoordinate>& path);

    // Longitudes made continuous (no step above 180 degrees), first kept.
    static QList<QGeoCoordinate> unwrapped(const QList<QGeoCoordinate>& path);

    static double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b);
    static bool polylineContains(const QList<QPointF>& line, const QPointF& p, double halfWidth);
    // Even-odd rule.
    static bool polygonContains(const QList<QPointF>& polygon, const QPointF& p);

    // Dashes of a line: pattern in line widths (on, off, on, ...).
    static QList<QList<QPointF>> dashes(const QList<QPointF>& line, const QList<qreal>& pattern, double width);

    enum class Cap { Flat, Square, Round };
    // Triangles (three points each) of a wide line with mitred joins.
    static void strokeTriangles(const QList<QPointF>& line, double width, Cap cap, QList<QPointF>& out);
    // Triangles of a simple polygon (ear clipping).
    static void fillTriangles(const QList<QPointF>& polygon, QList<QPointF>& out);

    // "48° 54' 0.0\" N, 2° 18' 0.0\" E"
    static QString coordinateText(const QGeoCoordinate& coordinate);
};
