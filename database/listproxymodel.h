#pragma once

#include "database/itemsource.h"
#include "database/uidorder.h"

#include <QAbstractProxyModel>
#include <QList>
#include <QString>

#include <memory>

// A searchable list over an item model: a type mask and a lower-cased text
// filter, rows ordered by UID (case-sensitive). The rows are taken in the
// UID order ranked once per reset of the item model, so a filter change is
// one pass over the rows and never a sort.
class ListProxyModel : public QAbstractProxyModel
{
    Q_OBJECT

public:
    ListProxyModel() = default;

    // The order may be shared with other lists of the same model; without
    // one the list ranks its own.
    template<typename T>
    void setItemModel(BaseModel<T>* model, std::shared_ptr<UidOrder> order = nullptr)
    {
        m_order = order ? std::move(order) : std::make_shared<UidOrder>(model);
        m_source.set(model);
        setModel(model);
    }

    Q_INVOKABLE void setTextFilter(const QString& text);
    Q_INVOKABLE void setTypeFilter(bool visible, int type);

    // Filters every row again (after a load or an import).
    void refresh();

    QString textFilter() const { return m_text; }
    quint32 typeMask() const { return m_mask; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

protected:
    bool acceptsRow(int sourceRow) const;

private:
    void setModel(QAbstractItemModel* model);
    // Filters again; left to the next refresh while refused.
    void refilter();
    // The rows of the current filters after a reset of the item model,
    // made at the first read.
    void ensureRows() const;
    void fill() const;

    QString m_text;
    quint32 m_mask = 0;
    mutable ItemSource m_source; // its reads count themselves
    std::shared_ptr<UidOrder> m_order;
    mutable QList<int> m_rows; // source rows in UID order
    mutable bool m_stale = false;
};
