/*
 * Drives an Exporter over a small plan from LFPG via OPALE to EGLL, and checks the static format
 * tables, the file names, the chosen folders, the files written and the clipboard. Successful file
 * exports raise the plan's sequence number and emit done and modified; failures must leave the
 * sequence, both signals and the old file as they were. init() clears the shared settings and
 * empties the temporary folder before each test function and data row. Tests that need another
 * template folder call makePlan() again, which replaces both plan and exporter.
 */
#include "flightplan/exporter.h"
#include "support/messagelog.h"
#include "support/richplan.h"
#include "support/testmain.h"
#include "utility/settings.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

// The exporter: format table, file names and folders, and writes that
// either succeed whole or change nothing.
class TestExporter : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RichPlan> m_rich;
    std::unique_ptr<Exporter> m_exporter;
    QTemporaryDir m_dir;

    // The reference is good until the next makePlan(), which destroys the plan behind it.
    Flightplan& plan() { return m_rich->plan(); }

    // The exporter holds a pointer to the plan, so it is dropped first. The old RichPlan is reset
    // before the new one is made, because a direct assignment would build the second while the
    // first still lived.
    void makePlan(const QString& templateDir = QStringLiteral(":/tpl/"))
    {
        m_exporter.reset();
        m_rich.reset();
        m_rich = std::make_unique<RichPlan>(templateDir);
        m_rich->buildFrom({"LFPG", "LF/ENRT/OPALE", "EGLL"});
        m_exporter = std::make_unique<Exporter>(&plan());
    }

    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        // The marker text separates a file that is missing or cannot be opened from one that is
        // empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Truncate drops earlier contents, and the file is closed on return, so the exporter finds the
    // finished bytes on disk. A failed QVERIFY leaves this helper, not the calling test.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private slots:
    void init()
    {
        // The settings are one object for the whole process, so a folder set by an earlier test
        // would otherwise decide where the next one writes.
        Settings::instance()->clear();
        // This check has to come before the removal: an invalid QTemporaryDir has an empty path,
        // and a QDir made from an empty path stands for the working directory.
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path()).removeRecursively();
        // removeRecursively() deletes the folder itself as well as its contents, so it has to be
        // made again under the same path.
        QDir().mkpath(m_dir.path());
        makePlan();
    }

    void cleanup()
    {
        m_exporter.reset();
        m_rich.reset();
    }

    void formatTable()
    {
        const QStringList formats = m_exporter->formats();
        QCOMPARE(formats.size(), 28);
        QCOMPARE(formats.first(), QString("X-Plane 11/12 FMS (*.fms)"));
        QCOMPARE(formats.at(20), QString("Adobe PDF (*.pdf)"));
        QCOMPARE(formats.last(), QString("VATSIM network"));
        QCOMPARE(Exporter::formatKey(0), QString("FMSv11"));
        // The keys reach one step further than the list of names: the 28 names fill 0 to 27, while
        // 28 still has a key. From 29 on the answer is an empty string.
        QCOMPARE(Exporter::formatKey(28), QString("SharedLink"));
        QCOMPARE(Exporter::formatKey(29), QString());
        QCOMPARE(Exporter::templateFile(14), QString("xfmc.fpl"));
        // Format 20 has a file extension but no template, so an empty template name does not mean
        // that the format is unknown.
        QCOMPARE(Exporter::templateFile(20), QString());
        QCOMPARE(Exporter::fileExtension(3), QString("FPL"));
        QCOMPARE(Exporter::fileExtension(14), QString("txt"));
        QCOMPARE(Exporter::fileExtension(21), QString());
        QList<int> suffixed;
        // The range starts below and ends above the listed formats, so the numbers -1 and 28 must
        // answer false too.
        for (int format = -1; format <= 28; ++format) {
            if (Exporter::hasSequenceSuffix(format))
                suffixed << format;
        }
        // The extra parentheses keep the commas of the list from being read as separate macro
        // arguments.
        QCOMPARE(suffixed, (QList<int>{0, 1, 2, 4, 8, 19}));
    }

    // Makes 21 formats times 5 sequences, 105 rows. Format 0 with sequence 10 gives
    // LFPGEGLL10.fms, while format 3 gives LFPGEGLL.FPL whatever the sequence.
    void fileNames_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("sequence");
        QTest::addColumn<QString>("name");
        // The extension and whether the sequence is written, per format 0 to 20.
        const QList<QPair<QString, bool>> formats{
            {"fms", true}, {"fms", true}, {"fms", true}, {"FPL", false}, {"flp", true}, {"flp", false},
            {"in", false}, {"flp", false}, {"flp", true}, {"gfp", false}, {"gfp", false}, {"fpl", false},
            {"fpl", false}, {"fpl", false}, {"txt", false}, {"rte", false}, {"ufmc", false}, {"gpx", false},
            {"kml", false}, {"txt", true}, {"pdf", false}};
        // Numbers below 1 are written as 01, smaller ones are padded to two digits, and longer
        // ones such as 123 keep all their digits.
        const QList<QPair<int, QString>> sequences{{-1, "01"}, {0, "01"}, {1, "01"}, {10, "10"}, {123, "123"}};
        for (int format = 0; format < formats.size(); ++format) {
            for (const auto& [sequence, digits] : sequences) {
                // Format 6 has one fixed name, with neither the airports nor the sequence in it.
                const QString name = format == 6 ? QString("corte.in")
                                                 : "LFPGEGLL" + (formats.at(format).second ? digits : QString()) + "."
                                                       + formats.at(format).first;
                QTest::addRow("%d seq %d", format, sequence) << format << sequence << name;
            }
        }
    }

    void fileNames()
    {
        QFETCH(int, format);
        QFETCH(int, sequence);
        QFETCH(QString, name);
        plan().general()->setSequence(sequence);
        QCOMPARE(m_exporter->fileNameFor(format), name);
    }

    void craftedCodesStayOneName_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        // A pair of dots becomes one underscore, and so does each slash: "..", "/", "..", "/" give
        // four, then the x follows. A single dot stays, as the "plain" row shows, and four dots
        // count as two pairs.
        QTest::newRow("parent") << "../../x" << "____x";
        QTest::newRow("slash") << "A/B" << "A_B";
        QTest::newRow("backslash") << "A\\B" << "A_B";
        QTest::newRow("windows") << "<>:\"|?*" << "_______";
        QTest::newRow("control") << "A\tB\x01" << "A_B_";
        QTest::newRow("dots") << "...." << "__";
        QTest::newRow("plain") << "K.JF-K_1" << "K.JF-K_1";
        QTest::newRow("outside Latin-1") << "\u0141DZ" << "\u0141DZ";
    }

    void craftedCodesStayOneName()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(Exporter::safeFileName(code), name);
        m_rich->db().fix(code, {10.0, 10.0}, "ZZ", "ENRT");
        // The old route has to go first, or LFPG would still be the departure in the file name.
        plan().clear(false);
        plan().append("ZZ/ENRT/" + code, false);
        // The single waypoint is both first and last in the plan, so its cleaned code appears
        // twice: "A/B" gives A_BA_B.kml.
        QCOMPARE(m_exporter->fileNameFor(Exporter::KML), name + name + ".kml");
        QVERIFY(!m_exporter->fileNameFor(Exporter::FMSv11).contains('/'));
    }

    void folderChoice_data()
    {
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QString>("result");
        QTest::newRow("simulator") << false << "/sim/X-Plane 12/Output/FMS plans/F.fms";
        QTest::newRow("custom") << true << "/home/me/plans/F.fms";
    }

    void folderChoice()
    {
        QFETCH(bool, custom);
        QFETCH(QString, result);
        // Both folders are set in both rows, so the flag alone decides. The simulator path gets
        // "/Output/FMS plans" added, while the custom folder is used as it is.
        Settings::setString("database/xpPath", "/sim/X-Plane 12");
        Settings::setString("exporter/customExportDirectory", "/home/me/plans");
        Settings::setBool("exporter/exportToCustomDirectory", custom);
        QCOMPARE(Exporter::exportDirectory("F.fms"), result);
    }

    void shortPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        QTest::newRow("37") << QString(37, 'a') << QString(37, 'a');
        // This is the shortest path that gets cut: 3 + 3 + 32 = 38 characters. The first 3 and the
        // last 32 stay, and the dots replace the three x's, so the result is as long as the input.
        QTest::newRow("38") << "abc" + QString(3, 'x') + "0123456789012345678901234567890A"
                            << "abc...0123456789012345678901234567890A";
        QTest::newRow("60") << "/home/" + QString(22, 'y') + "/plans/LFPGEGLL01.fms/abcdef"
                            << "/ho...yyyy/plans/LFPGEGLL01.fms/abcdef";
    }

    void shortPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        QCOMPARE(Exporter::shortPath(path), shown);
        // The upper bound is 3 leading characters, 3 dots and 32 trailing ones.
        QVERIFY(shown.size() <= 38);
    }

    void directExportsNumberTheFiles()
    {
        Settings::setString("database/xpPath", m_dir.path());
        // The export does not create its folder, so the test has to. With the settings cleared,
        // the custom folder is off and the simulator path is used.
        QDir().mkpath(m_dir.path() + "/Output/FMS plans");
        QSignalSpy done(m_exporter.get(), &Exporter::done);
        QSignalSpy modified(&plan(), &Flightplan::modified);
        QVERIFY(m_exporter->toDefault());
        QVERIFY(m_exporter->toFormat(Exporter::FMSv11));
        const QString folder = m_dir.path() + "/Output/FMS plans/";
        QVERIFY(QFile::exists(folder + "LFPGEGLL01.fms"));
        QVERIFY(QFile::exists(folder + "LFPGEGLL02.fms"));
        // The plan stores the number for the next file: 01 and 02 are written, so 3 is waiting.
        QCOMPARE(plan().general()->sequence(), 3);
        QCOMPARE(done.size(), 2);
        QCOMPARE(done.at(1).at(0).toInt(), 0);
        QCOMPARE(done.at(1).at(1).toString(), Exporter::shortPath(folder + "LFPGEGLL02.fms"));
        // Each of the two exports reports the plan as modified once, in step with its change of
        // the sequence.
        QCOMPARE(modified.size(), 2);
        QVERIFY(m_exporter->toFormat(Exporter::FlightFactorA320));
        QVERIFY(QFile::exists(folder + "corte.in"));
    }

    void givenPathIsWritten()
    {
        const QString path = m_dir.path() + "/mine.txt";
        // The old contents are longer than the new ones, so a write that merely overwrote the
        // start would leave the word "truncation" behind.
        write(path, "old text that is longer than the new one, so truncation shows");
        QVERIFY(m_exporter->toFormat(Exporter::OFP, path));
        QVERIFY(contents(path).startsWith("=== OFP"));
        QVERIFY(!contents(path).contains("truncation"));
    }

    void unknownFormats_data()
    {
        QTest::addColumn<int>("format");
        // Number 28 has a key in the table, yet toFormat() refuses it just like numbers outside
        // the table.
        QTest::newRow("28") << 28;
        QTest::newRow("-1") << -1;
        QTest::newRow("29") << 29;
    }

    void unknownFormats()
    {
        QFETCH(int, format);
        MessageLog log;
        QSignalSpy done(m_exporter.get(), &Exporter::done);
        QVERIFY(!m_exporter->toFormat(format));
        QVERIFY(log.contains("Unknown export format", QString::number(format)));
        // An unknown format is reported in the log and not in msgerror(), so a caller sees false
        // with an empty message.
        QCOMPARE(m_exporter->msgerror(), QString());
        QCOMPARE(done.size(), 0);
    }

    // Every failure leaves what was there, the sequence and the signals alone.
    void failuresChangeNothing_data()
    {
        QTest::addColumn<QString>("setup");
        // The row values are the words that failuresChangeNothing() compares to pick its setup, so
        // a new row needs a branch there.
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("target is a folder") << "folder";
        QTest::newRow("empty custom folder") << "empty";
        QTest::newRow("relative custom folder") << "relative";
        QTest::newRow("no simulator folder") << "noxp";
        QTest::newRow("failed render") << "render";
        QTest::newRow("empty plan") << "emptyplan";
    }

    void failuresChangeNothing()
    {
        QFETCH(QString, setup);
        const QString folder = m_dir.path() + "/plans";
        QDir().mkpath(folder);
        // The custom folder is the starting point, with a valid path and an older file in place.
        // Each branch below then spoils one condition.
        Settings::setBool("exporter/exportToCustomDirectory", true);
        Settings::setString("exporter/customExportDirectory", folder);
        const QString target = folder + "/LFPGEGLL01.fms";
        const QByteArray old = "I\nan older plan\n";
        write(target, old);
        QString expectedPath = target;
        if (setup == "missing") {
            Settings::setString("exporter/customExportDirectory", folder + "/gone");
            expectedPath = folder + "/gone/LFPGEGLL01.fms";
        } else if (setup == "folder") {
            // The old file has to go first, since a folder cannot be made under a name that a file
            // holds.
            QFile::remove(target);
            QVERIFY(QDir().mkpath(target));
        } else if (setup == "empty") {
            Settings::setString("exporter/customExportDirectory", "");
            // An empty folder joined with the file name points to the root of the disk. The export
            // must be refused, and the message still shows the joined path.
            expectedPath = "/LFPGEGLL01.fms";
        } else if (setup == "relative") {
            Settings::setString("exporter/customExportDirectory", "plans");
            // A relative folder would depend on the working directory of the process, so it is
            // refused even though a folder named "plans" exists in the temporary one.
            expectedPath = "plans/LFPGEGLL01.fms";
        } else if (setup == "noxp") {
            // init() cleared the simulator path, so the joined path begins at /Output.
            Settings::setBool("exporter/exportToCustomDirectory", false);
            expectedPath = "/Output/FMS plans/LFPGEGLL01.fms";
        } else if (setup == "render") {
            // This replaces plan and exporter, so the sequence and the spies below must be taken
            // after the branches.
            makePlan(QStringLiteral(NAVQUILL_TEST_DATA "/templates"));
        } else if (setup == "emptyplan") {
            plan().clear(false);
            // Without waypoints there is no file name to expect, so the test asks for some message
            // and not for a path at its end.
            expectedPath.clear();
        }
        const int sequence = plan().general()->sequence();
        QSignalSpy done(m_exporter.get(), &Exporter::done);
        QSignalSpy modified(&plan(), &Flightplan::modified);
        QVERIFY(!m_exporter->toFormat(Exporter::FMSv11));
        QVERIFY(!m_exporter->msgerror().isEmpty());
        if (!expectedPath.isEmpty())
            QVERIFY2(m_exporter->msgerror().endsWith(": " + expectedPath), qPrintable(m_exporter->msgerror()));
        QCOMPARE(done.size(), 0);
        QCOMPARE(modified.size(), 0);
        QCOMPARE(plan().general()->sequence(), sequence);
        if (setup == "folder")
            QVERIFY(QFileInfo(target).isDir());
        else
            QCOMPARE(contents(target), old);
        // The count covers leftovers as well: one file is the old plan, and in the "folder" case
        // its place is taken by a directory, which leaves none.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), setup == "folder" ? 0 : 1);
        // These three places are where the empty, the missing simulator and the relative folder
        // would have led a write.
        QVERIFY(!QFile::exists("/LFPGEGLL01.fms"));
        QVERIFY(!QFile::exists("/Output"));
        QVERIFY(!QFile::exists("plans"));
    }

    void clipboardCopies_data()
    {
        QTest::addColumn<int>("copy");
        QTest::addColumn<QString>("text");
        QTest::newRow("full route") << 0 << "LFPG DRCT OPALE DRCT EGLL ";
        QTest::newRow("en-route") << 1 << "OPALE ";
        QTest::newRow("waypoints") << 3 << "OPALE ";
        // An unknown copy number is not a failure: the clipboard receives an empty text, and done
        // is still emitted.
        QTest::newRow("unknown") << 7 << "";
    }

    void clipboardCopies()
    {
        QFETCH(int, copy);
        QFETCH(QString, text);
        QSignalSpy done(m_exporter.get(), &Exporter::done);
        const int sequence = plan().general()->sequence();
        // Both entrances are covered: numbers up to FullBriefing go through toFormat() with an
        // offset, higher ones straight to clipboard().
        QVERIFY(copy <= Exporter::FullBriefing ? m_exporter->toFormat(copy + Exporter::CopyFullRoute)
                                               : m_exporter->clipboard(copy));
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QCOMPARE(done.size(), 1);
        // The signal reports a format number, the copy plus 21. Copy 3 becomes 24, and copy 7
        // becomes 28, a number that toFormat() itself would refuse.
        QCOMPARE(done.at(0).at(0).toInt(), copy + 21);
        QCOMPARE(done.at(0).at(1).toString(), QString("clipboard"));
        // A copy makes no file, so it uses up no sequence number.
        QCOMPARE(plan().general()->sequence(), sequence);
    }

    void failedCopyKeepsTheClipboard()
    {
        makePlan(QStringLiteral(NAVQUILL_TEST_DATA "/templates"));
        QGuiApplication::clipboard()->setText("kept");
        // The spy is created after makePlan(), as it has to watch the new exporter and not the
        // destroyed one.
        QSignalSpy done(m_exporter.get(), &Exporter::done);
        QVERIFY(!m_exporter->clipboard(Exporter::FullRoute));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
        QVERIFY(!m_exporter->msgerror().isEmpty());
        QCOMPARE(done.size(), 0);
    }
};

// The clipboard tests need a running QGuiApplication, so the main function made here has to
// provide one.
NAVQUILL_TEST_MAIN(TestExporter)
#include "tst_exporter.moc"
