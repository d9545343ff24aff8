/*
 * Draws a tiled map as a Qt Quick item and keeps map items placed on it. Camera setters go through
 * changeCamera, which emits the needed signals and schedules a polish; updatePolish then places
 * the items and lets updateTiles pick the tiles, and updatePaintNode hands these to the scene
 * graph. Tile images come from m_resident (drawn now), m_memory or the disk cache, and the fetcher
 * fills the gaps. A pan can shift the whole item layer instead of each item, measured against
 * m_itemViewport, the camera of the last full placement. A plugin change rebuilds types, caches
 * and repository.
 */
#include "location/geomap.h"

#include "location/mapchangecover.h"
#include "location/mapitem.h"
#include "location/mapplugin.h"
#include "location/maptype.h"
#include "location/tilediskcache.h"
#include "location/tilefetcher.h"
#include "location/tilelayernode.h"
#include "location/tileproviderrepository.h"
#include "location/webmercator.h"
#include "utility/settings.h"

#include <QCoreApplication>
#include <QGeoCircle>
#include <QGeoPath>
#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
constexpr int providerTypeId = 1; // ids 1..7: the repository's types
// Outside 1..7, so the repository's loaded definitions don't overwrite a custom type and showing
// it doesn't load the repository.
constexpr int customTypeId = 100;
constexpr int maximumRetries = 1;
// Six levels up one tile covers 64 by 64 of the wanted ones, so 1/64 of its side is stretched over
// the target.
constexpr int ancestorLevels = 6;
constexpr int maximumTilesPerFrame = 4096;

const QString osmName = QStringLiteral("osm");
const QString overlayName = QStringLiteral("itemsoverlay");

QString localPath(const QVariant& value)
{
    const QString text = value.toString();
    if (text.startsWith(QLatin1String("file:")))
        return QUrl(text).toLocalFile();
    return text;
}

qint64 sizeParameter(const MapPlugin* plugin, const QString& name, qint64 fallback)
{
    bool ok = false;
    // Text that isn't a whole number, and negative numbers, give the fallback; 0 is a valid size
    // and is kept.
    const qint64 value = plugin->parameter(name).toString().toLongLong(&ok);
    return ok && value >= 0 ? value : fallback;
}

// Writes a finite value held within [low, high]; true when it changed.
bool assignClamped(qreal& target, qreal value, qreal low, qreal high)
{
    // A NaN would pass through std::clamp and stay in the property, so it is refused first. The
    // callers must keep low <= high, which std::clamp requires.
    if (!std::isfinite(value))
        return false;
    value = std::clamp(value, low, high);
    if (value == target)
        return false;
    target = value;
    return true;
}

// Separating axes of two convex quadrilaterals.
bool quadsIntersect(const QPointF (&a)[4], const QPointF (&b)[4])
{
    for (const auto* shape : {&a, &b}) {
        for (int i = 0; i < 4; ++i) {
            const QPointF edge = (*shape)[(i + 1) % 4] - (*shape)[i];
            // If the shapes are apart, the normal of some edge shows a gap between their
            // projections. Its length doesn't matter, as both shapes are scaled alike.
            const QPointF axis(-edge.y(), edge.x());
            double minA = 1e300, maxA = -1e300, minB = 1e300, maxB = -1e300;
            for (int k = 0; k < 4; ++k) {
                const double pa = QPointF::dotProduct(a[k], axis);
                const double pb = QPointF::dotProduct(b[k], axis);
                minA = std::min(minA, pa);
                maxA = std::max(maxA, pa);
                minB = std::min(minB, pb);
                maxB = std::max(maxB, pb);
            }
            // Ranges that only touch, such as 0..5 and 5..9, count as apart, so a tile sharing
            // just an edge with the view is left out.
            if (maxA <= minB || maxB <= minA)
                return false;
        }
    }
    return true;
}

