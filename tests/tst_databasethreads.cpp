/*
 * Checks what the store shows while it is being changed, from the same thread and from others. An
 * update bracket marks it busy: the revision reads 0, the thread that opened the bracket is still
 * served, and readers on the GUI thread get null, empty or the last known counts. Once the last
 * bracket closes, the revision has moved on and the models reset through the event loop. The tests
 * steer the second thread with semaphores where the timing must be exact and let it run freely in
 * the last one. The routing graph is a snapshot tied to one revision and is tested on one thread.
 */
#include "database/database.h"
#include "support/databasebuilder.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

// A second thread that runs body, started at once and joined at the end.
class Worker
{
public:
    explicit Worker(std::function<void()> body)
        : m_thread(QThread::create(std::move(body)))
    {
        // The body may run from here on, so what it captures by reference must be declared before
        // the Worker. Locals are destroyed in reverse order, which puts the join ahead of their
        // end.
        m_thread->start();
    }
    // A QThread must not be destroyed while it runs. wait() returns at once on a finished thread,
    // so joining by hand beforehand does no harm.
    ~Worker() { join(); }
    void join() { m_thread->wait(); }

private:
    std::unique_ptr<QThread> m_thread;
};

void makeDataFolder()
{
    QDir().mkpath(QFileInfo(Database::instance()->filePath()).absolutePath());
}

} // namespace

class TestDatabaseThreads : public QObject
{
    Q_OBJECT

private slots:
    void revisionAcrossABracket()
    {
        DatabaseBuilder db;
        const quint64 before = db->revision();
        db->beginUpdate();
        // 0 stands for a store in the middle of a change. Afterwards the number is higher than
        // before, so work tied to the old revision is turned away.
        QCOMPARE(db->revision(), quint64(0));
        db->endUpdate();
        QVERIFY(db->revision() > before);
        QVERIFY(!db->runIfRevision(before, [] {}));
    }

    // The brackets count: the store stays busy until the last one ends.
    void overlappingBrackets_data()
    {
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("closed");
        QTest::addColumn<bool>("busy");
        QTest::newRow("none") << 0 << 0 << false;
        QTest::newRow("one open") << 1 << 0 << true;
        QTest::newRow("two open, one closed") << 2 << 1 << true;
        QTest::newRow("two closed") << 2 << 2 << false;
        QTest::newRow("three closed") << 3 << 3 << false;
    }

    void overlappingBrackets()
    {
        QFETCH(int, opened);
        QFETCH(int, closed);
        QFETCH(bool, busy);
        DatabaseBuilder db;
        for (int i = 0; i < opened; ++i)
            db->beginUpdate();
        for (int i = 0; i < closed; ++i)
            db->endUpdate();
        QCOMPARE(db->busy() != 0, busy);
        QCOMPARE(db->revision() == 0, busy);
        QCOMPARE(db->routingGraph({}) == nullptr, busy);
        // While the store is busy revision() gives 0 and that same 0 is passed in, yet the call is
        // refused: two zeros are no match.
        QCOMPARE(db->runIfRevision(db->revision(), [] {}), !busy);
        // The thread that opened the brackets keeps being served.
        Point* a = db.fix("A", QGeoCoordinate(48.0, 2.0));
        QCOMPARE(Database::point("LF/ENRT/A", false), a);
        for (int i = closed; i < opened; ++i)
            db->endUpdate();
    }

    void loadAsyncWhileRunning()
    {
        DatabaseBuilder db;
        makeDataFolder();
        db.fix("A", QGeoCoordinate(48.0, 2.0));
        QVERIFY(db->save());
        // Received on this thread: the store's thread emits.
        QObject receiver;
        QList<bool> loaded;
        // The signal is emitted on another thread, so the slot runs only when this thread's event
        // loop does. That is why the result is polled with QTRY_COMPARE even after wait() has
        // returned.
        connect(db.database(), &Database::loaded, &receiver, [&loaded](bool result) { loaded.append(result); });
        // Holding the lock keeps the load from starting its work.
        QVERIFY(db->runIfRevision(db->revision(), [&db] {
            db->loadAsync();
            QVERIFY(db->isRunning());
            // The count has already risen when loadAsync returns, although the load cannot start
            // its work yet. The refused second call must leave it at 1, or the store would stay
            // busy for good.
            QCOMPARE(db->busy(), 1);
            QTest::ignoreMessage(QtWarningMsg, "Database busy: loadAsync refused");
            db->loadAsync();
            QCOMPARE(db->busy(), 1);
        }));
        QVERIFY(db->wait(10000));
        QTRY_COMPARE(loaded, QList<bool>{true});
        QCOMPARE(db->busy(), 0);
        QCOMPARE(Database::pointCount(), 1);
        QTest::qWait(50);
        QCOMPARE(loaded.count(), 1);
        for (Point* point : db->pointModel()->items())
            db.keep(point);
    }

