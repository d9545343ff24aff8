/*
 * Holds the waypoints of a plan as an ordered Qt list model and keeps distance, time, fuel and
 * weight in step with them. A change of the list is made between the model's begin and end calls,
 * then update recomputes the totals and signalDataHasChanged tells the views. The modified signal
 * is passed on to the general, terminal, profile, fuel and weight parts, while edited reports a
 * change of the document. General, Terminal and Profile work on the same list through a pointer,
 * and a mutex shared by all plans covers bulk insertion and some of the readers.
 */
#include "flightplan/flightplan.h"

#include "airplane/airplane.h"
#include "airplane/airplanelistmodel.h"
#include "database/database.h"
#include "items/point.h"
#include "items/procedure.h"
#include "utility/settings.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>

#include <limits>

namespace {

// Recursive because bulkInsert holds it while it calls into General and Profile, which were given
// the same mutex and may lock it again on the same thread.
QRecursiveMutex s_planMutex;

} // namespace

Flightplan::Flightplan()
{
    // The list properties reach the QML and the templates as sequences.
    qRegisterMetaType<QList<Waypoint*>>();
    m_general = new General(&m_list, &s_planMutex, this);
    m_terminal = new Terminal(&m_list, this);
    m_profile = new Profile(&m_list, &s_planMutex);
    m_fuel = new Fuel();
    // Weight is given the fuel object, so Fuel has to exist first; the destructor deletes the two
    // in the opposite order.
    m_weight = new Weight(m_fuel);
    if (!m_general || !m_terminal || !m_profile || !m_fuel)
        qFatal("Cannot create Flightplan object with NULL pointers!");
    // Signal to signal: one emit of modified by the plan makes each part announce its own
    // properties as changed too.
    connect(this, &Flightplan::modified, m_general, &General::modified);
    connect(this, &Flightplan::modified, m_terminal, &Terminal::modified);
    connect(this, &Flightplan::modified, m_profile, &Profile::modified);
    connect(this, &Flightplan::modified, m_fuel, &Fuel::modified);
    connect(this, &Flightplan::modified, m_weight, &Weight::modified);
    connect(m_terminal, &Terminal::edited, this, &Flightplan::edited);
}

Flightplan::~Flightplan()
{
    m_list.clear();
    delete m_weight;
    delete m_fuel;
    delete m_profile;
    delete m_terminal;
    delete m_general;
}

QRecursiveMutex* Flightplan::mutex()
{
    return &s_planMutex;
}

int Flightplan::rowCount(const QModelIndex& parent) const
{
    // A list has no children, so a valid parent must give 0, as Qt's list models require.
    return parent.isValid() ? 0 : m_list.count();
}

QVariant Flightplan::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    // An index made by another model, such as a proxy, is refused, since its row would point at a
    // different waypoint here.
    if (!index.isValid() || index.model() != this || row >= m_list.count())
        return QVariant();
    // These roles depend on the place in the plan and are answered by row; other roles are passed
    // to the waypoint itself.
    switch (role) {
    case AvailableRunways:
        return m_terminal->availableRunways(row);
    case AvailableProcedures:
        return m_terminal->availableProcedures(row);
    case Index:
        return row;
    default:
        break;
    }
    const Waypoint* w = m_list.at(row);
    return w ? w->data(role) : QVariant();
}