QGeoRectangle boundingRectangle(const QVariant& shape)
{
    // Matches the exact type held by the variant. Anything else ends in a default rectangle, which
    // is invalid and makes fitViewportToGeoShape do nothing.
    const int type = shape.metaType().id();
    if (type == qMetaTypeId<QGeoRectangle>())
        return shape.value<QGeoRectangle>();
    if (type == qMetaTypeId<QGeoCircle>())
        return shape.value<QGeoCircle>().boundingGeoRectangle();
    if (type == qMetaTypeId<QGeoPath>())
        return shape.value<QGeoPath>().boundingGeoRectangle();
    if (type == qMetaTypeId<QGeoPolygon>())
        return shape.value<QGeoPolygon>().boundingGeoRectangle();
    if (type == qMetaTypeId<QGeoShape>())
        return shape.value<QGeoShape>().boundingGeoRectangle();
    return QGeoRectangle();
}
} // namespace

GeoMap::GeoMap(QQuickItem* parent)
    : QQuickItem(parent)
    , m_memory(100)
{
    setFlag(ItemHasContents, true);
    setClip(true);
    m_cover = new MapChangeCover(MapChangeCover::Kind::Cover, this);
}

GeoMap::~GeoMap()
{
    // Items may outlive the map, so they are told first. The set is walked without a copy, so
    // detachFromMap must not lead back to unregisterItem.
    for (MapItem* item : std::as_const(m_items))
        item->detachFromMap();
    m_items.clear();
    if (m_fetcher)
        m_fetcher->cancelAll();
}

void GeoMap::setPlugin(MapPlugin* plugin)
{
    if (m_plugin == plugin)
        return;
    // Otherwise a change in the old plugin would still rebuild the map.
    if (m_plugin)
        m_plugin->disconnect(this);
    m_plugin = plugin;
    if (m_plugin)
        connect(m_plugin, &MapPlugin::parametersChanged, this, [this] {
            // Before completion nothing is built, as QML may still be setting properties;
            // componentComplete does it then.
            if (m_complete)
                setUpPlugin();
        });
    emit pluginChanged();
    if (m_complete)
        setUpPlugin();
}

// The camera setters come through here. It applies the change, compares the camera with the values
// from before, and emits a signal just for what differs, after the viewport has its final state. A
// change clamped away to nothing emits no signal and schedules no work.
template <typename Change> void GeoMap::changeCamera(Change change)
{
    const QPointF oldCenter = m_viewport.centerNormalized();
    const double oldZoom = m_viewport.zoomLevel();
    const double oldBearing = m_viewport.bearing();
    change(m_viewport);
    const bool centerMoved = m_viewport.centerNormalized() != oldCenter;
    const bool zoomed = m_viewport.zoomLevel() != oldZoom;
    const bool turned = m_viewport.bearing() != oldBearing;
    if (!centerMoved && !zoomed && !turned)
        return;
    if (centerMoved)
        emit centerChanged(center());
    if (zoomed)
        emit zoomLevelChanged(zoomLevel());
    if (turned)
        emit bearingChanged(bearing());
    cameraMoved(zoomed || turned);
}

void GeoMap::cameraMoved(bool scaleChanged)
{
    // Stays set through several moves until updatePolish takes it, so a pan after a zoom can't
    // hide the zoom.
    m_itemsNeedScale = m_itemsNeedScale || scaleChanged;
    // The picture follows a pan at once; the items outside the layer at the
    // next polish.
    if (!m_itemsNeedScale && onlyPannedSincePlacing())
        setItemLayerShift(m_viewport.offsetFromNormalized(m_itemViewport.centerNormalized()));
    emit visibleRegionChanged();
    m_cover->cover();
    polish();
}

void GeoMap::setCenter(const QGeoCoordinate& center)
{
    changeCamera([&](MapViewport& v) { v.setCenter(center); });
}

void GeoMap::setZoomLevel(qreal zoomLevel)
{
    changeCamera([&](MapViewport& v) { v.setZoomLevel(zoomLevel); });
}

