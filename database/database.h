#pragma once

#include "database/listproxymodel.h"
#include "database/mapproxymodel.h"
#include "flightplan/routinggraph.h"
#include "items/basemodel.h"
#include "items/boundary.h"
#include "items/paintlight.h"
#include "items/point.h"
#include "items/procedure.h"
#include "items/runway.h"
#include "items/segment.h"
#include "items/startup.h"
#include "items/taxiname.h"
#include "items/taxiway.h"
#include "utility/readgate.h"
#include "utility/singleton.h"

#include <QGeoCoordinate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <vector>
#include <memory>
#ifdef NAVQUILL_TSAN
#include <mutex>
#endif

class QQmlContext;

// The process-wide store of every navigation item. The items belong to it
// and are never destroyed while the process runs (clearing keeps handed-out
// pointers valid); its lists only point to them. One recursive lock
// serialises the modifications; every modification moves the revision, and
// the busy counter is non-zero while a load or an import runs.
//
// Threads: while busy, only the thread filling the store reads its lists.
// Every other thread is answered null, empty, false or -1, the models and
// proxies keep the rows of their last reset, the properties their last
// values, and GUI-thread calls that would wait for the lock refuse with a
// warning. Model signals go out on the GUI thread only, once the store is
// idle again.
class Database : public QThread, public Singleton<Database>
{
    Q_OBJECT
    Q_PROPERTY(QString cycle READ cycle NOTIFY updated)
    Q_PROPERTY(int pointCount READ pointCount NOTIFY updated)
    Q_PROPERTY(int segmentCount READ segmentCount NOTIFY updated)

public:
    Database();
    ~Database() override;

    // Puts the item models into the QML context.
    void registerModels(QQmlContext* context);

    BaseModel<Point>* pointModel() { return &m_points; }
    BaseModel<Segment>* segmentModel() { return &m_segments; }
    ListProxyModel* pointListModel() { return &m_pointList; }
    ListProxyModel* airportListModel() { return &m_airportList; }
    MapProxyModel* pointMapModel() { return &m_pointMap; }
    MapProxyModel* segmentMapModel() { return &m_segmentMap; }
    MapProxyModel* boundaryMapModel() { return &m_boundaryMap; }
    MapProxyModel* runwayMapModel() { return &m_runwayMap; }
    MapProxyModel* taxiwayMapModel() { return &m_taxiwayMap; }
    MapProxyModel* paintlightMapModel() { return &m_paintlightMap; }
    MapProxyModel* taxinameMapModel() { return &m_taxinameMap; }
    MapProxyModel* startupMapModel() { return &m_startupMap; }
    static Point* placeholderPoint();

    // The file: loaded on the calling thread or on the store's own thread.
    Q_INVOKABLE bool load();
    Q_INVOKABLE void loadAsync();
    Q_INVOKABLE bool save();
    Q_INVOKABLE void removeBinFile();
    bool readFile();
    bool writeFile();
    // Reads the format number and the version of a file's payload: true
    // when this application reads the file; the cycle comes next.
    static bool readHeader(QDataStream& in);
    QString filePath() const { return m_filePath; }

    // The bracket of an import: busy while open.
    void beginUpdate();
    void endUpdate();

    Q_INVOKABLE void clear();
    // True when any of the boundary, point, runway, segment and taxiway
    // lists has no entry.
    Q_INVOKABLE bool empty();
    Q_INVOKABLE QString fileName() const;

    static void setCycle(const QString& cycle);
    static QString cycle();
    static int pointCount();
    static int segmentCount();

    // Takes the point; a UID already present is replaced by its successors
    // (BaseItem::nextUid) until one is free.
    void addPoint(Point* point);
    // Takes the segment; of two equal UIDs the later one is found.
    void addSegment(Segment* segment);
    // Removes every segment of the type from the list; like every item they
    // stay valid. The replacement is one locked step.
    void removeSegments(int type);
    void replaceSegments(int type, const QList<Segment*>& segments);

    // 0 while busy, so that no caller keeps a revision taken during a load.
    quint64 revision();
    // Runs function under the lock when the store is idle and still at revision.
    bool runIfRevision(quint64 revision, const std::function<void()>& function);
    // The shared snapshot of the network of this revision; null while busy,
    // when cancelled or when the store changed during the build.
    std::shared_ptr<Routing::Graph> routingGraph(const std::function<bool()>& cancelled);
    int busy() const { return m_gate.busy(); }

