/*
 * Works out where a departure, arrival or approach transition fits into the waypoint list, inserts
 * or removes its waypoints, and remembers one active procedure of each kind. Adding goes from
 * transitionRow(), which picks the row or returns -1, to insertTransition(), which edits the list.
 * Waypoints carry a mark pointing to their procedure, and the transition names are read back from
 * these marks instead of being stored. Edits to the list run between the plan's begin and end
 * reset calls, followed by an update and the change signals.
 */
#include "flightplan/terminal.h"

#include "database/database.h"
#include "flightplan/flightplan.h"
#include "flightplan/linkeditem.h"
#include "flightplan/waypoint.h"
#include "flightplan/waypointlist.h"
#include "items/point.h"
#include "items/procedure.h"
#include "items/record.h"

#include <QDebug>

#include <algorithm>

namespace {

QString nameOf(const Procedure* procedure)
{
    return procedure ? procedure->name() : QString();
}

bool isAirport(const Point* point)
{
    return point != nullptr && point->type() == Point::AIRP;
}

// The waypoint lies on the procedure's own airport.
bool onTerminal(const Waypoint* waypoint, const Procedure* procedure)
{
    return waypoint != nullptr && waypoint->code() == procedure->terminal();
}

} // namespace

Terminal::Terminal(WaypointList* list, Flightplan* plan)
    : m_list(list)
    , m_plan(plan)
{
    // qFatal ends the program, which is why the other methods use both pointers without checking
    // them.
    if (m_list == nullptr || m_plan == nullptr)
        qFatal("Cannot create Procedures object with NULL pointers!");
}

// Forgets the active procedures; the marks on the waypoints stay.
void Terminal::clear()
{
    m_sid = nullptr;
    m_star = nullptr;
    m_appch = nullptr;
}

QString Terminal::sidIdentifier() const
{
    return nameOf(m_sid);
}

QString Terminal::starIdentifier() const
{
    return nameOf(m_star);
}

QString Terminal::appchIdentifier() const
{
    return nameOf(m_appch);
}

// Finds the waypoint where the procedure meets the en-route part: the last marked one for a SID,
// the first marked one for a STAR or approach.
QString Terminal::codeOfMarked(const Procedure* procedure, bool last) const
{
    if (procedure == nullptr)
        return QString();
    const QList<Waypoint*>& list = m_list->list();
    const auto marked = [procedure](const Waypoint* w) { return w != nullptr && w->procedure() == procedure; };
    const Waypoint* found = nullptr;
    if (last) {
        const auto it = std::find_if(list.crbegin(), list.crend(), marked);
        found = it != list.crend() ? *it : nullptr;
    } else {
        const auto it = std::find_if(list.cbegin(), list.cend(), marked);
        found = it != list.cend() ? *it : nullptr;
    }
    // A procedure that marks only its airport (as after an import of a file
    // listing en-route points alone) has no transition in the plan.
    return found != nullptr && found->type() != Point::AIRP ? found->code() : QString();
}

QString Terminal::sidTransition() const
{
    return codeOfMarked(m_sid, true);
}

QString Terminal::starTransition() const
{
    return codeOfMarked(m_star, false);
}

QString Terminal::appchTransition() const
{
    return codeOfMarked(m_appch, false);
}

QString Terminal::departureRunway() const
{
    const Waypoint* first = m_list->first();
    return first ? first->runwayEnd() : QString();
}

QString Terminal::arrivalRunway() const
{
    const Waypoint* last = m_list->last();
    // A lone waypoint is the departure, so an arrival runway needs at least two.
    return m_list->count() >= 2 && last ? last->runwayEnd() : QString();
}

// Changes waypoint marks alone; which SID, STAR or approach is active is not touched.
// unsetProcedure() is limited in the same way.
void Terminal::setProcedure(Procedure* procedure)
{
    if (procedure == nullptr)
        return;
    qInfo() << "Set procedure" << procedure->typeString() << procedure->uid() << "for all waypoints";
    for (Waypoint* w : m_list->list())
        applyProcedure(w, procedure);
}

void Terminal::unsetProcedure(Procedure* procedure)
{
    if (procedure == nullptr)
        return;
    qInfo() << "Unset procedure" << procedure->typeString() << procedure->uid() << "for all waypoints";
    for (Waypoint* w : m_list->list()) {
        if (w != nullptr && w->procedure() == procedure)
            w->setProcedure(nullptr);
    }
}

// A waypoint holds one mark, so the order matters: a fix shared by the STAR and the approach ends
// up marked with the approach.
void Terminal::applyProcedures(Waypoint* waypoint)
{
    applyProcedure(waypoint, m_sid);
    applyProcedure(waypoint, m_star);
    applyProcedure(waypoint, m_appch);
}

