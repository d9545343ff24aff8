#pragma once

#include <QGeoRectangle>
#include <QList>
#include <QString>

class Airport;
class QRandomGenerator;
class Database;
class Point;
class Segment;

// A world-size store made in code for the measuring programs: about
// 250,000 fixes and navaids, 1,000 airports and 80,000 airway segments on
// 1,000 airways of 80 legs each (a hundredth of the airways, fixes and
// navaids in the quick mode). The same seed gives the same world.
class SyntheticWorld
{
public:
    static constexpr int LegsPerAirway = 80;

    // Fills the store (which must be empty) inside one update bracket. No
    // scattered point or airport falls into the ocean, when one is given.
    explicit SyntheticWorld(Database* database, quint32 seed = 20260101, const QGeoRectangle& ocean = QGeoRectangle());
    ~SyntheticWorld();

    SyntheticWorld(const SyntheticWorld&) = delete;
    SyntheticWorld& operator=(const SyntheticWorld&) = delete;

    // Capital letters, as codes of the data look.
    static QString randomCode(QRandomGenerator& random, int length);

    // The points of one airway in flying order.
    const QList<Point*>& airway(int index) const { return m_airways.at(index); }
    int airwayCount() const { return int(m_airways.size()); }
    const QList<Point*>& airports() const { return m_airports; }
    // Airway points in flying order, airway after airway, the airways taken
    // from all over the store's segment list so that a lookup of a leg's
    // segment meets them at every depth.
    QList<Point*> route(int count) const;
    // An airport a few miles off a route end, added to the store (the caller
    // deletes it), so that a plan climbs and descends along the route.
    static Airport* airportNear(Database& database, const Point* end, double azimuth, const QString& code,
                                int elevation);
    int pointCount() const { return int(m_points.size()); }
    int segmentCount() const { return m_segmentCount; }

private:
    QList<QList<Point*>> m_airways;
    QList<Point*> m_airports;
    QList<Point*> m_points; // every item made, deleted with the world
    QList<Segment*> m_segments;
    int m_segmentCount = 0;
};
