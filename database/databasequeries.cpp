// The static lookups of the store. None takes the lock; each first passes
// the read gate, so that a thread other than the one filling the store is
// answered null, empty, false or -1 instead of reading lists that grow.

#include "database/database.h"

#include "items/airport.h"

#include <QDebug>
#include <QRandomGenerator64>

#include <algorithm>
#include <cmath>

namespace {

// The starting best of the nearest searches, 2^31 - 1: a candidate has to be closer than this to
// be chosen, so without candidates the choice stays null.
constexpr double NoDistance = 2147483647.0;

template<typename T>
T* findByUid(const BaseModel<T>& model, const QString& uid, bool warn, const char* kind)
{
    T* found = model.item(uid);
    if (found == nullptr && warn)
        qWarning() << kind << "with UID" << uid << "not found in database!";
    return found;
}

// Walks a list in row order, skipping null entries and reading the length
// again after each entry; visit returns true to stop.
template<typename T, typename Visit>
void walk(const BaseModel<T>& model, Visit visit)
{
    const QList<T*>& items = model.items();
    // An index, unlike an iterator, stays valid when an entry is appended during a visit and the
    // list moves its storage.
    for (qsizetype row = 0; row < items.size(); ++row) {
        T* item = items.at(row);
        if (item != nullptr && visit(item))
            return;
    }
}

bool isAirportWithIcaoCode(const Point* point)
{
    return point->type() == Point::AIRP && Airport::isIcaoCode(point->code());
}

// Airport::hasSuitableRunway, for any point of type AIRP.
bool hasSuitableRunway(const Point* airport)
{
    // Database::runways walks the whole runway list, so this test is costly; nearestAirport makes
    // it last, after its cheaper ones.
    const QList<Runway*> runways = Database::runways(airport);
    return std::any_of(runways.cbegin(), runways.cend(), [](const Runway* runway) { return runway->isPavedAndLong(); });
}

// The distinct entry or exit UIDs of the procedures in order, resolved.
QList<Point*> endPoints(const QList<Procedure*>& procedures, bool exits)
{
    QList<Point*> points;
    for (const Procedure* procedure : procedures) {
        const QStringList uids = exits ? procedure->outputsHtml(false) : procedure->inputsHtml(false);
        for (const QString& uid : uids) {
            Point* point = Database::point(uid, true);
            // The linear contains keeps the points in the order first seen: exits A, B of one
            // procedure and B, C of the next give A, B, C.
            if (point != nullptr && !points.contains(point))
                points.append(point);
        }
    }
    return points;
}

} // namespace

// A null result means either an unknown UID or a refused reading. Only the unknown UID is logged,
// and only with warn set, since a refusal returns before findByUid is reached.
Point* Database::point(const QString& uid, bool warn)
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading)
        return nullptr;
    return findByUid(db->m_points, uid, warn, "Point");
}

Procedure* Database::procedure(const QString& uid, bool warn)
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading)
        return nullptr;
    return findByUid(db->m_procedures, uid, warn, "Procedure");
}

Point* Database::pointByUid(QString uid, bool warn)
{
    return point(uid, warn);
}

Point* Database::airport(const QString& code, bool warn)
{
    return point(Airport::uidFromCode(code), warn);
}

Point* Database::pointAt(int row)
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    return reading ? db->m_points.itemAt(row) : nullptr;
}

int Database::pointRow(const QString& uid)
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    return reading ? db->m_points.row(uid) : -1;
}

Segment* Database::segment(const QString& uid, bool warn)
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading)
        return nullptr;
    return findByUid(db->m_segments, uid, warn, "Segment");
}

Segment* Database::segmentAt(int row)
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    return reading ? db->m_segments.itemAt(row) : nullptr;
}

Point* Database::segmentStart(const Segment* segment)
{
    return segment != nullptr ? segment->p0() : nullptr;
}

Point* Database::segmentEnd(const Segment* segment)
{
    return segment != nullptr ? segment->p1() : nullptr;
}