    // Lookups: no lock, nothing changes. While a worker fills the store any
    // other thread is answered null, empty, false or -1.
    static Point* point(const QString& uid, bool warn);
    static Point* pointByUid(QString uid, bool warn);
    static Point* airport(const QString& code, bool warn);
    static Point* pointAt(int row);
    static int pointRow(const QString& uid);
    static Segment* segment(const QString& uid, bool warn);
    static Segment* segmentAt(int row);
    static Point* segmentStart(const Segment* segment);
    static Point* segmentEnd(const Segment* segment);
    // The segments, in list order, for which Segment::isConnected holds.
    static QList<Segment*> segments(const Point* point, bool outgoing, bool incoming);
    // LOW segments count only with low, HIGH only with high, others always.
    static bool hasSegments(const Point* point, bool outgoing, bool incoming, bool high, bool low);
    // Connected segments whose other end lies toward target, seen from from.
    static QList<Segment*> segmentsToward(const Point* from, bool outgoing, bool incoming, const Point* target,
                                          int tolerance);
    // The first segment that can be flown from from to to.
    static Segment* segmentBetween(const Point* from, const Point* to);
    static Segment* segmentBetween(const QList<Segment*>& segments, const Point* from, const Point* to);
    static Point* pointByName(const QString& name, const QString& terminal, const QStringList& regions, int type,
                              bool warn);
    static Point* enrouteFix(const QString& code, const QStringList& regions, bool warn);
    // The first point of the code (and type, 0 for any) within half a degree
    // on each axis.
    static Point* search(const QString& code, int type, double latitude, double longitude);
    static Point* search(const QString& code, const Point* near);
    // A later candidate wins only when nearer than the choice's distance cut
    // to whole nautical miles.
    static Point* nearest(const Point* point, const QList<Point*>& candidates);
    static QList<Point*> candidatesInSector(const Point* from, const Point* target, int tolerance, bool navaidsOnly,
                                            int minimum, int maximum);
    // The nearest airport with an ICAO code and a suitable runway farther
    // than 10 NM away, with the cut of nearest().
    static Point* nearestAirport(const Point* point);
    // Null when no airport has an ICAO code.
    static Point* randomAirport();
    // The coordinate point of the position, added when missing.
    static Point* getOrAddCoordPoint(const QGeoCoordinate& coordinate, bool verbose);
    Q_INVOKABLE QString getOrAddCoordPointUid(const QGeoCoordinate& coordinate);

    // --- Procedures -------------------------------------------------------
    BaseModel<Procedure>* procedureModel() { return &m_procedures; }
    // Takes the procedure, without lock or change step: only the CIFP loader
    // calls it, inside the update bracket. Procedure UIDs are kept as they are.
    void addProcedure(Procedure* procedure);
    static int procedureCount();
    static Procedure* procedure(const QString& uid, bool warn);
    static bool hasProcedures(const Point* airport);
    // The airport's procedures of the type (0: every type), in list order.
    static QList<Procedure*> procedures(const Point* airport, int type);
    // The airport's procedures of exactly that type that match the pattern;
    // none for an empty pattern.
    static QList<Procedure*> procedures(const QString& airportCode, int type, const QString& pattern);
    // The procedures flown through the point: every one of the airport when
    // the point is the airport, else SIDs by exit and STARs and approaches
    // by entry.
    static QList<Procedure*> proceduresThrough(const Point* point, const Point* airport = nullptr, int type = 0);
    static Procedure* procedureThrough(const Point* point, const Point* airport, int type);
    // The distinct exits of the airport's SIDs, entries of its STARs, in order.
    static QList<Point*> sidExitPoints(const Point* airport);
    static QList<Point*> starEntryPoints(const Point* airport);
    // --- end of procedures ------------------------------------------------

    // --- Runways ---
    BaseModel<Runway>* runwayModel() { return &m_runways; }
    // Takes the runway and indexes it under its airport with its full name
    // and each end name; the first runway under a key keeps it. No lock: the
    // loaders call it inside the update bracket.
    void addRunway(Runway* runway);
    static Runway* runway(const QString& uid);
    // The airport is looked up by code with the point warning.
    static Runway* runway(const QString& airportCode, const QString& name);
    static Runway* runway(const Point* airport, const QString& name);
    // The runways attached to the airport, in list order.
    static QList<Runway*> runways(const Point* airport);
    // The end names of the airport's runways as stored, end 0 before end 1.
    static QStringList runwayEndNames(const Point* airport);
    // --- end of runways ---

    // --- Airport ground items: taken without lock or change step, by the
    // airport reader inside the update bracket.
    BaseModel<Boundary>* boundaryModel() { return &m_boundaries; }
    BaseModel<Taxiway>* taxiwayModel() { return &m_taxiways; }
    BaseModel<Paintlight>* paintlightModel() { return &m_paintlights; }
    BaseModel<Taxiname>* taxinameModel() { return &m_taxinames; }
    BaseModel<Startup>* startupModel() { return &m_startups; }
    void addBoundary(Boundary* boundary);
    void addTaxiway(Taxiway* taxiway);
    void addPaintlight(Paintlight* paintlight);
    void addTaxiname(Taxiname* taxiname);
    void addStartup(Startup* startup);

