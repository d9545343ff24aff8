/*
 * Lets the map and the database stream handle an airport's outline by adding one role to
 * BezierPath, which does the path work.
 */
#include "items/boundary.h"

Boundary::Boundary()
    : BezierPath(QStringLiteral("NOUID"), QStringLiteral("nosearch"), -1, 10.0, 12.0)
{
}

QHash<int, QByteArray> Boundary::roleNames()
{
    QHash<int, QByteArray> names = BaseItem::roleNames();
    names.insert(Polyline, "role_polyline");
    return names;
}

QVariant Boundary::data(int role) const
{
    if (role == Polyline)
        return polyline();
    return BaseItem::data(role);
}

QDataStream& operator<<(QDataStream& stream, const Boundary* boundary)
{
    // The cast selects the BezierPath writer; without it this operator would call itself
    // endlessly.
    return stream << static_cast<const BezierPath*>(boundary);
}

QDataStream& operator>>(QDataStream& stream, Boundary*& boundary)
{
    boundary = new Boundary();
    return stream >> static_cast<BezierPath*>(boundary);
}