// Has three paths: the runway and the procedure act as toggles, and other roles go to the waypoint
// followed by a recompute. The toggles return false even after a change and send their signals
// themselves, so the result tells of success only for the other roles.
bool Flightplan::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int row = index.row();
    if (!index.isValid() || index.model() != this || row >= m_list.count())
        return false;
    Waypoint* w = m_list.at(row);
    if (w == nullptr)
        return false;
    if (role == Waypoint::RunwayEnd) {
        // Choosing the chosen runway again removes it.
        const QString end = value.toString();
        w->setRunwayEnd(end == w->runwayEnd() ? QString() : end);
        signalDataHasChanged(row, row);
        emit modified();
        // The choice is part of the document even though nothing is recomputed.
        emit edited();
        return false;
    }
    if (role == Waypoint::ProcedureUID) {
        Procedure* p = Database::procedure(value.toString(), true);
        if (p == nullptr)
            return false;
        // Finds what is now chosen in the slot of this type. It is compared with p by pointer, so
        // switching off works only while the database returns the same object for the same uid.
        Procedure* chosen = nullptr;
        switch (p->type()) {
        case Procedure::SID:
            chosen = m_terminal->sid();
            break;
        case Procedure::STAR:
            chosen = m_terminal->star();
            break;
        case Procedure::APPCH:
            chosen = m_terminal->appch();
            break;
        default:
            break;
        }
        // What the slot will hold afterwards: p when it was newly chosen, null when choosing it
        // again took it away.
        Procedure* stored = p;
        if (chosen == p) {
            m_terminal->unsetProcedure(p);
            stored = nullptr;
        } else {
            m_terminal->setProcedure(p);
        }
        switch (p->type()) {
        case Procedure::SID:
            m_terminal->setSid(stored);
            break;
        case Procedure::STAR:
            m_terminal->setStar(stored);
            break;
        case Procedure::APPCH:
            m_terminal->setAppch(stored);
            break;
        default:
            break;
        }
        signalDataHasChanged(-1, -1);
        emit edited();
        return false;
    }
    // A refused value ends here, before anything is recomputed or signalled.
    if (!w->setData(role, value))
        return false;
    update(false, true);
    signalDataHasChanged(-1, -1);
    emit edited();
    return true;
}

Qt::ItemFlags Flightplan::flags(const QModelIndex& index) const
{
    // Qt's model contract: nothing but dropping on the invalid index.
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractListModel::flags(index) | Qt::ItemIsSelectable;
}

QHash<int, QByteArray> Flightplan::roleNames() const
{
    QHash<int, QByteArray> roles = Waypoint::roleNames();
    // Added to the hash of the waypoint roles, so these three numbers must differ from those of
    // Waypoint; an equal one would replace its entry.
    roles.insert(Index, "role_index");
    roles.insert(AvailableProcedures, "role_available_procedures");
    roles.insert(AvailableRunways, "role_available_runways");
    return roles;
}

QList<Waypoint*> Flightplan::waypoints() const
{
    // The lock covers only taking the list. The caller gets its own list but the same waypoint
    // objects, which the plan may drop later.
    QMutexLocker lock(&s_planMutex);
    return m_list.list();
}

// Thins the plan out. On an airway the first point of a run stays: inner points with routes A, A,
// A, B keep the first A and B. Of a SID the last point stays, of a STAR the first, and approach
// points go. The neighbours are those of the full plan, not of the thinned list, so dropping one
// point does not alter the test of the next.
QList<Waypoint*> Flightplan::withoutInnerPoints(bool airways) const
{
    const QList<Waypoint*> all = waypoints();
    QList<Waypoint*> kept;
    for (Waypoint* w : all) {
        if (w == nullptr)
            continue;
        const Waypoint* previous = w->previousWaypoint();
        const Waypoint* next = w->nextWaypoint();
        // The first and last waypoint stay whatever their procedure, and the tests below can then
        // use both neighbours.
        if (previous == nullptr || next == nullptr) {
            kept.append(w);
            continue;
        }
        const int kind = w->procedureTypeValue();
        // The point before an airport is kept even in the middle of an airway, since the airway is
        // left there.
        const bool alongAirway = airways && !w->route().isEmpty() && previous->route() == w->route()
                                 && next->type() != Point::AIRP;
        const bool innerSid = kind == Procedure::SID && next->procedure() == w->procedure() && !next->isLast();
        const bool innerStar = kind == Procedure::STAR && previous->procedure() == w->procedure()
                               && !previous->isFirst();
        if (alongAirway || innerSid || innerStar || kind == Procedure::APPCH)
            continue;
        kept.append(w);
    }
    return kept;
}

QList<Waypoint*> Flightplan::fewpoints() const
{
    return withoutInnerPoints(true);
}

QList<Waypoint*> Flightplan::nosidstarwaypoints() const
{
    return withoutInnerPoints(false);
}

int Flightplan::count() const
{
    QMutexLocker lock(&s_planMutex);
    return m_list.count();
}

