/*
 * Makes navigation items, remembers each one for deletion and hands it to a database through the
 * adder of its kind. The database is either the builder's own or one passed in, and the other
 * methods reach it through the same pointer. Items loaded from a file are unknown to the builder
 * until keepStore() takes them from the store's lists. Deletion waits until the store is destroyed
 * or cleared, so it is not left with pointers to dead items.
 */
#include "support/databasebuilder.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

// m_owned is declared before m_database, so it is already set when its pointer is read here.
DatabaseBuilder::DatabaseBuilder()
    : m_owned(std::make_unique<Database>())
    , m_database(m_owned.get())
{
}

DatabaseBuilder::DatabaseBuilder(Database* existing)
    : m_database(existing)
{
}

DatabaseBuilder::~DatabaseBuilder()
{
    // The builder's own store goes before the items it points to. With a store passed in, m_owned
    // is empty and this does nothing.
    m_owned.reset();
    // A QPointer turns null once its object is deleted, so an item listed twice, or already
    // deleted elsewhere, ends as a harmless delete of null.
    for (const QPointer<QObject>& item : std::as_const(m_items))
        delete item.data();
}

Point* DatabaseBuilder::point(int type, const QGeoCoordinate& coordinate, const QString& code, const QString& terminal,
                              const QString& region, const QString& name, int elevation, const QString& fixType,
                              float frequency)
{
    Point* made = keep(new Point(type, coordinate, code, terminal, region, name, elevation, fixType, frequency));
    m_database->addPoint(made);
    return made;
}

Point* DatabaseBuilder::fix(const QString& code, const QGeoCoordinate& coordinate, const QString& region,
                            const QString& terminal, const QString& fixType)
{
    return point(Point::FIX, coordinate, code, terminal, region, QString(), 0, fixType);
}

Point* DatabaseBuilder::vor(const QString& code, const QGeoCoordinate& coordinate, float mhz, const QString& region,
                            const QString& name)
{
    return point(Point::VOR, coordinate, code, QStringLiteral("ENRT"), region, name, 0, QString(), mhz);
}

Point* DatabaseBuilder::ndb(const QString& code, const QGeoCoordinate& coordinate, float khz, const QString& region,
                            const QString& name)
{
    return point(Point::NDB, coordinate, code, QStringLiteral("ENRT"), region, name, 0, QString(), khz);
}

Point* DatabaseBuilder::dme(const QString& code, const QGeoCoordinate& coordinate, float mhz, const QString& region,
                            const QString& name)
{
    return point(Point::DME, coordinate, code, QStringLiteral("ENRT"), region, name, 0, QString(), mhz);
}

Segment* DatabaseBuilder::segment(int direction, int type, Point* p0, Point* p1, const QString& route, int minLevel,
                                  int maxLevel)
{
    Segment* made = keep(new Segment(direction, type, p0, p1, route, minLevel, maxLevel));
    m_database->addSegment(made);
    return made;
}

bool DatabaseBuilder::saveAndReload()
{
    QDir().mkpath(QFileInfo(m_database->filePath()).absolutePath());
    if (!m_database->save() || !m_database->load())
        return false;
    // Items made before the reload stay in m_items as well, until releaseStore() or the destructor
    // deletes them.
    keepStore();
    return true;
}

void DatabaseBuilder::keepStore()
{
    // Generic because each model holds its own item type. Items the builder already had are listed
    // a second time, which the QPointers allow.
    const auto keepAll = [this](const auto& items) {
        for (auto* item : items)
            keep(item);
    };
    keepAll(m_database->pointModel()->items());
    keepAll(m_database->procedureModel()->items());
    keepAll(m_database->segmentModel()->items());
    keepAll(m_database->runwayModel()->items());
    keepAll(m_database->boundaryModel()->items());
    keepAll(m_database->taxiwayModel()->items());
    keepAll(m_database->paintlightModel()->items());
    keepAll(m_database->taxinameModel()->items());
    keepAll(m_database->startupModel()->items());
}

