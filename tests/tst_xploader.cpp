/*
 * Tests the import of X-Plane navigation data from the line reader up to whole runs that save a
 * database. A test writes or copies an installation into an XPlaneTree, points an XpLoader at it,
 * and then reads the result back through the models of a DatabaseBuilder and the static lookups of
 * Database. Tests of one reader call it directly on the test's thread after setPaths, with
 * checkFiles before loadApt and the point readers before loadAwy. Whole runs go through Import,
 * which passes its choices by the settings and waits for the loader's thread. Data functions give
 * rows of raw bytes or fields with the expected outcome.
 */
#include "database/cifploader.h"
#include "database/database.h"
#include "database/xpfile.h"
#include "database/xploader.h"
#include "items/airport.h"
#include "items/boundary.h"
#include "items/paintlight.h"
#include "items/procedure.h"
#include "items/region.h"
#include "items/runway.h"
#include "items/segment.h"
#include "items/startup.h"
#include "items/taxiname.h"
#include "items/taxiway.h"
#include "support/databasebuilder.h"
#include "support/golden.h"
#include "support/messagelog.h"
#include "support/testenvironment.h"
#include "support/testmain.h"
#include "support/xplanetree.h"
#include "utility/settings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

// The macro must expand to a string literal, since it is joined with the path next to it at
// compile time.
const QString Fixture = QStringLiteral(NAVQUILL_TEST_DATA "/xplane/xp12");

// Six decimals are about a tenth of a metre, so smaller differences do not show in a dump. An
// invalid coordinate becomes "-" and stays apart from a real 0,0.
QString coordinateText(const QGeoCoordinate& c)
{
    return c.isValid() ? QString::asprintf("%.6f,%.6f", c.latitude(), c.longitude()) : QStringLiteral("-");
}

// The twenty parts are cut again by position: cifpFields compares parts 0 to 6 (sequence to
// region) and cifpNumbers parts 10 to 19 (course to theta), after dropping the two leading blanks.
// Moving or adding a part here shifts those expected texts and the dumps alike.
QString recordText(const Record& r)
{
    return QStringLiteral("  %1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13|%14|%15|%16|%17|%18|%19|%20")
        .arg(r.sequence())
        .arg(r.routeType())
        .arg(r.transition(), r.fix(), r.navaid(), r.terminal(), r.region())
        .arg(r.description())
        .arg(r.turnDirection())
        .arg(r.pathTerminator())
        .arg(r.course())
        .arg(r.distanceOrTime())
        .arg(r.isTime())
        .arg(r.altitudeDescription())
        .arg(r.altitude1())
        .arg(r.altitude2())
        .arg(r.transitionAltitude())
        .arg(r.speedLimit())
        .arg(r.rho())
        .arg(r.theta());
}