    // While another thread fills the store the GUI thread reads nothing of
    // it; the views are reset once it is idle, also without a loaded().
    void guiThreadWhileAnotherThreadFills()
    {
        DatabaseBuilder db;
        makeDataFolder();
        Point* a = db.fix("A", QGeoCoordinate(48.0, 2.0));
        Point* b = db.fix("B", QGeoCoordinate(48.5, 2.0));
        db.segment(Segment::NONE, Segment::LOW, a, b, "A1");
        Database::setCycle("2401");
        emit db->updated();
        QCOMPARE(db->pointModel()->rowCount(), 2);
        db->pointListModel()->setTextFilter(QString());
        QCOMPARE(db->pointListModel()->rowCount(), 0); // fixes are not in the list
        db->pointMapModel()->setGeoFilter(QGeoRectangle(QGeoCoordinate(50, 0), QGeoCoordinate(47, 4)), 12.0);
        QCOMPARE(db->pointMapModel()->rowCount(), 2);
        QCOMPARE(db->property("pointCount").toInt(), 2);

        QSignalSpy resets(db->pointModel(), &QAbstractItemModel::modelReset);
        // filling tells this thread that the store is changed and its bracket still open; go lets
        // the worker close it. The checks in between therefore meet a store that is surely busy.
        QSemaphore filling;
        QSemaphore go;
        Point* c = db.keep(new Point(Point::VOR, QGeoCoordinate(49, 2), "C", "ENRT", "LF", "", 0, "", 113.0f));
        // The guard below is declared after the worker, so on an early return it releases go
        // before the worker's destructor joins. The other way round the join would never end.
        Worker worker([&] {
            db->beginUpdate();
            db->clear();
            db->addPoint(c);
            filling.release();
            go.acquire();
            db->endUpdate();
        });
        filling.acquire();
        // A failed comparison returns at once: the worker must not wait for ever.
        auto finish = qScopeGuard([&go] { go.release(); });
        QTest::qWait(20); // the worker's queued updated() arrives and is deferred

        QCOMPARE(resets.count(), 0);
        // The models keep the row count of their last reset, 2, although the store now holds C
        // alone. A view must not see rows change without a reset, so the rows stay and their data
        // is invalid.
        QCOMPARE(db->pointModel()->rowCount(), 2);
        QVERIFY(!db->pointModel()->data(db->pointModel()->index(0), BaseItem::UID).isValid());
        QCOMPARE(db->pointMapModel()->rowCount(), 2);
        QVERIFY(!db->pointMapModel()->data(db->pointMapModel()->index(0, 0), BaseItem::UID).isValid());
        // The lookups miss the old A as well as the new C, so the half-filled state does not show.
        QCOMPARE(Database::point("LF/ENRT/A", false), nullptr);
        QCOMPARE(Database::pointAt(0), nullptr);
        QCOMPARE(Database::pointRow("LF/ENRT/C"), -1);
        QVERIFY(Database::segments(a, true, true).isEmpty());
        QCOMPARE(Database::segmentBetween(a, b), nullptr);
        QCOMPARE(db->property("pointCount").toInt(), 2);
        QCOMPARE(db->property("segmentCount").toInt(), 1);
        QCOMPARE(db->property("cycle").toString(), QString("2401"));
        QCOMPARE(db->empty(), true); // no runway: the last answer stays
        QCOMPARE(db->revision(), quint64(0));
        // The new rectangle is kept and applied after the reset. It spans latitude and longitude 0
        // to 1 while C lies at 49, 2, hence the 0 rows at the end.
        db->pointMapModel()->setGeoFilter(QGeoRectangle(QGeoCoordinate(1, 0), QGeoCoordinate(0, 1)), 12.0);
        QCOMPARE(db->pointMapModel()->rowCount(), 2); // refiltering deferred
        db->pointListModel()->setTextFilter("c");
        QCOMPARE(db->pointListModel()->rowCount(), 0);

        // Calls that would change or write the store refuse with a warning instead of waiting.
        // Waiting would hang here, as the worker closes its bracket only after this thread
        // releases go.
        QTest::ignoreMessage(QtWarningMsg, "Database busy: no coordinate point added");
        QCOMPARE(db->getOrAddCoordPointUid(QGeoCoordinate(1, 1)), QString());
        QTest::ignoreMessage(QtWarningMsg, "Database busy: save refused");
        QVERIFY(!db->save());
        QTest::ignoreMessage(QtWarningMsg, "Database busy: clear refused");
        db->clear();
        QTest::ignoreMessage(QtWarningMsg, "Database busy: removeBinFile refused");
        db->removeBinFile();
        QTest::ignoreMessage(QtWarningMsg, "Database busy: loadAsync refused");
        db->loadAsync();
        QVERIFY(!db->isRunning());

        finish.dismiss();
        go.release();
        worker.join();
        QTRY_COMPARE(resets.count(), 1);
        QCOMPARE(db->pointModel()->rowCount(), 1);
        QCOMPARE(db->pointModel()->data(db->pointModel()->index(0), BaseItem::UID).toString(), QString("LF/ENRT/C"));
        QCOMPARE(Database::point("LF/ENRT/C", false), c);
        QCOMPARE(db->property("pointCount").toInt(), 1);
        QCOMPARE(db->property("cycle").toString(), QString());
        QCOMPARE(db->pointMapModel()->rowCount(), 0); // the last rectangle holds nothing
        QCOMPARE(db->pointListModel()->rowCount(), 1); // "c" finds the VOR
        QVERIFY(db->revision() > 0);
    }

