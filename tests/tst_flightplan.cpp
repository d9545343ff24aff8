/*
 * Exercises a Flightplan as a Qt item model: the tests edit it by UID or by row, then compare
 * waypoint order, signals and computed totals. init() builds a fresh database, airplane and plan
 * before a test function runs, and cleanup() takes them down again, so no plan carries over. A
 * model tester stays attached meanwhile and fails the running test when an edit reports its rows
 * inconsistently. The helpers codes() and linksHold() reduce the plan to a value that can be
 * compared. A function ending in _data supplies the rows for the test of the same name.
 */
#include "flightplan/flightplan.h"
#include "support/airplanefixture.h"
#include "support/databasebuilder.h"
#include "support/testmain.h"
#include "utility/settings.h"
#include "utility/templating.h"

#include <QAbstractItemModelTester>
#include <QJSEngine>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

// The plan model: its edits, signals, recompute and derived lists.
class TestFlightplan : public QObject
{
    Q_OBJECT

private:
    // The members stand in order of dependence: implicit destruction runs backwards and so takes
    // the same path as cleanup(), with the database last.
    std::unique_ptr<DatabaseBuilder> m_db;
    std::unique_ptr<AirplaneFixture> m_airplanes;
    std::unique_ptr<Flightplan> m_plan;
    std::unique_ptr<QAbstractItemModelTester> m_tester;

    Flightplan& plan() { return *m_plan; }

    // Fixes A..H along latitude 45, one degree of longitude apart.
    void addFixes(const QString& codes)
    {
        // The letter gives the longitude: A lies at 0, C at 2 and H at 7. Tests about positions
        // rely on this spacing.
        for (const QChar code : codes)
            m_db->fix(code, {45.0, double(code.unicode() - 'A')});
    }

    // Builds the UID only and looks nothing up, so a letter without a fix, such as Z, gives a UID
    // the database lacks.
    static QString uid(const QString& code) { return "LF/ENRT/" + code; }

    // Checks the doubly linked neighbours against the list order. The first waypoint must have no
    // previous one and the last no next one; an empty plan passes.
    bool linksHold() const
    {
        const QList<Waypoint*> list = m_plan->waypoints();
        for (int row = 0; row < list.size(); ++row) {
            if (list.at(row)->previousWaypoint() != (row > 0 ? list.at(row - 1) : nullptr)
                || list.at(row)->nextWaypoint() != (row + 1 < list.size() ? list.at(row + 1) : nullptr))
                return false;
        }
        return true;
    }

    // The order of the plan as one string, so that a failed comparison prints both sequences, for
    // example "C A B D".
    QString codes() const
    {
        QStringList list;
        for (const Waypoint* w : m_plan->waypoints())
            list << w->code();
        return list.join(' ');
    }

private slots:
    void init()
    {
        // Clears what an earlier test wrote, such as the pilot name in general(). The autocompute
        // switch has to be set after this, or the clear would wipe it.
        Settings::instance()->clear();
        Settings::setBool("flightplan/autocompute", false);
        m_db = std::make_unique<DatabaseBuilder>();
        m_airplanes = std::make_unique<AirplaneFixture>(AirplaneFixture::jet());
        m_plan = std::make_unique<Flightplan>();
        // In QtTest mode a broken row count or a wrong begin/end pair fails the current test, even
        // when the test itself asserts nothing about the model's signals.
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_plan.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        addFixes("ABCDEFGH");
    }

    void cleanup()
    {
        // The tester observes the plan and the plan's waypoints refer to database points, so each
        // goes before what it depends on.
        m_tester.reset();
        m_plan.reset();
        m_airplanes.reset();
        m_db.reset();
    }

