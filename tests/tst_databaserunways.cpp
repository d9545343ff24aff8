/*
 * Checks that a runway can be found by airport and name, by its UID and through its airport's
 * list, and that these routes stay consistent when names repeat, entries are null or the store is
 * cleared. Each test adds airports first, since a runway is added to an existing one, and then
 * compares pointers, so an equal-looking but different runway would fail. Answers depend on the
 * order of adding, because duplicates are settled by who came first or last.
 */
#include "support/databasebuilder.h"
#include "support/testmain.h"

// The store's runway list, its index and the runway lookups.
class TestDatabaseRunways : public QObject
{
    Q_OBJECT

private slots:
    void indexHoldsThreeNamesPerRunway()
    {
        DatabaseBuilder db;
        Airport* lfpg = db.airport("LFPG", {49.0, 2.5});
        Runway* r1 = db.runway(lfpg, "09L", {49.02, 2.51}, "27R", {49.02, 2.56});
        Runway* r2 = db.runway(lfpg, "08R", {49.00, 2.51}, "26L", {49.00, 2.56});
        QCOMPARE(Database::runway(lfpg, "09L-27R"), r1);
        QCOMPARE(Database::runway(lfpg, "09L"), r1);
        QCOMPARE(Database::runway(lfpg, "27R"), r1);
        QCOMPARE(Database::runway(lfpg, "26L"), r2);
        QCOMPARE(Database::runway("LFPG", "08R"), r2);
        // Names must match as stored: the prefix RW is not stripped, and the line below differs
        // only in case.
        QCOMPARE(Database::runway(lfpg, "RW09L"), nullptr);
        QCOMPARE(Database::runway(lfpg, "09l"), nullptr);
        QCOMPARE(Database::runway(lfpg, ""), nullptr);
        // The cast picks the overload that takes a point; the other two-argument form takes the
        // airport as text.
        QCOMPARE(Database::runway(static_cast<Point*>(nullptr), "09L"), nullptr);
        // The one-argument form wants the whole UID, with the full runway name. One end is not
        // enough there, unlike in the lookups above.
        QCOMPARE(Database::runway("LFPG/09L-27R"), r1);
        QCOMPARE(Database::runway("LFPG/09L"), nullptr);
    }

    void firstRunwayKeepsAKey()
    {
        DatabaseBuilder db;
        Airport* lfpg = db.airport("LFPG", {49.0, 2.5});
        Runway* first = db.runway(lfpg, "09", {49.0, 2.5}, "27", {49.0, 2.54});
        Runway* second = db.runway(lfpg, "09", {49.1, 2.5}, "", {49.1, 2.54});
        // Both runways have an end called 09. The name stays with the first, yet the airport's
        // list below still holds both.
        QCOMPARE(Database::runway(lfpg, "09"), first);
        QCOMPARE(Database::runway(lfpg, "09-27"), first);
        QCOMPARE(Database::runways(lfpg), (QList<Runway*>{first, second}));
        // The UID lookup: of two equal UIDs the later wins, as for every item but points.
        Runway* again = db.runway(lfpg, "09", {49.2, 2.5}, "27", {49.2, 2.54});
        QCOMPARE(Database::runway("LFPG/09-27"), again);
        // The same name now leads to different runways: the index by airport keeps the first,
        // while the UID gives the latest.
        QCOMPARE(Database::runway(lfpg, "09-27"), first);
    }

    void missingAirportWarns()
    {
        DatabaseBuilder db;
        QTest::ignoreMessage(QtWarningMsg, "Point with UID \"EGLL\" not found in database!");
        QCOMPARE(Database::runway("EGLL", "09L"), nullptr);
    }

    void runwaysOfAnAirport()
    {
        DatabaseBuilder db;
        Airport* lfpg = db.airport("LFPG", {49.0, 2.5});
        Airport* lfpo = db.airport("LFPO", {48.7, 2.4});
        Runway* a = db.runway(lfpg, "09L", {49.0, 2.5}, "27R", {49.0, 2.54});
        Runway* b = db.runway(lfpo, "06", {48.7, 2.4}, "24", {48.72, 2.43});
        // The null entry takes a row of its own: a is 0, b is 1, null is 2 and c is 3. Hence the
        // count of 4 below, while neither airport lists it.
        db->addRunway(nullptr);
        Runway* c = db.runway(lfpg, "09R", {48.99, 2.5}, "27L", {48.99, 2.54});
        QCOMPARE(Database::runways(lfpg), (QList<Runway*>{a, c}));
        QCOMPARE(Database::runways(lfpo), (QList<Runway*>{b}));
        QVERIFY(Database::runways(nullptr).isEmpty());
        QCOMPARE(db->runwayModel()->count(), 4);
    }

    void clearEmptiesListAndIndex()
    {
        DatabaseBuilder db;
        Airport* lfpg = db.airport("LFPG", {49.0, 2.5});
        Runway* runway = db.runway(lfpg, "09L", {49.0, 2.5}, "27R", {49.0, 2.54});
        db->clear();
        QCOMPARE(db->runwayModel()->count(), 0);
        QVERIFY(Database::runways(lfpg).isEmpty());
        QCOMPARE(Database::runway(lfpg, "09L"), nullptr);
        QCOMPARE(Database::runway("LFPG/09L-27R"), nullptr);
        QCOMPARE(runway->name(), QString("09L-27R")); // still valid
    }

    void addRunwayTakesNoChangeStep()
    {
        // Called by the loaders inside the update bracket, which moves the revision itself.
        DatabaseBuilder db;
        Airport* lfpg = db.airport("LFPG", {49.0, 2.5});
        // Read after the airport is added, because adding a point moves the revision and would
        // spoil the comparison.
        const quint64 before = db->revision();
        db.runway(lfpg, "09L", {49.0, 2.5}, "27R", {49.0, 2.54});
        QCOMPARE(db->revision(), before);
    }
};

NAVQUILL_TEST_MAIN(TestDatabaseRunways)
#include "tst_databaserunways.moc"
