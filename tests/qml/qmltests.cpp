#include "app/wiring.h"
#include "database/database.h"
#include "items/boundary.h"
#include "items/paintlight.h"
#include "database/netloader.h"
#include "items/airport.h"
#include "items/point.h"
#include "items/runway.h"
#include "items/segment.h"
#include "items/startup.h"
#include "items/taxiname.h"
#include "items/taxiway.h"
#include "location/tileproviderrepository.h"
#include "presentation/thememanager.h"
#include "support/databasebuilder.h"
#include "support/loopbackhttpserver.h"
#include "support/networkguard.h"
#include "support/shownmenus.h"
#include "support/testenvironment.h"
#include "utility/ganalytics.h"
#include "utility/settings.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlFileSelector>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QtQuickTest>

#include <functional>
#include <memory>

// Stands in for the usage-statistics client: records every event.
class UsageRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList events READ events)
    Q_PROPERTY(int flushes READ flushes)
    Q_PROPERTY(QVariantList enables READ enables)

public:
    QVariantList events() const { return m_events; }
    int flushes() const { return m_flushes; }
    // Every switch of the sending, in order.
    QVariantList enables() const { return m_enables; }

public slots:
    void sendEvent(const QString& name, const QString& location, const QString& title, const QVariantMap& params)
    {
        m_events.append(QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("location"), location},
                                    {QStringLiteral("title"), title}, {QStringLiteral("params"), params}});
    }
    void flush() { ++m_flushes; }
    void enable(bool on) { m_enables.append(on); }
    void clear()
    {
        m_events.clear();
        m_enables.clear();
        m_flushes = 0;
    }

private:
    QVariantList m_events;
    QVariantList m_enables;
    int m_flushes = 0;
};

// What the QML tests cannot do by themselves: files, a loopback web server,
// the browser calls and the log lines of the code under test.
class TestHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList openedUrls READ openedUrls)

