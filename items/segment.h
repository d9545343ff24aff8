#pragma once

#include "items/baseitem.h"

#include <QDataStream>
#include <QString>
#include <QVariant>
#include <QVariantList>

class Point;

// An edge of the route network: a leg of a named route between two points,
// possibly one-way, with optional flight-level limits. The ends belong to
// the database and outlive the segment. Everything the map draws is computed
// once in the constructor; only the texts are built on request.
class Segment : public BaseItem
{
    Q_OBJECT

public:
    enum Types {
        LOW = 1,
        HIGH = 2,
        TRACK = 20,
        PROC = 21,
        DRCT = 22,
    };
    Q_ENUM(Types)

    enum Directions {
        BACKWARD = -1, // the byte 255 in the record
        NONE = 0,
        FORWARD = 1,
    };
    Q_ENUM(Directions)

    enum Roles {
        Code = BaseRoleSegment,
        UidP0,
        UidP1,
        CodeP0,
        CodeP1,
        Direction,
        Type,
        MinLevel,
        MaxLevel,
        Line,
        Tooltip,
        Center,
        Distance,
        ArrowRotation,
        TextRotation,
    };

    Segment(int direction, int type, Point* p0, Point* p1, const QString& route, int minLevel, int maxLevel);

    static double minZoomForType(int type);

    Point* p0() const { return m_p0; }
    Point* p1() const { return m_p1; }
    QString route() const { return m_route; }
    int direction() const { return m_direction; }
    int type() const { return m_segmentType; }
    int minLevel() const { return m_minLevel; }
    int maxLevel() const { return m_maxLevel; }
    double distance() const { return m_distance; }
    int distanceInt() const { return int(m_distance); }
    QVariantList line() const { return m_line; }
    QVariant center() const { return m_center; }
    int arrowRotation() const { return m_arrowRotation; }
    int textRotation() const { return m_textRotation; }

    Point* otherEnd(const Point* point) const;
    bool isForward() const { return m_direction == FORWARD; }
    bool isBackward() const { return m_direction == BACKWARD; }
    bool isBidirectional() const { return m_direction == NONE; }

    bool canDepartFrom(const Point* point) const;
    bool canArriveAt(const Point* point) const;
    bool isConnected(const Point* point, bool outgoing, bool incoming) const;
    bool isConnectedByUid(const QString& uid, bool outgoing, bool incoming) const;
    bool matchesDirection(bool atFirst, bool atSecond, bool outgoing, bool incoming) const;
    bool isHeadingCompatible(int heading, int tolerance) const;

    QString typeString(bool abbreviated) const;
    QString directionString(bool abbreviated) const;
    QString directionIconHtml() const;
    QString levelsString(bool abbreviated) const;
    QString distanceString() const;
    QString description() const;
    QString linkHtml() const;
    QString summaryHtml() const;

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;

private:
    Point* m_p0;
    Point* m_p1;
    QString m_route;
    qint8 m_direction;
    qint8 m_segmentType;
    qint16 m_minLevel;
    qint16 m_maxLevel;
    QVariantList m_line;
    QVariant m_center;
    double m_distance;
    int m_arrowRotation;
    int m_textRotation;
};

// The segment's record in the database file: both end UIDs, route,
// direction, type and levels. The reader resolves the ends in the database,
// so the points must be read first; an end that is missing gives null.
QDataStream& operator<<(QDataStream& stream, const Segment* segment);
QDataStream& operator>>(QDataStream& stream, Segment*& segment);
