/*
 * Runs route searches from end to end on small hand-built stores and checks the answer, the
 * message and the plan written from it. init() gives a test its own store, airplane, plan and
 * generator; makeWorld() fills the store, choose() sets both ends, and generate() starts the
 * thread and waits for its done signal. The generator then holds status, message and route, and
 * activateFlightplan() turns that route into waypoints of the plan. A change to the store between
 * search and activation makes that last step refuse, so the order of calls matters.
 */
#include "flightplan/flightplan.h"
#include "flightplan/generator.h"
#include "support/airplanefixture.h"
#include "support/databasebuilder.h"
#include "support/testmain.h"
#include "utility/settings.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

// The router thread and the generator over small stores: an airway ladder
// between two airports with a SID and a STAR.
class TestGenerator : public QObject
{
    Q_OBJECT

private:
    // Declared with the generator last, since it is built on the plan's raw pointer: members are
    // destroyed in reverse order, so it goes before the plan even when cleanup() has not run.
    std::unique_ptr<DatabaseBuilder> m_db;
    std::unique_ptr<AirplaneFixture> m_airplanes;
    std::unique_ptr<Flightplan> m_plan;
    std::unique_ptr<Generator> m_generator;
    // Set by makeWorld() and not cleared between tests, so a test may read these only after its
    // own makeWorld().
    Airport* m_departure = nullptr;
    Airport* m_arrival = nullptr;

    // A fix is keyed by a path before its code, so uid("E1") gives "LF/ENRT/E1"; the airports here
    // are keyed by the bare code, such as "LFAA".
    static QString uid(const QString& code) { return "LF/ENRT/" + code; }

    // Joins the codes in plan order, so that one comparison covers the waypoints, their order and
    // their number. An empty plan gives an empty string.
    QString codes() const
    {
        QStringList list;
        for (const Waypoint* w : m_plan->waypoints())
            list << w->code();
        return list.join(' ');
    }

    // LFAA at longitude 0, LFBB at 6; fixes E1..E5 between them on a HIGH
    // airway, L1..L5 north of it on a LOW one with rungs to it. SID DEP1
    // leaves by E1, DEP2 by L1; STAR ARR1 comes in by E5.
    void makeWorld()
    {
        m_departure = m_db->airport("LFAA", {45.0, 0.0});
        m_arrival = m_db->airport("LFBB", {45.0, 6.0});
        Point* previousHigh = nullptr;
        Point* previousLow = nullptr;
        // Step i makes one fix of both airways and the rung between them; the rungs are LOW
        // segments too. E1 to E5 lie on the parallel of the airports, L1 to L5 0.4 degrees north
        // of it.
        for (int i = 1; i <= 5; ++i) {
            Point* high = m_db->fix(QString("E%1").arg(i), {45.0, double(i)});
            Point* low = m_db->fix(QString("L%1").arg(i), {45.4, double(i)});
            m_db->segment(Segment::NONE, Segment::LOW, low, high, "RUNG");
            // The first step has no fix behind it, so the five steps give four segments of UN1 and
            // four of A1. Testing previousHigh is enough, as both pointers are set together.
            if (previousHigh) {
                m_db->segment(Segment::NONE, Segment::HIGH, previousHigh, high, "UN1");
                m_db->segment(Segment::NONE, Segment::LOW, previousLow, low, "A1");
            }
            previousHigh = high;
            previousLow = low;
        }
        // The order of the SIDs matters to the tests: DEP1 puts E1 at exit index 0 and DEP2 puts
        // L1 at index 1.
        m_db->procedure("LFAA", "DEP1", Procedure::SID,
                        {{.transition = "RW09", .fix = "E1", .description = " E  "}});
        m_db->procedure("LFAA", "DEP2", Procedure::SID,
                        {{.transition = "RW09", .fix = "L1", .description = " E  "}});
        m_db->procedure("LFBB", "ARR1", Procedure::STAR,
                        {{.transition = "E5", .pathTerminator = Record::IF, .fix = "E5"}});
    }

    // Starts a search and waits for its end.
    bool generate()
    {
        // Connected before start(), so that no signal of a quick search is missed in the count.
        // The wait runs the event loop for up to five seconds, and a second done signal would make
        // the result false. True says that the search ended, not that it found a route:
        // getStatus() tells that.
        QSignalSpy done(m_generator.get(), &Router::done);
        m_generator->start();
        return done.wait(5000) && done.count() == 1;
    }

