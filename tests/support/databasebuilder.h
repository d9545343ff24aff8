#pragma once

#include "database/database.h"
#include "items/point.h"
#include "items/segment.h"

#include <QGeoCoordinate>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

// A Database filled by hand in a few lines, for tests:
//
//   DatabaseBuilder db;
//   Point* a = db.fix("URELO", {48.0, 2.0});
//   Point* b = db.vor("PGS", {49.0, 2.5}, 113.9f);
//   Segment* ab = db.segment(Segment::FORWARD, Segment::HIGH, a, b, "UN869");
//
// Items go in through the store's own adders (UID rule included). The
// builder owns the database and, since the store never destroys its items,
// deletes every item it made once the database is gone (but those the store
// destroyed itself, such as removed segments).
class DatabaseBuilder
{
public:
    DatabaseBuilder();
    ~DatabaseBuilder();

    DatabaseBuilder(const DatabaseBuilder&) = delete;
    DatabaseBuilder& operator=(const DatabaseBuilder&) = delete;

    Database* database() const { return m_database.get(); }
    Database* operator->() const { return m_database.get(); }

    // Any point, added with Database::addPoint.
    Point* point(int type, const QGeoCoordinate& coordinate, const QString& code, const QString& terminal,
                 const QString& region, const QString& name = QString(), int elevation = 0,
                 const QString& fixType = QString(), float frequency = 0.0f);

    // An en-route fix of region LF unless told otherwise; fix type "R   " is a routing waypoint.
    Point* fix(const QString& code, const QGeoCoordinate& coordinate, const QString& region = QStringLiteral("LF"),
               const QString& terminal = QStringLiteral("ENRT"), const QString& fixType = QStringLiteral("R   "));
    Point* vor(const QString& code, const QGeoCoordinate& coordinate, float mhz = 113.9f,
               const QString& region = QStringLiteral("LF"), const QString& name = QString());
    Point* ndb(const QString& code, const QGeoCoordinate& coordinate, float khz = 375.0f,
               const QString& region = QStringLiteral("LF"), const QString& name = QString());
    Point* dme(const QString& code, const QGeoCoordinate& coordinate, float mhz = 113.9f,
               const QString& region = QStringLiteral("LF"), const QString& name = QString());

    // A segment between two points, added with Database::addSegment.
    Segment* segment(int direction, int type, Point* p0, Point* p1, const QString& route, int minLevel = 0,
                     int maxLevel = 0);

    // Saves the store to its file (the folder made when missing) and loads
    // it back; the items read are deleted with the others.
    bool saveAndReload();

    // Takes an item made elsewhere so that it is deleted with the others.
    template<typename T>
    T* keep(T* item)
    {
        m_items.append(item);
        return item;
    }

private:
    std::unique_ptr<Database> m_database;
    QList<QPointer<QObject>> m_items;
};
