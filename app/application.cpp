/*
 * Brings the program up in fixed steps and takes it down again. The constructor makes the
 * application object, the settings store and the wiring; start then interleaves the wiring's
 * creation steps with opening the log, clearing map caches and analytics, and only afterwards
 * makes the QML engine, publishes the objects to it and loads the root document. The order matters
 * because later steps use what earlier ones made, and the QML looks up the published names while
 * it loads. run adds the event loop on top of start.
 */
#include "app/application.h"

#include "app/log.h"
#include "app/wiring.h"
#include "utility/settings.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QSslSocket>
#include <QStandardPaths>
#include <QSysInfo>

QUrl Application::defaultRootDocument()
{
    return QUrl(QStringLiteral("qrc:/qml/app/DesktopWindow.qml"));
}

// QStandardPaths builds the application data and cache folders from these names, and Log names its
// file after the application. Changing a name therefore moves the log and the caches to another
// folder.
void Application::setIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral(NAVQUILL_ORGANIZATION_DOMAIN));
    QCoreApplication::setApplicationName(QStringLiteral("Navquill"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NAVQUILL_VERSION));
}

// argc is taken by reference because QApplication keeps that reference for its whole life and may
// remove the arguments it handles itself.
Application::Application(int& argc, char** argv, const QUrl& rootDocument)
    : m_rootDocument(rootDocument)
{
    m_app = std::make_unique<QApplication>(argc, argv);
    m_settings = std::make_unique<Settings>();
    m_wiring = std::make_unique<Wiring>();
}

Application::~Application()
{
    // The engine goes first because its QML objects hold plain pointers to the wiring's objects.
    // The application object goes last, as Qt objects should not outlive it.
    m_engine.reset();
    m_wiring.reset();
    m_settings.reset();
    m_app.reset();
}

int Application::run()
{
    // When start fails the event loop is never entered and the process ends with exit code 1.
    return start() ? QApplication::exec() : 1;
}

bool Application::start()
{
    // Messages logged up to the end of this call still go to Qt's default output; the log file
    // receives them only from Log::open on.
    m_wiring->createBeforeLog();
    Log::open();
    logSystemInformation();
    m_wiring->createCommonServices();
    // The result is not needed: with an unusable cache folder, start-up goes on with the old
    // caches.
    clearMapCaches(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    Wiring::startAnalytics();
    // Rewritten on every start, before the subsystems are created, so that they find the present
    // program folder.
    Settings::setString(QStringLiteral("path"), QCoreApplication::applicationDirPath());
    m_wiring->createSubsystems();

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_wiring->setUpQml(m_engine->rootContext());
    loadIconFont();
    selectStyle();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/tarn/app.iconset/icon_256x256.png")));

    m_engine->load(m_rootDocument);
    // load reports no result, but a document from the resources is loaded before it returns, so an
    // empty list means failure. A network URL would load later and be taken for a failure here.
    if (m_engine->rootObjects().isEmpty()) {
        // The engine has logged its errors; a planner without a window is a failed start.
        qCritical() << "Cannot load the main window" << m_rootDocument.toString();
        return false;
    }
    return true;
}

void Application::logSystemInformation()
{
    qInfo() << QCoreApplication::applicationName() << QCoreApplication::applicationVersion();
    qInfo() << "  - QSysInfo::buildAbi" << QSysInfo::buildAbi();
    qInfo() << "  - QSysInfo::buildCpuArchitecture" << QSysInfo::buildCpuArchitecture();
    qInfo() << "  - QSysInfo::currentCpuArchitecture" << QSysInfo::currentCpuArchitecture();
    qInfo() << "  - QSysInfo::kernelType" << QSysInfo::kernelType();
    qInfo() << "  - QSysInfo::kernelVersion" << QSysInfo::kernelVersion();
    qInfo() << "  - QSysInfo::machineHostName" << QSysInfo::machineHostName();
    qInfo() << "  - QSysInfo::prettyProductName" << QSysInfo::prettyProductName();
    qInfo() << "  - QSysInfo::productType" << QSysInfo::productType();
    qInfo() << "  - QSysInfo::productVersion" << QSysInfo::productVersion();

    const struct { const char* label; Qt::ApplicationAttribute attribute; } attributes[] = {
        {"  - QCoreApplication::AA_Use96Dpi", Qt::AA_Use96Dpi},
        {"  - QCoreApplication::AA_SynthesizeTouchForUnhandledMouseEvents", Qt::AA_SynthesizeTouchForUnhandledMouseEvents},
        {"  - QCoreApplication::AA_SynthesizeMouseForUnhandledTouchEvents", Qt::AA_SynthesizeMouseForUnhandledTouchEvents},
        {"  - QCoreApplication::AA_ForceRasterWidgets", Qt::AA_ForceRasterWidgets},
        {"  - QCoreApplication::AA_UseDesktopOpenGL", Qt::AA_UseDesktopOpenGL},
        {"  - QCoreApplication::AA_UseOpenGLES", Qt::AA_UseOpenGLES},
        {"  - QCoreApplication::AA_UseSoftwareOpenGL", Qt::AA_UseSoftwareOpenGL},
        {"  - QCoreApplication::AA_ShareOpenGLContexts", Qt::AA_ShareOpenGLContexts},
    };
    for (const auto& entry : attributes)
        qInfo() << entry.label << QCoreApplication::testAttribute(entry.attribute);

    // The first version is that of the SSL library Qt was built against, the second that of the
    // library found at run time.
    qInfo() << "SSL" << QSslSocket::supportsSsl() << QSslSocket::sslLibraryBuildVersionString()
            << QSslSocket::sslLibraryVersionString();
}

bool Application::clearMapCaches(const QString& cacheFolder)
{
    if (cacheFolder.isEmpty() || QDir::isRelativePath(cacheFolder)) {
        // An empty or relative location would remove folders below the root or the working folder.
        qWarning() << "No usable cache folder, map caches not cleared:" << cacheFolder;
        return false;
    }
    QDir(cacheFolder + QStringLiteral("/map/background/providers")).removeRecursively();
    qInfo() << "Cleared osmproviders cache in" << cacheFolder;
    // With the folder "/home/u/.cache" the first pass removes "/home/u/.cache/map/clouds_new".
    // Each entry needs its leading slash, since the names are simply joined.
    for (const char* layer : {"/map/clouds_new", "/map/precipitation_new", "/map/wind_new"})
        QDir(cacheFolder + QLatin1String(layer)).removeRecursively();
    qInfo() << "Cleared weather tile cache in" << cacheFolder;
    return true;
}

void Application::loadIconFont()
{
    // addApplicationFont returns -1 on failure, so the line logs false and start-up continues
    // without the icons.
    qInfo() << "Loading font awesome solid"
            << (QFontDatabase::addApplicationFont(QStringLiteral(":/fa/ttf/fa-solid-900.ttf")) != -1);
    qDebug() << QFontDatabase::families();
}

void Application::selectStyle()
{
    // Both settings must be in place before the engine loads a document that imports Qt Quick
    // Controls; the style cannot be changed after that.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    qputenv("QT_QUICK_CONTROLS_MATERIAL_VARIANT", "Dense");
}
