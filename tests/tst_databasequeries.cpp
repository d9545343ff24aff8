/*
 * Checks the static lookups of the store against small data sets whose answers can be worked out
 * by hand. Each test fills its own DatabaseBuilder and then asks the Database functions, which
 * answer from what was just added. Most positions are a distance and bearing from one origin, so
 * range and angle limits become plain numbers. Functions ending in _data supply rows, and Qt Test
 * runs the function of the same stem once per row; QFETCH finds the columns by name, so names and
 * types must agree in both. Where several items fit, the order of adding often decides.
 */
#include "database/database.h"
#include "support/databasebuilder.h"
#include "support/testmain.h"

#include <QGeoCoordinate>

namespace {

const QGeoCoordinate Origin(45.0, 5.0);

// A position dist nautical miles from the origin along the bearing.
QGeoCoordinate away(double nm, double bearing = 0.0)
{
    // Qt wants metres, and a nautical mile has 1852 of them: away(10.0) lies 18520 m due north, as
    // bearing 0 is north and 90 east.
    return Origin.atDistanceAndAzimuth(nm * 1852.0, bearing);
}

} // namespace

class TestDatabaseQueries : public QObject
{
    Q_OBJECT

private slots:
    void pointRows()
    {
        DatabaseBuilder db;
        Point* a = db.fix("A", Origin);
        // Rows count from 0 in the order of adding. Both values just out of range, -1 and the
        // count itself, answer null.
        QCOMPARE(Database::pointAt(0), a);
        QCOMPARE(Database::pointAt(-1), nullptr);
        QCOMPARE(Database::pointAt(Database::pointCount()), nullptr);
        QCOMPARE(Database::pointRow("LF/ENRT/A"), 0);
        QCOMPARE(Database::pointRow("nothing"), -1);
        // A fix is found by three parts joined by slashes, the airport below by its bare code.
        // Passing true as the last argument asks for a warning on a miss, as the next lookup
        // shows.
        QCOMPARE(Database::pointByUid("LF/ENRT/A", false), a);
        QTest::ignoreMessage(QtWarningMsg, "Point with UID \"LFPG\" not found in database!");
        QCOMPARE(Database::airport("LFPG", true), nullptr);
        Point* lfpg = db.point(Point::AIRP, Origin, "LFPG", "*", "*");
        QCOMPARE(Database::airport("LFPG", true), lfpg);
        QCOMPARE(Database::segmentStart(nullptr), nullptr);
        QCOMPARE(Database::segmentEnd(nullptr), nullptr);
    }

    void nearest_data()
    {
        QTest::addColumn<QList<double>>("distances");
        QTest::addColumn<int>("chosen");
        // The best distance so far counts in whole miles: 25.7 is cut to 25, so 25.3 does not beat
        // it but 24.9 does. Exact distances would give the same answer here but would choose 25.3
        // in the next row.
        QTest::newRow("cut lets the third win") << QList<double>{25.7, 25.3, 24.9} << 2;
        QTest::newRow("cut keeps the first") << QList<double>{25.7, 25.3} << 0;
        QTest::newRow("nearer whole mile") << QList<double>{30.2, 28.0} << 1;
        QTest::newRow("none") << QList<double>{} << -1;
    }

    void nearest()
    {
        QFETCH(QList<double>, distances);
        QFETCH(int, chosen);
        DatabaseBuilder db;
        Point* centre = db.fix("CTR", Origin);
        // The leading null entry must be passed over. It also shifts each candidate by one, hence
        // chosen + 1 below: distance number 2 belongs to candidates.at(3).
        QList<Point*> candidates{nullptr};
        for (int i = 0; i < distances.size(); ++i)
            candidates.append(db.fix(QStringLiteral("C%1").arg(i), away(distances.at(i))));
        QCOMPARE(Database::nearest(centre, candidates), chosen < 0 ? nullptr : candidates.at(chosen + 1));
        QCOMPARE(Database::nearest(nullptr, candidates), nullptr);
    }

