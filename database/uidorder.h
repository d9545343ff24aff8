#pragma once

#include "items/basemodel.h"

#include <QList>
#include <QObject>

#include <functional>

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
        , m_gate(model->gate())
    {
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_rank.clear(); });
    }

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

private:
    void rank() const;

    std::function<QString(int)> m_uidAt;
    std::function<bool(int)> m_isNull;
    std::function<int()> m_rows;
    ReadGate* m_gate;
    mutable QList<int> m_rank;
};
