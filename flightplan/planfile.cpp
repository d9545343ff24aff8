/*
 * Moves a flight plan to and from its XML element. Writing goes straight from the plan to the
 * writer; reading goes through the members of a PlanFile in separate steps: read() parses, limit()
 * clamps the numbers, check() tests the positions, and apply() alone changes the plan. apply()
 * relies on check(), because a point missing from the store is rebuilt from the coordinates in the
 * file. Both directions go through the elements in the same fixed sequence, so a field added to
 * one side needs its counterpart at the same place in the other.
 */
#include "flightplan/planfile.h"

#include "airplane/airplanelistmodel.h"
#include "database/database.h"
#include "flightplan/flightplan.h"
#include "utility/constants.h"
#include "utility/xmlstreamreader.h"
#include "utility/xmlstreamwriter.h"

#include <QDebug>
#include <QGeoCoordinate>

namespace {

QString uidOf(const Procedure* procedure)
{
    return procedure != nullptr ? procedure->uid() : QString();
}

// An empty text means no procedure: no lookup, no warning.
Procedure* procedureOf(const QString& uid)
{
    return uid.isEmpty() ? nullptr : Database::procedure(uid, true);
}

// No constraint is stored as 0 by some writers.
int constraint(int feet)
{
    // Both 0 and -1 thus end up as noConstraint: 0 becomes -1, while 5000 stays 5000.
    return feet == 0 ? -1 : feet;
}

constexpr int maxSequence = 999;
constexpr int maxLoadFactor = 100;
// An airport's altitude is its elevation, and some lie below the sea.
constexpr int lowestAltitude = -1500;
constexpr int noAltitude = -1;
constexpr int noConstraint = -1;
constexpr int noSpeed = 0;

// line 0: a header value.
void limitValue(int* value, int low, int high, const char* field, qint64 line = 0)
{
    // qBound() returns the value itself when it lies within low and high, so an equal result means
    // nothing to correct and no warning.
    const int limited = qBound(low, *value, high);
    if (limited == *value)
        return;
    // A named QDebug collects the parts and prints them as one message when it goes out of scope,
    // which lets the line number be optional.
    QDebug warning = qWarning().nospace();
    warning << "Plan file value " << *value << " of \"" << field << "\"";
    if (line > 0)
        warning << " at line " << line;
    warning << " is out of range, set to " << limited;
    *value = limited;
}

// The flight information dialog takes four-digit years.
void limitTime(QDateTime* time, const char* field)
{
    // An invalid time has no date to compare, so it passes unchanged.
    if (!time->isValid())
        return;
    // The limits take over the time's own spec, so a UTC time is held against UTC limits and a
    // local one against local limits. A time in the year 12024 becomes the last second of 9999.
    const QDateTime low(QDate(1, 1, 1), QTime(0, 0), time->timeSpec());
    const QDateTime high(QDate(9999, 12, 31), QTime(23, 59, 59), time->timeSpec());
    const QDateTime limited = qBound(low, *time, high);
    if (limited == *time)
        return;
    qWarning().nospace() << "Plan file value " << time->toString(Qt::TextDate) << " of \"" << field
                         << "\" is out of range, set to " << limited.toString(Qt::TextDate);
    *time = limited;
}

} // namespace

PlanFile::PlanFile(const Flightplan* plan)
{
    const General* general = plan->general();
    m_modificationtime = general->modificationtime();
    m_departuretime = general->departuretime();
    m_company = general->company();
    m_number = general->number();
    m_pic = general->pic();
    m_sequence = general->sequence();
    // Comes from the airplane list's current choice, not from the plan; only its ICAO text is
    // kept, and apply() selects by it.
    m_airplane = AirplaneListModel::currentAirplane().icao();
    m_cruiselvl = general->cruiselvl();
    m_cruisetas = general->cruisetas();
    m_transition = general->transition();
    m_alternate = general->alternate();
    const Terminal* terminal = plan->terminal();
    // Procedures are kept as uids, the form the file uses; apply() looks them up again.
    m_sid = uidOf(terminal->sid());
    m_star = uidOf(terminal->star());
    m_appch = uidOf(terminal->appch());
    m_loadfactor = plan->weight()->loadfactor();
}

