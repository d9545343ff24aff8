/*
 * Plays two roles with one executable, and main() picks the role by an environment variable. The
 * parent runs TourVerdict, whose initTestCase() builds a throwaway profile, starts the same binary
 * as the child and waits for its end. The child runs the program in runChild(), with TourDriver
 * working its window from inside the event loop. The two meet only in files below the root folder
 * and in the exit code, so whatever the parent is to judge has to be written there before the
 * child ends.
 */
#include "app/application.h"
#include "support/logchecker.h"
#include "support/networkguard.h"
#include "support/testenvironment.h"
#include "support/testmain.h"
#include "tour/tourdriver.h"
#include "tour/tourservers.h"
#include "tour/tourworld.h"
#include "utility/settings.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

// The whole program tried as a user would. The test starts the program in
// a child process (the program as main runs it, plus a driver started from
// its event loop) with a fresh profile, then judges the run: each step's
// result, the exit, the network, the log and the weather key.
namespace {

// Its presence alone selects the child role; the value is not looked at.
const char* const ChildVariable = "NAVQUILL_TOUR_CHILD";
const char* const RootVariable = "NAVQUILL_TOUR_ROOT";
// Both processes use this folder: the parent empties it before the child starts and adds its
// artefacts after the child has ended.
const QString Pictures = QStringLiteral(NAVQUILL_TOUR_FOLDER);

// A missing file reads as an empty one, so a caller to whom the difference matters has to check
// for the file itself.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// An empty text still creates the file, which is how the child shows that it got as far as writing
// its record.
void writeText(const QString& path, const QString& text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file.write(text.toUtf8());
}

// Addresses the program hands to a browser: none may leave.
class BrowserCatcher : public QObject
{
    Q_OBJECT

public:
    QStringList urls;

public slots:
    // Called by name, so the name and the QUrl parameter have to match the "open" passed to
    // setUrlHandler().
    void open(const QUrl& url) { urls << url.toString(); }
};

// Returns the program's own exit code, 90 if a server cannot listen, or normally 3 if the steps
// ended without a click on Quit. The parent accepts only 0.
int runChild(int argc, char** argv)
{
    const QString root = qEnvironmentVariable(RootVariable);
    // The home folder is the one the parent put into HOME, so the installation lands in the
    // temporary profile.
    const TourWorld::Counts counts = TourWorld::writeXPlane(QDir::homePath() + QStringLiteral("/X-Plane 12"));

    Application::setIdentity();
    Application application(argc, argv);
    NetworkGuard* guard = NetworkGuard::install();
    BrowserCatcher browser;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");

    TourServers servers;
    if (!servers.listen())
        return 90;
    TestEnvironment::applyTestProfile();
    // These follow applyTestProfile() so that they have the last word over anything it sets.
    Settings::setString(QStringLiteral("map/tileProvidersUrl"), servers.tiles.url(QStringLiteral("/osm/")).toString());
    Settings::setString(QStringLiteral("map/weatherTilesUrl"), servers.weather.url(QStringLiteral("/")).toString());
    Settings::setString(QStringLiteral("map/weatherApiKey"), TourWorld::WeatherKey);
    Settings::setString(QStringLiteral("ui/metarUrl"), servers.metar.url(QStringLiteral("/")).toString());
    // The file dialogs start in the profile's home, never in the root folder.
    Settings::setString(QStringLiteral("document/lastFolder"), QDir::homePath());

    TourDriver driver(&application, &servers, counts, Pictures);
    // The timer fires once the event loop runs, so the whole tour happens inside
    // application.run(). The captured locals are still alive then, because run() has to return
    // before this function can.
    QTimer::singleShot(0, &driver, [&] {
        // The test framework takes the messages over: the program's log keeps them.
        QtMessageHandler programLog = qInstallMessageHandler(nullptr);
        // Installing a null handler is the way to learn the current one, so it is put back at
        // once.
        qInstallMessageHandler(programLog);
        driver.setProgramLog(programLog);
        // The first entry stands for the program name. Of the two outputs, steps.txt is what
        // readSteps() parses, and the dash is standard output, which the parent collects in
        // child.txt.
        const QStringList arguments{QStringLiteral("tour"), QStringLiteral("-o"), root + QStringLiteral("/steps.txt,txt"),
                                    QStringLiteral("-o"), QStringLiteral("-,txt")};
        QTest::qExec(&driver, arguments);
        // After Quit the program ends by itself. Otherwise nothing would stop the event loop, and
        // the parent would wait until its limit.
        if (driver.quitClicked())
            writeText(root + QStringLiteral("/quit.txt"), QString::number(driver.quitTime()));
        else
            QCoreApplication::exit(3);
    });
    const int code = application.run();
    // The handlers point to the local browser object, so they are taken back while it still
    // exists.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    writeText(root + QStringLiteral("/guard.txt"), guard->violations().join(QLatin1Char('\n')));
    writeText(root + QStringLiteral("/browser.txt"), browser.urls.join(QLatin1Char('\n')));
    return code;
}

} // namespace