void GeoMap::setMinimumZoomLevel(qreal zoomLevel)
{
    if (!std::isfinite(zoomLevel) || zoomLevel == minimumZoomLevel())
        return;
    MapViewport::Limits limits = m_viewport.limits();
    limits.minimumZoomLevel = std::clamp<qreal>(zoomLevel, 0.0, 30.0);
    const double oldMaximum = maximumZoomLevel();
    changeCamera([&](MapViewport& v) { v.setLimits(limits); });
    emit minimumZoomLevelChanged();
    // A minimum above the old maximum may make the viewport lift the maximum as well, which then
    // needs its own signal.
    if (maximumZoomLevel() != oldMaximum)
        emit maximumZoomLevelChanged();
}

void GeoMap::setMaximumZoomLevel(qreal zoomLevel)
{
    if (!std::isfinite(zoomLevel) || zoomLevel == maximumZoomLevel())
        return;
    MapViewport::Limits limits = m_viewport.limits();
    // The maximum gives way to the minimum: with a minimum of 5, a request for 3 becomes 5.
    limits.maximumZoomLevel = std::clamp<qreal>(zoomLevel, limits.minimumZoomLevel, 30.0);
    changeCamera([&](MapViewport& v) { v.setLimits(limits); });
    emit maximumZoomLevelChanged();
}

void GeoMap::setBearing(qreal bearing)
{
    changeCamera([&](MapViewport& v) { v.setBearing(bearing); });
}

void GeoMap::setTilt(qreal tilt)
{
    if (assignClamped(m_tilt, tilt, m_minimumTilt, m_maximumTilt))
        emit tiltChanged(m_tilt);
}

void GeoMap::setMinimumTilt(qreal tilt)
{
    if (!assignClamped(m_minimumTilt, tilt, 0.0, m_maximumTilt))
        return;
    emit minimumTiltChanged();
    // Pulls the present tilt into the new range: at a tilt of 10, a minimum of 30 raises it to 30
    // and signals that.
    setTilt(m_tilt);
}

void GeoMap::setMaximumTilt(qreal tilt)
{
    if (!assignClamped(m_maximumTilt, tilt, m_minimumTilt, 89.5))
        return;
    emit maximumTiltChanged();
    setTilt(m_tilt);
}

void GeoMap::setFieldOfView(qreal fieldOfView)
{
    if (assignClamped(m_fieldOfView, fieldOfView, m_minimumFieldOfView, m_maximumFieldOfView))
        emit fieldOfViewChanged(m_fieldOfView);
}

void GeoMap::setMinimumFieldOfView(qreal fieldOfView)
{
    if (!assignClamped(m_minimumFieldOfView, fieldOfView, 1.0, m_maximumFieldOfView))
        return;
    emit minimumFieldOfViewChanged();
    setFieldOfView(m_fieldOfView);
}

void GeoMap::setMaximumFieldOfView(qreal fieldOfView)
{
    if (!assignClamped(m_maximumFieldOfView, fieldOfView, m_minimumFieldOfView, 179.0))
        return;
    emit maximumFieldOfViewChanged();
    setFieldOfView(m_fieldOfView);
}

void GeoMap::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void GeoMap::setCopyrightsVisible(bool visible)
{
    if (m_copyrightsVisible == visible)
        return;
    m_copyrightsVisible = visible;
    emit copyrightsVisibleChanged(visible);
    updateCopyright();
}

QQmlListProperty<MapType> GeoMap::supportedMapTypes()
{
    return QQmlListProperty<MapType>(this, &m_mapTypes);
}

void GeoMap::setActiveMapType(MapType* type)
{
    // Null passes and leaves the map without tiles; a pointer is otherwise accepted only from the
    // current list, which setUpPlugin replaces.
    if (type && !m_mapTypes.contains(type))
        return; // a type of another map
    if (m_activeMapType == type)
        return;
    m_activeMapType = type;
    emit activeMapTypeChanged();
    updateCopyright();
    polish();
}

QGeoShape GeoMap::visibleRegion() const
{
    return m_viewport.visibleRegion();
}

QGeoCoordinate GeoMap::toCoordinate(const QPointF& position, bool clipToViewPort) const
{
    return m_viewport.toCoordinate(position, clipToViewPort);
}

QPointF GeoMap::fromCoordinate(const QGeoCoordinate& coordinate, bool clipToViewPort) const
{
    return m_viewport.fromCoordinate(coordinate, clipToViewPort);
}

