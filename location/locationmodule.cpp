/*
 * Registers the C++ map types with the QML type system, which is shared by the whole process, so
 * one run before the first document that imports the module is loaded serves all engines.
 */
#include "location/locationmodule.h"

#include "location/geomap.h"
#include "location/locationenums.h"
#include "location/mapitemview.h"
#include "location/mapline.h"
#include "location/mapplugin.h"
#include "location/mappolygon.h"
#include "location/mappolyline.h"
#include "location/mapquickitem.h"
#include "location/maptools.h"
#include "location/maptype.h"
#include "location/pluginparameter.h"

#include <QQmlEngine>

void LocationModule::registerTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qmlRegisterType<GeoMap>(uri, 1, 0, "Map");
    qmlRegisterType<MapPlugin>(uri, 1, 0, "Plugin");
    qmlRegisterType<PluginParameter>(uri, 1, 0, "PluginParameter");
    // Uncreatable types can be named in QML, for instance to reach their enumerations, but
    // creating one fails with the message given here.
    qmlRegisterUncreatableType<MapType>(uri, 1, 0, "MapType", QStringLiteral("Map types come from the plugin"));
    qmlRegisterType<MapItemView>(uri, 1, 0, "MapItemView");
    qmlRegisterType<MapQuickItem>(uri, 1, 0, "MapQuickItem");
    qmlRegisterType<MapPolyline>(uri, 1, 0, "MapPolyline");
    qmlRegisterType<MapPolygon>(uri, 1, 0, "MapPolygon");
    qmlRegisterUncreatableType<MapLine>(uri, 1, 0, "MapLine", QStringLiteral("A group property of the map items"));
    qmlRegisterUncreatableType<LocationEnums>(uri, 1, 0, "QLocation", QStringLiteral("Enumerations only"));
    // The callback runs when an engine first needs the singleton, and that engine owns the object
    // it returns.
    qmlRegisterSingletonType<MapTools>(uri, 1, 0, "MapTools", [](QQmlEngine*, QJSEngine*) -> QObject* {
        return new MapTools;
    });
}
