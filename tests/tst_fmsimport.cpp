/*
 * Feeds FMS files to Document::import() and checks what reaches the plan, the log and the
 * database. PlanWorld supplies the navigation data and the plan, and the document works on that
 * same plan. Files come either from the test data folder or from bytes that written() puts into a
 * temporary folder. Tests of a successful import start from a new document; tests of a refusal
 * fill the plan first and compare its XML before and after.
 */
#include "database/database.h"
#include "flightplan/document.h"
#include "flightplan/exporter.h"
#include "flightplan/terminal.h"
#include "support/messagelog.h"
#include "support/planworld.h"
#include "support/testmain.h"
#include "utility/constants.h"
#include "utility/templating.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

// Import of simulator FMS files: what is read, what is skipped with a
// warning, and the three refusals that leave the plan as it was.
class TestFmsImport : public QObject
{
    Q_OBJECT

private:
    // The document keeps working on the plan inside the world, so the world is declared first and
    // destroyed last.
    std::unique_ptr<PlanWorld> m_world;
    std::unique_ptr<Document> m_document;
    // Shared by the whole test object, not renewed by init(); written() reuses one file name in
    // it.
    QTemporaryDir m_folder;

    Flightplan* plan() { return m_world->plan(); }

    // A file of the bytes, for an import.
    QString written(const QByteArray& bytes)
    {
        // Each call replaces the file of the call before, so a test can hold only one written file
        // at a time.
        const QString path = m_folder.filePath(QStringLiteral("plan.fms"));
        QFile file(path);
        // The QVERIFY macros return without a value and can't be used in a function that returns a
        // string, so a failed write ends the program instead.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("Cannot write %s", qPrintable(path));
        return path;
    }
    static QString fixture(const QString& name) { return QStringLiteral(NAVQUILL_TEST_DATA "/fms/") + name; }

    // As the window does: a new document, then the import.
    bool import(const QString& name)
    {
        // Empties the plan first, so that what the tests then read comes from the file alone.
        m_document->niew();
        return m_document->import(fixture(name));
    }

    QList<int> altitudes()
    {
        QList<int> list;
        for (const Waypoint* w : plan()->waypoints())
            list << w->altitudeValue();
        return list;
    }

    // Waypoints without a runway contribute an empty string, which keeps the positions in line
    // with the rows of the plan.
    QStringList runwayEnds()
    {
        QStringList list;
        for (const Waypoint* w : plan()->waypoints())
            list << w->runwayEnd();
        return list;
    }

private slots:
    void init()
    {
        m_world = std::make_unique<PlanWorld>();
        m_document = std::make_unique<Document>(m_world->plan());
    }

    void cleanup()
    {
        // Reverse of init(): the document must not outlive the plan it was given.
        m_document.reset();
        m_world.reset();
    }

    void version1100()
    {
        // Made before the import, which then has to find this very point for its coordinate row
        // instead of adding a second one. The count is taken after it for the same reason.
        Point* coordinate = Database::getOrAddCoordPoint({46.123, 1.987}, false);
        const int points = Database::pointCount();
        // Has to exist before the import whose messages it is to hold.
        MessageLog log;
        QVERIFY(import("v1100.fms"));
        QCOMPARE(m_world->uids(), "LFPG LF/ENRT/URELO " + coordinate->uid() + " LF/ENRT/PIVOT LFBO");
        QCOMPARE(plan()->at(2)->point(), coordinate);
        QCOMPARE(Database::pointCount(), points);
        // The -4 shows that altitudes below sea level are kept and not raised to zero.
        QCOMPARE(altitudes(), (QList<int>{392, 12500, 35000, -4, 499}));
        QCOMPARE(runwayEnds(), (QStringList{"27R", "", "", "", "32L"}));
        QCOMPARE(plan()->terminal()->sid(), m_world->sid);
        QCOMPARE(plan()->terminal()->star(), m_world->star);
        QCOMPARE(plan()->terminal()->appch(), m_world->approach);
        // The SID marks the airport and its fix in row 1, but ends before the coordinate point in
        // row 2.
        QCOMPARE(plan()->at(0)->procedure(), m_world->sid);
        QCOMPARE(plan()->at(1)->procedure(), m_world->sid);
        QCOMPARE(plan()->at(2)->procedure(), nullptr);
        QVERIFY(!log.contains("Current data cycle differs", ""));
        QVERIFY(!log.contains("cannot be read, skipped", ""));
        QVERIFY(log.lines().contains("Will import file \"" + fixture("v1100.fms") + "\""));
        // The log names version 1100 as 11, but version 3 as 3.
        QVERIFY(log.lines().contains("File \"" + fixture("v1100.fms")
                                     + "\" was imported with 5 waypoints, FMS file version 11"));
        // An unnamed, modified document.
        QCOMPARE(m_document->name(), QString("untitled.fpxml"));
        QVERIFY(!m_document->named());
        QVERIFY(!m_document->saved());
    }