    // The QVERIFY macros return from this helper alone: after a failure the calling test is marked
    // as failed but still goes on.
    void choose(const QString& from, const QString& to)
    {
        QVERIFY(m_generator->setDeparture(from));
        QVERIFY(m_generator->setArrival(to));
    }

private slots:
    void init()
    {
        // Settings outlive a test: without this the navigation switches set by
        // radioNavigationFliesAirportToAirport() would reach the tests after it.
        Settings::instance()->clear();
        m_db = std::make_unique<DatabaseBuilder>();
        m_airplanes = std::make_unique<AirplaneFixture>(AirplaneFixture::jet());
        m_plan = std::make_unique<Flightplan>();
        m_generator = std::make_unique<Generator>(m_plan.get());
    }

    void cleanup()
    {
        // The generator goes first because it was given the plan's pointer, and the store goes
        // last, after the objects created on top of it.
        m_generator.reset();
        m_plan.reset();
        m_airplanes.reset();
        m_db.reset();
    }

    void routeAlongTheAirway()
    {
        makeWorld();
        choose("LFAA", "LFBB");
        // Exits come from the fixes of the departure's SIDs, in the order the SIDs were added, and
        // entries from the arrival's STAR.
        QCOMPARE(m_generator->outputnames(), QStringList({"E1", "L1"}));
        QCOMPARE(m_generator->inputnames(), QStringList({"E5"}));
        // E1 lies 4 degrees of longitude from E5 on the same parallel, about 2.83 degrees of arc;
        // L1 is 0.4 degrees north as well, about 2.85. The nearer E1 wins, by a small margin.
        QCOMPARE(m_generator->outputindex(), 0); // nearest to E5
        QCOMPARE(m_generator->inputindex(), 0);
        // Both spies are in place before the search: one shows that progress ends at 100, the
        // other that the thread was started once.
        QSignalSpy progress(m_generator.get(), &Router::progress);
        QSignalSpy started(m_generator.get(), &QThread::started);
        QVERIFY(generate());
        QCOMPARE(started.count(), 1);
        QVERIFY(m_generator->getStatus());
        QCOMPARE(m_generator->getMessage(), QString("Routing done!"));
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toInt(), 100);
        QCOMPARE(m_generator->route(),
                 QStringList({"LFAA", uid("E1"), uid("E2"), uid("E3"), uid("E4"), uid("E5"), "LFBB"}));