    void routingGraph()
    {
        DatabaseBuilder db;
        Point* a = db.fix("A", QGeoCoordinate(48.0, 2.0));
        Point* b = db.vor("B", QGeoCoordinate(48.5, 2.0));
        Point* c = db.ndb("C", QGeoCoordinate(49.0, 2.0));
        db.segment(Segment::FORWARD, Segment::HIGH, a, b, "AB");
        db.segment(Segment::BACKWARD, Segment::LOW, b, c, "BC");
        db.segment(Segment::NONE, Segment::LOW, c, a, "CA");

        const auto graph = db->routingGraph({});
        QVERIFY(graph);
        QCOMPARE(graph->revision, db->revision());
        QCOMPARE(graph->nodes.size(), 3);
        QCOMPARE(graph->nodes.at(1).uid, QString("LF/ENRT/B"));
        QCOMPARE(graph->nodes.at(1).type, int(Point::VOR));
        QVERIFY(graph->nodes.at(0).routing);
        QCOMPARE(graph->edges.size(), 3);
        // from and to are positions in nodes, which follow the order of adding: A is 0 and B is 1.
        // Directions become 1 for forward, -1 for backward and 0 for both ways.
        QCOMPARE(graph->edges.at(0).from, 0);
        QCOMPARE(graph->edges.at(0).to, 1);
        QCOMPARE(graph->edges.at(0).direction, 1);
        QCOMPARE(graph->edges.at(1).direction, -1);
        QCOMPARE(graph->edges.at(2).direction, 0);
        QCOMPARE(graph->edges.at(2).type, int(Segment::LOW));
        QCOMPARE(db->routingGraph({}), graph); // shared while nothing changes

        int polls = 0;
        QCOMPARE(db->routingGraph([&polls] { return ++polls > 2; }), graph); // the cache asks once
        QCOMPARE(polls, 1);

        // A new point moves the revision, so the next call builds another graph with 4 nodes and
        // leaves the one already handed out alone.
        db.fix("D", QGeoCoordinate(50.0, 2.0));
        const auto next = db->routingGraph({});
        QVERIFY(next && next != graph);
        QCOMPARE(next->nodes.size(), 4);
        QCOMPARE(graph->nodes.size(), 3); // a graph handed out stays as it was

        // E makes the graph just built out of date. Otherwise the calls below would be answered
        // from the cache and there would be no filling to cancel.
        db.fix("E", QGeoCoordinate(50.0, 2.0));
        polls = 0;
        // The first poll comes before the points and the second at the first of them, so the
        // fourth falls while the five points are being read.
        QVERIFY(!db->routingGraph([&polls] { return ++polls > 3; })); // cancelled within the points
        QVERIFY(!db->routingGraph([] { return true; }));
        // A change while the graph is filled: not that revision any more.
        polls = 0;
        QVERIFY(!db->routingGraph([&] {
            if (++polls == 2) // the first point
                db.fix("F", QGeoCoordinate(51.0, 2.0));
            return false;
        }));
        QVERIFY(db->routingGraph({}));
    }

