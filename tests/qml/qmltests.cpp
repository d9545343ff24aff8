#include "app/wiring.h"
#include "presentation/thememanager.h"
#include "support/loopbackhttpserver.h"
#include "support/networkguard.h"
#include "support/testenvironment.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlFileSelector>
#include <QSaveFile>
#include <QtQuickTest>

#include <memory>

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
    Q_INVOKABLE bool exists(const QString& path) { return QFile::exists(path); }
    Q_INVOKABLE QStringList files(const QString& folder) { return QDir(folder).entryList(QDir::Files); }

    Q_INVOKABLE QString serverUrl(const QString& path) { return m_server.url(path).toString(); }
    Q_INVOKABLE void serve(const QString& path, int status, const QString& body)
    {
        m_server.setAnswer(path.toUtf8(), status, body.toUtf8(), "text/html; charset=utf-8");
    }
    Q_INVOKABLE int requestCount(const QString& path) { return m_server.requestCount(path.toUtf8()); }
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
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QQmlContext* context = engine->rootContext();
        m_wiring->setUpQml(context);
        context->setContextProperty(QStringLiteral("ga"), m_usage.get());
        context->setContextProperty(QStringLiteral("testHelper"), m_helper.get());
        m_wiring->themeManager()->setIndex(0);
        // As the program's engine does: "+linux" variants replace the plain files.
        new QQmlFileSelector(engine, engine);
    }

    void cleanupTestCase()
    {
        m_helper.reset();
        m_usage.reset();
        m_wiring.reset();
        TestEnvironment::destroySettings();
    }

private:
    std::unique_ptr<Wiring> m_wiring;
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
