#include "database/database.h"

#include "items/airport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QQmlContext>

#include <algorithm>


namespace {

// The UID lookup of one item list; kind names the class in the warning.
template<typename T>
T* findByUid(const BaseModel<T>& model, const QString& uid, bool warn, const char* kind)
{
    T* found = model.item(uid);
    if (found == nullptr && warn)
        qWarning() << kind << "with UID" << uid << "not found in database!";
    return found;
}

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
}

void Database::beginUpdate()
{
    QMutexLocker lock(&m_mutex);
    ++m_busy;
    changeStep();
}

void Database::endUpdate()
{
    QMutexLocker lock(&m_mutex);
    --m_busy;
    changeStep();
}

void Database::clear()
{
    QMutexLocker lock(&m_mutex);
    changeStep();
    m_cycle.clear();
    m_points.clear();
    m_lastDuplicateUids.clear();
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
    changeStep();
    storePoint(point);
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

quint64 Database::revision()
{
    if (m_busy != 0)
        return 0;
    QMutexLocker lock(&m_mutex);
    return m_busy != 0 ? 0 : m_revision;
}

bool Database::runIfRevision(quint64 revision, const std::function<void()>& function)
{
    if (m_busy != 0)
        return false;
    QMutexLocker lock(&m_mutex);
    if (revision == 0 || m_busy != 0 || revision != m_revision)
        return false;
    function();
    return true;
}

Point* Database::point(const QString& uid, bool warn)
{
    return findByUid(instance()->m_points, uid, warn, "Point");
}

Point* Database::pointAt(int row)
{
    return instance()->m_points.itemAt(row);
}

int Database::pointRow(const QString& uid)
{
    return instance()->m_points.row(uid);
}

Segment* Database::segment(const QString& uid, bool warn)
{
    return findByUid(instance()->m_segments, uid, warn, "Segment");
}

Segment* Database::segmentAt(int row)
{
    return instance()->m_segments.itemAt(row);
}

QList<Segment*> Database::segments(const Point* point, bool outgoing, bool incoming)
{
    QList<Segment*> connected;
    if (point == nullptr)
        return connected;
    for (Segment* segment : instance()->m_segments.items()) {
        if (segment != nullptr && segment->isConnected(point, outgoing, incoming))
            connected.append(segment);
    }
    return connected;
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

Procedure* Database::procedure(const QString& uid, bool warn)
{
    return findByUid(instance()->m_procedures, uid, warn, "Procedure");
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
