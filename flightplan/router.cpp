/*
 * Searches a route on a worker thread and later puts it into the plan. start() copies options,
 * store revision and point UIDs; the worker uses only those and the routing graph, not the point
 * objects. When the thread ends, onFinished() turns the status into a message and emits done(),
 * after which activateRoute() may apply the result. The revision taken at the start is compared
 * again at each stage, so a route from an outdated store is dropped.
 */
#include "flightplan/router.h"

#include "database/database.h"
#include "flightplan/flightplan.h"
#include "flightplan/routingsearch.h"
#include "items/point.h"
#include "items/procedure.h"
#include "utility/settings.h"

namespace {

// The UID of the point while the store still holds that very point.
QString uidIfStored(const Point* point)
{
    if (point == nullptr)
        return QString();
    // Comparing addresses catches a point replaced by another with the same UID. The empty string
    // that results ends the search as invalid endpoints.
    return Database::point(point->uid(), false) == point ? point->uid() : QString();
}

QString changedMessage()
{
    return Router::tr("Navigation database changed. Please generate the route again.");
}

} // namespace

Router::Router(QObject* parent)
    : QThread(parent)
{
    // QThread emits finished from the worker thread; queueing it makes onFinished(), and so
    // done(), run on the thread this object belongs to.
    connect(this, &QThread::finished, this, &Router::onFinished, Qt::QueuedConnection);
}

Router::~Router()
{
    // The worker uses members of this object, so it must have ended before they are destroyed; the
    // flag lets the search stop early.
    m_interrupted = true;
    wait();
}

void Router::start()
{
    // The thread ends before the queued onFinished() runs. m_busy covers that gap, in which a new
    // start would wipe a result not yet reported.
    if (m_busy || isRunning())
        return;
    m_busy = true;
    m_message.clear();
    m_interrupted = false;
    m_revision = 0;
    m_departureUid.clear();
    m_arrivalUid.clear();
    m_startUid.clear();
    m_goalUid.clear();
    m_startNodeUid.clear();
    m_goalNodeUid.clear();
    m_path.clear();
    m_route.clear();
    m_cost = 0;
    m_status = Routing::Result::NoPath;
    m_databaseChanged = false;

    // Choice 0 prefers high airways but still allows low ones, 1 rules high ones out and 3 ignores
    // airways. With airway navigation off, neither level is allowed whatever the choice.
    const int choice = Settings::getInt(QStringLiteral("generator/airwayRoutingOptions"));
    m_options = Routing::Options();
    m_options.airwayNavigation = Settings::getBool(QStringLiteral("generator/airwayNavigation"));
    m_options.radioNavigation = Settings::getBool(QStringLiteral("generator/radioNavigation"));
    m_options.preferHigh = choice == 0;
    m_options.ignoreAirways = choice == 3;
    m_options.allowHigh = choice != 1 && m_options.airwayNavigation;
    m_options.allowLow = m_options.airwayNavigation;

    Database* database = Database::instance();
    m_revision = database->revision();
    // If the store moves on before this runs, the UIDs stay empty; onFinished() then sees the
    // other revision and reports the change instead of bad endpoints.
    database->runIfRevision(m_revision, [this] {
        const bool radio = m_options.radioNavigation;
        m_departureUid = uidIfStored(m_departure);
        m_arrivalUid = uidIfStored(m_arrival);
        // Radio navigation searches from airport to airport, otherwise from the chosen exit to the
        // chosen entry.
        m_startUid = uidIfStored(radio ? m_departure : m_output);
        m_goalUid = uidIfStored(radio ? m_arrival : m_input);
    });
    // Started last, because the worker reads the fields set above without a lock.
    QThread::start(QThread::InheritPriority);
}

void Router::run()
{
    search();
}