bool Flightplan::empty() const
{
    QMutexLocker lock(&s_planMutex);
    return m_list.isEmpty();
}

void Flightplan::setDistance(double distance)
{
    // An equal value emits nothing, so a binding that writes the value back does not start another
    // round of signals. The next update overwrites what is set here.
    if (distance == m_distance)
        return;
    m_distance = distance;
    emit modified();
}

void Flightplan::setDuration(int duration)
{
    if (duration == m_duration)
        return;
    m_duration = duration;
    emit modified();
}

void Flightplan::setBinding(bool binding)
{
    if (binding == m_binding)
        return;
    m_binding = binding;
    emit modified();
}

// Recomputes the derived values in a fixed order: profile, legs, fuel, weight, then what remains
// at each waypoint. It does not tell the views itself; callers follow it with
// signalDataHasChanged.
void Flightplan::update(bool force, bool verbose)
{
    if (verbose)
        qInfo() << "Updating waypoint properties:";
    const Airplane airplane = AirplaneListModel::currentAirplane();
    // With autocompute off and no force the profile stays as it is; legs, fuel and weight are
    // recomputed all the same.
    if (force || Settings::getBool(QStringLiteral("flightplan/autocompute")))
        m_profile->compute(airplane, m_general->cruiselvl(), m_general->cruisetas(), verbose);
    // The waypoints receive pointers to these totals, so they must start from zero; otherwise the
    // sums of the last run would be carried on.
    m_distance = 0.0;
    m_duration = 0;
    m_fuel->setEnroute(0);
    const int cruiseTas = m_general->cruisetas();
    for (Waypoint* w : m_list.list()) {
        if (w != nullptr)
            w->compute(&m_distance, &m_duration, m_fuel->enrouteSum(), cruiseTas, airplane);
    }
    // Weight works with the fuel object, so the fuel has to be computed before it.
    m_fuel->compute(airplane);
    m_weight->compute(airplane);
    // Needs a second pass, because what remains at a waypoint is derived from the totals of the
    // whole plan and the takeoff fuel, both complete only now.
    for (Waypoint* w : m_list.list()) {
        if (w == nullptr)
            continue;
        w->setRemaining(m_duration, m_fuel->takeoff(), m_distance);
        if (verbose)
            qInfo().noquote() << " -" << w->logText();
    }
    m_general->setModificationtime(QDateTime::currentDateTime());
}

// Announces rows from to to, widened by two on each side: with 10 rows, 5 to 5 becomes 3 to 7, and
// 9 to 9 becomes 7 to 9. The pair -1, -1 means the whole list. An empty plan has no rows to
// announce but still emits modified.
void Flightplan::signalDataHasChanged(int from, int to)
{
    const int count = m_list.count();
    // A waypoint's neighbours' legs change with it.
    const int top = from < 3 ? 0 : from - 2;
    const int bottom = to == -1 ? count - 1 : qMin(to + 2, count - 1);
    if (count > 0 && top <= bottom)
        emit dataChanged(index(top, 0), index(bottom, 0), {});
    emit modified();
}

void Flightplan::clear(bool verbose)
{
    if (verbose)
        qInfo() << "Clearing flightplan";
    beginResetModel();
    m_list.clear();
    endResetModel();
    // Reset before the update below, which reads the cruise level and speed from it.
    m_general->reset();
    m_terminal->clear();
    // Without it the totals, fuel and weights of the old plan would stay.
    update(false, false);
    signalDataHasChanged(-1, -1);
    emit edited();
}

bool Flightplan::prepend(const QString& uid, bool verbose)
{
    if (m_list.containsUid(uid))
        return false;
    qInfo() << "Prepend" << uid << "at begining of the flightplan";
    const bool result = insert(0, uid, false);
    // Here, as in append and add, verbose decides whether the view is asked to select the row,
    // while insert is called without its log.
    if (verbose)
        emit needselection(0);
    return result;
}

bool Flightplan::append(const QString& uid, bool verbose)
{
    if (m_list.containsUid(uid))
        return false;
    qInfo() << "Append" << uid << "at end of the flightplan";
    // Read before the insertion, when the count is the index the new point will get; afterwards it
    // would be one too high.
    const int row = count();
    const bool result = insert(row, uid, false);
    if (verbose)
        emit needselection(row);
    return result;
}