void GeoMap::fitViewportToGeoShape(const QVariant& shape, const QVariant& margins)
{
    const QGeoRectangle rectangle = boundingRectangle(shape);
    if (!rectangle.isValid())
        return;
    // Ten pixels a side unless margins are given. A plain number goes to all four sides; an
    // infinite or NaN one leaves the ten.
    QMarginsF m(10, 10, 10, 10);
    if (margins.canConvert<QRectF>() && margins.metaType().id() != QMetaType::Double
        && margins.metaType().id() != QMetaType::Int) {
        const QRectF r = margins.toRectF();
        m = QMarginsF(r.left(), r.top(), r.right(), r.bottom());
    } else if (margins.isValid()) {
        const double all = margins.toDouble();
        if (std::isfinite(all))
            m = QMarginsF(all, all, all, all);
    }
    changeCamera([&](MapViewport& v) { v.fitRectangle(rectangle, m); });
}

void GeoMap::alignCoordinateToPoint(const QGeoCoordinate& coordinate, const QPointF& point)
{
    changeCamera([&](MapViewport& v) { v.alignCoordinateToPoint(coordinate, point); });
}

void GeoMap::pan(int dx, int dy)
{
    changeCamera([&](MapViewport& v) { v.pan(dx, dy); });
}

qreal GeoMap::metersPerPixel(const QPointF& position) const
{
    return m_viewport.metersPerPixelAt(position);
}

void GeoMap::addMapItem(QQuickItem* item)
{
    if (item)
        item->setParentItem(this);
}

void GeoMap::removeMapItem(QQuickItem* item)
{
    if (item && item->parentItem() == this)
        item->setParentItem(nullptr);
}

void GeoMap::registerItem(MapItem* item)
{
    m_items.insert(item);
    // A new item was not placed before, so it gets the full update meant for a scale change.
    item->cameraChanged(true);
}

void GeoMap::setItemLayer(QQuickItem* layer)
{
    if (m_itemLayer == layer)
        return;
    m_itemLayer = layer;
    delete m_layerCover;
    m_layerCover = layer ? new MapChangeCover(MapChangeCover::Kind::Layer, layer) : nullptr;
    emit itemLayerChanged();
    // Items attached so far say whether they are in it.
    const QSet<MapItem*> items = m_items;
    // Over a copy, since reattaching may register or unregister items and so change m_items.
    for (MapItem* item : items)
        item->reattach();
    placeAllItems(true);
}

void GeoMap::placeItems()
{
    // While views are still creating items the request is only noted; itemViewCreating repeats it
    // when the last one is done, so many items lead to one placement.
    m_placeWhenSettled = !m_creatingViews.isEmpty();
    if (!m_itemLayer || m_placeWhenSettled)
        return;
    // Also for a move whose shift is not yet shown.
    if (m_itemLayerShift != QPointF() || m_itemViewport.centerNormalized() != m_viewport.centerNormalized())
        placeAllItems(!onlyPannedSincePlacing());
}

void GeoMap::itemsLeaving()
{
    m_cover->coverRemovals();
    if (m_layerCover)
        m_layerCover->coverRemovals();
}

void GeoMap::itemViewCreating(MapItemView* view, bool creating)
{
    if (creating) {
        m_creatingViews.insert(view);
        return;
    }
    if (m_creatingViews.remove(view) && m_creatingViews.isEmpty() && m_placeWhenSettled)
        placeItems();
}

bool GeoMap::onlyPannedSincePlacing() const
{
    // A zoom, turn or resize changes where items lie relative to each other or to the view centre,
    // so a common shift can't show it.
    if (!m_itemLayer || m_itemViewport.zoomLevel() != m_viewport.zoomLevel()
        || m_itemViewport.bearing() != m_viewport.bearing() || m_itemViewport.size() != m_viewport.size())
        return false;
    // Across the antimeridian the centre jumps by a world.
    const QPointF shift = m_viewport.offsetFromNormalized(m_itemViewport.centerNormalized());
    // In a world 1024 pixels wide, stepping from one side of the antimeridian to the other may
    // read as a shift of about 1020; that is over 512, so the items are placed afresh.
    return std::abs(shift.x()) < m_viewport.worldSize() / 2;
}

