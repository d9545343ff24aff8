/*
 * Shows a window and places maps in it that are built from QML text. open() must come first, as it
 * makes the engine and the window that create() uses; createOsmMap() fills a template and hands it
 * to create().
 */
#include "support/mapwindow.h"

#include "location/geomap.h"
#include "location/locationmodule.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

MapWindow::MapWindow() = default;

MapWindow::~MapWindow()
{
    // The window goes first, while the engine behind its items still exists.
    m_window.reset();
    m_engine.reset();
}

bool MapWindow::open()
{
    LocationModule::registerTypes();
    m_engine = std::make_unique<QQmlEngine>();
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(512, 512);
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get());
}

GeoMap* MapWindow::createOsmMap(const QString& parameters, const QString& body)
{
    // The body must not set width, height, zoomLevel or plugin again: QML rejects a property set
    // twice, and the result is null.
    return create(QStringLiteral("import QtQuick\n"
                                 "import Navquill.Location\n"
                                 "Map {\n"
                                 "    width: 512; height: 512\n"
                                 "    zoomLevel: 2\n"
                                 "    plugin: Plugin {\n"
                                 "        name: \"osm\"\n"
                                 "%1\n"
                                 "    }\n"
                                 "%2\n"
                                 "}\n")
                      .arg(parameters, body));
}

QString MapWindow::parameter(const QString& name, const QString& value)
{
    return QStringLiteral("PluginParameter { name: \"%1\"; value: \"%2\" }\n").arg(name, value);
}

GeoMap* MapWindow::create(const QString& qml)
{
    QQmlComponent component(m_engine.get());
    component.setData(qml.toUtf8(), QUrl());
    auto* map = qobject_cast<GeoMap*>(component.create());
    // Null for QML errors and also for a root object that is not a GeoMap.
    if (!map) {
        qWarning() << component.errors();
        return nullptr;
    }
    // A created item belongs to no scene until it has a parent item.
    map->setParentItem(m_window->contentItem());
    return map;
}
