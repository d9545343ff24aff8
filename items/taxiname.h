#pragma once

#include "items/baseitem.h"
#include "utility/geopoint.h"

#include <QChar>
#include <QDataStream>
#include <QGeoCoordinate>
#include <QString>
#include <QVariant>

// The name label of one edge of an airport's taxi-route network, with the
// edge's heading, direction and wingspan class. Never changed after
// construction.
class Taxiname : public BaseItem
{
    Q_OBJECT

public:
    enum Directions {
        OneWay = 0,
        TwoWay = 1,
    };
    Q_ENUM(Directions)

    enum Roles {
        Position = BaseRoleTaxiname,
        Heading,
        Direction,
        Name,
        Tooltip,
    };

    // Any direction number is kept as given.
    Taxiname(const QGeoCoordinate& coordinate, int direction, QChar wingspan, const QString& name, double heading);
    Taxiname(const GeoPoint& coordinate, int direction, QChar wingspan, const QString& name, double heading);

    QGeoCoordinate coordinate() const { return m_coordinate.coordinate(); }
    double heading() const { return m_heading; }
    int direction() const { return m_direction; }
    QChar wingspan() const { return m_wingspan; }
    QString name() const { return m_name; }

    QString directionString() const;
    QString summaryHtml() const;

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;

private:
    GeoPoint m_coordinate;
    double m_heading;
    qint32 m_direction;
    QChar m_wingspan;
    QString m_name;
};

// The record: coordinate, heading, direction, wingspan and name. The reader
// always hands a new item from what it read; the database checks the
// stream after the whole list.
QDataStream& operator<<(QDataStream& stream, const Taxiname* taxiname);
QDataStream& operator>>(QDataStream& stream, Taxiname*& taxiname);
