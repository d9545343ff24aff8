#include "database/database.h"
#include "database/inflatereader.h"

#include "utility/settings.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QQmlContext>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

// How long the router sleeps between two tries for the lock.
constexpr std::chrono::milliseconds LockPoll(1);

// Plain printable ASCII, which QDebug quotes without escaping anything.
bool isPlain(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('"') && c != QLatin1Char('\\');
    });
}

// The new UID of a duplicate as QDebug quotes it. Its quoting looks at
// every character on its own, which for the long UIDs of a chain costs more
// than storing them. The chain only appends "_" and digits to the base, so
// a plain base gives a plain UID that needs nothing but the quotes.
QString quotedUid(const QString& uid, const QString& base)
{
    QString result;
    if (!isPlain(base)) {
        QDebug(&result).nospace() << uid;
        return result;
    }
    result.reserve(uid.size() + 2);
    result.append(QLatin1Char('"')).append(uid).append(QLatin1Char('"'));
    return result;
}

} // namespace

Database::Database()
    : Singleton<Database>(this)
{
    m_placeholder = new Point(Point::UNKNOWN, QGeoCoordinate(), QStringLiteral("PLACEHOLDER"), QString(), QString(),
                              QString(), 0, QString(), 0.0f);

    qRegisterMetaType<Record>();
    qRegisterMetaType<Procedure*>();

    forEachModel([this](auto& model) { model.setGate(&m_gate); });

    m_pointOrder = std::make_shared<UidOrder>(&m_points);
    m_pointList.setItemModel(&m_points, m_pointOrder);
    for (int type : {Point::AIRP, Point::NDB, Point::VOR, Point::DME})
        m_pointList.setTypeFilter(true, type);
    m_airportList.setItemModel(&m_points, m_pointOrder);
    m_airportList.setTypeFilter(true, Point::AIRP);
    m_pointMap.setItemModel(&m_points);
    m_segmentMap.setItemModel(&m_segments);
    m_runwayMap.setItemModel(&m_runways);
    m_boundaryMap.setItemModel(&m_boundaries);
    m_taxiwayMap.setItemModel(&m_taxiways);
    m_paintlightMap.setItemModel(&m_paintlights);
    m_taxinameMap.setItemModel(&m_taxinames);
    m_startupMap.setItemModel(&m_startups);

    connect(this, &Database::loaded, this, &Database::updated);
    connect(this, &Database::updated, this, &Database::invalidateModels);

    m_filePath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') + fileName();

    const auto visible = [](const char* key) { return Settings::getBool(QLatin1String(key), true); };
    const bool ground = visible("map/airportGroundVisibility");
    const bool airports = visible("map/airportVisibility");
    const bool ndbs = visible("map/ndbVisibility");
    const bool vordmes = visible("map/vordmeVisibility");
    const bool fixes = visible("map/fixVisibility");
    const bool high = visible("map/highSegmentVisibility");
    const bool low = visible("map/lowSegmentVisibility");
    const bool tracks = visible("map/trackSegmentVisibility");

    m_pointMap.setTypeFilter(airports, Point::AIRP);
    m_pointMap.setTypeFilter(ndbs, Point::NDB);
    m_pointMap.setTypeFilter(vordmes, Point::VOR);
    m_pointMap.setTypeFilter(vordmes, Point::DME);
    m_pointMap.setTypeFilter(fixes, Point::FIX);
    m_pointMap.setTypeFilter(true, Point::COORD);
    m_segmentMap.setTypeFilter(high, Segment::HIGH);
    m_segmentMap.setTypeFilter(low, Segment::LOW);
    m_segmentMap.setTypeFilter(tracks, Segment::TRACK);
    MapProxyModel* const groundMaps[] = {&m_boundaryMap, &m_runwayMap, &m_taxiwayMap,
                                         &m_paintlightMap, &m_taxinameMap, &m_startupMap};
    for (MapProxyModel* map : groundMaps)
        map->setTypeFilter(ground);
    m_pointMap.setMinZoom(3.0);
    m_segmentMap.setMinZoom(3.0);
    for (MapProxyModel* map : groundMaps)
        map->setMinZoom(10.0);
}

