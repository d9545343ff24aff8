// Hostile sizes of outside input: each reader stops at its bound, says so,
// and keeps what it had. Where the fault was memory, the case runs in a
// child process whose address space is limited to what it uses at the
// start plus a budget, so that a reader without its bound fails there
// instead of taking the machine's memory.

#include "database/database.h"
#include "database/xpfile.h"
#include "database/xploader.h"
#include "flightplan/document.h"
#include "support/childprocess.h"
#include "support/databasebuilder.h"
#include "support/memorylimit.h"
#include "support/messagelog.h"
#include "support/planworld.h"
#include "support/testmain.h"
#include "support/xplanetree.h"
#include "utility/settings.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>

namespace {

// 2^20, or 1048576 bytes; the qint64 type keeps products such as 48 * MB in 64 bits.
constexpr qint64 MB = 1 << 20;

// Runs the current test row again in a child process and checks that it
// passed; the child's messages are shown on failure.
void checkChild()
{
    // The child is told what to run as function:tag, for example xplaneLongLine:apt, so it repeats
    // one row and not the whole table. A test without data rows has an empty tag and passes its
    // name alone.
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // One malloc arena: the address space then grows with what is held,
    // not with the threads that ran.
    const ChildProcess::Result result = ChildProcess::run(tag.isEmpty() ? function : function + ':' + tag,
                                                          {QStringLiteral("MALLOC_ARENA_MAX=1")}, 120000);
    // Only the tails are kept, since a failure shows near the end of a run and the child's output
    // could be long.
    const QByteArray output = result.standardOutput.right(4000) + result.standardError.right(2000);
    // A child that could not be started, one that aborted and one that ended with a failed check
    // all count as failures here.
    QVERIFY2(result.started && !result.aborted() && result.exitCode == 0, output.constData());
}

// In the child: the limit, then a line with the peak for the report.
bool limitMemory(qint64 budget)
{
    // Callers wrap this in QVERIFY, because a child that ran on without its limit would prove
    // nothing.
    return MemoryLimit::apply(budget);
}

// Written past any message handler a test installs.
void reportPeak()
{
    std::printf("peak resident memory since the limit %.1f MB\n", double(MemoryLimit::residentPeak()) / MB);
    // In the child stdout is normally a pipe and so fully buffered; without the flush the line
    // would be lost if the process aborted afterwards.
    std::fflush(stdout);
}

// A line of about size bytes: the start, then short fields.
QByteArray longLine(const QByteArray& start, qsizetype size)
{
    // The loop adds three bytes at a time, so the result may pass size by up to two. No line break
    // is added; the caller ends the line itself.
    QByteArray line = start;
    line.reserve(size + 1);
    while (line.size() < size)
        line += "ab ";
    return line;
}

// A short write counts as failure too. The file is closed when QFile goes out of scope, so the
// caller can read it as soon as this returns.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The plan's document with its waypoint list replaced by count copies of
// its last waypoint.
QByteArray planDocument(const Flightplan* plan, int count)
{
    // The plan must hold at least one waypoint, as the copies are cut from its own XML.
    const QByteArray text = plan->toXml().toUtf8();
    const qsizetype listStart = text.indexOf("<waypoints");
    const qsizetype listEnd = text.indexOf("</waypoints>");
    // Searched backwards from the end of the list. The closing bracket in the pattern keeps it
    // from matching the opening <waypoints tag.
    const qsizetype last = text.lastIndexOf("<waypoint>", listEnd);
    QByteArray document = text.left(listStart) + "<waypoints count=\"" + QByteArray::number(count) + "\">\n";
    // Runs up to the closing list tag, so it takes in the waypoint's end tag and the white space
    // after it, and the copies can be joined as they are.
    const QByteArray waypoint = text.mid(last, listEnd - last);
    // Reserved in one step, so that appending 100,000 copies does not move the growing document
    // again and again.
    document.reserve(document.size() + count * waypoint.size() + text.size());
    for (int i = 0; i < count; ++i)
        document += waypoint;
    return document + text.mid(listEnd);
}

// Records 010 and 020 of the same procedure, ANDO5A for RW14L. The hostile line is numbered 030
// and stands between them, so the reader has to carry the procedure on across the skipped line.
const QByteArray CifpLeg1 = "SID:010,5,ANDO5A,RW14L,RW14L,LF,P,G,G   ,,,IF,,,,,,,,,,, ,,,,,,,,,,,,,,,";
const QByteArray CifpLeg2 =
    "SID:020,5,ANDO5A,RW14L,TOLAN,LF,E,A,E   ,R,,CF,,TOU,LF,D,,,0895,,1425,0035,+,04000,,,,210,,,,,,,,,,";

} // namespace

