/*
 * Checks how the application is assembled, what it reports on a start and how it is taken down.
 * The tests on the client ID and the start event run this same program again with "--start"; that
 * child goes through a real Application and hands back its exit code, its queued events on
 * standard output and its log, while settings pass both ways through the profile on disk. The
 * other tests work in process, on a Wiring from makeWiring or on its analytics step alone.
 */
#include "airplane/airplanelistmodel.h"
#include "app/application.h"
#include "app/wiring.h"
#include "flightplan/generator.h"
#include "presentation/infomanager.h"
#include "presentation/itemselectionmodel.h"
#include "presentation/proceduremanager.h"
#include "utility/translationmanager.h"
#include "support/childprocess.h"
#include "support/databasebuilder.h"
#include "support/messagelog.h"
#include "support/testmain.h"
#include "utility/ganalytics.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

// A real start in a child ("--start"): once the event loop runs, the child
// writes the queued usage events to its standard output and quits.
int startAndReportEvents(int argc, char** argv)
{
    Application::setIdentity();
    Application application(argc, argv);
    // The zero timer fires only once events are being processed, so what run does before its loop
    // has already queued its events.
    QTimer::singleShot(0, [] {
        QJsonArray queued;
        for (const QJsonObject& document : GAnalytics::instance()->queuedMessages())
            queued.append(document);
        // The parent parses the complete standard output, so the child must print nothing else
        // there.
        std::fputs(QJsonDocument(queued).toJson(QJsonDocument::Compact).constData(), stdout);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return application.run();
}

struct Start
{
    int exitCode = -1;
    QJsonArray events;
    QStringList log;
};

Start start()
{
    // The child reads the profile from disk.
    QSettings().sync();
    // main sees the argument and takes the child's branch instead of running the tests again.
    const auto result = ChildProcess::runProgram(QCoreApplication::applicationFilePath(), {QStringLiteral("--start")});
    Start started;
    started.exitCode = result.exitCode;
    // Output that is not valid JSON yields an empty array rather than an error.
    started.events = QJsonDocument::fromJson(result.standardOutput).array();
    QFile file(TestEnvironment::dataFolder() + QStringLiteral("/Navquill.log"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        started.log = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Reads back what the child stored, such as a new client ID, before a test asks Settings for
    // it.
    QSettings().sync();
    return started;
}

// An empty store as on a first start, still inside the test profile, with
// statistics allowed or not and credentials that only reach loopback.
void freshProfile(bool share)
{
    // The order counts: the clear removes what is stored, the test profile comes next and turns
    // statistics off, and the values set after it win.
    Settings::instance()->clear();
    TestEnvironment::applyTestProfile();
    Settings::setBool(QStringLiteral("analytics/share"), share);
    Settings::setString(QStringLiteral("analytics/measurementId"), QStringLiteral("G-LOOPBACK"));
    Settings::setString(QStringLiteral("analytics/apiSecret"), QStringLiteral("loopback-only"));
}

QStringList clientIdLines(const QStringList& log)
{
    return log.filter(QRegularExpression(QStringLiteral(" Info: Analytics client ID \"")));
}

// Class names as Wiring::objects must report them. tearDownInReverseOrder compares against this
// list and expects destruction in the opposite order, so a new object belongs here at the place
// where it is created.
const QStringList creationOrder{
    "TranslationManager", "Constants", "Unit",
    "Database", "XpLoader", "NetLoader", "Tracks", "AirplaneListModel", "Flightplan", "Document", "Exporter", "Templating",
    "Generator", "ItemSelectionModel", "InfoManager", "ProcedureManager", "PrintManager", "ThemeManager", "XpConnect",
};

} // namespace

class TestWiring : public QObject
{
    Q_OBJECT

    // Every fixed point but the log, as the QML tests run them.
    static std::unique_ptr<Wiring> makeWiring()
    {
        auto wiring = std::make_unique<Wiring>();
        wiring->createBeforeLog();
        wiring->createCommonServices();
        Wiring::startAnalytics();
        wiring->createSubsystems();
        return wiring;
    }

private slots:
    // freshProfile may have switched statistics on; the next test starts from the test profile
    // again.
    void cleanup() { TestEnvironment::applyTestProfile(); }

    void clientIdMadeOnceAndKept()
    {
        freshProfile(false);
        const Start first = start();
        QCOMPARE(first.exitCode, 0);
        const QString id = Settings::getString(QStringLiteral("analytics/clientid"), QString());
        // The text form of a QUuid: braces around lower-case hexadecimal groups of 8, 4, 4, 4 and
        // 12 digits.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                     .match(id)
                     .hasMatch(),
                 qPrintable(id));
        QCOMPARE(clientIdLines(first.log).size(), 1);
        QVERIFY(clientIdLines(first.log).first().endsWith(QStringLiteral("\"%1\"").arg(id)));
        // Right after the two cache lines.
        const int cacheLine = first.log.indexOf(QRegularExpression(".* Info: Cleared weather tile cache in .*"));
        // A missing line gives -1; row 0 is refused as well, because another cache line has to
        // stand before this one.
        QVERIFY(cacheLine > 0);
        QVERIFY(first.log.value(cacheLine + 1).contains(" Info: Analytics client ID "));

        // The profile is not reset in between, so the second child finds the stored ID and must
        // log that one instead of making a new one.
        const Start second = start();
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(Settings::getString(QStringLiteral("analytics/clientid"), QString()), id);
        QCOMPARE(clientIdLines(second.log).size(), 1);
        // The first eight characters of each line are left out of the comparison, so they may
        // differ between the two starts.
        QCOMPARE(clientIdLines(second.log).first().mid(8), clientIdLines(first.log).first().mid(8));
    }

    void startEvent_data()
    {
        QTest::addColumn<bool>("share");
        QTest::addColumn<int>("queued");
        QTest::newRow("shared") << true << 1;
        QTest::newRow("not shared") << false << 0;
    }

    void startEvent()
    {
        QFETCH(bool, share);
        QFETCH(int, queued);
        freshProfile(share);
        const Start started = start();
        QCOMPARE(started.exitCode, 0);
        // The window sends events of its own (the map theme): count the start events.
        QJsonArray startEvents;
        // Each message carries its events in an array, and the name of the first one decides. A
        // missing key turns into an empty value along this chain, so other messages are skipped
        // without a check of their own.
        for (const QJsonValue& value : started.events) {
            if (value.toObject().value("events").toArray().at(0).toObject().value("name").toString() == "start")
                startEvents.append(value);
        }
        QCOMPARE(startEvents.size(), queued);
        // Without consent nothing at all may be queued, the window's own events included.
        if (!share)
            QCOMPARE(started.events.size(), 0);
        if (queued == 0)
            return;

        const QJsonObject document = startEvents.at(0).toObject();
        QCOMPARE(document.value("client_id").toString(), Settings::getString(QStringLiteral("analytics/clientid"), QString()));
        const QJsonObject event = document.value("events").toArray().at(0).toObject();
        QCOMPARE(event.value("name").toString(), QStringLiteral("start"));
        const QJsonObject params = event.value("params").toObject();
        QCOMPARE(params.value("page_location").toString(), QStringLiteral("/"));
        QCOMPARE(params.value("page_title").toString(), QStringLiteral("Main"));
        QCOMPARE(params.value("cpu_architecture").toString(), QSysInfo::currentCpuArchitecture());
        QVERIFY(params.contains("screen_dpi"));
        QVERIFY(!params.contains("debug_mode"));
        // A first start reports 0 or false, not the interface's defaults (a 1200 wide window...).
        const char* numbers[] = {"window_width", "window_height", "ui_darkmode", "units_mass", "units_volume",
                                 "exporter_defaultexportformat"};
        // A parameter name is the settings key in lower case with the slash as an underscore:
        // exporter/exportToFmsDirectory becomes setting_exporter_exporttofmsdirectory. The values
        // are sent as text.
        for (const char* name : numbers)
            QCOMPARE(params.value(QStringLiteral("setting_") + QLatin1String(name)).toString(), QStringLiteral("0"));
        const char* flags[] = {"exporter_exporttofmsdirectory", "map_limitairportdetail",
                               "update_checkforupdateautomatically"};
        for (const char* name : flags)
            QCOMPARE(params.value(QStringLiteral("setting_") + QLatin1String(name)).toString(), QStringLiteral("false"));
        // 6 numbers and 3 flags make 9: a setting added to the event fails here until this count
        // is raised.
        QCOMPARE(params.keys().filter(QRegularExpression("^setting_")).size(), 9);
    }

    void startEventCarriesStoredSettings()
    {
        freshProfile(true);
        Settings::setInt(QStringLiteral("window/width"), 1400);
        Settings::setInt(QStringLiteral("units/mass"), 1);
        Settings::setBool(QStringLiteral("exporter/exportToFmsDirectory"), true);
        // Stored as the number 1 but reported as "true": the event converts this key to a flag.
        Settings::setInt(QStringLiteral("map/limitAirportDetail"), 1);
        const Start started = start();
        // The first queued message is taken as the start event, so that one has to come before the
        // window's own events.
        const QJsonObject params = started.events.at(0).toObject().value("events").toArray().at(0).toObject().value("params").toObject();
        QCOMPARE(params.value("setting_window_width").toString(), QStringLiteral("1400"));
        QCOMPARE(params.value("setting_units_mass").toString(), QStringLiteral("1"));
        QCOMPARE(params.value("setting_exporter_exporttofmsdirectory").toString(), QStringLiteral("true"));
        QCOMPARE(params.value("setting_map_limitairportdetail").toString(), QStringLiteral("true"));
    }

    void analyticsConfiguredFromTheProfile()
    {
        Settings::setString(QStringLiteral("analytics/clientid"), QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
        Wiring::startAnalytics();
        GAnalytics* ga = GAnalytics::instance();
        QCOMPARE(ga->clientId(), QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
        QCOMPARE(ga->sendInterval(), 3000);
        QCOMPARE(ga->logLevel(), GAnalytics::Error);
        QVERIFY(!ga->debugMode());
        QVERIFY(!ga->isEnabled()); // the test profile keeps statistics off
        QVERIFY(ga->queuedMessages().isEmpty());
    }

    void tearDownInReverseOrder()
    {
        auto wiring = makeWiring();
        const QList<QObject*> objects = wiring->objects();
        // Names are taken while the objects live. The destroyed signal comes from the QObject
        // destructor, where className would give only "QObject", so the handlers below remember an
        // index into this list instead.
        QStringList created;
        for (QObject* object : objects)
            created << QString::fromLatin1(object->metaObject()->className());
        QCOMPARE(created, creationOrder);

        QStringList destroyed;
        for (int i = 0; i < objects.size(); ++i)
            connect(objects[i], &QObject::destroyed, this, [&destroyed, &created, i] { destroyed << created[i]; });
        wiring.reset();
        QStringList reversed = created;
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(destroyed, reversed);
    }

    void qmlInterface()
    {
        auto wiring = makeWiring();
        // Created after the wiring, so at the end of the test it is destroyed first, while the
        // objects in its context still exist.
        QQmlEngine engine;
        wiring->setUpQml(engine.rootContext());
        QQmlContext* context = engine.rootContext();
        QCOMPARE(context->contextProperty("ga").value<QObject*>(), GAnalytics::instance());
        QCOMPARE(context->contextProperty("screenshot_mode"), QVariant(false));
        QCOMPARE(context->contextProperty("settings").value<QObject*>(), Settings::instance());
        QCOMPARE(context->contextProperty("database").value<QObject*>(), wiring->database());
        QCOMPARE(context->contextProperty("generator").value<QObject*>(), wiring->generator());
        QCOMPARE(context->contextProperty("infoManager").value<QObject*>(), wiring->infoManager());
        QCOMPARE(context->contextProperty("translationManager").value<QObject*>(), wiring->translationManager());
        // Registered in the table's order.
        int previous = -1;
        for (const char* name : {"Exporter", "BaseItem", "Point", "Procedure", "Segment", "Taxiname", "Waypoint"}) {
            const int id = qmlTypeId(qPrintable(QStringLiteral("Corvane.") + QLatin1String(name)), 1, 0, name);
            // qmlTypeId gives -1 for an unregistered type, and ids grow in the order of
            // registration. Starting from -1, one comparison therefore checks both that a type
            // exists and that it follows the one before it.
            QVERIFY2(id > previous, name);
            previous = id;
        }
        // The engine owns none of them.
        for (QObject* object : wiring->objects())
            QCOMPARE(QQmlEngine::objectOwnership(object), QQmlEngine::CppOwnership);
    }

    void airplaneChangeRecomputesThePlanInsideTheSignal()
    {
        auto wiring = makeWiring();
        AirplaneListModel* airplanes = wiring->airplanes();
        QVERIFY(airplanes->rowCount() > 1);
        bool recomputedFirst = false;
        MessageLog log;
        // Connected after the wiring's own connection, so it runs after the plan's slot.
        connect(airplanes, &AirplaneListModel::changed, this,
                [&] { recomputedFirst = !log.lines().filter("Airplane changed").isEmpty(); });
        airplanes->setCurrentIndex(airplanes->getCurrentIndex() == 0 ? 1 : 0);
        QVERIFY(recomputedFirst);
        QCOMPARE(log.lines().filter(QRegularExpression("^Airplane changed \".+\" updating flighplan$")).size(), 1);
    }

    void selectLinkSelectsThePoint()
    {
        auto wiring = makeWiring();
        // Declared after the wiring, the builder would be destroyed before it at the end of the
        // scope, while the store may still hold its points. The reset at the end of the test turns
        // that order round.
        DatabaseBuilder db(wiring->database());
        const Point* fix = db.fix("URELO", {48.0, 2.0});
        // The views see the store as after a load.
        QVERIFY(QMetaObject::invokeMethod(wiring->database(), "invalidateModels"));
        ItemSelectionModel* ism = wiring->itemSelection();
        wiring->infoManager()->linkTo(QStringLiteral("SELECT>%1>").arg(fix->uid()));
        QCOMPARE(ism->currentUID(), fix->uid());

        MessageLog log;
        // Emitted directly with a uid the store lacks: the selection is kept and a log line tells
        // of the failure.
        emit wiring->infoManager()->pointLinkActivated(QStringLiteral("LF/ENRT/NOPE"));
        QVERIFY(log.contains("Cannot find UID", "for selection"));
        QCOMPARE(ism->currentUID(), fix->uid());
        wiring.reset(); // the store before the builder's items
    }

    void procedurePageReplacesTheShownTransitions()
    {
        auto wiring = makeWiring();
        DatabaseBuilder db(wiring->database());
        db.airport("LFAA", {45.0, 0.0});
        db.fix("E1", {45.0, 1.0});
        db.fix("L1", {45.4, 1.0});
        // Both procedures use the same runway transition but different fixes, so E1 or L1 in the
        // uids tells whose transitions are shown.
        db.procedure("LFAA", "DEP1", Procedure::SID, {{.transition = "RW09", .fix = "E1", .description = " E  "}});
        db.procedure("LFAA", "DEP2", Procedure::SID, {{.transition = "RW09", .fix = "L1", .description = " E  "}});
        InfoManager* info = wiring->infoManager();
        ProcedureManager* procedures = wiring->procedureManager();

        info->linkTo(QStringLiteral("PROCEDURE>LFAA/DEP1"));
        QVERIFY(procedures->pointuids().join(' ').contains("E1"));
        QStringList shownAtClear;
        // Records what is shown at the moment of clear, which lies within the second linkTo;
        // afterwards only the new state would be visible.
        connect(info, &InfoManager::clear, this, [&] { shownAtClear = procedures->pointuids(); });
        info->linkTo(QStringLiteral("PROCEDURE>LFAA/DEP2"));
        QVERIFY(shownAtClear.isEmpty()); // removed before the new page
        QVERIFY(procedures->pointuids().join(' ').contains("L1"));
        QVERIFY(!procedures->pointuids().join(' ').contains("E1"));
        wiring.reset();
    }

    void quitDuringARouteSearchEndsCleanly()
    {
        auto wiring = makeWiring();
        DatabaseBuilder db(wiring->database());
        db.airport("LFAA", {45.0, 0.0});
        db.airport("LFBB", {45.0, 6.0});
        Point* previous = nullptr;
        for (int i = 1; i <= 5; ++i) {
            Point* fix = db.fix(QStringLiteral("E%1").arg(i), {45.0, double(i)});
            if (previous)
                db.segment(Segment::NONE, Segment::HIGH, previous, fix, "UN1");
            previous = fix;
        }
        Generator* generator = wiring->generator();
        QVERIFY(generator->setDeparture("LFAA"));
        QVERIFY(generator->setArrival("LFBB"));
        // The search holds at its first report until the quit has begun.
        std::atomic<bool> inSearch = false;
        // The direct connection runs the lambda on the thread that emits progress, so the sleep
        // holds the search and not the test. inSearch is atomic because the two threads share it.
        connect(generator, &Router::progress, generator, [&inSearch] {
            inSearch = true;
            QThread::msleep(200);
        }, Qt::DirectConnection);
        generator->start();
        QTRY_VERIFY(inSearch);
        QElapsedTimer timer;
        timer.start();
        // Destroys the generator with a search under way; the tear-down has to end it and return
        // within five seconds.
        wiring.reset();
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    }
};

// The branch comes before the shared test main, so a child never runs the tests. The child gets an
// argument count of 1, which hides "--start" from the application.
int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--start") == 0)
        return startAndReportEvents(1, argv);
    return navquillTestMain(argc, argv, []() -> QObject* { return new TestWiring; });
}

#include "tst_wiring.moc"