void PlanFile::write(const Flightplan* plan, XmlStreamWriter* writer)
{
    if (plan == nullptr || writer == nullptr)
        return;
    const QList<Waypoint*> waypoints = plan->waypoints();
    // The list start carries the number of waypoints, and read() loops exactly that often. Null
    // entries are skipped below, so they must not count: three entries with one null give 2.
    int count = 0;
    for (const Waypoint* waypoint : waypoints)
        count += waypoint != nullptr ? 1 : 0;
    writer->writeStartElement(QStringLiteral("flightplan"));
    writeGeneral(plan, writer);
    writeTerminal(plan, writer);
    writeFuel(writer);
    writeWeight(plan, writer);
    writer->writeListStart(QStringLiteral("waypoints"), count);
    for (const Waypoint* waypoint : waypoints) {
        if (waypoint != nullptr)
            writeWaypoint(waypoint, writer);
    }
    writer->writeListEnd(QStringLiteral("waypoints"));
    writer->writeEndElement(QStringLiteral("flightplan"));
}

void PlanFile::writeGeneral(const Flightplan* plan, XmlStreamWriter* writer)
{
    const General* general = plan->general();
    writer->writeStartElement(QStringLiteral("general"));
    writer->writeDateTime(QStringLiteral("modificationtime"), general->modificationtime());
    writer->writeDateTime(QStringLiteral("departuretime"), general->departuretime());
    writer->writeString(QStringLiteral("company"), general->company());
    writer->writeString(QStringLiteral("number"), general->number());
    writer->writeString(QStringLiteral("pic"), general->pic());
    writer->writeInt(QStringLiteral("sequence"), general->sequence());
    // The airplane selected when the plan is saved.
    writer->writeString(QStringLiteral("airplane"), AirplaneListModel::currentAirplane().icao());
    writer->writeInt(QStringLiteral("cruiselvl"), general->cruiselvl());
    writer->writeInt(QStringLiteral("cruisetas"), general->cruisetas());
    writer->writeInt(QStringLiteral("transition"), general->transition());
    writer->writeString(QStringLiteral("alternate"), general->alternate());
    writer->writeEndElement(QStringLiteral("general"));
}

void PlanFile::writeTerminal(const Flightplan* plan, XmlStreamWriter* writer)
{
    const Terminal* terminal = plan->terminal();
    writer->writeStartElement(QStringLiteral("terminal"));
    writer->writeString(QStringLiteral("sid"), uidOf(terminal->sid()));
    writer->writeString(QStringLiteral("star"), uidOf(terminal->star()));
    writer->writeString(QStringLiteral("appch"), uidOf(terminal->appch()));
    writer->writeEndElement(QStringLiteral("terminal"));
}

void PlanFile::writeFuel(XmlStreamWriter* writer)
{
    // The fuel plan is always computed; the elements stay for older readers.
    writer->writeStartElement(QStringLiteral("fuel"));
    // readFuel() expects these three names in this sequence, so they are written even though they
    // are empty.
    for (const char* name : {"contingency", "extra", "final"})
        writer->writeString(QLatin1String(name), QString());
    writer->writeEndElement(QStringLiteral("fuel"));
}

void PlanFile::writeWeight(const Flightplan* plan, XmlStreamWriter* writer)
{
    writer->writeStartElement(QStringLiteral("weight"));
    writer->writeInt(QStringLiteral("loadfactor"), plan->weight()->loadfactor());
    writer->writeEndElement(QStringLiteral("weight"));
}

