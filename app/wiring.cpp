/*
 * Creates the program's long-lived objects, connects them and publishes them to the QML. own
 * stores each object in m_owned and hands back a plain pointer, which later constructors, the
 * connections and the QML context then use. The steps must run in the order of the header's fixed
 * points: createSubsystems passes on the translation manager made by createBeforeLog, and setUpQml
 * uses the database and the theme manager without testing for null. Settings values are read
 * through the store that the caller has already created.
 */
#include "app/wiring.h"

#include "airplane/airplanelistmodel.h"
#include "app/sharefolder.h"
#include "database/database.h"
#include "database/netloader.h"
#include "database/tracks.h"
#include "database/xploader.h"
#include "flightplan/document.h"
#include "flightplan/exporter.h"
#include "flightplan/flightplan.h"
#include "flightplan/generator.h"
#include "flightplan/printmanager.h"
#include "flightplan/waypoint.h"
#include "items/baseitem.h"
#include "items/point.h"
#include "items/procedure.h"
#include "items/segment.h"
#include "items/taxiname.h"
#include "location/locationmodule.h"
#include "presentation/infomanager.h"
#include "presentation/itemselectionmodel.h"
#include "presentation/proceduremanager.h"
#include "presentation/thememanager.h"
#include "presentation/xpconnect.h"
#include "utility/constants.h"
#include "utility/ganalytics.h"
#include "utility/settings.h"
#include "utility/templating.h"
#include "utility/translationmanager.h"
#include "utility/unit.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QScreen>
#include <QSysInfo>
#include <QUuid>
#include <QtQml>

Wiring::Wiring() = default;

// A vector does not promise the order in which it destroys its elements, so they are removed from
// the back one by one. Later objects were given pointers to earlier ones, for example Exporter to
// the flight plan, and so must go before them.
Wiring::~Wiring()
{
    while (!m_owned.empty())
        m_owned.pop_back();
}

// Separate from the other steps because it runs before the log is open. InfoManager receives this
// pointer later, so skipping the step would pass it null.
void Wiring::createBeforeLog()
{
    m_translationManager = own<TranslationManager>();
}

void Wiring::createCommonServices()
{
    m_constants = own<Constants>();
    m_unit = own<Unit>();
}

// Static, as it uses only the settings store and the GAnalytics singleton and none of the wiring's
// own objects. It sets the client up completely before it sends the start event.
void Wiring::startAnalytics()
{
    QString clientId = Settings::getString(QStringLiteral("analytics/clientid"), QString());
    // The first start makes a random ID and stores it; later starts find it and report under the
    // same one. The braces and lower case apply only to a new ID, a stored one is used as it is.
    if (clientId.isEmpty()) {
        clientId = QUuid::createUuid().toString(QUuid::WithBraces).toLower();
        Settings::setString(QStringLiteral("analytics/clientid"), clientId);
    }
    qInfo() << "Analytics client ID" << clientId;
    // An absent key counts as true here, unlike the flags in the event below.
    const bool share = Settings::getBool(QStringLiteral("analytics/share"), true);

    GAnalytics* ga = GAnalytics::instance();
    ga->setClientId(clientId);
    // Empty unless the build was given them: then nothing is ever sent.
    ga->setMeasurementId(Settings::getString(QStringLiteral("analytics/measurementId")));
    ga->setApiSecret(Settings::getString(QStringLiteral("analytics/apiSecret")));
    ga->setEndpoint(QUrl(Settings::getString(QStringLiteral("analytics/endpoint"))));
    ga->setSendInterval(3000);
    ga->enable(share);
    ga->setDebugMode(false);
    ga->setLogLevel(GAnalytics::Error);

    // The event reports what the user chose, so absent keys count as 0 or
    // false here, not as the interface's own defaults.
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Under a plain QCoreApplication the cast gives null and no screen is asked for. The primary
    // screen can also be null when none is connected; in both cases the event carries a resolution
    // of 0.0.
    const QScreen* screen = gui != nullptr ? QGuiApplication::primaryScreen() : nullptr;
    const auto setting = [](const char* key) { return Settings::getInt(QLatin1String(key), 0); };
    const auto flag = [](const char* key) { return Settings::getBool(QLatin1String(key), false); };
    const QVariantMap parameters{
        {QStringLiteral("cpu_architecture"), QSysInfo::currentCpuArchitecture()},
        {QStringLiteral("screen_dpi"), screen != nullptr ? screen->physicalDotsPerInch() : 0.0},
        {QStringLiteral("setting_window_width"), setting("window/width")},
        {QStringLiteral("setting_window_height"), setting("window/height")},
        {QStringLiteral("setting_ui_darkmode"), setting("ui/darkMode")},
        {QStringLiteral("setting_units_mass"), setting("units/mass")},
        {QStringLiteral("setting_units_volume"), setting("units/volume")},
        {QStringLiteral("setting_exporter_defaultexportformat"), setting("exporter/defaultExportFormat")},
        {QStringLiteral("setting_exporter_exporttofmsdirectory"), flag("exporter/exportToFmsDirectory")},
        {QStringLiteral("setting_map_limitairportdetail"), flag("map/limitAirportDetail")},
        {QStringLiteral("setting_update_checkforupdateautomatically"), flag("update/checkForUpdateAutomatically")},
    };
    ga->sendEvent(QStringLiteral("start"), QStringLiteral("/"), QStringLiteral("Main"), parameters);
}

