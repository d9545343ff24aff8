#include "support/databasebuilder.h"
#include "support/testmain.h"

// Searches by code and position answer from an index of codes; the
// answer is the one a walk of the list in row order would give.
class TestPointSearch : public QObject
{
    Q_OBJECT

private slots:
    void firstMatchInRowOrder()
    {
        DatabaseBuilder db;
        Point* far = db.fix("ALPHA", {10.0, 10.0});
        Point* first = db.fix("ALPHA", {45.2, 2.0}, "LF", "ENRT");
        Point* second = db.fix("ALPHA", {45.1, 2.1}, "LE", "ENRT");
        Point* vor = db.vor("ALPHA", {45.0, 2.0});
        QCOMPARE(Database::search("ALPHA", 0, 45.0, 2.0), first);
        QCOMPARE(Database::search("ALPHA", Point::FIX, 45.0, 2.0), first);
        QCOMPARE(Database::search("ALPHA", Point::VOR, 45.0, 2.0), vor);
        QCOMPARE(Database::search("ALPHA", 0, 10.4, 9.6), far);
        QCOMPARE(Database::search("ALPHA", 0, 44.65, 2.0), second);
        QCOMPARE(Database::search("ALPHA", Point::NDB, 45.0, 2.0), nullptr);
        QCOMPARE(Database::search("BRAVO", 0, 45.0, 2.0), nullptr);
    }

    // Points added after the index was built are found, in their row order.
    void pointsAddedLaterAreFound()
    {
        DatabaseBuilder db;
        db.fix("ALPHA", {45.0, 2.0});
        QCOMPARE(Database::search("BRAVO", 0, 45.0, 2.0), nullptr);
        Point* bravo = db.fix("BRAVO", {45.0, 2.0});
        QCOMPARE(Database::search("BRAVO", 0, 45.0, 2.0), bravo);
        Point* coordinate = Database::getOrAddCoordPoint({45.0, 2.0}, false);
        QCOMPARE(Database::search(coordinate->code(), Point::COORD, 45.0, 2.0), coordinate);
        db->clear();
        QCOMPARE(Database::search("BRAVO", 0, 45.0, 2.0), nullptr);
        Point* again = db.fix("BRAVO", {45.1, 2.0});
        QCOMPARE(Database::search("BRAVO", 0, 45.0, 2.0), again);
    }
};

NAVQUILL_TEST_MAIN(TestPointSearch)
#include "tst_pointsearch.moc"