// Cases that need the address space limit start themselves again through checkChild(); the log
// test at the end runs directly in this process.
class TestInputLimits : public QObject
{
    Q_OBJECT

private slots:
    // --- the X-Plane readers: a line of 10 MB between two good ones

    void xplaneLongLine_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("good");   // %1 numbers the item
        QTest::addColumn<QByteArray>("hostile"); // the long line's start
        QTest::addColumn<QString>("reader");
        const QByteArray cycle = "1200 Version - data cycle 2104, x\n";
        QTest::newRow("apt") << XPlaneTree::GlobalApt << QByteArray("I\n1200 x\n") << QByteArray("1 100 0 0 AP%1 Airport")
                             << QByteArray("1 100 0 0 HUGE ") << "apt";
        QTest::newRow("fix") << XPlaneTree::DefaultData + "/earth_fix.dat" << "I\n" + cycle
                             << QByteArray("1.0 2.0 F%1 ENRT LF 87") << QByteArray("1.0 2.0 HUGE ENRT LF 87 ")
                             << "fix";
        QTest::newRow("nav") << XPlaneTree::DefaultData + "/earth_nav.dat" << "I\n" + cycle
                             << QByteArray("2 43.4 1.3 500 362 50 0.0 N%1 ENRT LF TOULOUSE NDB")
                             << QByteArray("2 43.4 1.3 500 362 50 0.0 HUGE ENRT LF ") << "nav";
        QTest::newRow("awy") << XPlaneTree::DefaultData + "/earth_awy.dat"
                             << QByteArray("I\n1100 Version - data cycle 2104, x\n")
                             << QByteArray("A LF 11 B LF 11 N 1 050 460 R%1") << QByteArray("A LF 11 B LF 11 N 1 050 460 ")
                             << "awy";
        QTest::newRow("user fix") << XPlaneTree::CustomData + "/user_fix.dat" << QByteArray("I\n1101 Version\n")
                                  << QByteArray("1.0 2.0 U%1 ENRT LF") << QByteArray("1.0 2.0 HUGE ENRT ") << "user fix";
        // The header is empty and the good line a mere placeholder: the test puts CifpLeg1 and
        // CifpLeg2 in its place, as the two legs differ in more than a number.
        QTest::newRow("cifp") << XPlaneTree::DefaultData + "/CIFP/LFBO.dat" << QByteArray()
                              << QByteArray("%1") << QByteArray("SID:030,5,ANDO5A,RW14L,") << "cifp";
    }

    void xplaneLongLine()
    {
        // The parent stops here with the child's verdict; all that follows runs in the child only.
        if (!ChildProcess::isChild())
            return checkChild();
        QFETCH(QString, file);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, good);
        QFETCH(QByteArray, hostile);
        QFETCH(QString, reader);
        XPlaneTree tree;
        // Replaced in a copy, because replace() changes the array it is called on and good is
        // needed again for the second line.
        const QByteArray first = reader == "cifp" ? CifpLeg1 : QByteArray(good).replace("%1", "1");
        const QByteArray second = reader == "cifp" ? CifpLeg2 : QByteArray(good).replace("%1", "2");
        tree.writeRaw(file, header + first + "\n" + longLine(hostile, 10 * MB) + "\n" + second + "\n");
        if (reader == "cifp")
            tree.writeRaw(XPlaneTree::GlobalApt, "I\n1200 x\n1 497 0 0 LFBO Toulouse\n");
        Settings::setString("database/xpPath", tree.root());
        DatabaseBuilder db;
        // The two ends of the airway rows. They are in the store before points is read, so they do
        // not count as loaded items.
        db.fix("A", {1.0, 2.0});
        db.fix("B", {1.5, 2.5});
        XpLoader loader(db.database());
        loader.setPaths(tree.root(), false);
        loader.setParallel(false);
        loader.checkFiles();
        const int points = db->pointModel()->count();
        // Applied only after the tree, the store and the loader exist, so the budget is left to
        // the reading itself.
        QVERIFY(limitMemory(48 * MB));

        MessageLog log;
        // The procedures have no call of their own here: loadApt() is run for the cifp row too,
        // and the procedure model is checked after it. A skipped line leaves the result at 0 in
        // each reader.
        if (reader == "apt" || reader == "cifp")
            QCOMPARE(loader.loadApt(), 0);
        else if (reader == "fix")
            QCOMPARE(loader.loadFix(), 0);
        else if (reader == "nav")
            QCOMPARE(loader.loadNav(), 0);
        else if (reader == "awy")
            QCOMPARE(loader.loadAwy(), 0);
        else
            QCOMPARE(loader.loadUserFix(), 0);
        reportPeak();

        const int lineNumber = header.count('\n') + 2;
        QVERIFY2(log.lines().contains(tree.path(file) + QStringLiteral(": line %1 longer than 65536 bytes skipped").arg(lineNumber)),
                 qPrintable(log.lines().join('\n').left(2000)));
        // The builder added fixes only, so the two segments are those of the good lines before and
        // after the long one.
        if (reader == "awy") {
            QCOMPARE(db->segmentModel()->count(), 2);
        } else if (reader == "cifp") {
            QCOMPARE(db->procedureModel()->count(), 1);
            QCOMPARE(db->procedureModel()->items().first()->legs().size(), 2);
        } else {
            QCOMPARE(db->pointModel()->count(), points + 2);
        }
        // No message may quote the skipped line, or the log would grow with the input.
        for (const QString& line : log.lines())
            QVERIFY2(line.size() < 1000, qPrintable(line.left(200)));
    }

    // --- the plan readers: 100,000 waypoints

    void largePlan_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("fms") << "fms";
        QTest::newRow("fpxml") << "fpxml";
    }

    void largePlan()
    {
        if (!ChildProcess::isChild())
            return checkChild();
        QFETCH(QString, format);
        constexpr int Count = 100000;
        PlanWorld world;
        Document document(world.plan());
        world.fillPlan();
        const QTemporaryDir folder;
        const QString path = folder.filePath("large." + format);
        // The latitudes run from 40.0000 to 49.9999 in steps of 0.0001, so four decimals keep all
        // 100,000 rows distinct.
        if (format == "fms") {
            QByteArray rows = "I\n3 version\n";
            for (int i = 0; i < Count; ++i)
                rows += "28 COORD 0 " + QByteArray::number(40.0 + i * 0.0001, 'f', 4) + " 2.0\n";
            QVERIFY(writeFile(path, rows));
        } else {
            QVERIFY(writeFile(path, planDocument(world.plan(), Count)));
        }
        // Both are taken after fillPlan(), as the state that a refused file must leave alone.
        const QString before = world.plan()->toXml();
        const int points = Database::pointCount();
        QVERIFY(limitMemory(48 * MB));

        // The two formats come in by different ways, import() and open(), but must be refused with
        // the same message.
        QVERIFY(!(format == "fms" ? document.import(path) : document.open(path)));
        reportPeak();
        QCOMPARE(document.msgtitle(), "Cannot open file");
        QCOMPARE(document.msgtext(), "This flight plan has 100000 waypoints, more than the 5000 a plan may have.");
        // Refused waypoints must leave no points behind in the store, and the plan in memory must
        // not be emptied or half replaced.
        QCOMPARE(Database::pointCount(), points);
        QCOMPARE(world.plan()->toXml(), before);
    }

    // A binary file where the airways belong: a bounded log.
    void binaryAirwayFile()
    {
        XPlaneTree tree;
        QByteArray bytes(20 * MB, Qt::Uninitialized);
        // The fixed seed gives the same bytes on each run, so a failure can be repeated.
        QRandomGenerator random(40);
        // fillRange() counts 32-bit words, hence the division; 20 MB is a multiple of four, so no
        // byte stays uninitialized.
        random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        tree.writeRaw(XPlaneTree::DefaultData + "/earth_awy.dat", bytes);
        DatabaseBuilder db;
        XpLoader loader(db.database());
        loader.setPaths(tree.root(), false);
        qint64 characters = 0;
        int lines = 0;
        QString last;
        {
            MessageLog log;
            QCOMPARE(loader.loadAwy(), 0);
            for (const QString& line : log.lines())
                characters += line.size();
            lines = int(log.lines().size());
            // The skipped count is expected on the last line but one. value() gives an empty
            // string for an index out of range, so a log that is too short fails the match below
            // instead of crashing.
            last = log.lines().value(lines - 2);
        }
        qInfo("log of a binary airway file: %d lines, %lld characters", lines, characters);
        QVERIFY2(lines <= 3 * XpFile::MaxWarnings + 6, qPrintable(QString::number(lines)));
        // 262144 characters against 20 MB of input: the log must not echo what it cannot read.
        QVERIFY2(characters < 256 * 1024, qPrintable(QString::number(characters)));
        QVERIFY2(last.contains(QRegularExpression("earth_awy.dat: [0-9]+ more warnings skipped$")), qPrintable(last));
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it.
NAVQUILL_TEST_MAIN(TestInputLimits)
#include "tst_inputlimits.moc"
