/*
 * Builds a small database of two airports, five fixes and six procedures for each test, then
 * checks how a plan's Terminal works with them. Choosing a transition yields a row, inserting it
 * adds the fixes and marks waypoints with their procedure, and removing it takes both away again.
 * Three further tests compare ProcedureIndex, a cache filled by queries or by a worker, with the
 * database's own search while the data changes. Plan and terminal hold pointers to procedures of
 * the database, so the database must outlive them.
 */
#include "flightplan/flightplan.h"
#include "flightplan/procedureindex.h"
#include "support/airplanefixture.h"
#include "support/databasebuilder.h"
#include "support/testmain.h"
#include "utility/settings.h"

#include <QSignalSpy>

#include <memory>

// The plan's procedures: marks, insertion rows, transitions in and out.
class TestTerminal : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DatabaseBuilder> m_db;
    std::unique_ptr<AirplaneFixture> m_airplanes;
    std::unique_ptr<Flightplan> m_plan;

    Terminal* terminal() const { return m_plan->terminal(); }
    // Fixes are addressed with this prefix, as in "LF/ENRT/A1", while airports go by their bare
    // code and procedures by airport and name, as in "LFAA/DEP1".
    static QString uid(const QString& code) { return "LF/ENRT/" + code; }

    // Joins the waypoint codes in plan order, so one comparison such as "LFAA A1 A2 LFBB" checks
    // content and order together.
    QString codes() const
    {
        QStringList list;
        for (const Waypoint* w : m_plan->waypoints())
            list << w->code();
        return list.join(' ');
    }

    // Replaces the whole plan. A failing QVERIFY returns from this helper only: the test is marked
    // as failed, but the caller carries on with a shorter plan.
    void plan(const QStringList& uids)
    {
        m_plan->clear(false);
        for (const QString& u : uids)
            QVERIFY(m_plan->append(u, false));
    }

    // LFAA (runways 09/27) at longitude 0 and LFBB (runways 09/27) at 6 on
    // latitude 45; fixes A1, A2, M3, B4, B5 between them. SIDs of LFAA:
    // DEP1 "RW09" by A1 to A2 with constraints, DEP2 "A2" from A1, DEP3
    // "RW33" (no such runway). STARs of LFBB: ARR1 "B4" from B4 to B5 and
    // ARR2 "RW27" the same way. Approach I27 of LFBB from B5.
    void makeWorld()
    {
        Airport* lfaa = m_db->airport("LFAA", {45.0, 0.0});
        Airport* lfbb = m_db->airport("LFBB", {45.0, 6.0});
        // The end named 09 is the western one, so a takeoff from it heads east towards the fixes.
        m_db->runway(lfaa, "09", {45.0, -0.01}, "27", {45.0, 0.01});
        m_db->runway(lfbb, "09", {45.0, 5.99}, "27", {45.0, 6.01});
        for (const auto& [code, longitude] : QList<std::pair<QString, double>>{
                 {"A1", 1.0}, {"A2", 2.0}, {"M3", 3.0}, {"B4", 4.0}, {"B5", 5.0}})
            m_db->fix(code, {45.0, longitude});
        // The limits on the leg to A1 come back in insertRunwaySid as its minimum altitude 5000,
        // maximum altitude 9000 and maximum speed 250.
        m_db->procedure("LFAA", "DEP1", Procedure::SID,
                        {{.transition = "RW09", .pathTerminator = Record::CF, .fix = "A1", .course = 90,
                          .altitudeDescription = 3, .altitude1 = 5000, .altitude2 = 9000, .speedLimit = 250},
                         {.transition = "RW09", .fix = "A2", .description = " E  "}});
        m_db->procedure("LFAA", "DEP2", Procedure::SID,
                        {{.transition = "A2", .pathTerminator = Record::IF, .fix = "A1"},
                         {.transition = "A2", .fix = "A2", .description = " E  "}});
        m_db->procedure("LFAA", "DEP3", Procedure::SID,
                        {{.transition = "RW33", .pathTerminator = Record::IF, .fix = "M3", .description = " E  "}});
        // Both STARs fly the same fixes, so where transitionRow treats them differently, the
        // transition name is the cause: a fix for ARR1, a runway for ARR2.
        for (const QString& name : QStringList{"ARR1", "ARR2"}) {
            const QString transition = name == "ARR1" ? "B4" : "RW27";
            m_db->procedure("LFBB", name, Procedure::STAR,
                            {{.transition = transition, .pathTerminator = Record::IF, .fix = "B4"},
                             {.transition = transition, .fix = "B5"}});
        }
        // Insertion stops at the leg marked "  M ", so adding I27 to a plan brings in B5 but not
        // M3.
        m_db->procedure("LFBB", "I27", Procedure::APPCH,
                        {{.transition = "ALL", .pathTerminator = Record::IF, .fix = "B5", .routeType = 7},
                         {.transition = "ALL", .fix = "M3", .description = "  M "}});
    }

