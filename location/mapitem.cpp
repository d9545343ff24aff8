/*
 * Ties an item to the nearest GeoMap above it in the item tree. attach() runs on completion and on
 * later changes of parent, leaves a former map and registers with the one found. The map is held
 * as a plain pointer, so the destructor unregisters, and viewport() may be called only while there
 * is a map.
 */
#include "location/mapitem.h"

#include "location/geomap.h"

MapItem::MapItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

MapItem::~MapItem()
{
    if (m_map)
        m_map->unregisterItem(this);
}

void MapItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged && isComponentComplete())
        attach();
}

void MapItem::componentComplete()
{
    QQuickItem::componentComplete();
    attach();
}

const MapViewport& MapItem::viewport() const
{
    return m_inItemLayer ? m_map->itemViewport() : m_map->viewport();
}

void MapItem::attach()
{
    GeoMap* found = nullptr;
    for (QQuickItem* p = parentItem(); p; p = p->parentItem()) {
        if (auto* map = qobject_cast<GeoMap*>(p)) {
            found = map;
            break;
        }
    }
    bool inLayer = false;
    if (found && found->itemLayer())
        for (QQuickItem* p = parentItem(); p && p != found && !inLayer; p = p->parentItem())
            inLayer = p == found->itemLayer();
    if (found != m_map && m_map)
        m_map->unregisterItem(this);
    m_map = found;
    m_inItemLayer = inLayer;
    if (m_map) {
        // Offset and layer flag are set before registerItem(), so the map meets an item that is
        // ready to be placed.
        m_parentOffset = parentItem() == m_map ? QPointF() : parentItem()->mapFromItem(m_map, QPointF());
        m_map->registerItem(this);
    }
}
