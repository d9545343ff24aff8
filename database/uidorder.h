#pragma once

#include "items/basemodel.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

// The place of every row of an item model in case-sensitive UID order,
// ranked once per reset of the model and shared by the lists sorted by UID
// (the order does not depend on their filters). -1 marks a null entry.
class UidOrder : public QObject
{
    Q_OBJECT

public:
    template<typename T>
    explicit UidOrder(BaseModel<T>* model)
        : m_uidAt([model](int row) {
            const T* item = model->itemAt(row);
            return item != nullptr ? item->uid() : QString();
        })
        , m_isNull([model](int row) { return model->itemAt(row) == nullptr; })
        , m_rows([model] { return model->rowCount(); })
        , m_count([model] { return model->count(); })
        , m_gate(model->gate())
    {
        // A rank prepared for exactly the rows the reset is about to show is
        // taken over; otherwise the next comparison ranks again.
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
            m_rank = m_prepared.size() == m_count() ? std::move(m_prepared) : QList<int>();
            m_prepared.clear();
            m_sorted.reset();
        });
    }

    // Ranks the rows the model holds now, for its next reset. Called by the
    // thread that filled the model while it is still busy, so that the GUI
    // thread does not sort hundreds of thousands of UIDs after a load.
    void prepare() { m_prepared = ranks(m_count()); }

    // True when the left row's UID sorts before the right row's; false for
    // a null entry or a row outside the ranked rows.
    bool lessThan(int left, int right) const
    {
        if (m_rank.isEmpty())
            rank();
        if (left < 0 || right < 0 || left >= m_rank.size() || right >= m_rank.size())
            return false;
        const int l = m_rank.at(left);
        const int r = m_rank.at(right);
        return l >= 0 && r >= 0 && l < r;
    }

    // The place of the row in the order, -1 for a null entry or a row
    // outside the ranked rows.
    int place(int row) const
    {
        if (m_rank.isEmpty())
            rank();
        return row >= 0 && row < m_rank.size() ? m_rank.at(row) : -1;
    }

    // Every row but the null entries, in UID order.
    const QList<int>& rows() const;

private:
    void rank() const;
    QList<int> ranks(int rows) const;

    std::function<QString(int)> m_uidAt;
    std::function<bool(int)> m_isNull;
    std::function<int()> m_rows;
    std::function<int()> m_count;
    ReadGate* m_gate;
    mutable QList<int> m_rank;
    mutable std::optional<QList<int>> m_sorted; // rows by place, made from m_rank when asked
    QList<int> m_prepared;
};
