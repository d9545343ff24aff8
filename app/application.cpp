#include "app/application.h"

#include "airplane/airplanelistmodel.h"
#include "app/log.h"
#include "items/baseitem.h"
#include "items/point.h"
#include "items/procedure.h"
#include "items/segment.h"
#include "items/taxiname.h"
#include "database/database.h"
#include "database/netloader.h"
#include "database/tracks.h"
#include "presentation/infomanager.h"
#include "presentation/itemselectionmodel.h"
#include "presentation/proceduremanager.h"
#include "presentation/thememanager.h"
#include "database/xploader.h"
#include "presentation/xpconnect.h"
#include "flightplan/document.h"
#include "flightplan/flightplan.h"
#include "flightplan/generator.h"
#include "flightplan/waypoint.h"
#include "location/locationmodule.h"
#include "flightplan/exporter.h"
#include "utility/constants.h"
#include "utility/settings.h"
#include "utility/templating.h"
#include "utility/translationmanager.h"
#include "utility/unit.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtQml>
#include <QQuickStyle>
#include <QSslSocket>
#include <QStandardPaths>
#include <QSysInfo>

// Plain pointers to the owned objects that the wiring and the QML need.
struct Application::Objects
{
    Settings* settings = nullptr;
    TranslationManager* translationManager = nullptr;
    Constants* constants = nullptr;
    Unit* unit = nullptr;
    Database* database = nullptr;
    XpLoader* xploader = nullptr;
    NetLoader* netloader = nullptr;
    Tracks* tracks = nullptr;
    AirplaneListModel* airplanes = nullptr;
    Flightplan* flightplan = nullptr;
    Document* document = nullptr;
    Exporter* exporter = nullptr;
    Templating* templating = nullptr;
    Generator* generator = nullptr;
    ItemSelectionModel* ism = nullptr;
    InfoManager* infoManager = nullptr;
    ProcedureManager* procedureManager = nullptr;
    ThemeManager* themeManager = nullptr;
    XpConnect* xpconnect = nullptr;
};

QUrl Application::defaultRootDocument()
{
    return QUrl(QStringLiteral("qrc:/qml/app/DesktopWindow.qml"));
}

void Application::setIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral(NAVQUILL_ORGANIZATION_DOMAIN));
    QCoreApplication::setApplicationName(QStringLiteral("Navquill"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NAVQUILL_VERSION));
}

Application::Application(int& argc, char** argv, const QUrl& rootDocument)
    : m_rootDocument(rootDocument)
    , m_objects(std::make_unique<Objects>())
{
    m_app = std::make_unique<QApplication>(argc, argv);
    m_objects->settings = own<Settings>();
}

Application::~Application()
{
    m_engine.reset();
    while (!m_owned.empty())
        m_owned.pop_back();
    m_app.reset();
}