public:
    TestHelper()
    {
        s_helper = this;
        // Browser calls land here instead of a browser.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        m_server.listen();
    }
    ~TestHelper() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        if (m_recording)
            qInstallMessageHandler(s_previousHandler);
        s_helper = nullptr;
    }

    QStringList openedUrls() const { return m_openedUrls; }

    Q_INVOKABLE QString tempFolder(const QString& name)
    {
        const QString path = TestEnvironment::rootFolder() + QStringLiteral("/qml/") + name;
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        return path;
    }
    Q_INVOKABLE QString artefactFolder()
    {
        const QString path = QStringLiteral(NAVQUILL_BUILD_DIR "/artefacts");
        QDir().mkpath(path);
        return path;
    }
    Q_INVOKABLE bool writeText(const QString& path, const QString& text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(text.toUtf8());
        return file.commit();
    }
    Q_INVOKABLE QString readText(const QString& path) { return QString::fromUtf8(fileBytes(path)); }
    // The first bytes of a file in hexadecimal, empty when it cannot be read.
    Q_INVOKABLE QString head(const QString& path, int bytes)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.read(bytes).toHex()) : QString();
    }
    // A point of the test store (region LF, en route); its UID comes back.
    Q_INVOKABLE QString addPoint(int type, double latitude, double longitude, const QString& code,
                                 const QString& name = QString())
    {
        return m_addPoint ? m_addPoint(type, QGeoCoordinate(latitude, longitude), code, name) : QString();
    }
    std::function<QString(int, const QGeoCoordinate&, const QString&, const QString&)> m_addPoint;


    // An airport of the test store; its UID is its code.
    Q_INVOKABLE QString addAirport(double latitude, double longitude, const QString& code)
    {
        return m_addAirport ? m_addAirport(QGeoCoordinate(latitude, longitude), code) : QString();
    }
    std::function<QString(const QGeoCoordinate&, const QString&)> m_addAirport;

    // A segment between two points made by addPoint; its UID comes back.
    Q_INVOKABLE QString addSegment(int direction, int type, const QString& from, const QString& to,
                                   const QString& route, int minLevel, int maxLevel)
    {
        return m_addSegment ? m_addSegment(direction, type, from, to, route, minLevel, maxLevel) : QString();
    }
    std::function<QString(int, int, const QString&, const QString&, const QString&, int, int)> m_addSegment;

    // Airport ground items of the test store. A runway from its two
    // thresholds, extended by the same length beyond each; its UID comes back.
    Q_INVOKABLE QString addRunway(const QString& airport, double latitude1, double longitude1, const QString& code1,
                                  double latitude2, double longitude2, const QString& code2, int surface,
                                  bool centerLights, double extension, double width)
    {
        return m_addGround ? m_addGround(new Runway(airport, QGeoCoordinate(latitude1, longitude1), code1,
                                                    QGeoCoordinate(latitude2, longitude2), code2, surface,
                                                    centerLights ? 1 : 0, 0, float(extension), float(extension),
                                                    float(width)))
                           : QString();
    }
    // A boundary, a taxiway of the surface code or a painted line of the
    // line and light codes, through [latitude, longitude] pairs.
    Q_INVOKABLE void addBoundary(const QVariantList& path) { addPath(new Boundary(), path, true); }
    Q_INVOKABLE void addTaxiway(int surface, const QVariantList& path) { addPath(new Taxiway(surface), path, true); }
    Q_INVOKABLE void addPaintlight(const QVariantList& codes, const QVariantList& path)
    {
        auto* paintlight = new Paintlight();
        for (const QVariant& code : codes)
            paintlight->addCode(code.toInt());
        addPath(paintlight, path, false);
    }
    Q_INVOKABLE void addTaxiname(double latitude, double longitude, int direction, const QString& name, double heading)
    {
        if (m_addGround)
            m_addGround(new Taxiname(QGeoCoordinate(latitude, longitude), direction, QLatin1Char('C'), name, heading));
    }
    Q_INVOKABLE void addStartup(double latitude, double longitude, const QString& name, double heading)
    {
        if (m_addGround)
            m_addGround(new Startup(Startup::Gate, Startup::Jets, QGeoCoordinate(latitude, longitude), name,
                                    float(heading)));
    }
    // Takes the item into the store and gives its UID.
    std::function<QString(BaseItem*)> m_addGround;

    // A procedure of the test store; each leg either the UID of a point made
    // by addPoint (transition ALL, track to that fix) or a {transition, fix}
    // with an optional pathTerminator (Record's, TF when absent). Its UID
    // comes back.
    Q_INVOKABLE QString addProcedure(const QString& terminal, const QString& name, int type, const QVariantList& legs)
    {
        return m_addProcedure ? m_addProcedure(terminal, name, type, legs) : QString();
    }
    std::function<QString(const QString&, const QString&, int, const QVariantList&)> m_addProcedure;

    Q_INVOKABLE bool exists(const QString& path) { return QFile::exists(path); }
    Q_INVOKABLE QStringList files(const QString& folder) { return QDir(folder).entryList(QDir::Files); }

    Q_INVOKABLE QString serverUrl(const QString& path) { return m_server.url(path).toString(); }
    Q_INVOKABLE void serve(const QString& path, int status, const QString& body)
    {
        m_server.setAnswer(path.toUtf8(), status, body.toUtf8(), "text/html; charset=utf-8");
    }
    Q_INVOKABLE int requestCount(const QString& path) { return m_server.requestCount(path.toUtf8()); }
    Q_INVOKABLE void serveTiles(const QString& prefix, int tileSize = 256)
    {
        m_server.serveTiles(prefix.toUtf8(), LoopbackHttpServer::Answer::Normal, tileSize);
    }
    Q_INVOKABLE void clearRequests() { m_server.clearRequests(); }
    // The built-in tile sources' requests, under this folder of loopback.
    Q_INVOKABLE void setBuiltInTileFolder(const QString& url)
    {
        TileProviderRepository::setBuiltInHostOverride(QUrl(url));
    }
    // Path and query, and one header in lower case, of every request so far.
    Q_INVOKABLE QStringList requestPaths(const QString& header = QString())
    {
        QStringList out;
        for (const LoopbackHttpServer::Request& r : m_server.requests())
            out.append(QString::fromUtf8(header.isEmpty() ? r.path : r.headers.value(header.toUtf8())));
        return out;
    }
    Q_INVOKABLE void setSetting(const QString& key, const QString& value) { Settings::setString(key, value); }
    // Every file under a folder, relative to it.
    Q_INVOKABLE QStringList tree(const QString& folder)
    {
        QStringList out;
        QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            out.append(QDir(folder).relativeFilePath(it.next()));
        return out;
    }
    Q_INVOKABLE bool removeFolder(const QString& path) { return QDir(path).removeRecursively(); }
    Q_INVOKABLE QString cacheFolder() { return TestEnvironment::cacheFolder(); }
    Q_INVOKABLE int requestTotal() { return int(m_server.requests().size()); }
    // An address on loopback where nothing listens.
    Q_INVOKABLE QString refusedUrl() { return QStringLiteral("http://127.0.0.1:9/changelog"); }

    Q_INVOKABLE QStringList messages()
    {
        QMutexLocker lock(&m_mutex);
        return m_messages;
    }
    // Starts recording the log lines (once the test runner has put its own
    // handler in place, to which they still go).
    Q_INVOKABLE void clearMessages()
    {
        QMutexLocker lock(&m_mutex);
        m_messages.clear();
        if (!m_recording) {
            s_previousHandler = qInstallMessageHandler(&TestHelper::handleMessage);
            m_recording = true;
        }
    }
    Q_INVOKABLE void clearOpenedUrls() { m_openedUrls.clear(); }
    Q_INVOKABLE QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE void setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    // Rejects the next modal widget dialog (a print box runs its own loop)
    // once it shows, within five seconds; its class name is kept.
    Q_INVOKABLE void rejectNextModal()
    {
        m_rejectedModal.clear();
        auto* timer = new QTimer(this);
        auto started = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, this, [this, timer, started] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr) {
                m_rejectedModal = QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
            }
            if (dialog != nullptr || ++*started > 100)
                timer->deleteLater();
        });
        timer->start(50);
    }
    Q_INVOKABLE QString rejectedModal() const { return m_rejectedModal; }

    // Real input through the X server: xdotool runs beside the event loop,
    // so the window takes the events with the pauses between them.
    Q_INVOKABLE bool startInput(const QStringList& arguments)
    {
        if (m_input.state() != QProcess::NotRunning)
            return false;
        m_input.setProcessChannelMode(QProcess::ForwardedChannels);
        m_input.start(QStringLiteral("xdotool"), arguments);
        return m_input.waitForStarted(5000);
    }
    Q_INVOKABLE bool inputRunning() const { return m_input.state() != QProcess::NotRunning; }
    Q_INVOKABLE int inputExitCode() const
    {
        return m_input.exitStatus() == QProcess::NormalExit ? m_input.exitCode() : -1;
    }
    // The whole screen as the user sees it, native menus included.
    Q_INVOKABLE bool grabScreen(const QString& path)
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        return screen != nullptr && screen->grabWindow(0).save(path);
    }
    // The entries of the shown native (widget) menus, top one last.
    Q_INVOKABLE QStringList shownMenuEntries()
    {
        QStringList entries;
        for (const QMenu* menu : shownMenus()) {
            for (const QAction* action : menu->actions())
                entries.append(action->text().remove(QLatin1Char('&')));
        }
        return entries;
    }

    // The screen point of a shown native menu's enabled entry, by its text;
    // empty while no such entry shows.
    Q_INVOKABLE QVariantList menuEntryPoint(const QString& text)
    {
        for (const QMenu* menu : shownMenus()) {
            for (QAction* action : menu->actions()) {
                if (action->isEnabled() && action->text().remove(QLatin1Char('&')) == text) {
                    const QPoint at = menu->mapToGlobal(menu->actionGeometry(action).center());
                    return {at.x(), at.y()};
                }
            }
        }
        return {};
    }
    // A helper program's standard output (a PDF's text), empty when it fails.
    Q_INVOKABLE QString run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    Q_INVOKABLE void removeSetting(const QString& key) { QSettings().remove(key); }
    Q_INVOKABLE void applyTestProfile() { TestEnvironment::applyTestProfile(); }

    // Puts a real usage-statistics client in the place of the recorder (or
    // the recorder back), posting to the loopback server under "/collect".
    Q_INVOKABLE QObject* useRealAnalytics(bool on)
    {
        if (on && !m_analytics) {
            m_analytics = std::make_unique<GAnalytics>();
            m_analytics->setClientId(QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
            m_analytics->setMeasurementId(QStringLiteral("G-TEST"));
            m_analytics->setApiSecret(QStringLiteral("test-secret"));
            m_analytics->setEndpoint(m_server.url(QStringLiteral("/collect")));
            m_analytics->setSendInterval(50);
            m_analytics->enable(true);
            m_server.setAnswer("/collect/mp/collect", 204, QByteArray());
        }
        QObject* client = on ? static_cast<QObject*>(m_analytics.get()) : m_recorder;
        QQmlEngine::setObjectOwnership(client, QQmlEngine::CppOwnership);
        m_context->setContextProperty(QStringLiteral("ga"), client);
        return client;
    }

    // A database file above the download minimum, served at path: the
    // current store plus fixes of long random names, in the current cycle.
    // The store and its file are left as they were. Its point count and
    // the SHA-1 of its bytes come back.
    Q_INVOKABLE QVariantMap serveLargerDatabase(const QString& path)
    {
        const QString file = m_database->filePath();
        const QByteArray before = fileBytes(file);
        QByteArray grown;
        int points = 0;
        int segments = 0;
        {
            DatabaseBuilder builder(m_database);
            if (builder.growFileTo(NetLoader::MinimumSize + 1024 * 1024) < 0)
                return {};
            points = Database::pointCount();
            segments = Database::segmentCount();
            grown = fileBytes(file);
            QSaveFile restore(file);
            if (!restore.open(QIODevice::WriteOnly) || restore.write(before) != before.size() || !restore.commit())
                return {};
            // Drops the builder's fixes from the store before they go.
            m_database->load();
        }
        m_server.setAnswer(path.toUtf8(), 200, grown, "application/octet-stream");
        return {{QStringLiteral("points"), points}, {QStringLiteral("segments"), segments},
                {QStringLiteral("sha1"), QString::fromLatin1(QCryptographicHash::hash(grown, QCryptographicHash::Sha1).toHex())}};
    }
    Q_INVOKABLE QString sha1(const QString& path)
    {
        return QString::fromLatin1(QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha1).toHex());
    }

    QQmlContext* m_context = nullptr;
    QObject* m_recorder = nullptr;
    Database* m_database = nullptr;

