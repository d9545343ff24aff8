/*
 * Fills a store from one seeded random stream: airways first, then the plan's fixes, the scattered
 * fixes and navaids, and last the airports with their ground. Since all draws come from the same
 * generator, adding or moving one changes everything made after it. Each item is recorded before
 * it goes to the store, and the destructor deletes the recorded ones. The counts are gathered
 * along the way, and the number of scattered points depends on those already made.
 */
#include "mapviewworld.h"

#include "quickmode.h"
#include "syntheticworld.h"

#include "database/database.h"
#include "items/airport.h"
#include "items/boundary.h"
#include "items/paintlight.h"
#include "items/point.h"
#include "items/runway.h"
#include "items/segment.h"
#include "items/startup.h"
#include "items/taxiname.h"
#include "items/taxiway.h"

#include <QRandomGenerator>

#include <cmath>

namespace {

constexpr double latitudeSpan = 18.0;  // 2,000 km
constexpr double longitudeSpan = 26.0; // 2,000 km at 46 degrees north
constexpr int legsPerAirway = 80;

const auto code = SyntheticWorld::randomCode;

// Even in degrees, not in ground area. The longitude isn't wrapped, so the area mustn't cross the
// 180th meridian.
QGeoCoordinate inside(QRandomGenerator& random, const QGeoRectangle& area)
{
    return QGeoCoordinate(area.bottomLeft().latitude() + random.bounded(area.height()),
                          area.topLeft().longitude() + random.bounded(area.width()));
}

// Metres east and north of a point.
QGeoCoordinate offset(const QGeoCoordinate& origin, double east, double north)
{
    // A degree of longitude shrinks with the cosine of the latitude: at 46 N it is about 77,300 m,
    // so 1,500 m east is about 0.0194 degrees. This doesn't work at the poles, where the cosine is
    // zero.
    return QGeoCoordinate(origin.latitude() + north / 111320.0,
                          origin.longitude() + east / (111320.0 * std::cos(qDegreesToRadians(origin.latitude()))));
}

// Adds four corners from the south-west one, anticlockwise. Only the north-east corner gets a
// second coordinate, a fifth of the size further out: 40 m east and 80 m north for a 200 by 400 m
// pavement. The bounding is updated last, once the nodes are there.
template<typename Path>
Path* outline(Path* path, const QGeoCoordinate& origin, double east, double north, double width, double height,
              bool closed = true)
{
    path->addNode(offset(origin, east, north), QGeoCoordinate());
    path->addNode(offset(origin, east + width, north), QGeoCoordinate());
    path->addNode(offset(origin, east + width, north + height), offset(origin, east + width * 1.2, north + height * 1.2));
    path->addNode(offset(origin, east, north + height), QGeoCoordinate());
    if (closed)
        path->setClosed();
    path->updateBounding();
    return path;
}

} // namespace

QGeoRectangle MapViewWorld::area()
{
    // Top left and bottom right corners: 55 N 5 W and 37 N 21 E.
    return QGeoRectangle(QGeoCoordinate(center().latitude() + latitudeSpan / 2, center().longitude() - longitudeSpan / 2),
                         QGeoCoordinate(center().latitude() - latitudeSpan / 2, center().longitude() + longitudeSpan / 2));
}

QGeoRectangle MapViewWorld::groundArea()
{
    // Four by six degrees is 24 of the area's 468 square degrees, so about 5 percent of the
    // airports, some 770 of 15,000, get ground items.
    return QGeoRectangle(QGeoCoordinate(center().latitude() + 2.0, center().longitude() - 3.0),
                         QGeoCoordinate(center().latitude() - 2.0, center().longitude() + 3.0));
}

