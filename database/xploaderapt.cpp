// The airport file reader and the commit of each airport.

#include "database/database.h"
#include "database/xpfile.h"
#include "database/xploader.h"
#include "items/airport.h"
#include "items/boundary.h"
#include "items/paintlight.h"
#include "items/region.h"
#include "items/runway.h"
#include "items/startup.h"
#include "items/taxiname.h"
#include "items/taxiway.h"

#include <QDebug>
#include <QHash>

#include <memory>

namespace {

// Tells which item the vertex rows 111 to 116 feed. It goes back to NoItem once a ring or line has
// ended, so vertices that belong to nothing are dropped.
enum OpenKind { NoItem = 0, PavementItem = 1, LineItem = 2, BoundaryItem = 3 };

// The row code of a line, told by its first characters; 0 for a line that
// is no record the reader uses.
int recordCode(QByteArrayView line)
{
    // Codes are read in two ways. 1050 to 1056 need only their four characters, whatever follows;
    // the rest are digits that must end at a blank or at the end of the line. So "100 30.0" gives
    // 100 and "100a" gives 0. The loop stops after five digits, so a sixth one also gives 0.
    const qsizetype size = line.size();
    if (size == 0 || line.at(0) != '1')
        return 0;
    if (size >= 4 && line.startsWith("105") && line.at(3) >= '0' && line.at(3) <= '6')
        return 1050 + (line.at(3) - '0');
    int code = 0;
    qsizetype i = 0;
    while (i < size && i < 5 && line.at(i) >= '0' && line.at(i) <= '9')
        code = code * 10 + (line.at(i++) - '0');
    const bool blank = i < size && XpFile::isBlank(line.at(i));
    if (!blank && i < size)
        return 0;
    // A bare vertex code has no coordinates after it, so it counts as no record.
    if (code >= 111 && code <= 116 && !blank)
        return 0;
    return code;
}

// A field that is no number counts as 0, so an unreadable displacement leaves the runway end where
// it is instead of dropping the row.
float toFloat(QByteArrayView field)
{
    bool ok = false;
    const float value = field.toFloat(&ok);
    return ok ? value : 0.0f;
}

QGeoCoordinate coordinate(QByteArrayView latitude, QByteArrayView longitude)
{
    return QGeoCoordinate(XpFile::toDouble(latitude), XpFile::toDouble(longitude));
}

} // namespace

