#pragma once

#include <QByteArray>
#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include "utility/geobounds.h"

// Base of every navigation item held by the database lists: identity,
// map extent, search text, zoom levels and the type bit of the visibility
// masks. Items are numerous, so it adds no virtual functions: each class
// hides data() and roleNames() with its own and BaseModel<T> calls them
// through the static type.
class BaseItem : public QObject
{
    Q_OBJECT

public:
    enum Roles {
        UID = 0x1FFFF,
        Bounding,
        Search,
        MinZoom,
        MinZoomDetails,
        BaseRoleAirport = (1 << 20) | 0xFFFF,
        BaseRoleBounday = (2 << 20) | 0xFFFF,
        BaseRolePoint = (3 << 20) | 0xFFFF,
        BaseRoleProcedure = (4 << 20) | 0xFFFF,
        BaseRoleRecord = (5 << 20) | 0xFFFF,
        BaseRoleRunway = (6 << 20) | 0xFFFF,
        BaseRoleSegment = (7 << 20) | 0xFFFF,
        BaseRoleTaxiway = (8 << 20) | 0xFFFF,
        BaseRoleTaxiname = (9 << 20) | 0xFFFF,
        BaseRoleWaypoint = (10 << 20) | 0xFFFF,
        BaseRolePaintlight = (11 << 20) | 0xFFFF,
        BaseRoleStartup = (12 << 20) | 0xFFFF,
        BaseRoleFlightPlan = (13 << 20) | 0xFFFF,
    };
    Q_ENUM(Roles)

    BaseItem(const QString& uid, const QString& search, int type, double minzoom, double minzoomDetails);

    QString uid() const { return m_uid; }
    void setUid(const QString& uid) { m_uid = uid; }

    QGeoRectangle bounding() const { return m_bounding.rectangle(); }
    void setBounding(const QGeoRectangle& bounding) { m_bounding = GeoBounds::from(bounding); }
    void setBounding(const GeoBounds& bounding) { m_bounding = bounding; }
    // A square of 0.001 degree centred on the position.
    void setBoundingPoint(const QGeoCoordinate& centre);
    void setBoundingPoint(double latitude, double longitude);

    QString search() const { return m_search; }
    double minzoom() const { return m_minzoom; }
    double minzoomDetails() const { return m_minzoomDetails; }
    int itemType() const { return m_type; }

    // The bit of a 32-bit type mask that a type selects; type -1 (runways,
    // ground items) selects bit 31. Masking keeps negative types defined.
    static constexpr quint32 typeBit(int type) { return quint32(1) << (type & 31); }

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;

    bool acceptsMapFilter(const QGeoRectangle& visible, quint32 typeMask, double zoom) const;
    // The same with the visible rectangle taken apart once for all items.
    bool acceptsMapFilter(const GeoBounds& visible, bool visibleValid, quint32 typeMask, double zoom) const;
    bool acceptsSearch(const QString& pattern, quint32 typeMask) const;

    // One icon-font glyph as the element that the texts embed and
    // RichText::removeIcons strips.
    static QString glyph(char16_t codePoint);

    // The UID to try after uid was found taken: A gives A_1, A_1 gives A_1_2.
    static QString nextUid(const QString& uid);

private:
    QString m_uid;
    // Plain numbers: tested for every item at every map move.
    GeoBounds m_bounding;
    QString m_search;
    double m_minzoom;
    double m_minzoomDetails;
    int m_type;
};

// Narrowing into the 8- and 16-bit fields of the records: out-of-range
// values become the nearest limit, with a warning.
int checkInt8(int value);
int checkInt16(int value);
int checkUInt8(int value);
int checkUInt16(int value);
