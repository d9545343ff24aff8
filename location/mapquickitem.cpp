/*
 * Keeps an item's anchor point on a coordinate: the setters store their value, signal it and call
 * cameraChanged(), which works out scale and position from the stored values.
 */
#include "location/mapquickitem.h"

#include "location/geomap.h"
#include "location/webmercator.h"

#include <cmath>

MapQuickItem::MapQuickItem(QQuickItem* parent)
    : MapItem(parent)
{
    // Scaling must leave the top left corner in place, since the position is worked out from it.
    setTransformOrigin(TopLeft);
    setPosition(QPointF(offView, offView));
}

void MapQuickItem::setCoordinate(const QGeoCoordinate& coordinate)
{
    if (m_coordinate == coordinate && coordinate.isValid() == m_placeable)
        return;
    m_coordinate = coordinate;
    m_placeable = coordinate.isValid() && std::isfinite(coordinate.latitude()) && std::isfinite(coordinate.longitude());
    if (m_placeable)
        m_normalized = WebMercator::toNormalized(coordinate);
    emit coordinateChanged();
    cameraChanged(false);
}

void MapQuickItem::setAnchorPoint(const QPointF& anchorPoint)
{
    if (m_anchorPoint == anchorPoint)
        return;
    m_anchorPoint = anchorPoint;
    emit anchorPointChanged();
    cameraChanged(false);
}

void MapQuickItem::setZoomLevel(qreal zoomLevel)
{
    if (m_zoomLevel == zoomLevel || !std::isfinite(zoomLevel))
        return;
    m_zoomLevel = zoomLevel;
    emit zoomLevelChanged();
    cameraChanged(true);
}

void MapQuickItem::setSourceItem(QQuickItem* item)
{
    if (m_sourceItem == item)
        return;
    m_sourceItem = item;
    if (item) {
        item->setParentItem(this);
        item->setPosition(QPointF());
        setSize(item->size());
    }
    emit sourceItemChanged();
}

void MapQuickItem::cameraChanged(bool)
{
    const GeoMap* m = map();
    if (!m)
        return;
    const MapViewport& v = viewport();
    if (!m_placeable) {
        setPosition(QPointF(offView, offView));
        return;
    }
    // With a zoom level of 10 and the map at 12 the scale is 2^2 = 4; zero or less means a fixed
    // size.
    const double s = m_zoomLevel > 0 ? std::exp2(v.zoomLevel() - m_zoomLevel) : 1.0;
    if (scale() != s)
        setScale(s);
    // The anchor grows with the item: (16, 32) at scale 4 lies (64, 128) from the corner.
    setPosition(m_parentOffset + v.toScreenNearest(m_normalized) - m_anchorPoint * s);
}
