#pragma once

#include "database/itemsource.h"

#include <QGeoRectangle>
#include <QSortFilterProxyModel>
#include <QStringList>

// One layer of the map over an item model: the visible rectangle and zoom,
// the layer's minimum zoom, a type mask, and UIDs that always pass. Rows
// keep the source order.
class MapProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    MapProxyModel();

    template<typename T>
    void setItemModel(BaseModel<T>* model)
    {
        m_source.set(model);
        setSourceModel(model);
    }

    void setMinZoom(double zoom);
    Q_INVOKABLE void setGeoFilter(const QGeoRectangle& rectangle, double zoom);
    Q_INVOKABLE void setTypeFilter(bool visible, int type);
    // The airport ground items (type -1).
    Q_INVOKABLE void setTypeFilter(bool visible);
    Q_INVOKABLE void setUidFilter(const QStringList& uids);

    // Filters every row again (after a load or an import).
    void refresh();

    double minZoom() const { return m_minZoom; }
    QGeoRectangle rectangle() const { return m_rectangle; }
    double zoom() const { return m_zoom; }
    quint32 typeMask() const { return m_mask; }
    QStringList uidFilter() const { return m_uids; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // Deferred to the next refresh while refused.
    void refilter();

    double m_minZoom = 0.0;
    QGeoRectangle m_rectangle;
    GeoBounds m_bounds;
    bool m_boundsValid = false;
    double m_zoom = 0.0;
    quint32 m_mask = 0;
    QStringList m_uids;
    ItemSource m_source;
};
