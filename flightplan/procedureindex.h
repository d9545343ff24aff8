#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <atomic>
#include <memory>
#include <thread>

class Point;
class Procedure;

// Database::proceduresThrough answered from an index of the store's
// procedures by their exit (SID) or entry (STAR, approach) point UIDs and by
// airport, in row order, built once per store revision: the route table asks
// for every visible row on every change. Same answers as the store's walk.
//
// A full installation takes a noticeable time to index, so once a store
// change ends (its models reset, or it reports an update) a worker thread
// builds the index of the new revision and hands it back to the owner's
// thread, which adopts it only if the store is still at that revision. A
// query before that builds it on the spot, as without the worker.
class ProcedureIndex
{
public:
    ProcedureIndex();
    ~ProcedureIndex();
    ProcedureIndex(const ProcedureIndex&) = delete;
    ProcedureIndex& operator=(const ProcedureIndex&) = delete;

    QList<Procedure*> proceduresThrough(const Point* point, const Point* airport, int type);

    // Starts the worker for the store's current revision unless the index
    // is of it already, or a worker builds it, or the store is busy.
    void prepare();
    // Returns once no worker runs; its result may still wait in the queue.
    void waitForWorker();
    // The store revision the index holds (0: none yet).
    quint64 revision() const { return m_revision; }
    // How many times a query had to build the index itself.
    int rebuilds() const { return m_rebuilds; }

private:
    // What a procedure is indexed under; finding its endpoints reads the store.
    struct Keys
    {
        Procedure* procedure;
        QString terminal;
        QStringList endpoints;
    };
    static Keys keys(Procedure* procedure);

    struct Tables
    {
        QHash<QString, QList<Procedure*>> byEndpoint;
        QHash<QString, QList<Procedure*>> byAirport;
        void add(const Keys& keys);
    };

    void rebuild(quint64 revision);
    void adopt(quint64 revision, Tables* tables);
    void stopWorker();

    quint64 m_revision = 0;
    Tables m_tables;
    int m_rebuilds = 0;

    // The worker, the revision it builds and its stop flag.
    std::thread m_worker;
    quint64 m_preparing = 0;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    // Receives the worker's result on the owner's thread; gone with the index.
    QObject m_context;
};
