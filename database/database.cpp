#include "database/database.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QQmlContext>



Database::Database()
    : Singleton<Database>(this)
{
    m_placeholder = new Point(Point::UNKNOWN, QGeoCoordinate(), QStringLiteral("PLACEHOLDER"), QString(), QString(),
                              QString(), 0, QString(), 0.0f);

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
}