Database::~Database()
{
    // A load still running would fill lists that are going away.
    wait();
}

void Database::registerModels(QQmlContext* context)
{
    if (context == nullptr) {
        qWarning() << "Cannot register models into NULL Qml context!";
        return;
    }
    const std::pair<const char*, QObject*> models[] = {
        {"pointModel", &m_points},
        {"pointListModel", &m_pointList},
        {"airportListModel", &m_airportList},
        {"segmentMapModel", &m_segmentMap},
        {"boundaryMapModel", &m_boundaryMap},
        {"pointMapModel", &m_pointMap},
        {"runwayMapModel", &m_runwayMap},
        {"taxiwayMapModel", &m_taxiwayMap},
        {"paintlightMapModel", &m_paintlightMap},
        {"taxinameMapModel", &m_taxinameMap},
        {"startupMapModel", &m_startupMap},
    };
    for (const auto& [name, model] : models)
        context->setContextProperty(QLatin1String(name), model);
}

Point* Database::placeholderPoint()
{
    return instance()->m_placeholder;
}

void Database::changeStep()
{
    ++m_revision;
    m_graph.reset();
    if (m_segmentIndexRevision != 0) {
        m_segmentIndex.clear();
        m_segmentIndexRevision = 0;
    }
}

bool Database::indexedSegments(const Point* point, QList<Segment*>* segments)
{
    QMutexLocker lock(&m_mutex);
    if (m_gate.busy() != 0)
        return false;
    if (m_segmentIndexRevision != m_revision) {
        m_segmentIndex.clear();
        const QList<Segment*>& items = m_segments.items();
        for (Segment* segment : items) {
            if (segment == nullptr)
                continue;
            m_segmentIndex[segment->p0()].append(segment);
            if (segment->p1() != segment->p0())
                m_segmentIndex[segment->p1()].append(segment);
        }
        m_segmentIndexRevision = m_revision;
    }
    *segments = m_segmentIndex.value(point);
    return true;
}

bool Database::refusesGuiCall(const char* what) const
{
    if (!onGuiThread() || !m_gate.refuses())
        return false;
    qWarning() << "Database busy:" << what << "refused";
    return true;
}

void Database::beginFill()
{
    {
        QMutexLocker lock(&m_mutex);
        m_gate.raiseForFill();
        changeStep();
    }
    // Outside the lock: a reader under way may be about to take it.
    m_gate.waitForReaders();
}

void Database::endFill()
{
    // Still the filler: the UID order of the points is ranked here, not on
    // the GUI thread at the reset.
    m_pointOrder->prepare();
    {
        QMutexLocker lock(&m_mutex);
        m_gate.lowerAfterFill();
        changeStep();
    }
    resetWhenIdle();
}

void Database::beginUpdate()
{
    beginFill();
}

void Database::endUpdate()
{
    endFill();
}

void Database::resetWhenIdle()
{
    if (m_gate.busy() == 0 && m_resetPending.exchange(false))
        QMetaObject::invokeMethod(this, &Database::invalidateModels, Qt::QueuedConnection);
}

void Database::loadAsync()
{
    if (refusesGuiCall("loadAsync"))
        return;
    {
        QMutexLocker lock(&m_mutex);
        if (isRunning())
            return;
        m_gate.raise();
        changeStep();
    }
    start(QThread::InheritPriority);
}

void Database::run()
{
    const bool result = load();
    {
        QMutexLocker lock(&m_mutex);
        m_gate.lower();
        changeStep();
    }
    resetWhenIdle();
    emit loaded(result);
}

bool Database::load()
{
    if (refusesGuiCall("load"))
        return false;
    beginFill();
    clear();
    const bool result = readFile();
    if (!result)
        clear();
    endFill();
    return result;
}

bool Database::save()
{
    if (refusesGuiCall("save"))
        return false;
    return writeFile();
}

void Database::removeBinFile()
{
    if (refusesGuiCall("removeBinFile"))
        return;
    clear();
    QFile::moveToTrash(m_filePath);
}

