/*
 * Keeps the order of the waypoints twice, as rows of a list and as links between the entries, and
 * mends both on every edit. Rows outside the list read as nullptr, so the two ends are linked by
 * the same steps as the middle. Removing and moving also tell the entries whose links changed;
 * inserting does not.
 */
#include "flightplan/waypointlist.h"

#include "flightplan/waypoint.h"

Waypoint* WaypointList::at(int row) const
{
    return row >= 0 && row < m_list.size() ? m_list.at(row) : nullptr;
}

// When a point occurs more than once, the lowest row is returned, even if the waypoint passed in
// is a later entry.
int WaypointList::indexOf(const Waypoint* waypoint) const
{
    if (waypoint == nullptr)
        return -1;
    for (int row = 0; row < m_list.size(); ++row) {
        const Waypoint* entry = m_list.at(row);
        if (entry != nullptr && entry->point() == waypoint->point())
            return row;
    }
    return -1;
}

int WaypointList::indexOfUid(const QString& uid) const
{
    for (int row = 0; row < m_list.size(); ++row) {
        const Waypoint* entry = m_list.at(row);
        if (entry != nullptr && entry->uid() == uid)
            return row;
    }
    return -1;
}

// Links the entry at row both ways to the entries around it.
void WaypointList::link(int row)
{
    Waypoint* previous = at(row - 1);
    Waypoint* entry = at(row);
    Waypoint* next = at(row + 1);
    LinkedItem::setNextItem(previous, entry);
    LinkedItem::setPreviousItem(entry, previous);
    LinkedItem::setNextItem(entry, next);
    LinkedItem::setPreviousItem(next, entry);
}

void WaypointList::insert(int row, Waypoint* waypoint)
{
    m_list.insert(row, waypoint);
    link(row);
}

void WaypointList::removeAt(int row)
{
    m_list.removeAt(row);
    Waypoint* previous = at(row - 1);
    // The former next entry has moved up to row by now.
    Waypoint* next = at(row);
    LinkedItem::setNextItem(previous, next);
    LinkedItem::setPreviousItem(next, previous);
    if (previous != nullptr)
        previous->linksChanged(true);
}

void WaypointList::move(int from, int to)
{
    // Closes the gap at from while the old rows still hold; link(to) then joins the new place, and
    // with from equal to to it restores the links just bridged.
    Waypoint* p = at(from - 1);
    Waypoint* n = at(from + 1);
    LinkedItem::setNextItem(p, n);
    LinkedItem::setPreviousItem(n, p);
    if (from != to)
        m_list.move(from, to);
    Waypoint* q = at(to - 1);
    Waypoint* m = at(to);
    Waypoint* r = at(to + 1);
    link(to);
    // Entries can repeat here: moving row 0 of A, B, C to row 1 makes both n and q B, which is
    // told twice.
    for (Waypoint* changed : {p, n, q, m, r}) {
        if (changed != nullptr)
            changed->linksChanged(true);
    }
}

void WaypointList::clear()
{
    for (Waypoint* entry : std::as_const(m_list))
        delete entry;
    m_list.clear();
}