// Gathers the segments at a point, from the index when indexedSegments can answer and from a walk
// of all segments otherwise. Both ways apply the same isConnected test, so the index merely
// narrows the candidates.
QList<Segment*> Database::segments(const Point* point, bool outgoing, bool incoming)
{
    QList<Segment*> connected;
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading || point == nullptr)
        return connected;
    QList<Segment*> ends;
    // An answer from the index is taken as complete: even an empty list returns without the walk.
    if (db->indexedSegments(point, &ends)) {
        for (Segment* segment : std::as_const(ends)) {
            // indexedSegments is not told the direction, so outgoing and incoming still have to be
            // tested here.
            if (segment->isConnected(point, outgoing, incoming))
                connected.append(segment);
        }
        return connected;
    }
    walk(db->m_segments, [&](Segment* segment) {
        if (segment->isConnected(point, outgoing, incoming))
            connected.append(segment);
        // False keeps the walk going, as all matches are wanted and not just the first.
        return false;
    });
    return connected;
}

bool Database::hasSegments(const Point* point, bool outgoing, bool incoming, bool high, bool low)
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading || point == nullptr)
        return false;
    bool found = false;
    walk(db->m_segments, [&](Segment* segment) {
        // The switches high and low shut out only their own type: a segment that is neither HIGH
        // nor LOW goes on to the connection test whatever they say.
        if ((segment->type() == Segment::LOW && !low) || (segment->type() == Segment::HIGH && !high))
            return false;
        // Overwriting found on each visit is sound because the walk stops at the first true; after
        // a full walk it is still false.
        found = segment->isConnected(point, outgoing, incoming);
        return found;
    });
    return found;
}

// Narrows the segments at from to those leading roughly to the target. No reading is taken here:
// segments takes its own and gives an empty list when refused.
QList<Segment*> Database::segmentsToward(const Point* from, bool outgoing, bool incoming, const Point* target,
                                         int tolerance)
{
    QList<Segment*> toward;
    if (from == nullptr || target == nullptr)
        return toward;
    const int heading = from->bearingTo(target);
    for (Segment* segment : segments(from, outgoing, incoming)) {
        const Point* other = segment->otherEnd(from);
        // What is judged is the direction from from to the segment's other end, so the target
        // itself need not be connected to the segment.
        if (other != nullptr && other->isInDirection(from, heading, tolerance))
            toward.append(segment);
    }
    return toward;
}

// The order of the arguments counts: the segment must allow departure from from and arrival at to,
// so swapping them can give another segment or null.
Segment* Database::segmentBetween(const Point* from, const Point* to)
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading || from == nullptr || to == nullptr)
        return nullptr;
    QList<Segment*> ends;
    // A match has to depart from from, so the segments indexed under that one point are enough;
    // finding none among them is final and skips the walk.
    if (db->indexedSegments(from, &ends))
        return segmentBetween(ends, from, to);
    Segment* found = nullptr;
    walk(db->m_segments, [&](Segment* segment) {
        if (segment->canDepartFrom(from) && segment->canArriveAt(to))
            found = segment;
        return found != nullptr;
    });
    return found;
}

// Works on the caller's list alone and so needs no reading. The first match in list order wins,
// and null entries are passed over.
Segment* Database::segmentBetween(const QList<Segment*>& segments, const Point* from, const Point* to)
{
    if (from == nullptr || to == nullptr)
        return nullptr;
    for (qsizetype row = 0; row < segments.size(); ++row) {
        Segment* segment = segments.at(row);
        if (segment != nullptr && segment->canDepartFrom(from) && segment->canArriveAt(to))
            return segment;
    }
    return nullptr;
}

Point* Database::pointByName(const QString& name, const QString& terminal, const QStringList& regions, int type,
                             bool warn)
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading || name.isEmpty())
        return nullptr;
    Point* found = nullptr;
    walk(db->m_points, [&](Point* point) {
        // The integer comparison comes first and spares most string work. An empty regions list
        // finds nothing, because contains is then false for every point.
        if (point->type() == type && point->terminal() == terminal && regions.contains(point->region())
            && point->name() == name)
            found = point;
        return found != nullptr;
    });
    if (found == nullptr && warn)
        qInfo() << "Point with name" << name << "not found!";
    return found;
}