    // --- Downloaded database file ---
    // True when the bytes are a file this application reads: they
    // uncompress and their header passes readHeader.
    static bool isDatabaseFile(const QByteArray& bytes);
    // Replaces the file by the bytes in one step once they pass
    // isDatabaseFile; on any failure the old file stays as it was.
    Q_INVOKABLE bool writeBinFile(const QByteArray& bytes);
    // --- end of downloaded database file ---

signals:
    void updated();
    void loaded(bool result);
    void progress(const QString& text);

protected:
    void run() override;

private slots:
    void invalidateModels();

private:
    void changeStep();
    // The bracket steps of a fill run by the calling thread.
    void beginFill();
    void endFill();
    // Queues the model reset once the store is idle and one is owed.
    void resetWhenIdle();
    // True, with a warning, for a GUI-thread call while another thread fills.
    bool refusesGuiCall(const char* what) const;
    bool onGuiThread() const { return QThread::currentThread() == thread(); }
    bool readSections(QDataStream& in, int detail);
    // Calls work with each of the nine item models, in file order.
    template<typename Work>
    void forEachModel(Work work)
    {
        work(m_points);
        work(m_procedures);
        work(m_segments);
        work(m_runways);
        work(m_boundaries);
        work(m_taxiways);
        work(m_paintlights);
        work(m_taxinames);
        work(m_startups);
    }
    void deleteItems();
    // Shows a coordinate point added from the map.
    void coordPointAdded();
    // The duplicate-UID rule and the append, without lock or change step.
    // A file reader feeds the points it read through it in row order: the
    // record holds no UID, so a UID made unique at import comes back only
    // by applying the rule again in the same order. A null entry takes a row.
    void storePoint(Point* point);
    void indexRunway(Runway* runway);
    // The segments that have the point as an end, in list order, from the
    // per-point index; false (and nothing) while a fill runs, when the list
    // itself must be walked.
    bool indexedSegments(const Point* point, QList<Segment*>* segments);
    // The points of the code in row order, from an index built once per
    // revision and kept current by addPoint; false while a fill runs.
    bool indexedByCode(const QString& code, QList<Point*>* points);

#ifdef NAVQUILL_TSAN
    // A lock the thread sanitizer sees (it cannot see into Qt's).
    std::recursive_mutex m_mutex;
#else
    QRecursiveMutex m_mutex;
#endif
    quint64 m_revision = 1;
    ReadGate m_gate;
    std::shared_ptr<Routing::Graph> m_graph;

    // --- item models
    BaseModel<Boundary> m_boundaries;
    BaseModel<Point> m_points;
    // Per UID found taken, the last UID its duplicates were given.
    QHash<QString, QString> m_lastDuplicateUids;
    BaseModel<Segment> m_segments;
    BaseModel<Procedure> m_procedures;
    // Runways and their index by (airport code, runway or end name).
    BaseModel<Runway> m_runways;
    QHash<QPair<QString, QString>, Runway*> m_runwayIndex;
    BaseModel<Taxiway> m_taxiways;
    BaseModel<Paintlight> m_paintlights;
    BaseModel<Taxiname> m_taxinames;
    BaseModel<Startup> m_startups;
    // Built once per revision under the lock, dropped by the change step.
    QHash<const Point*, QList<Segment*>> m_segmentIndex;
    quint64 m_segmentIndexRevision = 0;
    // The code index: per code the row of its first point, per row the
    // next row of the same code (-1 at the end).
    QHash<QString, int> m_codeHead;
    std::vector<int> m_codeNext;
    quint64 m_codeIndexRevision = 0;
    void indexCode(int row);

    // --- proxies; both lists show the points in one UID order.
    std::shared_ptr<UidOrder> m_pointOrder;
    ListProxyModel m_pointList;
    ListProxyModel m_airportList;
    MapProxyModel m_boundaryMap;
    MapProxyModel m_pointMap;
    MapProxyModel m_runwayMap;
    MapProxyModel m_segmentMap;
    MapProxyModel m_taxiwayMap;
    MapProxyModel m_paintlightMap;
    MapProxyModel m_taxinameMap;
    MapProxyModel m_startupMap;

    QString m_filePath;
    QString m_cycle;
    Point* m_placeholder = nullptr;

    // A reset owed to the views, made once the store is idle.
    std::atomic<bool> m_resetPending = false;
    // What the GUI thread was last told, kept while another thread fills.
    QString m_shownCycle;
    int m_shownPointCount = 0;
    int m_shownSegmentCount = 0;
    bool m_shownEmpty = true;
};
