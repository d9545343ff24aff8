/*
 * Checks the store's segment lookups against a plain loop over its rows. One test fills a store
 * with random segments, compares both answers for each pair of points, then changes the store and
 * compares again. The other adds a segment inside a beginUpdate/endUpdate pair and reads before
 * and after the update ends. Changes go through the builder, while lookups and walks are static
 * calls on Database, so both sides read the same store.
 */
#include "database/database.h"
#include "support/databasebuilder.h"
#include "support/testmain.h"

#include <QRandomGenerator>

// The segment lookups of a point answer from a per-point index: the same
// segments, in the same order, as a walk over the whole list.
class TestSegmentIndex : public QObject
{
    Q_OBJECT

private:
    // Returns the first match in row order. Where a pair of points is joined more than once, the
    // lookup must therefore pick the earliest row as well.
    static Segment* walkBetween(const Point* from, const Point* to)
    {
        for (int row = 0; row < Database::segmentCount(); ++row) {
            Segment* segment = Database::segmentAt(row);
            if (segment != nullptr && segment->canDepartFrom(from) && segment->canArriveAt(to))
                return segment;
        }
        return nullptr;
    }

    // Keeps row order. QList equality compares position by position, so a lookup that finds the
    // right segments in another order still fails.
    static QList<Segment*> walkConnected(const Point* point, bool outgoing, bool incoming)
    {
        QList<Segment*> connected;
        for (int row = 0; row < Database::segmentCount(); ++row) {
            Segment* segment = Database::segmentAt(row);
            if (segment != nullptr && segment->isConnected(point, outgoing, incoming))
                connected.append(segment);
        }
        return connected;
    }

    static void compareWithTheWalk(const QList<Point*>& points)
    {
        // For 12 points this makes 48 list comparisons and 144 pair comparisons, 12 of them from a
        // point to itself.
        for (const Point* from : points) {
            for (const bool outgoing : {false, true}) {
                for (const bool incoming : {false, true})
                    QCOMPARE(Database::segments(from, outgoing, incoming), walkConnected(from, outgoing, incoming));
            }
            for (const Point* to : points)
                QCOMPARE(Database::segmentBetween(from, to), walkBetween(from, to));
        }
    }

private slots:
    void sameAnswersAsTheWalk()
    {
        DatabaseBuilder db;
        // The fixed seed draws the same segments on each run, so a failure can be repeated.
        QRandomGenerator random(7);
        QList<Point*> points;
        for (int i = 0; i < 12; ++i)
            points << db.fix(QStringLiteral("P%1").arg(i), {45.0 + i * 0.1, 1.0});
        const int directions[] = {Segment::BACKWARD, Segment::NONE, Segment::FORWARD};
        for (int i = 0; i < 60; ++i) {
            // Repeated pairs, both orientations and loops on one point.
            Point* a = points.at(random.bounded(points.size()));
            Point* b = points.at(random.bounded(points.size()));
            db.segment(directions[random.bounded(3)], i % 2 ? Segment::HIGH : Segment::LOW, a, b,
                       QStringLiteral("R%1").arg(i));
            // Null is passed in after segments 0, 17, 34 and 51. The walks skip null rows, and the
            // lookups must still agree with them.
            if (i % 17 == 0)
                db->addSegment(nullptr);
        }
        compareWithTheWalk(points);

        // Every change of the store rebuilds the index.
        Segment* late = db.segment(Segment::FORWARD, Segment::HIGH, points.at(0), points.at(11), "LATE");
        // The comparison above has already used the lookups, so an index kept from then would lack
        // this segment. It was added last and runs forward from the first point, so it must end
        // the list.
        const QList<Segment*> fromFirst = Database::segments(points.at(0), true, false);
        QCOMPARE(fromFirst.last(), late);
        // LOW went to the segments with an even i, so the removal touches rows spread through the
        // list, not just its end.
        db->removeSegments(Segment::LOW);
        compareWithTheWalk(points);
        QCOMPARE(Database::segmentBetween(points.at(0), nullptr), nullptr);
        QVERIFY(Database::segments(nullptr, true, true).isEmpty());
        db->clear();
        QVERIFY(Database::segments(points.at(0), true, true).isEmpty());
        QCOMPARE(Database::segmentBetween(points.at(0), points.at(11)), nullptr);
    }

    void aFillWalksTheList()
    {
        DatabaseBuilder db;
        Point* a = db.fix("A", {45.0, 1.0});
        Point* b = db.fix("B", {45.0, 2.0});
        db.segment(Segment::NONE, Segment::HIGH, a, b, "AB");
        // This lookup is answered before the update begins, when only AB exists, so the reads
        // below cannot reuse what it found.
        QVERIFY(Database::segmentBetween(a, b) != nullptr);
        // The thread that fills the store reads the list as it grows.
        db->beginUpdate();
        Segment* ba = db.segment(Segment::FORWARD, Segment::LOW, b, a, "BA");
        // AB has direction NONE and can be left from b too, so AB and BA make 2.
        QCOMPARE(Database::segments(b, true, false).size(), 2);
        QCOMPARE(Database::segments(b, true, false).last(), ba);
        db->endUpdate();
        QCOMPARE(Database::segments(b, true, false).last(), ba);
    }
};

NAVQUILL_TEST_MAIN(TestSegmentIndex)
#include "tst_segmentindex.moc"
