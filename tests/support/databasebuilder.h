#pragma once

#include "database/database.h"
#include "items/airport.h"
#include "items/point.h"
#include "items/procedure.h"
#include "items/record.h"
#include "items/runway.h"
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
//   Airport* lfpg = db.airport("LFPG", {49.0, 2.5}, "Paris Charles de Gaulle");
//   lfpg->addAtc(4, "De Gaulle Tower", 118.65f);
//   Runway* r = db.runway(lfpg, "09L", {49.02, 2.51}, "27R", {49.02, 2.56});
//
// Items go in through the store's own adders (UID rule included). The
// builder owns the database and, since the store never destroys its items,
// deletes every item it made once the database is gone.
class DatabaseBuilder
{
public:
    DatabaseBuilder();
    // Fills a store made elsewhere (the program's own wiring); the items are
    // still the builder's, so it must outlive that store.
    explicit DatabaseBuilder(Database* existing);
    ~DatabaseBuilder();

    DatabaseBuilder(const DatabaseBuilder&) = delete;
    DatabaseBuilder& operator=(const DatabaseBuilder&) = delete;

    Database* database() const { return m_database; }
    Database* operator->() const { return m_database; }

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

    // An airport at the coordinate, its bounding rectangle 0.01 degree wide
    // around it, added with Database::addPoint. ATCs go on with Airport::addAtc.
    Airport* airport(const QString& code, const QGeoCoordinate& coordinate, const QString& name = QString(),
                     const QString& region = QStringLiteral("LF"), int elevation = 0);
    // A runway of the airport between the two thresholds, added with Database::addRunway.
    Runway* runway(const Point* airport, const QString& code1, const QGeoCoordinate& threshold1, const QString& code2,
                   const QGeoCoordinate& threshold2, int surface = 1, float width = 45.0f);

    // A segment between two points, added with Database::addSegment.
    Segment* segment(int direction, int type, Point* p0, Point* p1, const QString& route, int minLevel = 0,
                     int maxLevel = 0);

    // Saves the store to its file (the folder made when missing) and loads
    // it back; the items read are deleted with the others.
    bool saveAndReload();
    // Empties the store and deletes every item it held, the builder's own
    // among them (a fuzz run loads a million files into one store).
    void releaseStore();
    // Takes every item now in the store's lists (after a load).
    void keepStore();
    // Adds fixes with long random names (they hardly compress) and saves,
    // until the store's file holds at least `bytes`; the number of fixes
    // added, -1 when a save fails.
    int growFileTo(qint64 bytes);

    // Airport ground items made by the caller, added with the store's adder
    // of their kind.
    Runway* add(Runway* runway);
    Boundary* add(Boundary* boundary);
    Taxiway* add(Taxiway* taxiway);
    Paintlight* add(Paintlight* paintlight);
    Taxiname* add(Taxiname* taxiname);
    Startup* add(Startup* startup);

    // One leg of procedure(), with designated initialisers:
    //   {.transition = "RW27L", .pathTerminator = Record::CF, .fix = "ABC", .course = 270}
    struct Leg
    {
        QString transition = QStringLiteral("ALL");
        int pathTerminator = Record::TF;
        QString fix = QString();
        int course = -1;
        double distance = 0.0;
        QString description = QStringLiteral("    ");
        QString navaid = QString();
        int turnDirection = -1;
        int routeType = 1;
        QString region = QStringLiteral("LF");
        QString terminal = QStringLiteral("ENRT");
        int altitudeDescription = 2;
        int altitude1 = -1;
        int altitude2 = -1;
        int speedLimit = 0;
        double rho = 0.0;
        int theta = -1;
        int isTime = 0;
    };
    static Record record(const Leg& leg, int sequence);

    // A procedure of the airport code with its legs numbered 10, 20, ...,
    // added with Database::addProcedure.
    Procedure* procedure(const QString& terminal, const QString& name, int type, const QList<Leg>& legs);

    // Takes an item made elsewhere so that it is deleted with the others.
    template<typename T>
    T* keep(T* item)
    {
        m_items.append(item);
        return item;
    }

private:
    std::unique_ptr<Database> m_owned;
    Database* m_database = nullptr;
    QList<QPointer<QObject>> m_items;
};