void PlanFile::writeWaypoint(const Waypoint* waypoint, XmlStreamWriter* writer)
{
    writer->writeStartElement(QStringLiteral("waypoint"));
    writer->writeString(QStringLiteral("uid"), waypoint->uid());
    writer->writeInt(QStringLiteral("type"), waypoint->type());
    writer->writeDouble(QStringLiteral("latitude"), waypoint->latitude());
    writer->writeDouble(QStringLiteral("longitude"), waypoint->longitude());
    writer->writeInt(QStringLiteral("altitude"), waypoint->altitudeValue());
    writer->writeInt(QStringLiteral("minalt"), waypoint->minalt());
    writer->writeInt(QStringLiteral("maxalt"), waypoint->maxalt());
    writer->writeInt(QStringLiteral("ias"), waypoint->ias());
    writer->writeInt(QStringLiteral("maxias"), waypoint->maxias());
    writer->writeString(QStringLiteral("comment"), waypoint->comment());
    // readWaypoint() decides by the type written above whether to expect this element, so both
    // tests have to agree.
    if (waypoint->type() == Point::AIRP)
        writer->writeString(QStringLiteral("runwayend"), waypoint->runwayEnd());
    writer->writeEndElement(QStringLiteral("waypoint"));
}

bool PlanFile::read(XmlStreamReader* reader)
{
    // The || chain stops at the first part that fails, so the later parts are not read after an
    // error.
    if (reader == nullptr || !reader->readStartElement(QStringLiteral("flightplan")) || !readGeneral(reader)
        || !readTerminal(reader) || !readFuel(reader) || !readWeight(reader))
        return false;
    int count = 0;
    if (!reader->readListStart(QStringLiteral("waypoints"), &count))
        return false;
    // Tested before the loop, so a count over the limit ends the read before a single waypoint is
    // parsed. The text goes into the reader, where callers look for the reason of a false.
    if (count > Constants::MaxWaypoints) {
        reader->fail(tooManyWaypoints(count));
        return false;
    }
    // Makes a repeated read() replace the former entries instead of adding to them.
    m_entries.clear();
    for (int i = 0; i < count; ++i) {
        Entry entry;
        if (!readWaypoint(reader, &entry))
            return false;
        m_entries.append(entry);
    }
    return reader->readListEnd(QStringLiteral("waypoints")) && reader->readEndElement(QStringLiteral("flightplan"));
}

QString PlanFile::tooManyWaypoints(qint64 count)
{
    return tr("This flight plan has %1 waypoints, more than the %2 a plan may have.")
        .arg(count)
        .arg(Constants::MaxWaypoints);
}

bool PlanFile::readGeneral(XmlStreamReader* r)
{
    // Each value goes straight into its member, and the && chain stops at the first failure, so
    // after false some members may be new and others still the plan's.
    return r->readStartElement(QStringLiteral("general"))
        && r->readDateTime(QStringLiteral("modificationtime"), &m_modificationtime)
        && r->readDateTime(QStringLiteral("departuretime"), &m_departuretime)
        && r->readString(QStringLiteral("company"), &m_company) && r->readString(QStringLiteral("number"), &m_number)
        && r->readString(QStringLiteral("pic"), &m_pic) && r->readInt(QStringLiteral("sequence"), &m_sequence)
        && r->readString(QStringLiteral("airplane"), &m_airplane)
        && r->readInt(QStringLiteral("cruiselvl"), &m_cruiselvl)
        && r->readInt(QStringLiteral("cruisetas"), &m_cruisetas)
        && r->readInt(QStringLiteral("transition"), &m_transition)
        && r->readString(QStringLiteral("alternate"), &m_alternate) && r->readEndElement(QStringLiteral("general"));
}

bool PlanFile::readTerminal(XmlStreamReader* r)
{
    return r->readStartElement(QStringLiteral("terminal")) && r->readString(QStringLiteral("sid"), &m_sid)
        && r->readString(QStringLiteral("star"), &m_star) && r->readString(QStringLiteral("appch"), &m_appch)
        && r->readEndElement(QStringLiteral("terminal"));
}

