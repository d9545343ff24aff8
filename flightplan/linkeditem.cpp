/*
 * Keeps an item's two neighbour links; the static setters ignore a null item and change one side
 * only, so a caller must link both neighbours.
 */
#include "flightplan/linkeditem.h"

LinkedItem::LinkedItem(const LinkedItem& other)
    : QObject()
    , m_previous(other.m_previous)
    , m_next(other.m_next)
{
}

LinkedItem::~LinkedItem()
{
    m_previous = nullptr;
    m_next = nullptr;
}

void LinkedItem::linksChanged(bool /*changed*/)
{
}

void LinkedItem::setPreviousItem(LinkedItem* item, LinkedItem* previous)
{
    if (item != nullptr)
        item->m_previous = previous;
}

void LinkedItem::setNextItem(LinkedItem* item, LinkedItem* next)
{
    if (item != nullptr)
        item->m_next = next;
}