void GeoMap::placeAllItems(bool scaleChanged)
{
    // From here on shifts are measured from this camera. The shift must fall back to zero in the
    // same call, or the pan would count twice: in the item positions and in the layer.
    m_itemViewport = m_viewport;
    for (MapItem* item : std::as_const(m_items))
        item->cameraChanged(scaleChanged);
    setItemLayerShift(QPointF());
}

void GeoMap::setItemLayerShift(const QPointF& shift)
{
    if (m_itemLayerShift == shift)
        return;
    m_itemLayerShift = shift;
    emit itemLayerShiftChanged();
}

void GeoMap::unregisterItem(MapItem* item)
{
    m_items.remove(item);
    // A layer whose nodes only went away may not be drawn again by itself.
    if (item->inItemLayer() && m_layerCover) {
        m_layerCover->cover();
    }
}

int GeoMap::pendingTileCount() const
{
    return m_fetcher ? m_fetcher->pendingCount() : 0;
}

int GeoMap::diskCacheCount() const
{
    return m_disk ? m_disk->count() : 0;
}

void GeoMap::componentComplete()
{
    QQuickItem::componentComplete();
    m_complete = true;
    setUpPlugin();
    setReady();
}

void GeoMap::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    changeCamera([&](MapViewport& v) { v.setSize(newGeometry.size()); });
    cameraMoved(false); // the view covers another area even where the centre stays
    setReady();
    if (m_copyright)
        m_copyright->setPosition(QPointF(width() - m_copyright->width() - 4, height() - m_copyright->height() - 2));
}

void GeoMap::setReady()
{
    // Called from componentComplete and from geometryChange, as either the completion or the first
    // real size may come last. Once ready, later calls do nothing.
    if (m_mapReady || !m_complete || width() <= 0 || height() <= 0)
        return;
    m_mapReady = true;
    emit mapReadyChanged(true);
}

