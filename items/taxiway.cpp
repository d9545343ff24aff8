#include "items/taxiway.h"

#include <QDebug>

namespace {

// LOCAL STAND-IN for Runway::surfaceString until the runway class lands.
QString surfaceString(int surface)
{
    switch (surface) {
    case 1:
        return QStringLiteral("asphalt");
    case 2:
        return QStringLiteral("concrete");
    case 3:
        return QStringLiteral("grass");
    case 4:
        return QStringLiteral("dirt");
    case 5:
        return QStringLiteral("gravel");
    case 12:
        return QStringLiteral("lakebed");
    case 13:
        return QStringLiteral("water");
    case 14:
        return QStringLiteral("snow");
    default:
        qWarning() << "Unknown surface type" << surface << "fallback to asphalt";
        return QStringLiteral("asphalt");
    }
}

} // namespace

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
        return surfaceString(m_surface);
    default:
        return BaseItem::data(role);
    }
}

QDataStream& operator<<(QDataStream& stream, const Taxiway* taxiway)
{
    return stream << qint8(taxiway != nullptr ? taxiway->surface() : 0) << static_cast<const BezierPath*>(taxiway);
}

QDataStream& operator>>(QDataStream& stream, Taxiway*& taxiway)
{
    qint8 surface = 0;
    stream >> surface;
    taxiway = new Taxiway(surface);
    return stream >> static_cast<BezierPath*>(taxiway);
}
