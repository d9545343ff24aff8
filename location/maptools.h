#pragma once

#include <QGeoCoordinate>
#include <QObject>
#include <QString>

// Helpers of the map for the interface ("MapTools" in QML).
class MapTools : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Degrees, whole minutes and seconds with one decimal and the
    // hemisphere letters; no altitude.
    Q_INVOKABLE static QString coordinateText(const QGeoCoordinate& coordinate);
    Q_INVOKABLE static double metersPerPixel(double latitude, double zoomLevel);
};
