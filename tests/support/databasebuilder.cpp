#include "support/databasebuilder.h"

#include <QDir>
#include <QFileInfo>

DatabaseBuilder::DatabaseBuilder()
    : m_database(std::make_unique<Database>())
{
}

DatabaseBuilder::~DatabaseBuilder()
{
    m_database.reset();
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
    for (Point* point : m_database->pointModel()->items())
        keep(point);
    for (Segment* segment : m_database->segmentModel()->items())
        keep(segment);
    return true;
}
