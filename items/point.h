#pragma once

#include "items/baseitem.h"

#include <QDataStream>
#include <QGeoCoordinate>
#include <QString>
#include <QVariant>

// A navaid, fix, airport or coordinate point: the node of the route network.
// Every point of type AIRP is an Airport.
class Point : public BaseItem
{
    Q_OBJECT

public:
    enum Types {
        UNKNOWN = 0,
        AIRP = 1,
        NDB = 2,
        VOR = 3,
        ILS = 4,
        LOC = 5,
        GS = 6,
        OM = 7,
        MM = 8,
        IM = 9,
        FIX = 11,
        DMEILS = 12,
        DME = 13,
        COORD = 28,
    };
    Q_ENUM(Types)

    enum Roles {
        Code = BaseRolePoint,
        ListText,
        ComboText,
        Position,
        Type,
        Icon,
        IconOffset,
        TextOffset,
        Tooltip,
        TypeString,
    };

    Point(int type, const QGeoCoordinate& coordinate, const QString& code, const QString& terminal,
          const QString& region, const QString& name, int elevation, const QString& fixType, float frequency);

    // Region "/" terminal "/" code, a part equal to "*" dropped with its separator.
    static QString makeUid(const QString& region, const QString& terminal, const QString& code);
    static double minZoomForType(int type, const QString& code);
    static double minZoomDetailsForType(int type);

    // Replaces the code and rebuilds the UID; search text, description and
    // zoom levels stay as constructed.
    void setCode(const QString& code);

    QString code() const;          // "COORD" for a coordinate point
    QString rawCode() const { return m_code; } // the stored identifier, also for a coordinate point
    QString name() const { return m_name; }
    QString description() const { return m_description; }
    QString terminal() const { return m_terminal; }
    QString region() const { return m_region; }
    QString fixType() const { return m_fixType; }
    bool isEnroute() const { return m_enroute; }
    QString codeAndDescription() const;
    QGeoCoordinate coordinate() const { return m_coordinate; }
    double latitude() const { return m_coordinate.latitude(); }
    double longitude() const { return m_coordinate.longitude(); }
    QString positionString() const;
    int type() const { return m_pointType; }
    int elevation() const { return m_elevation; }
    QString elevationString() const;
    float frequency() const { return m_frequency; }
    QString frequencyString() const;
    QString icon() const;
    QString typeString() const;

    bool isRoutingWaypoint() const;
    bool isTerminalWaypoint() const;

    int bearingTo(const Point* other) const;   // whole degrees, -1 for null
    double distanceTo(const Point* other) const; // nautical miles, 0 for null
    bool isWithinDistance(const Point* other, double minNm, double maxNm) const;
    bool isInDirection(const Point* from, int heading, int tolerance) const;
    bool isInSector(const Point* from, int heading, int tolerance, double minNm, double maxNm) const;

    // Texts (HTML); every value from the data files is escaped where it is inserted.
    QString fixTypeDescription() const;
    QString linkHtml() const;
    QString terminalLinkHtml() const;
    QString summaryHtml() const;
    // The procedures through the point and its outgoing and incoming segments.
    QString connectionsHtml() const;
    // The map-pin link that selects the point of uid: "SELECT>" uid ">".
    static QString selectLinkHtml(const QString& uid);

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;

protected:
    // For the airport extension of the record and the airport's own setters.
    void setRegionField(const QString& region) { m_region = region; }
    void setCoordinateField(const QGeoCoordinate& coordinate);
    // Country name and region prefix, escaped.
    QString regionText() const;

private:
    int textOffset() const;
    QString tooltip() const;

    QString m_code;
    QString m_name;
    QString m_description;
    QGeoCoordinate m_coordinate;
    QVariant m_position;
    QString m_region;
    QString m_terminal;
    qint8 m_pointType;
    qint16 m_elevation;
    float m_frequency;
    QString m_fixType;
    bool m_enroute;

    friend QDataStream& operator<<(QDataStream& stream, const Point* point);
    friend QDataStream& operator>>(QDataStream& stream, Point*& point);
};

// The point's record in the database file; a record of type AIRP carries
// the airport extension (bounding rectangle, ATC list).
QDataStream& operator<<(QDataStream& stream, const Point* point);
QDataStream& operator>>(QDataStream& stream, Point*& point);
