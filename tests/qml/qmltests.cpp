#include "app/wiring.h"
#include "database/database.h"
#include "items/point.h"
#include "items/segment.h"
#include "presentation/thememanager.h"
#include "support/databasebuilder.h"
#include "support/loopbackhttpserver.h"
#include "support/networkguard.h"
#include "support/testenvironment.h"
#include "utility/settings.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSaveFile>
#include <QtQuickTest>

#include <functional>
#include <memory>
#include <vector>

// Stands in for the usage-statistics client: records every event.
class UsageRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList events READ events)
    Q_PROPERTY(int flushes READ flushes)

public:
    QVariantList events() const { return m_events; }
    int flushes() const { return m_flushes; }

public slots:
    void sendEvent(const QString& name, const QString& location, const QString& title, const QVariantMap& params)
    {
        m_events.append(QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("location"), location},
                                    {QStringLiteral("title"), title}, {QStringLiteral("params"), params}});
    }
    void flush() { ++m_flushes; }
    void enable(bool) {}
    void clear()
    {
        m_events.clear();
        m_flushes = 0;
    }

private:
    QVariantList m_events;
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
    Q_INVOKABLE QString readText(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The first bytes of a file in hexadecimal, empty when it cannot be read.
    Q_INVOKABLE QString head(const QString& path, int bytes)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.read(bytes).toHex()) : QString();
    }
    // A point of the test store, for the map layers; its UID comes back.
    Q_INVOKABLE QString addPoint(int type, double latitude, double longitude, const QString& code)
    {
        return m_addPoint ? m_addPoint(type, QGeoCoordinate(latitude, longitude), code) : QString();
    }
    std::function<QString(int, const QGeoCoordinate&, const QString&)> m_addPoint;

    // A segment between two points made by addPoint; its UID comes back.
    Q_INVOKABLE QString addSegment(int direction, int type, const QString& from, const QString& to,
                                   const QString& route, int minLevel, int maxLevel)
    {
        return m_addSegment ? m_addSegment(direction, type, from, to, route, minLevel, maxLevel) : QString();
    }
    std::function<QString(int, int, const QString&, const QString&, const QString&, int, int)> m_addSegment;

    // A procedure of the test store through points made by addPoint; each leg
    // a {transition, fix} with an optional pathTerminator (Record's, TF when
    // absent). Its UID comes back.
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

public slots:
    void openUrl(const QUrl& url) { m_openedUrls.append(url.toString()); }

private:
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
    QStringList m_openedUrls;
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
        m_helper->m_addPoint = [this](int type, const QGeoCoordinate& coordinate, const QString& code) {
            m_points.push_back(std::make_unique<Point>(type, coordinate, code, QStringLiteral("ENRT"),
                                                       QStringLiteral("LF"), QString(), 0, QString(), 0.0f));
            m_wiring->database()->addPoint(m_points.back().get());
            QMetaObject::invokeMethod(m_wiring->database(), "invalidateModels");
            return m_points.back()->uid();
        };
        m_helper->m_addSegment = [this](int direction, int type, const QString& from, const QString& to,
                                        const QString& route, int minLevel, int maxLevel) {
            Point* p0 = nullptr;
            Point* p1 = nullptr;
            for (const auto& point : m_points) {
                if (point->uid() == from)
                    p0 = point.get();
                if (point->uid() == to)
                    p1 = point.get();
            }
            if (!p0 || !p1)
                return QString();
            m_segments.push_back(std::make_unique<Segment>(direction, type, p0, p1, route, minLevel, maxLevel));
            m_wiring->database()->addSegment(m_segments.back().get());
            QMetaObject::invokeMethod(m_wiring->database(), "invalidateModels");
            return m_segments.back()->uid();
        };
        m_helper->m_addProcedure = [this](const QString& terminal, const QString& name, int type,
                                          const QVariantList& legs) {
            if (!m_builder)
                m_builder = std::make_unique<DatabaseBuilder>(m_wiring->database());
            QList<DatabaseBuilder::Leg> made;
            for (const QVariant& value : legs) {
                const QVariantMap leg = value.toMap();
                DatabaseBuilder::Leg l;
                l.transition = leg.value(QStringLiteral("transition"), l.transition).toString();
                l.fix = leg.value(QStringLiteral("fix")).toString();
                l.pathTerminator = leg.value(QStringLiteral("pathTerminator"), l.pathTerminator).toInt();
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
        m_wiring->themeManager()->setIndex(0);
    }

    void cleanupTestCase()
    {
        m_helper.reset();
        m_usage.reset();
        m_wiring.reset();
        m_builder.reset();
        m_segments.clear();
        m_points.clear();
        TestEnvironment::destroySettings();
    }

private:
    std::unique_ptr<Wiring> m_wiring;
    std::vector<std::unique_ptr<Point>> m_points;
    std::vector<std::unique_ptr<Segment>> m_segments;
    // Made at the first procedure; outlives the store it fills.
    std::unique_ptr<DatabaseBuilder> m_builder;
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
