#include "utility/settingsdefaults.h"

#include <QByteArray>
#include <QGeoCoordinate>
#include <QString>

namespace {

// The maker's own services live under the product's web address, a build setting.
QString makerAddress(const char* path)
{
    return QStringLiteral(NAVQUILL_WEBSITE) + QLatin1String(path);
}

} // namespace

const QVariantMap& SettingsDefaults::table()
{
    static const QVariantMap defaults{
        // airplanes: the list is an XML document, the current one a row of it
        {QStringLiteral("airplanes/current"), 0},
        {QStringLiteral("airplanes/list"), QString()},

        // analytics: the client id is made at the first start; the measurement
        // id and the secret come from the build configuration only (empty
        // there, nothing is ever sent)
        {QStringLiteral("analytics/apiSecret"), QStringLiteral(NAVQUILL_ANALYTICS_API_SECRET)},
        {QStringLiteral("analytics/clientid"), QString()},
        {QStringLiteral("analytics/endpoint"), QStringLiteral("https://www.google-analytics.com")},
        {QStringLiteral("analytics/measurementId"), QStringLiteral(NAVQUILL_ANALYTICS_MEASUREMENT_ID)},
        {QStringLiteral("analytics/share"), true},

        // database: the source chosen in the database dialog and the X-Plane
        // import options (check states 0 or 2, read as booleans); xpPath falls
        // back to the detected installation in the dialog while it is empty
        {QStringLiteral("database/customData"), 0},
        {QStringLiteral("database/databaseFromServer"), false},
        {QStringLiteral("database/databaseFromXp"), false},
        {QStringLiteral("database/serverUrl"), makerAddress("/database/")},
        {QStringLiteral("database/tracksUrl"), makerAddress("/api")},
        {QStringLiteral("database/userFix"), 0},
        {QStringLiteral("database/xpPath"), QString()},

        // document: the folder of the last plan or airplane file dialog (a local path)
        {QStringLiteral("document/lastFolder"), QString()},

        // exporter: exports go to the simulator's FMS folder unless a custom one is chosen
        {QStringLiteral("exporter/addDirectToExportedRoute"), true},
        {QStringLiteral("exporter/customExportDirectory"), QString()},
        {QStringLiteral("exporter/defaultExportFormat"), 0},
        {QStringLiteral("exporter/exportToCustomDirectory"), false},
        {QStringLiteral("exporter/exportToFmsDirectory"), true},
        {QStringLiteral("exporter/ivaoUrl"), QStringLiteral("https://fpl.ivao.aero")},
        {QStringLiteral("exporter/shareToken"), QStringLiteral("e9fe1115-a901-4455-9a04-17ae8ef11e5d")},
        {QStringLiteral("exporter/shareUrl"), makerAddress("/share")},
        {QStringLiteral("exporter/vatsimUrl"), QStringLiteral("https://my.vatsim.net")},

        // flight plan
        {QStringLiteral("flightplan/autocompute"), true},

        // route generator: the router reads the first three, the dialog the rest
        {QStringLiteral("generator/airwayNavigation"), true},
        {QStringLiteral("generator/airwayRoutingOptions"), 0},
        {QStringLiteral("generator/autoCloseCheckBox"), true},
        {QStringLiteral("generator/autozoomMapCheckBox"), true},
        {QStringLiteral("generator/radioNavigation"), false},

        // map: view, theme, layers and the tile and weather services; the
        // detail level is the index of the preferences' combo box
        {QStringLiteral("map/airportGroundVisibility"), true},
        {QStringLiteral("map/airportVisibility"), true},
        {QStringLiteral("map/center"), QVariant::fromValue(QGeoCoordinate(48.9, 2.3))},
        {QStringLiteral("map/fixVisibility"), true},
        {QStringLiteral("map/fontSizePercent"), 100},
        {QStringLiteral("map/highSegmentVisibility"), true},
        {QStringLiteral("map/limitAirportDetail"), 0},
        {QStringLiteral("map/lowSegmentVisibility"), true},
        {QStringLiteral("map/ndbVisibility"), true},
        {QStringLiteral("map/themeIndex"), 0},
        {QStringLiteral("map/tileProvidersUrl"), makerAddress("/osm/")},
        {QStringLiteral("map/trackSegmentVisibility"), true},
        {QStringLiteral("map/vordmeVisibility"), true},
        {QStringLiteral("map/weatherApiKey"), QString()},
        {QStringLiteral("map/weatherTilesUrl"), QStringLiteral("https://tile.openweathermap.org")},
        {QStringLiteral("map/zoomLevel"), 11.0},

        // the program's folder, written at every start
        {QStringLiteral("path"), QString()},

        // personal details written into new plans and some exports
        {QStringLiteral("personal/companyName"), QString()},
        {QStringLiteral("personal/pilotName"), QString()},

        // print and PDF page layout: colour, A4 portrait, 10 mm margins
        {QStringLiteral("print/colorMode"), 1},
        {QStringLiteral("print/layoutMarginBottom"), 10.0},
        {QStringLiteral("print/layoutMarginLeft"), 10.0},
        {QStringLiteral("print/layoutMarginRight"), 10.0},
        {QStringLiteral("print/layoutMarginTop"), 10.0},
        {QStringLiteral("print/layoutOrientation"), 0},
        {QStringLiteral("print/layoutPageSizeId"), 7},

        // simulator link: an empty host is this machine, an empty or zero port
        // the simulator's standard port; both are text fields in the preferences
        {QStringLiteral("tracking/xpHost"), QString()},
        {QStringLiteral("tracking/xpPort"), QString()},

        // interface: language code and dark mode (0 follows the map theme)
        {QStringLiteral("ui/darkMode"), 0},
        {QStringLiteral("ui/faqUrl"), makerAddress("/faq")},
        {QStringLiteral("ui/language"), QStringLiteral("system")},
        {QStringLiteral("ui/manualUrl"), makerAddress("/manual")},
        {QStringLiteral("ui/metarUrl"), QStringLiteral("https://metar.vatsim.net")},
        // pages opened in the browser: the navigation-data service and the brand pages
        {QStringLiteral("ui/navdataUrl"), makerAddress("/navdata")},
        {QStringLiteral("ui/youtubeUrl"), makerAddress("/youtube")},
        {QStringLiteral("ui/facebookUrl"), makerAddress("/facebook")},
        {QStringLiteral("ui/instagramUrl"), makerAddress("/instagram")},

        // units: mass and volume 0 are kg and litres; transition altitude in feet
        {QStringLiteral("units/mass"), 0},
        {QStringLiteral("units/transitionAltitude"), 4000},
        {QStringLiteral("units/volume"), 0},

        // update: off unless the user asks, so a first start sends no request
        {QStringLiteral("update/checkForUpdateAutomatically"), false},
        {QStringLiteral("update/checkUrl"), makerAddress("/changelog")},
        {QStringLiteral("update/downloadUrl"), makerAddress("/download")},

        // main window: size, visibility (2 is windowed), panels and split
        // states; the position has no default, the platform places a new window
        {QStringLiteral("window/desktopAvailableHeight"), 0},
        {QStringLiteral("window/desktopAvailableWidth"), 0},
        {QStringLiteral("window/flightplanTableVisibility"), true},
        {QStringLiteral("window/height"), 800},
        {QStringLiteral("window/infoPanelExpanded"), true},
        {QStringLiteral("window/mainSplitView"), QByteArray()},
        {QStringLiteral("window/mapSplitView"), QByteArray()},
        {QStringLiteral("window/panelSplitView"), QByteArray()},
        {QStringLiteral("window/pointPanelExpanded"), true},
        {QStringLiteral("window/sidePannelVisibility"), true},
        {QStringLiteral("window/visibility"), 2},
        {QStringLiteral("window/width"), 1200},
    };
    return defaults;
}

const QStringList& SettingsDefaults::serviceKeys()
{
    static const QStringList keys{
        QStringLiteral("analytics/endpoint"),
        QStringLiteral("database/serverUrl"),
        QStringLiteral("database/tracksUrl"),
        QStringLiteral("exporter/ivaoUrl"),
        QStringLiteral("exporter/shareUrl"),
        QStringLiteral("exporter/vatsimUrl"),
        QStringLiteral("map/tileProvidersUrl"),
        QStringLiteral("map/weatherTilesUrl"),
        QStringLiteral("ui/faqUrl"),
        QStringLiteral("ui/manualUrl"),
        QStringLiteral("ui/metarUrl"),
        QStringLiteral("update/checkUrl"),
        QStringLiteral("update/downloadUrl"),
    };
    return keys;
}
