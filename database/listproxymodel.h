#pragma once

#include "database/itemsource.h"

#include <QList>
#include <QSortFilterProxyModel>
#include <QString>

// A searchable list over an item model: a type mask and a lower-cased text
// filter, rows ordered by UID (case-sensitive). The order of the UIDs does
// not depend on the filter, so it is ranked once per reset of the source.
class ListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    ListProxyModel();

    template<typename T>
    void setItemModel(BaseModel<T>* model)
    {
        m_source.set(model);
        setSourceModel(model);
        connect(model, &QAbstractItemModel::modelReset, this, [this] { m_rank.clear(); });
    }

    Q_INVOKABLE void setTextFilter(const QString& text);
    Q_INVOKABLE void setTypeFilter(bool visible, int type);

    // Filters and sorts every row again (after a load or an import).
    void refresh();

    QString textFilter() const { return m_text; }
    quint32 typeMask() const { return m_mask; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // Refilters, then sorts; deferred to the next refresh while refused.
    void refilter();
    void rank() const;

    QString m_text;
    quint32 m_mask = 0;
    ItemSource m_source;
    // The place of each source row in UID order; empty until needed.
    mutable QList<int> m_rank;
};