Point* Database::enrouteFix(const QString& code, const QStringList& regions, bool warn)
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading || code.isEmpty())
        return nullptr;
    Point* found = nullptr;
    walk(db->m_points, [&](Point* point) {
        // A fix with the right code but another terminal than ENRT is passed over, as is one
        // outside the given regions; of several matches the first in row order is returned.
        if (point->type() == Point::FIX && point->terminal() == QLatin1String("ENRT")
            && regions.contains(point->region()) && point->code() == code)
            found = point;
        return found != nullptr;
    });
    if (found == nullptr && warn)
        qInfo() << "Point with code" << code << "not found!";
    return found;
}

// Finds a point by code close to a position, through the index by code if it can answer, else by a
// walk. The first match is returned; several matches are not ranked by distance.
Point* Database::search(const QString& code, int type, double latitude, double longitude)
{
    qInfo() << "Search for" << code << "type" << type << "near" << latitude << ";" << longitude;
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading)
        return nullptr;
    const auto matches = [&](const Point* point) {
        // Closeness is a box in degrees, borders included: near 50.0;8.0 it takes latitudes 49.5
        // to 50.5 and longitudes 7.5 to 8.5. Type 0 stands for any type.
        return (type == 0 || point->type() == type) && point->code() == code
            && std::abs(point->latitude() - latitude) <= 0.5 && std::abs(point->longitude() - longitude) <= 0.5;
    };
    QList<Point*> sameCode;
    if (db->indexedByCode(code, &sameCode)) {
        for (Point* point : sameCode) {
            if (matches(point))
                return point;
        }
        // The index has given all points of this code, so a walk could find no more.
        return nullptr;
    }
    Point* found = nullptr;
    walk(db->m_points, [&](Point* point) {
        if (matches(point))
            found = point;
        return found != nullptr;
    });
    return found;
}

Point* Database::search(const QString& code, const Point* near)
{
    if (near == nullptr)
        return nullptr;
    // Nothing excludes near itself: if it is in the store and bears the code, it can be the
    // answer.
    return search(code, 0, near->latitude(), near->longitude());
}

// Takes no reading, since it looks only at the given candidates. Null entries are skipped, and an
// empty list gives null.
Point* Database::nearest(const Point* point, const QList<Point*>& candidates)
{
    if (point == nullptr)
        return nullptr;
    double best = NoDistance;
    Point* choice = nullptr;
    for (Point* candidate : candidates) {
        if (candidate == nullptr)
            continue;
        const double d = candidate->distanceTo(point);
        if (d < best) {
            choice = candidate;
            // The best is kept as a whole number, so a later candidate must get below it: after
            // one at 12.7 the best is 12, and 12.3 does not replace it but 11.9 does. Near ties
            // thus go to the earlier candidate, and the order of the list matters.
            best = std::trunc(d);
        }
    }
    return choice;
}

QList<Point*> Database::candidatesInSector(const Point* from, const Point* target, int tolerance, bool navaidsOnly,
                                           int minimum, int maximum)
{
    QList<Point*> candidates;
    if (from == nullptr || target == nullptr)
        return candidates;
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading)
        return candidates;
    const int heading = from->bearingTo(target);
    walk(db->m_points, [&](Point* point) {
        const int type = point->type();
        const bool navaid = type == Point::NDB || type == Point::VOR || type == Point::DME;
        // The target qualifies whatever its type, even with navaidsOnly, but it still has to pass
        // the sector test with its minimum and maximum. It is recognised by its pointer, so it
        // must be the store's own object.
        const bool qualifies = navaid || point == target
            || (!navaidsOnly && type == Point::FIX && point->isRoutingWaypoint());
        if (qualifies && point->isInSector(from, heading, tolerance, minimum, maximum))
            candidates.append(point);
        return false;
    });
    return candidates;
}