    void nearestAirport_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QList<double>>("distances");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("suitable");
        // The lower bound of 10 miles outranks nearness: 9.0 and 9.99999 give no airport, and in
        // the next row the nearer one at 9.99999 loses to the one at 10.01.
        QTest::newRow("within 10 NM never") << QStringList{"LFAA", "LFBB"} << QList<double>{9.0, 9.99999} << "" << true;
        QTest::newRow("just beyond") << QStringList{"LFAA", "LFBB"} << QList<double>{9.99999, 10.01} << "LFBB" << true;
        QTest::newRow("nearest beyond") << QStringList{"LFAA", "LFBB"} << QList<double>{40.0, 20.0} << "LFBB" << true;
        QTest::newRow("cut keeps the first") << QStringList{"LFAA", "LFBB"} << QList<double>{20.7, 20.3} << "LFAA" << true;
        // LF1A contains a digit and LFB has three letters. Only a code of four letters qualifies,
        // so neither is taken although both are far enough away.
        QTest::newRow("no ICAO code") << QStringList{"LF1A", "LFB"} << QList<double>{20.0, 30.0} << "" << true;
        QTest::newRow("short or soft runways") << QStringList{"LFAA", "LFBB"} << QList<double>{20.0, 30.0} << ""
                                               << false;
        QTest::newRow("the airport itself") << QStringList{"LFAA"} << QList<double>{0.0} << "" << true;
    }

    void nearestAirport()
    {
        QFETCH(QStringList, codes);
        QFETCH(QList<double>, distances);
        QFETCH(QString, expected);
        QFETCH(bool, suitable);
        DatabaseBuilder db;
        // This VOR must not be the answer even where it is nearer than the airports, as in the row
        // with 40 and 20 miles.
        db.vor("VVV", away(15.0));
        Point* centre = db.point(Point::AIRP, Origin, "LFXX", "*", "*");
        for (int i = 0; i < codes.size(); ++i) {
            const QGeoCoordinate at = away(distances.at(i), 90.0);
            Airport* airport = db.airport(codes.at(i), at);
            // 2500 m of asphalt, or 1500 m and 2500 m of grass.
            const QGeoCoordinate far = at.atDistanceAndAzimuth(suitable ? 2500.0 : 1500.0, 0.0);
            db.runway(airport, "18", at, "36", far, 1);
            // With suitable false, one runway is hard but too short and the other is long enough
            // but soft. The empty result shows that one runway has to meet both conditions by
            // itself.
            db.runway(airport, "09", at, "27", at.atDistanceAndAzimuth(2500.0, 90.0), suitable ? 1 : 3);
        }
        const Point* found = Database::nearestAirport(centre);
        QCOMPARE(found != nullptr ? found->code() : QString(), expected);
        QCOMPARE(Database::nearestAirport(nullptr), nullptr);
    }

    void randomAirport()
    {
        DatabaseBuilder db;
        QCOMPARE(Database::randomAirport(), nullptr);
        db.vor("VVV", Origin);
        db.point(Point::AIRP, Origin, "LF1", "*", "*");
        QCOMPARE(Database::randomAirport(), nullptr);
        Point* lfpg = db.point(Point::AIRP, Origin, "LFPG", "*", "*");
        // LFPO has a four-letter code but is a fix, so LFPG remains the sole choice. Twenty draws
        // are made because a single random one could miss a wrong candidate by luck.
        db.fix("LFPO", Origin);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(Database::randomAirport(), lfpg);
    }

    void search_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("dlat");
        QTest::addColumn<double>("dlon");
        QTest::addColumn<bool>("found");
        // Latitude and longitude are checked separately, with the limit of half a degree included.
        // This corner is found although it is farther away than the point 0.51 degrees off in
        // latitude alone.
        QTest::newRow("half a degree both") << "PGS" << int(Point::VOR) << 0.5 << -0.5 << true;
        QTest::newRow("0.51 in latitude") << "PGS" << int(Point::VOR) << 0.51 << 0.0 << false;
        QTest::newRow("0.51 in longitude") << "PGS" << int(Point::VOR) << 0.0 << -0.51 << false;
        QTest::newRow("any type") << "PGS" << 0 << 0.0 << 0.0 << true;
        QTest::newRow("other type") << "PGS" << int(Point::NDB) << 0.0 << 0.0 << false;
        QTest::newRow("code case") << "pgs" << 0 << 0.0 << 0.0 << false;
    }

    void search()
    {
        QFETCH(QString, code);
        QFETCH(int, type);
        QFETCH(double, dlat);
        QFETCH(double, dlon);
        QFETCH(bool, found);
        DatabaseBuilder db;
        // A point at the very same place but with another code, stored first, must not be
        // returned.
        db.fix("OTHER", Origin);
        Point* pgs = db.vor("PGS", QGeoCoordinate(45.0, 5.0));
        QCOMPARE(Database::search(code, type, 45.0 + dlat, 5.0 + dlon), found ? pgs : nullptr);
    }

    void searchNearPoint()
    {
        DatabaseBuilder db;
        // PGS is 0.2 degrees away on each axis, inside the half degree that the search by
        // coordinates allows.
        Point* near = db.fix("NEAR", QGeoCoordinate(45.2, 5.2));
        Point* pgs = db.vor("PGS", Origin);
        QCOMPARE(Database::search("PGS", near), pgs);
        QCOMPARE(Database::search("PGS", nullptr), nullptr);
    }

    void segmentBetween_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("ab");
        QTest::addColumn<bool>("ba");
        QTest::newRow("forward") << int(Segment::FORWARD) << true << false;
        QTest::newRow("backward") << int(Segment::BACKWARD) << false << true;
        QTest::newRow("both ways") << int(Segment::NONE) << true << true;
    }

    void segmentBetween()
    {
        QFETCH(int, direction);
        QFETCH(bool, ab);
        QFETCH(bool, ba);
        DatabaseBuilder db;
        Point* a = db.fix("A", Origin);
        Point* b = db.fix("B", away(20.0));
        Point* c = db.fix("C", away(40.0));
        db.segment(Segment::FORWARD, Segment::HIGH, b, c, "BC");
        Segment* s = db.segment(direction, Segment::HIGH, a, b, "AB");
        // A second segment joins the same points and is open both ways. As it is added after AB,
        // it is found only where AB cannot be used: in the forward row, A to B gives AB and B to A
        // gives LATER.
        db.segment(Segment::NONE, Segment::LOW, a, b, "LATER");
        QCOMPARE(Database::segmentBetween(a, b), ab ? s : Database::segment("LF/ENRT/A:LATER:LF/ENRT/B", false));
        QCOMPARE(Database::segmentBetween(b, a), ba ? s : Database::segment("LF/ENRT/A:LATER:LF/ENRT/B", false));
        // This overload looks in the given list alone, so where AB does not fit there is no LATER
        // to fall back on. The null entry is skipped.
        QCOMPARE(Database::segmentBetween(QList<Segment*>{nullptr, s}, a, b), ab ? s : nullptr);
        QCOMPARE(Database::segmentBetween(a, c), nullptr);
        QCOMPARE(Database::segmentBetween(nullptr, b), nullptr);
    }

    void hasSegments_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("high");
        QTest::addColumn<bool>("low");
        QTest::addColumn<bool>("expected");
        QTest::newRow("high with high") << int(Segment::HIGH) << true << false << true;
        QTest::newRow("high without") << int(Segment::HIGH) << false << true << false;
        QTest::newRow("low with low") << int(Segment::LOW) << false << true << true;
        QTest::newRow("low without") << int(Segment::LOW) << true << false << false;
        // The high and low flags do not filter tracks: one counts even with both switched off.
        QTest::newRow("track always") << int(Segment::TRACK) << false << false << true;
    }

    void hasSegments()
    {
        QFETCH(int, type);
        QFETCH(bool, high);
        QFETCH(bool, low);
        QFETCH(bool, expected);
        DatabaseBuilder db;
        Point* a = db.fix("A", Origin);
        Point* b = db.fix("B", away(20.0));
        db.segment(Segment::FORWARD, type, a, b, "AB");
        // The flags after the point are outgoing, incoming, high and low. AB leaves A, so it
        // counts here; the next line asks for incoming segments and finds none, even with both
        // levels on.
        QCOMPARE(Database::hasSegments(a, true, false, high, low), expected);
        QCOMPARE(Database::hasSegments(a, false, true, true, true), false);
        QCOMPARE(Database::hasSegments(nullptr, true, true, true, true), false);
    }

    void segmentsToward()
    {
        DatabaseBuilder db;
        Point* a = db.fix("A", Origin);
        Point* north = db.fix("N", away(20.0, 0.0));
        Point* east = db.fix("E", away(20.0, 90.0));
        // Seen from A the target bears 10 degrees, so AN at 0 is 10 degrees off and AE at 90 is 80
        // off. A limit of 30 keeps AN alone, and a limit of 0 keeps neither.
        Point* target = db.fix("T", away(100.0, 10.0));
        Segment* an = db.segment(Segment::NONE, Segment::HIGH, a, north, "AN");
        db.segment(Segment::NONE, Segment::HIGH, a, east, "AE");
        QCOMPARE(Database::segmentsToward(a, true, true, target, 30), QList<Segment*>{an});
        QCOMPARE(Database::segmentsToward(a, true, true, target, 0), QList<Segment*>{});
        QCOMPARE(Database::segmentsToward(a, true, true, nullptr, 30), QList<Segment*>{});
    }

    void pointByNameAndEnrouteFix()
    {
        DatabaseBuilder db;
        db.vor("PGS", Origin, 113.9f, "LF", "PARIS");
        Point* second = db.vor("PGX", Origin, 113.9f, "ED", "PARIS");
        Point* fix = db.fix("URELO", Origin, "ED");
        db.fix("URELO", Origin, "LF", "LFPG");
        QCOMPARE(Database::pointByName("PARIS", "ENRT", {"ED", "EB"}, Point::VOR, false), second);
        QCOMPARE(Database::pointByName("", "ENRT", {"ED"}, Point::VOR, false), nullptr);
        QTest::ignoreMessage(QtInfoMsg, "Point with name \"PARIS\" not found!");
        QCOMPARE(Database::pointByName("PARIS", "ENRT", {"ED"}, Point::NDB, true), nullptr);
        // Two fixes share this code, but the one in LF belongs to LFPG and is no en-route fix. So
        // LF and ED together give the ED one, and LF alone gives null.
        QCOMPARE(Database::enrouteFix("URELO", {"LF", "ED"}, false), fix);
        QCOMPARE(Database::enrouteFix("URELO", {"LF"}, false), nullptr);
        QTest::ignoreMessage(QtInfoMsg, "Point with code \"NONE\" not found!");
        QCOMPARE(Database::enrouteFix("NONE", {"LF"}, true), nullptr);
        QCOMPARE(Database::enrouteFix("", {"LF"}, false), nullptr);
    }

    void candidatesInSector_data()
    {
        QTest::addColumn<bool>("navaidsOnly");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("navaids only") << true << QStringList{"VOR", "NDB", "TGT"};
        QTest::newRow("with routing fixes") << false << QStringList{"VOR", "NDB", "RTE", "TGT"};
    }

    void candidatesInSector()
    {
        QFETCH(bool, navaidsOnly);
        QFETCH(QStringList, expected);
        DatabaseBuilder db;
        Point* from = db.fix("FROM", Origin);
        db.vor("VOR", away(50.0, 5.0));
        // Bearing 355 is only 5 degrees off a target due north. A plain subtraction would make it
        // 355 and put it outside the sector.
        db.ndb("NDB", away(60.0, 355.0));
        db.fix("RTE", away(70.0, 0.0));
        // RTE and TER share a position and differ in the last argument, so it must be those blanks
        // that keep TER out of the result.
        db.fix("TER", away(70.0, 0.0), "LF", "ENRT", "    ");
        db.vor("SIDE", away(50.0, 90.0));
        db.vor("FAR", away(300.0, 0.0));
        // The target is expected even when only navaids are wanted, though it is a fix with the
        // same blanks as TER.
        Point* target = db.fix("TGT", away(100.0, 0.0), "LF", "ENRT", "    ");
        QStringList codes;
        // Order counts in the comparison. The expected points are added by rising distance, 50,
        // 60, 70 and 100 miles, so the order of adding and that of distance agree here.
        for (const Point* point : Database::candidatesInSector(from, target, 20, navaidsOnly, 10, 200))
            codes.append(point->code());
        QCOMPARE(codes, expected);
        QVERIFY(Database::candidatesInSector(nullptr, target, 20, true, 0, 200).isEmpty());
    }

    void procedureEnds()
    {
        DatabaseBuilder db;
        Airport* lfpg = db.airport("LFPG", Origin);
        Point* a = db.fix("A", away(20.0));
        Point* b = db.fix("B", away(30.0));
        const QString end = QStringLiteral("EEEE");
        Procedure* sid1 = db.procedure("LFPG", "SID1", Procedure::SID, {{.fix = "A", .description = end}});
        // Both legs carry the same description, so B counts as an exit although A follows it. A is
        // already an exit of SID1 and must be listed once.
        Procedure* sid2 = db.procedure("LFPG", "SID2", Procedure::SID,
                                       {{.fix = "B", .description = end}, {.fix = "A", .description = end}});
        Procedure* star = db.procedure("LFPG", "STAR1", Procedure::STAR, {{.pathTerminator = Record::IF, .fix = "B"}});
        db.procedure("LFPO", "SID9", Procedure::SID, {{.fix = "B", .description = end}});
        QCOMPARE(Database::sidExitPoints(lfpg), QList<Point*>({a, b}));
        QCOMPARE(Database::starEntryPoints(lfpg), QList<Point*>({b}));
        QCOMPARE(Database::procedureThrough(a, lfpg, Procedure::SID), sid1);
        QCOMPARE(Database::procedureThrough(b, lfpg, Procedure::SID), sid2);
        QCOMPARE(Database::procedureThrough(b, lfpg, Procedure::STAR), star);
        QCOMPARE(Database::procedureThrough(a, lfpg, Procedure::STAR), nullptr);
        // Giving the airport itself as the point returns its SIDs whatever their fixes.
        QCOMPARE(Database::proceduresThrough(lfpg, lfpg, Procedure::SID), QList<Procedure*>({sid1, sid2}));
        QVERIFY(Database::sidExitPoints(nullptr).isEmpty());
    }

    void runwayEndNames()
    {
        DatabaseBuilder db;
        Airport* lfpg = db.airport("LFPG", Origin);
        db.runway(lfpg, "09L", away(1.0, 270.0), "27R", away(1.0, 90.0));
        // With its second end unnamed, this runway adds one name and no empty entry. Names follow
        // the order of the runways, first end before second.
        db.runway(lfpg, "H1", away(0.1), "", away(0.1));
        db.runway(db.airport("LFPO", away(50.0)), "06", away(50.0), "24", away(51.0));
        QCOMPARE(Database::runwayEndNames(lfpg), QStringList({"09L", "27R", "H1"}));
        QVERIFY(Database::runwayEndNames(nullptr).isEmpty());
    }

    void coordPoint_data()
    {
        QTest::addColumn<QGeoCoordinate>("coordinate");
        QTest::addColumn<QString>("uid");
        QTest::newRow("ordinary") << QGeoCoordinate(48.8566, 2.35222) << "48.8566;2.35222";
        QTest::newRow("small") << QGeoCoordinate(0.00001, -0.5) << "1e-05;-0.5";
        // Nine significant digits are kept, not nine decimals: the latitude ends after seven
        // decimals, the longitude after six.
        QTest::newRow("nine digits") << QGeoCoordinate(12.3456789012, -123.456789012) << "12.3456789;-123.456789";
    }

    void coordPoint()
    {
        QFETCH(QGeoCoordinate, coordinate);
        QFETCH(QString, uid);
        DatabaseBuilder db;
        // The UID is looked up before the point is added, and that miss prints the warning. Qt
        // Test fails the test if an announced message never comes.
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Point with UID \"" + uid + "\" not found in database!"));
        QTest::ignoreMessage(QtInfoMsg, qPrintable("Added COORD point \"" + uid + "\""));
        Point* made = db.keep(Database::getOrAddCoordPoint(coordinate, true));
        QCOMPARE(made->uid(), uid);
        QCOMPARE(made->type(), int(Point::COORD));
        QCOMPARE(made->name(), QString("GPS point"));
        // Only the UID is shortened; the point keeps the coordinate it was given.
        QCOMPARE(made->coordinate(), coordinate);
        QCOMPARE(Database::getOrAddCoordPoint(coordinate, true), made);
        QCOMPARE(db->getOrAddCoordPointUid(coordinate), uid);
        QCOMPARE(Database::pointCount(), 1);
    }
};

NAVQUILL_TEST_MAIN(TestDatabaseQueries)
#include "tst_databasequeries.moc"
