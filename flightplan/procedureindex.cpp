#include "flightplan/procedureindex.h"

#include "database/database.h"
#include "items/point.h"
#include "items/procedure.h"

#include <QAbstractItemModel>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {
// Procedures indexed per hold of the store's lock by the worker: short
// enough that the GUI thread never waits long for the lock.
constexpr qsizetype ChunkSize = 1000;
}

ProcedureIndex::ProcedureIndex()
{
    Database* database = Database::instanceOrNull();
    if (database == nullptr)
        return;
    // A load or an import ends with the models reset on this thread once the
    // store is idle; the loaders report their end as an update.
    QObject::connect(database->procedureModel(), &QAbstractItemModel::modelReset, &m_context, [this] { prepare(); });
    QObject::connect(database, &Database::updated, &m_context, [this] { prepare(); }, Qt::QueuedConnection);
}

ProcedureIndex::~ProcedureIndex()
{
    stopWorker();
}

QList<Procedure*> ProcedureIndex::proceduresThrough(const Point* point, const Point* airport, int type)
{
    if (point == nullptr)
        return {};
    const quint64 revision = Database::instance()->revision();
    if (revision == 0) // a load or import runs: no index of that data
        return Database::proceduresThrough(point, airport, type);
    if (revision != m_revision)
        rebuild(revision);
    const bool atAirport = airport != nullptr && point->uid() == airport->uid();
    const QString airportCode = airport != nullptr ? airport->code() : QString();
    const QList<Procedure*>& candidates = atAirport ? m_tables.byAirport.value(airportCode)
                                                    : m_tables.byEndpoint.value(point->uid());
    QList<Procedure*> found;
    for (Procedure* procedure : candidates) {
        if (airport != nullptr && !procedure->isTerminal(airportCode))
            continue;
        if (type == 0 || procedure->type() == type)
            found.append(procedure);
    }
    return found;
}

ProcedureIndex::Keys ProcedureIndex::keys(Procedure* procedure)
{
    return {procedure, procedure->terminal(),
            procedure->type() == Procedure::SID ? procedure->outputsHtml(false) : procedure->inputsHtml(false)};
}

void ProcedureIndex::Tables::add(const Keys& keys)
{
    byAirport[keys.terminal].append(keys.procedure);
    for (const QString& uid : keys.endpoints)
        byEndpoint[uid].append(keys.procedure);
}

void ProcedureIndex::rebuild(quint64 revision)
{
    ++m_rebuilds;
    // A worker building this revision is no longer needed.
    if (m_cancel && m_preparing == revision)
        m_cancel->store(true);
    Tables tables;
    for (Procedure* procedure : Database::instance()->procedureModel()->items()) {
        if (procedure != nullptr)
            tables.add(keys(procedure));
    }
    m_tables = std::move(tables);
    m_revision = revision;
}

void ProcedureIndex::prepare()
{
    Database* database = Database::instanceOrNull();
    if (database == nullptr)
        return;
    const quint64 revision = database->revision();
    if (revision == 0 || revision == m_revision)
        return;
    if (m_worker.joinable() && m_preparing == revision && !m_cancel->load())
        return;
    stopWorker();
    m_preparing = revision;
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    // The worker reads the store only under its lock and only while it is
    // still at this revision: every change of the lists and of the points
    // that legs resolve to moves the revision under that lock.
    m_worker = std::thread([this, database, revision, cancel = m_cancel] {
        auto tables = std::make_unique<Tables>();
        QList<Procedure*> procedures;
        std::vector<Keys> chunk;
        qsizetype next = 0;
        bool done = false;
        while (!done) {
            if (cancel->load())
                return;
            chunk.clear();
            // Only the endpoints need the lock; the tables grow outside it.
            const bool current = database->runIfRevision(revision, [&] {
                if (next == 0)
                    procedures = database->procedureModel()->items();
                const qsizetype end = std::min(next + ChunkSize, procedures.size());
                for (; next < end; ++next) {
                    if (Procedure* procedure = procedures.at(next))
                        chunk.push_back(keys(procedure));
                }
                done = next == procedures.size();
            });
            if (!current)
                return;
            for (const Keys& keys : chunk)
                tables->add(keys);
        }
        // Queued to the owner's thread; dropped with the context object.
        QMetaObject::invokeMethod(
            &m_context, [this, revision, built = std::shared_ptr<Tables>(std::move(tables))] { adopt(revision, built.get()); },
            Qt::QueuedConnection);
    });
}

void ProcedureIndex::adopt(quint64 revision, Tables* tables)
{
    Database* database = Database::instanceOrNull();
    if (database == nullptr || revision == m_revision || revision != database->revision())
        return;
    std::swap(m_tables, *tables);
    m_revision = revision;
    // Freeing the index it replaces takes a while at full volume: the worker
    // slot does it, the worker itself having posted its last.
    auto replaced = std::make_shared<Tables>(std::move(*tables));
    waitForWorker();
    m_worker = std::thread([replaced = std::move(replaced)]() mutable { replaced.reset(); });
}

void ProcedureIndex::waitForWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}

void ProcedureIndex::stopWorker()
{
    if (m_cancel)
        m_cancel->store(true);
    waitForWorker();
}