// Places a point where the route grows least. A uid already in the plan is removed or left alone,
// as removeIfExists says, and the result is false either way. With fewer than two waypoints there
// is nothing to compare and the point goes to the end.
bool Flightplan::add(const QString& uid, bool removeIfExists, bool verbose)
{
    if (m_list.containsUid(uid)) {
        if (removeIfExists)
            remove(uid);
        return false;
    }
    qInfo() << "Add" << uid << "to the flightplan, if exists remove" << (removeIfExists ? "true" : "false");
    const Point* point = Database::point(uid, true);
    if (point == nullptr)
        return false;
    const int n = count();
    int position = n;
    if (n >= 2) {
        // Totals with the point at each place, from the legs of the last recompute.
        QList<double> before(n, 0.0); // sum of the legs of rows 0..i-1
        for (int i = 1; i < n; ++i) {
            const Waypoint* w = m_list.at(i - 1);
            before[i] = before[i - 1] + (w ? w->distanceToNext() : 0.0);
        }
        // For legs A-B of 10 and B-C of 20, before is 0, 10, 30, and total is 30 when the last
        // waypoint has no leg of its own.
        const double total = before[n - 1] + (m_list.at(n - 1) ? m_list.at(n - 1)->distanceToNext() : 0.0);
        const auto d = [point](const Waypoint* w) { return point->distanceTo(w ? w->point() : nullptr); };
        // Starts above any real distance. Should no candidate compare as smaller, position stays
        // -1, which insertWaypoint turns into the end of the list.
        double best = std::numeric_limits<int>::max();
        position = -1;
        const auto consider = [&](double candidate, int at, const Waypoint* compared, const char* label) {
            qDebug() << label << (compared ? compared->uid() : QString()) << candidate << "at pos" << at;
            // The strict comparison keeps the earlier place when two are equally long.
            if (candidate < best) {
                best = candidate;
                position = at;
            }
        };
        consider(d(m_list.first()) + m_distance, 0, m_list.first(), " - candidate before");
        for (int i = 1; i < n; ++i) {
            const Waypoint* a = m_list.at(i - 1);
            const Waypoint* b = m_list.at(i);
            if (a == nullptr || b == nullptr)
                continue;
            // Length with the leg a-b replaced by the way over the new point. With legs of 10 and
            // 20, and the point 4 from A and 7 from B, place 1 gives 0 + 4 + 7 + (30 - 10) = 31,
            // against 4 + 30 = 34 for place 0.
            consider(before[i - 1] + d(a) + d(b) + (total - before[i]), i, b, " - candidate before");
        }
        consider(d(m_list.last()) + m_distance, n, m_list.last(), " - candidate after");
        qDebug() << "Choosing pos" << position;
    }
    const bool result = insert(position, uid, false);
    if (verbose)
        emit needselection(position);
    return result;
}

QString Flightplan::uidAt(int row) const
{
    const Waypoint* w = m_list.at(row);
    return w ? w->uid() : QString();
}

QString Flightplan::codeAt(int row) const
{
    const Waypoint* w = m_list.at(row);
    return w ? w->code() : QString();
}

bool Flightplan::remove(const QString& uid)
{
    qInfo() << "Removing" << uid << "from the flightplan";
    const int row = m_list.indexOfUid(uid);
    if (row < 0)
        return false;
    const bool result = remove(row, false);
    emit edited();
    return result;
}

bool Flightplan::remove(int row, bool verbose)
{
    // Fetched before the removal, because afterwards the row belongs to the next waypoint.
    Waypoint* w = m_list.at(row);
    if (w == nullptr)
        return false;
    if (verbose)
        qInfo() << "Remove waypoint" << w->uid() << "from flightplan at position" << row;
    // Qt requires this call before the list changes and endRemoveRows after it, or attached views
    // lose track of their rows.
    beginRemoveRows(QModelIndex(), row, row);
    m_list.removeAt(row);
    endRemoveRows();
    // The QML may still hold it through the waypoints property: released
    // later, and alone, since its old neighbours may go first.
    LinkedItem::setPreviousItem(w, nullptr);
    LinkedItem::setNextItem(w, nullptr);
    w->deleteLater();
    update(false, verbose);
    signalDataHasChanged(-1, -1);
    emit edited();
    return true;
}