int Application::run()
{
    createBeforeLog();
    Log::open();
    logSystemInformation();
    createCommonServices();
    clearMapCaches(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    startAnalytics();
    Settings::setString(QStringLiteral("path"), QCoreApplication::applicationDirPath());
    createSubsystems();

    m_engine = std::make_unique<QQmlApplicationEngine>();
    setUpQml(m_engine->rootContext());
    loadIconFont();
    selectStyle();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/tarn/app.iconset/icon_256x256.png")));

    m_engine->load(m_rootDocument);
    if (m_engine->rootObjects().isEmpty()) {
        // The engine has logged its errors; a planner without a window is a failed start.
        qCritical() << "Cannot load the main window" << m_rootDocument.toString();
        return 1;
    }
    return QApplication::exec();
}

void Application::createBeforeLog()
{
    m_objects->translationManager = own<TranslationManager>();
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

    qInfo() << "SSL" << QSslSocket::supportsSsl() << QSslSocket::sslLibraryBuildVersionString()
            << QSslSocket::sslLibraryVersionString();
}

void Application::createCommonServices()
{
    m_objects->constants = own<Constants>();
    m_objects->unit = own<Unit>();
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
    for (const char* layer : {"/map/clouds_new", "/map/precipitation_new", "/map/wind_new"})
        QDir(cacheFolder + QLatin1String(layer)).removeRecursively();
    qInfo() << "Cleared weather tile cache in" << cacheFolder;
    return true;
}

void Application::startAnalytics()
{
}

void Application::createSubsystems()
{
    m_objects->database = own<Database>();
    m_objects->xploader = own<XpLoader>(m_objects->database);
    m_objects->netloader = own<NetLoader>(m_objects->database);
    m_objects->tracks = own<Tracks>(m_objects->database);
    m_objects->airplanes = own<AirplaneListModel>();
    m_objects->flightplan = own<Flightplan>();
    QObject::connect(m_objects->airplanes, &AirplaneListModel::changed, m_objects->flightplan,
                     &Flightplan::airplaneChanged);
    m_objects->document = own<Document>(m_objects->flightplan);
    m_objects->exporter = own<Exporter>(m_objects->flightplan);
    m_objects->templating = own<Templating>();
    m_objects->generator = own<Generator>(m_objects->flightplan);
    Database* db = m_objects->database;
    m_objects->ism = own<ItemSelectionModel>(db->pointModel(), m_objects->flightplan, db->pointListModel(),
                                             db->pointMapModel());
    m_objects->infoManager = own<InfoManager>(m_objects->flightplan, m_objects->translationManager);
    QObject::connect(m_objects->infoManager, &InfoManager::pointLinkActivated, m_objects->ism,
                     &ItemSelectionModel::selectFromUID);
    // After the panel's own connection to clear, which aborts its METAR request first.
    m_objects->procedureManager = own<ProcedureManager>(db->pointMapModel());
    QObject::connect(m_objects->infoManager, &InfoManager::clear, m_objects->procedureManager,
                     &ProcedureManager::removeAll);
    QObject::connect(m_objects->infoManager, &InfoManager::displayProcedure, m_objects->procedureManager,
                     &ProcedureManager::setProcedure);
    m_objects->themeManager = own<ThemeManager>();
    m_objects->xpconnect = own<XpConnect>();
}

void Application::setUpQml(QQmlContext* context)
{
    context->setContextProperty(QStringLiteral("screenshot_mode"), false);
    registerQmlTypes();
    context->setContextProperty(QStringLiteral("constants"), m_objects->constants);
    context->setContextProperty(QStringLiteral("settings"), m_objects->settings);
    context->setContextProperty(QStringLiteral("translationManager"), m_objects->translationManager);
    context->setContextProperty(QStringLiteral("unit"), m_objects->unit);
    context->setContextProperty(QStringLiteral("database"), m_objects->database);
    context->setContextProperty(QStringLiteral("xploader"), m_objects->xploader);
    context->setContextProperty(QStringLiteral("netloader"), m_objects->netloader);
    context->setContextProperty(QStringLiteral("tracks"), m_objects->tracks);
    context->setContextProperty(QStringLiteral("airplanes"), m_objects->airplanes);
    context->setContextProperty(QStringLiteral("xpconnect"), m_objects->xpconnect);
    context->setContextProperty(QStringLiteral("flightplan"), m_objects->flightplan);
    context->setContextProperty(QStringLiteral("document"), m_objects->document);
    context->setContextProperty(QStringLiteral("generator"), m_objects->generator);
    context->setContextProperty(QStringLiteral("ism"), m_objects->ism);
    context->setContextProperty(QStringLiteral("infoManager"), m_objects->infoManager);
    context->setContextProperty(QStringLiteral("procedureManager"), m_objects->procedureManager);
    context->setContextProperty(QStringLiteral("themeManager"), m_objects->themeManager);
    context->setContextProperty(QStringLiteral("exporter"), m_objects->exporter);
    m_objects->database->registerModels(context);
    // "theme" itself is published by the map view's first setIndex.
    m_objects->themeManager->setContext(context);
}

void Application::registerQmlTypes()
{
    qmlRegisterUncreatableType<Exporter>("Corvane.Exporter", 1, 0, "Exporter", QString());
    qmlRegisterUncreatableType<BaseItem>("Corvane.BaseItem", 1, 0, "BaseItem", QString());
    qmlRegisterUncreatableType<Point>("Corvane.Point", 1, 0, "Point", QString());
    qmlRegisterUncreatableType<Procedure>("Corvane.Procedure", 1, 0, "Procedure", QString());
    qmlRegisterUncreatableType<Segment>("Corvane.Segment", 1, 0, "Segment", QString());
    qmlRegisterUncreatableType<Taxiname>("Corvane.Taxiname", 1, 0, "Taxiname", QString());
    qmlRegisterUncreatableType<Waypoint>("Corvane.Waypoint", 1, 0, "Waypoint", QString());
    LocationModule::registerTypes();
}

void Application::loadIconFont()
{
    qInfo() << "Loading font awesome solid"
            << (QFontDatabase::addApplicationFont(QStringLiteral(":/fa/ttf/fa-solid-900.ttf")) != -1);
    qDebug() << QFontDatabase::families();
}

void Application::selectStyle()
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    qputenv("QT_QUICK_CONTROLS_MATERIAL_VARIANT", "Dense");
}
