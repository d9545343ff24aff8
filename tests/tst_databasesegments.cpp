/*
 * Checks how the segment list answers by point, by row and by UID. The first test builds a small
 * network with each of the three directions and compares the segments leaving and reaching a
 * point; the second follows a list with a null entry and a duplicate UID through lookups, the
 * model and a clear. Rows count in the order of adding, and null entries keep their row, so the
 * position of each add matters.
 */
#include "database/database.h"
#include "support/databasebuilder.h"
#include "support/testmain.h"

// The store's segment list and its lookups.
class TestDatabaseSegments : public QObject
{
    Q_OBJECT

private slots:
    // B is joined to A one way (A to B), to C both ways, and to D one way
    // (D to B, stored backward from B); E is on no segment.
    void segmentsOfPoint_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("outgoing");
        QTest::addColumn<QStringList>("incoming");
        QTest::newRow("B") << "B" << QStringList{"CB"} << QStringList{"AB", "CB", "BD"};
        QTest::newRow("A") << "A" << QStringList{"AB"} << QStringList{};
        QTest::newRow("C") << "C" << QStringList{"CB"} << QStringList{"CB"};
        QTest::newRow("D") << "D" << QStringList{"BD"} << QStringList{};
        QTest::newRow("E") << "E" << QStringList{} << QStringList{};
    }

    void segmentsOfPoint()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, outgoing);
        QFETCH(QStringList, incoming);
        DatabaseBuilder db;
        Point* a = db.fix("A", {45.0, 1.0});
        Point* b = db.fix("B", {45.0, 1.5});
        Point* c = db.fix("C", {45.5, 1.5});
        Point* d = db.fix("D", {44.5, 1.5});
        db.fix("E", {44.0, 1.0});
        db.segment(Segment::FORWARD, Segment::HIGH, a, b, "AB");
        db->addSegment(nullptr); // a record whose end was missing
        db.segment(Segment::NONE, Segment::LOW, c, b, "CB");
        db.segment(Segment::BACKWARD, Segment::TRACK, b, d, "BD");
        const Point* point = Database::point("LF/ENRT/" + code, false);
        QVERIFY(point != nullptr);
        const auto routes = [](const QList<Segment*>& segments) {
            QStringList names;
            for (const Segment* segment : segments)
                names << segment->route();
            return names;
        };
        // The two flags are outgoing and incoming. CB is open both ways and so appears in either
        // list of B. BD runs from B to D but is stored backward, so it is flown from D to B and is
        // incoming only.
        QCOMPARE(routes(Database::segments(point, true, false)), outgoing);
        QCOMPARE(routes(Database::segments(point, false, true)), incoming);
        QVERIFY(Database::segments(nullptr, true, true).isEmpty());
    }

    void lookUps()
    {
        DatabaseBuilder db;
        Point* a = db.fix("A", {45.0, 1.0});
        Point* b = db.fix("B", {45.0, 1.5});
        const quint64 before = db->revision();
        Segment* first = db.segment(Segment::FORWARD, Segment::HIGH, a, b, "AB");
        // Adding a segment moves the revision by itself, with no update bracket around it.
        QVERIFY(db->revision() > before);
        db->addSegment(nullptr);
        Segment* again = db.segment(Segment::FORWARD, Segment::LOW, a, b, "AB");
        // The null entry counts too. That is why row 1 below is null although it is in range,
        // while 3 and -1 are null because they lie outside.
        QCOMPARE(Database::segmentCount(), 3);
        QCOMPARE(db->property("segmentCount").toInt(), 3);
        // Segments keep their UIDs; of two equal ones the later is found.
        QCOMPARE(again->uid(), first->uid());
        QCOMPARE(Database::segment("LF/ENRT/A:AB:LF/ENRT/B", true), again);
        QCOMPARE(Database::segmentAt(0), first);
        QCOMPARE(Database::segmentAt(1), nullptr);
        QCOMPARE(Database::segmentAt(3), nullptr);
        QCOMPARE(Database::segmentAt(-1), nullptr);
        QCOMPARE(db->segmentModel()->count(), 3);
        // count() follows the list at once, but rowCount() stays at 0 until reset(). A view thus
        // sees new rows only together with a model reset.
        QCOMPARE(db->segmentModel()->rowCount(), 0);
        db->segmentModel()->reset();
        QCOMPARE(db->segmentModel()->rowCount(), 3);
        QCOMPARE(db->segmentModel()->roleNames(), Segment::roleNames());
        QCOMPARE(db->segmentModel()->data(db->segmentModel()->index(0), Segment::Code).toString(), QString("AB"));

        // A UID names the two ends in stored order, so swapping them gives a different key and no
        // match.
        QCOMPARE(Database::segment("LF/ENRT/B:AB:LF/ENRT/A", false), nullptr);
        QTest::ignoreMessage(QtWarningMsg, "Segment with UID \"LF/ENRT/B:AB:LF/ENRT/A\" not found in database!");
        QCOMPARE(Database::segment("LF/ENRT/B:AB:LF/ENRT/A", true), nullptr);

        // Clearing empties the list; the segments stay valid for whoever holds them.
        db->clear();
        QCOMPARE(Database::segmentCount(), 0);
        QCOMPARE(Database::segment(first->uid(), false), nullptr);
        QCOMPARE(first->route(), QString("AB"));
    }
};

NAVQUILL_TEST_MAIN(TestDatabaseSegments)
#include "tst_databasesegments.moc"