Point* Database::nearestAirport(const Point* point)
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading || point == nullptr)
        return nullptr;
    double best = NoDistance;
    Point* choice = nullptr;
    walk(db->m_points, [&](Point* candidate) {
        if (!isAirportWithIcaoCode(candidate))
            return false;
        const double d = candidate->distanceTo(point);
        // Airports at a distance of 10 or less are passed over, which also rules out the point
        // itself when it is an airport. The runway test stands last, so it runs only for a
        // candidate that would otherwise win. It opens a second reading inside this one, so the
        // gate has to allow nested readings on a thread.
        if (d > 10.0 && d < best && hasSuitableRunway(candidate)) {
            choice = candidate;
            // Truncated as in nearest, with the same preference for the earlier of two near ties.
            best = std::trunc(d);
        }
        return false;
    });
    return choice;
}

// Draws random rows until one holds a fitting airport, which gives each of them the same chance
// without first listing them. If 500 of 10000 rows fit, that takes 20 draws on average.
Point* Database::randomAirport()
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading)
        return nullptr;
    const QList<Point*>& items = db->m_points.items();
    bool any = false;
    walk(db->m_points, [&](Point* point) {
        any = isAirportWithIcaoCode(point);
        return any;
    });
    // Without this check the loop below would never end in a store that has no fitting airport. It
    // also keeps the bound n from being zero.
    if (!any)
        return nullptr;
    const quint32 n = quint32(items.size());
    for (;;) {
        const qsizetype row = qsizetype(QRandomGenerator64::global()->bounded(n));
        // n was read once before the loop, so the drawn row is checked against the present length
        // before it is used.
        if (row >= items.size())
            continue;
        Point* point = items.at(row);
        if (point != nullptr && isAirportWithIcaoCode(point))
            return point;
    }
}

// Gives the one COORD point for a coordinate, making it on first use. Null comes back only when
// the reading is refused.
Point* Database::getOrAddCoordPoint(const QGeoCoordinate& coordinate, bool verbose)
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading)
        return nullptr;
    const QString star = QStringLiteral("*");
    // Nine significant digits make up the code, and with it the identity: 50.03793261 and 8.5 give
    // "50.0379326;8.5". Coordinates that round to the same text share one point, so changing the
    // format would change the UIDs.
    const QString code = QString::number(coordinate.latitude(), 'g', 9) + QLatin1Char(';')
        + QString::number(coordinate.longitude(), 'g', 9);
    const QString uid = Point::makeUid(star, star, code);
    // With verbose set, a new coordinate first logs the lookup's "not found" warning and then the
    // line about the added point.
    if (Point* existing = point(uid, verbose))
        return existing;
    auto* made = new Point(Point::COORD, coordinate, code, star, star, QStringLiteral("GPS point"), 0, QString(), 0.0f);
    db->addPoint(made);
    if (verbose) {
        // Called only for verbose additions; a quiet caller gets its point without this notice.
        db->coordPointAdded();
        qInfo() << "Added COORD point" << made->uid();
    }
    return made;
}

QString Database::getOrAddCoordPointUid(const QGeoCoordinate& coordinate)
{
    // Asked ahead of the call so that a refusal is logged; getOrAddCoordPoint would return null
    // without a word. The caller gets an empty string for it.
    if (m_gate.refuses()) {
        qWarning() << "Database busy: no coordinate point added";
        return QString();
    }
    const Point* made = getOrAddCoordPoint(coordinate, true);
    return made != nullptr ? made->uid() : QString();
}

// --- Procedures

int Database::procedureCount()
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    // A refused thread gets 0, just as for a store without procedures.
    return reading ? db->m_procedures.count() : 0;
}

bool Database::hasProcedures(const Point* airport)
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading || airport == nullptr)
        return false;
    const QString code = airport->code();
    bool found = false;
    walk(db->m_procedures, [&](const Procedure* procedure) {
        found = procedure->isTerminal(code);
        return found;
    });
    return found;
}

