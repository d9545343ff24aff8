#pragma once

#include <QAbstractSeries>
#include <QObject>
#include <QPointer>
#include <QRecursiveMutex>
#include <QString>
#include <QValueAxis>

class Airplane;
class WaypointList;

// The vertical profile: phase, altitude and speed of every waypoint from the
// cruise figures and the current airplane, climbing forward from the
// departure and descending backward from the arrival; and the chart's axes
// and series.
class Profile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString topOfCruise READ topOfCruise NOTIFY modified)

public:
    Profile(WaypointList* list, QRecursiveMutex* mutex);
    ~Profile() override;

    // True when a profile was computed.
    bool compute(int cruiseLevel, int cruiseTas, bool verbose);
    bool compute(const Airplane& airplane, int cruiseLevel, int cruiseTas, bool verbose);

    // The chart owns an axis it adopts and the QML engine collects what it
    // believes unowned, so an axis may be gone: a new one is made then.
    Q_INVOKABLE QValueAxis* getDistanceAxis();
    Q_INVOKABLE QValueAxis* getAltitudeAxis();
    Q_INVOKABLE void updateWithSeries(QAbstractSeries* series);

    QString topOfCruise() const;

signals:
    void modified();

private:
    QValueAxis* distanceAxis();
    QValueAxis* altitudeAxis();

    QPointer<QValueAxis> m_distanceAxis;
    QPointer<QValueAxis> m_altitudeAxis;
    WaypointList* m_list;
    QRecursiveMutex* m_mutex;
};