public slots:
    void openUrl(const QUrl& url) { m_openedUrls.append(url.toString()); }

private:
    void addPath(BezierPath* item, const QVariantList& path, bool closed)
    {
        for (const QVariant& node : path) {
            const QVariantList pair = node.toList();
            if (pair.size() == 2)
                item->addNode(QGeoCoordinate(pair.at(0).toDouble(), pair.at(1).toDouble()), QGeoCoordinate());
        }
        if (closed)
            item->setClosed();
        item->updateBounding();
        if (m_addGround)
            m_addGround(item);
        else
            delete item;
    }

    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (s_helper) {
            QMutexLocker lock(&s_helper->m_mutex);
            s_helper->m_messages.append(text);
        }
        if (s_previousHandler)
            s_previousHandler(type, context, text);
    }

    static inline TestHelper* s_helper = nullptr;
    static inline QtMessageHandler s_previousHandler = nullptr;
    LoopbackHttpServer m_server;
    std::unique_ptr<GAnalytics> m_analytics;
    QStringList m_openedUrls;
    QProcess m_input;
    QString m_rejectedModal;
    QStringList m_messages;
    QMutex m_mutex;
    bool m_recording = false;
};

// The QML tests run the program's own wiring on the test's application
// object and engines, inside the test profile; recorders stand in for the
// usage statistics and the browser.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public:
    QmlTestSetup() { TestEnvironment::prepare(); }

