#pragma once

#include "items/baseitem.h"
#include "items/basemodel.h"
#include "utility/readgate.h"

#include <functional>

// What a filter proxy reads of its item model: the item at a source row,
// behind the model's read gate. A refilter takes one read around all its
// rows instead of one per row.
class ItemSource
{
public:
    template<typename T>
    void set(BaseModel<T>* model)
    {
        m_itemAt = [model](int row) -> const BaseItem* { return model->itemAt(row); };
        m_gate = model->gate();
    }

    bool refuses() const { return m_gate != nullptr && m_gate->refuses(); }

    // Runs work inside one read; false (and nothing run) when refused.
    template<typename Work>
    bool read(Work work)
    {
        ReadGate::Reading reading(m_gate);
        if (!reading)
            return false;
        ++m_held;
        work();
        --m_held;
        return true;
    }

    // Runs test on the item of the row (null when there is none) inside a
    // read; false when refused.
    template<typename Test>
    bool test(int row, Test test) const
    {
        if (m_held > 0)
            return test(itemAt(row));
        ReadGate::Reading reading(m_gate);
        return reading && test(itemAt(row));
    }

    const BaseItem* itemAt(int row) const { return m_itemAt ? m_itemAt(row) : nullptr; }

    // The type mask with the type's bit set or cleared.
    static quint32 withType(quint32 mask, int type, bool visible)
    {
        return visible ? mask | BaseItem::typeBit(type) : mask & ~BaseItem::typeBit(type);
    }

private:
    std::function<const BaseItem*(int)> m_itemAt;
    ReadGate* m_gate = nullptr;
    int m_held = 0;
};