MapViewWorld::MapViewWorld(Database* database, quint32 seed)
{
    QRandomGenerator random(seed);
    const QGeoRectangle box = area();
    const int scale = QuickMode::pick(1, 100);
    // Whole-number division: 1,250 airways in full, 12 in the quick mode, which then has 960
    // segments rather than 1,000.
    const int airways = Segments / legsPerAirway / scale;
    const int points = Points / scale;
    const int navaids = Navaids / scale;
    const int airports = Airports / scale;
    // Returns the item with its own type, so the call can wrap a constructor inside a call to the
    // store. An item that bypasses it isn't deleted by the destructor.
    auto keep = [this](auto* item) {
        m_items.append(item);
        return item;
    };
    auto addPoint = [&](Point* point) {
        database->addPoint(keep(point));
        ++m_pointCount;
        return point;
    };
    database->beginUpdate();

    // Airways of neighbouring fixes 10 to 20 NM apart, turning slowly and
    // kept inside the area; LOW and HIGH by turns.
    QList<Segment*> segments;
    for (int a = 0; a < airways; ++a) {
        QGeoCoordinate position = inside(random, box);
        double heading = random.bounded(360.0);
        const QString region = code(random, 2);
        Point* previous = nullptr;
        const QString route = (a % 2 ? QStringLiteral("UN") : QStringLiteral("B")) + QString::number(a);
        const int type = a % 2 ? Segment::HIGH : Segment::LOW;
        // One fix more than legs: 81 fixes for 80 segments.
        for (int i = 0; i <= legsPerAirway; ++i) {
            Point* fix = addPoint(new Point(Point::FIX, position, code(random, 5), QStringLiteral("ENRT"), region,
                                            QString(), 0, QStringLiteral("R   "), 0.0f));
            if (previous)
                segments.append(keep(new Segment(Segment::NONE, type, previous, fix, route, 0, 0)));
            previous = fix;
            // Turns by up to 15 degrees either way per leg.
            heading += random.bounded(30.0) - 15.0;
            QGeoCoordinate next = position.atDistanceAndAzimuth((10.0 + random.bounded(10.0)) * 1852.0, heading);
            // A leg that would leave the area is drawn again from the same position in the
            // opposite direction. The turned heading is kept, so the next legs also lead away from
            // the edge.
            if (!box.contains(next)) {
                heading += 180.0;
                next = position.atDistanceAndAzimuth((10.0 + random.bounded(10.0)) * 1852.0, heading);
            }
            position = next;
        }
    }
    for (Segment* segment : std::as_const(segments))
        database->addSegment(segment);
    m_segmentCount = int(segments.size());

    // The plan's fixes on the diagonal, then the other fixes and the navaids.
    for (int i = 0; i < PlanLength; ++i) {
        // Takes the middle of each of 30 equal parts, from about 0.017 to 0.983 of the diagonal,
        // so no plan fix lies on a corner.
        const double f = (i + 0.5) / PlanLength;
        const QGeoCoordinate position(box.bottomLeft().latitude() + f * box.height(),
                                      box.bottomLeft().longitude() + f * box.width());
        m_plan.append(addPoint(new Point(Point::FIX, position, QStringLiteral("PLN%1").arg(i, 2, 10, QLatin1Char('0')),
                                         QStringLiteral("ENRT"), QStringLiteral("ZZ"), QString(), 0,
                                         QStringLiteral("R   "), 0.0f))
                          ->uid());
    }
    // Airway and plan fixes are already counted, and airports are still to come, so this fills up
    // to the wanted total: 300,000 - 15,000 - 101,280 = 183,720. It must stay above the number of
    // navaids, which are the first of these points.
    const int scattered = points - airports - m_pointCount;
    for (int i = 0; i < scattered; ++i) {
        const bool navaid = i < navaids;
        // Of every five navaids two are VOR, two NDB and one DME: 10,000, 10,000 and 5,000 in
        // full.
        const int type = !navaid ? Point::FIX : (i % 5 < 2 ? Point::VOR : (i % 5 < 4 ? Point::NDB : Point::DME));
        addPoint(new Point(type, inside(random, box), code(random, navaid ? 3 : 5), QStringLiteral("ENRT"),
                           code(random, 2), navaid ? QStringLiteral("Navaid") : QString(), 0,
                           navaid ? QString() : QStringLiteral("R   "), type == Point::NDB ? 350.0f : 113.0f));
    }

    // Airports, with their ground near the centre: a runway, the boundary,
    // pavements, painted lines and lights, signs and gates.
    const QGeoRectangle ground = groundArea();
    for (int i = 0; i < airports; ++i) {
        auto* airport = new Airport(code(random, 4), QStringLiteral("Airport"), int(random.bounded(3000)));
        const QGeoCoordinate position = inside(random, box);
        airport->setPosition(position, QGeoRectangle(offset(position, -1500, 1500), offset(position, 1500, -1500)));
        addPoint(airport);
        // An airport outside the ground area is still a point in the store, but its heading isn't
        // drawn and it gets no ground items.
        if (!ground.contains(position))
            continue;
        ++m_groundAirports;
        const double heading = random.bounded(180.0);
        const QGeoCoordinate end1 = position.atDistanceAndAzimuth(1400, heading);
        const QGeoCoordinate end2 = position.atDistanceAndAzimuth(1400, heading + 180.0);
        // Tens of degrees with two digits: a heading of 93 gives 09 here and 27 for the other end.
        const QString code1 = QString::number(std::max(1, int(std::lround(heading / 10.0)))).rightJustified(2, QLatin1Char('0'));
        const QString code2 = QString::number(int(std::lround(heading / 10.0)) + 18).rightJustified(2, QLatin1Char('0'));
        database->addRunway(keep(new Runway(airport->code(), end1, code1, end2, code2, 1, 1, 1, 0.0f, 0.0f, 45.0f)));
        database->addBoundary(keep(outline(new Boundary(), position, -1500, -1500, 3000, 3000)));
        for (int t = 0; t < 4; ++t)
            database->addTaxiway(keep(outline(new Taxiway(1 + t % 2), position, -600 + 300 * t, 200, 200, 400)));
        for (int p = 0; p < 12; ++p) {
            auto* line = new Paintlight();
            // The two codes vary with different periods to mix the styles: p = 0, 3, 6 and 9 take
            // 3, while p = 0, 4 and 8 take 102, so only the first line has both.
            line->addCode(p % 3 == 0 ? 3 : 1);
            line->addCode(p % 4 == 0 ? 102 : 0);
            database->addPaintlight(keep(outline(line, position, -700 + 100 * p, -300, 80, 500, false)));
        }
        for (int n = 0; n < 6; ++n)
            database->addTaxiname(keep(new Taxiname(offset(position, -500 + 200 * n, 100), n % 3, QChar('E'),
                                                    QStringLiteral("A%1").arg(n), 90.0)));
        for (int s = 0; s < 12; ++s)
            database->addStartup(keep(new Startup(1, 6, offset(position, -550 + 100 * s, 700),
                                                  QStringLiteral("GATE %1").arg(s + 1), 180.0f)));
        // These are the 36 items made above, in the same order. Change a loop and its number here
        // together.
        m_groundCount += 1 + 1 + 4 + 12 + 6 + 12;
    }
    database->endUpdate();
}

// The guarded pointers turn null when an item is destroyed elsewhere, and deleting null does
// nothing, so no item is deleted twice.
MapViewWorld::~MapViewWorld()
{
    // The store never destroys its items.
    for (const QPointer<QObject>& item : std::as_const(m_items))
        delete item.data();
}
