/*
 * Holds a map's camera as a centre in the unit square of the web Mercator projection, with zoom,
 * bearing and pixel size. A coordinate is normalised, taken relative to m_center, scaled by
 * worldSize() and turned by minus the bearing to give pixels; the way back undoes these steps in
 * reverse. Changes of size, zoom, bearing or centre end in clampCenter(), because the centre's
 * allowed range depends on the other three. pan(), fitRectangle() and alignCoordinateToPoint()
 * work out a new centre and hand it to setCenterNormalized().
 */
#include "location/mapviewport.h"

#include "location/webmercator.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Positive degrees turn x towards y, which is clockwise with y pointing down: (1, 0) by 90 gives
// (0, 1).
QPointF rotate(const QPointF& p, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    const double c = std::cos(a);
    const double s = std::sin(a);
    return QPointF(p.x() * c - p.y() * s, p.x() * s + p.y() * c);
}
} // namespace

void MapViewport::setSize(const QSizeF& size)
{
    m_size = size;
    clampCenter();
}

void MapViewport::setZoomLevel(double zoomLevel)
{
    // std::clamp lets NaN through, and a NaN zoom would spread to the world size and the centre.
    if (!std::isfinite(zoomLevel))
        return;
    m_zoomLevel = std::clamp(zoomLevel, m_limits.minimumZoomLevel, m_limits.maximumZoomLevel);
    clampCenter();
}

void MapViewport::setBearing(double bearing)
{
    if (!std::isfinite(bearing))
        return;
    // fmod keeps the sign: -90 stays -90 and becomes 270 below. Adding 360 to a tiny negative such
    // as -1e-20 rounds to 360.0, which the last test turns into 0.
    double b = std::fmod(bearing, 360.0);
    if (b < 0)
        b += 360.0;
    m_bearing = b >= 360.0 ? 0.0 : b;
    clampCenter();
}

void MapViewport::setCenter(const QGeoCoordinate& center)
{
    if (!center.isValid())
        return;
    const QPointF normalized = WebMercator::toNormalized(center);
    setCenterNormalized(normalized);
    // Kept only when the map took it as it is (not clamped nor wrapped).
    m_givenCenter = QGeoCoordinate(center.latitude(), center.longitude());
    // The position before wrapping and clamping: if either moved the centre, center() finds a
    // mismatch and projects back instead.
    m_givenNormalized = normalized;
}

void MapViewport::setLimits(const Limits& limits)
{
    m_limits = limits;
    // std::clamp needs a lower bound not above the upper one: limits of 5 and 3 become 5 and 5.
    m_limits.maximumZoomLevel = std::max(m_limits.maximumZoomLevel, m_limits.minimumZoomLevel);
    setZoomLevel(m_zoomLevel);
}

QGeoCoordinate MapViewport::center() const
{
    // The coordinate as given while the map has not moved from it: a stored
    // centre reads back exactly, not through the projection's rounding.
    if (m_givenCenter.isValid() && m_center == m_givenNormalized)
        return m_givenCenter;
    return WebMercator::fromNormalized(m_center);
}

double MapViewport::worldSize() const
{
    return WebMercator::worldSize(m_zoomLevel);
}

QPointF MapViewport::offsetFromNormalized(const QPointF& normalized) const
{
    // At bearing 90 an offset to the east, (1, 0), turns into (0, -1), so east is at the top.
    return rotate((normalized - m_center) * worldSize(), -m_bearing);
}

QPointF MapViewport::toScreenNearest(const QPointF& normalized) const
{
    QPointF d = normalized - m_center;
    // Whole worlds are taken off until x lies within half a world of the centre: with the centre
    // at 0.95 and the point at 0.05, -0.9 becomes 0.1, just to the right.
    d.rx() -= std::round(d.x());
    return viewCenter() + turn(d * worldSize());
}

QPointF MapViewport::turn(const QPointF& vector) const
{
    return rotate(vector, -m_bearing);
}

QPointF MapViewport::fromCoordinate(const QGeoCoordinate& coordinate, bool clip) const
{
    if (!coordinate.isValid() || std::abs(coordinate.latitude()) > WebMercator::maximumLatitude)
        return QPointF(notANumber, notANumber);
    const QPointF p = toScreenNearest(WebMercator::toNormalized(coordinate));
    if (clip && (p.x() < 0 || p.y() < 0 || p.x() > m_size.width() || p.y() > m_size.height()))
        return QPointF(notANumber, notANumber);
    return p;
}

QPointF MapViewport::normalizedAt(const QPointF& point) const
{
    // x is left unwrapped and may fall outside 0..1; visibleRegion() needs that to measure a view
    // lying across the antimeridian.
    return m_center + rotate(point - viewCenter(), m_bearing) / worldSize();
}

QGeoCoordinate MapViewport::toCoordinate(const QPointF& point, bool clip) const
{
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return QGeoCoordinate();
    if (clip && (point.x() < 0 || point.y() < 0 || point.x() > m_size.width() || point.y() > m_size.height()))
        return QGeoCoordinate();
    return WebMercator::fromNormalized(normalizedAt(point));
}

