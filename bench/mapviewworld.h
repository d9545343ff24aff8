#pragma once

#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class Database;

// A store at the density of a busy region, made in code for the map view's
// measurements: 300,000 points (fixes, about 25,000 VOR, DME and NDB,
// 15,000 airports) over 2,000 x 2,000 km, 100,000 LOW and HIGH airway
// segments between neighbouring fixes, and the airport ground of every
// airport near the centre, where the map is panned (a hundredth of the
// items in the quick mode). The same seed gives the same store.
class MapViewWorld
{
public:
    static constexpr int Points = 300000;
    static constexpr int Navaids = 25000;
    static constexpr int Airports = 15000;
    static constexpr int Segments = 100000;
    static constexpr int PlanLength = 30;

    // Fills the store (which must be empty) inside one update bracket.
    explicit MapViewWorld(Database* database, quint32 seed = 20261226);
    ~MapViewWorld();

    MapViewWorld(const MapViewWorld&) = delete;
    MapViewWorld& operator=(const MapViewWorld&) = delete;

    static QGeoCoordinate center() { return QGeoCoordinate(46.0, 8.0); }
    // About 2,000 km on each side.
    static QGeoRectangle area();
    // Where airports get their ground items: the pan path at zoom 10 and more.
    static QGeoRectangle groundArea();

    // Fixes on the area's diagonal, in flying order.
    const QStringList& planUids() const { return m_plan; }
    int pointCount() const { return m_pointCount; }
    int segmentCount() const { return m_segmentCount; }
    int groundItemCount() const { return m_groundCount; }
    int groundAirportCount() const { return m_groundAirports; }

private:
    QList<QPointer<QObject>> m_items; // every item made, deleted with the world
    QStringList m_plan;
    int m_pointCount = 0;
    int m_segmentCount = 0;
    int m_groundCount = 0;
    int m_groundAirports = 0;
};
