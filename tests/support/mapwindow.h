#pragma once

#include <QString>

#include <memory>

class GeoMap;
class QQmlEngine;
class QQuickWindow;

// A shown 512 x 512 window for maps of the location module, made from QML
// text; the maps are the caller's to delete.
class MapWindow
{
public:
    MapWindow();
    ~MapWindow();

    // Registers the module and shows the window; false if it never appears.
    bool open();
    // nullptr, with the errors logged, when the text does not make a map.
    GeoMap* create(const QString& qml);
    // A 512 x 512 map of the plugin "osm" at zoom 2, on the equator 2 x 2
    // tiles: the plugin's parameters and the map's own lines are QML text.
    GeoMap* createOsmMap(const QString& parameters, const QString& body);
    static QString parameter(const QString& name, const QString& value);
    QQuickWindow* window() const { return m_window.get(); }
    QQmlEngine* engine() const { return m_engine.get(); }

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};