void Database::clear()
{
    if (refusesGuiCall("clear"))
        return;
    QMutexLocker lock(&m_mutex);
    changeStep();
    m_cycle.clear();
    // Silently: the views are reset on the GUI thread once the store is idle.
    forEachModel([](auto& model) { model.clearRows(); });
    m_lastDuplicateUids.clear();
    m_runwayIndex.clear();
    emit updated();
}

bool Database::empty()
{
    if (onGuiThread() && m_gate.refuses())
        return m_shownEmpty;
    ReadGate::Reading reading(&m_gate);
    if (!reading)
        return true;
    const bool empty = m_boundaries.count() == 0 || m_points.count() == 0 || m_runways.count() == 0
        || m_segments.count() == 0 || m_taxiways.count() == 0;
    if (onGuiThread())
        m_shownEmpty = empty;
    return empty;
}

QString Database::fileName() const
{
    return QStringLiteral("database_v") + QCoreApplication::applicationVersion() + QStringLiteral(".bin");
}

void Database::setCycle(const QString& cycle)
{
    instance()->m_cycle = cycle;
}

namespace {

// A value of the store as the current thread may see it: live for the
// filler and idle readers, the GUI thread's last value while another
// thread fills, the fallback for other refused threads.
template<typename V, typename Live>
V shown(Database* db, const ReadGate& gate, V& last, V fallback, Live live)
{
    const bool gui = QThread::currentThread() == db->thread();
    if (gate.refuses())
        return gui ? last : fallback;
    const V value = live();
    if (gui)
        last = value;
    return value;
}

} // namespace

QString Database::cycle()
{
    Database* db = instance();
    return shown(db, db->m_gate, db->m_shownCycle, QString(), [db] { return db->m_cycle; });
}

int Database::pointCount()
{
    Database* db = instance();
    return shown(db, db->m_gate, db->m_shownPointCount, 0, [db] { return db->m_points.count(); });
}

int Database::segmentCount()
{
    Database* db = instance();
    return shown(db, db->m_gate, db->m_shownSegmentCount, 0, [db] { return db->m_segments.count(); });
}

void Database::addPoint(Point* point)
{
    QMutexLocker lock(&m_mutex);
    // One added point (a coordinate point of an import, say) extends the
    // code index instead of making the next search build it again.
    const bool indexCurrent = m_codeIndexRevision == m_revision;
    changeStep();
    storePoint(point);
    if (indexCurrent) {
        indexCode(m_points.count() - 1);
        m_codeIndexRevision = m_revision;
    }
}

void Database::indexCode(int row)
{
    m_codeNext.push_back(-1);
    const Point* point = m_points.itemAt(row);
    if (point == nullptr)
        return;
    auto head = m_codeHead.find(point->code());
    if (head == m_codeHead.end()) {
        m_codeHead.insert(point->code(), row);
        return;
    }
    int last = *head;
    while (m_codeNext[size_t(last)] != -1)
        last = m_codeNext[size_t(last)];
    m_codeNext[size_t(last)] = row;
}

bool Database::indexedByCode(const QString& code, QList<Point*>* points)
{
    QMutexLocker lock(&m_mutex);
    if (m_gate.busy() != 0)
        return false;
    const QList<Point*>& items = m_points.items();
    if (m_codeIndexRevision != m_revision) {
        // Built from the last row up, so that each chain runs in row order.
        m_codeHead.clear();
        m_codeHead.reserve(items.size());
        m_codeNext.assign(size_t(items.size()), -1);
        for (qsizetype row = items.size() - 1; row >= 0; --row) {
            const Point* point = items.at(row);
            if (point == nullptr)
                continue;
            auto head = m_codeHead.find(point->code());
            if (head == m_codeHead.end()) {
                m_codeHead.insert(point->code(), int(row));
            } else {
                m_codeNext[size_t(row)] = *head;
                *head = int(row);
            }
        }
        m_codeIndexRevision = m_revision;
    }
    points->clear();
    for (int row = m_codeHead.value(code, -1); row != -1; row = m_codeNext[size_t(row)])
        points->append(items.at(row));
    return true;
}