// Reports the child's steps under their own names and adds checks on the run as a whole. QtTest
// runs the slots in the order they are declared and skips the rest if initTestCase() fails, so the
// later ones can count on a finished child.
class TourVerdict : public QObject
{
    Q_OBJECT

    struct Step
    {
        // The result word of the test log, such as PASS or FAIL!; empty until a result line has
        // been read.
        QString status;
        QString message;
    };

    // The folder is deleted together with this object, so whatever should outlast the run has to
    // be copied out.
    QTemporaryDir m_profile;
    QString m_root;
    // Crash and -1 are the starting values, so a child that never ran cannot pass for one that
    // ended well.
    QProcess::ExitStatus m_exitStatus = QProcess::CrashExit;
    int m_exitCode = -1;
    qint64 m_endTime = 0;
    QHash<QString, Step> m_steps;

    // Lies below the XDG_DATA_HOME that initTestCase() gives the child.
    QString logPath() const { return m_root + QStringLiteral("/data/Corvane/Navquill/Navquill.log"); }
    QString xplane() const { return m_root + QStringLiteral("/home/X-Plane 12"); }

    // Turns the child's text log into one Step per function. A line with "PASS   :
    // TourDriver::step01_start()" gives the key step01_start with the status PASS and an empty
    // message.
    void readSteps()
    {
        static const QRegularExpression result(QStringLiteral("^(PASS|FAIL!|SKIP|XFAIL|XPASS|BPASS|BFAIL)\\s*: \\w+::(\\w+)\\(\\)\\s*(.*)$"));
        const QStringList lines = readText(m_root + QStringLiteral("/steps.txt")).split(QLatin1Char('\n'));
        QString last;
        for (const QString& line : lines) {
            const QRegularExpressionMatch match = result.match(line);
            if (match.hasMatch()) {
                last = match.captured(2);
                Step& step = m_steps[last];
                // A failure outranks the PASS of the same function's cleanup.
                if (step.status.isEmpty() || match.captured(1) == QLatin1String("FAIL!"))
                    step = {match.captured(1), match.captured(3)};
            } else if (line.startsWith(QLatin1String("   ")) && !last.isEmpty()) {
                // Indented lines, such as Actual, Expected and Loc, continue the last result and
                // are joined to its message.
                m_steps[last].message += QLatin1Char(' ') + line.trimmed();
            }
        }
    }

    // Anything but PASS and SKIP counts as a failure, an expected failure too. The macros return
    // from this helper only, so a step slot should do nothing after calling it.
    void verdictOf(const char* step)
    {
        const auto found = m_steps.constFind(QLatin1String(step));
        if (found == m_steps.constEnd())
            QFAIL(qPrintable(QStringLiteral("the step %1 did not run").arg(QLatin1String(step))));
        if (found->status == QLatin1String("SKIP"))
            QSKIP(qPrintable(found->message));
        if (found->status != QLatin1String("PASS"))
            QFAIL(qPrintable(QStringLiteral("%1 failed: %2").arg(QLatin1String(step), found->message)));
    }

