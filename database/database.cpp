#include "database/database.h"

#include "items/airport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QQmlContext>



Database::Database()
    : Singleton<Database>(this)
{
    m_placeholder = new Point(Point::UNKNOWN, QGeoCoordinate(), QStringLiteral("PLACEHOLDER"), QString(), QString(),
                              QString(), 0, QString(), 0.0f);

    qRegisterMetaType<Record>();
    qRegisterMetaType<Procedure*>();

    connect(this, &Database::loaded, this, &Database::updated);
    connect(this, &Database::updated, this, &Database::invalidateModels);
}

Database::~Database() = default;

void Database::registerModels(QQmlContext* context)
{
    if (context == nullptr) {
        qWarning() << "Cannot register models into NULL Qml context!";
        return;
    }
    context->setContextProperty(QStringLiteral("pointModel"), &m_points);
}

Point* Database::placeholderPoint()
{
    return instance()->m_placeholder;
}

void Database::changeStep()
{
    ++m_revision;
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

void Database::beginUpdate()
{
    {
        QMutexLocker lock(&m_mutex);
        m_gate.raiseForFill();
        changeStep();
    }
    m_gate.waitForReaders();
}

void Database::endUpdate()
{
    QMutexLocker lock(&m_mutex);
    m_gate.lowerAfterFill();
    changeStep();
}

void Database::clear()
{
    QMutexLocker lock(&m_mutex);
    changeStep();
    m_cycle.clear();
    m_points.clear();
    m_segments.clear();
    m_procedures.clear();
    m_runways.clear();
    m_runwayIndex.clear();
    emit updated();
}

bool Database::empty() const
{
    // Any one of the main lists left empty means the data is incomplete.
    return m_points.rowCount() == 0 || m_segments.rowCount() == 0;
}

QString Database::fileName() const
{
    return QStringLiteral("database_v") + QCoreApplication::applicationVersion() + QStringLiteral(".bin");
}

void Database::setCycle(const QString& cycle)
{
    instance()->m_cycle = cycle;
}

QString Database::cycle()
{
    return instance()->m_cycle;
}

int Database::pointCount()
{
    return instance()->m_points.rowCount();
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
        indexCode(m_points.rowCount() - 1);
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

int Database::segmentCount()
{
    return instance()->m_segments.rowCount();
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
    const QList<Segment*> removed = m_segments.removeIf([type](const Segment* segment) { return segment->type() == type; });
    qDeleteAll(removed);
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
        do {
            uid = BaseItem::nextUid(uid);
        } while (m_points.contains(uid));
        point->setUid(uid);
        qInfo() << " - using new UID" << uid;
    }
    m_points.append(uid, point);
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

void Database::coordPointAdded()
{
}

void Database::invalidateModels()
{
    m_points.reset();
    m_segments.reset();
    m_procedures.reset();
    m_runways.reset();
}

// --- Procedures -----------------------------------------------------------

void Database::addProcedure(Procedure* procedure)
{
    m_procedures.append(procedure != nullptr ? procedure->uid() : QString(), procedure);
}

int Database::procedureCount()
{
    return instance()->m_procedures.rowCount();
}

bool Database::hasProcedures(const Point* airport)
{
    if (airport == nullptr)
        return false;
    const QString code = airport->code();
    for (const Procedure* procedure : instance()->m_procedures.items()) {
        if (procedure != nullptr && procedure->isTerminal(code))
            return true;
    }
    return false;
}

QList<Procedure*> Database::procedures(const Point* airport, int type)
{
    QList<Procedure*> found;
    if (airport == nullptr)
        return found;
    const QString code = airport->code();
    for (Procedure* procedure : instance()->m_procedures.items()) {
        if (procedure != nullptr && procedure->isTerminal(code) && (type == 0 || procedure->type() == type))
            found.append(procedure);
    }
    return found;
}

QList<Procedure*> Database::procedures(const QString& airportCode, int type, const QString& pattern)
{
    QList<Procedure*> found;
    if (pattern.isEmpty())
        return found;
    for (Procedure* procedure : instance()->m_procedures.items()) {
        if (procedure != nullptr && procedure->isTerminal(airportCode) && procedure->type() == type
            && procedure->matches(pattern))
            found.append(procedure);
    }
    return found;
}

QList<Procedure*> Database::proceduresThrough(const Point* point, const Point* airport, int type)
{
    QList<Procedure*> found;
    if (point == nullptr)
        return found;
    const QString uid = point->uid();
    const QString airportCode = airport != nullptr ? airport->code() : QString();
    const bool atAirport = airport != nullptr && uid == airport->uid();
    for (Procedure* procedure : instance()->m_procedures.items()) {
        if (procedure == nullptr)
            continue;
        if (airport != nullptr && !procedure->isTerminal(airportCode))
            continue;
        if (type != 0 && procedure->type() != type)
            continue;
        if (atAirport) {
            found.append(procedure);
            continue;
        }
        // SIDs by their exits, STARs and approaches by their entries.
        if (procedure->hasEndpoint(uid))
            found.append(procedure);
    }
    return found;
}

// --- Runways ---

void Database::addRunway(Runway* runway)
{
    m_runways.append(runway != nullptr ? runway->uid() : QString(), runway);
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

Runway* Database::runway(const QString& uid)
{
    return instance()->m_runways.item(uid);
}

Runway* Database::runway(const QString& airportCode, const QString& name)
{
    const Point* airport = point(Airport::uidFromCode(airportCode), true);
    return airport != nullptr ? runway(airport, name) : nullptr;
}

Runway* Database::runway(const Point* airport, const QString& name)
{
    if (airport == nullptr || name.isEmpty())
        return nullptr;
    return instance()->m_runwayIndex.value(QPair<QString, QString>(airport->code(), name), nullptr);
}

QList<Runway*> Database::runways(const Point* airport)
{
    QList<Runway*> attached;
    if (airport == nullptr)
        return attached;
    for (Runway* runway : instance()->m_runways.items()) {
        if (runway != nullptr && runway->isAttachedTo(airport))
            attached.append(runway);
    }
    return attached;
}

// --- end of runways ---