    void editedSignals()
    {
        QSignalSpy edited(&plan(), &Flightplan::edited);
        QSignalSpy modified(&plan(), &Flightplan::modified);
        QVERIFY(plan().append(uid("A")));
        QVERIFY(plan().append(uid("B")));
        QVERIFY(plan().insert(1, uid("C")));
        QCOMPARE(edited.count(), 3);
        // Only a lower bound: one edit may emit modified more than once, while the number of
        // edited signals is exact.
        QVERIFY(modified.count() >= 3);
        edited.clear();
        QVERIFY(plan().remove(uid("C")));
        // Removal by UID emits edited twice, where an append or insert emits it once.
        QCOMPARE(edited.count(), 2);
        edited.clear();
        // H is in the database but not in the plan, so nothing is removed and no signal goes out.
        QVERIFY(!plan().remove(uid("H")));
        QCOMPARE(edited.count(), 0);
        // duplicate() may put one point into the plan twice, which append() refuses.
        QVERIFY(plan().duplicate(0));
        QCOMPARE(codes(), QString("A A B"));
        QCOMPARE(edited.count(), 1);
        edited.clear();
        plan().clear();
        QCOMPARE(edited.count(), 1);
        QCOMPARE(plan().count(), 0);
        QVERIFY(plan().empty());
        plan().setAsEdited();
        // The spy was not emptied after clear(), so the 2 is one signal from clear() and one from
        // setAsEdited().
        QCOMPARE(edited.count(), 2);
    }

    void refusedEdits()
    {
        QVERIFY(plan().append(uid("A")));
        // A is already in the plan; append() and insert() both refuse a second one.
        QVERIFY(!plan().append(uid("A")));
        QVERIFY(!plan().insert(0, uid("A")));
        // Must come before the call that logs. The test also fails if the message never appears,
        // so this line is a check and not just a filter.
        QTest::ignoreMessage(QtWarningMsg, "Point with UID \"LF/ENRT/Z\" not found in database!");
        QVERIFY(!plan().append(uid("Z")));
        // With a single waypoint, row 5 lies past the end and is refused rather than moved to the
        // nearest valid row.
        QVERIFY(!plan().insert(5, uid("B")));
        QCOMPARE(plan().count(), 1);
        // The only valid row is 0, so 1 and -1 are the nearest rows outside the range.
        QVERIFY(!plan().remove(1));
        QVERIFY(!plan().remove(-1));
        QVERIFY(!plan().duplicate(1));
        // One waypoint has no order to turn round, and reverse() reports that as false.
        QVERIFY(!plan().reverse());
        // A row outside the plan yields an empty string, not an error.
        QCOMPARE(plan().uidAt(1), QString());
        QCOMPARE(plan().codeAt(0), QString("A"));
        QCOMPARE(plan().waypointByUid(uid("B")), nullptr);
        QCOMPARE(plan().waypointByUid(uid("A")), plan().first());
    }