void Database::addSegment(Segment* segment)
{
    QMutexLocker lock(&m_mutex);
    changeStep();
    m_segments.append(segment != nullptr ? segment->uid() : QString(), segment);
}

void Database::removeSegments(int type)
{
    QMutexLocker lock(&m_mutex);
    changeStep();
    qInfo() << "Removing segments with type" << type;
    // Removed, not destroyed: a waypoint, the selection or a page may still
    // hold one, and a track update removes only a few hundred.
    m_segments.removeIf([type](const Segment* segment) { return segment->type() == type; });
}

void Database::replaceSegments(int type, const QList<Segment*>& segments)
{
    QMutexLocker lock(&m_mutex);
    removeSegments(type);
    for (Segment* segment : segments)
        addSegment(segment);
}

void Database::storePoint(Point* point)
{
    if (point == nullptr) {
        m_points.append(QString(), nullptr);
        return;
    }
    QString uid = point->uid();
    if (m_points.contains(uid)) {
        qInfo() << "Point UID" << uid << "already exists";
        // Points leave the list only all at once, so every UID of the chain
        // up to the last one handed out is still taken: go on from there
        // instead of walking the ever longer UIDs again.
        const QString base = uid;
        uid = m_lastDuplicateUids.value(base, uid);
        do {
            uid = BaseItem::nextUid(uid);
        } while (m_points.contains(uid));
        m_lastDuplicateUids.insert(base, uid);
        point->setUid(uid);
        qInfo().noquote() << " - using new UID" << quotedUid(uid, base);
    }
    m_points.append(uid, point);
}


namespace {

template<typename T>
void appendItem(BaseModel<T>& model, T* item)
{
    model.append(item != nullptr ? item->uid() : QString(), item);
}

} // namespace

void Database::addBoundary(Boundary* boundary)
{
    appendItem(m_boundaries, boundary);
}

void Database::addTaxiway(Taxiway* taxiway)
{
    appendItem(m_taxiways, taxiway);
}

void Database::addPaintlight(Paintlight* paintlight)
{
    appendItem(m_paintlights, paintlight);
}

void Database::addTaxiname(Taxiname* taxiname)
{
    appendItem(m_taxinames, taxiname);
}

void Database::addStartup(Startup* startup)
{
    appendItem(m_startups, startup);
}

void Database::addProcedure(Procedure* procedure)
{
    appendItem(m_procedures, procedure);
}

void Database::addRunway(Runway* runway)
{
    appendItem(m_runways, runway);
    indexRunway(runway);
}

void Database::indexRunway(Runway* runway)
{
    if (runway == nullptr)
        return;
    const QString code = runway->airportCode();
    for (const QString& name : {runway->name(), runway->endName(0, false), runway->endName(1, false)}) {
        if (name.isEmpty())
            continue; // an end without designator; lookups refuse the empty name
        const QPair<QString, QString> key(code, name);
        if (!m_runwayIndex.contains(key))
            m_runwayIndex.insert(key, runway);
    }
}

quint64 Database::revision()
{
    if (m_gate.busy() != 0)
        return 0;
    QMutexLocker lock(&m_mutex);
    return m_gate.busy() != 0 ? 0 : m_revision;
}

bool Database::runIfRevision(quint64 revision, const std::function<void()>& function)
{
    if (m_gate.busy() != 0)
        return false;
    QMutexLocker lock(&m_mutex);
    if (revision == 0 || m_gate.busy() != 0 || revision != m_revision)
        return false;
    function();
    return true;
}