int DatabaseBuilder::growFileTo(qint64 bytes)
{
    const QString path = m_database->filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The fixed seed gives the same names on each run.
    QRandomGenerator generator(42);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    int added = 0;
    // At least one batch is added, even when the file is already large enough. The size is checked
    // only after a batch is saved, so the file may overshoot and the result is a multiple of 5000:
    // reaching the size in the second batch returns 10000.
    for (int i = 0; added == 0 || QFileInfo(path).size() < bytes; ++i) {
        for (int j = 0; j < 5000; ++j, ++added) {
            QString name(240, Qt::Uninitialized);
            for (QChar& c : name)
                c = alphabet.at(generator.bounded(int(alphabet.size())));
            // Latitude runs through 0 to 79 and repeats within a batch, while longitude is the
            // batch number. Codes keep counting across batches, so the second one starts at F5000.
            point(Point::FIX, {double(j % 80), double(i)}, QStringLiteral("F%1").arg(added), QStringLiteral("ENRT"),
                  QStringLiteral("LF"), name);
        }
        if (!m_database->save())
            return -1;
    }
    return added;
}

void DatabaseBuilder::releaseStore()
{
    // Must come before clear(), which empties the lists through which loaded items are found.
    keepStore();
    m_database->clear();
    for (const QPointer<QObject>& item : std::as_const(m_items))
        delete item.data();
    // Drops the null pointers, so the builder can be filled again without the list growing from
    // round to round.
    m_items.clear();
}

Runway* DatabaseBuilder::add(Runway* runway)
{
    // From here on the builder owns the caller's runway, so the caller must not delete it while
    // the store still lists it. The same holds for the other add() overloads.
    m_database->addRunway(keep(runway));
    return runway;
}

Boundary* DatabaseBuilder::add(Boundary* boundary)
{
    m_database->addBoundary(keep(boundary));
    return boundary;
}

Taxiway* DatabaseBuilder::add(Taxiway* taxiway)
{
    m_database->addTaxiway(keep(taxiway));
    return taxiway;
}

Paintlight* DatabaseBuilder::add(Paintlight* paintlight)
{
    m_database->addPaintlight(keep(paintlight));
    return paintlight;
}

Taxiname* DatabaseBuilder::add(Taxiname* taxiname)
{
    m_database->addTaxiname(keep(taxiname));
    return taxiname;
}

Startup* DatabaseBuilder::add(Startup* startup)
{
    m_database->addStartup(keep(startup));
    return startup;
}

Record DatabaseBuilder::record(const Leg& leg, int sequence)
{
    // The text description is packed before it goes into the record. The -1 after the altitudes is
    // the same for every leg, as Leg has no field for it.
    return Record(sequence, leg.routeType, leg.transition, leg.fix, leg.navaid, leg.terminal, leg.region,
                  Record::packDescription(leg.description), leg.turnDirection, leg.pathTerminator, leg.course,
                  leg.distance, leg.isTime, leg.altitudeDescription, leg.altitude1, leg.altitude2, -1, leg.speedLimit,
                  leg.rho, leg.theta);
}

Procedure* DatabaseBuilder::procedure(const QString& terminal, const QString& name, int type, const QList<Leg>& legs)
{
    Procedure* made = keep(new Procedure(name, terminal, type));
    // The list order sets the sequence numbers, so the third leg gets 30. An empty list gives a
    // procedure without records.
    for (int i = 0; i < legs.size(); ++i)
        made->addRecord(record(legs.at(i), 10 * (i + 1)));
    m_database->addProcedure(made);
    return made;
}

Airport* DatabaseBuilder::airport(const QString& code, const QGeoCoordinate& coordinate, const QString& name,
                                  const QString& region, int elevation)
{
    Airport* made = keep(new Airport(code, name, elevation));
    made->setRegion(region);
    // The rectangle is centred on the coordinate, so it reaches 0.005 degree to each side: for
    // latitude 49.0, from 48.995 to 49.005.
    made->setPosition(coordinate, QGeoRectangle(coordinate, 0.01, 0.01));
    m_database->addPoint(made);
    return made;
}

Runway* DatabaseBuilder::runway(const Point* airport, const QString& code1, const QGeoCoordinate& threshold1,
                                const QString& code2, const QGeoCoordinate& threshold2, int surface, float width)
{
    // Only the airport's code goes into the runway, not the pointer, which must not be null. Each
    // threshold belongs to the code given just before it in the parameters.
    Runway* made = keep(new Runway(airport->code(), threshold1, code1, threshold2, code2, surface, 1, 1, 0.0f, 0.0f, width));
    m_database->addRunway(made);
    return made;
}
