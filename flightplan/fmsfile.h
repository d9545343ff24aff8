#pragma once

#include <QGeoCoordinate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;
class Point;
class Procedure;
class Waypoint;

// A flight plan of the simulator's FMS, version 3 or 1100, read into
// waypoints on store points and the procedures its header names. Files
// come from many writers: what can be read is, the rest is skipped with a
// warning naming the line.
class FmsFile
{
public:
    enum Status { Read, NotFms, WrongVersion };

    FmsFile() = default;
    ~FmsFile();
    FmsFile(const FmsFile&) = delete;
    FmsFile& operator=(const FmsFile&) = delete;

    // Nothing but the store's coordinate points changes.
    Status read(QIODevice* device);

    // 3, or 11 for "1100".
    int version() const { return m_version; }
    const QList<Waypoint*>& waypoints() const { return m_waypoints; }
    Procedure* sid() const;
    Procedure* star() const;
    Procedure* approach() const;

private:
    void readRow(const QStringList& fields, const QString& line, int number);
    static Point* pointOf(int type, const QString& ident, const QGeoCoordinate& coordinate);
    Procedure* procedure(const QString& airportKey, const QString& nameKey) const;

    int m_version = 0;
    QHash<QString, QString> m_header;
    QList<Waypoint*> m_waypoints;
};
