#pragma once

#include "location/mapplugin.h"
#include "location/maptype.h"
#include "location/mapviewport.h"
#include "location/tilekey.h"

#include <QCache>
#include <QColor>
#include <QGeoCoordinate>
#include <QGeoShape>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QSet>

#include <memory>

class MapChangeCover;
class MapItem;
class MapItemView;
class TileDiskCache;
class TileFetcher;
class TileProviderRepository;

// A map on Web Mercator tiles of 256 pixels: a camera (centre, zoom,
// bearing), the tiles of the active map type under it and the map items
// above, which it moves on every camera change.
class GeoMap : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(MapPlugin* plugin READ plugin WRITE setPlugin NOTIFY pluginChanged)
    Q_PROPERTY(QGeoCoordinate center READ center WRITE setCenter NOTIFY centerChanged)
    Q_PROPERTY(qreal zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY zoomLevelChanged)
    Q_PROPERTY(qreal minimumZoomLevel READ minimumZoomLevel WRITE setMinimumZoomLevel NOTIFY minimumZoomLevelChanged)
    Q_PROPERTY(qreal maximumZoomLevel READ maximumZoomLevel WRITE setMaximumZoomLevel NOTIFY maximumZoomLevelChanged)
    Q_PROPERTY(qreal bearing READ bearing WRITE setBearing NOTIFY bearingChanged)
    Q_PROPERTY(qreal tilt READ tilt WRITE setTilt NOTIFY tiltChanged)
    Q_PROPERTY(qreal minimumTilt READ minimumTilt WRITE setMinimumTilt NOTIFY minimumTiltChanged)
    Q_PROPERTY(qreal maximumTilt READ maximumTilt WRITE setMaximumTilt NOTIFY maximumTiltChanged)
    Q_PROPERTY(qreal fieldOfView READ fieldOfView WRITE setFieldOfView NOTIFY fieldOfViewChanged)
    Q_PROPERTY(qreal minimumFieldOfView READ minimumFieldOfView WRITE setMinimumFieldOfView NOTIFY minimumFieldOfViewChanged)
    Q_PROPERTY(qreal maximumFieldOfView READ maximumFieldOfView WRITE setMaximumFieldOfView NOTIFY maximumFieldOfViewChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool copyrightsVisible READ copyrightsVisible WRITE setCopyrightsVisible NOTIFY copyrightsVisibleChanged)
    Q_PROPERTY(QQmlListProperty<MapType> supportedMapTypes READ supportedMapTypes NOTIFY supportedMapTypesChanged)
    Q_PROPERTY(MapType* activeMapType READ activeMapType WRITE setActiveMapType NOTIFY activeMapTypeChanged)
    Q_PROPERTY(QGeoShape visibleRegion READ visibleRegion NOTIFY visibleRegionChanged)
    Q_PROPERTY(bool mapReady READ mapReady NOTIFY mapReadyChanged)
    Q_PROPERTY(QQuickItem* itemLayer READ itemLayer WRITE setItemLayer NOTIFY itemLayerChanged)
    Q_PROPERTY(QPointF itemLayerShift READ itemLayerShift NOTIFY itemLayerShiftChanged)

