/*
 * Builds short lists on fixes named by single letters and checks the order of the entries and
 * their links after inserts, removals, moves and copies. LinkCheck reads a list back in two ways:
 * codes gives the order as text such as "A B C", and brokenLink is expected to stay empty. A
 * waypoint taken out with removeAt belongs to the caller from then on, so the tests delete it
 * themselves, while entries still in the list go with clear.
 */
#include "flightplan/waypoint.h"
#include "flightplan/waypointlist.h"
#include "support/databasebuilder.h"
#include "support/linkcheck.h"
#include "support/testmain.h"

// The plan's linked list of waypoints.
class TestWaypointList : public QObject
{
    Q_OBJECT

private:
    // A list of new waypoints on fixes named by the letters of codes.
    static void fill(DatabaseBuilder& db, WaypointList& list, const QString& codes)
    {
        // count() grows with each insert, so it appends and also spreads the fixes: "ABC" on an
        // empty list lands at longitudes 1, 2 and 3.
        for (const QChar code : codes)
            list.insert(list.count(), new Waypoint(db.fix(code, {45.0, 1.0 + list.count()})));
    }

private slots:
    void insertLinks_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << 0 << "X A B C";
        QTest::newRow("second") << 1 << "A X B C";
        // Row 3 equals the count at that time, so inserting there appends.
        QTest::newRow("end") << 3 << "A B C X";
    }

    void insertLinks()
    {
        QFETCH(int, row);
        QFETCH(QString, expected);
        DatabaseBuilder db;
        WaypointList list;
        list.insert(0, new Waypoint(db.fix("A", {45.0, 1.0})));
        QCOMPARE(list.first()->previousItem(), nullptr);
        QCOMPARE(list.first()->nextItem(), nullptr);
        fill(db, list, "BC");
        list.insert(row, new Waypoint(db.fix("X", {46.0, 1.0})));
        QCOMPARE(LinkCheck::codes(list), expected);
        QCOMPARE(LinkCheck::brokenLink(list), QString());
        list.clear();
        QVERIFY(list.isEmpty());
    }

    void removeOnlyEntry()
    {
        DatabaseBuilder db;
        WaypointList list;
        fill(db, list, "A");
        Waypoint* a = list.at(0);
        list.removeAt(0);
        QVERIFY(list.isEmpty());
        QCOMPARE(list.first(), nullptr);
        QCOMPARE(list.last(), nullptr);
        QCOMPARE(a->previousItem(), nullptr);
        QCOMPARE(a->nextItem(), nullptr);
        delete a;
    }

    void removeKeepsOldLinks()
    {
        DatabaseBuilder db;
        WaypointList list;
        fill(db, list, "ABC");
        Waypoint* b = list.at(1);
        list.removeAt(1);
        QCOMPARE(LinkCheck::codes(list), QString("A C"));
        QCOMPARE(LinkCheck::brokenLink(list), QString());
        // The removed waypoint still points at its old neighbours: A at row 0, and C, which has
        // moved up from row 2 to row 1.
        QCOMPARE(b->previousItem(), list.at(0));
        QCOMPARE(b->nextItem(), list.at(1));
        delete b;
        list.clear();
    }

    void move_data()
    {
        QTest::addColumn<QString>("codes");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first to last") << "ABC" << 0 << 2 << "B C A";
        QTest::newRow("last to first") << "ABCD" << 3 << 0 << "D A B C";
        // The target is the row in the finished list: B leaves row 1, C moves up to it and B lands
        // on row 2.
        QTest::newRow("inner") << "ABCD" << 1 << 2 << "A C B D";
        QTest::newRow("same row") << "ABC" << 1 << 1 << "A B C";
    }

    void move()
    {
        QFETCH(QString, codes);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, expected);
        DatabaseBuilder db;
        WaypointList list;
        fill(db, list, codes);
        list.move(from, to);
        QCOMPARE(LinkCheck::codes(list), expected);
        QCOMPARE(LinkCheck::brokenLink(list), QString());
        list.clear();
    }

    void lookUps()
    {
        DatabaseBuilder db;
        WaypointList list;
        fill(db, list, "AB");
        // A separate object on the same point: the look-ups compare waypoints by value, so it is
        // found at row 1 although its address is not in the list.
        Waypoint again(list.at(1)->point());
        Waypoint elsewhere(db.fix("C", {40.0, 1.0}));
        QVERIFY(list.contains(&again));
        QCOMPARE(list.indexOf(&again), 1);
        QVERIFY(!list.contains(&elsewhere));
        QVERIFY(!list.contains(nullptr));
        QCOMPARE(list.indexOf(nullptr), -1);
        QCOMPARE(list.indexOfUid("LF/ENRT/B"), 1);
        QVERIFY(!list.containsUid("lf/enrt/b"));
        QCOMPARE(list.at(-1), nullptr);
        QCOMPARE(list.at(2), nullptr);
        list.clear();
    }

    void copyTakesTheLinks()
    {
        DatabaseBuilder db;
        WaypointList list;
        fill(db, list, "ABC");
        const Waypoint copy(*list.at(1));
        QCOMPARE(copy.previousItem(), list.at(0));
        QCOMPARE(copy.nextItem(), list.at(2));
        QVERIFY(copy == *list.at(1));
        list.clear();
    }
};

NAVQUILL_TEST_MAIN(TestWaypointList)
#include "tst_waypointlist.moc"