// Type 0 asks for the procedures of all types. The airport is compared by its code, not by its
// pointer.
QList<Procedure*> Database::procedures(const Point* airport, int type)
{
    QList<Procedure*> found;
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading || airport == nullptr)
        return found;
    const QString code = airport->code();
    walk(db->m_procedures, [&](Procedure* procedure) {
        if (procedure->isTerminal(code) && (type == 0 || procedure->type() == type))
            found.append(procedure);
        return false;
    });
    return found;
}

// Unlike in the overload above, type 0 is no wildcard here: the type has to be equal. An empty
// pattern gives an empty list, not all procedures.
QList<Procedure*> Database::procedures(const QString& airportCode, int type, const QString& pattern)
{
    QList<Procedure*> found;
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading || pattern.isEmpty())
        return found;
    walk(db->m_procedures, [&](Procedure* procedure) {
        if (procedure->isTerminal(airportCode) && procedure->type() == type && procedure->matches(pattern))
            found.append(procedure);
        return false;
    });
    return found;
}

// Filters by airport, then by type, then by end point. A null airport leaves the procedures of all
// airports in, and type 0 all types.
QList<Procedure*> Database::proceduresThrough(const Point* point, const Point* airport, int type)
{
    QList<Procedure*> found;
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading || point == nullptr)
        return found;
    const QString uid = point->uid();
    const QString airportCode = airport != nullptr ? airport->code() : QString();
    // Comparing UIDs recognises the airport even when point and airport are different objects.
    // Asking for the airport at itself then gives its procedures whether or not it is among their
    // end points.
    const bool atAirport = airport != nullptr && uid == airport->uid();
    walk(db->m_procedures, [&](Procedure* procedure) {
        if (airport != nullptr && !procedure->isTerminal(airportCode))
            return false;
        if (type != 0 && procedure->type() != type)
            return false;
        // Every procedure of the airport itself; else SIDs by their exits,
        // STARs and approaches by their entries.
        if (atAirport || procedure->hasEndpoint(uid))
            found.append(procedure);
        return false;
    });
    return found;
}

Procedure* Database::procedureThrough(const Point* point, const Point* airport, int type)
{
    const QList<Procedure*> through = proceduresThrough(point, airport, type);
    // The first in row order; the matches are not ranked.
    return through.isEmpty() ? nullptr : through.first();
}

QList<Point*> Database::sidExitPoints(const Point* airport)
{
    // A null airport or a refused reading makes procedures return an empty list, and so no points.
    return endPoints(procedures(airport, Procedure::SID), true);
}

QList<Point*> Database::starEntryPoints(const Point* airport)
{
    return endPoints(procedures(airport, Procedure::STAR), false);
}

// --- Runways

Runway* Database::runway(const QString& uid)
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    return reading ? db->m_runways.item(uid) : nullptr;
}

// An unknown airport is logged, while an unknown runway name gives null silently.
Runway* Database::runway(const QString& airportCode, const QString& name)
{
    const Point* airport = point(Airport::uidFromCode(airportCode), true);
    return airport != nullptr ? runway(airport, name) : nullptr;
}

Runway* Database::runway(const Point* airport, const QString& name)
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading || airport == nullptr || name.isEmpty())
        return nullptr;
    // Keyed by the airport's code and the runway name, so a single lookup replaces a walk of all
    // runways; a missing key gives null.
    return db->m_runwayIndex.value(QPair<QString, QString>(airport->code(), name), nullptr);
}

QList<Runway*> Database::runways(const Point* airport)
{
    QList<Runway*> attached;
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading || airport == nullptr)
        return attached;
    // There is no index by airport here, so each call costs a pass over the whole runway list.
    walk(db->m_runways, [&](Runway* runway) {
        if (runway->isAttachedTo(airport))
            attached.append(runway);
        return false;
    });
    return attached;
}

QStringList Database::runwayEndNames(const Point* airport)
{
    QStringList names;
    for (const Runway* runway : runways(airport)) {
        for (int end : {0, 1}) {
            // A runway adds no, one or two names, end 0 before end 1, depending on which ends it
            // has.
            if (runway->hasEnd(end))
                names.append(runway->endName(end, false));
        }
    }
    return names;
}