bool PlanFile::readFuel(XmlStreamReader* r)
{
    // Read and dropped: the fuel plan is computed.
    QString ignored;
    return r->readStartElement(QStringLiteral("fuel")) && r->readString(QStringLiteral("contingency"), &ignored)
        && r->readString(QStringLiteral("extra"), &ignored) && r->readString(QStringLiteral("final"), &ignored)
        && r->readEndElement(QStringLiteral("fuel"));
}

bool PlanFile::readWeight(XmlStreamReader* r)
{
    return r->readStartElement(QStringLiteral("weight")) && r->readInt(QStringLiteral("loadfactor"), &m_loadfactor)
        && r->readEndElement(QStringLiteral("weight"));
}

bool PlanFile::readWaypoint(XmlStreamReader* r, Entry* e)
{
    if (!r->readStartElement(QStringLiteral("waypoint")))
        return false;
    // Taken right after the start tag, so later warnings and errors point at the beginning of the
    // waypoint.
    e->line = r->lineNumber();
    if (!r->readString(QStringLiteral("uid"), &e->uid) || !r->readInt(QStringLiteral("type"), &e->type)
        || !r->readDouble(QStringLiteral("latitude"), &e->latitude)
        || !r->readDouble(QStringLiteral("longitude"), &e->longitude)
        || !r->readInt(QStringLiteral("altitude"), &e->altitude) || !r->readInt(QStringLiteral("minalt"), &e->minalt)
        || !r->readInt(QStringLiteral("maxalt"), &e->maxalt) || !r->readInt(QStringLiteral("ias"), &e->ias)
        || !r->readInt(QStringLiteral("maxias"), &e->maxias) || !r->readString(QStringLiteral("comment"), &e->comment))
        return false;
    // Done at once, so limit() and apply() meet a single value for no constraint.
    e->minalt = constraint(e->minalt);
    e->maxalt = constraint(e->maxalt);
    // Present exactly for an airport.
    if (e->type == Point::AIRP && !r->readString(QStringLiteral("runwayend"), &e->runwayEnd))
        return false;
    return r->readEndElement(QStringLiteral("waypoint"));
}

void PlanFile::limit()
{
    // The limits of the fields where the values are entered.
    const Constants limits;
    limitTime(&m_modificationtime, "modificationtime");
    limitTime(&m_departuretime, "departuretime");
    limitValue(&m_sequence, 1, maxSequence, "sequence");
    // Flight levels are hundreds of feet, so the altitude limits are divided by 100: 45000 ft
    // would give 450.
    limitValue(&m_cruiselvl, limits.minAlt() / 100, limits.maxAlt() / 100, "cruiselvl");
    limitValue(&m_cruisetas, int(limits.minAsKts()), int(limits.maxAsKts()), "cruisetas");
    limitValue(&m_transition, limits.minAlt(), limits.maxAlt(), "transition");
    limitValue(&m_loadfactor, 0, maxLoadFactor, "loadfactor");
    for (Entry& e : m_entries) {
        // -1 passes as no altitude, while -2000 becomes -1500.
        if (e.altitude != noAltitude)
            limitValue(&e.altitude, lowestAltitude, limits.maxAlt(), "altitude", e.line);
        // The pairs hold pointers into the entry, so limitValue() corrects the entry itself, while
        // the name next to it serves the warning.
        for (auto [value, field] : {std::pair{&e.minalt, "minalt"}, std::pair{&e.maxalt, "maxalt"}}) {
            if (*value == noConstraint)
                continue;
            // The value may land on a limit of 0, which the next step turns into -1, as 0 is no
            // constraint: with a lower limit of 0, -500 becomes 0 and then -1.
            limitValue(value, limits.minAlt(), limits.maxAlt(), field, e.line);
            *value = constraint(*value);
        }
        for (auto [value, field] : {std::pair{&e.ias, "ias"}, std::pair{&e.maxias, "maxias"}}) {
            // 0 means no speed; without the test it would be clamped into the range like a real
            // one.
            if (*value != noSpeed)
                limitValue(value, int(limits.minAsKts()), int(limits.maxAsKts()), field, e.line);
        }
    }
}