public:
    explicit GeoMap(QQuickItem* parent = nullptr);
    ~GeoMap() override;

    MapPlugin* plugin() const { return m_plugin; }
    void setPlugin(MapPlugin* plugin);

    QGeoCoordinate center() const { return m_viewport.center(); }
    void setCenter(const QGeoCoordinate& center);
    qreal zoomLevel() const { return m_viewport.zoomLevel(); }
    void setZoomLevel(qreal zoomLevel);
    qreal minimumZoomLevel() const { return m_viewport.limits().minimumZoomLevel; }
    void setMinimumZoomLevel(qreal zoomLevel);
    qreal maximumZoomLevel() const { return m_viewport.limits().maximumZoomLevel; }
    void setMaximumZoomLevel(qreal zoomLevel);
    qreal bearing() const { return m_viewport.bearing(); }
    void setBearing(qreal bearing);

    // The view stays flat: the tilt range is [0, 0] unless widened, and the
    // field of view only matters with a tilt.
    qreal tilt() const { return m_tilt; }
    void setTilt(qreal tilt);
    qreal minimumTilt() const { return m_minimumTilt; }
    void setMinimumTilt(qreal tilt);
    qreal maximumTilt() const { return m_maximumTilt; }
    void setMaximumTilt(qreal tilt);
    qreal fieldOfView() const { return m_fieldOfView; }
    void setFieldOfView(qreal fieldOfView);
    qreal minimumFieldOfView() const { return m_minimumFieldOfView; }
    void setMinimumFieldOfView(qreal fieldOfView);
    qreal maximumFieldOfView() const { return m_maximumFieldOfView; }
    void setMaximumFieldOfView(qreal fieldOfView);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool copyrightsVisible() const { return m_copyrightsVisible; }
    void setCopyrightsVisible(bool visible);

    QQmlListProperty<MapType> supportedMapTypes();
    const QList<MapType*>& mapTypes() const { return m_mapTypes; }
    MapType* activeMapType() const { return m_activeMapType; }
    void setActiveMapType(MapType* type);

    QGeoShape visibleRegion() const;
    bool mapReady() const { return m_mapReady; }

    Q_INVOKABLE QGeoCoordinate toCoordinate(const QPointF& position, bool clipToViewPort = true) const;
    Q_INVOKABLE QPointF fromCoordinate(const QGeoCoordinate& coordinate, bool clipToViewPort = true) const;
    // shape: any geo shape (its bounding rectangle is fitted); margins: a
    // number of pixels on every side, or a rectangle's left/top/right/bottom.
    Q_INVOKABLE void fitViewportToGeoShape(const QVariant& shape, const QVariant& margins = QVariant());
    Q_INVOKABLE void alignCoordinateToPoint(const QGeoCoordinate& coordinate, const QPointF& point);
    Q_INVOKABLE void pan(int dx, int dy);
    Q_INVOKABLE qreal metersPerPixel(const QPointF& position) const;
    Q_INVOKABLE void addMapItem(QQuickItem* item);
    Q_INVOKABLE void removeMapItem(QQuickItem* item);

    const MapViewport& viewport() const { return m_viewport; }

    // A child that holds map items, drawn elsewhere as one picture. While the
    // map only pans its items keep the places of the camera they were last
    // placed with (itemViewport), and itemLayerShift tells how far to move
    // the picture; nothing in the layer changes, so the picture is not drawn
    // again. A zoom, a turn, a resize or placeItems() places every item anew
    // and the shift goes back to none.
    QQuickItem* itemLayer() const { return m_itemLayer; }
    void setItemLayer(QQuickItem* layer);
    const MapViewport& itemViewport() const { return m_itemLayer ? m_itemViewport : m_viewport; }
    QPointF itemLayerShift() const { return m_itemLayerShift; }
    // Once every item view of the layer has made its delegates: the picture
    // is drawn again once, with all of them.
    Q_INVOKABLE void placeItems();
    // An item view of the layer starts or ends making delegates.
    void itemViewCreating(MapItemView* view, bool creating);
    // An item view takes many delegates out of the scene at once.
    void itemsLeaving();
    void registerItem(MapItem* item);
    void unregisterItem(MapItem* item);

    // For tests and measurements.
    int pendingTileCount() const;
    int diskCacheCount() const;

signals:
    void pluginChanged();
    void centerChanged(const QGeoCoordinate& center);
    void zoomLevelChanged(qreal zoomLevel);
    void minimumZoomLevelChanged();
    void maximumZoomLevelChanged();
    void bearingChanged(qreal bearing);
    void tiltChanged(qreal tilt);
    void minimumTiltChanged();
    void maximumTiltChanged();
    void fieldOfViewChanged(qreal fieldOfView);
    void minimumFieldOfViewChanged();
    void maximumFieldOfViewChanged();
    void colorChanged();
    void copyrightsVisibleChanged(bool visible);
    void supportedMapTypesChanged();
    void activeMapTypeChanged();
    void visibleRegionChanged();
    void mapReadyChanged(bool ready);
    void itemLayerChanged();
    void itemLayerShiftChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    struct DrawnTile
    {
        QRectF target;
        TileKey source;
        QRectF part;
    };

    template <typename Change> void changeCamera(Change change);
    void cameraMoved(bool scaleChanged);
    void setUpPlugin();
    void updateTiles();
    QImage tileImage(const TileKey& key, bool loadFromDisk);
    void onTileFetched(const TileKey& key, const QByteArray& data);
    void onTileFailed(const TileKey& key, int attempts);
    void updateCopyright();
    void setReady();

    void placeAllItems(bool scaleChanged);
    void setItemLayerShift(const QPointF& shift);
    bool onlyPannedSincePlacing() const;

    MapViewport m_viewport;
    MapViewport m_itemViewport;
    QPointer<QQuickItem> m_itemLayer;
    QPointF m_itemLayerShift;
    QPointer<MapPlugin> m_plugin;
    qreal m_tilt = 0.0;
    qreal m_minimumTilt = 0.0;
    qreal m_maximumTilt = 0.0;
    qreal m_fieldOfView = 45.0;
    qreal m_minimumFieldOfView = 1.0;
    qreal m_maximumFieldOfView = 179.0;
    QColor m_color = Qt::white;
    bool m_copyrightsVisible = true;
    bool m_mapReady = false;
    bool m_complete = false;
    bool m_itemsNeedScale = true;
    bool m_placeWhenSettled = false;
    QSet<MapItemView*> m_creatingViews;

    QList<MapType*> m_mapTypes;
    MapType* m_activeMapType = nullptr;
    QSet<MapItem*> m_items;

    // Tiles
    bool m_highDpi = false;
    TileFetcher* m_fetcher = nullptr;
    TileProviderRepository* m_repository = nullptr;
    std::unique_ptr<TileDiskCache> m_disk;
    QHash<TileKey, QImage> m_resident; // drawn in the last frame
    QCache<TileKey, QImage> m_memory;
    QHash<TileKey, int> m_failures; // per tile while it stays in view
    QList<DrawnTile> m_drawn;
    QQuickItem* m_copyright = nullptr;
    MapChangeCover* m_cover = nullptr;
    QPointer<MapChangeCover> m_layerCover;
};
