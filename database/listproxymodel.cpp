#include "database/listproxymodel.h"

#include <QDebug>

#include <algorithm>
#include <vector>

void ListProxyModel::setModel(QAbstractItemModel* model)
{
    beginResetModel();
    if (sourceModel() != nullptr)
        disconnect(sourceModel(), nullptr, this, nullptr);
    setSourceModel(model);
    m_rows.clear();
    m_stale = true;
    // The item models only ever reset; any other change is taken as one.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        m_rows.clear();
        m_stale = true;
        endResetModel();
    });
    const auto again = [this] { refilter(); };
    connect(model, &QAbstractItemModel::rowsInserted, this, again);
    connect(model, &QAbstractItemModel::rowsRemoved, this, again);
    connect(model, &QAbstractItemModel::rowsMoved, this, again);
    connect(model, &QAbstractItemModel::layoutChanged, this, again);
    connect(model, &QAbstractItemModel::dataChanged, this, [this] {
        if (!m_rows.isEmpty())
            emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, 0));
    });
    endResetModel();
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

void ListProxyModel::refresh()
{
    refilter();
}

void ListProxyModel::refilter()
{
    m_source.read([this] {
        beginResetModel();
        fill();
        endResetModel();
    });
}

void ListProxyModel::ensureRows() const
{
    if (!m_stale)
        return;
    // Refused while the store fills: no rows until the reset that follows.
    m_rows.clear();
    m_stale = false;
    m_source.read([this] { fill(); });
}

void ListProxyModel::fill() const
{
    m_rows.clear();
    m_stale = false;
    if (!m_order)
        return;
    // Tested in the items' own order (in UID order the reads jump all over
    // memory and take three times as long), then taken in UID order.
    const int count = sourceModel()->rowCount();
    std::vector<bool> accepted(size_t(std::max(count, 0)));
    for (int row = 0; row < count; ++row)
        accepted[size_t(row)] = acceptsRow(row);
    for (int row : m_order->rows()) {
        if (row < count && accepted[size_t(row)])
            m_rows.append(row);
    }
}

bool ListProxyModel::acceptsRow(int sourceRow) const
{
    // BaseItem::acceptsSearch with a case-sensitive search: the search text
    // and the filter text are both lower-cased already, and the
    // case-insensitive search costs a third of a keystroke.
    return m_source.test(sourceRow, [this](const BaseItem* item) {
        return item != nullptr && (m_mask & BaseItem::typeBit(item->itemType())) != 0
            && (m_text.isEmpty() || item->search().contains(m_text, Qt::CaseSensitive));
    });
}

int ListProxyModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    ensureRows();
    return int(m_rows.size());
}

int ListProxyModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || sourceModel() == nullptr ? 0 : 1;
}

QModelIndex ListProxyModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= rowCount())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex ListProxyModel::parent(const QModelIndex& /*child*/) const
{
    return QModelIndex();
}

bool ListProxyModel::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && rowCount() > 0;
}

QModelIndex ListProxyModel::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this || sourceModel() == nullptr)
        return QModelIndex();
    ensureRows();
    const int row = proxyIndex.row();
    if (row < 0 || row >= m_rows.size())
        return QModelIndex();
    return sourceModel()->index(m_rows.at(row), 0);
}

QModelIndex ListProxyModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.model() != sourceModel() || !m_order)
        return QModelIndex();
    ensureRows();
    // The rows are in UID order: the place of the source row finds it.
    const int place = m_order->place(sourceIndex.row());
    if (place < 0)
        return QModelIndex();
    const auto it = std::lower_bound(m_rows.cbegin(), m_rows.cend(), place,
                                     [this](int row, int wanted) { return m_order->place(row) < wanted; });
    if (it == m_rows.cend() || *it != sourceIndex.row())
        return QModelIndex();
    return createIndex(int(it - m_rows.cbegin()), 0);
}