private slots:
    // Runs before each data row too, so procedures added or waypoints marked by one case are gone
    // in the next.
    void init()
    {
        Settings::instance()->clear();
        m_db = std::make_unique<DatabaseBuilder>();
        m_airplanes = std::make_unique<AirplaneFixture>(AirplaneFixture::jet());
        m_plan = std::make_unique<Flightplan>();
        makeWorld();
    }

    void cleanup()
    {
        // The plan goes first because its waypoints and terminal point at procedures owned by the
        // database.
        m_plan.reset();
        m_airplanes.reset();
        m_db.reset();
    }

    void transitionRow_data()
    {
        QTest::addColumn<QStringList>("waypoints");
        QTest::addColumn<QString>("chosen"); // procedures chosen before, by UID
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("transition");
        // Row before which the transition would be inserted, or -1 when it cannot be added.
        QTest::addColumn<int>("row");
        const QStringList ends{"LFAA", "LFBB"};
        QTest::newRow("empty plan") << QStringList() << "" << "LFAA/DEP1" << "RW09" << 0;
        QTest::newRow("unknown procedure") << ends << "" << "LFAA/NONE" << "RW09" << -1;
        QTest::newRow("unknown procedure, empty plan") << QStringList() << "" << "LFAA/NONE" << "RW09" << -1;
        // DEP2 runs from A1 to A2 and A1 already stands at row 1, so the rest belongs behind it,
        // at row 2.
        QTest::newRow("continues from the first fix")
            << QStringList{"LFAA", uid("A1"), "LFBB"} << "" << "LFAA/DEP2" << "A2" << 2;
        // Here the plan holds the last fix, A2, at row 1. The transition has to lead into it and
        // so goes in front, at row 1.
        QTest::newRow("leads into the last fix")
            << QStringList{"LFAA", uid("A2"), "LFBB"} << "" << "LFAA/DEP2" << "A2" << 1;
        // RW09 names a runway that LFAA has, so this SID is accepted although DEP2 is already
        // chosen. DEP3 below, for a runway LFAA lacks, is refused in the same situation.
        QTest::newRow("runway SID") << ends << "LFAA/DEP2" << "LFAA/DEP1" << "RW09" << 1;
        QTest::newRow("SID of no runway, none chosen") << ends << "" << "LFAA/DEP3" << "RW33" << 1;
        QTest::newRow("SID of no runway, one chosen") << ends << "LFAA/DEP2" << "LFAA/DEP3" << "RW33" << -1;
        // LFAA is the destination here, so its SID has no departure to attach to.
        QTest::newRow("SID of another airport") << QStringList{"LFBB", "LFAA"} << "" << "LFAA/DEP3" << "RW33" << -1;
        QTest::newRow("STAR") << ends << "" << "LFBB/ARR1" << "B4" << 1;
        // A chosen STAR does not block one whose transition is a runway of the airport, but the
        // next row shows that it blocks one that starts at a fix.
        QTest::newRow("runway STAR after a STAR") << ends << "LFBB/ARR1" << "LFBB/ARR2" << "RW27" << 1;
        QTest::newRow("second STAR") << ends << "LFBB/ARR2" << "LFBB/ARR1" << "B4" << -1;
        // B5 stands at row 2 and is both the last fix of ARR1 and the first of I27, so the STAR
        // goes in directly before it.
        QTest::newRow("STAR before the approach")
            << QStringList{"LFAA", uid("M3"), uid("B5"), "LFBB"} << "LFBB/I27" << "LFBB/ARR1" << "B4" << 2;
        QTest::newRow("approach") << ends << "" << "LFBB/I27" << "ALL" << 1;
        QTest::newRow("approach of the airport's runway") << ends << "LFBB/I27" << "LFBB/I27" << "ALL" << 1;
    }

    void transitionRow()
    {
        QFETCH(QStringList, waypoints);
        QFETCH(QString, chosen);
        QFETCH(QString, procedure);
        QFETCH(QString, transition);
        QFETCH(int, row);
        plan(waypoints);
        // Choosing takes two steps: the setter for the type stores the pointer, and setProcedure
        // marks the waypoints. Anything that is neither SID nor STAR is taken as an approach. The
        // UID must exist in makeWorld, since the result is dereferenced at once.
        if (!chosen.isEmpty()) {
            Procedure* p = Database::procedure(chosen, false);
            if (p->type() == Procedure::SID)
                terminal()->setSid(p);
            else if (p->type() == Procedure::STAR)
                terminal()->setStar(p);
            else
                terminal()->setAppch(p);
            terminal()->setProcedure(p);
        }
        QCOMPARE(terminal()->transitionRow(procedure, transition), row);
        // Both calls have to agree, so that a transition offered as addable also has a row to go
        // to.
        QCOMPARE(terminal()->canAddTransition(procedure, transition), row >= 0);
    }

    void insertRunwaySid()
    {
        plan({"LFAA", "LFBB"});
        // Created after the plan is filled, so that only signals of the insertion count. Two fixes
        // are added, yet one signal is expected.
        QSignalSpy edited(terminal(), &Terminal::edited);
        QCOMPARE(terminal()->addTransition("LFAA/DEP1", "RW09"), 1);
        QCOMPARE(edited.count(), 1);
        QCOMPARE(codes(), QString("LFAA A1 A2 LFBB"));
        const Procedure* dep1 = Database::procedure("LFAA/DEP1", false);
        QCOMPARE(terminal()->sid(), dep1);
        QCOMPARE(terminal()->sidIdentifier(), QString("DEP1"));
        // The transition reported is the SID's last fix, not the "RW09" passed in; the runway part
        // is reported by departureRunway as "09".
        QCOMPARE(terminal()->sidTransition(), QString("A2"));
        QCOMPARE(terminal()->departureRunway(), QString("09"));
        // The departure airport carries the mark as well as the inserted fixes.
        QCOMPARE(m_plan->at(0)->procedure(), dep1);
        const Waypoint* a1 = m_plan->at(1);
        QCOMPARE(a1->procedure(), dep1);
        QCOMPARE(a1->minalt(), 5000);
        QCOMPARE(a1->maxalt(), 9000);
        QCOMPARE(a1->maxias(), 250);
        // The leg into a fix is described at the waypoint before it.
        QCOMPARE(m_plan->at(0)->comment(), dep1->legs().at(0).summaryHtml(false));
        QCOMPARE(a1->comment(), dep1->legs().at(1).summaryHtml(false));
        QVERIFY(!a1->comment().isEmpty());
        // A2 is the last fix of DEP1, so no further leg of it starts there and the comment stays
        // empty.
        QCOMPARE(m_plan->at(2)->comment(), QString());
        QVERIFY(m_plan->distance() > 0);
    }

    void fixesAlreadyInThePlanAreSkipped()
    {
        plan({"LFAA", uid("A2"), "LFBB"});
        // DEP1 brings A1 and A2, but A2 already stands at row 1. Only A1 is added there, giving
        // four waypoints rather than five.
        QCOMPARE(terminal()->insertTransition("LFAA/DEP1", "RW09", 1), 1);
        QCOMPARE(codes(), QString("LFAA A1 A2 LFBB"));
        QCOMPARE(m_plan->count(), 4);
    }

    void emptyPlanTakesTheFixes()
    {
        QCOMPARE(terminal()->addTransition("LFBB/ARR1", "B4"), 0);
        QCOMPARE(codes(), QString("B4 B5"));
        // The fixes go in, but with no LFBB in the plan there is no airport the STAR could belong
        // to, so none is recorded.
        QCOMPARE(terminal()->star(), nullptr);
    }

    void approachSetsTheRunwayOnly()
    {
        plan({"LFAA", "LFBB"});
        QCOMPARE(terminal()->addTransition("LFBB/I27", "ALL"), 1);
        QCOMPARE(codes(), QString("LFAA B5 LFBB")); // stops before the missed approach
        QCOMPARE(terminal()->appchIdentifier(), QString("I27"));
        // The fix where the approach begins is reported, although the name passed in was "ALL".
        QCOMPARE(terminal()->appchTransition(), QString("B5"));
        QCOMPARE(terminal()->arrivalRunway(), QString("27"));
        // The destination airport gets no mark from an approach, whereas a SID does mark the
        // departure airport.
        QCOMPARE(m_plan->last()->procedure(), nullptr);
    }

    void rowsOutsideThePlanAreRefused_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("-1") << -1;
        QTest::newRow("-2") << -2;
        // The plan has two waypoints, so row 2 would still append at the end and 3 is the first
        // row beyond that.
        QTest::newRow("count + 1") << 3;
    }

    void rowsOutsideThePlanAreRefused()
    {
        QFETCH(int, row);
        plan({"LFAA", "LFBB"});
        QSignalSpy edited(terminal(), &Terminal::edited);
        QCOMPARE(terminal()->insertTransition("LFAA/DEP1", "RW09", row), -1);
        // The row is valid this time, so the unknown procedure alone causes the refusal. The
        // checks below then show that neither call changed codes, pointer or signal count.
        QCOMPARE(terminal()->insertTransition("LFAA/NONE", "RW09", 1), -1);
        QCOMPARE(codes(), QString("LFAA LFBB"));
        QCOMPARE(terminal()->sid(), nullptr);
        QCOMPARE(edited.count(), 0);
    }

    // The removal recomputes: the leg before the removed block and the
    // totals are those of the plan that is left.
    void removeKeepsTheAirportsAndRecomputes()
    {
        plan({"LFAA", "LFBB"});
        terminal()->addTransition("LFAA/DEP1", "RW09");
        QCOMPARE(codes(), QString("LFAA A1 A2 LFBB"));
        const double before = m_plan->distance();
        QSignalSpy edited(terminal(), &Terminal::edited);
        terminal()->removeProcedureWaypoints("LFAA/DEP1");
        QCOMPARE(edited.count(), 1);
        QCOMPARE(codes(), QString("LFAA LFBB"));
        QCOMPARE(terminal()->sid(), nullptr);
        QCOMPARE(m_plan->at(0)->procedure(), nullptr);
        const double direct = Database::point("LFAA", false)->distanceTo(Database::point("LFBB", false));
        QVERIFY(std::abs(m_plan->distance() - direct) < 1.0);
        // On latitude 45 the way over A1 and A2 is slightly longer than the direct one, so the
        // strict comparison fails if the old total is kept.
        QVERIFY(m_plan->distance() < before);
        QVERIFY(std::abs(m_plan->at(0)->distanceToNext() - direct) < 1.0);

        // Removing an unknown procedure must stay silent: the count remains at the 1 from the real
        // removal.
        terminal()->removeProcedureWaypoints("LFAA/NONE");
        QCOMPARE(edited.count(), 1);
    }

    // The terminal points at ARR2 while the waypoints come from ARR1. Removing ARR1 still clears
    // the STAR pointer, because the type of the procedure decides and not whether the pointer
    // matches.
    void removeClearsThePointerOfTheType()
    {
        plan({"LFAA", "LFBB"});
        terminal()->addTransition("LFBB/ARR1", "B4");
        terminal()->setStar(Database::procedure("LFBB/ARR2", false));
        terminal()->removeProcedureWaypoints("LFBB/ARR1");
        QCOMPARE(terminal()->star(), nullptr);
        QCOMPARE(codes(), QString("LFAA LFBB"));
    }

    void availableProceduresAreDistinctAndSorted()
    {
        plan({"LFAA", uid("A2"), uid("B4"), "LFBB"});
        // An airport lists all its own procedures for that end of the plan, even DEP3 for a runway
        // it lacks. A fix lists those that pass through it: A2 at row 1 has DEP1 and DEP2, but not
        // DEP3, which only uses M3.
        QCOMPARE(m_plan->data(m_plan->index(0), Flightplan::AvailableProcedures).toStringList(),
                 QStringList({"LFAA/DEP1", "LFAA/DEP2", "LFAA/DEP3"}));
        QCOMPARE(terminal()->availableProcedures(1), QStringList({"LFAA/DEP1", "LFAA/DEP2"}));
        QCOMPARE(terminal()->availableProcedures(2), QStringList({"LFBB/ARR1", "LFBB/ARR2"}));
        QCOMPARE(terminal()->availableProcedures(3), QStringList({"LFBB/ARR1", "LFBB/ARR2", "LFBB/I27"}));
        // Row 4 is just past the last waypoint and gives an empty list instead of failing.
        QCOMPARE(terminal()->availableProcedures(4), QStringList());
        QCOMPARE(terminal()->availableRunways(0), QStringList({"09", "27"}));
        // Row 1 is a fix, which has no runways.
        QCOMPARE(terminal()->availableRunways(1), QStringList());
    }

    // True when the index answers as the store's own walk, for every point,
    // airport and type.
    static bool answersAsTheStore(ProcedureIndex& index)
    {
        // The null entry covers queries that name no airport.
        const QList<Point*> airports{nullptr, Database::point("LFAA", false), Database::point("LFBB", false)};
        for (Point* point : Database::instance()->pointModel()->items()) {
            for (const Point* airport : airports) {
                for (int type = 0; type <= 3; ++type) {
                    if (index.proceduresThrough(point, airport, type) != Database::proceduresThrough(point, airport, type))
                        return false;
                }
            }
        }
        return true;
    }

    // The index follows a change of the store.
    void indexAnswersAsTheStore()
    {
        ProcedureIndex index;
        QVERIFY(answersAsTheStore(index));
        QCOMPARE(index.proceduresThrough(Database::point(uid("B5"), false), nullptr, 0).size(), 1);
        (*m_db)->beginUpdate();
        // Added inside an open update, so the index filled by the queries above no longer matches
        // the store. ARR9 uses B5 and raises the count from 1 to 2 even before the update ends.
        m_db->procedure("LFCC", "ARR9", Procedure::STAR, {{.transition = "X", .pathTerminator = Record::IF, .fix = "B5"}});
        QCOMPARE(index.proceduresThrough(Database::point(uid("B5"), false), nullptr, 0).size(), 2); // walks while busy
        (*m_db)->endUpdate();
        // With the update closed the index may answer by itself again, and must do so from the new
        // data.
        QVERIFY(answersAsTheStore(index));
        QCOMPARE(index.proceduresThrough(Database::point(uid("B5"), false), nullptr, 0).size(), 2);
        QVERIFY(index.proceduresThrough(nullptr, nullptr, 0).isEmpty());
    }

    // Once a load ends, the worker's index is there before the first query,
    // which then builds nothing itself.
    void indexIsPreparedAfterALoad()
    {
        // The index has to exist before the reload, or it could not react to the end of the load.
        ProcedureIndex index;
        QVERIFY(m_db->saveAndReload());
        // Rules out a match at 0 in the next comparison, which an index that has built nothing
        // might otherwise pass.
        QVERIFY(Database::instance()->revision() != 0);
        // Keeps the event loop running until the revisions agree or time runs out, because the
        // worker's result arrives through the event queue.
        QTRY_COMPARE(index.revision(), Database::instance()->revision());
        QVERIFY(answersAsTheStore(index));
        QCOMPARE(index.proceduresThrough(Database::point(uid("B5"), false), nullptr, 0).size(), 1);
        // Checked after the queries, so 0 proves that they were answered from the worker's index.
        QCOMPARE(index.rebuilds(), 0);
    }

    // A worker's index of a revision the store has left is not taken; the
    // next query builds the current one.
    void staleIndexIsDropped()
    {
        ProcedureIndex index;
        (*m_db)->beginUpdate();
        (*m_db)->endUpdate();
        // Remembers the revision the worker is about to index, to tell later whether its result
        // was taken.
        const quint64 built = Database::instance()->revision();
        index.prepare();
        // Waits for the worker without running the event loop. That fixes the order the test
        // needs: the result is finished, but not delivered until the store has moved on.
        index.waitForWorker(); // its result waits in the queue
        (*m_db)->beginUpdate();
        m_db->procedure("LFCC", "ARR9", Procedure::STAR, {{.transition = "X", .pathTerminator = Record::IF, .fix = "B5"}});
        (*m_db)->endUpdate();
        // Delivers the waiting result now, when ARR9 has already made it outdated.
        QCoreApplication::sendPostedEvents();
        QVERIFY(index.revision() != built);
        // The second entry comes from ARR9, so this answer cannot stem from the worker's older
        // index.
        QCOMPARE(index.proceduresThrough(Database::point(uid("B5"), false), nullptr, 0).size(), 2);
        QVERIFY(answersAsTheStore(index));
    }

    void marksFollowTheProcedures()
    {
        plan({"LFAA", uid("A1"), uid("A2"), uid("M3"), "LFBB"});
        Procedure* dep1 = Database::procedure("LFAA/DEP1", false);
        Procedure* dep2 = Database::procedure("LFAA/DEP2", false);
        terminal()->setSid(dep1);
        terminal()->setProcedure(dep1);
        QCOMPARE(m_plan->at(0)->procedure(), dep1);
        QCOMPARE(m_plan->at(2)->procedure(), dep1);
        // M3 is no fix of DEP1, so the marks end at A2.
        QCOMPARE(m_plan->at(3)->procedure(), nullptr);
        terminal()->setProcedure(dep2); // another SID takes the marks
        QCOMPARE(m_plan->at(1)->procedure(), dep2);
        // Clears the marks from the airport as well as from the fixes.
        terminal()->unsetProcedure(dep2);
        QCOMPARE(m_plan->at(1)->procedure(), nullptr);
        QCOMPARE(m_plan->at(0)->procedure(), nullptr);
        QCOMPARE(terminal()->arrivalRunway(), QString());
        plan({"LFBB"});
        // With no SID chosen, the runway set on the waypoint itself is reported. A lone waypoint
        // counts as the departure and not also as the arrival, even though it is the last one too.
        m_plan->at(0)->setRunwayEnd("27");
        QCOMPARE(terminal()->departureRunway(), QString("27"));
        QCOMPARE(terminal()->arrivalRunway(), QString()); // one waypoint only
    }
};

NAVQUILL_TEST_MAIN(TestTerminal)
#include "tst_terminal.moc"