void GeoMap::setUpPlugin()
{
    // Tile keys are built from type id, zoom and position, not the provider, so everything keyed
    // by them must go: requests first, so that no old reply lands in the new caches.
    if (m_fetcher)
        m_fetcher->cancelAll();
    delete m_repository;
    m_repository = nullptr;
    m_disk.reset();
    m_resident.clear();
    m_memory.clear();
    m_failures.clear();
    // The old types stay alive until the two signals have gone out, so bindings can let go of them
    // before qDeleteAll.
    const QList<MapType*> oldTypes = m_mapTypes;
    m_mapTypes.clear();
    // The choice survives by position: if the third type was active, the third new one becomes
    // active. With no such place the first is taken, or null for an empty list.
    const int oldIndex = oldTypes.indexOf(m_activeMapType);
    m_activeMapType = nullptr;

    const QString name = m_plugin ? m_plugin->name() : QString();
    if (name == overlayName) {
        MapType::Definition d;
        d.name = QStringLiteral("Items overlay");
        m_mapTypes.append(new MapType(0, d, this));
    } else if (name == osmName) {
        const QString cacheRoot = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QString folder = localPath(m_plugin->parameter(QStringLiteral("osm.mapping.cache.directory")));
        if (folder.isEmpty() && !cacheRoot.isEmpty())
            folder = cacheRoot + QStringLiteral("/map/background");
        const bool byteCost = m_plugin->parameter(QStringLiteral("osm.mapping.cache.disk.cost_strategy")).toString()
                              == QLatin1String("bytesize");
        m_disk = std::make_unique<TileDiskCache>(
            folder, sizeParameter(m_plugin, QStringLiteral("osm.mapping.cache.disk.size"), byteCost ? 50 << 20 : 10000),
            byteCost ? TileDiskCache::Cost::ByteSize : TileDiskCache::Cost::Unitary);
        // Images are inserted at the default cost of 1, so this limit counts images, not bytes.
        m_memory.setMaxCost(sizeParameter(m_plugin, QStringLiteral("osm.mapping.cache.memory.size"), 100));
        const QVariant highDpi = m_plugin->parameter(QStringLiteral("osm.mapping.highdpi_tiles"));
        m_highDpi = highDpi.toString() == QLatin1String("true") || highDpi.toBool();

        QByteArray userAgent = m_plugin->parameter(QStringLiteral("osm.useragent")).toString().toUtf8();
        if (userAgent.isEmpty())
            userAgent = (QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()).toUtf8();
        // Made once and kept over later plugin changes; connecting again would deliver each tile
        // twice.
        if (!m_fetcher) {
            m_fetcher = new TileFetcher(this);
            connect(m_fetcher, &TileFetcher::fetched, this, &GeoMap::onTileFetched);
            connect(m_fetcher, &TileFetcher::failed, this, &GeoMap::onTileFailed);
        }
        m_fetcher->setUserAgent(userAgent);

        QUrl repository(m_plugin->parameter(QStringLiteral("osm.mapping.providersrepository.address")).toString());
        if (repository.isEmpty())
            repository = Settings::getUrl(QStringLiteral("map/tileProvidersUrl"));
        m_repository = new TileProviderRepository(repository, folder.isEmpty() ? QString() : folder + QStringLiteral("/providers"),
                                                  userAgent, this);
        // These start with little more than a name; the provider data fills them in when the
        // repository reports loaded, and updateTiles draws nothing for a type without a URL
        // template.
        for (int i = 0; i < TileProviderRepository::typeCount; ++i) {
            MapType::Definition d;
            d.style = MapType::StreetMap;
            d.name = QStringLiteral("Map %1").arg(i + 1);
            m_mapTypes.append(new MapType(providerTypeId + i, d, this));
        }
        connect(m_repository, &TileProviderRepository::loaded, this, [this](const QList<MapType::Definition>& definitions) {
            for (int i = 0; i < definitions.size() && i < m_mapTypes.size(); ++i)
                if (m_mapTypes[i]->id() == providerTypeId + i)
                    m_mapTypes[i]->setDefinition(definitions[i]);
            updateCopyright();
            polish();
        });

        const QString custom = m_plugin->parameter(QStringLiteral("osm.mapping.custom.host")).toString();
        if (!custom.isEmpty()) {
            MapType::Definition d;
            d.style = MapType::CustomMap;
            d.name = QStringLiteral("Custom URL Map");
            const QUrl url(custom);
            if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
                d.urlTemplate = custom;
            d.maximumZoomLevel = 19;
            m_mapTypes.append(new MapType(customTypeId, d, this));
        }
    }
    // The default first: a binding on the list then picks its own type.
    m_activeMapType = m_mapTypes.value(oldIndex >= 0 ? oldIndex : 0, m_mapTypes.value(0));
    emit activeMapTypeChanged();
    emit supportedMapTypesChanged();
    qDeleteAll(oldTypes);
    updateCopyright();
    polish();
}

QImage GeoMap::tileImage(const TileKey& key, bool loadFromDisk)
{
    // The cheapest place first: images being drawn, then memory, then disk. A copied QImage shares
    // its pixels, so returning one costs little. A null image means not found or not decodable.
    if (const auto it = m_resident.constFind(key); it != m_resident.constEnd())
        return it.value();
    if (QImage* image = m_memory.object(key))
        return *image;
    // Ancestors are asked for without the disk, which spares up to six file reads for each missing
    // tile.
    if (!loadFromDisk || !m_disk || !m_disk->contains(key))
        return QImage();
    QImage image;
    if (!image.loadFromData(m_disk->load(key)))
        return QImage();
    return image;
}

void GeoMap::updatePolish()
{
    // Taken and cleared before the items are told, so a change raised while placing them is kept
    // for the next polish.
    const bool scale = m_itemsNeedScale;
    m_itemsNeedScale = false;
    if (!scale && onlyPannedSincePlacing()) {
        // One move instead of one per item: the layer keeps its picture.
        setItemLayerShift(m_viewport.offsetFromNormalized(m_itemViewport.centerNormalized()));
        for (MapItem* item : std::as_const(m_items))
            if (!item->inItemLayer())
                item->cameraChanged(false);
    } else {
        placeAllItems(scale);
    }
    updateTiles();
    update();
}

