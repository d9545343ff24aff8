#pragma once

#include <QObject>

// An entry that knows its neighbours in an ordered list. The list sets the
// links; an item in no list has none.
class LinkedItem : public QObject
{
    Q_OBJECT

public:
    LinkedItem() = default;
    // Takes the source's links; inserting the copy into a list relinks it.
    LinkedItem(const LinkedItem& other);
    ~LinkedItem() override;

    // Called on a neighbour whose links a removal or a move changed.
    virtual void linksChanged(bool changed);

    LinkedItem* previousItem() const { return m_previous; }
    LinkedItem* nextItem() const { return m_next; }
    bool hasPrevious() const { return m_previous != nullptr; }
    bool hasNext() const { return m_next != nullptr; }
    bool isFirst() const { return m_previous == nullptr; }
    bool isLast() const { return m_next == nullptr; }

    static void setPreviousItem(LinkedItem* item, LinkedItem* previous);
    static void setNextItem(LinkedItem* item, LinkedItem* next);

private:
    LinkedItem* m_previous = nullptr;
    LinkedItem* m_next = nullptr;
};
