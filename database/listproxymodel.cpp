#include "database/listproxymodel.h"

#include <QDebug>


ListProxyModel::ListProxyModel()
{
    setRecursiveFilteringEnabled(false);
    setDynamicSortFilter(false);
    sort(0, Qt::AscendingOrder);
}

void ListProxyModel::setTextFilter(const QString& text)
{
    qInfo() << "Set list text filter" << text;
    m_text = text.toLower();
    refilter();
}

void ListProxyModel::setTypeFilter(bool visible, int type)
{
    qInfo() << "Set list type filter" << type << "visible" << (visible ? "true" : "false");
    m_mask = ItemSource::withType(m_mask, type, visible);
    refilter();
}

void ListProxyModel::refilter()
{
    // The whole mapping is made again: refiltering row by row removes and
    // inserts each scattered run of rows on its own, far too slow for a
    // keystroke over a few hundred thousand points. A sort alone would keep
    // the old rows.
    m_source.read([this] {
        invalidate();
        sort(0, Qt::AscendingOrder);
        rowCount();
    });
}

void ListProxyModel::refresh()
{
    refilter();
}

bool ListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const
{
    // BaseItem::acceptsSearch with a case-sensitive search: the search text
    // and the filter text are both lower-cased already, and the
    // case-insensitive search costs a third of a keystroke.
    return m_source.test(sourceRow, [this](const BaseItem* item) {
        return item != nullptr && (m_mask & BaseItem::typeBit(item->itemType())) != 0
            && (m_text.isEmpty() || item->search().contains(m_text, Qt::CaseSensitive));
    });
}

bool ListProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return m_order && m_order->lessThan(left.row(), right.row());
}
