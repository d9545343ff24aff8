#pragma once

#include "database/itemsource.h"
#include "database/uidorder.h"

#include <QSortFilterProxyModel>
#include <QString>

#include <memory>

// A searchable list over an item model: a type mask and a lower-cased text
// filter, rows ordered by UID (case-sensitive).
class ListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    ListProxyModel();

    // The order may be shared with other lists of the same model; without
    // one the list ranks its own.
    template<typename T>
    void setItemModel(BaseModel<T>* model, std::shared_ptr<UidOrder> order = nullptr)
    {
        m_order = order ? std::move(order) : std::make_shared<UidOrder>(model);
        m_source.set(model);
        setSourceModel(model);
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

    QString m_text;
    quint32 m_mask = 0;
    ItemSource m_source;
    std::shared_ptr<UidOrder> m_order;
};