bool Flightplan::insert(int row, const QString& uid, bool verbose)
{
    // Keeps a uid from entering twice by this way. duplicate and bulkInsert do not come through
    // here, so a uid is not unique in every plan.
    if (m_list.containsUid(uid))
        return false;
    if (verbose)
        qInfo() << "Insert" << uid << "into the flightplan at position" << row;
    Point* point = Database::point(uid, true);
    if (point == nullptr)
        return false;
    auto* w = new Waypoint(point);
    const bool result = insertWaypoint(row, w, verbose);
    // insertWaypoint takes the waypoint over only when it returns true; on false it is still ours
    // to delete.
    if (!result)
        delete w;
    emit edited();
    return result;
}

// The common end of insert and duplicate. A row equal to the count appends; beyond it the call is
// refused and the list stays untouched.
bool Flightplan::insertWaypoint(int row, Waypoint* w, bool verbose)
{
    if (w == nullptr)
        return false;
    if (row == -1) {
        qWarning() << "FIXME: no more insertion at -1!";
        row = m_list.count();
    }
    if (row < 0 || row > m_list.count())
        return false;
    if (verbose)
        qInfo() << "Insert waypoint" << w->code() << "at position" << row;
    beginInsertRows(QModelIndex(), row, row);
    m_list.insert(row, w);
    endInsertRows();
    // An airport starts at its field elevation. This and the procedures are applied before update,
    // so that the recompute already works with them.
    if (w->type() == Point::AIRP)
        w->setAltitude(w->elevation(), false);
    m_terminal->applyProcedures(w);
    update(false, verbose);
    signalDataHasChanged(-1, -1);
    return true;
}

bool Flightplan::duplicate(int row)
{
    const Waypoint* source = m_list.at(row);
    if (source == nullptr)
        return false;
    qInfo() << "Duplicate" << source->uid() << "into the flightplan from position" << row << "to position" << row + 1;
    auto* w = new Waypoint(source->point());
    // Goes past insert, which would refuse the uid already in the plan. As the source exists at
    // row, row + 1 is at most the count and therefore a valid place.
    const bool result = insertWaypoint(row + 1, w, false);
    emit edited();
    return result;
}

bool Flightplan::moveRow(int from, int to)
{
    const int n = m_list.count();
    if (from < 0 || to < 0 || from >= n || to >= n || m_list.at(from) == nullptr)
        return false;
    qInfo() << "Move waypoint" << m_list.at(from)->uid() << "from position" << from << "to postion" << to;
    if (from == to) {
        qWarning() << "WARNING: move waypoint at the same position, move ignored!";
        return false;
    }
    // A full reset stands in for a row move; it makes views drop their selection, so needselection
    // asks for the moved row again at the end.
    beginResetModel();
    m_list.move(from, to);
    endResetModel();
    update(false, false);
    signalDataHasChanged(-1, -1);
    emit edited();
    emit needselection(to);
    return true;
}

bool Flightplan::reverse()
{
    const int n = m_list.count();
    if (n < 2)
        return false;
    qInfo() << "Reverse flightplan order (has" << n << "waypoints)";
    beginResetModel();
    // Each step takes the last waypoint to place i: A B C D becomes D A B C, then D C A B, then D
    // C B A. After n - 1 steps the remaining one is already in place.
    for (int i = 0; i < n - 1; ++i)
        m_list.move(n - 1, i);
    endResetModel();
    update(false, false);
    signalDataHasChanged(-1, -1);
    emit edited();
    return true;
}

void Flightplan::computeProfile()
{
    // Forced, so the profile is computed even when autocompute is off.
    update(true, true);
    signalDataHasChanged(-1, -1);
}

void Flightplan::addRandomAirport(bool verbose)
{
    // Goes through add, so the airport lands where it lengthens the route least, and one already
    // in the plan is left alone.
    if (const Point* airport = Database::randomAirport())
        add(airport->uid(), false, verbose);
}