    void version3()
    {
        MessageLog log;
        QVERIFY(import("v3.fms"));
        // Fetched after the import, so this returns the point the import made; the test needs just
        // its UID.
        const QString coordinate = Database::getOrAddCoordPoint({46.123, 1.987}, false)->uid();
        QCOMPARE(m_world->uids(), "LFPG LF/ENRT/URELO " + coordinate + " LFBO");
        QCOMPARE(altitudes(), (QList<int>{392, 12500, -4, 499}));
        // No runways and, below, no SID result from the version 3 file.
        QCOMPARE(runwayEnds(), (QStringList{"", "", "", ""}));
        QCOMPARE(plan()->terminal()->sid(), nullptr);
        // The index and count lines and the fillers are silent; a short row is not.
        QCOMPARE(log.lines().filter("cannot be read, skipped").size(), 1);
        QVERIFY(log.lines().contains("FMS line 11 cannot be read, skipped: \"11 URELO 100\""));
        QVERIFY(log.lines().contains("File \"" + fixture("v3.fms")
                                     + "\" was imported with 4 waypoints, FMS file version 3"));
    }

    void edgeRows()
    {
        MessageLog log;
        QVERIFY(import("edges.fms"));
        const Point* a = Database::getOrAddCoordPoint({46.123, 1.987}, false);
        const QList<Waypoint*> list = plan()->waypoints();
        QCOMPARE(list.size(), 8);
        // An airport the store lacks, a fix more than half a degree away.
        QCOMPARE(list.at(0)->type(), int(Point::COORD));
        // The downgraded waypoint keeps the position from its row, so the route keeps its shape
        // when a name is unknown.
        QCOMPARE(list.at(0)->coordinate(), QGeoCoordinate(45.0, 3.0));
        QVERIFY(log.lines().contains("Deserialized airport \"LFXX\" cannot be found in the navigation data, it will "
                                     "be downgraded to COORD"));
        QCOMPARE(list.at(1)->type(), int(Point::COORD));
        // A known name isn't enough: 47.2 lies 0.8 degrees from the latitude 48.0 at which other
        // tests find URELO. The row's own position wins over the distant fix.
        QCOMPARE(list.at(1)->coordinate(), QGeoCoordinate(47.2, 2.2));
        QVERIFY(log.lines().contains("Deserialized point \"URELO\" cannot be found in the navigation data, it will "
                                     "be downgraded to COORD"));
        // Two coordinate rows at one position share one point.
        QCOMPARE(list.at(2)->point(), a);
        // Same pointer, not just the same position: getOrAddCoordPoint() returned it as well.
        QCOMPARE(list.at(3)->point(), a);
        // An altitude that is no finite int reads 0; a type beyond the int range is any type.
        QCOMPARE(list.at(4)->point(), m_world->urelo);
        QCOMPARE(list.at(4)->altitudeValue(), 0);
        QCOMPARE(list.at(5)->altitudeValue(), 0);
        QCOMPARE(list.at(6)->point(), m_world->urelo);
        // A good altitude survives the odd type number in its row.
        QCOMPARE(list.at(6)->altitudeValue(), 7000);
        QCOMPARE(list.at(7)->point(), m_world->lfbo);
        QCOMPARE(list.at(7)->runwayEnd(), QString("14R"));
        QCOMPARE(list.at(0)->runwayEnd(), QString());
        // Unknown rows and unreadable positions: skipped with the line named, never at 0, 0.
        QCOMPARE(log.lines().filter("cannot be read, skipped").size(), 4);
        // Four ways to fail: no row at all, a latitude that isn't a number, a latitude above 90
        // and a longitude above 180. The numbers count lines of the file from 1.
        for (const char* line : {"FMS line 7 cannot be read, skipped: \"UNKNOWN ROW\"",
                                 "FMS line 12 cannot be read, skipped: \"11 URELO DRCT 1000 north 2.200000\"",
                                 "FMS line 13 cannot be read, skipped: \"11 URELO DRCT 1000 95.000000 2.200000\"",
                                 "FMS line 14 cannot be read, skipped: \"11 URELO DRCT 1000 48.000000 180.5\""})
            QVERIFY2(log.lines().contains(QString::fromLatin1(line)), line);
        // Text that fails to convert easily turns into 0, which would put a waypoint off the coast
        // of Africa without any error.
        for (const Waypoint* w : list)
            QVERIFY(w->coordinate() != QGeoCoordinate(0.0, 0.0));
        QVERIFY(log.lines().contains("Current data cycle differs from opened flightplan"));
    }