    void needselection_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("row"); // -1: no signal
        QTest::newRow("prepend") << "prepend" << 0;
        // The plan holds A, B and C in rows 0 to 2, so a point placed at the end gets row 3.
        QTest::newRow("append") << "append" << 3;
        // H at longitude 7 lies beyond C at 2, so add() also chooses the end.
        QTest::newRow("add") << "add" << 3;
        QTest::newRow("prepend quiet") << "prepend quiet" << -1;
        // The signal comes even when the lookup fails, and carries 3, the number of waypoints.
        QTest::newRow("append missing point") << "append missing" << 3;
        QTest::newRow("append present point") << "append present" << -1;
        // The row reported is the destination of the move, not its start.
        QTest::newRow("moveRow") << "moveRow" << 2;
        QTest::newRow("moveUp first") << "moveUp" << -1;
        QTest::newRow("moveDown last") << "moveDown" << -1;
    }

    void needselection()
    {
        QFETCH(QString, operation);
        QFETCH(int, row);
        // The second argument false keeps the setup from asking for a selection, as the "prepend
        // quiet" case confirms.
        for (const QString code : {"A", "B", "C"})
            QVERIFY(plan().append(uid(code), false));
        QSignalSpy spy(&plan(), &Flightplan::needselection);
        if (operation == "prepend")
            plan().prepend(uid("H"));
        else if (operation == "append")
            plan().append(uid("H"));
        else if (operation == "add")
            plan().add(uid("H"));
        else if (operation == "prepend quiet")
            plan().prepend(uid("H"), false);
        else if (operation == "append missing") {
            QTest::ignoreMessage(QtWarningMsg, "Point with UID \"LF/ENRT/Z\" not found in database!");
            plan().append(uid("Z"));
        } else if (operation == "append present")
            plan().append(uid("A"));
        else if (operation == "moveRow")
            QVERIFY(plan().moveRow(0, 2));
        else if (operation == "moveUp")
            QVERIFY(!plan().moveUp(0));
        else if (operation == "moveDown")
            QVERIFY(!plan().moveDown(2));
        // Exactly one signal or none. Its argument is read only where one is expected, since at(0)
        // on an empty spy would be out of range.
        QCOMPARE(spy.count(), row < 0 ? 0 : 1);
        if (row >= 0)
            QCOMPARE(spy.at(0).at(0).toInt(), row);
    }

    void addPositions_data()
    {
        QTest::addColumn<QStringList>("plan");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QStringList{} << "C" << "C";
        // Behind a single waypoint the new point goes last, even though C at longitude 2 lies west
        // of E at 4.
        QTest::newRow("one") << QStringList{"E"} << "C" << "E C";
        QTest::newRow("beyond the end") << QStringList{"A", "C"} << "E" << "A C E";
        QTest::newRow("before the first") << QStringList{"C", "E"} << "A" << "A C E";
        // C at longitude 2 falls on the stretch from B at 1 to E at 4, so it takes row 2 and the
        // other legs stay whole.
        QTest::newRow("between") << QStringList{"A", "B", "E", "F"} << "C" << "A B C E F";
        // Equally far from both ends: the earlier position wins.
        QTest::newRow("tie") << QStringList{"A", "C"} << "TIE" << "TIE A C";
    }

    void addPositions()
    {
        // This local hides the helper plan(), which is why the test goes through m_plan.
        QFETCH(QStringList, plan);
        QFETCH(QString, point);
        QFETCH(QString, expected);
        // Longitude 1 is halfway between A at 0 and C at 2 on the same latitude, so both distances
        // are equal.
        m_db->fix("TIE", {50.0, 1.0});
        for (const QString& code : plan)
            QVERIFY(m_plan->append(uid(code), false));
        QSignalSpy edited(m_plan.get(), &Flightplan::edited);
        QVERIFY(m_plan->add(uid(point)));
        QCOMPARE(codes(), expected);
        QCOMPARE(edited.count(), 1);
        QVERIFY(linksHold());
    }

    void addRemovesWhenAsked()
    {
        QVERIFY(plan().append(uid("A")));
        QVERIFY(plan().append(uid("B")));
        // A point already in the plan is neither added again nor removed unless the second
        // argument asks for it.
        QVERIFY(!plan().add(uid("A")));
        QCOMPARE(plan().count(), 2);
        // The result is false here too, although the plan changed: it tells whether a point was
        // added, not whether anything happened.
        QVERIFY(!plan().add(uid("A"), true));
        QCOMPARE(codes(), QString("B"));
    }

    void moveAndReverse()
    {
        for (const QString code : {"A", "B", "C", "D"})
            QVERIFY(plan().append(uid(code), false));
        QSignalSpy edited(&plan(), &Flightplan::edited);
        QTest::ignoreMessage(QtWarningMsg, "WARNING: move waypoint at the same position, move ignored!");
        QVERIFY(!plan().moveRow(2, 2));
        // Four waypoints fill rows 0 to 3, so 4 is one past the last valid destination.
        QVERIFY(!plan().moveRow(0, 4));
        QCOMPARE(edited.count(), 0);
        QVERIFY(plan().reverse());
        QCOMPARE(codes(), QString("D C B A"));
        QCOMPARE(edited.count(), 1);
        // The destination is the row the waypoint ends up in: D leaves row 0 and stands in row 3.
        // The beginMoveRows() of Qt counts a downward move differently.
        QVERIFY(plan().moveRow(0, 3));
        QCOMPARE(codes(), QString("C B A D"));
        // Swaps rows 1 and 2, B and A.
        QVERIFY(plan().moveDown(1));
        QCOMPARE(codes(), QString("C A B D"));
        // The links and the legs follow the new order.
        QVERIFY(linksHold());
        QCOMPARE(plan().first()->nextCode(), QString("A"));
        // The total must equal the distance from the first to the last row, so no leg may keep its
        // length from the old order. The tolerance allows for rounding in the sums.
        QVERIFY(std::abs(plan().distance() - plan().distanceBetween(0, 3)) < 1e-9);
    }

    void removedWaypointIsReleasedLater()
    {
        QVERIFY(plan().append(uid("A")));
        QVERIFY(plan().append(uid("B")));
        // A QPointer turns null when its object is destroyed, which makes the moment of deletion
        // visible.
        QPointer<Waypoint> removed = plan().at(0);
        QVERIFY(plan().remove(0));
        QVERIFY(!removed.isNull()); // the QML may still read it in this turn
        plan().clear(); // its old neighbour is gone
        // The removed waypoint must have let go of B by now; a link kept to it would lead to a
        // waypoint that is no longer in the plan.
        QCOMPARE(removed->nextCode(), QString());
        QCOMPARE(removed->inAirway(), QString());
        // A deferred deletion waits for the event loop, which does not run inside a test function,
        // so it is carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(removed.isNull());
    }

    void insertAtMinusOneAppends()
    {
        QVERIFY(plan().append(uid("A")));
        // The 1234 given to the airport is expected back as the waypoint's altitude.
        Airport* airport = m_db->airport("LFXX", {45.0, 9.0}, "Field", "LF", 1234);
        QTest::ignoreMessage(QtWarningMsg, "FIXME: no more insertion at -1!");
        QVERIFY(plan().insertWaypoint(-1, new Waypoint(airport), false));
        QCOMPARE(codes(), QString("A LFXX"));
        QCOMPARE(plan().last()->altitudeValue(), 1234);
        // A null waypoint is refused with false at a row that is otherwise valid.
        QVERIFY(!plan().insertWaypoint(0, nullptr, false));
    }

    void runwayAndProcedureWrites()
    {
        Airport* dep = m_db->airport("LFDD", {45.0, -1.0});
        Procedure* sid = m_db->procedure("LFDD", "SID1", Procedure::SID, {{.fix = "A"}});
        QVERIFY(plan().append(dep->uid()));
        QVERIFY(plan().append(uid("B")));
        plan().setDistance(0.0); // shows whether a write recomputes
        QSignalSpy edited(&plan(), &Flightplan::edited);
        QSignalSpy modified(&plan(), &Flightplan::modified);
        const QModelIndex first = plan().index(0, 0);
        // A runway write returns false even though it takes effect, so callers can't read the
        // result as a failure. The value and the edited signal show that it was stored.
        QVERIFY(!plan().setData(first, "27L", Waypoint::RunwayEnd));
        QCOMPARE(plan().first()->runwayEnd(), QString("27L"));
        QCOMPARE(edited.count(), 1);
        QVERIFY(modified.count() >= 1);
        // Writing the same runway again clears it: the role works as a toggle.
        QVERIFY(!plan().setData(first, "27L", Waypoint::RunwayEnd));
        QCOMPARE(plan().first()->runwayEnd(), QString());
        QCOMPARE(edited.count(), 2);

        QVERIFY(!plan().setData(first, sid->uid(), Waypoint::ProcedureUID));
        QCOMPARE(plan().terminal()->sid(), sid);
        QCOMPARE(plan().terminal()->sidIdentifier(), QString("SID1"));
        QCOMPARE(edited.count(), 3);
        // Procedures toggle in the same way; the second write of the same UID takes the SID off
        // the terminal.
        QVERIFY(!plan().setData(first, sid->uid(), Waypoint::ProcedureUID));
        QCOMPARE(plan().terminal()->sid(), nullptr);
        QCOMPARE(edited.count(), 4);
        QTest::ignoreMessage(QtWarningMsg, "Procedure with UID \"LFDD/NONE\" not found in database!");
        // An unknown UID leaves a warning and no edit, so the count stays at 4.
        QVERIFY(!plan().setData(first, "LFDD/NONE", Waypoint::ProcedureUID));
        QCOMPARE(edited.count(), 4);
        // Still the marker set above: none of the runway and procedure writes has recomputed the
        // legs.
        QCOMPARE(plan().distance(), 0.0);

        // FL120 means 120 hundreds of feet, 12000. Unlike the writes before, this one returns true
        // and recomputes, which replaces the zero distance.
        QVERIFY(plan().setData(plan().index(1, 0), "FL120", Waypoint::Altitude));
        QCOMPARE(plan().last()->altitudeValue(), 12000);
        QCOMPARE(edited.count(), 5);
        QVERIFY(plan().distance() > 0.0);
        // Row 2 doesn't exist in a plan of two, so the index is invalid, like the default one in
        // the next line.
        QVERIFY(!plan().setData(plan().index(2, 0), "FL120", Waypoint::Altitude));
        QVERIFY(!plan().setData(QModelIndex(), "FL120", Waypoint::Altitude));
    }

    void modelRoles()
    {
        QVERIFY(plan().append(uid("A")));
        QVERIFY(plan().append(uid("B")));
        // Roles from Flightplan, Point and Waypoint go through the same data(), so their numbers
        // must not collide.
        QCOMPARE(plan().data(plan().index(1, 0), Flightplan::Index).toInt(), 1);
        QCOMPARE(plan().data(plan().index(1, 0), Point::Code).toString(), QString("B"));
        QCOMPARE(plan().data(plan().index(0, 0), Waypoint::IsLast).toBool(), false);
        // A is a fix and has no runways; the role gives an empty list.
        QCOMPARE(plan().data(plan().index(0, 0), Flightplan::AvailableRunways).toStringList(), QStringList());
        QVERIFY(!plan().data(plan().index(2, 0), Point::Code).isValid());
        QCOMPARE(plan().flags(QModelIndex()), Qt::NoItemFlags);
        QVERIFY(plan().flags(plan().index(0, 0)).testFlag(Qt::ItemIsSelectable));
        // Rows aren't editable through a view, although setData() accepts writes by role.
        QVERIFY(!plan().flags(plan().index(0, 0)).testFlag(Qt::ItemIsEditable));
    }

    void bulkInsert()
    {
        // The only airport in the database, so it is the sole candidate for the alternate. Its
        // runway spans 0.04 degrees of longitude, about 3 km at this latitude.
        Airport* near = m_db->airport("LFNA", {45.0, 8.0}, "Near", "LF", 100);
        m_db->runway(near, "09", {45.0, 7.98}, "27", {45.0, 8.02});
        QList<Waypoint*> source;
        for (const QString code : {"A", "B", "G"})
            source << new Waypoint(Database::point(uid(code), true));
        // A null entry in the middle must be skipped: four entries give three waypoints.
        source.insert(1, nullptr);
        QSignalSpy edited(&plan(), &Flightplan::edited);
        plan().bulkInsert(0, &source, nullptr, nullptr, nullptr, false, true);
        QCOMPARE(codes(), QString("A B G"));
        // One signal for the whole list, not one for each waypoint.
        QCOMPARE(edited.count(), 1);
        QCOMPARE(plan().general()->alternate(), QString("LFNA"));
        QVERIFY(plan().at(0) != source.at(0)); // copies; the list stays the caller's
        // The caller's waypoints must not be linked to each other or to the plan by the insert.
        QCOMPARE(source.at(0)->nextItem(), nullptr);
        QVERIFY(plan().distance() > 0.0);
        // The list still holds the null entry, which is harmless, as deleting a null pointer does
        // nothing.
        qDeleteAll(source);

        // A list without waypoints (an FMS file without rows) inserts nothing.
        plan().clear();
        // A marker: an insert of nothing must not search for an alternate and overwrite it.
        plan().general()->setAlternate("KEEP");
        const QList<Waypoint*> empty;
        plan().bulkInsert(0, &empty, nullptr, nullptr, nullptr, true, true);
        const QList<Waypoint*> onlyNull{nullptr};
        plan().bulkInsert(0, &onlyNull, nullptr, nullptr, nullptr, true, true);
        QCOMPARE(plan().count(), 0);
        QCOMPARE(plan().general()->alternate(), QString("KEEP"));
        plan().bulkInsert(0, nullptr, nullptr, nullptr, nullptr, true, true);
        // The count runs from the first insert on, as the spy is not emptied in between.
        QCOMPARE(edited.count(), 4);
    }

    void clearResetsTheTotals()
    {
        for (const QString code : {"A", "B", "C", "D"})
            QVERIFY(plan().append(uid(code), false));
        for (Waypoint* w : plan().waypoints()) {
            // Altitude and speed give the recompute something to work out time and fuel from;
            // forceUpdate() below then does it once for the whole plan.
            w->setAltitude(20000, false);
            w->setSpeed(280, false);
        }
        plan().forceUpdate();
        QVERIFY(plan().distance() > 0.0);
        QVERIFY(plan().duration() > 0);
        QVERIFY(plan().fuel()->enroute() > 0);
        plan().clear();
        QCOMPARE(plan().distance(), 0.0);
        QCOMPARE(plan().duration(), 0);
        QCOMPARE(plan().fuel()->enroute(), 0);
        QCOMPARE(plan().fuel()->contingency(), 0);
        // With enroute and contingency fuel at zero, only the reserves remain in the takeoff fuel.
        QCOMPARE(plan().fuel()->takeoff(), plan().fuel()->totalreserve());
        // No fuel is burnt on an empty plan, so takeoff and landing weight agree.
        QCOMPARE(plan().weight()->tow(), plan().weight()->lw());
    }

    void general()
    {
        General* general = plan().general();
        QCOMPARE(general->departureCode(), QString());
        QCOMPARE(general->shortName(), QString());
        QCOMPARE(general->fileName(), QString());
        QCOMPARE(general->suggestedFileName(), QString("untitled"));
        QVERIFY(general->waypointuids().isEmpty());
        QVERIFY(general->segmentuids().isEmpty());
        QVERIFY(!general->bounding().isValid());
        // Four digits of speed after N and three of level after F. The level of -1 is padded as
        // text to three characters, hence "0-1".
        QCOMPARE(general->performance(), QString("N0000F0-1"));
        QVERIFY(plan().append(uid("A")));
        // A lone waypoint is both departure and destination.
        QCOMPARE(general->shortName(), QString("A-A"));
        QVERIFY(plan().append(uid("C")));
        QCOMPARE(general->shortName(), QString("A-C"));
        QCOMPARE(general->fileName(), QString("AC"));
        QCOMPARE(general->waypointuids(), (QVariantList{uid("A"), uid("C")}));
        QVERIFY(general->bounding().isValid());
        general->setCruisetas(95);
        general->setCruiselvl(45);
        QCOMPARE(general->performance(), QString("N0095F045"));
        // A speed of five digits is cut after the fourth, not rounded, so the field keeps its
        // width.
        general->setCruisetas(12345);
        QCOMPARE(general->performance(), QString("N1234F045"));
        general->setProperty("departuretime", QDateTime(QDate(2026, 1, 2), QTime(14, 35, 50)));
        // 14 × 3600 + 35 × 60 = 52500; the 50 seconds are dropped.
        QCOMPARE(general->departureseconds(), 52500);

        Settings::setString("personal/pilotName", "Pilot");
        QStringList numbers;
        for (int i = 0; i < 6; ++i) {
            general->reset();
            // reset() draws a new number each time: four fixed letters and three digits.
            QVERIFY(QRegularExpression("^TARN\\d{3}$").match(general->number()).hasMatch());
            numbers << general->number();
        }
        numbers.removeDuplicates();
        // Single repeats among the six draws are allowed; only six equal numbers fail.
        QVERIFY(numbers.size() > 1);
        QCOMPARE(general->pic(), QString("Pilot"));
        // The values set above, 45 and 12345, must have given way to the defaults.
        QCOMPARE(general->cruiselvl(), 390);
        QCOMPARE(general->cruisetas(), 450);
        QCOMPARE(general->transition(), 4000);
        QSignalSpy modified(general, &General::modified);
        // The sequence is already 1 after reset(), and writing an equal value emits nothing.
        general->setProperty("sequence", 1);
        QCOMPARE(modified.count(), 0);
        general->setProperty("sequence", 2);
        QCOMPARE(modified.count(), 1);
        // General passes the plan's modified signal on as its own, so a listener needs only one
        // connection.
        emit plan().modified();
        QCOMPARE(modified.count(), 2);
    }

    void fewpoints()
    {
        Airport* dep = m_db->airport("DDEP", {44.0, -2.0});
        Airport* arr = m_db->airport("AARR", {44.0, 20.0});
        Procedure* sid = m_db->procedure("DDEP", "SID1", Procedure::SID, {});
        Procedure* star = m_db->procedure("AARR", "STAR1", Procedure::STAR, {});
        Procedure* appch = m_db->procedure("AARR", "APP1", Procedure::APPCH, {});
        // Each pair is a code and a longitude. The codes get an X appended below, so S1 becomes
        // S1X, and behind the departure they fill rows 1 to 10.
        const QList<std::pair<QString, double>> points{{"S1", 0}, {"S2", 1}, {"S3", 2}, {"A1", 3}, {"A2", 4},
                                                       {"B", 5}, {"T1", 6}, {"T2", 7}, {"P1", 8}, {"P2", 9}};
        QList<Waypoint*> list{new Waypoint(dep)};
        for (const auto& [code, lon] : points)
            list << new Waypoint(m_db->fix(code + "X", {44.0, lon}));
        list << new Waypoint(arr);
        Point* a1 = list.at(4)->point();
        Point* a2 = list.at(5)->point();
        Point* b = list.at(6)->point();
        // UN1 runs through A1, A2 and B, so A2 is a mere point along one airway. At S3 and at A1
        // the airway changes, from UN2 to UN3 and from UN3 to UN1.
        m_db->segment(Segment::NONE, Segment::HIGH, a1, a2, "UN1");
        m_db->segment(Segment::NONE, Segment::HIGH, a2, b, "UN1");
        m_db->segment(Segment::NONE, Segment::HIGH, list.at(2)->point(), list.at(3)->point(), "UN2");
        m_db->segment(Segment::NONE, Segment::HIGH, list.at(3)->point(), a1, "UN3");
        list.at(0)->setProcedure(sid);
        for (int row : {1, 2, 3})
            list.at(row)->setProcedure(sid);
        for (int row : {7, 8})
            list.at(row)->setProcedure(star);
        // Row 11 is the arrival airport itself, which belongs to the approach as the departure
        // belongs to the SID.
        for (int row : {9, 10, 11})
            list.at(row)->setProcedure(appch);
        plan().bulkInsert(0, &list, nullptr, nullptr, nullptr, false, false);
        // The plan holds copies, so the originals can go before it is read.
        qDeleteAll(list);
        const auto codesOf = [](const QList<Waypoint*>& waypoints) {
            QStringList codes;
            for (const Waypoint* w : waypoints)
                codes << w->code();
            return codes.join(' ');
        };
        // Of the SID only its last point S3X remains, of the STAR only its first, T1X, and no
        // approach fix. A2X drops out because UN1 continues through it.
        QCOMPARE(codesOf(plan().fewpoints()), QString("DDEP S3X A1X BX T1X AARR"));
        // The same reduction of the procedures, but airways are not condensed, so A2X stays.
        QCOMPARE(codesOf(plan().nosidstarwaypoints()), QString("DDEP S3X A1X A2X BX T1X AARR"));

        // The list type reaches the templates and the script engine.
        Templating templating(NAVQUILL_TEST_DATA "/templates");
        QCOMPARE(Templating::render(&plan(), "fewpoints.txt"), QString("DDEP S3X A1X BX T1X AARR"));
        QJSEngine engine;
        engine.globalObject().setProperty("plan", engine.newQObject(&plan()));
        // A wrapped object without a parent would otherwise belong to the script engine, whose
        // garbage collector could delete the plan that m_plan owns.
        QJSEngine::setObjectOwnership(&plan(), QJSEngine::CppOwnership);
        QCOMPARE(engine.evaluate("plan.fewpoints.length").toInt(), 6);
        QCOMPARE(engine.evaluate("plan.fewpoints[1].code").toString(), QString("S3X"));
        // Twelve waypoints, the two airports and ten fixes, make 11 the last index.
        QCOMPARE(engine.evaluate("plan.waypoints[11].code").toString(), QString("AARR"));
    }
};

NAVQUILL_TEST_MAIN(TestFlightplan)
#include "tst_flightplan.moc"
