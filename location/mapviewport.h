#pragma once

#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QMarginsF>
#include <QPointF>
#include <QSizeF>

// The camera of a map and its conversions between screen points and
// coordinates. Screen points are in the view's pixels with (0, 0) at its top
// left; the view turns about its centre by the bearing (clockwise, degrees).
class MapViewport
{
public:
    struct Limits
    {
        double minimumZoomLevel = 0.0;
        double maximumZoomLevel = 20.0;
    };

    void setSize(const QSizeF& size);
    QSizeF size() const { return m_size; }

    // Every write is clamped: the zoom to the limits, the bearing to [0, 360),
    // the centre's latitude so that the view stays inside the projected square.
    void setZoomLevel(double zoomLevel);
    void setBearing(double bearing);
    void setCenter(const QGeoCoordinate& center);
    void setLimits(const Limits& limits);

    double zoomLevel() const { return m_zoomLevel; }
    double bearing() const { return m_bearing; }
    QGeoCoordinate center() const;
    QPointF centerNormalized() const { return m_center; }
    const Limits& limits() const { return m_limits; }

    double worldSize() const;
    QPointF viewCenter() const { return QPointF(m_size.width() / 2.0, m_size.height() / 2.0); }

    // Screen offset from the view centre of a normalised point, taken as it is
    // (no wrapping), rotation applied.
    QPointF offsetFromNormalized(const QPointF& normalized) const;
    // Screen point of the copy of a normalised point nearest to the centre.
    QPointF toScreenNearest(const QPointF& normalized) const;
    // Turns a vector of view pixels as the bearing turns the map.
    QPointF turn(const QPointF& vector) const;

    // Invalid (NaN point, invalid coordinate) outside the view when clip is
    // set, and always outside the projected square.
    QPointF fromCoordinate(const QGeoCoordinate& coordinate, bool clip = true) const;
    QGeoCoordinate toCoordinate(const QPointF& point, bool clip = true) const;
    QPointF normalizedAt(const QPointF& point) const;

    // Bounding rectangle of the rotated view, at most 360 degrees wide.
    QGeoRectangle visibleRegion() const;

    // Centre and zoom that fit a rectangle inside the view less the margins.
    void fitRectangle(const QGeoRectangle& rectangle, const QMarginsF& margins);
    void alignCoordinateToPoint(const QGeoCoordinate& coordinate, const QPointF& point);
    void pan(double dx, double dy);

    double metersPerPixelAt(const QPointF& point) const;

private:
    void setCenterNormalized(QPointF center);
    void clampCenter();

    QSizeF m_size;
    QPointF m_center{0.5, 0.5};
    QGeoCoordinate m_givenCenter;
    QPointF m_givenNormalized;
    double m_zoomLevel = 0.0;
    double m_bearing = 0.0;
    Limits m_limits;
};