        // Set before the activation, which fills the plan from the route: cruise level and speed
        // must come through it unchanged.
        m_plan->general()->setCruiselvl(330);
        m_plan->general()->setCruisetas(444);
        QVERIFY(m_generator->activateFlightplan());
        QCOMPARE(codes(), QString("LFAA E1 E2 E3 E4 E5 LFBB"));
        QCOMPARE(m_plan->terminal()->sidIdentifier(), QString("DEP1"));
        QCOMPARE(m_plan->terminal()->starIdentifier(), QString("ARR1"));
        QCOMPARE(m_plan->general()->cruiselvl(), 330);
        QCOMPARE(m_plan->general()->cruisetas(), 444);
        // The SID hangs on two waypoints, the airport and its exit E1, so both are compared with
        // the store's procedure.
        QCOMPARE(m_plan->at(0)->procedure(), Database::procedure("LFAA/DEP1", false));
        QCOMPARE(m_plan->at(1)->procedure(), Database::procedure("LFAA/DEP1", false));
    }

    // Across the antimeridian: two airports without procedures, a fix on
    // each side and one leg between the fixes. Direct legs cost 1.3 times
    // with airways, so the leg is flown when its direction allows it.
    void airwayAcrossTheAntimeridian_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("type");
        // One degree at the equator is about 60 nautical miles. From an airport to the fix beside
        // it is one degree flown direct, 60 * 1.3 = 78; the leg between the fixes is two degrees,
        // 120.
        QTest::addColumn<qint64>("cost");
        QTest::addColumn<bool>("alongTheLeg");
        QTest::newRow("two-way HIGH") << int(Segment::NONE) << int(Segment::HIGH) << qint64(78 + 120 + 78) << true;
        QTest::newRow("one way along") << int(Segment::FORWARD) << int(Segment::HIGH) << qint64(276) << true;
        // The leg may not be flown eastward here, so the whole way is direct: 3 degrees at 1.3
        // make 234 and one more degree 78, in sum 312. Flying the 4 degrees in one go costs the
        // same, 240 * 1.3 = 312, so the route itself is not checked for this row.
        QTest::newRow("one way against") << int(Segment::BACKWARD) << int(Segment::HIGH) << qint64(234 + 78) << false;
        // A track counts at half its length, 60 instead of 120.
        QTest::newRow("track") << int(Segment::FORWARD) << int(Segment::TRACK) << qint64(78 + 60 + 78) << true;
    }

    void airwayAcrossTheAntimeridian()
    {
        QFETCH(int, direction);
        QFETCH(int, type);
        QFETCH(qint64, cost);
        QFETCH(bool, alongTheLeg);
        // With no SID or STAR in the store, the airports themselves are the ends of the search.
        m_db->airport("WEST", {0.0, 178.0});
        m_db->airport("EAST", {0.0, -178.0});
        Point* west = m_db->fix("FW", {0.0, 179.0});
        Point* east = m_db->fix("FE", {0.0, -179.0});
        m_db->segment(direction, type, west, east, "X1");
        choose("WEST", "EAST");
        QVERIFY(generate());
        QVERIFY(m_generator->getStatus());
        QCOMPARE(m_generator->cost(), cost);
        if (alongTheLeg)
            QCOMPARE(m_generator->route(), QStringList({"WEST", uid("FW"), uid("FE"), "EAST"}));
        QVERIFY(m_generator->activateFlightplan());
        QCOMPARE(m_plan->first()->code(), QString("WEST"));
        QCOMPARE(m_plan->last()->code(), QString("EAST"));
        // Four degrees are about 240 miles; the other way round would be 356 degrees, more than
        // 21000 miles.
        QVERIFY(m_plan->distance() < 250.0); // across the line, not round the world
    }

    // The chosen exit decides the SID: the first of the airport through it.
    void sidThroughTheChosenExit()
    {
        makeWorld();
        choose("LFAA", "LFBB");
        // Index 1 is L1, against the preselected E1 at index 0.
        m_generator->setOutput(1);
        QCOMPARE(m_generator->output()->code(), QString("L1"));
        QVERIFY(generate());
        QVERIFY(m_generator->activateFlightplan());
        // The space after L1 ends the code. What follows is left open, as the search may stay on
        // A1 or cross to the other airway by a rung.
        QVERIFY(codes().startsWith("LFAA L1 "));
        QCOMPARE(m_plan->terminal()->sidIdentifier(), QString("DEP2"));
    }

    void radioNavigationFliesAirportToAirport()
    {
        makeWorld();
        m_db->vor("MID", {45.1, 3.0});
        // Both switches are set before the search starts. MID is the one radio aid in the store
        // and lies close to the middle between the airports.
        Settings::setBool("generator/airwayNavigation", false);
        Settings::setBool("generator/radioNavigation", true);
        choose("LFAA", "LFBB");
        QVERIFY(generate());
        QVERIFY(m_generator->getStatus());
        QCOMPARE(m_generator->route(), QStringList({"LFAA", "LF/ENRT/MID", "LFBB"})); // no fix flown to
        QVERIFY(m_generator->activateFlightplan());
        // Both airports have procedures, yet the plan names none, because the route passes neither
        // an exit nor the entry.
        QCOMPARE(m_plan->terminal()->sidIdentifier(), QString());
        QCOMPARE(m_plan->terminal()->starIdentifier(), QString());
    }

    // An exit farther from the departure than the arrival is: the search
    // starts at the airport itself and no SID is taken.
    void farExitStartsAtTheAirport()
    {
        makeWorld();
        // FAR is 7 degrees west of LFAA while LFBB is 6 degrees east, so the way to this exit
        // alone is longer than the whole trip. As the fix of the third SID it gets exit index 2.
        m_db->fix("FAR", {45.0, -7.0});
        m_db->procedure("LFAA", "DEP3", Procedure::SID, {{.transition = "RW27", .fix = "FAR", .description = " E  "}});
        choose("LFAA", "LFBB");
        m_generator->setOutput(2);
        QCOMPARE(m_generator->output()->code(), QString("FAR"));
        QVERIFY(generate());
        QCOMPARE(m_generator->route().first(), QString("LFAA"));
        QVERIFY(!m_generator->route().contains(uid("FAR")));
        QVERIFY(m_generator->activateFlightplan());
        QCOMPARE(m_plan->terminal()->sidIdentifier(), QString());
        // Giving up the SID leaves the other end alone: the STAR through E5 is still taken.
        QCOMPARE(m_plan->terminal()->starIdentifier(), QString("ARR1"));
    }

    // Neither the store nor the ends are filled. The search must still end with its done signal,
    // so that a waiting caller is released, and report the failure by status and message.
    void emptyStoreNeedsTwoPoints()
    {
        QVERIFY(generate());
        QVERIFY(!m_generator->getStatus());
        QCOMPARE(m_generator->getMessage(), QString("Need two valid, different points for departure and arrival"));
        QVERIFY(!m_generator->activateFlightplan());
    }

    void unknownAirportGivesNoEndpoint()
    {
        makeWorld();
        QVERIFY(m_generator->setDeparture("LFAA"));
        // An unknown code is refused and leaves the arrival empty instead of keeping the text; the
        // search then ends just as it does with no arrival.
        QVERIFY(!m_generator->setArrival("NONE"));
        QCOMPARE(m_generator->getArrivalUID(), QString());
        QVERIFY(generate());
        QCOMPARE(m_generator->getMessage(), QString("Need two valid, different points for departure and arrival"));
    }

    // An empty airport box is no mistake: refused without a warning.
    void emptyAirportIsRefusedQuietly()
    {
        makeWorld();
        // A valid departure goes in first, so that the empty string is seen to clear it.
        QVERIFY(m_generator->setDeparture("LFAA"));
        // From here on a matching warning fails the test, so this has to stand before the two
        // calls that could log one.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Cannot set|not found in database")));
        QVERIFY(!m_generator->setDeparture(QString()));
        QVERIFY(!m_generator->setArrival(QString()));
        QCOMPARE(m_generator->getDepartureUID(), QString());
        QCOMPARE(m_generator->getArrivalUID(), QString());
    }

    // The search runs while an update of the store is open. It has to end with a message instead
    // of waiting for the update to close, since this thread closes it only after the search.
    void busyStoreAsksToGenerateAgain()
    {
        makeWorld();
        choose("LFAA", "LFBB");
        (*m_db)->beginUpdate();
        QVERIFY(generate());
        QVERIFY(!m_generator->getStatus());
        QCOMPARE(m_generator->getMessage(), QString("Navigation database changed. Please generate the route again."));
        (*m_db)->endUpdate();
    }

    void changeBeforeActivationRefusesIt()
    {
        makeWorld();
        choose("LFAA", "LFBB");
        QVERIFY(generate());
        QVERIFY(m_generator->getStatus());
        // A fix far from the route is enough: a change to the store counts, whatever it touches.
        // The refusal also turns the earlier good status false and leaves the plan empty.
        m_db->fix("NEW", {40.0, 0.0});
        QVERIFY(!m_generator->activateFlightplan());
        QVERIFY(!m_generator->getStatus());
        QCOMPARE(m_generator->getMessage(), QString("Navigation database changed. Please generate the route again."));
        QCOMPARE(m_plan->count(), 0);
    }

    void secondStartIgnored()
    {
        makeWorld();
        choose("LFAA", "LFBB");
        QSignalSpy done(m_generator.get(), &Router::done);
        QSignalSpy started(m_generator.get(), &QThread::started);
        // The QML's call reaches the router's own start, not the thread's.
        QVERIFY(QMetaObject::invokeMethod(m_generator.get(), "start"));
        // The invoked start() runs directly, as the object lives in this thread, so the router
        // must be busy as soon as the call returns.
        QVERIFY(m_generator->isBusy());
        m_generator->start();
        QVERIFY(done.wait(5000));
        // Extra time for a second search to show itself: without it a late done or started signal
        // would go uncounted.
        QTest::qWait(50);
        QCOMPARE(done.count(), 1);
        QCOMPARE(started.count(), 1);
        QVERIFY(!m_generator->isBusy());
    }

    // The copy waits for the store's lock, held here by the GUI thread
    // itself: the interrupt ends the wait.
    void interruptWhileTakingTheGraph()
    {
        makeWorld();
        choose("LFAA", "LFBB");
        QSignalSpy done(m_generator.get(), &Router::done);
        bool ended = false;
        qint64 waited = -1;
        // The lambda runs under the store's lock, because the revision passed is the current one.
        // A QVERIFY inside it leaves just the lambda, so the results are carried out in ended and
        // waited; ended starts as false so that an early return fails the test.
        QVERIFY((*m_db)->runIfRevision((*m_db)->revision(), [&] {
            m_generator->start();
            // Gives the thread time to reach the lock. No done signal after that shows that it is
            // held up there.
            QTest::qWait(30);
            QVERIFY(done.isEmpty());
            QElapsedTimer timer;
            timer.start();
            // The end must come while the lock is still held, and within 100 ms, far below the
            // 2000 ms that the wait would allow.
            m_generator->stop();
            ended = done.wait(2000);
            waited = timer.elapsed();
        }));
        QVERIFY(ended);
        QVERIFY2(waited < 100, qPrintable(QString::number(waited)));
        QVERIFY(!m_generator->getStatus());
        QCOMPARE(m_generator->getMessage(), QString("Routing interrupted"));
    }

    // Stopped at the first progress report: interrupted, whatever was found.
    void interruptDuringTheSearch()
    {
        makeWorld();
        choose("LFAA", "LFBB");
        Generator* generator = m_generator.get();
        // Direct, so that stop() runs inside the emission, before the search takes its next step.
        // Queued, it could arrive when a search as small as this is already over.
        connect(generator, &Router::progress, generator, [generator] { generator->stop(); }, Qt::DirectConnection);
        QVERIFY(generate());
        QVERIFY(!m_generator->getStatus());
        QCOMPARE(m_generator->getMessage(), QString("Routing interrupted"));
        QVERIFY(!m_generator->activateFlightplan());
        QCOMPARE(m_plan->count(), 0);
    }

    // Takes one generator through a series of choices. The steps build on each other, so their
    // order counts.
    void preselection()
    {
        makeWorld();
        Airport* bare = m_db->airport("LFCC", {46.0, 3.0});
        Q_UNUSED(bare);
        // No SIDs: the airport itself.
        QSignalSpy distance(m_generator.get(), &Generator::distanceChanged);
        // With no arrival yet there is nothing to measure, and the distance is 0.
        QVERIFY(m_generator->setDeparture("LFCC"));
        QCOMPARE(m_generator->distance(), 0.0);
        QVERIFY(m_generator->outputnames().isEmpty());
        QVERIFY(m_generator->setArrival("LFBB"));
        // One signal for either setter, the first included, although the distance was 0 after it.
        QCOMPARE(distance.count(), 2);
        QCOMPARE(m_generator->output()->code(), QString("LFCC"));
        // An index of -1 stands for the airport itself, which is not in the list of exits.
        QCOMPARE(m_generator->outputindex(), -1);
        QCOMPARE(m_generator->distance(), Database::point("LFCC", false)->distanceTo(m_arrival));
        QVERIFY(m_generator->distance() > 0);

        // With the STAR entry E5 chosen, a new departure takes the exit nearest to it.
        QCOMPARE(m_generator->input()->code(), QString("E5"));
        QVERIFY(m_generator->setDeparture("LFAA"));
        QCOMPARE(m_generator->outputindex(), 0);
        // An explicit choice stays when the other end changes.
        m_generator->setOutput(1);
        QVERIFY(m_generator->setArrival("LFBB"));
        QCOMPARE(m_generator->outputindex(), 1);
        QCOMPARE(m_generator->output()->code(), QString("L1"));

        // The plan's SID preselects its exit.
        m_plan->append("LFAA");
        m_plan->append(uid("L1"));
        m_plan->append("LFBB");
        // The SID is set on the departure waypoint before the generator's init() reads the plan.
        // Nearness alone would give E1 at index 0; DEP2 leads to L1 at index 1.
        m_plan->at(0)->setProcedure(Database::procedure("LFAA/DEP2", false));
        m_generator->init();
        QCOMPARE(m_generator->getDepartureUID(), QString("LFAA"));
        QCOMPARE(m_generator->getArrivalIndex(), Database::pointRow("LFBB"));
        QVERIFY(m_generator->setDeparture("LFAA"));
        QCOMPARE(m_generator->outputindex(), 1);
        QCOMPARE(m_generator->output()->code(), QString("L1"));
    }

    void initTakesThePlanEnds()
    {
        makeWorld();
        // One waypoint cannot serve as both ends, so the departure stays empty and its row is -1.
        // Once a second is added, the first and the last waypoint become the ends.
        m_plan->append(uid("E2"));
        m_generator->init();
        QCOMPARE(m_generator->getDepartureUID(), QString());
        QCOMPARE(m_generator->getDepartureIndex(), -1);
        m_plan->append(uid("E3"));
        m_generator->init();
        QCOMPARE(m_generator->getDepartureUID(), uid("E2"));
        QCOMPARE(m_generator->getArrivalUID(), uid("E3"));
        // A fix can be an end too: it has no exits to list and serves as its own output.
        QVERIFY(m_generator->setDeparture(uid("E2")));
        QVERIFY(m_generator->outputnames().isEmpty());
        QCOMPARE(m_generator->output()->code(), QString("E2"));
    }
};

// Q_OBJECT in a .cpp file needs its moc output included in the same file, below the class.
NAVQUILL_TEST_MAIN(TestGenerator)
#include "tst_generator.moc"