std::shared_ptr<Routing::Graph> Database::routingGraph(const std::function<bool()>& cancelled)
{
    const auto isCancelled = [&cancelled] { return cancelled && cancelled(); };
    if (m_gate.busy() != 0)
        return nullptr;
    // The router thread waits for the lock in short tries, so that a cancel
    // or a load that holds the lock ends the wait at once.
    using Lock = std::unique_lock<decltype(m_mutex)>;
    const auto lockPolling = [this, &isCancelled](Lock& lock) {
        while (!m_mutex.try_lock()) {
            if (isCancelled() || m_gate.busy() != 0)
                return false;
            std::this_thread::sleep_for(LockPoll);
        }
        lock = Lock(m_mutex, std::adopt_lock);
        return true;
    };
    auto graph = std::make_shared<Routing::Graph>();
    {
        Lock lock;
        if (!lockPolling(lock) || m_gate.busy() != 0 || isCancelled())
            return nullptr;
        if (m_graph)
            return m_graph;
        graph->revision = m_revision;
        const QList<Point*>& points = m_points.items();
        graph->nodes.reserve(points.size());
        QHash<const Point*, int> nodeOf;
        nodeOf.reserve(points.size());
        for (const Point* point : points) {
            if (isCancelled())
                return nullptr;
            if (point == nullptr)
                continue;
            nodeOf.insert(point, int(graph->nodes.size()));
            graph->nodes.append({point->uid(), point->coordinate(), point->type(), point->isRoutingWaypoint()});
        }
        const QList<Segment*>& segments = m_segments.items();
        graph->edges.reserve(segments.size());
        for (const Segment* segment : segments) {
            if (isCancelled())
                return nullptr;
            if (segment == nullptr)
                continue;
            const int from = nodeOf.value(segment->p0(), -1);
            const int to = nodeOf.value(segment->p1(), -1);
            if (from < 0 || to < 0)
                continue;
            const int direction = segment->isForward() ? 1 : segment->isBackward() ? -1 : 0;
            graph->edges.append({from, to, segment->type(), direction});
        }
    }
    if (!graph->build(cancelled))
        return nullptr;
    Lock lock;
    if (!lockPolling(lock) || m_gate.busy() != 0 || m_revision != graph->revision)
        return nullptr;
    // A graph stored by another caller meanwhile stays the one shared.
    if (!m_graph)
        m_graph = graph;
    return m_graph;
}

void Database::coordPointAdded()
{
    m_pointMap.refresh();
}

void Database::invalidateModels()
{
    if (!onGuiThread()) {
        QMetaObject::invokeMethod(this, &Database::invalidateModels, Qt::QueuedConnection);
        return;
    }
    // Owed first, then the test: a fill ending meanwhile sees the debt.
    m_resetPending = true;
    if (m_gate.busy() != 0)
        return;
    ReadGate::Reading reading(&m_gate);
    if (!reading)
        return;
    m_resetPending = false;
    forEachModel([](auto& model) { model.reset(); });
    MapProxyModel* const maps[] = {&m_segmentMap, &m_boundaryMap, &m_pointMap, &m_runwayMap,
                                   &m_taxiwayMap, &m_paintlightMap, &m_taxinameMap, &m_startupMap};
    for (MapProxyModel* map : maps)
        map->refresh();
    m_pointList.refresh();
    // The airport list follows the reset of its source; it is sorted again here.
    m_airportList.refresh();
    cycle();
    pointCount();
    segmentCount();
    empty();
}

// --- Downloaded database file ---

bool Database::isDatabaseFile(const QByteArray& bytes)
{
    // Inflated in pieces to its end, so that its length and checksum are
    // checked without ever holding the payload its frame claims.
    InflateReader reader(bytes);
    if (!reader.open(QIODevice::ReadOnly)) {
        qWarning() << "Database file download cannot be uncompressed:" << reader.errorText();
        return false;
    }
    QDataStream in(&reader);
    if (!readHeader(in))
        return false;
    QString cycle;
    in >> cycle;
    if (in.status() != QDataStream::Ok)
        return false;
    if (!reader.finish()) {
        qWarning() << "Database file download cannot be uncompressed:" << reader.errorText();
        return false;
    }
    return true;
}

bool Database::writeBinFile(const QByteArray& bytes)
{
    if (!isDatabaseFile(bytes)) {
        qWarning() << "Not a database file of this version:" << bytes.size() << "bytes refused";
        return false;
    }
    // The data folder of a first start may not exist yet.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning() << "Cannot write database file" << m_filePath << ":" << file.errorString();
        return false;
    }
    qInfo() << "File written to" << m_filePath;
    return true;
}

// --- end of downloaded database file ---
