#include "database/listproxymodel.h"

#include <QDebug>

#include <algorithm>
#include <climits>
#include <numeric>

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
    // A sort alone keeps the old rows: filter first.
    m_source.read([this] {
        invalidateRowsFilter();
        sort(0, Qt::AscendingOrder);
    });
}

void ListProxyModel::refresh()
{
    m_source.read([this] {
        invalidate();
        sort(0, Qt::AscendingOrder);
    });
}

bool ListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const
{
    return m_source.test(sourceRow, [this](const BaseItem* item) {
        return item != nullptr && item->acceptsSearch(m_text, m_mask);
    });
}

bool ListProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int l = left.row();
    const int r = right.row();
    return m_source.test(l, [&](const BaseItem* leftItem) {
        if (leftItem == nullptr || m_source.itemAt(r) == nullptr)
            return false;
        if (l >= m_rank.size() || r >= m_rank.size())
            rank();
        return m_rank.at(l) < m_rank.at(r);
    });
}

void ListProxyModel::rank() const
{
    const int rows = sourceModel() != nullptr ? sourceModel()->rowCount() : 0;
    QList<QString> uids(rows);
    QList<int> order(rows);
    std::iota(order.begin(), order.end(), 0);
    for (int row = 0; row < rows; ++row) {
        if (const BaseItem* item = m_source.itemAt(row))
            uids[row] = item->uid();
    }
    std::stable_sort(order.begin(), order.end(), [&uids](int a, int b) {
        return QString::compare(uids.at(a), uids.at(b), Qt::CaseSensitive) < 0;
    });
    m_rank = QList<int>(rows, INT_MAX);
    for (int place = 0; place < rows; ++place)
        m_rank[order.at(place)] = place;
}
