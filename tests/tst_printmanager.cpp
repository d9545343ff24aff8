/*
 * Checks PrintManager and the print layout on a flight plan built anew for every test. A test
 * writes its settings first, then loads a QPrinter's page layout, exports a PDF or renders
 * print.html, and compares the outcome with fixed values, with figures computed from the plan or
 * with a stored text. PDFs are judged from outside, by parsing what poppler's command line tools
 * print. The plan, the one allowed PrintManager and a temporary directory are shared, so the
 * settings are cleared before each test and the manager is dropped before its plan. Misuse that
 * ends the program runs in a child process.
 */
#include "flightplan/printmanager.h"
#include "support/childprocess.h"
#include "support/golden.h"
#include "support/htmltext.h"
#include "support/richplan.h"
#include "support/testmain.h"
#include "utility/settings.h"
#include "utility/unit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

// The briefing: page layout in the settings, the PDF as a reader sees it,
// and the text of the print layout.
class TestPrintManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RichPlan> m_rich;
    // Declared after the plan so that it is destroyed before it: members go in reverse order, and
    // the manager was given the plan's address.
    std::unique_ptr<PrintManager> m_print;
    QTemporaryDir m_dir;

    void makePlan(const Airplane& airplane = RichPlan::jet())
    {
        // The old manager has to go before the new one is made. make_unique constructs first and
        // the assignment releases the old object afterwards, so without this reset two managers
        // would exist for a moment, which is fatal. It also has to go before the plan it was
        // given.
        m_print.reset();
        m_rich.reset();
        m_rich = std::make_unique<RichPlan>(QStringLiteral(":/tpl/"), airplane);
        m_rich->build();
        // As a new plan has it.
        m_rich->plan().general()->setTransition(4000);
        m_print = std::make_unique<PrintManager>(&m_rich->plan());
    }

    // The output of a poppler tool, or an empty text when it failed.
    static QString run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    static QString pdfInfo(const QString& path, const QString& field)
    {
        // MultilineOption lets ^ and $ match at every line of the output. The colon directly after
        // the name makes the match exact: "Pages" finds "Pages: 3" but not "Page size: ...". No
        // match gives an empty text, which toInt() turns into 0.
        const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
        return line.match(run(QStringLiteral("pdfinfo"), {path})).captured(1).trimmed();
    }

    QString pdf()
    {
        const QString path = m_dir.filePath(QStringLiteral("briefing.pdf"));
        // A PDF left by an earlier test would otherwise pass for the result of an export that
        // wrote nothing.
        QFile::remove(path);
        return PrintManager::exportToPdf(path) ? path : QString();
    }

    QString briefing() { return Templating::render(&m_rich->plan(), QStringLiteral("print.html")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Skipping here skips the whole class, tests that need no PDF included. Only pdfinfo is
        // looked for and taken as a sign of the whole package. A child runs a single
        // singletonRules row, which needs no tool.
        if (!ChildProcess::isChild() && QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("poppler-utils (pdfinfo, pdftotext, pdftoppm) are not installed");
    }

    void init()
    {
        Settings::instance()->clear();
        makePlan();
    }

    void cleanup()
    {
        m_print.reset();
        m_rich.reset();
    }

    void singletonRules_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("second") << "PrintManager singleton already defined!";
        QTest::newRow("null plan") << "Cannot create PrintManager object with NULL pointers!";
        QTest::newRow("before construction") << "PrintManager singleton not allocated!";
    }

    void singletonRules()
    {
        QFETCH(QString, message);
        // The row runs twice: the parent starts the program again for the same row, and the child
        // commits the misuse and is expected to die of it.
        if (ChildProcess::isChild()) {
            const QString tag = QTest::currentDataTag();
            if (tag == "second")
                PrintManager second(&m_rich->plan());
            else if (tag == "null plan") {
                // init() has already made a manager; with it still in place this row could run
                // into the rule about a second instance instead of the one about a null plan.
                m_print.reset();
                PrintManager none(nullptr);
            } else {
                m_print.reset();
                PrintManager::instance();
            }
            // Reached only when the misuse was let through; the child then ends normally and
            // aborted() is false in the parent.
            return;
        }
        const auto result = ChildProcess::run(QStringLiteral("singletonRules:") + QTest::currentDataTag());
        QVERIFY(result.aborted());
        QVERIFY2(result.outputContains(message), result.standardOutput.constData());
    }

    void defaultLayout()
    {
        QPrinter printer(QPrinter::HighResolution);
        PrintManager::loadPageLayout(&printer);
        const QPageLayout layout = printer.pageLayout();
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        QCOMPARE(printer.colorMode(), QPrinter::Color);
        QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));
    }

    void layoutRoundTrip()
    {
        // Every value differs from its default (colour, A4, portrait, 10 mm), so a key that is not
        // loaded or not saved cannot pass by chance.
        const QVariantHash stored{{"print/colorMode", 0},           {"print/layoutPageSizeId", int(QPageSize::Letter)},
                                  {"print/layoutOrientation", 1},   {"print/layoutMarginTop", 12.5},
                                  {"print/layoutMarginBottom", 7.0}, {"print/layoutMarginLeft", 20.0},
                                  {"print/layoutMarginRight", 3.25}};
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            if (it.value().typeId() == QMetaType::Int)
                Settings::setInt(it.key(), it.value().toInt());
            else
                Settings::setDouble(it.key(), it.value().toDouble());
        }
        QPrinter printer(QPrinter::HighResolution);
        PrintManager::loadPageLayout(&printer);
        Settings::instance()->clear();
        PrintManager::savePageLayout(&printer);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            // Integers are read as doubles too, and a missing key gives -1.0, which matches none
            // of the values. qFuzzyCompare is relative to the smaller number, so for colour mode 0
            // it accepts just an exact 0.
            QVERIFY2(qFuzzyCompare(Settings::getDouble(it.key(), -1.0), it.value().toDouble()), qPrintable(it.key()));
        }
    }

    void marginOutsideThePageKeepsThePreviousOne()
    {
        Settings::setDouble(QStringLiteral("print/layoutMarginTop"), 15.0);
        QPrinter printer(QPrinter::HighResolution);
        PrintManager::loadPageLayout(&printer);
        QCOMPARE(printer.pageLayout().margins(QPageLayout::Millimeter).top(), 15.0);
        // Neither value fits the page: 900 mm is more than the 297 mm height of A4, and -5 is
        // negative. The same printer is loaded again, so it keeps the top margin of 15 from the
        // first load and the left margin of 10.
        Settings::setDouble(QStringLiteral("print/layoutMarginTop"), 900.0);
        Settings::setDouble(QStringLiteral("print/layoutMarginLeft"), -5.0);
        PrintManager::loadPageLayout(&printer);
        QCOMPARE(printer.pageLayout().margins(QPageLayout::Millimeter).top(), 15.0);
        QCOMPARE(printer.pageLayout().margins(QPageLayout::Millimeter).left(), 10.0);
    }

    void pdfPages_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("size");
        QTest::newRow("no settings: A4 portrait") << -1 << "595 x 842 pts (A4)";
        QTest::newRow("landscape") << 1 << "842 x 595 pts (A4)";
    }

    void pdfPages()
    {
        QFETCH(int, orientation);
        QFETCH(QString, size);
        if (orientation >= 0)
            Settings::setInt(QStringLiteral("print/layoutOrientation"), orientation);
        const QString path = pdf();
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(5), QByteArray("%PDF-"));
        QCOMPARE(pdfInfo(path, QStringLiteral("Page size")), size);
        const int pages = pdfInfo(path, QStringLiteral("Pages")).toInt();
        QVERIFY(pages >= 1);

        // Ligatures such as "fl" come back as one character.
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                                 .normalized(QString::NormalizationForm_KC);
        QVERIFY(text.contains(QStringLiteral("Flightplan from")));
        QVERIFY(text.contains(QStringLiteral("Do not fly in real-life!")));
        for (const Waypoint* w : m_rich->plan().waypoints())
            QVERIFY2(text.contains(w->code()), qPrintable(w->code()));

        const QString prefix = m_dir.filePath(QStringLiteral("page"));
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), path, prefix});
        const QStringList images = QDir(m_dir.path()).entryList({QStringLiteral("page*.png")});
        QCOMPARE(images.size(), pages);
        // The next row counts page*.png in the same directory, so leftovers could be added to its
        // own pages.
        for (const QString& image : images)
            QVERIFY(QFile::remove(m_dir.filePath(image)));
    }

    // Each picture of the layout is drawn once at the size it takes at the
    // PDF's 1200 dpi (8 pixels of 1/96 inch: 100 pixels) and embedded once,
    // however many rows show it.
    void picturesAreEmbeddedOnce()
    {
        const QString page = briefing();
        const QRegularExpression source(QStringLiteral("<img src=\"([^\"]+)\""));
        QSet<QString> sources;
        int uses = 0;
        for (auto it = source.globalMatch(page); it.hasNext(); ++uses)
            sources.insert(it.next().captured(1));
        // Guards the test itself: if each picture were used once, embedding every use separately
        // would give the same counts as embedding each picture once.
        QVERIFY(uses > 2 * sources.size());

        const QString path = pdf();
        QVERIFY(!path.isEmpty());
        QSet<QString> objects;
        int drawn = 0;
        for (const QString& line : run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split('\n')) {
            const QStringList fields = line.simplified().split(' ');
            // pdfimages -list prints a row per picture drawn, with the type in field 2, width and
            // height in 3 and 4 and the object number in 10. The heading has "type" in field 2,
            // the ruler line has too few fields, and soft masks are listed as "smask", so all of
            // these are passed over.
            if (fields.size() < 11 || fields.at(2) != QLatin1String("image"))
                continue;
            ++drawn;
            QCOMPARE(fields.at(3), QStringLiteral("100"));
            QCOMPARE(fields.at(4), QStringLiteral("100"));
            objects.insert(fields.at(10));
        }
        QCOMPARE(drawn, uses);
        QCOMPARE(objects.size(), sources.size());
    }

    // A grey page setup gives a grey PDF, its pictures included.
    void colourModeReachesThePictures_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("colour") << int(QPrinter::Color);
        QTest::newRow("grey") << int(QPrinter::GrayScale);
    }

    void colourModeReachesThePictures()
    {
        QFETCH(int, mode);
        Settings::setInt(QStringLiteral("print/colorMode"), mode);
        const QString path = pdf();
        QVERIFY(!path.isEmpty());
        const QString prefix = m_dir.filePath(QStringLiteral("colour"));
        // Page 1 is enough. With -singlefile the output is named "colour.png" without a page
        // number, the name opened below.
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-f"),
                                         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                         QStringLiteral("-singlefile"), QStringLiteral("-png"), path, prefix});
        const QImage image(prefix + QStringLiteral(".png"));
        QVERIFY(!image.isNull());
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel counts as coloured when red and green, or green and blue, differ by more
                // than 24: (200, 170, 170) gives 30 and counts, (200, 180, 160) gives 20 and does
                // not.
                coloured += qMax(qAbs(c.red() - c.green()), qAbs(c.green() - c.blue())) > 24 ? 1 : 0;
            }
        }
        if (mode == int(QPrinter::GrayScale))
            QCOMPARE(coloured, 0);
        else
            QVERIFY(coloured > 20);
    }

    void printGolden()
    {
        const QString page = briefing();
        QCOMPARE(page, goldenText(QStringLiteral("print/print.html"), page));
    }

    void outsideTextsPrintAsText()
    {
        // The rich plan's airport name holds "&" and "<", its comment "]]>".
        const QString page = briefing();
        QVERIFY(!page.contains(QStringLiteral("<Charles>")));
        QVERIFY(htmlPlainText(page).contains(QStringLiteral("Paris & <Charles> de Gaulle")));
    }

    void unitsFollowTheSettings_data()
    {
        QTest::addColumn<int>("massSetting");
        QTest::addColumn<int>("unitType");
        QTest::addColumn<int>("volumeSetting");
        QTest::addColumn<QString>("massUnit");
        QTest::addColumn<QString>("fuelUnit");
        // The fuel unit depends on more than one value. With unit type 0 fuel is shown as a mass
        // and follows the mass setting; with 1 it is shown as a volume, litres or gallons by the
        // volume setting, whatever the mass unit.
        QTest::newRow("kg") << 0 << 0 << 0 << "kg" << "kg";
        QTest::newRow("lbs") << 1 << 0 << 0 << "lbs" << "lbs";
        QTest::newRow("L") << 0 << 1 << 0 << "kg" << "L";
        QTest::newRow("gal") << 1 << 1 << 1 << "lbs" << "gal";
    }

    void unitsFollowTheSettings()
    {
        QFETCH(int, massSetting);
        QFETCH(int, unitType);
        QFETCH(int, volumeSetting);
        QFETCH(QString, massUnit);
        QFETCH(QString, fuelUnit);
        Settings::setInt(QStringLiteral("units/mass"), massSetting);
        Settings::setInt(QStringLiteral("units/volume"), volumeSetting);
        Airplane airplane = RichPlan::jet();
        airplane.setStoredValue(AirplaneField::UnitType, unitType);
        // The unit type belongs to the airplane, which the plan is given when it is built, so the
        // plan from init() is replaced.
        makePlan(airplane);
        const Flightplan& plan = m_rich->plan();
        const int block = plan.fuel()->block();
        const int tow = plan.weight()->tow();
        QVERIFY(block > 0 && tow > 0);

        const double kgPerLb = 0.45359237;
        // The plan holds kilograms. 1000 kg in pounds is 1000 / 0.45359237 = 2204.6, printed as
        // 2205.
        const double shownMass = massSetting == 1 ? tow / kgPerLb : tow;
        const double shownFuel = unitType == 1 ? Unit::fuelInDisplayUnit(block, airplane.fueltype(), 1)
                                 : massSetting == 1 ? block / kgPerLb : block;
        const QString text = htmlPlainText(briefing()).simplified();
        const QString fuelText = QStringLiteral("Total block fuel: %1 %2").arg(std::lround(shownFuel)).arg(fuelUnit);
        const QString massText = QStringLiteral("Takeoff weight: %1 %2").arg(std::lround(shownMass)).arg(massUnit);
        QVERIFY2(text.contains(fuelText), qPrintable(fuelText + " in " + text));
        QVERIFY2(text.contains(massText), qPrintable(massText + " in " + text));
        QVERIFY(text.contains(QStringLiteral("Fuel (%1)").arg(fuelUnit)));
    }

    void altitudesAroundTheTransition_data()
    {
        QTest::addColumn<int>("above");
        QTest::addColumn<bool>("level");
        QTest::newRow("below") << 1 << false;
        QTest::newRow("at") << 0 << true;
    }

    void altitudesAroundTheTransition()
    {
        QFETCH(int, above);
        QFETCH(bool, level);
        Flightplan& plan = m_rich->plan();
        const Waypoint* first = plan.waypoints().first();
        const int altitude = first->property("altitude").toInt();
        QVERIFY(altitude > 0);
        // The rule at its edge: a transition one foot above the waypoint's altitude gives feet,
        // one equal to it already gives a flight level.
        plan.general()->setProperty("transition", altitude + above);
        const QString shown = level ? QStringLiteral("FL%1").arg(first->level()) : QStringLiteral("%1ft").arg(altitude);
        const QString text = htmlPlainText(briefing());
        // Cuts the text to what lies between the first "Comment" and the next "PG270", so that the
        // same altitude in another row cannot satisfy the check.
        const QString row = text.section(QStringLiteral("Comment"), 1).section(QStringLiteral("PG270"), 0, 0);
        QVERIFY2(row.contains(shown), qPrintable(shown + " in " + row));
    }
};

NAVQUILL_TEST_MAIN(TestPrintManager)
#include "tst_printmanager.moc"
