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
// warning naming the line (the first hundred warnings, quoting the start
// of the line; lines past the X-Plane readers' bound are skipped too). A
// plan of more waypoints than a plan may have is refused before any
// waypoint or coordinate point is made.
class FmsFile
{
public:
    enum Status { Read, NotFms, WrongVersion, TooManyWaypoints };

    FmsFile() = default;
    ~FmsFile();
    FmsFile(const FmsFile&) = delete;
    FmsFile& operator=(const FmsFile&) = delete;

    // Nothing but the store's coordinate points changes.
    Status read(QIODevice* device);

    // 3, or 11 for "1100".
    int version() const { return m_version; }
    // The waypoint rows of the file, also of a refused one.
    qint64 rowCount() const { return m_rowCount; }
    const QList<Waypoint*>& waypoints() const { return m_waypoints; }
    Procedure* sid() const;
    Procedure* star() const;
    Procedure* approach() const;

private:
    // A waypoint row as read, before its point is looked up or made.
    struct Row
    {
        int type = 0;
        QString ident;
        QGeoCoordinate coordinate;
        QString runway;
        int altitude = 0;
    };

    bool readRow(const QStringList& fields, const QString& line, qint64 number, Row* row);
    void skip(qint64 number, const QString& line);
    // Counts a warning: true while it may be logged.
    bool warning();
    // Logs how many warnings were not, and gives the status.
    Status finish(Status status);
    Point* pointOf(int type, const QString& ident, const QGeoCoordinate& coordinate);
    Procedure* procedure(const QString& airportKey, const QString& nameKey) const;

    int m_version = 0;
    qint64 m_rowCount = 0;
    int m_warnings = 0;
    QHash<QString, QString> m_header;
    QList<Waypoint*> m_waypoints;
};