public slots:
    void applicationAvailable()
    {
        TestEnvironment::createSettings();
        TestEnvironment::applyTestProfile();
        NetworkGuard::install();
        m_wiring = std::make_unique<Wiring>();
        m_wiring->createBeforeLog();
        m_wiring->createCommonServices();
        Wiring::startAnalytics();
        m_wiring->createSubsystems();
        m_usage = std::make_unique<UsageRecorder>();
        m_helper = std::make_unique<TestHelper>();
        m_helper->m_recorder = m_usage.get();
        m_helper->m_database = m_wiring->database();
        m_builder = std::make_unique<DatabaseBuilder>(m_wiring->database());
        m_helper->m_addPoint = [this](int type, const QGeoCoordinate& coordinate, const QString& code,
                                      const QString& name) {
            Point* point = m_builder->point(type, coordinate, code, QStringLiteral("ENRT"), QStringLiteral("LF"), name);
            m_points.insert(point->uid(), point);
            QMetaObject::invokeMethod(m_wiring->database(), "invalidateModels");
            return point->uid();
        };
        m_helper->m_addAirport = [this](const QGeoCoordinate& coordinate, const QString& code) {
            Airport* airport = m_builder->airport(code, coordinate, code, QString(), 0);
            m_points.insert(airport->uid(), airport);
            QMetaObject::invokeMethod(m_wiring->database(), "invalidateModels");
            return airport->uid();
        };
        m_helper->m_addSegment = [this](int direction, int type, const QString& from, const QString& to,
                                        const QString& route, int minLevel, int maxLevel) {
            Point* p0 = m_points.value(from);
            Point* p1 = m_points.value(to);
            if (!p0 || !p1)
                return QString();
            const Segment* segment = m_builder->segment(direction, type, p0, p1, route, minLevel, maxLevel);
            QMetaObject::invokeMethod(m_wiring->database(), "invalidateModels");
            return segment->uid();
        };
        m_helper->m_addGround = [this](BaseItem* item) {
            // The builder keeps each item and hands it to the store's adder of its kind.
            if (auto* runway = qobject_cast<Runway*>(item))
                m_builder->add(runway);
            else if (auto* boundary = qobject_cast<Boundary*>(item))
                m_builder->add(boundary);
            else if (auto* taxiway = qobject_cast<Taxiway*>(item))
                m_builder->add(taxiway);
            else if (auto* paintlight = qobject_cast<Paintlight*>(item))
                m_builder->add(paintlight);
            else if (auto* taxiname = qobject_cast<Taxiname*>(item))
                m_builder->add(taxiname);
            else if (auto* startup = qobject_cast<Startup*>(item))
                m_builder->add(startup);
            else {
                delete item;
                return QString();
            }
            QMetaObject::invokeMethod(m_wiring->database(), "invalidateModels");
            return item->uid();
        };
        m_helper->m_addProcedure = [this](const QString& terminal, const QString& name, int type,
                                          const QVariantList& legs) {
            QList<DatabaseBuilder::Leg> made;
            for (const QVariant& value : legs) {
                DatabaseBuilder::Leg l;
                if (value.typeId() == QMetaType::QString) {
                    const Point* fix = m_points.value(value.toString());
                    if (!fix)
                        return QString();
                    l.transition = QStringLiteral("ALL");
                    l.fix = fix->code();
                    l.region = fix->region();
                    l.terminal = fix->terminal();
                } else {
                    const QVariantMap leg = value.toMap();
                    l.transition = leg.value(QStringLiteral("transition"), l.transition).toString();
                    l.fix = leg.value(QStringLiteral("fix")).toString();
                    l.pathTerminator = leg.value(QStringLiteral("pathTerminator"), l.pathTerminator).toInt();
                }
                made.append(l);
            }
            Procedure* procedure = m_builder->procedure(terminal, name, type, made);
            QMetaObject::invokeMethod(m_wiring->database(), "invalidateModels");
            return procedure->uid();
        };
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QQmlContext* context = engine->rootContext();
        m_wiring->setUpQml(context);
        context->setContextProperty(QStringLiteral("ga"), m_usage.get());
        context->setContextProperty(QStringLiteral("testHelper"), m_helper.get());
        m_helper->m_context = context;
        m_wiring->themeManager()->setIndex(0);
        // As the program's engine does: "+linux" variants replace the plain files.
        new QQmlFileSelector(engine, engine);
    }

    void cleanupTestCase()
    {
        m_helper.reset();
        m_usage.reset();
        // The builder's items outlive the store.
        m_wiring.reset();
        m_points.clear();
        m_builder.reset();
        TestEnvironment::destroySettings();
    }

private:
    std::unique_ptr<Wiring> m_wiring;
    std::unique_ptr<DatabaseBuilder> m_builder;
    QHash<QString, Point*> m_points;
    std::unique_ptr<UsageRecorder> m_usage;
    std::unique_ptr<TestHelper> m_helper;
};

// A widgets application object, as in the program (printing and charts need one).
int main(int argc, char** argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    QmlTestSetup setup;
    QApplication app(argc, argv);
    return quick_test_main_with_setup(argc, argv, "navquill", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "qmltests.moc"
