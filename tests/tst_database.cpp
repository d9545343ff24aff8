/*
 * Tests the in-memory store behind the static Database calls: the single-instance rule, how
 * repeated UIDs are made unique, removal and replacement of segments, the revision counter,
 * emptiness, and the models handed to QML. A case builds a DatabaseBuilder, whose Database is the
 * current instance while the builder lives, fills it through helpers such as fix() and segment(),
 * then reads it back through static look-ups and the model rows. A second live Database aborts the
 * process, so two builders must not overlap in scope. The two cases that provoke an abort run
 * their body in a child process and inspect its output from the parent.
 */
#include "database/database.h"
#include "support/childprocess.h"
#include "support/databasebuilder.h"
#include "support/messagelog.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

// Qt Test runs the private slots in declared order and feeds a slot from the one with the same
// name plus "_data". There is no init() or cleanup() here: a fresh store comes from each case's
// own builder going out of scope.
class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    // The slot runs twice: the parent starts it by name in a child process, where isChild() is
    // true and the second constructor must abort. The string given to run() therefore has to
    // follow any renaming of the slot.
    void secondInstanceIsFatal()
    {
        if (ChildProcess::isChild()) {
            Database first;
            Database second;
            // Reached only if the second constructor did not abort; the child then ends normally
            // and the parent's aborted() check fails.
            return;
        }
        const auto result = ChildProcess::run("secondInstanceIsFatal");
        QVERIFY(result.aborted());
        QVERIFY(result.outputContains("Database singleton already defined!"));
    }

    // Same parent and child scheme. No builder is made, so even a look-up that asks for no log
    // message has to end the process.
    void useBeforeConstructionIsFatal()
    {
        if (ChildProcess::isChild()) {
            Database::point(QStringLiteral("X"), false);
            return;
        }
        const auto result = ChildProcess::run("useBeforeConstructionIsFatal");
        QVERIFY(result.aborted());
        QVERIFY(result.outputContains("Database singleton not allocated!"));
    }

    // The inner braces destroy the first builder before the second is made. The test holds only if
    // that destruction also gives up the singleton, since otherwise the second construction would
    // be fatal.
    void instanceAfterRebuild()
    {
        { DatabaseBuilder db; QCOMPARE(Database::instance(), db.database()); }
        DatabaseBuilder again;
        QCOMPARE(Database::instance(), again.database());
    }

    // A taken UID gets a number appended, and the next try appends the following number to that
    // result instead of replacing it: A, A_1, A_1_2, A_1_2_3. The expected UIDs are listed in the
    // order the codes are added.
    void duplicateUids_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("uids");
        QTest::newRow("distinct") << QStringList{"A", "B"} << QStringList{"LF/ENRT/A", "LF/ENRT/B"};
        QTest::newRow("twice") << QStringList{"A", "A"} << QStringList{"LF/ENRT/A", "LF/ENRT/A_1"};
        QTest::newRow("three times") << QStringList{"A", "A", "A"}
                                     << QStringList{"LF/ENRT/A", "LF/ENRT/A_1", "LF/ENRT/A_1_2"};
        // The third point collides with A, tries A_1, finds that taken by a point whose own code
        // is A_1, and ends at A_1_2.
        QTest::newRow("successor taken") << QStringList{"A", "A_1", "A"}
                                         << QStringList{"LF/ENRT/A", "LF/ENRT/A_1", "LF/ENRT/A_1_2"};
        QTest::newRow("chain taken") << QStringList{"A", "A_1", "A_1_2", "A"}
                                     << QStringList{"LF/ENRT/A", "LF/ENRT/A_1", "LF/ENRT/A_1_2", "LF/ENRT/A_1_2_3"};
        // UIDs differ by case alone, so neither is a duplicate and no number is added.
        QTest::newRow("case differs") << QStringList{"A", "a"} << QStringList{"LF/ENRT/A", "LF/ENRT/a"};
        // The third code, A_1, collides with the UID generated for the second point and becomes
        // A_1_2. The fourth then has to step past both to A_1_2_3.
        QTest::newRow("a duplicate of a made-unique UID") << QStringList{"A", "A", "A_1", "A"}
            << QStringList{"LF/ENRT/A", "LF/ENRT/A_1", "LF/ENRT/A_1_2", "LF/ENRT/A_1_2_3"};
        // A_1_2 is free when the third point brings it as its own code. The fourth point goes from
        // A_1 over that taken name to A_1_2_3, so a remembered chain end still has to be checked
        // against UIDs added since.
        QTest::newRow("chain member read after a duplicate") << QStringList{"A", "A", "A_1_2", "A", "A"}
            << QStringList{"LF/ENRT/A", "LF/ENRT/A_1", "LF/ENRT/A_1_2", "LF/ENRT/A_1_2_3", "LF/ENRT/A_1_2_3_4"};
        // Interleaved duplicates of two codes: each chain counts for itself, so the second B
        // becomes B_1 although A has already used _1.
        QTest::newRow("two chains") << QStringList{"A", "B", "A", "B", "A"}
            << QStringList{"LF/ENRT/A", "LF/ENRT/B", "LF/ENRT/A_1", "LF/ENRT/B_1", "LF/ENRT/A_1_2"};
    }

    // Checks that four views agree for each point: its own uid(), the look-up by UID, the row of
    // that UID, and the point at that row. Rows follow the order of adding, and all points share
    // one coordinate, so position plays no part in uniqueness.
    void duplicateUids()
    {
        QFETCH(QStringList, codes);
        QFETCH(QStringList, uids);
        DatabaseBuilder db;
        QList<Point*> points;
        for (const QString& code : codes)
            points.append(db.fix(code, QGeoCoordinate(48.0, 2.0)));
        QCOMPARE(Database::pointCount(), codes.size());
        for (int i = 0; i < points.size(); ++i) {
            QCOMPARE(points.at(i)->uid(), uids.at(i));
            QCOMPARE(Database::point(uids.at(i), false), points.at(i));
            QCOMPARE(Database::pointRow(uids.at(i)), i);
            QCOMPARE(Database::pointAt(i), points.at(i));
        }
    }

    // The expected lines show the UID as quoted log text, where a quote or backslash gains a
    // backslash in front and a non-ASCII letter stays as it is.
    void duplicateUidLogsOnce_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("plain") << "A" << QStringList{"Point UID \"LF/ENRT/A\" already exists",
                                                     " - using new UID \"LF/ENRT/A_1_2\""};
        QTest::newRow("quote and backslash") << "A\"\\" << QStringList{"Point UID \"LF/ENRT/A\\\"\\\\\" already exists",
                                                                    " - using new UID \"LF/ENRT/A\\\"\\\\_1_2\""};
        QTest::newRow("not ASCII") << QString::fromUtf8("\xc3\x89") << QStringList{QString::fromUtf8("Point UID \"LF/ENRT/\xc3\x89\" already exists"),
                                                                        QString::fromUtf8(" - using new UID \"LF/ENRT/\xc3\x89_1_2\"")};
    }

    // With the code and its _1 form both taken, the third add passes over two names, yet it must
    // log one pair of lines naming the original UID and the final one. The log starts after the
    // first two adds, so it holds just what the third one writes.
    void duplicateUidLogsOnce()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, lines);
        DatabaseBuilder db;
        db.fix(code, QGeoCoordinate(48.0, 2.0));
        db.fix(code + "_1", QGeoCoordinate(48.0, 2.0));
        MessageLog log;
        db.fix(code, QGeoCoordinate(48.0, 2.0));
        QCOMPARE(log.lines(), lines);
    }

    void manyDuplicatesOfOneUid()
    {
        // A user-fix file with a few thousand repeated lines: each new UID
        // follows the one before it, and the store does not walk the chain
        // again for every point (that took minutes).
        constexpr int count = 3000;
        DatabaseBuilder db;
        // Each of the 2999 duplicates logs two lines; discarding them keeps the cost of output out
        // of the measured time.
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        QElapsedTimer timer;
        timer.start();
        QList<Point*> points;
        for (int i = 0; i < count; ++i)
            points.append(db.fix("A", QGeoCoordinate(48.0, 2.0)));
        const qint64 elapsed = timer.elapsed();
        // Restored before the first check, because a failing QVERIFY2 returns at once and would
        // leave later cases without log output.
        qInstallMessageHandler(previous);
        // Walking from the first UID for each add would take about 3000 * 2999 / 2, or 4.5 million
        // steps, against one step per add when the chain's end is remembered.
        QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed)));
        QCOMPARE(points.front()->uid(), QString("LF/ENRT/A"));
        // Compared with BaseItem::nextUid() applied to the previous row, so a skipped or repeated
        // number anywhere in the chain fails.
        for (int i = 1; i < count; ++i)
            QVERIFY(points.at(i)->uid() == BaseItem::nextUid(points.at(i - 1)->uid()));
        QCOMPARE(Database::pointRow(points.back()->uid()), count - 1);
    }

    // After clear() the first A takes the plain UID again and the second gets A_1. If the
    // remembered chain end outlived clear(), the second would continue at A_1_2.
    void clearStartsTheChainsAgain()
    {
        DatabaseBuilder db;
        db.fix("A", QGeoCoordinate(48.0, 2.0));
        db.fix("A", QGeoCoordinate(48.0, 2.0));
        db->clear();
        db.fix("A", QGeoCoordinate(48.0, 2.0));
        QCOMPARE(db.fix("A", QGeoCoordinate(48.0, 2.0))->uid(), QString("LF/ENRT/A_1"));
    }

    void uniqueUidsComeBackInRowOrder()
    {
        // The record holds no UID: adding the read points in row order
        // gives every one the UID it had, the made-unique ones included.
        QStringList written;
        QByteArray bytes;
        {
            DatabaseBuilder db;
            db.fix("A", QGeoCoordinate(48.0, 2.0));
            db.fix("B", QGeoCoordinate(48.0, 2.0));
            db.fix("A", QGeoCoordinate(49.0, 2.0));
            db.fix("A", QGeoCoordinate(50.0, 2.0));
            for (const Point* point : db->pointModel()->items())
                written.append(point->uid());
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << db->pointModel()->items();
        }
        QCOMPARE(written, QStringList({"LF/ENRT/A", "LF/ENRT/B", "LF/ENRT/A_1", "LF/ENRT/A_1_2"}));
        // The writing builder went out of scope above, so this one starts with no points and no
        // used UIDs.
        DatabaseBuilder db;
        QList<Point*> read;
        QDataStream in(bytes);
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        for (Point* point : read)
            db->addPoint(db.keep(point));
        QStringList uids;
        for (const Point* point : db->pointModel()->items())
            uids.append(point->uid());
        QCOMPARE(uids, written);
        // The list comparison shows the right UIDs in the right rows; this shows that A_1 belongs
        // to the point written third, at latitude 49.
        QCOMPARE(Database::point("LF/ENRT/A_1", false)->latitude(), 49.0);
    }

    // removeSegments() adds rows T/20, T/2, T/20 and H/2 in that order, where 20 is TRACK and 2 is
    // HIGH. Removing tracks thus leaves T/2 and H/2, and what stays keeps its order.
    void removeSegments_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("remaining"); // route and type of each row left
        QTest::newRow("tracks") << int(Segment::TRACK) << QStringList{"T/2", "H/2"};
        QTest::newRow("high") << int(Segment::HIGH) << QStringList{"T/20", "T/20"};
        QTest::newRow("none of the type") << int(Segment::LOW) << QStringList{"T/20", "T/2", "T/20", "H/2"};
    }

    void removeSegments()
    {
        QFETCH(int, type);
        QFETCH(QStringList, remaining);
        DatabaseBuilder db;
        Point* a = db.fix("A", {45.0, 1.0});
        Point* b = db.fix("B", {45.0, 1.5});
        // Rows 0 to 2 share one UID: removing an earlier one must leave the later found.
        const QList<QPointer<Segment>> made{db.segment(Segment::FORWARD, Segment::TRACK, a, b, "T"),
                                            db.segment(Segment::FORWARD, Segment::HIGH, a, b, "T"),
                                            db.segment(Segment::FORWARD, Segment::TRACK, a, b, "T"),
                                            db.segment(Segment::NONE, Segment::HIGH, a, b, "H")};
        const quint64 before = db->revision();
        // Has to be set before the call that logs; Qt Test also fails the case if the expected
        // message does not arrive.
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QString("Removing segments with type %1").arg(type)));
        db->removeSegments(type);
        // Holds for the row without a match as well: the revision moves even when no segment is
        // removed.
        QVERIFY(db->revision() > before);
        // Whoever still holds a removed segment can read it.
        for (const QPointer<Segment>& segment : made) {
            // A QPointer turns null when its object is deleted, so this shows that removal takes
            // segments out of the store without destroying them.
            QVERIFY(!segment.isNull());
            QCOMPARE(segment->route().size(), 1);
        }
        QStringList rows;
        for (const Segment* segment : db->segmentModel()->items())
            rows << segment->route() + "/" + QString::number(segment->type());
        QCOMPARE(rows, remaining);
        // Every remaining segment's UID finds the last row that carries it.
        const QList<Segment*>& items = db->segmentModel()->items();
        for (const Segment* segment : items) {
            // Segments may share a UID, and the look-up gives the last row holding it. With tracks
            // removed, the UID shared by rows 0 to 2 must find T/2, although it found the now
            // removed row 2 before.
            Segment* last = nullptr;
            for (Segment* candidate : items) {
                if (candidate->uid() == segment->uid())
                    last = candidate;
            }
            QCOMPARE(Database::segment(segment->uid(), false), last);
        }
    }

    void replaceSegments()
    {
        DatabaseBuilder db;
        Point* a = db.fix("A", {45.0, 1.0});
        Point* b = db.fix("B", {45.0, 1.5});
        db.segment(Segment::FORWARD, Segment::TRACK, a, b, "OLD");
        Segment* high = db.segment(Segment::FORWARD, Segment::HIGH, a, b, "UN1");
        // Made but not yet added: replaceSegments() itself puts it in the store, after the rows of
        // other types that stay.
        Segment* fresh = db.keep(new Segment(Segment::FORWARD, Segment::TRACK, b, a, "NEW", 0, 0));
        db->replaceSegments(Segment::TRACK, {fresh});
        QCOMPARE(db->segmentModel()->items(), QList<Segment*>({high, fresh}));
        QCOMPARE(Database::segment(fresh->uid(), false), fresh);
        QCOMPARE(Database::segment(high->uid(), false), high);
    }

    void addPointMovesRevision()
    {
        DatabaseBuilder db;
        const quint64 before = db->revision();
        db.fix("A", QGeoCoordinate(48.0, 2.0));
        QVERIFY(db->revision() > before);
    }

    // The second argument decides whether a miss is logged. Look-up is case-sensitive, a miss
    // gives null, and pointRow() answers -1. With one point stored, row 0 is the only valid row,
    // so -1 and 1 test both sides of the range.
    void pointLookUp()
    {
        DatabaseBuilder db;
        Point* a = db.vor("PGS", QGeoCoordinate(49.0, 2.0));
        QCOMPARE(Database::point("LF/ENRT/PGS", true), a);
        {
            MessageLog log;
            QVERIFY(Database::point("lf/enrt/pgs", false) == nullptr);
            QVERIFY(log.lines().isEmpty());
            QVERIFY(Database::point("LF/ENRT/XXX", true) == nullptr);
            QCOMPARE(log.lines(), QStringList({"Point with UID \"LF/ENRT/XXX\" not found in database!"}));
        }
        QVERIFY(Database::pointAt(-1) == nullptr);
        QVERIFY(Database::pointAt(1) == nullptr);
        QCOMPARE(Database::pointRow("nothing"), -1);
    }

    // revision() reads 0 while an update is open and is higher after it closes. runIfRevision()
    // runs the function only when the given number is the current revision and no update is open,
    // so work based on an outdated revision is refused.
    void revisionAndBusy()
    {
        DatabaseBuilder db;
        const quint64 idle = db->revision();
        QVERIFY(idle > 0);
        db->beginUpdate();
        QCOMPARE(db->revision(), quint64(0));
        bool ran = false;
        QVERIFY(!db->runIfRevision(idle, [&ran] { ran = true; }));
        db->beginUpdate();
        db->endUpdate();
        QCOMPARE(db->revision(), quint64(0)); // two brackets opened, one closed
        db->endUpdate();
        const quint64 after = db->revision();
        QVERIFY(after > idle);
        QVERIFY(!db->runIfRevision(idle, [&ran] { ran = true; }));
        // 0 is what a caller reads during an update, so it must be refused even when the store is
        // idle again.
        QVERIFY(!db->runIfRevision(0, [&ran] { ran = true; }));
        QVERIFY(!ran);
        // The function changes the store from inside runIfRevision(), so that call must allow a
        // nested addPoint(), which moves the revision on.
        QVERIFY(db->runIfRevision(after, [&ran, &db] {
            ran = true;
            db->addPoint(db.keep(new Point(Point::FIX, QGeoCoordinate(1, 1), "R", "ENRT", "LF", "", 0, "", 0)));
        }));
        QVERIFY(ran);
        QVERIFY(db->revision() > after);
    }

    void clearKeepsItems()
    {
        DatabaseBuilder db;
        Point* a = db.fix("A", QGeoCoordinate(48.0, 2.0));
        QVERIFY(db->empty()); // no segment yet
        db.segment(Segment::NONE, Segment::LOW, a, db.fix("B", QGeoCoordinate(48.5, 2.0)), "A1");
        QVERIFY(db->empty()); // no runway yet
        Airport* lfpg = db.airport("LFPG", QGeoCoordinate(49.0, 2.5));
        db.runway(lfpg, "09", QGeoCoordinate(49.0, 2.49), "27", QGeoCoordinate(49.0, 2.51));
        db.add(new Boundary());
        db.add(new Taxiway(1));
        Database::setCycle("2401");
        // Attached after filling, so the count covers clear() alone: one signal for the whole
        // call, not one for each list emptied.
        QSignalSpy updated(db.database(), &Database::updated);
        const quint64 before = db->revision();
        QVERIFY(!db->empty());
        db->clear();
        QCOMPARE(updated.count(), 1);
        QVERIFY(db->revision() > before);
        QVERIFY(db->empty());
        QCOMPARE(Database::cycle(), QString());
        QCOMPARE(Database::pointCount(), 0);
        QVERIFY(Database::point(a->uid(), false) == nullptr);
        QCOMPARE(a->uid(), QString("LF/ENRT/A")); // still a valid item
    }

    // Any of the boundary, point, runway, segment and taxiway lists left
    // empty counts; procedures and the three skippable lists do not.
    void emptiness_data()
    {
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<bool>("empty");
        const QStringList five{"boundary", "point", "runway", "segment", "taxiway"};
        QTest::newRow("the five") << five << false;
        QTest::newRow("no taxiway") << QStringList{"boundary", "point", "runway", "segment"} << true;
        QTest::newRow("no boundary") << QStringList{"point", "runway", "segment", "taxiway"} << true;
        QTest::newRow("no runway") << QStringList{"boundary", "point", "segment", "taxiway"} << true;
        QTest::newRow("nothing") << QStringList{} << true;
    }

    void emptiness()
    {
        QFETCH(QStringList, lists);
        QFETCH(bool, empty);
        DatabaseBuilder db;
        Airport* lfpg = db.airport("LFPG", QGeoCoordinate(49.0, 2.5));
        Point* a = db.fix("A", QGeoCoordinate(48.0, 2.0));
        if (lists.contains("segment"))
            db.segment(Segment::NONE, Segment::LOW, a, db.fix("B", QGeoCoordinate(48.5, 2.0)), "A1");
        if (lists.contains("runway"))
            db.runway(lfpg, "09", QGeoCoordinate(49.0, 2.49), "27", QGeoCoordinate(49.0, 2.51));
        if (lists.contains("boundary"))
            db.add(new Boundary());
        if (lists.contains("taxiway"))
            db.add(new Taxiway(1));
        // The airport and point are made regardless, since runways and segments need them. A row
        // without "point" therefore tests a cleared store, whatever other lists it names.
        if (!lists.contains("point")) {
            db->clear();
            QVERIFY(db->empty());
            return;
        }
        // A startup is present in each remaining row and must not alter the result.
        db.add(new Startup(1, 2, QGeoCoordinate(49.0, 2.5), "G1", 0.0f));
        QCOMPARE(db->empty(), empty);
    }

    // No file is read: loaded(true) is emitted by hand, and the counts are checked without running
    // an event loop, so both reactions must happen directly within the emit.
    void loadedChainsToUpdated()
    {
        DatabaseBuilder db;
        QSignalSpy updated(db.database(), &Database::updated);
        QSignalSpy reset(db->pointModel(), &QAbstractItemModel::modelReset);
        emit db->loaded(true);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(reset.count(), 1);
    }

    // The placeholder is a real object, not null; its UNKNOWN type and invalid coordinate set it
    // apart.
    void placeholder()
    {
        DatabaseBuilder db;
        Point* placeholder = Database::placeholderPoint();
        QVERIFY(placeholder != nullptr);
        QCOMPARE(placeholder->type(), int(Point::UNKNOWN));
        QVERIFY(!placeholder->coordinate().isValid());
        QCOMPARE(Database::pointCount(), 0); // not in the list
    }

    void fileName()
    {
        DatabaseBuilder db;
        QCOMPARE(db->fileName(), "database_v" + QCoreApplication::applicationVersion() + ".bin");
    }

    void registerModels()
    {
        DatabaseBuilder db;
        // Declared after the builder, so it is destroyed first and its context does not outlive
        // the models it refers to.
        QQmlEngine engine;
        db->registerModels(engine.rootContext());
        const QList<std::pair<const char*, QObject*>> models{
            {"pointModel", db->pointModel()},
            {"pointListModel", db->pointListModel()},
            {"airportListModel", db->airportListModel()},
            {"segmentMapModel", db->segmentMapModel()},
            {"boundaryMapModel", db->boundaryMapModel()},
            {"pointMapModel", db->pointMapModel()},
            {"runwayMapModel", db->runwayMapModel()},
            {"taxiwayMapModel", db->taxiwayMapModel()},
            {"paintlightMapModel", db->paintlightMapModel()},
            {"taxinameMapModel", db->taxinameMapModel()},
            {"startupMapModel", db->startupMapModel()},
        };
        // QML finds the models by these exact names, so a changed name breaks the QML that uses
        // it.
        for (const auto& [name, model] : models)
            QCOMPARE(engine.rootContext()->contextProperty(name).value<QObject*>(), model);
        QTest::ignoreMessage(QtWarningMsg, "Cannot register models into NULL Qml context!");
        db->registerModels(nullptr);
    }
};

NAVQUILL_TEST_MAIN(TestDatabase)
#include "tst_database.moc"