QGeoRectangle MapViewport::visibleRegion() const
{
    const double w = m_size.width();
    const double h = m_size.height();
    const QPointF corners[4] = {normalizedAt({0, 0}), normalizedAt({w, 0}), normalizedAt({w, h}), normalizedAt({0, h})};
    double minX = corners[0].x(), maxX = minX, minY = corners[0].y(), maxY = minY;
    for (const QPointF& c : corners) {
        minX = std::min(minX, c.x());
        maxX = std::max(maxX, c.x());
        minY = std::min(minY, c.y());
        maxY = std::max(maxY, c.y());
    }
    minY = std::clamp(minY, 0.0, 1.0);
    maxY = std::clamp(maxY, 0.0, 1.0);
    // Latitude depends on y alone, so the x given here does not matter; y grows southwards, which
    // makes minY the north edge.
    const double north = WebMercator::fromNormalized({0.5, minY}).latitude();
    const double south = WebMercator::fromNormalized({0.5, maxY}).latitude();
    if (maxX - minX >= 1.0)
        return QGeoRectangle(QGeoCoordinate(north, -180.0), QGeoCoordinate(south, 180.0));
    // Edges at -0.1 and 0.1 give -216 and 36 degrees less 180, that is -216 and -144; wrapped,
    // west is 144 and east -144, and west above east marks a rectangle across the antimeridian.
    const double west = WebMercator::wrapLongitude(minX * 360.0 - 180.0);
    double east = WebMercator::wrapLongitude(maxX * 360.0 - 180.0);
    if (east == -180.0 && maxX > minX)
        east = 180.0;
    return QGeoRectangle(QGeoCoordinate(north, west), QGeoCoordinate(south, east));
}

void MapViewport::fitRectangle(const QGeoRectangle& rectangle, const QMarginsF& margins)
{
    if (!rectangle.isValid())
        return;
    const QPointF topLeft = WebMercator::toNormalized(rectangle.topLeft());
    QPointF bottomRight = WebMercator::toNormalized(rectangle.bottomRight());
    // From longitude 170 to -170, x runs from 0.972 to 0.028; adding 1 gives a width of 0.056
    // instead of a negative one. The middle may then reach 1 or more, which setCenterNormalized()
    // wraps.
    if (bottomRight.x() < topLeft.x())
        bottomRight.rx() += 1.0; // across the antimeridian
    const double dx = bottomRight.x() - topLeft.x();
    const double dy = bottomRight.y() - topLeft.y();
    const QPointF middle = (topLeft + bottomRight) / 2.0;

    // A view smaller than its margins is fitted whole rather than not at all.
    double availableWidth = m_size.width() - margins.left() - margins.right();
    double availableHeight = m_size.height() - margins.top() - margins.bottom();
    if (availableWidth < 1.0)
        availableWidth = std::max(1.0, m_size.width());
    if (availableHeight < 1.0)
        availableHeight = std::max(1.0, m_size.height());

    const double a = qDegreesToRadians(m_bearing);
    // Size of the upright box around the turned rectangle; at bearing 90 width and height change
    // places.
    const double extentX = std::abs(dx * std::cos(a)) + std::abs(dy * std::sin(a));
    const double extentY = std::abs(dx * std::sin(a)) + std::abs(dy * std::cos(a));
    // Stays infinite for a rectangle without extent, a single point, which is then centred at the
    // present zoom.
    double scale = std::numeric_limits<double>::infinity();
    if (extentX > 0)
        scale = availableWidth / extentX;
    if (extentY > 0)
        scale = std::min(scale, availableHeight / extentY);
    // The scale is the world's width in pixels, so 8 tile sizes give zoom 3. The zoom goes first,
    // as the centre is clamped by the world size of the zoom in force.
    if (std::isfinite(scale))
        setZoomLevel(std::log2(scale / WebMercator::tileSize));
    setCenterNormalized(middle);
}

void MapViewport::alignCoordinateToPoint(const QGeoCoordinate& coordinate, const QPointF& point)
{
    if (!coordinate.isValid() || !std::isfinite(point.x()) || !std::isfinite(point.y()))
        return;
    const QPointF target = WebMercator::toNormalized(coordinate);
    // Solves normalizedAt(point) == target for the centre. Clamping may still keep the coordinate
    // from reaching the point near the poles.
    setCenterNormalized(target - rotate(point - viewCenter(), m_bearing) / worldSize());
}

void MapViewport::pan(double dx, double dy)
{
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return;
    // The centre moves to what was shown at (dx, dy) from it, so a positive dx shifts the map's
    // content to the left.
    setCenterNormalized(normalizedAt(viewCenter() + QPointF(dx, dy)));
}

double MapViewport::metersPerPixelAt(const QPointF& point) const
{
    const QGeoCoordinate c = toCoordinate(point, false);
    return c.isValid() ? WebMercator::metersPerPixel(c.latitude(), m_zoomLevel) : notANumber;
}

void MapViewport::setCenterNormalized(QPointF center)
{
    if (!std::isfinite(center.x()) || !std::isfinite(center.y()))
        return;
    // Brings x into 0..1, with 1 excluded: -0.25 becomes 0.75 and 1.0 becomes 0.
    center.rx() -= std::floor(center.x());
    m_center = center;
    clampCenter();
}

void MapViewport::clampCenter()
{
    // Half the height the rotated view covers, as a share of the world.
    const double a = qDegreesToRadians(m_bearing);
    // A 400 by 200 view at bearing 90 covers 400 pixels of height; in a world of 1000 pixels the
    // half is 0.2, so y may run from 0.2 to 0.8.
    const double halfExtent = (std::abs(m_size.width() * std::sin(a)) + std::abs(m_size.height() * std::cos(a))) / 2.0 / worldSize();
    // A view as tall as the world or taller is centred on the equator; the clamp below would get
    // crossed bounds.
    if (halfExtent >= 0.5)
        m_center.ry() = 0.5;
    else
        m_center.ry() = std::clamp(m_center.y(), halfExtent, 1.0 - halfExtent);
}
