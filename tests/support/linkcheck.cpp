/*
 * Walks a waypoint list by row, either to compare the entries' neighbour links with it or to join
 * their codes.
 */
#include "support/linkcheck.h"

#include "flightplan/waypoint.h"

#include <QStringList>

QString LinkCheck::brokenLink(const WaypointList& list)
{
    for (int row = 0; row < list.count(); ++row) {
        const Waypoint* entry = list.at(row);
        // Row 0 asks for at(-1) and the last row for at(count), so both must give null for an end
        // without a neighbour.
        if (entry->previousItem() != list.at(row - 1))
            return QStringLiteral("previous of row %1").arg(row);
        if (entry->nextItem() != list.at(row + 1))
            return QStringLiteral("next of row %1").arg(row);
    }
    return QString();
}

QString LinkCheck::codes(const WaypointList& list)
{
    QStringList codes;
    for (const Waypoint* entry : list.list())
        codes << entry->code();
    return codes.join(QLatin1Char(' '));
}