// Brings one waypoint's mark in line with one procedure. A mark of another kind is left alone when
// the fix does not belong, so applying a STAR does not wipe the marks of a SID.
void Terminal::applyProcedure(Waypoint* waypoint, Procedure* procedure)
{
    if (waypoint == nullptr || procedure == nullptr || waypoint->point() == nullptr)
        return;
    const Point* point = waypoint->point();
    if (procedure->containsFix(point))
        waypoint->setProcedure(procedure);
    else if (waypoint->procedure() != nullptr && waypoint->procedure()->type() == procedure->type())
        waypoint->setProcedure(nullptr); // marked by another procedure of the same kind
    // An airport need not be among the procedure's fixes, so it is handled separately.
    if (!isAirport(point) || !procedure->isTerminal(point->code()))
        return;
    // The end of the plan matters: when departure and arrival are the same airport, this keeps the
    // SID on the first waypoint and the STAR or approach on the last.
    if (procedure->type() == Procedure::SID ? waypoint == m_list->first() : waypoint == m_list->last())
        waypoint->setProcedure(procedure);
}

QStringList Terminal::availableProcedures(int row) const
{
    const Waypoint* w = m_list->at(row);
    const Waypoint* first = m_list->first();
    const Waypoint* last = m_list->last();
    if (w == nullptr || first == nullptr || last == nullptr)
        return {};
    const Point* point = w->point();
    // Procedures are looked up through the plan's own end airports; an end that is not an airport
    // gives a null pointer here.
    const Point* departure = isAirport(first->point()) ? first->point() : nullptr;
    const Point* arrival = isAirport(last->point()) ? last->point() : nullptr;
    QList<Procedure*> procedures = m_procedureIndex.proceduresThrough(point, departure, Procedure::SID);
    procedures += m_procedureIndex.proceduresThrough(point, arrival, Procedure::STAR);
    procedures += m_procedureIndex.proceduresThrough(point, arrival, Procedure::APPCH);
    QStringList uids;
    uids.reserve(procedures.size());
    for (const Procedure* procedure : procedures)
        uids << procedure->uid();
    uids.removeDuplicates();
    std::sort(uids.begin(), uids.end());
    return uids;
}

QStringList Terminal::availableRunways(int row) const
{
    const Waypoint* w = m_list->at(row);
    return w ? Database::runwayEndNames(w->point()) : QStringList();
}

// Returns the row at which the transition's first waypoint would go, or -1 if it does not fit.
// Joining up with a fix already in the plan is tried first, then the place next to the procedure's
// airport.
int Terminal::transitionRow(const QString& procedureUid, const QString& transition) const
{
    const Procedure* p = Database::procedure(procedureUid, false);
    if (p == nullptr)
        return -1; // row 0 would offer a transition that cannot be inserted
    const int count = m_list->count();
    if (count == 0)
        return 0;

    const QList<Record> records = p->records(transition, false);
    if (!records.isEmpty()) {
        const QString firstFix = records.first().fixUid();
        // The transition starts at a fix of the plan, so it follows that fix: found at row 3, it
        // goes in at row 4.
        const int continued = firstFix.isEmpty() ? -1 : m_list->indexOfUid(firstFix);
        if (continued >= 0)
            return continued + 1;
        const QString lastFix = records.last().fixUid();
        // The transition ends at a fix of the plan, so it takes that row and pushes the fix down
        // behind it.
        const int leading = lastFix.isEmpty() ? -1 : m_list->indexOfUid(lastFix);
        if (leading >= 0)
            return leading;
    }

    const Waypoint* first = m_list->first();
    const Waypoint* last = m_list->last();
    const QString runway = p->runway(transition);
    if (p->type() == Procedure::SID && onTerminal(first, p)) {
        // Directly behind the departure airport, if the runway belongs to it or no SID is active
        // yet. Otherwise the checks below do not match a SID and the result is -1.
        if (Database::runwayEndNames(first->point()).contains(runway) || m_sid == nullptr)
            return 1;
    }
    if (last == nullptr || last->point() == nullptr)
        return -1;
    const bool runwayOfArrival = Database::runwayEndNames(last->point()).contains(runway);
    if (p->type() == Procedure::STAR && onTerminal(last, p)) {
        // A transition for one of the airport's runways goes straight before the airport, even if
        // a STAR is already active.
        if (runwayOfArrival)
            return count - 1;
        if (m_star != nullptr)
            return -1;
        if (m_appch == nullptr)
            return count - 1;
        // The STAR has to come before the approach, so it goes in at the first waypoint marked
        // with the active approach. If none carries that mark, there is no place for it.
        for (int row = 0; row < count; ++row) {
            if (m_list->at(row)->procedure() == m_appch)
                return row;
        }
        return -1;
    }
    if (p->type() == Procedure::APPCH && onTerminal(last, p))
        return runwayOfArrival || m_appch == nullptr ? count - 1 : -1;
    return -1;
}