bool PlanFile::check(QString* error) const
{
    for (const Entry& entry : m_entries) {
        // A valid position has a latitude within -90 to 90 and a longitude within -180 to 180. A
        // bad one, such as latitude 95, passes only if the store knows the uid, since apply() then
        // takes the stored point and not the coordinates.
        if (QGeoCoordinate(entry.latitude, entry.longitude).isValid()
            || Database::point(entry.uid, false) != nullptr)
            continue;
        if (error != nullptr)
            *error = tr("Invalid position %1, %2 of point %3 at line %4!")
                         .arg(QString::number(entry.latitude, 'g', 10), QString::number(entry.longitude, 'g', 10),
                              entry.uid, QString::number(entry.line));
        return false;
    }
    return true;
}

// To be called once read() and check() have both returned true and limit() has run.
void PlanFile::apply(Flightplan* plan) const
{
    General* general = plan->general();
    general->setModificationtime(m_modificationtime);
    general->setDeparturetime(m_departuretime);
    general->setCompany(m_company);
    general->setNumber(m_number);
    general->setPic(m_pic);
    general->setSequence(m_sequence);
    general->setCruiselvl(m_cruiselvl);
    general->setCruisetas(m_cruisetas);
    general->setTransition(m_transition);
    general->setAlternate(m_alternate);
    // Looked up once, as the same pointers go to the terminal and to the bulk insert; an empty uid
    // gives null.
    Procedure* sid = procedureOf(m_sid);
    Procedure* star = procedureOf(m_star);
    Procedure* appch = procedureOf(m_appch);
    Terminal* terminal = plan->terminal();
    terminal->setSid(sid);
    terminal->setStar(star);
    terminal->setAppch(appch);
    plan->weight()->setLoadfactor(m_loadfactor);
    AirplaneListModel::selectByIcao(m_airplane);

    QList<Waypoint*> list;
    for (const Entry& entry : m_entries) {
        const QGeoCoordinate coordinate(entry.latitude, entry.longitude);
        // The uid decides first: a point the store knows is used even if the file's coordinates
        // differ.
        Point* point = Database::point(entry.uid, entry.type != Point::COORD);
        if (point == nullptr) {
            qWarning() << "Point" << entry.uid << "cannot be found in the navigation database, it will be transformed"
                       << "to COORD" << coordinate;
            // check() made sure the coordinates are valid for a uid the store lacks. The waypoint
            // still gets its constraints, altitude, speeds and comment; only the point is
            // replaced.
            point = Database::getOrAddCoordPoint(coordinate, true);
        }
        if (point == nullptr) {
            // Only while another thread fills the store; the rest of the plan still opens.
            qWarning() << "Cannot fetch or create point coordinates" << coordinate << "in the database!";
            continue;
        }
        auto* waypoint = new Waypoint(point);
        waypoint->setMinalt(entry.minalt);
        waypoint->setMaxalt(entry.maxalt);
        waypoint->setMaxias(entry.maxias);
        waypoint->setAltitude(entry.altitude, false);
        waypoint->setIas(entry.ias);
        waypoint->setComment(entry.comment);
        // An empty text in the file leaves the new waypoint's runway end as it is, instead of
        // setting an empty one.
        if (entry.type == Point::AIRP && !entry.runwayEnd.isEmpty())
            waypoint->setRunwayEnd(entry.runwayEnd);
        list.append(waypoint);
    }
    plan->bulkInsert(0, &list, sid, star, appch, false, true);
    // Deletes whatever the list still holds after the insert, so the plan must not keep pointers
    // to these objects.
    qDeleteAll(list);
}
