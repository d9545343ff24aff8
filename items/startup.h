#pragma once

#include "items/baseitem.h"
#include "utility/geopoint.h"

#include <QDataStream>
#include <QGeoCoordinate>
#include <QString>
#include <QVariant>

// A start-up location of an airport: a gate, hangar, tie-down or other spot
// where a flight may begin, with the airplane kinds it takes. Never changed
// after construction.
class Startup : public BaseItem
{
    Q_OBJECT

public:
    enum Types {
        Gate = 1,
        Hangar = 2,
        Misc = 3,
        TieDown = 4,
    };

    enum Airplanes {
        Heavy = 2,
        Jets = 4,
        Turboprops = 8,
        Props = 16,
        Helos = 32,
    };

    enum Roles {
        Position = BaseRoleStartup,
        Heading,
        Code,
        Tooltip,
    };

    Startup(int type, int airplanes, const QGeoCoordinate& coordinate, const QString& name, float heading);
    Startup(int type, int airplanes, const GeoPoint& coordinate, const QString& name, float heading);

    int type() const { return m_startupType; }
    int airplanes() const { return m_airplanes; }
    QGeoCoordinate coordinate() const { return m_coordinate.coordinate(); }
    float heading() const { return m_heading; }
    QString name() const { return m_name; }

    static QString typeString(int type);
    static QString airplanesString(int airplanes);
    // Decoders of the airport file's words; an unknown type word gives 0
    // with a warning.
    static int typeFromString(const QString& word);
    static int airplanesFromString(const QString& text);

    QString summaryHtml() const;

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;

private:
    qint8 m_startupType;
    qint8 m_airplanes;
    GeoPoint m_coordinate;
    float m_heading;
    QString m_name;
};

// The record: type, airplanes, coordinate, heading and name. The reader
// always hands a new item from what it read; the database checks the
// stream after the whole list.
QDataStream& operator<<(QDataStream& stream, const Startup* startup);
QDataStream& operator>>(QDataStream& stream, Startup*& startup);
