#pragma once

#include <QList>
#include <QString>

class Waypoint;

// The plan's waypoints in flying order, each linked to its neighbours.
// insert, removeAt and move keep entry r's previous at r-1 and its next at
// r+1; callers check the rows. Only clear destroys entries.
class WaypointList
{
public:
    int count() const { return int(m_list.size()); }
    bool isEmpty() const { return m_list.isEmpty(); }
    Waypoint* at(int row) const;
    Waypoint* first() const { return m_list.isEmpty() ? nullptr : m_list.first(); }
    Waypoint* last() const { return m_list.isEmpty() ? nullptr : m_list.last(); }
    const QList<Waypoint*>& list() const { return m_list; }

    // By the waypoint's point (pointer identity), not by the waypoint.
    bool contains(const Waypoint* waypoint) const { return indexOf(waypoint) >= 0; }
    int indexOf(const Waypoint* waypoint) const;
    // By the point's UID, case-sensitive.
    bool containsUid(const QString& uid) const { return indexOfUid(uid) >= 0; }
    int indexOfUid(const QString& uid) const;

    void insert(int row, Waypoint* waypoint);
    // The removed entry keeps its old links; the caller decides its fate.
    void removeAt(int row);
    void move(int from, int to);
    void clear();

private:
    void link(int row);

    QList<Waypoint*> m_list;
};