// Creation follows the dependencies: the database comes before its loaders and models, the flight
// plan before everything that takes it as an argument. An object moved up past one it is given
// would receive a null pointer.
void Wiring::createSubsystems()
{
    m_database = own<Database>();
    // The two loaders and the tracks work on this one database, so they come after it and are
    // destroyed before it.
    m_xploader = own<XpLoader>(m_database);
    m_netloader = own<NetLoader>(m_database);
    m_tracks = own<Tracks>(m_database);
    m_airplanes = own<AirplaneListModel>();
    m_flightplan = own<Flightplan>();
    // Connected before the first plan is set up below, so no later change of the current airplane
    // can miss the plan.
    QObject::connect(m_airplanes, &AirplaneListModel::changed, m_flightplan, &Flightplan::airplaneChanged);
    m_document = own<Document>(m_flightplan);
    // The first plan takes its header data as after New: the airplane's
    // cruise values, the transition altitude, a departure time, a number;
    // a plan never cleared would compute and export with none of them.
    m_document->niew(false);
    m_exporter = own<Exporter>(m_flightplan);
    m_templating = own<Templating>();
    m_generator = own<Generator>(m_flightplan);
    // The selection model takes three models that belong to the database, so they have to exist by
    // now and the database has to outlive it.
    m_ism = own<ItemSelectionModel>(m_database->pointModel(), m_flightplan, m_database->pointListModel(),
                                    m_database->pointMapModel());
    m_infoManager = own<InfoManager>(m_flightplan, m_translationManager);
    // A link to a point activated in the info panel becomes a selection by its UID; the two
    // classes need not know each other.
    QObject::connect(m_infoManager, &InfoManager::pointLinkActivated, m_ism, &ItemSelectionModel::selectFromUID);
    // After the panel's own connection to clear, which aborts its METAR request first.
    m_procedureManager = own<ProcedureManager>(m_database->pointMapModel());
    // Qt calls directly connected slots in the order of their connection, so moving this line
    // ahead of the creation of InfoManager would reverse that order.
    QObject::connect(m_infoManager, &InfoManager::clear, m_procedureManager, &ProcedureManager::removeAll);
    QObject::connect(m_infoManager, &InfoManager::displayProcedure, m_procedureManager,
                     &ProcedureManager::setProcedure);
    m_printManager = own<PrintManager>(m_flightplan);
    m_themeManager = own<ThemeManager>();
    m_xpconnect = own<XpConnect>();
}

// Must run before the root document is loaded, since bindings look these names up while the
// document is created. The strings are the names the QML uses, so renaming one here breaks every
// binding to it.
void Wiring::setUpQml(QQmlContext* context)
{
    context->setContextProperty(QStringLiteral("screenshot_mode"), false);
    registerQmlTypes();

    // The engine takes no ownership of these.
    context->setContextProperty(QStringLiteral("ga"), GAnalytics::instance());
    context->setContextProperty(QStringLiteral("constants"), m_constants);
    context->setContextProperty(QStringLiteral("settings"), Settings::instance());
    context->setContextProperty(QStringLiteral("translationManager"), m_translationManager);
    context->setContextProperty(QStringLiteral("unit"), m_unit);
    context->setContextProperty(QStringLiteral("generator"), m_generator);
    context->setContextProperty(QStringLiteral("database"), m_database);
    context->setContextProperty(QStringLiteral("exporter"), m_exporter);
    context->setContextProperty(QStringLiteral("xploader"), m_xploader);
    context->setContextProperty(QStringLiteral("netloader"), m_netloader);
    context->setContextProperty(QStringLiteral("tracks"), m_tracks);
    context->setContextProperty(QStringLiteral("ism"), m_ism);
    context->setContextProperty(QStringLiteral("infoManager"), m_infoManager);
    context->setContextProperty(QStringLiteral("airplanes"), m_airplanes);
    context->setContextProperty(QStringLiteral("printManager"), m_printManager);
    context->setContextProperty(QStringLiteral("procedureManager"), m_procedureManager);
    context->setContextProperty(QStringLiteral("themeManager"), m_themeManager);
    context->setContextProperty(QStringLiteral("flightplan"), m_flightplan);
    context->setContextProperty(QStringLiteral("document"), m_document);
    context->setContextProperty(QStringLiteral("xpconnect"), m_xpconnect);

    // The database publishes its own models under names it chooses itself, so they do not appear
    // in the list above.
    m_database->registerModels(context);
    // "theme" itself is published by the map view's first setIndex.
    m_themeManager->setContext(context);
}

void Wiring::registerQmlTypes()
{
    // One process may create several Wiring objects, each calling setUpQml, while QML type
    // registrations belong to the whole process. The flag lets the second and later calls return
    // at once.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterUncreatableType<Exporter>("Corvane.Exporter", 1, 0, "Exporter", QString());
    qmlRegisterUncreatableType<BaseItem>("Corvane.BaseItem", 1, 0, "BaseItem", QString());
    qmlRegisterUncreatableType<Point>("Corvane.Point", 1, 0, "Point", QString());
    qmlRegisterUncreatableType<Procedure>("Corvane.Procedure", 1, 0, "Procedure", QString());
    qmlRegisterUncreatableType<Segment>("Corvane.Segment", 1, 0, "Segment", QString());
    qmlRegisterUncreatableType<Taxiname>("Corvane.Taxiname", 1, 0, "Taxiname", QString());
    qmlRegisterUncreatableType<Waypoint>("Corvane.Waypoint", 1, 0, "Waypoint", QString());
    // The one type here that the QML may create itself. Several instances do no harm, as they
    // share the same folder.
    qmlRegisterType<ShareFolder>("Navquill.ShareFolder", 1, 0, "ShareFolder");
    LocationModule::registerTypes();
}

// The pointers stay owned by the wiring and are valid only as long as it lives. The list grows
// with the steps: 1 object after createBeforeLog, 3 after createCommonServices and 19 after
// createSubsystems.
QList<QObject*> Wiring::objects() const
{
    QList<QObject*> list;
    for (const auto& object : m_owned)
        list.append(object.get());
    return list;
}
