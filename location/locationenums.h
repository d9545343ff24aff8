#pragma once

#include <QObject>

// Enumerations shared by the map items ("QLocation" in QML).
class LocationEnums : public QObject
{
    Q_OBJECT

public:
    // Map: straight lines on the projected map; Globe: great circles.
    enum class ReferenceSurface { Map = 0, Globe = 1 };
    Q_ENUM(ReferenceSurface)
};