// Every list of the store, in order, as text.
QStringList dump(Database* db)
{
    // A line starts with a letter for its list, so two dumps that differ show at once which list
    // is wrong, and the order inside a list counts too.
    QStringList lines;
    lines << "cycle " + Database::cycle();
    // The fix type can hold null characters, so it is written as hex: "W" followed by three nulls
    // becomes 57000000.
    for (const Point* p : db->pointModel()->items())
        lines << QStringLiteral("P %1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
                     .arg(p->uid())
                     .arg(p->type())
                     .arg(p->code(), p->terminal(), p->region(), p->name())
                     .arg(p->elevation())
                     .arg(coordinateText(p->coordinate()))
                     .arg(p->frequency())
                     .arg(QString::fromLatin1(p->fixType().toUtf8().toHex()));
    for (const Segment* s : db->segmentModel()->items())
        lines << QStringLiteral("S %1|%2|%3|%4|%5|%6").arg(s->uid()).arg(s->type()).arg(s->direction()).arg(s->route())
                     .arg(s->minLevel())
                     .arg(s->maxLevel());
    // value() gives an invalid coordinate when a threshold is not there, which prints as "-"
    // instead of failing. Of the ILS data the dump holds end 0 alone, so a difference at end 1
    // would not show.
    for (const Runway* r : db->runwayModel()->items())
        lines << QStringLiteral("R %1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
                     .arg(r->uid(), r->codes().join('/'), coordinateText(r->thresholds().value(0)),
                          coordinateText(r->thresholds().value(1)))
                     .arg(r->surface())
                     .arg(r->extension1())
                     .arg(r->extension2())
                     .arg(r->width())
                     .arg(r->ilsFrequency(0))
                     .arg(r->ilsIdent(0));
    // Gives nodes, control points and the closed flag, parted by "|". Taxiways, paint lines and
    // boundaries share it because they are all used here as BezierPath.
    const auto pathText = [](const BezierPath* path) {
        QStringList nodes;
        const QGeoPath shape = path->path();
        for (const QGeoCoordinate& node : shape.path())
            nodes << coordinateText(node);
        QStringList controls;
        // The local copy makes both iterators of the loop belong to one container.
        const QHash<int, QGeoCoordinate> table = path->controls();
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            controls << QString::number(it.key()) + "@" + coordinateText(it.value());
        // A QHash has no fixed order, so equal paths could otherwise give different texts. The
        // sort is by text, which puts key 10 before key 2; that does no harm, as both sides are
        // sorted the same way.
        controls.sort();
        return nodes.join(' ') + "|" + controls.join(' ') + "|" + QString::number(path->isClosed());
    };
    for (const Taxiway* taxiway : db->taxiwayModel()->items())
        lines << QStringLiteral("T %1|%2").arg(taxiway->surface()).arg(pathText(taxiway));
    for (const Paintlight* paintlight : db->paintlightModel()->items())
        lines << QStringLiteral("L %1|%2").arg(paintlight->codes()).arg(pathText(paintlight));
    for (const Boundary* boundary : db->boundaryModel()->items())
        lines << QStringLiteral("B %1").arg(pathText(boundary));
    for (const Taxiname* name : db->taxinameModel()->items())
        lines << QStringLiteral("N %1|%2|%3|%4|%5")
                     .arg(name->name(), coordinateText(name->coordinate()))
                     .arg(name->heading())
                     .arg(name->direction())
                     .arg(name->wingspan());
    for (const Startup* startup : db->startupModel()->items())
        lines << QStringLiteral("U %1|%2|%3|%4|%5")
                     .arg(startup->name(), coordinateText(startup->coordinate()))
                     .arg(startup->heading())
                     .arg(startup->type())
                     .arg(startup->airplanes());
    // The legs follow their procedure's line directly, so a leg that moved to another procedure
    // changes the dump even if the number of legs stays.
    for (const Procedure* procedure : db->procedureModel()->items()) {
        lines << QStringLiteral("X %1|%2").arg(procedure->uid()).arg(procedure->type());
        for (const Record& record : procedure->legs())
            lines << recordText(record);
    }
    return lines;
}

// One import of a tree on the loader's own thread.
struct Import
{
    // The loader member is built before this body runs, so it has to read these settings later,
    // when a run starts. The custom data setting is a number, 2 for on and 0 for off, while the
    // user fixes have a plain bool.
    explicit Import(const XPlaneTree& tree, bool customData = false, bool userFix = false, bool parallel = true)
    {
        Settings::setString("database/xpPath", tree.root());
        Settings::setInt("database/customData", customData ? 2 : 0);
        Settings::setBool("database/userFix", userFix);
        loader.setParallel(parallel);
        // The direct connection runs the lambda on the thread that emits. A queued call would wait
        // for the event loop of the test's thread, which is blocked in wait(), and the list would
        // still be empty when the test looks at it.
        QObject::connect(&loader, &XpLoader::progress, &loader, [this](const QString& text) { progress << text; },
                         Qt::DirectConnection);
        QObject::connect(&loader, &XpLoader::done, &loader, [this]() { ++doneCount; }, Qt::DirectConnection);
    }
    // May be called again on the same object, as membersResetBetweenRuns does. The notes of the
    // run before are cleared here, while the loader and the store are kept, so that leftovers in
    // them can be tested.
    void run()
    {
        progress.clear();
        doneCount = 0;
        // With the old file gone, a file found after the run was saved by this run, and a missing
        // one shows that the run saved nothing. The folder is made first so that saving cannot
        // fail for want of it.
        QFile::remove(db->filePath());
        QDir().mkpath(QFileInfo(db->filePath()).absolutePath());
        loader.loadAsync();
        // The lambdas write progress and doneCount on the loader's thread without a lock. Reading
        // them is sound only after this wait.
        loader.wait();
    }
    // Must stay declared before the loader: members are built in this order and destroyed in
    // reverse, so the database is there when the loader takes its pointer and outlives the loader.
    DatabaseBuilder db;
    XpLoader loader{db.database()};
    QStringList progress;
    int doneCount = 0;
};

// Builds a CIFP line from field numbers. Fields not named stay empty, and the keys must be below
// count. For example {0: "SID:010", 2: "P"} with count 4 gives "SID:010,,P,".
QByteArray leg(const QMap<int, QByteArray>& fields, int count = 38)
{
    QByteArrayList parts(count);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        parts[it.key()] = it.value();
    return parts.join(',');
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, and a slot ending in _data
// fills the table for the test of the same name.
class TestXpLoader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test and each data row. A path left by an earlier test would
    // otherwise be found by tests that start with no installation set.
    void init()
    {
        Settings::setString("database/xpPath", QString());
    }

    // --- installation folder and cycle

    void candidatesListEveryTwelveFirst()
    {
        const QStringList paths = XpLoader::candidatePaths();
        QCOMPARE(paths.size(), 22);
        // Eleven folders for version 12 come before eleven for version 11, so a search in list
        // order finds a 12 in any place before an 11. Index 19 below is thus the ninth entry of
        // the second half, 19 - 11 = 8.
        for (int i = 0; i < 22; ++i)
            QVERIFY2(paths.at(i).endsWith(i < 11 ? "X-Plane 12" : "X-Plane 11"), qPrintable(paths.at(i)));
        const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        QCOMPARE(paths.at(3), home + "/X-Plane 12");
        QCOMPARE(paths.at(9), "/opt/x-plane/X-Plane 12");
        QCOMPARE(paths.at(19), home + "/Library/Application Support/Steam/steamapps/common/X-Plane 11");
    }

    void autodetectPrefersTwelve()
    {
        DatabaseBuilder db;
        XpLoader loader(db.database());
        const QString applications = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        // Holds only on a machine without any of the candidate folders, and some of them, such as
        // the one below /opt, are fixed and lie outside the test's profile.
        QCOMPARE(loader.autodetectXPPath(), QString());
        QVERIFY(QDir().mkpath(applications + "/X-Plane 11"));
        QCOMPARE(loader.autodetectXPPath(), applications + "/X-Plane 11");
        // The 12 is created later and in another folder than the 11, which is still there. Finding
        // it shows that the version decides, not the place.
        QVERIFY(QDir().mkpath(home + "/X-Plane 12"));
        QCOMPARE(loader.autodetectXPPath(), home + "/X-Plane 12");
        // These folders lie in the standard locations and belong to no XPlaneTree, so they are
        // removed by hand. Left behind, they would break the first check of a later run.
        QDir(home + "/X-Plane 12").removeRecursively();
        QDir(applications + "/X-Plane 11").removeRecursively();
    }

    void activeCycle_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("cycle");
        QTest::newRow("I") << QByteArray("I") << QByteArray("1200 Version - data cycle 2104, build 1") << "2104";
        QTest::newRow("A") << QByteArray("A") << QByteArray("1200 Version - data cycle 2104, build 1") << "2104";
        // Blanks around the first line and a double blank inside "data  cycle" are accepted here.
        // XpFile::cycleOf is stricter and counts the parts of the line, see cycleParts.
        QTest::newRow("trimmed") << QByteArray(" I ") << QByteArray("1100 data  cycle 2104") << "2104";
        QTest::newRow("other first line") << QByteArray("X") << QByteArray("1200 data cycle 2104,") << "";
        QTest::newRow("any case") << QByteArray("I") << QByteArray("1200 Version - Data Cycle 2104 build") << "2104";
        // The cycle has exactly four digits. Neither 210 nor 21045 is cut or filled up to fit;
        // both give an empty text.
        QTest::newRow("three digits") << QByteArray("I") << QByteArray("1200 Version - data cycle 210, build") << "";
        QTest::newRow("five digits") << QByteArray("I") << QByteArray("1200 Version - data cycle 21045") << "";
        QTest::newRow("no cycle") << QByteArray("I") << QByteArray("1200 Version") << "";
    }

    void activeCycle()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QString, cycle);
        XPlaneTree tree;
        // The airport file is needed although the cycle comes from earth_nav.dat: without one the
        // folder gives no cycle, as activeCyclePrefersCustomData shows.
        tree.write(XPlaneTree::DefaultApt, "I\n1100\n99\n");
        tree.write(XPlaneTree::DefaultData + "/earth_nav.dat", first + "\n" + second + "\n99\n");
        DatabaseBuilder db;
        XpLoader loader(db.database());
        Settings::setString("database/xpPath", tree.root());
        QCOMPARE(loader.activeCycle(), cycle);
    }

    void activeCyclePrefersCustomData()
    {
        XPlaneTree tree(Fixture);
        DatabaseBuilder db;
        XpLoader loader(db.database());
        QCOMPARE(loader.activeCycle(), QString()); // no folder set
        Settings::setString("database/xpPath", tree.root());
        // Custom data is switched off, yet the cycle of the custom earth_nav.dat is expected. For
        // this question the file being there decides, not the setting.
        Settings::setInt("database/customData", 0);
        QCOMPARE(loader.activeCycle(), "2105");
        tree.remove(XPlaneTree::CustomData + "/earth_nav.dat");
        QCOMPARE(loader.activeCycle(), "2104");
        // The default earth_nav.dat with cycle 2104 is still in place. Losing both airport files
        // is what makes the folder give no cycle.
        tree.remove(XPlaneTree::GlobalApt);
        tree.remove(XPlaneTree::DefaultApt);
        QCOMPARE(loader.activeCycle(), QString());
    }

    // --- the line reader

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("LF") << QByteArray("I\n1100 a\n") << QStringList{"I", "1100 a"};
        QTest::newRow("CRLF") << QByteArray("I\r\n1100 a\r\n") << QStringList{"I", "1100 a"};
        QTest::newRow("no last end") << QByteArray("I\n1100 a") << QStringList{"I", "1100 a"};
        // A carriage return at the very end of the file is part of the line end even with no line
        // feed after it.
        QTest::newRow("no last end CR") << QByteArray("I\r\n1100 a\r") << QStringList{"I", "1100 a"};
        // Three line feeds give three empty lines; an end on the last line does not open a fourth.
        QTest::newRow("empty lines") << QByteArray("\n\r\n\n") << QStringList{"", "", ""};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // The explicit length keeps the leading null, where a plain literal would end. Both sides
        // go through fromUtf8, so the invalid byte 0xff becomes the same replacement character in
        // each.
        QTest::newRow("binary") << QByteArray("\0\x01\xff", 3) << QStringList{QString::fromUtf8("\0\x01\xff", 3)};
    }

    void lineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        XPlaneTree tree;
        tree.writeRaw("f.dat", bytes);
        XpFile file(tree.path("f.dat"));
        QVERIFY(file.open());
        QStringList read;
        // A view owns no bytes, so the loop turns it into a QString before the next readLine call.
        QByteArrayView line;
        while (file.readLine(&line))
            read << QString::fromUtf8(line);
        QCOMPARE(read, lines);
    }

    // Lines past the bound are skipped with a warning naming the file and
    // line; the lines around them and their numbers stay.
    void longLine_data()
    {
        QTest::addColumn<QByteArray>("middle");
        QTest::addColumn<QByteArray>("last");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("skipped");
        const QByteArray bound(XpFile::MaxLineLength, 'x');
        // The bound counts the text without its line end: 65536 bytes followed by CR and LF are
        // still read.
        QTest::newRow("at the bound") << bound + "\r\n" << QByteArray("b") << QStringList{"a", bound, "b"} << false;
        QTest::newRow("one past") << bound + "y\r\n" << QByteArray("b") << QStringList{"a", "b"} << true;
        // 9 << 20 is 9437184 bytes, 144 times the bound, so the reader has to find the end of the
        // line far behind the point where it gave up.
        QTest::newRow("9 MB") << QByteArray(9 << 20, 'x') + "\n" << QByteArray("b") << QStringList{"a", "b"} << true;
        QTest::newRow("9 MB, no last end") << QByteArray() << QByteArray(9 << 20, 'x') << QStringList{"a"} << true;
        QTest::newRow("last at the bound") << QByteArray() << bound + "\r" << QStringList{"a", bound} << false;
    }

    void longLine()
    {
        QFETCH(QByteArray, middle);
        QFETCH(QByteArray, last);
        QFETCH(QStringList, lines);
        QFETCH(bool, skipped);
        XPlaneTree tree;
        tree.writeRaw("f.dat", "a\n" + middle + last);
        XpFile file(tree.path("f.dat"));
        QVERIFY(file.open());
        MessageLog log;
        QStringList read;
        QByteArrayView line;
        while (file.readLine(&line))
            read << QString::fromUtf8(line);
        QCOMPARE(read, lines);
        // Skipped lines are counted too: with a middle line the file has three lines whether or
        // not the second one was returned.
        QCOMPARE(file.lineNumber(), middle.isEmpty() ? 2 : 3);
        // The number is written out, so a change of XpFile::MaxLineLength shows up here and not
        // just in the constant.
        const QString warning = tree.path("f.dat") + ": line 2 longer than 65536 bytes skipped";
        QCOMPARE(log.lines(), skipped ? QStringList{warning} : QStringList());
    }

    // A file's warnings: the first hundred quote at most 200 characters of
    // their line, one more line counts the others.
    void warningLimit()
    {
        // The file has 250 lines with too few parts, SHORT and F0 to F248, then one line past the
        // length bound and one good fix. That makes 251 warnings in all.
        QByteArray fixes = "I\n1200 Version - data cycle 2104, x\n";
        fixes += "SHORT " + QByteArray(1000, 'L') + "\n";
        for (int i = 0; i < 249; ++i)
            fixes += "1.0 2.0 F" + QByteArray::number(i) + "\n";
        fixes += QByteArray(XpFile::MaxLineLength + 1, 'x') + "\n1.0 2.0 LAST ENRT LF 87\n";
        XPlaneTree tree;
        tree.write(XPlaneTree::DefaultData + "/earth_fix.dat", fixes);
        DatabaseBuilder db;
        XpLoader loader(db.database());
        loader.setPaths(tree.root(), false);
        MessageLog log;
        QCOMPARE(loader.loadFix(), 0);
        // Reading goes on after the warnings have reached their limit: LAST stands behind all the
        // bad lines and is the one point stored.
        QCOMPARE(db->pointModel()->count(), 1);
        QStringList warnings = log.lines().filter("FIX: ignored");
        QCOMPARE(warnings.size(), XpFile::MaxWarnings);
        // The quote is cut at 200 characters of the line: "SHORT " takes 6, which leaves 194 of
        // the thousand letters.
        QCOMPARE(warnings.first(), "FIX: ignored QList(SHORT, " + QString(194, 'L') + ", ...)");
        // The hundredth warning is SHORT plus F0 to F98, 1 + 99 lines.
        QCOMPARE(warnings.last(), "FIX: ignored QList(1.0, 2.0, F98)");
        const QString path = tree.path(XPlaneTree::DefaultData + "/earth_fix.dat");
        // Of the 251 warnings 100 are printed, which leaves 151. The 250 short lines alone would
        // leave 150, so the line past the bound counts against the same limit.
        QCOMPARE(log.lines().filter("more warnings"), QStringList{path + ": 151 more warnings skipped"});
    }

    void cycleParts_data()
    {
        // The cycle is the sixth part of the line when it is split at single blanks, with its
        // commas taken out. In "1200 Version - data cycle 2104," that is "2104,".
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("cycle");
        QTest::newRow("sixth part") << QByteArray("1200 Version - data cycle 2104, build 20210325") << true << "2104";
        QTest::newRow("last part") << QByteArray("1100 Version - data cycle 2104") << true << "2104";
        // The second blank makes an empty fourth part, so the word "cycle" moves to sixth place
        // and is taken. The text is not checked for digits.
        QTest::newRow("double blank") << QByteArray("1100 Version -  data cycle 2104,") << true << "cycle";
        QTest::newRow("commas inside") << QByteArray("1 2 3 4 5 2,1,0,4, x") << true << "2104";
        // With five parts there is no sixth: the call returns false, leaves the text empty and
        // logs the line.
        QTest::newRow("five parts") << QByteArray("1100 Version - data cycle") << false << "";
    }

    void cycleParts()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, found);
        QFETCH(QString, cycle);
        MessageLog log;
        QString read;
        QCOMPARE(XpFile::cycleOf("FIX", line, &read), found);
        QCOMPARE(read, cycle);
        QCOMPARE(log.contains("FIX: no data cycle available!", QString::fromUtf8(line)), !found);
    }

    void headerWarnings_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("good") << QByteArray("I\n1101 x\n") << QStringList{};
        // The header check wants exactly "I". "A" and "I " bring a warning here, while activeCycle
        // accepts both.
        QTest::newRow("A first") << QByteArray("A\n1101 x\n") << QStringList{"AWY: probable wrong file format!"};
        QTest::newRow("I with blank") << QByteArray("I \n1101 x\n") << QStringList{"AWY: probable wrong file format!"};
        QTest::newRow("version") << QByteArray("I\n1200 x\n")
                                 << QStringList{"AWY: probable wrong file format version! 1200 x"};
        QTest::newRow("CRLF") << QByteArray("I\r\n1100 x\r\n") << QStringList{};
    }

    void headerWarnings()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, warnings);
        XPlaneTree tree;
        tree.writeRaw("f.dat", text);
        XpFile file(tree.path("f.dat"));
        QVERIFY(file.open());
        MessageLog log;
        // The caller names the versions that are good for its file. 1200 is warned about because
        // it is missing from this list, and the warning quotes the whole line.
        file.readHeader("AWY", {"1100", "1101"});
        QCOMPARE(log.lines(), warnings);
    }

    // --- navigation data readers

    void fixReader()
    {
        XPlaneTree tree(Fixture);
        DatabaseBuilder db;
        XpLoader loader(db.database());
        loader.setPaths(tree.root(), false);
        MessageLog log;
        QCOMPARE(loader.loadFix(), 0);
        QCOMPARE(loader.fixCycle(), "2104");
        QCOMPARE(db->pointModel()->count(), 4); // the short line dropped, the line after "99" read
        const Point* tolan = Database::point("LF/ENRT/TOLAN", false);
        // Checked before the pointer is used, as the lookup gives null for an unknown uid.
        QVERIFY(tolan != nullptr);
        QCOMPARE(tolan->type(), int(Point::FIX));
        // The type is a number whose bytes are the letters: 87 is the code of "W", and the three
        // upper bytes are zero. The length 4 keeps those nulls in the expected text.
        QCOMPARE(tolan->fixType(), QString::fromLatin1("W\0\0\0", 4));
        QCOMPARE(Database::point("LF/LFBO/BO401", false)->name(), "BO401");
        // A uid is built from region, terminal and code; a fix without a region has no leading
        // part and no leading slash.
        QCOMPARE(Database::point("ENRT/NOREG", false)->name(), "NO REGION FIX");
        QVERIFY(Database::point("LF/ENRT/LATER", false) != nullptr);
        QVERIFY(log.contains("FIX: ignored", "SHORT"));
        tree.remove(XPlaneTree::DefaultData + "/earth_fix.dat");
        // A missing file is reported by this reader's own number, see unreadableFiles.
        QCOMPARE(loader.loadFix(), 2);
    }

    void readerProgress()
    {
        QByteArray fixes = "I\n1200 Version - data cycle 2104, x\n";
        for (int i = 0; i < 250; ++i)
            fixes += "1.0 2.0 F" + QByteArray::number(i) + " ENRT LF 87\n";
        XPlaneTree tree;
        tree.write(XPlaneTree::DefaultData + "/earth_fix.dat", fixes);
        DatabaseBuilder db;
        XpLoader loader(db.database());
        loader.setPaths(tree.root(), false);
        QSignalSpy spy(&loader, &XpLoader::progress);
        QCOMPARE(loader.loadFix(), 0);
        // The text comes at each full hundred, so 250 fixes give 100 and 200 and nothing for the
        // last 50.
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), "Loading fix points: 100");
        QCOMPARE(spy.at(1).at(0).toString(), "Loading fix points: 200");
    }

    void fixTypeText_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("87") << QByteArray("87") << QString::fromLatin1("W\0\0\0", 4);
        // The lowest byte comes first: 2115159 = 32 * 65536 + 70 * 256 + 87, which gives 87 "W",
        // 70 "F", 32 a blank and a zero.
        QTest::newRow("four letters") << QByteArray("2115159") << QString::fromLatin1("WF \0", 4);
        // Text that is no number counts as 0. The fix is kept, with four null characters as its
        // type.
        QTest::newRow("not a number") << QByteArray("x") << QString::fromLatin1("\0\0\0\0", 4);
    }

    void fixTypeText()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        XPlaneTree tree;
        tree.write(XPlaneTree::DefaultData + "/earth_fix.dat",
                   "I\n1200 Version - data cycle 2104, x\n1.0 2.0 ABC ENRT LF " + value + " NAME\n");
        DatabaseBuilder db;
        XpLoader loader(db.database());
        loader.setPaths(tree.root(), false);
        QCOMPARE(loader.loadFix(), 0);
        QCOMPARE(Database::point("LF/ENRT/ABC", false)->fixType(), text);
    }

    void navReader()
    {
        XPlaneTree tree(Fixture);
        DatabaseBuilder db;
        XpLoader loader(db.database());
        loader.setPaths(tree.root(), false);
        // checkFiles chooses the airport file that loadApt reads, and the airports have to be in
        // the store before loadNav, since a localizer is written to its runway.
        QCOMPARE(loader.checkFiles(), 0);
        QCOMPARE(loader.loadApt(), 0);
        QCOMPARE(loader.loadNav(), 0);
        QCOMPARE(Database::cycle(), "2104");
        const Point* ndb = Database::point("LF/ENRT/TS", false);
        QCOMPARE(ndb->type(), int(Point::NDB));
        QCOMPARE(ndb->frequency(), 362.0f);
        QCOMPARE(ndb->name(), "TOULOUSE NDB");
        QCOMPARE(ndb->elevation(), 500);
        const Point* vor = Database::point("LF/ENRT/TOU", false);
        QCOMPARE(vor->type(), int(Point::VOR));
        QCOMPARE(vor->frequency(), 11630.0f / 100.0f);
        // The DME shares its ident with the VOR. The second point with a uid gets the suffix _1,
        // so neither replaces the other.
        QCOMPARE(Database::point("LF/ENRT/TOU_1", false)->type(), int(Point::DME));
        // The localizer reaches the runway end; the cleared end gets nothing.
        Runway* runway = Database::runway(Database::airport("LFBO", false), "14L");
        QCOMPARE(runway->ilsFrequency(0), 10930.0f / 100.0f);
        QCOMPARE(runway->ilsIdent(0), "ILS-cat-I");
        Runway* cleared = Database::runway(Database::airport("LFBO", false), "14R");
        // End 1 of this runway has an empty code, see airports, so no localizer can name it and
        // its frequency stays 0.
        QCOMPARE(cleared->ilsFrequency(1), 0.0f);
        // Seven airports from loadApt and three navaids from loadNav; airports are points of the
        // same model.
        QCOMPARE(db->pointModel()->count(), 7 + 3);
    }

    void awyReader()
    {
        XPlaneTree tree(Fixture);
        DatabaseBuilder db;
        XpLoader loader(db.database());
        loader.setPaths(tree.root(), false);
        // Airway lines name their ends by point, so fixes and navaids have to be loaded first. The
        // log starts after them and holds messages of loadAwy alone.
        loader.loadFix();
        loader.loadNav();
        MessageLog log;
        QCOMPARE(loader.loadAwy(), 0);
        QCOMPARE(loader.awyCycle(), "2104");
        const QList<Segment*> segments = db->segmentModel()->items();
        QCOMPARE(segments.size(), 4);
        QCOMPARE(segments.at(0)->direction(), int(Segment::NONE));
        QCOMPARE(segments.at(0)->type(), int(Segment::LOW));
        QCOMPARE(segments.at(0)->route(), "UN869");
        QCOMPARE(segments.at(0)->minLevel(), 50);
        QCOMPARE(segments.at(0)->maxLevel(), 460);
        QCOMPARE(segments.at(1)->direction(), int(Segment::FORWARD));
        QCOMPARE(segments.at(1)->type(), int(Segment::HIGH));
        QCOMPARE(segments.at(2)->direction(), int(Segment::BACKWARD));
        // Compares pointers: the segment refers to the point in the store and not to a copy of it.
        QCOMPARE(segments.at(3)->p0(), Database::point("ENRT/NOREG", false));
        // A backward segment is stored with its direction, as index 2 shows, and is also reported
        // in the log.
        QCOMPARE(log.lines().count("Backward routes are not handled!"), 1);
        // An end that names an unknown point does not fail the reader: the message gives the route
        // and the uid looked for, and the result is still 0.
        QVERIFY(log.contains("AWY: \"UX1\" p0", "\"LF/ENRT/MISSING\" not found in database!"));
    }

    void userFixReader()
    {
        XPlaneTree tree(Fixture);
        DatabaseBuilder db;
        XpLoader loader(db.database());
        // Default data chosen: the user fixes still come from the custom data.
        loader.setPaths(tree.root(), false);
        loader.loadFix();
        QCOMPARE(loader.loadUserFix(), 0); // no installation set: nothing, silently
        QCOMPARE(db->pointModel()->count(), 4);
        // loadUserFix takes its folder from this setting and not from setPaths, which is why the
        // same call did nothing above and now adds two points to the four.
        Settings::setString("database/xpPath", tree.root());
        MessageLog log;
        QCOMPARE(loader.loadUserFix(), 0);
        QCOMPARE(db->pointModel()->count(), 6);
        const Point* mine = Database::point("LF/ENRT/MYFIX", false);
        QCOMPARE(mine->name(), "User FIX MYFIX");
        QCOMPARE(mine->fixType(), "   ");
        // A user fix with the uid of a known point does not replace it. It gets the suffix _1, and
        // TOLAN from the default data stays as it was.
        QCOMPARE(Database::point("LF/ENRT/TOLAN_1", false)->name(), "User FIX TOLAN");
        QVERIFY(log.contains("User FIX: ignored", "SHORT"));
        QVERIFY(log.contains("Loaded 2 User FIX points, cycle", ""));
    }

    // --- airport reader

    void airports()
    {
        XPlaneTree tree(Fixture);
        DatabaseBuilder db;
        XpLoader loader(db.database());
        loader.setPaths(tree.root(), false);
        QCOMPARE(loader.checkFiles(), 0);
        // The fixture has both airport files; the global one is preferred to the default one.
        QCOMPARE(loader.aptPath(), tree.path(XPlaneTree::GlobalApt));
        MessageLog log;
        QCOMPARE(loader.loadApt(), 0);
        QStringList uids;
        for (const Point* point : db->pointModel()->items())
            uids << point->uid();
        // The store keeps the order of the file. The second LFBO becomes LFBO_1, and "../../x" is
        // stored like another code; it is the CIFP loader that declines to make a file name of it.
        QCOMPARE(uids, (QStringList{"LFBO", "LFPG", "XYZ", "LF0001", "LFBO_1", "../../x", "LFLAST"}));
        QVERIFY(log.contains("Loaded 7 airports with 5 runways", ""));

        // The lookup returns a type without these members, so the cast depends on the found point
        // really being an airport.
        auto* lfbo = static_cast<Airport*>(Database::airport("LFBO", false));
        QCOMPARE(lfbo->name(), "Toulouse Blagnac");
        QCOMPARE(lfbo->elevation(), 497);
        QCOMPARE(lfbo->region(), "LF");
        const QList<Atc> atcs = lfbo->atcs();
        QCOMPARE(atcs.size(), 3);
        QCOMPARE(atcs.at(0).type(), 0);
        QCOMPARE(atcs.at(1).type(), 4);
        QCOMPARE(atcs.at(1).frequency(), 118.1f);
        QCOMPARE(atcs.at(1).name(), "BLAGNAC TOWER");
        QCOMPARE(atcs.at(2).type(), 4); // 10541: told by its first four characters
        // LFPG gets the region that belongs to its code, XYZ has none and falls back to "*".
        QCOMPARE(Database::airport("LFPG", false)->region(), Region::prefix("LFPG"));
        QCOMPARE(Database::airport("XYZ", false)->region(), "*");
        QCOMPARE(Database::airport("LF0001", false)->code(), "LF0001");
        QCOMPARE(Database::airport("LF0001", false)->region(), "LF");
        // The extent of the runway ends.
        QCOMPARE(Database::airport("LFPG", false)->coordinate(), QGeoCoordinate(49.02, 2.525));
        // The second LFBO has no valid position. The airport is kept all the same.
        QVERIFY(!Database::airport("LFBO_1", false)->coordinate().isValid());

        const QList<Runway*> runways = db->runwayModel()->items();
        QCOMPARE(runways.size(), 5);
        const Runway* first = runways.at(0);
        QCOMPARE(first->codes(), (QStringList{"14L", "32R"}));
        QCOMPARE(first->extension1(), 160.0f);
        QCOMPARE(first->extension2(), 0.0f);
        QCOMPARE(first->width(), 45.0f);
        const QGeoCoordinate end1(43.63, 1.36);
        const QGeoCoordinate end2(43.61, 1.38);
        // The threshold is moved 100 m from the runway end. The first check alone would allow any
        // direction; the second, 100 m less than the full length to the other end, puts it on the
        // line between the two ends.
        QVERIFY(qAbs(first->thresholds().at(0).distanceTo(end1) - 100.0) < 0.01);
        QVERIFY(qAbs(first->thresholds().at(0).distanceTo(end2) - (end1.distanceTo(end2) - 100.0)) < 0.01);
        QCOMPARE(first->thresholds().at(1), end2);
        QCOMPARE(runways.at(1)->codes(), (QStringList{"14R", ""})); // unmarked end of a hard runway
        QCOMPARE(runways.at(3)->codes(), (QStringList{"09", "27"})); // turf keeps both
        // The last airport of the file has its runway too, so what is open when the file ends is
        // still stored.
        QCOMPARE(runways.at(4)->airportCode(), "LFLAST");
    }

    void groundItems()
    {
        XPlaneTree tree(Fixture);
        DatabaseBuilder db;
        XpLoader loader(db.database());
        loader.setPaths(tree.root(), false);
        loader.checkFiles();
        MessageLog log;
        QCOMPARE(loader.loadApt(), 0);

        // The outer ring of the pavement only; its hole is dropped.
        const QList<Taxiway*> taxiways = db->taxiwayModel()->items();
        QCOMPARE(taxiways.size(), 1);
        QCOMPARE(taxiways.first()->surface(), 1);
        QCOMPARE(taxiways.first()->nodeCount(), 4);
        // A control point is keyed by the index of its node, here the third of four.
        QCOMPARE(taxiways.first()->controls(), (QHash<int, QGeoCoordinate>{{2, QGeoCoordinate(43.6315, 1.3605)}}));
        // The corners are top left and bottom right. The box covers the nodes only: the control
        // point at 43.6315 lies north of its upper edge at 43.631.
        QCOMPARE(taxiways.first()->bounding(), QGeoRectangle(QGeoCoordinate(43.631, 1.360), QGeoCoordinate(43.630, 1.361)));

        // Codes of the first node with a line code; a chain without codes dropped.
        const QList<Paintlight*> paintlights = db->paintlightModel()->items();
        QCOMPARE(paintlights.size(), 2);
        // Two codes share one 16-bit value, one in each byte: 1 * 256 + 102 = 358. The second
        // chain has a single code, 101, and a zero upper byte.
        QCOMPARE(paintlights.at(0)->codes(), qint16((1 << 8) | 102));
        QCOMPARE(paintlights.at(0)->nodeCount(), 5);
        QVERIFY(!paintlights.at(0)->isClosed());
        QCOMPARE(paintlights.at(1)->codes(), qint16(101));
        QVERIFY(paintlights.at(1)->isClosed());

        const QList<Boundary*> boundaries = db->boundaryModel()->items();
        QCOMPARE(boundaries.size(), 1);
        QCOMPARE(boundaries.first()->nodeCount(), 4);

        // One label halfway along the named edge between known nodes.
        const QList<Taxiname*> names = db->taxinameModel()->items();
        QCOMPARE(names.size(), 1);
        const QGeoCoordinate from(43.6300, 1.3500);
        const QGeoCoordinate to(43.6310, 1.3510);
        QCOMPARE(names.first()->name(), "A");
        QCOMPARE(names.first()->wingspan(), QChar('E'));
        QCOMPARE(names.first()->direction(), int(Taxiname::TwoWay));
        // The heading runs from the first node of the edge to the second; the other way round
        // would be about 180 degrees off.
        QCOMPARE(names.first()->heading(), from.azimuthTo(to));
        // Half the length from one end alone would fit a whole circle of places. Half from both
        // ends leaves the middle of the edge.
        QVERIFY(qAbs(names.first()->coordinate().distanceTo(from) - from.distanceTo(to) / 2) < 0.01);
        QVERIFY(qAbs(names.first()->coordinate().distanceTo(to) - from.distanceTo(to) / 2) < 0.01);

        const QList<Startup*> startups = db->startupModel()->items();
        QCOMPARE(startups.size(), 1);
        QCOMPARE(startups.first()->name(), "Gate");
        QCOMPARE(startups.first()->heading(), 143.0f);
        QCOMPARE(startups.first()->type(), Startup::typeFromString("gate"));
        QCOMPARE(startups.first()->airplanes(), Startup::airplanesFromString("jets|turboprops"));
        // In a well-formed file each item is closed before the next one starts, so the message
        // that unfinishedGroundItems provokes must not appear.
        QVERIFY(log.lines().filter("was not committed").isEmpty());
    }

    void unfinishedGroundItems()
    {
        XPlaneTree tree;
        // Nodes go to the item opened last. The first pavement has one node when the line starts,
        // and the line one when the second pavement starts. That pavement gets 111 and the closing
        // 113, which makes its two nodes. After the header of EFGH no item is open, so the last
        // 111 and 115 go nowhere.
        tree.write(XPlaneTree::GlobalApt, "I\n1200 x\n1 1 0 0 ABCD Test\n"
                                          "110 1 0.25 150.00 Open\n111 1.0 2.0\n"
                                          "120 Line\n111 1.0 2.0 1\n"
                                          "110 1 0.25 150.00 Second\n111 1.0 2.0\n113 1.1 2.0\n"
                                          "1 1 0 0 EFGH Next\n"
                                          "111 1.2 2.0\n115 1.3 2.0\n");
        DatabaseBuilder db;
        XpLoader loader(db.database());
        loader.setPaths(tree.root(), false);
        loader.checkFiles();
        MessageLog log;
        QCOMPARE(loader.loadApt(), 0);
        // The first pavement is discarded by the second; the line, left open by
        // the second pavement, takes no more nodes and never reaches the store.
        QCOMPARE(log.lines().count("APT: new taxiway, but previous taxiway was not committed!"), 1);
        QCOMPARE(db->taxiwayModel()->items().size(), 1);
        QCOMPARE(db->taxiwayModel()->items().first()->nodeCount(), 2);
        QCOMPARE(db->paintlightModel()->items().size(), 0);
    }

    void airportRecords_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<QStringList>("uids");
        QTest::addColumn<QString>("region");
        const QStringList one{"ABCD"};
        // Taken from the same function the loader is expected to use, so the rows test which code
        // decides the region and not what the table of prefixes holds.
        const QString own = Region::prefix("ABCD");
        QTest::newRow("country") << QByteArray("1302 country FRA\n") << one << Region::prefixFromIso3("FRA");
        // The country only fills a region that is not given: K1 wins whether its line comes after
        // or before the one with the country.
        QTest::newRow("region wins after") << QByteArray("1302 country DEU\n1302 region_code K1\n") << one << "K1";
        QTest::newRow("region wins before") << QByteArray("1302 region_code K1\n1302 country DEU\n") << one << "K1";
        QTest::newRow("same icao code") << QByteArray("1302 icao_code ABCD\n") << one << own;
        // A different icao code replaces the code of the header, and both the uid and the region
        // follow it.
        QTest::newRow("other icao code") << QByteArray("1302 icao_code WXYZ\n") << QStringList { "WXYZ" }
                                         << Region::prefix("WXYZ");
        QTest::newRow("short metadata") << QByteArray("1302 icao_code\n") << one << own;
        // A heliport is not stored, but its header ends the airport before it. Otherwise the icao
        // code of the heliport would rename ABCD to WXYZ.
        QTest::newRow("heliport after") << QByteArray("17 1 0 0 HELI Pad\n1302 icao_code WXYZ\n") << one << own;
        QTest::newRow("seaplane base after")
            << QByteArray("16 1 0 0 SEA Base\n1 2 0 0 EFGH Next\n") << QStringList { "ABCD", "EFGH" } << own;
        // A header without a name adds no airport, yet it too ends the one before, so the metadata
        // behind it does not reach ABCD.
        QTest::newRow("header without name") << QByteArray("1 2 0 0 EFGH\n1302 icao_code WXYZ\n") << one << own;
        // "1x" must not be read as code 1, which would store a second airport.
        QTest::newRow("not a number") << QByteArray("1x 2 0 0 EFGH Name\n") << one << own;
        // 99 does not end the reading; airports behind it are stored.
        QTest::newRow("99 in the middle")
            << QByteArray("99\n1 2 0 0 EFGH Next\n") << QStringList { "ABCD", "EFGH" } << own;
    }

    void airportRecords()
    {
        QFETCH(QByteArray, records);
        QFETCH(QStringList, uids);
        QFETCH(QString, region);
        XPlaneTree tree;
        tree.write(XPlaneTree::GlobalApt, "I\n1100 x\n1 1 0 0 ABCD Test\n" + records);
        DatabaseBuilder db;
        XpLoader loader(db.database());
        loader.setPaths(tree.root(), false);
        loader.checkFiles();
        QCOMPARE(loader.loadApt(), 0);
        QStringList read;
        for (const Point* point : db->pointModel()->items())
            read << point->uid();
        QCOMPARE(read, uids);
        QCOMPARE(Database::pointAt(0)->region(), region);
    }

    void airportProgress()
    {
        QByteArray text = "I\n1200 x\n";
        for (int i = 0; i < 250; ++i)
            text += "1 1 0 0 A" + QByteArray::number(i) + " Name\n";
        XPlaneTree tree;
        // With no global airport file in the tree, checkFiles has to fall back to the default one
        // for loadApt to find these.
        tree.write(XPlaneTree::DefaultApt, text);
        DatabaseBuilder db;
        XpLoader loader(db.database());
        loader.setPaths(tree.root(), false);
        loader.checkFiles();
        QSignalSpy spy(&loader, &XpLoader::progress);
        QCOMPARE(loader.loadApt(), 0);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), "Loading airports: 100");
        QCOMPARE(spy.at(1).at(0).toString(), "Loading airports: 200");
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // The length is given because the text holds nulls.
        QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff\xfe\r\r\x00 1 100 111 1202\n\x1a", 26);
        // The airport line is far past the length bound, so it is skipped before its number could
        // be read.
        QTest::newRow("long line") << QByteArray("I\n1100\n1 ") + QByteArray(9 << 20, '7') + "\n99";
        QTest::newRow("only blanks") << QByteArray("   \n\t\n \r\n");
        QTest::newRow("header only") << QByteArray("I\n1200 Version - data cycle 2104,");
    }

    void badFiles()
    {
        QFETCH(QByteArray, bytes);
        XPlaneTree tree;
        // The same bytes stand in for each kind of file. The readers must take them without
        // failing: a result of 0 means the file could be opened, not that something useful was in
        // it.
        for (const QString& name : {QString("earth_fix.dat"), QString("earth_nav.dat"), QString("earth_awy.dat"),
                                    QString("CIFP/ABCD.dat")})
            tree.writeRaw(XPlaneTree::DefaultData + "/" + name, bytes);
        tree.writeRaw(XPlaneTree::GlobalApt, bytes);
        tree.writeRaw(XPlaneTree::CustomData + "/user_fix.dat", bytes);
        DatabaseBuilder db;
        XpLoader loader(db.database());
        loader.setPaths(tree.root(), false);
        Settings::setString("database/xpPath", tree.root());
        QCOMPARE(loader.checkFiles(), 0);
        MessageLog log;
        QCOMPARE(loader.loadApt(), 0);
        QCOMPARE(loader.loadFix(), 0);
        QCOMPARE(loader.loadNav(), 0);
        QCOMPARE(loader.loadAwy(), 0);
        QCOMPARE(loader.loadUserFix(), 0);
        QVERIFY(CifpLoader::read(tree.path(XPlaneTree::DefaultData + "/CIFP/ABCD.dat"), "ABCD").isEmpty());
        QCOMPARE(db->segmentModel()->count(), 0);
        QCOMPARE(db->procedureModel()->count(), 0);
    }

    void unreadableFiles()
    {
        XPlaneTree tree;
        // A folder with the name of the file passes a test for existence but cannot be opened as a
        // file. This reaches the failure inside the readers, which a missing file would not, as
        // checkFiles would stop it.
        for (const QString& name : {QString("apt.dat"), QString("earth_fix.dat"), QString("earth_nav.dat"),
                                    QString("earth_awy.dat")})
            QVERIFY(QDir().mkpath(tree.path(XPlaneTree::DefaultData + "/" + name)));
        QVERIFY(QDir().mkpath(tree.path(XPlaneTree::GlobalApt)));
        DatabaseBuilder db;
        XpLoader loader(db.database());
        loader.setPaths(tree.root(), false);
        QCOMPARE(loader.checkFiles(), 0); // folders in the files' places exist
        // The readers return 1, 2, 4 and 8, one bit for each file, so a number tells which reader
        // failed.
        QCOMPARE(loader.loadApt(), 1);
        QCOMPARE(loader.loadFix(), 2);
        QCOMPARE(loader.loadNav(), 4);
        QCOMPARE(loader.loadAwy(), 8);
    }

    // --- CIFP loader

    void cifpFields_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("expected");
        // sequence|route|transition|fix|navaid|terminal|region|description|turn|path|course|distance|isTime|
        // altitude description|altitude1|altitude2|transition altitude|speed|rho|theta
        const QMap<int, QByteArray> base{{0, "SID:010"}, {1, "5"}, {2, "P1"}, {3, "RW14L"}, {4, "FIXAB"},
                                         {5, "LF"}, {6, "E"}, {8, "E   "}, {11, "TF"}, {22, " "}};
        // Works on a copy, so one row's changes do not reach the next. A field given here replaces
        // the base value, also with an empty text.
        auto with = [&base](const QMap<int, QByteArray>& changes) {
            QMap<int, QByteArray> fields = base;
            for (auto it = changes.cbegin(); it != changes.cend(); ++it)
                fields[it.key()] = it.value();
            return leg(fields);
        };
        QTest::newRow("base") << with({}) << "10|2|RW14L|FIXAB||ENRT|LF";
        // A transition of blanks alone means that the leg belongs to all of them and is stored as
        // ALL.
        QTest::newRow("blank transition") << with({{3, "     "}}) << "10|2|ALL|FIXAB||ENRT|LF";
        QTest::newRow("blanks removed") << with({ { 3, " RW 14L" }, { 4, "FI XAB " }, { 5, " L F" } })
                                        << "10|2|RW14L|FIXAB||ENRT|LF";
        // Section P in field 6 makes the terminal the airport passed to readLeg, and the fix then
        // loses its "RW". The next row has section E, where "RW27L" is an ordinary name and stays
        // whole.
        QTest::newRow("terminal fix RW") << with({{4, "RW27L"}, {6, "P"}}) << "10|2|RW14L|27L||AIRP|LF";
        QTest::newRow("en-route RW") << with({{4, "RW27L"}}) << "10|2|RW14L|RW27L||ENRT|LF";
        // When the section or the region of the fix is empty, field 15 or 14 takes its place. The
        // region from field 14 keeps its leading blank, while blanks inside field 5 are removed.
        QTest::newRow("fix section from 15") << with({{6, ""}, {15, "P"}}) << "10|2|RW14L|FIXAB||AIRP|LF";
        QTest::newRow("region from 14") << with({{5, ""}, {14, " K2"}}) << "10|2|RW14L|FIXAB||ENRT| K2";
        QTest::newRow("navaid") << with({{13, "TOU "}, {30, "CTR"}}) << "10|2|RW14L|FIXAB|TOU|ENRT|LF";
        // An RF leg takes its navaid from field 30, here CTR, even though field 13 is filled;
        // other legs ignore field 30, as the row before shows.
        QTest::newRow("RF navaid") << with({{11, "RF"}, {13, "TOU"}, {30, " CTR"}}) << "10|2|RW14L|FIXAB|CTR|ENRT|LF";
        // A sequence that is no number becomes 0, and the leg is still accepted.
        QTest::newRow("sequence not a number") << with({{0, "SID:x"}}) << "0|2|RW14L|FIXAB||ENRT|LF";
    }

    void cifpFields()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, expected);
        QString name;
        int type = 0;
        Record record;
        QVERIFY(CifpLoader::readLeg(line, "AIRP", &name, &type, &record));
        QCOMPARE(name, "P1");
        QCOMPARE(type, int(Procedure::SID));
        QCOMPARE(recordText(record).mid(2).section('|', 0, 6), expected);
    }

    void cifpNumbers_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        // course|distance|isTime|altitude description|altitude1|altitude2|transition altitude|speed|rho|theta
        QTest::newRow("course 0895") << 20 << QByteArray("0895") << "90|0|0|2|-1|-1|-1|0|0|-1";
        QTest::newRow("course -125") << 20 << QByteArray("-125") << "-13|0|0|2|-1|-1|-1|0|0|-1";
        QTest::newRow("course 124") << 20 << QByteArray("124") << "12|0|0|2|-1|-1|-1|0|0|-1";
        QTest::newRow("theta 0895") << 18 << QByteArray("0895") << "-1|0|0|2|-1|-1|-1|0|0|90";
        // A leading T marks a time in tenths: T010 is 1.0 with the flag set. Without it the same
        // field is a distance, so 0035 is 3.5.
        QTest::newRow("time T010") << 21 << QByteArray("T010") << "-1|1|1|2|-1|-1|-1|0|0|-1";
        QTest::newRow("distance 0035") << 21 << QByteArray("0035") << "-1|3.5|0|2|-1|-1|-1|0|0|-1";
        QTest::newRow("distance x") << 21 << QByteArray("x") << "-1|0|0|2|-1|-1|-1|0|0|-1";
        // Rho has three decimals, 02500 being 2.5, where distances have one.
        QTest::newRow("rho 02500") << 17 << QByteArray("02500") << "-1|0|0|2|-1|-1|-1|0|2.5|-1";
        QTest::newRow("altitude 1") << 23 << QByteArray("05000") << "-1|0|0|2|5000|-1|-1|0|0|-1";
        // An altitude with letters is not converted and stays at -1, the value for no altitude.
        QTest::newRow("altitude FL") << 23 << QByteArray("FL100") << "-1|0|0|2|-1|-1|-1|0|0|-1";
        QTest::newRow("altitude 2") << 24 << QByteArray("3000") << "-1|0|0|2|-1|3000|-1|0|0|-1";
        QTest::newRow("transition altitude") << 25 << QByteArray("18000") << "-1|0|0|2|-1|-1|18000|0|0|-1";
        QTest::newRow("speed") << 27 << QByteArray("210") << "-1|0|0|2|-1|-1|-1|210|0|-1";
        // Too large for the number type, so the conversion fails and the speed is 0, the same as
        // for an empty field.
        QTest::newRow("speed out of range") << 27 << QByteArray("99999999999") << "-1|0|0|2|-1|-1|-1|0|0|-1";
        // A plus gives 0, a blank 2; the blank of the base line is why the other rows show 2.
        QTest::newRow("altitude description") << 22 << QByteArray("+") << "-1|0|0|0|-1|-1|-1|0|0|-1";
    }

    void cifpNumbers()
    {
        QFETCH(int, field);
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        // Field 22 has a blank by default, and the row's own field is set afterwards so that it
        // can replace that too.
        QMap<int, QByteArray> fields{{0, "APPCH:010"}, {1, "I"}, {2, "I14L"}, {4, "X"}, {11, "TF"}, {22, " "}};
        fields[field] = value;
        QString name;
        int type = 0;
        Record record;
        QVERIFY(CifpLoader::readLeg(leg(fields), "LFBO", &name, &type, &record));
        QCOMPARE(type, int(Procedure::APPCH));
        QCOMPARE(recordText(record).mid(2).section('|', 10, 19), expected);
    }

    void cifpSkippedLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        const QMap<int, QByteArray> fields{{0, "SID:010"}, {2, "P"}};
        // A leg has exactly 38 fields; one fewer or one more and the line is no leg.
        QTest::newRow("37 fields") << leg(fields, 37);
        QTest::newRow("39 fields") << leg(fields, 39);
        // Runway lines share the file with the legs. This one has too few fields and a type that
        // is no procedure.
        QTest::newRow("runway line") << QByteArray("RWY:RW14L,     ,     ;N43383200,E001204700,0000;");
        QTest::newRow("no colon") << leg({{0, "SID010"}});
        // The first field must split into exactly two parts, type and sequence, with the type in
        // upper case.
        QTest::newRow("two colons") << leg({{0, "SID:010:1"}});
        QTest::newRow("lower case") << leg({{0, "sid:010"}});
    }

    void cifpSkippedLines()
    {
        QFETCH(QByteArray, line);
        QString name;
        int type = 0;
        Record record;
        QVERIFY(!CifpLoader::readLeg(line, "LFBO", &name, &type, &record));
    }

    void cifpFileGroups()
    {
        XPlaneTree tree(Fixture);
        const QList<CifpLoader::Group> groups =
            CifpLoader::read(tree.path(XPlaneTree::DefaultData + "/CIFP/LFBO.dat"), "LFBO");
        QStringList names;
        for (const CifpLoader::Group& group : groups)
            names << group.name + "/" + QString::number(group.type) + "/" + QString::number(group.records.size());
        // Text, type and number of legs of each group. Legs are grouped as they follow each other
        // in the file: ANDO5A of type 1 comes back after I14L and starts a new group instead of
        // joining the first.
        QCOMPARE(names, (QStringList{"ANDO5A/1/2", "TOLA1B/2/2", "I14L/3/2", "ANDO5A/1/1"}));
        // Many airports have no procedures, so a missing file gives no groups and is not an error.
        QVERIFY(CifpLoader::read(tree.path("missing.dat"), "LFBO").isEmpty());
    }

    void cifpFileCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("icao") << "LFBO" << true;
        QTest::newRow("digits") << "LF0001" << true;
        // One to eight upper-case letters and digits make a code that can serve as a file name.
        // Anything with a dot, slash or dash is refused, which keeps the path inside the CIFP
        // folder.
        QTest::newRow("eight") << "ABCDEFGH" << true;
        QTest::newRow("nine") << "ABCDEFGHI" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent") << "../../x" << false;
        QTest::newRow("slash") << "A/B" << false;
        QTest::newRow("lower case") << "lfbo" << false;
        QTest::newRow("dash") << "FR-0001" << false;
        // A pattern that ends in "$" would accept this row, because "$" also matches before a last
        // line feed.
        QTest::newRow("line feed") << "LFBO\n" << false;
    }

    void cifpFileCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, accepted);
        QCOMPARE(CifpLoader::isFileCode(code), accepted);
    }

    void cifpCodeLeavingTheFolder()
    {
        XPlaneTree tree(Fixture);
        // Where "../../x" would lead from the CIFP folder.
        tree.write("Resources/x.dat", leg({{0, "SID:010"}, {1, "5"}, {2, "ESCAPE"}, {4, "X"}, {11, "IF"}}) + "\n");
        DatabaseBuilder db;
        XpLoader loader(db.database());
        loader.setPaths(tree.root(), false);
        loader.checkFiles();
        QCOMPARE(loader.loadApt(), 0);
        // The airport itself must be there; otherwise the loop below would pass simply because the
        // file was never asked for.
        QVERIFY(Database::airport("../../x", false) != nullptr);
        for (const Procedure* procedure : db->procedureModel()->items())
            QVERIFY2(procedure->name() != "ESCAPE", qPrintable(procedure->uid()));
        QCOMPARE(db->procedureModel()->count(), 4 + 1 + 4); // LFBO, LFPG and LFBO's duplicate
    }

    // --- whole runs

    void successfulRun()
    {
        XPlaneTree tree(Fixture);
        Import import(tree, false, true);
        import.run();
        QCOMPARE(import.doneCount, 1);
        // The order matters: tracks are loaded after the readers, the database is compressed and
        // saved, and "Done" is the last text.
        QCOMPARE(import.progress.mid(import.progress.size() - 3),
                 (QStringList{"Loading tracks...", "Compressing database...", "Done"}));
        QVERIFY(QFile::exists(import.db->filePath()));
        QCOMPARE(Database::cycle(), "2104");
        QVERIFY(Database::point("LF/ENRT/MYFIX", false) != nullptr);
    }

    void xplane11Layout()
    {
        // Copies the version 11 fixture with CRLF ends, so this layout and those line ends are
        // tested together.
        XPlaneTree tree(QStringLiteral(NAVQUILL_TEST_DATA "/xplane/xp11"), XPlaneTree::CRLF);
        Import import(tree);
        import.run();
        QCOMPARE(import.progress.last(), "Done");
        QVERIFY(!import.progress.contains("WARNING: incoherent data cycles among FIX/NAV/AWY files!"));
        // This tree has no global airport file, so the run takes the default one.
        QCOMPARE(import.loader.aptPath(), tree.path(XPlaneTree::DefaultApt));
        QCOMPARE(Database::cycle(), "1802");
        QCOMPARE(static_cast<Airport*>(Database::airport("LFBO", false))->atcs().size(), 1); // code 50 is not read
        QCOMPARE(Database::runway(Database::airport("LFBO", false), "14L")->ilsFrequency(0), 109.3f);
        QCOMPARE(Database::procedures(Database::airport("LFBO", false), 0).size(), 4);
        QCOMPARE(import.db->segmentModel()->items().first()->route(), "UN869");
    }

    void lineEndsGiveEqualStores()
    {
        XPlaneTree lf(Fixture, XPlaneTree::LF);
        XPlaneTree crlf(Fixture, XPlaneTree::CRLF);
        QStringList lfDump;
        {
            // The block destroys the first store before the second one is built, as the static
            // lookups of Database do not name a store. Only the text of the dump is carried over.
            Import import(lf, false, true);
            import.run();
            lfDump = dump(import.db.database());
        }
        Import import(crlf, false, true);
        import.run();
        QCOMPARE(import.progress.last(), "Done");
        const QStringList crlfDump = dump(import.db.database());
        QCOMPARE(crlfDump, lfDump);
        // Two empty dumps would be equal too; this makes sure that there was something to compare.
        QVERIFY(lfDump.size() > 40);
    }

    void customData()
    {
        XPlaneTree tree(Fixture);
        Import import(tree, true);
        import.run();
        QCOMPARE(import.progress.last(), "Done");
        QVERIFY(!import.progress.contains("WARNING: incoherent data cycles among FIX/NAV/AWY files!"));
        QCOMPARE(Database::cycle(), "2105");
        QCOMPARE(import.loader.fixCycle(), "2105");
        QVERIFY(Database::point("LF/ENRT/CUSTO", false) != nullptr);
        // Custom data takes the place of the default files and is not added to them: the NDB known
        // from the default earth_nav.dat is gone.
        QVERIFY(Database::point("LF/ENRT/TS", false) == nullptr);
        QCOMPARE(Database::procedures(Database::airport("LFBO", false), 0).size(), 2); // its duplicate's too
        QCOMPARE(Database::procedures(Database::airport("LFBO", false), 0).first()->name(), "CUST1A");
        QCOMPARE(import.db->segmentModel()->count(), 1);
    }

    void failingRuns_data()
    {
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<bool>("faaFile");
        QTest::addColumn<QString>("message");
        const QString invalid = "ERROR: no valid X-Plane installation \nat given path!";
        const QString faa = "ERROR: FAACIFP cannot be loaded as of now!\nPlease uncheck custom data.";
        // Both airport files have to go, since either one is enough for the check.
        QTest::newRow("apt") << QStringList{XPlaneTree::GlobalApt, XPlaneTree::DefaultApt} << false << invalid;
        QTest::newRow("fix") << QStringList{XPlaneTree::DefaultData + "/earth_fix.dat"} << false << invalid;
        // The same file is missing as in the row before, but with the FAA file in the folder the
        // message points to the custom data setting instead.
        QTest::newRow("fix, FAA file") << QStringList{XPlaneTree::DefaultData + "/earth_fix.dat"} << true << faa;
        QTest::newRow("nav") << QStringList{XPlaneTree::DefaultData + "/earth_nav.dat"} << false << invalid;
        QTest::newRow("nav, FAA file") << QStringList{XPlaneTree::DefaultData + "/earth_nav.dat"} << true << faa;
        QTest::newRow("awy") << QStringList{XPlaneTree::DefaultData + "/earth_awy.dat"} << false << invalid;
    }

    void failingRuns()
    {
        QFETCH(QStringList, removed);
        QFETCH(bool, faaFile);
        QFETCH(QString, message);
        XPlaneTree tree(Fixture);
        for (const QString& file : removed)
            tree.remove(file);
        if (faaFile)
            tree.write(XPlaneTree::DefaultData + "/FAACIFP18", "x\n");
        Import import(tree);
        // A failed run must not announce a loaded database, and the spy has to be in place before
        // the run starts.
        QSignalSpy loaded(import.db.database(), &Database::loaded);
        import.run();
        // The end of the run is signalled once on failure as well, so whoever waits for it is not
        // left hanging.
        QCOMPARE(import.doneCount, 1);
        QCOMPARE(import.progress.last(), message);
        QVERIFY(!import.progress.contains("Loading tracks..."));
        QVERIFY(!import.progress.contains("Done"));
        QVERIFY(!QFile::exists(import.db->filePath()));
        QCOMPARE(loaded.size(), 0);
        QCOMPARE(import.db->pointModel()->count(), 0); // the check failed before any reader
    }

    void readerFailureKeepsTheOthers()
    {
        XPlaneTree tree(Fixture);
        tree.remove(XPlaneTree::DefaultData + "/earth_nav.dat");
        // The folder in place of the file passes the check at the start, so the run fails later,
        // in the navaid reader itself.
        QVERIFY(QDir().mkpath(tree.path(XPlaneTree::DefaultData + "/earth_nav.dat")));
        Import import(tree);
        import.run();
        QCOMPARE(import.progress.last(), "ERROR: no valid X-Plane installation \nat given path!");
        // What the other readers stored is not taken back, but with one of them failed nothing is
        // written to the disk.
        QVERIFY(Database::point("LF/ENRT/TOLAN", false) != nullptr);
        QVERIFY(!QFile::exists(import.db->filePath()));
    }

    void membersResetBetweenRuns()
    {
        XPlaneTree tree(Fixture);
        Import import(tree);
        import.run();
        QCOMPARE(import.loader.fixCycle(), "2104");
        QVERIFY(!import.progress.contains("WARNING: incoherent data cycles among FIX/NAV/AWY files!"));
        // Headers without a cycle: nothing of the first run may stand in.
        for (const QString& name : {QString("earth_fix.dat"), QString("earth_awy.dat")})
            tree.write(XPlaneTree::DefaultData + "/" + name, "I\n1100\n99\n");
        import.run();
        // earth_nav.dat still has cycle 2104, so empty cycles from the other two count as a
        // mismatch. Values kept from the first run would hide the warning.
        QCOMPARE(import.loader.fixCycle(), QString());
        QCOMPARE(import.loader.awyCycle(), QString());
        QVERIFY(import.progress.contains("WARNING: incoherent data cycles among FIX/NAV/AWY files!"));
        // No airport file: the first run's choice is not tested again.
        tree.remove(XPlaneTree::GlobalApt);
        tree.remove(XPlaneTree::DefaultApt);
        import.run();
        QCOMPARE(import.loader.aptPath(), QString());
        QCOMPARE(import.progress.last(), "ERROR: no valid X-Plane installation \nat given path!");
    }

    void cycleMismatchStillSaves()
    {
        XPlaneTree tree(Fixture);
        // Cycle 2105 against 2104 in the other files. The mismatch is a warning and not an error,
        // so the run goes on to save.
        tree.write(XPlaneTree::DefaultData + "/earth_awy.dat", "I\n1100 Version - data cycle 2105, x\n99\n");
        Import import(tree);
        import.run();
        QVERIFY(import.progress.contains("WARNING: incoherent data cycles among FIX/NAV/AWY files!"));
        QCOMPARE(import.progress.last(), "Done");
    }

    void loadAsyncDuringARunDoesNothing()
    {
        XPlaneTree tree(Fixture);
        Import import(tree);
        // Holds the run at its first progress text, so that it is certainly still going when the
        // second request comes. Without it a fast run could be over by then.
        QMutex gate;
        gate.lock();
        QObject::connect(&import.loader, &XpLoader::progress, &import.loader,
                         [&gate](const QString&) {
                             // Waits until the test unlocks the gate, then frees it at once so
                             // that the later progress texts pass through.
                             gate.lock();
                             gate.unlock();
                         },
                         Qt::DirectConnection);
        import.loader.loadAsync();
        // Has to be set before the second call. Qt Test also fails the test if the announced
        // message does not come.
        QTest::ignoreMessage(QtWarningMsg, "X-Plane import already running; request ignored");
        import.loader.loadAsync();
        // Must come before wait(): the loader's thread is blocked on the gate, and the two would
        // otherwise wait for each other for good.
        gate.unlock();
        import.loader.wait();
        // A single end shows that the second request was dropped and not put in a queue behind the
        // first.
        QCOMPARE(import.doneCount, 1);
    }

    void parallelEqualsOneThread()
    {
        XPlaneTree tree(Fixture);
        // More airports, several of one code and many CIFP files.
        QByteArray apt = "I\n1200 x\n";
        for (int i = 0; i < 300; ++i) {
            // 300 airports share 120 codes: T0 to T59 come three times and T60 to T119 twice. This
            // tests that the suffixes for equal uids do not depend on which thread is done first.
            const QByteArray code = "T" + QByteArray::number(i % 120);
            apt += "1 1 0 0 " + code + " Name\n";
            tree.write(XPlaneTree::DefaultData + "/CIFP/" + code + ".dat",
                       leg({{0, "SID:010"}, {1, "5"}, {2, "S" + code}, {4, "X"}, {11, "IF"}}) + "\n"
                           + leg({{0, "STAR:010"}, {1, "1"}, {2, "R" + code}, {4, "Y"}, {11, "IF"}}) + "\n");
        }
        tree.write(XPlaneTree::GlobalApt, apt);
        QStringList oneThread;
        {
            // The last argument turns parallel loading off; this dump is the reference for the
            // second run.
            Import import(tree, false, true, false);
            import.run();
            oneThread = dump(import.db.database());
        }
        Import import(tree, false, true, true);
        import.run();
        // Compares the order of the lists as well as their content, so results of several threads
        // have to be put in the order of the file.
        QCOMPARE(dump(import.db.database()), oneThread);
        // Two procedures, one SID and one STAR, for each of the 300 airports, those with a
        // repeated code included.
        QCOMPARE(Database::procedureCount(), 600);
    }

    void runTexts()
    {
        XPlaneTree tree(Fixture);
        // One thread, so that the messages come in the same order on each run and can be compared
        // with a stored text.
        Import import(tree, false, true, false);
        QStringList log;
        {
            // The block limits the log to the run itself; messages from setting up the tree stay
            // out of the stored text.
            MessageLog messages;
            import.run();
            log = messages.lines();
        }
        QStringList lines = QStringList{"progress:"} + import.progress + QStringList{"log:"} + log;
        QString text = lines.join('\n');
        // Folders and addresses differ from run to run, so fixed words replace them before the
        // comparison.
        text.replace(tree.root(), "<x-plane>");
        text.replace(TestEnvironment::rootFolder(), "<profile>");
        text.replace(QRegularExpression("\\(0x[0-9a-f]+\\)"), "(address)");
        QCOMPARE(text, goldenText("xplane/run.txt", text));
    }
};

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included here,
// after the class, for its slots to be known.
NAVQUILL_TEST_MAIN(TestXpLoader)
#include "tst_xploader.moc"