    // The third line is the cycle line, whatever it holds.
    void withoutCycleLine()
    {
        MessageLog log;
        QVERIFY(import("nocycle.fms"));
        // A cycle that doesn't match is only a warning; the import goes on and succeeds.
        QVERIFY(log.lines().contains("Current data cycle differs from opened flightplan"));
        QCOMPARE(m_world->uids(), QString("LFPG"));
        QCOMPARE(plan()->terminal()->sid(), nullptr);
    }

    void withoutRows()
    {
        // A proper header without rows is a valid, empty plan, whereas a file of no bytes is
        // refused.
        QVERIFY(import("norows.fms"));
        QCOMPARE(plan()->count(), 0);
    }

    void byteOrderMarkBeforeTheFirstLine()
    {
        const QString path = written("\xEF\xBB\xBFI\r\n3 version\r\n11 URELO 5000 48.0 2.2\r\n");
        m_document->niew();
        QVERIFY(m_document->import(path));
        QCOMPARE(m_world->uids(), QString("LF/ENRT/URELO"));
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString format = QStringLiteral("Wrong file format");
        const QString notFms = QStringLiteral("This file is not recognized as a flightplan FMS file.");
        const QString version = QStringLiteral("This file is not at FMS version 3 or FMS1100.");
        // The version line is valid here, so the refusal rests on the first line alone.
        QTest::newRow("first line A") << QByteArray("A\n1100 Version\n") << format << notFms;
        QTest::newRow("empty file") << QByteArray() << format << notFms;
        // The version line needs exactly two fields: the number alone fails, and so does the
        // number with two words after it.
        QTest::newRow("1100 alone") << QByteArray("I\n1100\n") << format << version;
        QTest::newRow("version 4") << QByteArray("I\n4 Version\n") << format << version;
        QTest::newRow("three fields") << QByteArray("I\n3 Version x\n") << format << version;
        // A missing version line gets the version message, as the first line has already passed.
        QTest::newRow("no line 2") << QByteArray("I\n") << format << version;
        // Counted before any point is made: coordinate rows add none.
        QByteArray rows = "I\n3 version\n";
        // The <= makes one row more than the limit, 5001. Some rows share a position, as 45.1 and
        // 45.10 do, and still count separately.
        for (int i = 0; i <= Constants::MaxWaypoints; ++i)
            rows += "28 COORD 0 45." + QByteArray::number(i) + " 2.0\n";
        QTest::newRow("5001 rows") << rows << QStringLiteral("Cannot open file")
                                   << QStringLiteral("This flight plan has 5001 waypoints, more than the 5000 a plan may have.");
    }

    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, title);
        QFETCH(QString, text);
        const QString path = written(bytes);
        // Gives the plan content to lose. The helper import() won't do here, as it would start a
        // new document and empty the plan.
        m_world->fillPlan();
        // The XML serves as a snapshot of the whole plan, so a change in any value it holds shows
        // up.
        const QString before = plan()->toXml();
        const int points = Database::pointCount();
        QVERIFY(!m_document->import(path));
        QCOMPARE(m_document->msgtitle(), title);
        QCOMPARE(m_document->msgtext(), text);
        QCOMPARE(plan()->toXml(), before);
        // A refused file must not leave coordinate points behind in the database either.
        QCOMPARE(Database::pointCount(), points);
    }

    // A plan of the limit's size still opens.
    void atTheLimit()
    {
        QByteArray rows = "I\n3 version\n";
        // The < stops at exactly 5000 rows. Steps of 0.001 run from 40.000 to 44.999, and the
        // three fixed decimals keep the positions distinct.
        for (int i = 0; i < Constants::MaxWaypoints; ++i)
            rows += "28 COORD 0 " + QByteArray::number(40.0 + i * 0.001, 'f', 3) + " 2.0\n";
        const QString path = written(rows);
        m_document->niew();
        // On failure the document's own message is printed, which tells a refusal by the limit
        // from other causes.
        QVERIFY2(m_document->import(path), qPrintable(m_document->msgtext()));
        QCOMPARE(plan()->count(), Constants::MaxWaypoints);
    }

    // Lines past the X-Plane readers' bound are skipped; a file's warnings
    // quote the start of a line, the first hundred only.
    void longAndManyBadLines()
    {
        QByteArray rows = "I\n3 version\n11 URELO 5000 48.0 2.2\n" + QByteArray(100000, 'x') + "\n";
        rows += "BAD " + QByteArray(300, 'y') + "\n";
        for (int i = 0; i < 150; ++i)
            rows += "BAD ROW\n";
        // A good row at the very end shows that the reader finds the next line again after the
        // long one and goes on once the warnings are cut off.
        const QString path = written(rows + "11 URELO 6000 48.0 2.2\n");
        m_document->niew();
        MessageLog log;
        QVERIFY(m_document->import(path));
        QCOMPARE(altitudes().size(), 2);
        QVERIFY(log.lines().contains("FMS line 4 longer than 65536 bytes, skipped"));
        // The quote stops after 200 characters: the four of "BAD " and 196 of the 300 y.
        QVERIFY(log.lines().contains("FMS line 5 cannot be read, skipped: \"BAD " + QString(196, 'y') + "...\""));
        // The long line took one of the hundred warnings, which leaves 99 of this kind.
        QCOMPARE(log.lines().filter("cannot be read, skipped").size(), 99);
        // One long line, one long bad row and 150 short ones make 152 warnings; 100 are logged and
        // 52 only counted.
        QVERIFY(log.lines().contains("FMS file: 52 more warnings skipped"));
    }

    // Files as other programs write them name the procedures but list only
    // the en-route points, so a procedure marks no more than its airport:
    // the export then names no transition rather than the airport. Where
    // the plan holds the procedure's fix, it is the transition.
    void transitionsAfterAnImport_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("transitions");
        QTest::newRow("en-route points only") << "enroute.fms" << QStringList();
        // No STAR transition is expected here, only one for the SID and one for the approach.
        QTest::newRow("procedure fixes in the plan")
            << "v1100.fms" << QStringList{"SIDTRANS URELO", "APPTRANS PIVOT"};
    }

    void transitionsAfterAnImport()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, transitions);
        // Both fixes must be in the database before the import, which looks up the names in the
        // rows.
        m_world->db().fix(QStringLiteral("AMBOI"), {47.0, 2.0});
        m_world->db().fix(QStringLiteral("DIRAX"), {45.5, 1.8});
        const Templating templating;
        QVERIFY(import(file));
        const Terminal* terminal = plan()->terminal();
        // The procedures are found for both files, so any difference in the export lies in the
        // transitions alone.
        QCOMPARE(terminal->sid(), m_world->sid);
        QCOMPARE(terminal->star(), m_world->star);
        QCOMPARE(terminal->appch(), m_world->approach);

        QTemporaryDir folder;
        Exporter exporter(plan());
        const QString path = folder.filePath(QStringLiteral("export.fms"));
        QVERIFY2(exporter.toFormat(Exporter::FMSv11, path), qPrintable(exporter.msgerror()));
        QFile exported(path);
        // Text mode turns CR LF into LF, so the split lines carry no trailing CR and can be
        // compared whole.
        QVERIFY(exported.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromLatin1(exported.readAll()).split(QLatin1Char('\n'));
        // The filter keeps the order of the file, so this checks the sequence too. An empty list
        // means that no transition line was written at all.
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^(SID|STAR|APP)TRANS "))), transitions);
        // The procedure lines must be there in both cases: a missing transition doesn't drop the
        // procedure.
        for (const QString& procedure : {QStringLiteral("SID URELO1A"), QStringLiteral("STAR PIVOT1B"),
                                         QStringLiteral("APP ILS32L")})
            QVERIFY2(lines.contains(procedure), qPrintable(procedure));
        // The other formats that name transitions take the same ones.
        for (const QString& airport : {QStringLiteral("LFPG"), QStringLiteral("LFBO")}) {
            // All three transitions are held against both airports, since a SID, a STAR or an
            // approach could each fall back to either.
            for (const QString& transition : {terminal->sidTransition(), terminal->starTransition(),
                                              terminal->appchTransition()})
                QVERIFY(transition != airport);
        }
    }

    void missingFile()
    {
        m_world->fillPlan();
        const QString before = plan()->toXml();
        // Calls the document directly, so the filled plan is still there when the file fails to
        // open.
        QVERIFY(!m_document->import(fixture("nowhere.fms")));
        QCOMPARE(m_document->msgtitle(), QString("Cannot open file"));
        // Only the presence of a text is checked, not its wording.
        QVERIFY(!m_document->msgtext().isEmpty());
        QCOMPARE(plan()->toXml(), before);
    }
};

NAVQUILL_TEST_MAIN(TestFmsImport)
#include "tst_fmsimport.moc"