void Router::search()
{
    // Revision 0 means a load or import is running, so there is no settled data to search.
    if (m_revision == 0) {
        m_databaseChanged = true;
        return;
    }
    if (m_departureUid.isEmpty() || m_arrivalUid.isEmpty() || m_startUid.isEmpty() || m_goalUid.isEmpty()) {
        m_status = Routing::Result::InvalidEndpoints;
        return;
    }
    const auto cancelled = [this] { return bool(m_interrupted); };
    std::shared_ptr<Routing::Graph> graph = Database::instance()->routingGraph(cancelled);
    if (!graph || graph->revision != m_revision) {
        // A missing or different graph counts as a database change only if the user did not
        // interrupt, which would also leave none.
        m_databaseChanged = !m_interrupted;
        m_status = Routing::Result::Interrupted;
        return;
    }
    const int departure = graph->index(m_departureUid);
    const int arrival = graph->index(m_arrivalUid);
    int start = graph->index(m_startUid);
    int goal = graph->index(m_goalUid);
    for (int node : {departure, arrival, start, goal}) {
        if (!graph->validNode(node)) {
            m_status = Routing::Result::InvalidEndpoints;
            return;
        }
    }
    // An exit or entry farther away than the other airport is no way out or in.
    const double distance = graph->distanceNm(departure, arrival);
    // With airports 300 nm apart, an exit 350 nm from the departure is replaced by the departure
    // itself.
    if (graph->distanceNm(start, departure) > distance)
        start = departure;
    if (graph->distanceNm(goal, arrival) > distance)
        goal = arrival;
    // Kept after the replacement above, so activateRoute() can tell whether an exit or entry is
    // really in use.
    m_startNodeUid = graph->nodes.at(start).uid;
    m_goalNodeUid = graph->nodes.at(goal).uid;

    const Routing::Result result = Routing::searchAStar(*graph, start, goal, m_options, cancelled,
                                                        [this](int percent) { emit progress(percent); });
    m_status = result.status;
    m_path = result.path;
    m_cost = result.cost;
    if (m_status != Routing::Result::Found)
        return;
    // The path runs from start to goal, so an airport is added only where it is not that end
    // itself. Departure A, path B C D and arrival E give A B C D E.
    if (start != departure)
        m_route.append(m_departureUid);
    for (int node : m_path)
        m_route.append(graph->nodes.at(node).uid);
    if (goal != arrival)
        m_route.append(m_arrivalUid);
}

void Router::onFinished()
{
    m_busy = false;
    m_success = false;
    // Tested first: an interruption wins even over a search that had already found a path.
    if (m_interrupted) {
        m_message = tr("Routing interrupted");
    } else {
        switch (m_status) {
        case Routing::Result::Found:
            m_message = tr("Routing done!");
            m_success = true;
            break;
        case Routing::Result::InvalidEndpoints:
            m_message = tr("Need two valid, different points for departure and arrival");
            break;
        case Routing::Result::Interrupted:
            m_message = tr("Routing interrupted");
            break;
        default:
            m_message = tr("No path found between departure and arrival");
            break;
        }
    }
    // The store may have changed while the search ran or this call was queued; a found route is
    // then withdrawn and its message replaced.
    if (!m_databaseChanged && Database::instance()->revision() == m_revision) {
        if (m_success)
            emit progress(100);
        emit done();
        return;
    }
    m_success = false;
    m_message = changedMessage();
    emit done();
}

bool Router::activateRoute(Flightplan* plan)
{
    if (plan == nullptr || m_busy || !m_success || m_interrupted)
        return false;
    bool applied = false;
    // The points are looked up and used within one hold of the revision. The early returns come
    // before the plan is touched, so a route that no longer resolves leaves it as it was.
    Database::instance()->runIfRevision(m_revision, [this, plan, &applied] {
        QList<Point*> points;
        for (const QString& uid : m_route) {
            Point* point = Database::point(uid, false);
            if (point == nullptr)
                return;
            points.append(point);
        }
        if (points.size() < 2)
            return;
        // A separate exit is the second point of the route and a separate entry the last but one:
        // in A B C D E, B and D.
        Procedure* sid = nullptr;
        if (m_startNodeUid != m_departureUid && points.first()->type() == Point::AIRP)
            sid = Database::procedureThrough(points.at(1), points.first(), Procedure::SID);
        Procedure* star = nullptr;
        if (m_goalNodeUid != m_arrivalUid && points.last()->type() == Point::AIRP)
            star = Database::procedureThrough(points.at(points.size() - 2), points.last(), Procedure::STAR);
        QList<Waypoint*> waypoints;
        waypoints.reserve(points.size());
        for (Point* point : points)
            waypoints.append(new Waypoint(point));
        // Read before clear() and written back after it, so the cruise figures survive whatever it
        // resets.
        General* general = plan->general();
        const int level = general->cruiselvl();
        const int tas = general->cruisetas();
        plan->clear(false);
        general->setCruiselvl(level);
        general->setCruisetas(tas);
        plan->bulkInsert(0, &waypoints, sid, star, nullptr, true, true);
        // The waypoints made above still belong to this function after the insertion.
        qDeleteAll(waypoints);
        applied = true;
    });
    if (applied)
        return true;
    // Clearing the success flag makes further calls refuse this route until a new search succeeds.
    m_success = false;
    m_message = changedMessage();
    return false;
}
