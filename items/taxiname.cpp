/*
 * Builds the name labels of taxi-route edges, gives their values out as model roles and an HTML
 * tooltip, and streams them. Both constructors end in the one taking a GeoPoint, which also sets
 * the bounding point. Nothing changes afterwards, so the tooltip can be rebuilt on request from
 * the same fields. The stream operators must agree on field order and widths.
 */
#include "items/taxiname.h"
#include "utility/sharedtexts.h"

#include "utility/richtext.h"

#include <QDebug>

Taxiname::Taxiname(const QGeoCoordinate& coordinate, int direction, QChar wingspan, const QString& name,
                   double heading)
    : Taxiname(GeoPoint::from(coordinate), direction, wingspan, name, heading)
{
}

Taxiname::Taxiname(const GeoPoint& coordinate, int direction, QChar wingspan, const QString& name, double heading)
    : BaseItem(QStringLiteral("NOUID"), QStringLiteral("nosearch"), -1, 14.0, 14.0)
    , m_coordinate(coordinate)
    , m_heading(heading)
    , m_direction(direction)
    , m_wingspan(wingspan)
    , m_name(name)
{
    setBoundingPoint(coordinate.latitude, coordinate.longitude);
}

QString Taxiname::directionString() const
{
    switch (m_direction) {
    case OneWay:
        return QStringLiteral("One-way");
    case TwoWay:
        return QStringLiteral("Two-way");
    default:
        // Numbers other than 0 and 1 are stored as given and simply have no text.
        return QString();
    }
}

QString Taxiname::summaryHtml() const
{
    RichText text;
    text.addH1(tr("Taxiway"));
    text.beginParagraph();
    text.addItem(tr("Name"), RichText::escape(m_name), RichText::LineBreak);
    text.addItem(tr("Direction"), directionString(), RichText::LineBreak);
    // The QChar is made a QString for escaping; it too comes from data and could be a markup
    // character.
    text.addItem(tr("Wingspan"), RichText::escape(QString(m_wingspan)));
    text.endParagraph();
    return text.html();
}

QHash<int, QByteArray> Taxiname::roleNames()
{
    QHash<int, QByteArray> names = BaseItem::roleNames();
    names.insert(Position, "role_position");
    names.insert(Heading, "role_heading");
    names.insert(Direction, "role_direction");
    names.insert(Name, "role_name");
    names.insert(Tooltip, "role_tooltip");
    return names;
}

QVariant Taxiname::data(int role) const
{
    switch (role) {
    case Position:
        return QVariant::fromValue(coordinate());
    case Heading:
        return m_heading;
    case Direction:
        return int(m_direction);
    case Name:
        return m_name;
    case Tooltip:
        return summaryHtml();
    default:
        return BaseItem::data(role);
    }
}

QDataStream& operator<<(QDataStream& stream, const Taxiname* taxiname)
{
    if (taxiname == nullptr) {
        // A list entry must always take a record, or the rest of the stream shifts.
        qWarning() << "Writing an empty record for a null taxiway name";
        // Being non-null, it takes the normal branch, so a null entry has the same fields as a
        // real one.
        static const Taxiname empty(QGeoCoordinate(), Taxiname::TwoWay, QChar(), QString(), 0.0);
        return stream << &empty;
    }
    // The direction goes out as a fixed 32-bit value, matching the qint32 of the reader.
    return stream << taxiname->coordinate() << taxiname->heading() << qint32(taxiname->direction())
                  << taxiname->wingspan() << taxiname->name();
}

QDataStream& operator>>(QDataStream& stream, Taxiname*& taxiname)
{
    GeoPoint coordinate;
    double heading = 0.0;
    qint32 direction = 0;
    QChar wingspan;
    QString name;
    stream >> coordinate >> heading >> direction >> wingspan >> SharedTexts::into(name);
    // The caller takes over the new item; whatever the pointer held before is overwritten, not
    // deleted.
    taxiname = new Taxiname(coordinate, direction, wingspan, name, heading);
    return stream;
}