    // A worker loads the file and imports again and again while the GUI
    // thread reads: every answer is null, empty or a whole item.
    void readersDuringLoadsAndImports()
    {
        DatabaseBuilder db;
        makeDataFolder();
        QList<Point*> points;
        for (int i = 0; i < 200; ++i)
            points.append(db.vor(QStringLiteral("V%1").arg(i), QGeoCoordinate(45 + i * 0.01, 2.0)));
        for (int i = 1; i < points.size(); ++i)
            db.segment(Segment::NONE, Segment::HIGH, points.at(i - 1), points.at(i), "UN1");
        QVERIFY(db->save());
        emit db->updated();

        std::atomic<bool> done = false;
        Worker worker([&] {
            for (int round = 0; round < 30; ++round) {
                // Each round swings the store from the saved VORs and their segments to 300 NDBs.
                // The wait() below lets the load end before the bracket opens.
                db->loadAsync();
                QThread::msleep(1);
                db->wait();
                db->beginUpdate();
                db->clear();
                for (int i = 0; i < 300; ++i)
                    db->addPoint(new Point(Point::NDB, QGeoCoordinate(46, 3 + i * 0.001),
                                           QStringLiteral("N%1").arg(i), "ENRT", "LF", "", 0, "", 300.0f));
                db->endUpdate();
            }
            done = true;
        });

        const QGeoRectangle area(QGeoCoordinate(50, 0), QGeoCoordinate(40, 5));
        int rounds = 0;
        while (!done) {
            ++rounds;
            if (const Point* p = Database::point("LF/ENRT/V7", false))
                QCOMPARE(p->code(), QString("V7"));
            // Rows 0 to 249 all exist among the 300 NDBs, but those from 200 on run past the saved
            // VORs, so reads beyond the end are tried as well.
            if (const Point* p = Database::pointAt(rounds % 250))
                QVERIFY(!p->uid().isEmpty());
            for (const Segment* s : Database::segments(Database::pointAt(3), true, true))
                QVERIFY(s->p0() != nullptr && s->p1() != nullptr);
            QAbstractItemModel* model = db->pointModel();
            // An emptied model has no rows, and the remainder below would then divide by zero.
            if (model->rowCount() > 0) {
                const QVariant uid = model->data(model->index(rounds % model->rowCount(), 0), BaseItem::UID);
                QVERIFY(!uid.isValid() || !uid.toString().isEmpty());
            }
            db->pointListModel()->setTextFilter(rounds % 2 ? "v1" : "n2");
            db->pointMapModel()->setGeoFilter(area, 5.0 + rounds % 3);
            db->segmentMapModel()->setGeoFilter(area, 5.0);
            // Seven longitudes from 1.0 to 1.6 take turns, so the point may be added or already
            // there. While the store is busy the answer is an empty string.
            const QString uid = db->getOrAddCoordPointUid(QGeoCoordinate(47, 1 + (rounds % 7) * 0.1));
            QVERIFY(uid.isEmpty() || uid.contains(';'));
            QCoreApplication::processEvents();
        }
        worker.join();
        QTRY_VERIFY(!db->isRunning());
        // Delivers updates still queued from the worker. Without them the model could keep the row
        // count of an earlier reset and differ from the store.
        QCoreApplication::processEvents();
        QVERIFY(rounds > 0);
        QCOMPARE(db->busy(), 0);
        QCOMPARE(db->pointModel()->rowCount(), Database::pointCount());
    }
};

NAVQUILL_TEST_MAIN(TestDatabaseThreads)
#include "tst_databasethreads.moc"
