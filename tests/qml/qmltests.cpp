#include "airplane/airplanelistmodel.h"
#include "app/application.h"
#include "database/database.h"
#include "flightplan/document.h"
#include "flightplan/exporter.h"
#include "flightplan/flightplan.h"
#include "presentation/itemselectionmodel.h"
#include "presentation/thememanager.h"
#include "presentation/xpconnect.h"
#include "support/loopbackhttpserver.h"
#include "support/networkguard.h"
#include "support/testenvironment.h"
#include "utility/constants.h"
#include "utility/settings.h"
#include "utility/templating.h"
#include "utility/translationmanager.h"
#include "utility/unit.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QQmlContext>
#include <QQmlEngine>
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

// Offers the QML tests the same root-context objects as the program, with
// recorders in place of the usage statistics and the browser.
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
        Application::registerQmlTypes();
        m_translationManager = std::make_unique<TranslationManager>();
        m_constants = std::make_unique<Constants>();
        m_unit = std::make_unique<Unit>();
        m_database = std::make_unique<Database>();
        m_airplanes = std::make_unique<AirplaneListModel>();
        m_flightplan = std::make_unique<Flightplan>();
        QObject::connect(m_airplanes.get(), &AirplaneListModel::changed, m_flightplan.get(),
                         &Flightplan::airplaneChanged);
        m_document = std::make_unique<Document>(m_flightplan.get());
        m_exporter = std::make_unique<Exporter>(m_flightplan.get());
        m_templating = std::make_unique<Templating>();
        m_ism = std::make_unique<ItemSelectionModel>(m_database->pointModel(), m_flightplan.get(),
                                                     m_database->pointListModel(), m_database->pointMapModel());
        m_themeManager = std::make_unique<ThemeManager>();
        m_xpconnect = std::make_unique<XpConnect>();
        m_usage = std::make_unique<UsageRecorder>();
        m_helper = std::make_unique<TestHelper>();
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("screenshot_mode"), false);
        context->setContextProperty(QStringLiteral("constants"), m_constants.get());
        context->setContextProperty(QStringLiteral("settings"), Settings::instance());
        context->setContextProperty(QStringLiteral("translationManager"), m_translationManager.get());
        context->setContextProperty(QStringLiteral("unit"), m_unit.get());
        context->setContextProperty(QStringLiteral("database"), m_database.get());
        context->setContextProperty(QStringLiteral("airplanes"), m_airplanes.get());
        context->setContextProperty(QStringLiteral("xpconnect"), m_xpconnect.get());
        context->setContextProperty(QStringLiteral("flightplan"), m_flightplan.get());
        context->setContextProperty(QStringLiteral("document"), m_document.get());
        context->setContextProperty(QStringLiteral("exporter"), m_exporter.get());
        context->setContextProperty(QStringLiteral("ism"), m_ism.get());
        context->setContextProperty(QStringLiteral("themeManager"), m_themeManager.get());
        context->setContextProperty(QStringLiteral("ga"), m_usage.get());
        context->setContextProperty(QStringLiteral("testHelper"), m_helper.get());
        m_database->registerModels(context);
        m_themeManager->setContext(context);
        m_themeManager->setIndex(0);
    }

    void cleanupTestCase()
    {
        m_helper.reset();
        m_usage.reset();
        m_xpconnect.reset();
        m_themeManager.reset();
        m_ism.reset();
        m_templating.reset();
        m_exporter.reset();
        m_document.reset();
        m_flightplan.reset();
        m_airplanes.reset();
        m_database.reset();
        m_unit.reset();
        m_constants.reset();
        m_translationManager.reset();
        TestEnvironment::destroySettings();
    }

private:
    std::unique_ptr<TranslationManager> m_translationManager;
    std::unique_ptr<Constants> m_constants;
    std::unique_ptr<Unit> m_unit;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<AirplaneListModel> m_airplanes;
    std::unique_ptr<Flightplan> m_flightplan;
    std::unique_ptr<Document> m_document;
    std::unique_ptr<Exporter> m_exporter;
    std::unique_ptr<Templating> m_templating;
    std::unique_ptr<ItemSelectionModel> m_ism;
    std::unique_ptr<ThemeManager> m_themeManager;
    std::unique_ptr<XpConnect> m_xpconnect;
    std::unique_ptr<UsageRecorder> m_usage;
    std::unique_ptr<TestHelper> m_helper;
};

QUICK_TEST_MAIN_WITH_SETUP(navquill, QmlTestSetup)

#include "qmltests.moc"