// Inserts copies of the given waypoints, in their order, from row on; the list and its waypoints
// remain the caller's. The lock spans the insertion, the procedures and the recompute, so readers
// that take it see the plan before or after, not in between.
void Flightplan::bulkInsert(int row, const QList<Waypoint*>* list, Procedure* sid, Procedure* star,
                            Procedure* approach, bool force, bool verbose)
{
    if (list == nullptr)
        return;
    if (verbose)
        qInfo() << "Will bulk insert" << list->size() << "waypoints...";
    QStringList codes;
    {
        QMutexLocker lock(&s_planMutex);
        // One reset for the whole batch spares the views a signal for each row.
        beginResetModel();
        int at = row;
        const Waypoint* lastGiven = nullptr;
        for (const Waypoint* w : *list) {
            if (w == nullptr)
                continue;
            // The place advances only for a real waypoint, so null entries leave no gap.
            m_list.insert(at++, new Waypoint(*w));
            codes << w->code();
            lastGiven = w;
        }
        endResetModel();
        m_terminal->setSid(sid);
        m_terminal->setStar(star);
        m_terminal->setAppch(approach);
        m_terminal->setProcedure(sid);
        m_terminal->setProcedure(star);
        m_terminal->setProcedure(approach);
        // Runs once, after all points and procedures are in, instead of once per point.
        update(force, verbose);
        // A list without waypoints (an empty file) has no last point to search from.
        if (lastGiven != nullptr) {
            if (const Point* alternate = Database::nearestAirport(lastGiven->point())) {
                m_general->setAlternate(alternate->code());
                qInfo() << "Found alternate airport" << alternate->code();
            }
        }
    }
    if (verbose)
        qInfo().noquote() << "Waypoints bulk inserted:" << codes.join(QLatin1Char(' '));
    // Sent after the lock is released, so slots on other threads are not held up by it.
    signalDataHasChanged(-1, -1);
    emit edited();
}

Waypoint* Flightplan::waypointByUid(const QString& uid) const
{
    return m_list.at(m_list.indexOfUid(uid));
}

// Appends new copies, which the caller then owns, and leaves what target already holds. Later
// edits of the plan do not reach them.
void Flightplan::copyWaypoints(QList<Waypoint*>* target) const
{
    if (target == nullptr)
        return;
    for (const Waypoint* w : m_list.list()) {
        if (w != nullptr)
            target->append(new Waypoint(*w));
    }
}

bool Flightplan::isLegRange(int from, int to) const
{
    // At least one leg, and both ends inside the plan: with 4 waypoints, 0 to 3 is valid, while 2
    // to 2 and 2 to 4 are not.
    return from >= 0 && from < to && to < m_list.count();
}

double Flightplan::distanceBetween(int from, int to) const
{
    if (!isLegRange(from, to))
        return 0.0;
    double sum = 0.0;
    // Each row holds the leg to the next one, so the row to is left out: from 1 to 3 adds the legs
    // of rows 1 and 2.
    for (int row = from; row < to; ++row) {
        if (const Waypoint* w = m_list.at(row))
            sum += w->distanceToNext();
    }
    return sum;
}

int Flightplan::timeBetween(int from, int to) const
{
    // Plans of fewer than three waypoints give 0 here, although distanceBetween still answers for
    // two.
    if (!isLegRange(from, to) || m_list.count() < 3)
        return 0;
    int sum = 0;
    for (int row = from; row < to; ++row) {
        const Waypoint* w = m_list.at(row);
        // A leg without a time makes the sum meaningless.
        if (w == nullptr || w->timeToNext() == 0)
            return 0;
        sum += w->timeToNext();
    }
    return sum;
}

void Flightplan::airplaneChanged()
{
    qInfo() << "Airplane changed" << AirplaneListModel::currentAirplane().icao() << "updating flighplan";
    // Forced because the profile is computed from the airplane, so the old one no longer fits even
    // with autocompute off.
    update(true, true);
    signalDataHasChanged(-1, -1);
    emit edited();
}

void Flightplan::forceUpdate()
{
    qInfo() << "Force update flighplan (recomputing all wayoints)";
    // Recomputes and refreshes the views but emits no edited, unlike airplaneChanged.
    update(true, true);
    signalDataHasChanged(-1, -1);
}