// Reads the file in one pass with the current airport as state: a row 1 opens it, the rows below
// add to it, and the next header or the end of the file commits it. A file that cannot be opened
// gives 1; the fix, navaid and airway readers give 2, 4 and 8, so a sum of failures still tells
// which files are meant.
int XpLoader::loadApt()
{
    qInfo() << "Loading" << m_aptPath << "...";
    XpFile file(m_aptPath);
    if (!file.open())
        return 1;
    file.readHeader("APT", {"1100", "1200"});

    Airport* airport = nullptr;
    int airportCount = 0;
    int runwayCount = 0;
    QGeoPath extent;
    QHash<int, QGeoCoordinate> nodes;
    int openKind = NoItem;
    std::unique_ptr<Taxiway> taxiway;
    std::unique_ptr<Paintlight> paintlight;
    std::unique_ptr<Boundary> boundary;
    int lineCode = 0;
    int lightCode = 0;
    // Taxiway names repeat along every edge of a taxiway.
    XpFile::TextPool names;

    QByteArrayView line;
    // The line and its fields are views that own no bytes, so whatever outlives the row is turned
    // into a number or a QString first.
    QList<QByteArrayView> f;
    f.reserve(32);
    while (file.readLine(&line)) {
        const int code = recordCode(line);
        if (code == 0)
            continue;
        // The airport can be committed only here, since its position needs all its runways. Rows
        // 16 and 17 end the airport before them but open none, so everything below them is skipped
        // until the next row 1. A row 1 with fewer than six fields has the same effect.
        if (code == 1 || code == 16 || code == 17) {
            commitAirport(airport, &airportCount, &extent);
            airport = nullptr;
            if (code != 1)
                continue;
            XpFile::split(line, &f);
            if (f.size() < 6)
                continue;
            airport = new Airport(XpFile::text(f.at(4)), XpFile::join(f, 5), XpFile::toInt(f.at(1)));
            extent = QGeoPath();
            // Node numbers are looked up within one airport; one left over from the airport before
            // could tie an edge to a node far away.
            nodes.clear();
            continue;
        }
        if (airport == nullptr)
            continue;
        switch (code) {
        case 100: {
            XpFile::split(line, &f);
            if (f.size() < 23)
                break;
            const int surface = XpFile::toInt(f.at(2));
            const QGeoCoordinate end1 = coordinate(f.at(9), f.at(10));
            const QGeoCoordinate end2 = coordinate(f.at(18), f.at(19));
            const float displaced1 = toFloat(f.at(11));
            const float displaced2 = toFloat(f.at(20));
            // An unmarked end of a hard runway is no end of its own.
            const QString name1 = XpFile::toInt(f.at(13)) == 0 && surface <= 2 ? QString() : XpFile::text(f.at(8));
            const QString name2 = XpFile::toInt(f.at(22)) == 0 && surface <= 2 ? QString() : XpFile::text(f.at(17));
            // Each end is moved towards the other by its displacement, and the displacement plus
            // field 12 or 21 is passed on as well: 100 and 60 give 160. The airport's code is
            // taken as it stands at this row, so a 1302 row that replaces it counts only for the
            // runways below.
            m_database->addRunway(new Runway(airport->code(), Runway::offsetTowards(end1, end2, displaced1), name1,
                                             Runway::offsetTowards(end2, end1, displaced2), name2, surface,
                                             XpFile::toInt(f.at(5)), XpFile::toInt(f.at(6)),
                                             displaced1 + toFloat(f.at(12)), displaced2 + toFloat(f.at(21)),
                                             toFloat(f.at(1))));
            // The ends as read, not the moved ones, so the airport's area also covers the stretch
            // before a displaced threshold.
            extent.addCoordinate(end1);
            extent.addCoordinate(end2);
            ++runwayCount;
            break;
        }
        case 110:
            if (taxiway != nullptr && file.warning())
                qWarning() << "APT: new taxiway, but previous taxiway was not committed!";
            XpFile::split(line, &f);
            if (f.size() >= 4) {
                taxiway = std::make_unique<Taxiway>(XpFile::toInt(f.at(1)));
                openKind = PavementItem;
            }
            break;
        case 120:
            if (paintlight != nullptr && file.warning())
                qWarning() << "APT: new paintlight, but previous paintlight was not committed!";
            paintlight = std::make_unique<Paintlight>();
            openKind = LineItem;
            lineCode = 0;
            lightCode = 0;
            break;
        case 130:
            if (boundary != nullptr && file.warning())
                qWarning() << "APT: new boundary, but previous boundary was not committed!";
            boundary = std::make_unique<Boundary>();
            openKind = BoundaryItem;
            break;
        case 111:
        case 112:
        case 113:
        case 114:
        case 115:
        case 116: {
            if (openKind == NoItem)
                break;
            XpFile::split(line, &f);
            if (f.size() < 3)
                break;
            // The codes go in pairs, plain and then with a control point: 111 and 112 continue,
            // 113 and 114 end a closed ring, 115 and 116 end an open line. A curved row too short
            // for its control point passes an invalid coordinate, as a plain row does.
            const bool bezier = code % 2 == 0;
            const bool ends = code >= 113;
            const QGeoCoordinate vertex = coordinate(f.at(1), f.at(2));
            const QGeoCoordinate control = bezier && f.size() >= 5 ? coordinate(f.at(3), f.at(4)) : QGeoCoordinate();
            if (openKind == PavementItem || openKind == BoundaryItem) {
                BezierPath* path = openKind == PavementItem ? static_cast<BezierPath*>(taxiway.get())
                                                            : static_cast<BezierPath*>(boundary.get());
                path->addNode(vertex, control);
                if (!ends)
                    break;
                // Only the first ring: the holes that follow find no open item.
                path->updateBounding();
                // release() gives the item to the store and leaves the pointer null, so the next
                // header row does not warn of an uncommitted item.
                if (openKind == PavementItem)
                    m_database->addTaxiway(taxiway.release());
                else
                    m_database->addBoundary(boundary.release());
                openKind = NoItem;
                break;
            }
            paintlight->addNode(vertex, control);
            // The first row with a line code other than 0 decides for the whole line; later
            // changes are ignored. The codes stand after the coordinates, at field 3 of a plain
            // row and field 5 of a curved one: "111 47.1 8.5 3 102" gives line code 3 and light
            // code 102.
            if (lineCode == 0 && code <= 114) {
                const qsizetype at = bezier ? 5 : 3;
                if (f.size() > at) {
                    lineCode = XpFile::toInt(f.at(at));
                    if (f.size() > at + 1)
                        lightCode = XpFile::toInt(f.at(at + 1));
                }
            }
            if (!ends)
                break;
            // A line that has neither code is dropped. Only 113 and 114 close the shape; 115 and
            // 116 leave it open.
            if (lineCode > 0 || lightCode > 0) {
                if (code <= 114)
                    paintlight->setClosed();
                paintlight->addCode(lineCode);
                paintlight->addCode(lightCode);
                paintlight->updateBounding();
                m_database->addPaintlight(paintlight.release());
            } else {
                paintlight.reset();
            }
            openKind = NoItem;
            break;
        }
        case 1050:
        case 1051:
        case 1052:
        case 1053:
        case 1054:
        case 1055:
        case 1056:
            XpFile::split(line, &f);
            // The last digit of the code gives the kind, 0 to 6, and the frequency is scaled down
            // by a thousand: 118700 becomes 118.7.
            if (f.size() >= 3)
                airport->addAtc(code - 1050, XpFile::join(f, 2), toFloat(f.at(1)) / 1000.0f);
            break;
        case 1201:
            XpFile::split(line, &f);
            if (f.size() >= 5)
                nodes.insert(XpFile::toInt(f.at(4)), coordinate(f.at(1), f.at(2)));
            break;
        case 1202: {
            XpFile::split(line, &f);
            if (f.size() < 6)
                break;
            const QByteArrayView name = f.at(5);
            // A leading digit, as in 09/27, marks a runway's edge, which gets no taxiway name.
            if (name.at(0) >= '0' && name.at(0) <= '9')
                break;
            const auto from = nodes.constFind(XpFile::toInt(f.at(1)));
            const auto to = nodes.constFind(XpFile::toInt(f.at(2)));
            // Edges refer to nodes by number, so the 1201 rows must stand above them; an edge with
            // an unknown end is dropped.
            if (from == nodes.constEnd() || to == nodes.constEnd())
                break;
            const double azimuth = from->azimuthTo(*to);
            // The name is placed halfway along the edge: with nodes 80 m apart, 40 m from the
            // first on the bearing to the second.
            const QGeoCoordinate middle = from->atDistanceAndAzimuth(from->distanceTo(*to) * 0.5, azimuth, 0.0);
            const int direction = f.at(3) == "oneway" ? Taxiname::OneWay : Taxiname::TwoWay;
            const QString category = XpFile::text(f.at(4));
            // Only the last letter of the category is handed on, so taxiway_E gives E.
            m_database->addTaxiname(
                new Taxiname(middle, direction, category.back(), XpFile::pooled(name, &names), azimuth));
            break;
        }
        case 1300:
            XpFile::split(line, &f);
            if (f.size() >= 7)
                m_database->addStartup(new Startup(Startup::typeFromString(XpFile::text(f.at(4))),
                                                   Startup::airplanesFromString(XpFile::text(f.at(5))),
                                                   coordinate(f.at(1), f.at(2)), XpFile::text(f.at(6)),
                                                   toFloat(f.at(3))));
            break;
        case 1302: {
            XpFile::split(line, &f);
            if (f.size() < 3)
                break;
            const QString value = XpFile::text(f.at(2));
            // A region_code row wins wherever it stands. A country row fills in only while the
            // region is still "*", so it cannot replace a region code read before it.
            if (f.at(1) == "region_code")
                airport->setRegion(value);
            else if (f.at(1) == "country" && airport->region() == QLatin1String("*"))
                airport->setRegion(Region::prefixFromIso3(value));
            else if (f.at(1) == "icao_code" && value != airport->code())
                airport->setCode(value);
            break;
        }
        default:
            break;
        }
    }
    file.close();
    // The last airport has no header after it to commit it. finish() has to come later, because
    // this commit still calls load() on the same loader.
    commitAirport(airport, &airportCount, &extent);
    m_cifpLoader.finish();
    qInfo() << "Loaded" << airportCount << "airports with" << runwayCount << "runways";
    return 0;
}

void XpLoader::commitAirport(Airport* airport, int* airportCount, QGeoPath* extent)
{
    if (airport == nullptr)
        return;
    // The position is set before the store gets the airport, and m_cifpLoader comes last, when
    // position, code and region are settled. The region is derived from the code only if no row
    // gave one and the code has four characters. A null airport, left by a skipped header, is
    // neither stored nor counted.
    airport->setPosition(extent->center(), extent->boundingGeoRectangle());
    m_database->addPoint(airport);
    if (++*airportCount % 100 == 0)
        emit progress(tr("Loading airports:") + QLatin1Char(' ') + QString::number(*airportCount));
    const QString code = airport->code();
    if (airport->region() == QLatin1String("*") && code.size() == 4)
        airport->setRegion(Region::prefix(code));
    m_cifpLoader.load(airport);
}