bool Terminal::canAddTransition(const QString& procedureUid, const QString& transition) const
{
    const int row = transitionRow(procedureUid, transition);
    if (row >= 0)
        qInfo() << "Transition" << procedureUid << transition << "can be inserted at position" << row;
    else
        qInfo() << "Transition" << procedureUid << transition << "cannot be inserted into flight plan";
    return row >= 0;
}

int Terminal::addTransition(const QString& procedureUid, const QString& transition)
{
    if (Database::procedure(procedureUid, false) == nullptr)
        return -1;
    // A row of -1 needs no check here, because insertTransition() rejects it before changing
    // anything.
    return insertTransition(procedureUid, transition, transitionRow(procedureUid, transition));
}

// Returns the row it was given, even if each fix was already in the plan and nothing was added; -1
// means the plan is unchanged.
int Terminal::insertTransition(const QString& procedureUid, const QString& transition, int row)
{
    Procedure* p = Database::procedure(procedureUid, false);
    if (p == nullptr)
        return -1;
    qInfo() << "Begin insert procedure" << procedureUid << transition << "to flightplan at position" << row;
    // A row equal to the count is valid and appends.
    if (row < 0 || row > m_list->count())
        return -1;

    const QString runway = p->runway(transition);
    Waypoint* first = m_list->first();
    // The procedure becomes the active SID when the plan starts at its airport. A transition
    // without a runway leaves the chosen runway as it is.
    if (first != nullptr && onTerminal(first, p) && p->type() == Procedure::SID) {
        m_sid = p;
        first->setProcedure(p);
        if (!runway.isEmpty())
            first->setRunwayEnd(runway);
    }
    Waypoint* last = m_list->last();
    if (last != nullptr && onTerminal(last, p)) {
        // The runway comes from the approach; a STAR does not change it.
        if (p->type() == Procedure::STAR) {
            m_star = p;
            last->setProcedure(p);
        } else if (p->type() == Procedure::APPCH) {
            m_appch = p;
            if (!runway.isEmpty())
                last->setRunwayEnd(runway);
        }
    }

    // Each record's summary is written to the waypoint before its fix, so the one ahead of the
    // insertion point is needed too. At row 0 there is none and the first summary is dropped.
    Waypoint* previous = row >= 1 ? m_list->at(row - 1) : nullptr;
    // The loop below leaves by break or continue but never returns, which keeps this call paired
    // with the end of the reset.
    m_plan->beginResetModelPrivate();
    int at = row;
    for (const Record& record : p->records(transition, true)) {
        // Insertion ends before the missed approach point; that record and those after it stay out
        // of the plan.
        if (record.isMissedApproachPoint())
            break;
        qInfo() << " -" << record.toDebugString();
        Point* point = record.fixPoint();
        if (point == nullptr)
            continue;
        auto* w = new Waypoint(point);
        // Not yet handed to the list, so it is deleted here. The row and previous stay put, and
        // the next inserted fix follows without a gap.
        if (m_list->contains(w)) {
            delete w;
            continue;
        }
        w->setProcedure(p);
        w->setMinalt(record.minAltitude());
        w->setMaxalt(record.maxAltitude());
        w->setMaxias(record.speedLimit());
        if (previous != nullptr)
            previous->setComment(record.summaryHtml(false));
        m_list->insert(at++, w);
        previous = w;
    }
    m_plan->endResetModelPrivate();
    m_plan->update(true, true);
    qInfo() << "Done inserting transition" << transition;
    m_plan->signalDataHasChanged(-1, -1);
    emit edited();
    return row;
}

// Takes the procedure's waypoints out of the plan. Airports are kept and merely lose the mark, as
// they are the ends of the route.
void Terminal::removeProcedureWaypoints(const QString& procedureUid)
{
    Procedure* p = Database::procedure(procedureUid, false);
    if (p == nullptr)
        return;
    qInfo() << "Will remove all waypoints for procedure" << procedureUid;
    m_plan->beginResetModelPrivate();
    // The row advances just where a waypoint stays; after a removal the next one has moved into
    // the same row.
    for (int row = 0; row < m_list->count();) {
        Waypoint* w = m_list->at(row);
        if (w->procedure() != p) {
            ++row;
        } else if (isAirport(w->point())) {
            w->setProcedure(nullptr);
            ++row;
        } else {
            m_list->removeAt(row);
            // Released as the plan's own removal releases it.
            LinkedItem::setPreviousItem(w, nullptr);
            LinkedItem::setNextItem(w, nullptr);
            // Deletion waits for the event loop, so the object outlives the rest of this method.
            w->deleteLater();
        }
    }
    if (p->type() == Procedure::SID)
        m_sid = nullptr;
    else if (p->type() == Procedure::STAR)
        m_star = nullptr;
    else if (p->type() == Procedure::APPCH)
        m_appch = nullptr;
    m_plan->endResetModelPrivate();
    // The leg before the removed block, the totals, fuel and weights.
    m_plan->update(false, false);
    m_plan->signalDataHasChanged(-1, -1);
    emit edited();
}
