/*
 * Prepares the two ends of a route search. Setting an airport loads its SID exits or STAR entries,
 * resets the index to -1, announces the change and then settles both ends, preferring the
 * procedure already in the plan over the nearest candidate. The index -1 stands for no candidate
 * chosen: choose() and chooseBest() then use the airport itself as the end point. The lists hold
 * bare pointers, and clearing them deletes no point.
 */
#include "flightplan/generator.h"

#include "database/database.h"
#include "flightplan/flightplan.h"
#include "items/point.h"
#include "items/procedure.h"

#include <QDebug>

namespace {

// Keeps the order, so name i belongs to candidate i, the index setOutput() and setInput() expect.
QStringList codesOf(const QList<Point*>& points)
{
    QStringList codes;
    for (const Point* point : points)
        codes << point->code();
    return codes;
}

QString uidOf(const Point* point)
{
    return point ? point->uid() : QString();
}

int rowOf(const Point* point)
{
    return point ? Database::pointRow(point->uid()) : -1;
}

// Reports whether the value changed, so the setters below stay silent on an equal value and a
// two-way binding cannot loop.
template<typename T>
bool store(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

Generator::Generator(Flightplan* plan)
    : m_plan(plan)
{
    // qFatal() ends the program here, since init() would already dereference the plan.
    if (m_plan == nullptr)
        qFatal("Cannot create Generator object with NULL pointers!");
    init();
    connect(this, &Generator::departureChanged, this, &Generator::distanceChanged);
    connect(this, &Generator::arrivalChanged, this, &Generator::distanceChanged);
}

Generator::~Generator()
{
    m_outputs.clear();
    m_inputs.clear();
}

void Generator::init()
{
    if (isBusy())
        return;
    m_departure = nullptr;
    m_arrival = nullptr;
    m_output = nullptr;
    m_input = nullptr;
    m_outputs.clear();
    m_inputs.clear();
    m_outputindex = -1;
    m_inputindex = -1;
    // With a single waypoint both ends would be the same point, so neither is set.
    if (m_plan->count() >= 2) {
        m_departure = m_plan->first()->point();
        m_arrival = m_plan->last()->point();
    }
}

QString Generator::getDepartureUID() const
{
    return uidOf(m_departure);
}

int Generator::getDepartureIndex() const
{
    return rowOf(m_departure);
}

QString Generator::getArrivalUID() const
{
    return uidOf(m_arrival);
}

int Generator::getArrivalIndex() const
{
    return rowOf(m_arrival);
}

double Generator::endsDistance() const
{
    return m_departure && m_arrival ? m_departure->distanceTo(m_arrival) : 0.0;
}

bool Generator::setDeparture(const QString& uid)
{
    // An empty box names no airport: nothing to warn about.
    m_departure = uid.isEmpty() ? nullptr : Database::point(uid, true);
    if (m_departure == nullptr) {
        if (!uid.isEmpty())
            qWarning() << "Cannot set departure" << uid << "from dialog!";
        return false;
    }
    m_outputs = m_departure->type() == Point::AIRP ? Database::sidExitPoints(m_departure) : QList<Point*>();
    m_outputnames = codesOf(m_outputs);
    // Needed before chooseBestSID(): chooseBest() leaves any index other than -1 alone.
    m_outputindex = -1;
    // Stored before the signal, because departureChanged also raises distanceChanged and listeners
    // then read distance().
    m_distance = endsDistance();
    qInfo() << "Generator dialog set departure" << m_departure->code();
    emit departureChanged();
    const Waypoint* first = m_plan->first();
    const Procedure* procedure = first ? first->procedure() : nullptr;
    const QList<Point*> exits = procedure ? procedure->outputs() : QList<Point*>();
    if (!exits.isEmpty()) {
        // indexOf() gives -1 if the plan's exit is not among the candidates, and choose() then
        // falls back to the airport.
        setOutput(int(m_outputs.indexOf(exits.first())));
        chooseBestSTAR();
    } else {
        // Order matters: the STAR entry is measured from the exit picked just before.
        chooseBestSID();
        chooseBestSTAR();
    }
    return true;
}

bool Generator::setArrival(const QString& uid)
{
    m_arrival = uid.isEmpty() ? nullptr : Database::point(uid, true);
    if (m_arrival == nullptr) {
        if (!uid.isEmpty())
            qWarning() << "Cannot set arrival" << uid << "from dialog!";
        return false;
    }
    m_inputs = m_arrival->type() == Point::AIRP ? Database::starEntryPoints(m_arrival) : QList<Point*>();
    m_inputnames = codesOf(m_inputs);
    m_inputindex = -1;
    m_distance = endsDistance();
    qInfo() << "Generator dialog set arrival" << m_arrival->code();
    emit arrivalChanged();
    const Waypoint* last = m_plan->last();
    const Procedure* procedure = last ? last->procedure() : nullptr;
    const QList<Point*> entries = procedure ? procedure->inputs() : QList<Point*>();
    if (!entries.isEmpty())
        setInput(int(m_inputs.indexOf(entries.first())));
    // Runs after setInput(), so the exit is measured towards the plan's own entry when it has one.
    chooseBestSID();
    if (entries.isEmpty())
        chooseBestSTAR();
    return true;
}

// With three candidates, index 2 takes the third, while 3 or -1 selects the airport and stores -1.
// The signal is emitted in either case, even if nothing changed.
void Generator::choose(int index, const End& end, const char* text, void (Generator::*changed)())
{
    if (index >= 0 && index < end.candidates->size()) {
        *end.chosen = end.candidates->at(index);
        *end.index = index;
    } else {
        *end.chosen = *end.airport;
        *end.index = -1;
    }
    if (*end.chosen != nullptr)
        qInfo() << text << (*end.chosen)->code();
    emit(this->*changed)();
}

void Generator::setOutput(int index)
{
    // The braces fill End in its declared order: airport, chosen, candidates, index.
    choose(index, {&m_departure, &m_output, &m_outputs, &m_outputindex}, "Generator dialog set SID output",
           &Generator::outputChanged);
}

void Generator::setInput(int index)
{
    choose(index, {&m_arrival, &m_input, &m_inputs, &m_inputindex}, "Generator dialog set STAR input",
           &Generator::inputChanged);
}

void Generator::chooseBest(const End& end, const Point* towards, const char* none, const char* found,
                           const QStringList& names, void (Generator::*changed)())
{
    // Both ends are needed, as one is measured against the other, and a choice already made is
    // kept.
    if (m_departure == nullptr || m_arrival == nullptr || *end.index != -1)
        return;
    if (end.candidates->isEmpty()) {
        *end.chosen = *end.airport;
        *end.index = -1;
        qInfo() << none << (*end.airport)->code();
    } else {
        *end.chosen = Database::nearest(towards, *end.candidates);
        *end.index = int(end.candidates->indexOf(*end.chosen));
        qInfo() << found << (*end.airport)->code() << names;
    }
    emit(this->*changed)();
}

void Generator::chooseBestSID()
{
    chooseBest({&m_departure, &m_output, &m_outputs, &m_outputindex}, m_input ? m_input : m_arrival,
               "No SID output found for", "SID outputs found for", m_outputnames, &Generator::outputChanged);
}

void Generator::chooseBestSTAR()
{
    chooseBest({&m_arrival, &m_input, &m_inputs, &m_inputindex}, m_output ? m_output : m_departure,
               "No STAR input found for", "STAR inputs found for", m_inputnames, &Generator::inputChanged);
}

bool Generator::activateFlightplan()
{
    return activateRoute(m_plan);
}

// Replaces the shown names only; the candidate points stay.
void Generator::setOutputnames(const QStringList& names)
{
    if (store(m_outputnames, names))
        emit departureChanged();
}

void Generator::setInputnames(const QStringList& names)
{
    if (store(m_inputnames, names))
        emit arrivalChanged();
}

// The point in m_output stays as it is; a value other than -1 also keeps chooseBestSID() from
// choosing.
void Generator::setOutputindex(int index)
{
    if (store(m_outputindex, index))
        emit outputChanged();
}

void Generator::setInputindex(int index)
{
    if (store(m_inputindex, index))
        emit inputChanged();
}

void Generator::setDistance(double distance)
{
    if (store(m_distance, distance))
        emit distanceChanged();
}
