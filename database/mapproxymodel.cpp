/*
 * Decides which items one map layer shows. The setters store their value and then refilter inside
 * one gated read, so the row tests run under it skip the gate. While the gate refuses, the value
 * is kept but the rows stay as they were until a later call gets through.
 */
#include "database/mapproxymodel.h"

#include <QDebug>

MapProxyModel::MapProxyModel() = default;

void MapProxyModel::setMinZoom(double zoom)
{
    m_minZoom = zoom;
    refilter();
}

void MapProxyModel::setGeoFilter(const QGeoRectangle& rectangle, double zoom)
{
    m_rectangle = rectangle;
    m_bounds = GeoBounds::from(rectangle);
    m_boundsValid = rectangle.isValid();
    m_zoom = zoom;
    refilter();
}

void MapProxyModel::setTypeFilter(bool visible, int type)
{
    qInfo() << "Set map type filter" << type << "visible" << (visible ? "true" : "false");
    m_mask = ItemSource::withType(m_mask, type, visible);
    refilter();
}

void MapProxyModel::setTypeFilter(bool visible)
{
    setTypeFilter(visible, -1);
}

void MapProxyModel::setUidFilter(const QStringList& uids)
{
    m_uids = uids;
    refilter();
}

void MapProxyModel::refilter()
{
    m_source.read([this] { invalidateRowsFilter(); });
}

void MapProxyModel::refresh()
{
    m_source.read([this] { invalidate(); });
}

bool MapProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const
{
    if (m_uids.isEmpty() && m_minZoom > m_zoom)
        return false;
    return m_source.test(sourceRow, [this](const BaseItem* item) {
        if (item == nullptr)
            return false;
        if (!m_uids.isEmpty()) {
            if (m_uids.contains(item->uid()))
                return true;
            // With UIDs set the zoom test above was skipped, so it is made here: at minimum zoom 8
            // and zoom 5 a listed UID still shows, other rows do not.
            if (m_minZoom > m_zoom)
                return false;
        }
        return item->acceptsMapFilter(m_bounds, m_boundsValid, m_mask, m_zoom);
    });
}
