/*
 * Gives paved airport surfaces their model roles and their record, leaving the outline to
 * BezierPath.
 */
#include "items/taxiway.h"

#include "items/runway.h"

Taxiway::Taxiway(int surface)
    : BezierPath(QString(), QStringLiteral("nosearch"), -1, 10.0, 12.0)
    , m_surface(qint8(checkInt8(surface)))
{
}

QHash<int, QByteArray> Taxiway::roleNames()
{
    QHash<int, QByteArray> names = BaseItem::roleNames();
    names.insert(Surface, "role_surface");
    names.insert(Polyline, "role_polyline");
    names.insert(Color, "role_color");
    return names;
}

QVariant Taxiway::data(int role) const
{
    switch (role) {
    case Surface:
        return int(m_surface);
    case Polyline:
        return polyline();
    case Color:
        return Runway::surfaceString(m_surface);
    default:
        return BaseItem::data(role);
    }
}

QDataStream& operator<<(QDataStream& stream, const Taxiway* taxiway)
{
    // The cast picks the BezierPath writer; without it this operator would call itself without
    // end. A null still writes its surface byte, as 0.
    return stream << qint8(taxiway != nullptr ? taxiway->surface() : 0) << static_cast<const BezierPath*>(taxiway);
}

QDataStream& operator>>(QDataStream& stream, Taxiway*& taxiway)
{
    qint8 surface = 0;
    stream >> surface;
    // The constructor needs the surface, so that is read first; the path part then fills the new
    // object in place.
    taxiway = new Taxiway(surface);
    return stream >> static_cast<BezierPath*>(taxiway);
}