    // Exports, the PDF, the plan file and the log, kept beside the pictures.
    void keepArtefacts()
    {
        QStringList files{logPath()};
        QDirIterator it(m_root + QStringLiteral("/home"), {QStringLiteral("*.fms"), QStringLiteral("*.gpx"),
                                                           QStringLiteral("*.pdf"), QStringLiteral("*.fpxml")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        // Files are stored flat under their bare names, so a later file replaces an earlier one of
        // the same name. The old target goes first because QFile::copy() does not overwrite.
        for (const QString& file : std::as_const(files)) {
            const QString target = Pictures + QLatin1Char('/') + QFileInfo(file).fileName();
            QFile::remove(target);
            QFile::copy(file, target);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_profile.isValid());
        m_root = m_profile.path();
        // Emptied before the child runs, so that pictures of an earlier run cannot pass for new
        // ones.
        QDir(Pictures).removeRecursively();
        QVERIFY(QDir().mkpath(Pictures));
        for (const char* folder : {"/home", "/config", "/data", "/cache", "/state", "/runtime"})
            QVERIFY(QDir().mkpath(m_root + QLatin1String(folder)));
        // The runtime folder has to belong to the user alone; Qt warns about other permissions.
        QVERIFY(QFile::setPermissions(m_root + QStringLiteral("/runtime"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Left in place, these would let the machine's desktop, style or system-wide settings into
        // the child.
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID",
                                 "KDE_FULL_SESSION", "QT_QPA_PLATFORMTHEME", "QT_QUICK_CONTROLS_STYLE",
                                 "QT_QUICK_BACKEND", "NAVQUILL_TEST_ROOT", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"})
            env.remove(QLatin1String(name));
        // From here on the child's home, settings, data and cache all lie below the root, where
        // the checks look for them.
        env.insert(QStringLiteral("HOME"), m_root + QStringLiteral("/home"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_root + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_root + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), m_root + QStringLiteral("/state"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root + QStringLiteral("/runtime"));
        // Away from UTC: the departure time must not follow the machine's zone.
        env.insert(QStringLiteral("TZ"), QLatin1String(TourWorld::TimeZone));
        // Needs an X display. OpenGL is then drawn in software, so the picture does not depend on
        // a graphics card.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
        env.insert(QStringLiteral("QTEST_DISABLE_CORE_DUMP"), QStringLiteral("1"));
        env.insert(QLatin1String(ChildVariable), QStringLiteral("1"));
        env.insert(QLatin1String(RootVariable), m_root);

        QProcess child;
        child.setProcessEnvironment(env);
        // Both channels go straight to a file, so the child cannot block on a full pipe while the
        // parent only waits.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.setStandardOutputFile(m_root + QStringLiteral("/child.txt"));
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        // The limit of 270 s stays below the 300 s QtTest allows a function by default. The second
        // wait collects the killed child, whose exit then counts as a crash.
        if (!child.waitForFinished(270000)) {
            child.kill();
            child.waitForFinished();
        }
        // Taken before the logs are parsed and files copied, so that this work does not count as
        // time the program took to end.
        m_endTime = QDateTime::currentMSecsSinceEpoch();
        m_exitStatus = child.exitStatus();
        m_exitCode = child.exitCode();
        std::fputs(qPrintable(readText(m_root + QStringLiteral("/child.txt"))), stdout);
        readSteps();
        keepArtefacts();
    }

    void step01_start() { verdictOf("step01_start"); }
    void step02_import() { verdictOf("step02_import"); }
    void step03_search() { verdictOf("step03_search"); }
    void step04_plan() { verdictOf("step04_plan"); }
    void step05_generator() { verdictOf("step05_generator"); }
    void step06_weather() { verdictOf("step06_weather"); }
    void step07_export() { verdictOf("step07_export"); }
    void step08_print() { verdictOf("step08_print"); }
    void step09_quit() { verdictOf("step09_quit"); }

    void endedCleanly()
    {
        QCOMPARE(m_exitStatus, QProcess::NormalExit);
        QCOMPARE(m_exitCode, 0);
        const QString quit = readText(m_root + QStringLiteral("/quit.txt"));
        QVERIFY2(!quit.isEmpty(), "Quit was never clicked");
        // Both times have to be milliseconds since the epoch. With Quit at 1000, an end at 16000
        // still passes and one at 16001 fails.
        QVERIFY2(m_endTime - quit.toLongLong() <= 15000, "the program took more than 15 s to end after Quit");
    }

    void nothingLeftTheMachine()
    {
        // Checked first, since a missing record would read as empty and look like a run without
        // violations. The comparisons with an empty string put any address found into the failure
        // message.
        QVERIFY2(QFile::exists(m_root + QStringLiteral("/guard.txt")), "the child wrote no network record");
        QCOMPARE(readText(m_root + QStringLiteral("/guard.txt")), QString());
        QCOMPARE(readText(m_root + QStringLiteral("/browser.txt")), QString());
    }

    void logIsClean()
    {
        const QString log = readText(logPath());
        // An empty log holds no problems either, so it has to fail on its own.
        QVERIFY2(!log.isEmpty(), "no log");
        const LogChecker checker = LogChecker::fromFile(QStringLiteral(NAVQUILL_SOURCE_DIR "/tests/tour/allowed-warnings.txt"));
        QVERIFY2(checker.error().isEmpty(), qPrintable(checker.error()));
        const QStringList problems = checker.problems(log.split(QLatin1Char('\n')));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Looks for the key in the log and in the names as well as the raw bytes of all cached files,
    // hidden ones included, since a cache entry can carry the address it was fetched from.
    void weatherKeyKept()
    {
        const QByteArray key = TourWorld::WeatherKey.toLatin1();
        QVERIFY(!readText(logPath()).contains(TourWorld::WeatherKey));
        QDirIterator it(m_root + QStringLiteral("/cache"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QVERIFY2(!path.contains(TourWorld::WeatherKey), qPrintable(path));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains(key), qPrintable(path));
        }
    }
};

int main(int argc, char** argv)
{
    // The role is settled before any test setup runs, and the program gets just its own name as
    // argument.
    if (qEnvironmentVariableIsSet(ChildVariable))
        return runChild(1, argv);
    return navquillTestMain(argc, argv, []() -> QObject* { return new TourVerdict; });
}

#include "tst_tour.moc"
