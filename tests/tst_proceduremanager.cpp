/*
 * Runs a ProcedureManager against a small database built anew for each test and checks what it
 * shows after a series of commands. The table-driven test turns textual steps into calls, then
 * compares the transitions, the points, the number of changed signals and the filter on the
 * database's point model. The other tests cover log output, a reload of the database, writes
 * through the property system and construction with a null model, the last in a child process. The
 * manager works on a model that belongs to the database, so the database has to exist first and go
 * last.
 */
#include "database/database.h"
#include "database/mapproxymodel.h"
#include "presentation/proceduremanager.h"
#include "support/childprocess.h"
#include "support/databasebuilder.h"
#include "support/messagelog.h"
#include "support/testmain.h"

#include <QSignalSpy>

#include <memory>

// The procedure on the map: the shown transitions, their points and the
// point proxy's UID filter, kept equal after every step.
class TestProcedureManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseBuilder> m_db;
    // Declared after m_db, so that even without cleanup() the manager would be destroyed before
    // the database whose model it uses.
    std::unique_ptr<ProcedureManager> m_manager;

    using Leg = DatabaseBuilder::Leg;

    // With false only the fixes are stored, which gives a reload in which the points survive and
    // the procedures do not.
    void fill(bool withProcedures)
    {
        // One position serves for all five fixes, because these tests compare codes and their
        // order, not geometry.
        for (const char* code : {"A", "B", "C", "S", "D"})
            m_db->fix(code, {45.0, 1.0});
        if (!withProcedures)
            return;
        // S is shared by both runway transitions and the common part.
        m_db->procedure("LFPG", "PGS1A", Procedure::SID,
                        {{.transition = "RW09", .fix = "A"}, {.transition = "RW09", .fix = "S"},
                         {.transition = "RW27", .fix = "B"}, {.transition = "RW27", .fix = "S"},
                         {.transition = "ALL", .fix = "S"}, {.transition = "ALL", .fix = "C"}});
        // No leg here belongs to ALL, so the rows can tell a listed common part from one that has
        // points.
        m_db->procedure("LFPG", "NOALL1", Procedure::STAR,
                        {{.transition = "RW26", .fix = "D"}, {.transition = "RW08", .fix = "C"}});
    }

    // Keeps the part after the last slash of each UID, so a list ending in /A and /S becomes "A
    // S". Order and duplicates survive, and the rows depend on both.
    static QString codes(const QStringList& uids)
    {
        QStringList list;
        for (const QString& uid : uids)
            list.append(uid.section('/', -1));
        return list.join(' ');
    }

