// The static lookups of the store. None takes the lock; each first passes
// the read gate, so that a thread other than the one filling the store is
// answered null, empty, false or -1 instead of reading lists that grow.

#include "database/database.h"

#include <QDebug>
#include <QRandomGenerator64>

#include <cmath>

namespace {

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
    for (qsizetype row = 0; row < items.size(); ++row) {
        T* item = items.at(row);
        if (item != nullptr && visit(item))
            return;
    }
}

bool isIcaoCode(const QString& code)
{
    if (code.size() != 4)
        return false;
    for (const QChar c : code) {
        if (!c.isLetter())
            return false;
    }
    return true;
}

// Until the runway list joins the store every airport counts as suitable.
bool hasSuitableRunway(const Point* /*airport*/)
{
    return true;
}

bool isAirportWithIcaoCode(const Point* point)
{
    return point->type() == Point::AIRP && isIcaoCode(point->code());
}

} // namespace

Point* Database::point(const QString& uid, bool warn)
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading)
        return nullptr;
    return findByUid(db->m_points, uid, warn, "Point");
}

Point* Database::pointByUid(QString uid, bool warn)
{
    return point(uid, warn);
}

Point* Database::airport(const QString& code, bool warn)
{
    // An airport's UID is its code.
    return point(code, warn);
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

Procedure* Database::procedure(const QString& uid, bool warn)
{
    return findByUid(instance()->m_procedures, uid, warn, "Procedure");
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

QList<Segment*> Database::segments(const Point* point, bool outgoing, bool incoming)
{
    QList<Segment*> connected;
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading || point == nullptr)
        return connected;
    walk(db->m_segments, [&](Segment* segment) {
        if (segment->isConnected(point, outgoing, incoming))
            connected.append(segment);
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
        if ((segment->type() == Segment::LOW && !low) || (segment->type() == Segment::HIGH && !high))
            return false;
        found = segment->isConnected(point, outgoing, incoming);
        return found;
    });
    return found;
}

QList<Segment*> Database::segmentsToward(const Point* from, bool outgoing, bool incoming, const Point* target,
                                         int tolerance)
{
    QList<Segment*> toward;
    if (from == nullptr || target == nullptr)
        return toward;
    const int heading = from->bearingTo(target);
    for (Segment* segment : segments(from, outgoing, incoming)) {
        const Point* other = segment->otherEnd(from);
        if (other != nullptr && other->isInDirection(from, heading, tolerance))
            toward.append(segment);
    }
    return toward;
}

Segment* Database::segmentBetween(const Point* from, const Point* to)
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading || from == nullptr || to == nullptr)
        return nullptr;
    Segment* found = nullptr;
    walk(db->m_segments, [&](Segment* segment) {
        if (segment->canDepartFrom(from) && segment->canArriveAt(to))
            found = segment;
        return found != nullptr;
    });
    return found;
}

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
        if (point->type() == Point::FIX && point->terminal() == QLatin1String("ENRT")
            && regions.contains(point->region()) && point->code() == code)
            found = point;
        return found != nullptr;
    });
    if (found == nullptr && warn)
        qInfo() << "Point with code" << code << "not found!";
    return found;
}

Point* Database::search(const QString& code, int type, double latitude, double longitude)
{
    qInfo() << "Search for" << code << "type" << type << "near" << latitude << ";" << longitude;
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading)
        return nullptr;
    Point* found = nullptr;
    walk(db->m_points, [&](Point* point) {
        if ((type == 0 || point->type() == type) && point->code() == code
            && std::abs(point->latitude() - latitude) <= 0.5 && std::abs(point->longitude() - longitude) <= 0.5)
            found = point;
        return found != nullptr;
    });
    return found;
}

Point* Database::search(const QString& code, const Point* near)
{
    if (near == nullptr)
        return nullptr;
    return search(code, 0, near->latitude(), near->longitude());
}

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
        if (d > 10.0 && d < best && hasSuitableRunway(candidate)) {
            choice = candidate;
            best = std::trunc(d);
        }
        return false;
    });
    return choice;
}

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
    if (!any)
        return nullptr;
    const quint32 n = quint32(items.size());
    for (;;) {
        const qsizetype row = qsizetype(QRandomGenerator64::global()->bounded(n));
        if (row >= items.size())
            continue;
        Point* point = items.at(row);
        if (point != nullptr && isAirportWithIcaoCode(point))
            return point;
    }
}

Point* Database::getOrAddCoordPoint(const QGeoCoordinate& coordinate, bool verbose)
{
    Database* db = instance();
    ReadGate::Reading reading(&db->m_gate);
    if (!reading)
        return nullptr;
    const QString star = QStringLiteral("*");
    const QString code = QString::number(coordinate.latitude(), 'g', 9) + QLatin1Char(';')
        + QString::number(coordinate.longitude(), 'g', 9);
    const QString uid = Point::makeUid(star, star, code);
    if (Point* existing = point(uid, verbose))
        return existing;
    auto* made = new Point(Point::COORD, coordinate, code, star, star, QStringLiteral("GPS point"), 0, QString(), 0.0f);
    db->addPoint(made);
    if (verbose) {
        db->coordPointAdded();
        qInfo() << "Added COORD point" << made->uid();
    }
    return made;
}

QString Database::getOrAddCoordPointUid(const QGeoCoordinate& coordinate)
{
    if (m_gate.refuses()) {
        qWarning() << "Database busy: no coordinate point added";
        return QString();
    }
    const Point* made = getOrAddCoordPoint(coordinate, true);
    return made != nullptr ? made->uid() : QString();
}
