#pragma once

#include "location/mapitem.h"

#include <QGeoCoordinate>
#include <QPointF>
#include <QPointer>

// A Qt Quick item held screen-aligned at a coordinate: the source item's
// anchor point lies on it; with a zoom level set the item is drawn at its
// size for that zoom, scaled by 2^(zoom - zoomLevel).
class MapQuickItem : public MapItem
{
    Q_OBJECT
    Q_PROPERTY(QGeoCoordinate coordinate READ coordinate WRITE setCoordinate NOTIFY coordinateChanged)
    Q_PROPERTY(QPointF anchorPoint READ anchorPoint WRITE setAnchorPoint NOTIFY anchorPointChanged)
    Q_PROPERTY(qreal zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY zoomLevelChanged)
    Q_PROPERTY(QQuickItem* sourceItem READ sourceItem WRITE setSourceItem NOTIFY sourceItemChanged)

public:
    explicit MapQuickItem(QQuickItem* parent = nullptr);

    QGeoCoordinate coordinate() const { return m_coordinate; }
    void setCoordinate(const QGeoCoordinate& coordinate);
    QPointF anchorPoint() const { return m_anchorPoint; }
    void setAnchorPoint(const QPointF& anchorPoint);
    qreal zoomLevel() const { return m_zoomLevel; }
    void setZoomLevel(qreal zoomLevel);
    QQuickItem* sourceItem() const { return m_sourceItem; }
    void setSourceItem(QQuickItem* item);

    void cameraChanged(bool scaleChanged) override;

    // Where an item without a usable coordinate is kept: far off any view,
    // and never at a NaN position.
    static constexpr double offView = -1.0e6;

signals:
    void coordinateChanged();
    void anchorPointChanged();
    void zoomLevelChanged();
    void sourceItemChanged();

private:
    QGeoCoordinate m_coordinate;
    QPointF m_normalized;
    bool m_placeable = false;
    QPointF m_anchorPoint;
    qreal m_zoomLevel = 0.0;
    QPointer<QQuickItem> m_sourceItem;
};
