/*
 * Builds a random world in a store: airway fixes, the segments between them, scattered points up
 * to a fixed total, then airports. One seeded generator feeds every draw, so adding or moving a
 * draw changes what is made after it. The constructor keeps each item for the destructor to
 * delete. Afterwards route() strings airways together into a long path, and airportNear() adds an
 * airport that the world does not own.
 */
#include "syntheticworld.h"

#include "quickmode.h"

#include "database/database.h"
#include "items/airport.h"
#include "items/point.h"
#include "items/segment.h"

#include <QGeoCoordinate>
#include <QRandomGenerator>

QString SyntheticWorld::randomCode(QRandomGenerator& random, int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar(char16_t(u'A' + random.bounded(26)));
    return text;
}

namespace {

const auto code = SyntheticWorld::randomCode;

QGeoCoordinate somewhere(QRandomGenerator& random, const QGeoRectangle& ocean = QGeoRectangle())
{
    QGeoCoordinate position;
    // Draws again while the position lies in the ocean; an invalid rectangle, the default, accepts
    // the first draw. The ocean must leave part of the band between 70 degrees south and north
    // free, or this never ends.
    do
        position = QGeoCoordinate(random.bounded(140.0) - 70.0, random.bounded(360.0) - 180.0);
    while (ocean.isValid() && ocean.contains(position));
    return position;
}

} // namespace

SyntheticWorld::SyntheticWorld(Database* database, quint32 seed, const QGeoRectangle& ocean)
{
    QRandomGenerator random(seed);
    QList<Segment*>& segments = m_segments;
    const int scale = QuickMode::pick(1, 100);
    database->beginUpdate();

    // Airways wander 30 to 60 NM a leg on a slowly turning heading.
    for (int a = 0; a < 1000 / scale; ++a) {
        QList<Point*> chain;
        QGeoCoordinate position = somewhere(random);
        double heading = random.bounded(360.0);
        const QString region = code(random, 2);
        // One fix more than legs: 81 fixes bound 80 segments.
        for (int i = 0; i <= LegsPerAirway; ++i) {
            auto* fix = new Point(Point::FIX, position, code(random, 5), QStringLiteral("ENRT"), region, QString(), 0,
                                  QStringLiteral("R   "), 0.0f);
            database->addPoint(fix);
            m_points.append(fix);
            chain.append(fix);
            heading += random.bounded(40.0) - 20.0;
            position = position.atDistanceAndAzimuth((30.0 + random.bounded(30.0)) * 1852.0, heading);
            // Turns back towards the equator; the new heading counts from the next leg on.
            if (position.latitude() > 80.0 || position.latitude() < -80.0)
                heading += 180.0;
        }
        // Odd airways are high and even ones low: 7 becomes UN7, 8 becomes B8.
        const QString route = (a % 2 ? QStringLiteral("UN") : QStringLiteral("B")) + QString::number(a);
        const int type = a % 2 ? Segment::HIGH : Segment::LOW;
        for (int i = 0; i < LegsPerAirway; ++i)
            segments.append(new Segment(Segment::NONE, type, chain.at(i), chain.at(i + 1), route, 0, 0));
        m_airways.append(chain);
    }
    for (Segment* segment : std::as_const(segments))
        database->addSegment(segment);
    m_segmentCount = int(segments.size());

    // The rest of the fixes and the navaids, scattered.
    const int scattered = 250000 / scale - int(m_points.size());
    for (int i = 0; i < scattered; ++i) {
        // Of every ten points one is a VOR, one an NDB, one a DME and seven are fixes.
        const int kind = i % 10;
        const int type = kind == 0 ? Point::VOR : (kind == 1 ? Point::NDB : (kind == 2 ? Point::DME : Point::FIX));
        auto* point = new Point(type, somewhere(random, ocean), code(random, type == Point::FIX ? 5 : 3),
                                QStringLiteral("ENRT"), code(random, 2), QStringLiteral("Navaid"), 0,
                                type == Point::FIX ? QStringLiteral("R   ") : QString(),
                                type == Point::NDB ? 350.0f : 113.0f);
        database->addPoint(point);
        m_points.append(point);
    }
    // Not divided by the scale, so the quick mode makes as many airports as the full one.
    for (int i = 0; i < 1000; ++i) {
        auto* airport = new Airport(code(random, 4), QStringLiteral("Airport"), int(random.bounded(3000)));
        const QGeoCoordinate position = somewhere(random, ocean);
        airport->setPosition(position, QGeoRectangle(position, 0.01, 0.01));
        database->addPoint(airport);
        m_points.append(airport);
        m_airports.append(airport);
    }
    database->endUpdate();
}

SyntheticWorld::~SyntheticWorld()
{
    // The store never destroys its items; the world outlives it in the programs.
    qDeleteAll(m_segments);
    // Airports are in this list too, so m_airports must not be deleted as well.
    qDeleteAll(m_points);
}

QList<Point*> SyntheticWorld::route(int count) const
{
    QList<Point*> points;
    // The step of 37 shares no factor with 1000 or 10 airways, so no airway repeats before all
    // have been used. With 10 airways the first indexes are 0, 7 and 4.
    for (int k = 0; points.size() < count; ++k) {
        for (Point* point : airway((500 + 37 * k) % airwayCount())) {
            if (points.size() == count)
                break;
            points.append(point);
        }
    }
    return points;
}

Airport* SyntheticWorld::airportNear(Database& database, const Point* end, double azimuth, const QString& code,
                                     int elevation)
{
    // Eight nautical miles, given in metres.
    const QGeoCoordinate position = end->coordinate().atDistanceAndAzimuth(8 * 1852.0, azimuth);
    auto* airport = new Airport(code, code, elevation);
    airport->setPosition(position, QGeoRectangle(position, 0.01, 0.01));
    database.addPoint(airport);
    return airport;
}
