#pragma once

// The QML module "Navquill.Location" 1.0: Map, Plugin, PluginParameter,
// MapType, MapItemView, MapQuickItem, MapPolyline, MapPolygon, QLocation and
// the MapTools singleton.
class LocationModule
{
public:
    static constexpr const char* uri = "Navquill.Location";
    static void registerTypes();
};