void GeoMap::updateTiles()
{
    QHash<TileKey, QImage> resident;
    m_drawn.clear();
    const MapType* type = m_activeMapType;
    if (type && m_repository && type->id() >= providerTypeId
        && type->id() < providerTypeId + TileProviderRepository::typeCount)
        m_repository->load(); // only once tiles of a theme type are wanted
    if (!type || type->definition().urlTemplate.isEmpty() || width() <= 0 || height() <= 0) {
        if (m_fetcher)
            m_fetcher->cancelAll();
        for (auto it = m_resident.begin(); it != m_resident.end(); ++it)
            m_memory.insert(it.key(), new QImage(it.value()));
        m_resident.clear();
        return;
    }

    // Rounds to the nearest tile zoom: 3.4 uses level 3, 3.5 level 4. Past the type's maximum the
    // deepest level stays and its tiles are drawn larger.
    const int tz = std::clamp(int(std::floor(zoomLevel() + 0.5)), 0, type->definition().maximumZoomLevel);
    const int n = 1 << tz;
    const double ws = m_viewport.worldSize();
    const QPointF c = m_viewport.centerNormalized();
    const double w = width();
    const double h = height();
    const QPointF corners[4] = {m_viewport.normalizedAt({0, 0}), m_viewport.normalizedAt({w, 0}),
                                m_viewport.normalizedAt({w, h}), m_viewport.normalizedAt({0, h})};
    double minX = corners[0].x(), maxX = minX, minY = corners[0].y(), maxY = minY;
    for (const QPointF& p : corners) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    // A tile that only touches the view's edge is not visible.
    const int x0 = int(std::floor(minX * n));
    // An edge at exactly 3.0 tiles gives column 2 as the last, one at 3.2 gives 3. Columns may be
    // negative or beyond n, as the world repeats sideways.
    const int x1 = int(std::ceil(maxX * n)) - 1;
    // Rows don't repeat: beyond the first and last there is no map.
    const int y0 = std::max(0, int(std::floor(minY * n)));
    const int y1 = std::min(n - 1, int(std::ceil(maxY * n)) - 1);
    const QPointF view[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    auto toView = [&](double nx, double ny) { return m_viewport.offsetFromNormalized(QPointF(nx, ny)); };

    QSet<TileKey> wanted;
    int count = 0;
    for (int ty = y0; ty <= y1; ++ty) {
        for (int tx = x0; tx <= x1 && count < maximumTilesPerFrame; ++tx) {
            const double left = double(tx) / n, top = double(ty) / n, size = 1.0 / n;
            const QPointF quad[4] = {toView(left, top), toView(left + size, top), toView(left + size, top + size),
                                     toView(left, top + size)};
            // Unturned, the ranges above are exact; turned, their corners hold tiles outside the
            // view, which this drops.
            if (bearing() != 0.0 && !quadsIntersect(quad, view))
                continue;
            ++count;
            // Wraps the column into 0..n-1: for n = 4, column -1 gives -1, then 3, then 3. The
            // target below keeps the unwrapped place, so one tile may be drawn in several copies
            // of the world.
            const TileKey key{type->id(), tz, ((tx % n) + n) % n, ty};
            // Pixels from the view centre, before turning; updatePaintNode adds the turn and the
            // centre.
            const QRectF target((left - c.x()) * ws, (top - c.y()) * ws, size * ws, size * ws);
            wanted.insert(key);
            QImage image = tileImage(key, true);
            if (!image.isNull()) {
                resident.insert(key, image);
                m_drawn.append({target, key, QRectF(0, 0, 1, 1)});
                continue;
            }
            // An unseen key counts 0 failures. A count of 1 still allows another request, 2 stops
            // it.
            if (m_fetcher && !m_fetcher->isPending(key) && m_failures.value(key) <= maximumRetries) {
                const QString url = type->tileUrl(key.z, key.x, key.y, m_highDpi);
                m_fetcher->fetch(key, QUrl(url));
            }
            // An ancestor scaled up stands in while the tile loads.
            TileKey ancestor = key;
            for (int level = 1; level <= ancestorLevels && ancestor.z > 0; ++level) {
                ancestor = ancestor.parent();
                QImage parentImage = tileImage(ancestor, false);
                if (parentImage.isNull())
                    continue;
                const int span = 1 << level;
                const double partSize = 1.0 / span;
                // For column 5 one level up: the ancestor is 2, 5 - 4 = 1, times 1/2 gives 0.5, so
                // the right half of its image is used.
                const QRectF part((key.x - (ancestor.x << level)) * partSize, (key.y - (ancestor.y << level)) * partSize,
                                  partSize, partSize);
                resident.insert(ancestor, parentImage);
                m_drawn.append({target, ancestor, part});
                break;
            }
        }
    }
    if (m_fetcher)
        m_fetcher->cancelExcept(wanted);
    // Forgetting failures out of view gives a tile new tries when it comes back.
    for (auto it = m_failures.begin(); it != m_failures.end();)
        it = wanted.contains(it.key()) ? std::next(it) : m_failures.erase(it);
    for (auto it = m_resident.begin(); it != m_resident.end(); ++it)
        if (!resident.contains(it.key()))
            m_memory.insert(it.key(), new QImage(it.value()));
    // m_drawn refers to this set by key, so both must come from the same pass.
    m_resident = resident;
}

void GeoMap::onTileFetched(const TileKey& key, const QByteArray& data)
{
    QImage image;
    if (!image.loadFromData(data)) {
        onTileFailed(key, 1); // not an image: never cached
        return;
    }
    if (m_disk)
        m_disk->store(key, data);
    m_memory.insert(key, new QImage(image));
    // The image is only in memory so far; the polish takes it into the drawn set if the tile is
    // still wanted.
    polish();
}

// Qt's own resend of a request counts as the retry.
void GeoMap::onTileFailed(const TileKey& key, int attempts)
{
    m_failures[key] += attempts;
}

QSGNode* GeoMap::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<TileLayerNode*>(oldNode);
    if (!node)
        node = new TileLayerNode;
    QList<TileLayerNode::Tile> tiles;
    tiles.reserve(m_drawn.size());
    for (const DrawnTile& d : std::as_const(m_drawn))
        tiles.append({d.target, m_resident.value(d.source), d.part});
    QMatrix4x4 turn;
    // Applied to a point, the rotation comes first and the move to the centre after it, as the
    // targets are measured from the centre.
    turn.translate(float(width() / 2), float(height() / 2));
    turn.rotate(float(-bearing()), 0, 0, 1);
    node->update(window(), boundingRect(), m_color, turn, tiles);
    return node;
}

void GeoMap::updateCopyright()
{
    const QString text = m_activeMapType ? m_activeMapType->definition().copyright : QString();
    // The text item is made when there is first something to show; later it is only hidden.
    if (!m_copyright && (text.isEmpty() || !m_copyrightsVisible))
        return;
    if (!m_copyright) {
        QQmlEngine* engine = qmlEngine(this);
        if (!engine)
            return;
        QQmlComponent component(engine);
        // Plain text: the notice comes from the provider file.
        component.setData("import QtQuick\nText { textFormat: Text.PlainText; font.pixelSize: 10; color: \"#404040\" }",
                          QUrl());
        m_copyright = qobject_cast<QQuickItem*>(component.create(qmlContext(this)));
        if (!m_copyright)
            return;
        m_copyright->setParent(this);
        m_copyright->setParentItem(this);
        m_copyright->setZ(1e6);
    }
    m_copyright->setProperty("text", text);
    m_copyright->setVisible(m_copyrightsVisible && !text.isEmpty());
    // After the text is set, since the width depends on it; 4 pixels from the right edge, 2 from
    // the bottom.
    m_copyright->setPosition(QPointF(width() - m_copyright->width() - 4, height() - m_copyright->height() - 2));
}
