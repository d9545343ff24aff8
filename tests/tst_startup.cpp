/*
 * Tests whole program starts from the outside. The executable has two roles: without arguments of
 * its own it runs the tests, and with "--start" it becomes the application for one scenario. A
 * test calls start(), which runs this same file as a child process, and then judges the exit code
 * and what the child left in the log, the settings and the cache folder. Checks that need the live
 * QML context run inside the child and come back as exit code 0 or 3.
 */
#include "airplane/airplanelistmodel.h"
#include "app/application.h"
#include "flightplan/generator.h"
#include "flightplan/printmanager.h"
#include "presentation/infomanager.h"
#include "presentation/xpconnect.h"
#include "support/childprocess.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

#include <cstring>

// Each start runs in a child process of this executable ("--start SCENARIO"),
// with the test's private profile, exactly as the program would start.
namespace {

// Builds the application, queues one action for the scenario and enters the event loop. A zero
// timer fires only once the loop runs; calling exit() before that would have no effect. A name
// without a branch, such as "quit", ends in the last else and exits with 0.
int startScenario(int argc, char** argv, const char* scenario)
{
    Application::setIdentity();
    // This scenario has no branch of its own further down and so queues an exit with 0. A non-zero
    // code from it therefore has to come from the failed load.
    const bool missingRoot = std::strcmp(scenario, "missing-root") == 0;
    Application application(argc, argv,
        missingRoot ? QUrl(QStringLiteral("qrc:/qml/app/NoSuchWindow.qml")) : Application::defaultRootDocument());
    if (std::strcmp(scenario, "exit7") == 0)
        QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
    else if (std::strcmp(scenario, "simulator-link") == 0)
        QTimer::singleShot(0, [&application] {
            const QVariant link = application.engine()->rootContext()->contextProperty(QStringLiteral("xpconnect"));
            // The cast gives null both for a missing context property and for an object of another
            // class, so either case ends in exit code 3.
            const auto* xpconnect = qobject_cast<XpConnect*>(link.value<QObject*>());
            QCoreApplication::exit(xpconnect != nullptr && xpconnect->state() == 0 ? 0 : 3);
        });
    else if (std::strcmp(scenario, "document") == 0)
        QTimer::singleShot(0, [&application] {
            const QObject* document = application.engine()->rootContext()->contextProperty("document").value<QObject*>();
            QCoreApplication::exit(document != nullptr && document->property("name") == "untitled.fpxml" ? 0 : 3);
        });
    else if (std::strcmp(scenario, "generator") == 0)
        QTimer::singleShot(0, [&application] {
            const QVariant object = application.engine()->rootContext()->contextProperty(QStringLiteral("generator"));
            const auto* generator = qobject_cast<Generator*>(object.value<QObject*>());
            QCoreApplication::exit(generator != nullptr && !generator->isBusy() ? 0 : 3);
        });
    else if (std::strcmp(scenario, "airplane-change") == 0)
        QTimer::singleShot(0, [&application] {
            // Another airplane recomputes the published plan.
            const bool published = application.engine()->rootContext()->contextProperty("flightplan").value<QObject*>();
            // Picks 1 when the current index is 0, and 0 otherwise, so the index really changes.
            // The parent looks for the resulting log line, while the exit code tells only whether
            // a plan had been published beforehand.
            AirplaneListModel::instance()->setCurrentIndex(AirplaneListModel::instance()->getCurrentIndex() == 0 ? 1 : 0);
            QCoreApplication::exit(published ? 0 : 3);
        });
    else if (std::strcmp(scenario, "print") == 0)
        QTimer::singleShot(0, [&application] {
            const QObject* offered = application.engine()->rootContext()->contextProperty("printManager").value<QObject*>();
            // Comparing the pointers proves that the QML gets the very instance the singleton
            // accessor returns, and not a second one.
            QCoreApplication::exit(offered != nullptr && offered == PrintManager::instanceOrNull() ? 0 : 3);
        });
    else if (std::strcmp(scenario, "presentation") == 0)
        QTimer::singleShot(0, [&application] {
            // The presentation services are offered and wired; "theme" comes from the map view.
            QQmlContext* context = application.engine()->rootContext();
            bool offered = true;
            // The result is accumulated, so a single missing service turns it false for good.
            for (const char* name : {"ism", "infoManager", "procedureManager", "themeManager"})
                offered = offered && context->contextProperty(QLatin1String(name)).value<QObject*>() != nullptr;
            auto* info = qobject_cast<InfoManager*>(context->contextProperty("infoManager").value<QObject*>());
            // The guard keeps the signals from being sent through a null pointer; the exit code
            // below reports that case as a failure.
            if (info != nullptr) {
                // Heard by the selection and the procedure display, whose warnings reach the log.
                emit info->pointLinkActivated(QStringLiteral("NO/SUCH/POINT"));
                emit info->displayProcedure(QStringLiteral("NOSUCH/PROC"));
            }
            const bool themed = context->contextProperty("theme").value<QObject*>() != nullptr;
            QCoreApplication::exit(offered && info != nullptr && themed ? 0 : 3);
        });
    else
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    // run() hands back the code given to exit(), and main() returns it as the exit code of the
    // process.
    return application.run();
}

// Runs this same executable again with the two arguments that main() looks for, and returns how
// the child ended.
ChildProcess::Result start(const QString& scenario)
{
    return ChildProcess::runProgram(QCoreApplication::applicationFilePath(), {QStringLiteral("--start"), scenario});
}

// Reads the log the last child left behind. A file that cannot be opened gives an empty list, so a
// caller has to check the size before it uses an index.
QStringList logLines()
{
    QFile file(TestEnvironment::dataFolder() + QStringLiteral("/Navquill.log"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The line break at the end of the file yields one empty element after the split: "a\nb\n"
    // gives "a", "b" and "". That element is dropped; an empty file thus gives an empty list.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The message part of a log line, after the time and the level.
QString message(const QString& line)
{
    // "12:34:56 Info: text" becomes "text". A line of another form is kept and marked, so that a
    // failing comparison shows it in full.
    static const QRegularExpression prefix(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d (Debug|Info|Warning|Critical|Fatal): "));
    const auto match = prefix.match(line);
    return match.hasMatch() ? line.mid(match.capturedLength()) : QStringLiteral("<malformed> ") + line;
}

// Creates the file and its missing parent folders. A failing QVERIFY leaves only this helper: the
// test is marked as failed, but its caller goes on.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void exitCodeOfTheEventLoop()
    {
        // 7 is neither the 0 nor the 3 of the other scenarios, so it can only have travelled from
        // exit() through the event loop and main().
        const auto result = start("exit7");
        QCOMPARE(result.exitStatus, QProcess::NormalExit);
        QCOMPARE(result.exitCode, 7);
    }

    void logOrderAndFormat()
    {
        const auto result = start("quit");
        QCOMPARE(result.exitCode, 0);
        const QStringList lines = logLines();
        // Indexes 0 to 20 are used directly below; this check returns from the test before a short
        // log could be read out of bounds.
        QVERIFY(lines.size() >= 21);
        QStringList messages;
        for (const QString& line : lines)
            messages << message(line);

        QCOMPARE(messages[0], QStringLiteral("\"Navquill\" \"4.10.0\""));
        const char* sysinfo[] = {"buildAbi", "buildCpuArchitecture", "currentCpuArchitecture", "kernelType",
                                 "kernelVersion", "machineHostName", "prettyProductName", "productType",
                                 "productVersion"};
        // The nine system lines take the places 1 to 9, in the order of the array.
        for (int i = 0; i < 9; ++i)
            QVERIFY2(messages[1 + i].startsWith(QStringLiteral("  - QSysInfo::%1 \"").arg(QLatin1String(sysinfo[i]))),
                     qPrintable(messages[1 + i]));
        const QRegularExpression attribute(QStringLiteral("^  - QCoreApplication::AA_\\w+ (true|false)$"));
        // The eight attribute lines take the places 10 to 17. Their form is checked for all of
        // them, the name only for the first and the last, which fixes where the block begins and
        // ends.
        for (int i = 10; i < 18; ++i)
            QVERIFY2(attribute.match(messages[i]).hasMatch(), qPrintable(messages[i]));
        QVERIFY(messages[10].startsWith("  - QCoreApplication::AA_Use96Dpi "));
        QVERIFY(messages[17].startsWith("  - QCoreApplication::AA_ShareOpenGLContexts "));
        QVERIFY2(QRegularExpression("^SSL (true|false) \".*\" \".*\"$").match(messages[18]).hasMatch(), qPrintable(messages[18]));
        const QString cache = QStringLiteral("\"%1\"").arg(TestEnvironment::cacheFolder());
        QCOMPARE(messages[19], QStringLiteral("Cleared osmproviders cache in ") + cache);
        QCOMPARE(messages[20], QStringLiteral("Cleared weather tile cache in ") + cache);
        // The level is looked up in the raw line, because message() has cut it off.
        QVERIFY(lines[0].contains(" Info: "));

        // indexOf() returns -1 when no line matches, so the comparison with 20 rejects a missing
        // line as well as one that comes too early.
        const int font = messages.indexOf(QRegularExpression("^Loading font awesome solid (true|false)$"));
        QVERIFY(font > 20);
        QVERIFY(lines[font + 1].contains(" Debug: QList("));
        // The opening line goes to the error output, not into the file.
        QVERIFY(!lines.join('\n').contains("Log file opened in"));
    }

    void secondStartLeavesOnlyItsOwnLines()
    {
        QCOMPARE(start("quit").exitCode, 0);
        QCOMPARE(start("quit").exitCode, 0);
        // The opening line occurs once per start, so a log that was appended to would hold it
        // twice.
        QCOMPARE(logLines().filter("\"Navquill\" \"4.10.0\"").size(), 1);
    }

    void mapCachesCleared()
    {
        const QString cache = TestEnvironment::cacheFolder();
        // Only the providers folder below the background maps goes, while the tiles beside it
        // stay; the three weather folders go entirely.
        const QStringList removed{"/map/background/providers/osm.json", "/map/clouds_new/1/2/3.png",
                                  "/map/precipitation_new/1.png", "/map/wind_new/a/b.png"};
        const QStringList kept{"/map/background/tiles/1/2/3.png", "/map/background/other.txt",
                               "/map/temp_new/1.png", "/other/file.txt"};
        for (const QString& path : removed + kept)
            touch(cache + path);

        QCOMPARE(start("quit").exitCode, 0);
        // The folders themselves are asked for, not just the files in them.
        for (const char* folder : {"/map/background/providers", "/map/clouds_new", "/map/precipitation_new", "/map/wind_new"})
            QVERIFY2(!QFileInfo::exists(cache + QLatin1String(folder)), folder);
        for (const QString& path : kept)
            QVERIFY2(QFileInfo::exists(cache + path), qPrintable(path));
    }

    // Neither value is an absolute path, so used as it stands it could lead to a folder that
    // depends on the current directory.
    void unusableCacheFolderIsSkipped_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("empty") << QString();
        QTest::newRow("relative") << QStringLiteral("cache");
    }

    void unusableCacheFolderIsSkipped()
    {
        QFETCH(QString, folder);
        const QString work = TestEnvironment::rootFolder() + QStringLiteral("/cwd");
        // Bait for a careless join: from this working directory "cache" would lead to the first
        // file, and a bare "map/wind_new" to the second.
        touch(work + "/cache/map/wind_new/tile.png");
        touch(work + "/map/wind_new/tile.png");
        const QString previous = QDir::currentPath();
        QDir::setCurrent(work);
        // An announced message that does not arrive fails the test, so this also demands the
        // warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No usable cache folder"));
        const bool cleared = Application::clearMapCaches(folder);
        // The old directory is restored before the first QVERIFY, since a failing one returns at
        // once and would leave later tests in the wrong place.
        QDir::setCurrent(previous);
        QVERIFY(!cleared);
        QVERIFY(QFileInfo::exists(work + "/cache/map/wind_new/tile.png"));
        QVERIFY(QFileInfo::exists(work + "/map/wind_new/tile.png"));
    }

    void programFolderStoredAtEveryStart()
    {
        {
            // The inner block destroys the QSettings object, which writes the value out before the
            // child starts.
            QSettings settings;
            settings.setValue("path", "/somewhere/else");
        }
        QCOMPARE(start("quit").exitCode, 0);
        QSettings settings;
        // sync() picks up what another process has written in the meantime.
        settings.sync();
        // Child and parent are the same executable, so their program folders are equal.
        QCOMPARE(settings.value("path").toString(), QCoreApplication::applicationDirPath());
    }

    // The airplane list exists once the subsystems are created: a first start stores the built-ins.
    void airplaneListStoredAtFirstStart()
    {
        {
            QSettings settings;
            // Removing the group name also removes the keys below it, so the child finds no stored
            // list.
            settings.remove("airplanes");
        }
        QCOMPARE(start("quit").exitCode, 0);
        QSettings settings;
        settings.sync();
        QVERIFY(settings.value("airplanes/list").toString().contains("<airplanes count=\"35\">"));
        QCOMPARE(logLines().filter(" Info: Inserted 35 new airplanes from defaults").size(), 1);
    }

    // The simulator link is offered to the QML, not connected until asked.
    void simulatorLinkOffered()
    {
        QCOMPARE(start("simulator-link").exitCode, 0);
    }

    void presentationServicesOffered()
    {
        QCOMPARE(start("presentation").exitCode, 0);
        const QString log = logLines().join('\n');
        // These warnings prove that the two signals sent inside the child had listeners; its exit
        // code cannot show that.
        QVERIFY(log.contains("Cannot find UID \"NO/SUCH/POINT\" for selection"));
        QVERIFY(log.contains("Procedure with UID \"NOSUCH/PROC\" not found in database!"));
    }

    void printManagerOffered()
    {
        QCOMPARE(start("print").exitCode, 0);
    }

    void documentOffered()
    {
        QCOMPARE(start("document").exitCode, 0);
    }

    void generatorOffered()
    {
        QCOMPARE(start("generator").exitCode, 0);
    }

    void planFollowsTheAirplane()
    {
        const auto result = start("airplane-change");
        QCOMPARE(result.exitCode, 0);
        QStringList messages;
        for (const QString& line : logLines())
            messages << message(line);
        // Exactly one match: no line would mean the plan ignored the change, two that it was
        // recomputed twice.
        QCOMPARE(messages.filter(QRegularExpression("^Airplane changed \".+\" updating flighplan$")).size(), 1);
    }

    void missingRootDocumentFailsTheStart()
    {
        const auto result = start("missing-root");
        // A crash would also give a failed start, so the child must have ended on its own.
        QCOMPARE(result.exitStatus, QProcess::NormalExit);
        QVERIFY(result.exitCode != 0);
        const QString log = logLines().join('\n');
        QVERIFY(log.contains("NoSuchWindow.qml"));
        QVERIFY(log.contains("Cannot load the main window"));
    }
};

int main(int argc, char** argv)
{
    // The test switch is handled before any test code runs. The application is given an argument
    // count of 1 and so sees only the program name, while the scenario is passed separately.
    if (argc >= 3 && std::strcmp(argv[1], "--start") == 0)
        return startScenario(1, argv, argv[2]);
    return navquillTestMain(argc, argv, []() -> QObject* { return new TestStartup; });
}

#include "tst_startup.moc"