private slots:
    void init()
    {
        m_db = std::make_unique<DatabaseBuilder>();
        fill(true);
        m_manager = std::make_unique<ProcedureManager>(m_db->database()->pointMapModel());
    }

    void cleanup()
    {
        // The manager goes first, while the model it was given still exists.
        m_manager.reset();
        m_db.reset();
    }

    void steps_data()
    {
        // A step is a verb and, after a space, its argument. The two middle columns hold the lists
        // joined by spaces, so an empty string means an empty list.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("transitions");
        QTest::addColumn<QString>("points");
        QTest::addColumn<int>("changes"); // changed signals of the last step

        // The legs in order are A S, B S and S C. With the whole procedure shown the repeats of S
        // are dropped, which leaves A S B C.
        QTest::newRow("procedure: each point once") << QStringList{"set LFPG/PGS1A"} << "RW09 RW27 ALL" << "A S B C" << 1;
        // Once a transition is hidden the points are listed leg by leg: B S from RW27, then S C
        // from ALL.
        QTest::newRow("hide one: shared fix twice") << QStringList{"set LFPG/PGS1A", "hide RW09"} << "RW27 ALL"
                                                    << "B S S C" << 1;
        QTest::newRow("only one and the common part") << QStringList{"set LFPG/PGS1A", "only RW27"} << "RW27 ALL"
                                                      << "B S S C" << 1;
        QTest::newRow("only the common part") << QStringList{"set LFPG/PGS1A", "only ALL"} << "ALL" << "S C" << 1;
        // ALL is listed although this procedure has no such legs, so it adds no point to D.
        QTest::newRow("only, without a common part") << QStringList{"set LFPG/NOALL1", "only RW26"} << "RW26 ALL"
                                                     << "D" << 1;
        QTest::newRow("hide the last one") << QStringList{"set LFPG/NOALL1", "hide RW26", "hide RW08"} << "" << ""
                                           << 1;
        // Nothing in either list differs afterwards, yet one changed signal is expected: it
        // follows the call, not a difference in content.
        QTest::newRow("hide an unknown one") << QStringList{"set LFPG/NOALL1", "hide XX"} << "RW26 RW08" << "D C"
                                             << 1;
        // The unknown name is taken into the list as it stands. It has no legs, so the points are
        // those of ALL.
        QTest::newRow("only an unknown one") << QStringList{"set LFPG/PGS1A", "only XX"} << "XX ALL" << "S C" << 1;
        QTest::newRow("hide all") << QStringList{"set LFPG/PGS1A", "all"} << "" << "" << 1;
        // Hiding all transitions does not let go of the procedure, so one can be brought back
        // without another set.
        QTest::newRow("show again after hide all") << QStringList{"set LFPG/PGS1A", "all", "only RW09"}
                                                   << "RW09 ALL" << "A S S C" << 1;
        QTest::newRow("hide all before any procedure") << QStringList{"all"} << "" << "" << 0;
        QTest::newRow("hide before any procedure") << QStringList{"hide RW09", "only RW09"} << "" << "" << 0;
        // An unknown UID keeps what the map draws and the lists naming it.
        QTest::newRow("unknown UID") << QStringList{"set LFPG/PGS1A", "set LFPG/NONE"} << "RW09 RW27 ALL"
                                     << "A S B C" << 0;
        QTest::newRow("hide all after an unknown UID") << QStringList{"set LFPG/PGS1A", "set LFPG/NONE", "all"}
                                                       << "" << "" << 1;
        QTest::newRow("another procedure") << QStringList{"set LFPG/PGS1A", "set LFPG/NOALL1"} << "RW26 RW08"
                                           << "D C" << 1;
    }

    void steps()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, transitions);
        QFETCH(QString, points);
        QFETCH(int, changes);
        QSignalSpy changed(m_manager.get(), &ProcedureManager::changed);
        for (const QString& step : steps) {
            // Drops the signals of earlier steps, so that the count compared below belongs to the
            // last step alone.
            changed.clear();
            const QString verb = step.section(' ', 0, 0);
            // For the bare step "all" this is empty, and the final branch does not use it.
            const QString argument = step.section(' ', 1);
            if (verb == "set")
                m_manager->setProcedure(argument);
            else if (verb == "hide")
                m_manager->removeTransition(argument);
            else if (verb == "only")
                m_manager->removeOtherTransitions(argument);
            else
                m_manager->removeAll();
        }
        QCOMPARE(m_manager->transitions().join(' '), transitions);
        QCOMPARE(codes(m_manager->pointuids()), points);
        QCOMPARE(changed.count(), changes);
        // The proxy must filter by the very same list, in the same order and with the same
        // duplicates.
        QCOMPARE(m_db->database()->pointMapModel()->uidFilter(), m_manager->pointuids());
        QCOMPARE(m_manager->transitionMapModel()->rowCount(), m_manager->transitions().size());
    }

    void unknownUidWarns()
    {
        // The log has to exist before the call, or the warning would be written before anything
        // collects it.
        MessageLog log;
        m_manager->setProcedure("LFPG/NONE");
        QVERIFY(log.contains("Procedure with UID", "not found in database!"));
        QVERIFY(!m_manager->procedure());
    }

    void hideAllBeforeAnyProcedureLogsNothing()
    {
        MessageLog log;
        m_manager->removeAll();
        QVERIFY(log.lines().isEmpty());
    }

    // A load that no longer holds the procedure: nothing is drawn any more.
    void letsGoOfAProcedureTheStoreLost()
    {
        m_manager->setProcedure("LFPG/PGS1A");
        QSignalSpy changed(m_manager.get(), &ProcedureManager::changed);
        Database* db = m_db->database();
        // The store is emptied and refilled inside one update, and loaded is then emitted by hand
        // to make the manager look again for its procedure.
        db->beginUpdate();
        db->clear();
        fill(false);
        db->endUpdate();
        emit db->loaded(true);
        // The spy was created after setProcedure, so this counts only the reload. More than one
        // signal is allowed.
        QVERIFY(changed.count() >= 1);
        QVERIFY(!m_manager->procedure());
        QVERIFY(m_manager->transitions().isEmpty());
        QVERIFY(m_manager->pointuids().isEmpty());
        QVERIFY(db->pointMapModel()->uidFilter().isEmpty());
        QCOMPARE(m_manager->transitionMapModel()->rowCount(), 0);
    }

    void keepsAProcedureTheStoreStillHas()
    {
        m_manager->setProcedure("LFPG/PGS1A");
        QSignalSpy changed(m_manager.get(), &ProcedureManager::changed);
        emit m_db->database()->loaded(true);
        emit m_db->database()->updated();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_manager->transitions().join(' '), QStringLiteral("RW09 RW27 ALL"));
    }

    // Written from outside, the list does not reach the proxy.
    void pointuidsWrite()
    {
        // Two equal writes give one signal, so writing the value already held is not reported as a
        // change.
        QSignalSpy changed(m_manager.get(), &ProcedureManager::changed);
        m_manager->setProperty("pointuids", QStringList{"X"});
        m_manager->setProperty("pointuids", QStringList{"X"});
        QCOMPARE(changed.count(), 1);
        QVERIFY(m_db->database()->pointMapModel()->uidFilter().isEmpty());
    }

    void nullProxyIsFatal()
    {
        // The constructor is expected to abort, which would end the whole test run. The parent
        // therefore starts a child under this method's own name, and only the child enters this
        // branch.
        if (ChildProcess::isChild()) {
            ProcedureManager manager(nullptr);
            return;
        }
        const auto result = ChildProcess::run("nullProxyIsFatal");
        QVERIFY(result.aborted());
        QVERIFY(result.outputContains("Cannot create ProcedureManager object with NULL pointers!"));
    }
};

NAVQUILL_TEST_MAIN(TestProcedureManager)
#include "tst_proceduremanager.moc"
