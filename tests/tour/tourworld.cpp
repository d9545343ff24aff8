/*
 * Writes a miniature X-Plane installation as text files and supplies the METAR and map type
 * answers. writeXPlane() builds each file in memory with the helpers, passes it to write() and
 * adds up how many points and segments an import should store. The tables Fixes and Legs feed both
 * the files and these counts, so a new row keeps the two in step, while airports and navaids are
 * counted by hand. The airway legs and the procedures name their ends by identifier, so each name
 * needs its line in the fix or navaid file.
 */
#include "tour/tourworld.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TourWorld {

namespace {

// Degrees with north and east positive: longitude 2.00 is what the procedure files spell
// E002000000.
struct Fix
{
    const char* ident;
    double latitude;
    double longitude;
};

// The SID's and STAR's own fixes, the two airways' fixes and a few around.
constexpr Fix Fixes[] = {
    {"DEPS1", 45.10, 2.00}, {"DEPS2", 45.40, 2.00}, {"DEPEX", 45.80, 2.00},
    {"WLO01", 46.30, 1.50}, {"WLO02", 46.80, 1.40}, {"WLO03", 47.80, 1.50},
    {"EHI01", 46.30, 2.50}, {"EHI02", 46.80, 2.60}, {"EHI03", 47.80, 2.50},
    {"ARREN", 47.60, 2.00}, {"ARRS1", 47.80, 2.00}, {"ARRS2", 48.05, 2.00},
    {"NORTA", 48.60, 1.20}, {"NORTB", 48.60, 2.80}, {"SOUTA", 44.60, 1.20}, {"SOUTB", 44.60, 2.80},
    {"MIDWA", 47.00, 0.80}, {"MIDWB", 46.50, 0.70}, {"MIDEA", 47.00, 3.20}, {"MIDEB", 46.50, 3.30},
    {"GRIDA", 45.50, 1.00}, {"GRIDB", 45.50, 3.00}, {"GRIDC", 48.00, 1.00}, {"GRIDD", 48.00, 3.00},
    {"OUTWA", 46.00, 0.40}, {"OUTWB", 47.50, 0.40}, {"OUTEA", 46.00, 3.60}, {"OUTEB", 47.50, 3.60},
    {"FARNO", 49.00, 2.00}, {"FARSO", 44.30, 2.00},
};

// An airway leg: from, its navaid type code (11 fix, 2 NDB, 3 VOR), to, its type.
struct Leg
{
    // Codes 2 and 3 are also the row codes that open the NDB's and the VOR's lines in
    // earth_nav.dat; a leg with another code would not fit its navaid.
    const char* from;
    int fromType;
    const char* to;
    int toType;
    int level; // 1 LOW, 2 HIGH
    const char* name;
};

// The LOW way west through the NDB, the HIGH way east through the VOR.
constexpr Leg Legs[] = {
    {"DEPEX", 11, "WLO01", 11, 1, "R10"}, {"WLO01", 11, "WLO02", 11, 1, "R10"},
    {"WLO02", 11, "QWN", 2, 1, "R10"},    {"QWN", 2, "WLO03", 11, 1, "R10"},
    {"WLO03", 11, "ARREN", 11, 1, "R10"},
    {"DEPEX", 11, "EHI01", 11, 2, "UN20"}, {"EHI01", 11, "EHI02", 11, 2, "UN20"},
    {"EHI02", 11, "QEV", 3, 2, "UN20"},    {"QEV", 3, "EHI03", 11, 2, "UN20"},
    {"EHI03", 11, "ARREN", 11, 2, "UN20"},
};

// The fix, navaid and airway files all start with this, so they carry the same data cycle.
QByteArray header(const char* version, const char* kind)
{
    return QByteArray("I\n") + version + " Version - data cycle " + Cycle.toLatin1() + ", build 20261201, metadata "
           + kind + ". Written for the tour.\n\n";
}

// Fixed notation, never an exponent, and a decimal point whatever the locale: 45.015 becomes
// 45.01500000.
QByteArray number(double value, int decimals = 8)
{
    return QByteArray::number(value, 'f', decimals);
}

QByteArray at(double latitude, double longitude)
{
    return number(latitude) + ' ' + number(longitude);
}

// Two asphalt runways (markings, centre lights) crossing at the reference
// point, ground items, frequencies and start-up locations.
QByteArray airport(const QString& code, const char* name, double lat, double lon)
{
    // A degree of longitude shrinks toward the pole, hence the larger step: 0.021 degrees are
    // about 1.65 km at 45° north and 1.55 km at 48.3°. Each runway reaches this far to both sides
    // of the reference point, so it is a little over 3 km long.
    const double dLat = 0.015; // about 1.7 km
    const double dLon = 0.021;
    QByteArray a = "1   400 0 0 " + code.toLatin1() + ' ' + name + "\n";
    a += "1302 region_code LF\n1302 country FRA\n";
    // 36 at the south end, 18 at the north end; 09 west, 27 east.
    a += "100 45.00 1 0 0.25 1 2 0 36 " + at(lat - dLat, lon) + " 0 0 3 2 1 0 18 " + at(lat + dLat, lon)
         + " 0 0 3 2 1 0\n";
    a += "100 45.00 1 0 0.25 1 2 0 09 " + at(lat, lon - dLon) + " 0 0 3 2 1 0 27 " + at(lat, lon + dLon)
         + " 0 0 3 2 1 0\n";
    // Frequencies are in units of 10 kHz: 12635 means 126.35 MHz.
    a += "1050 12635 " + code.toLatin1() + " ATIS\n1051 12220 " + code.toLatin1() + " UNICOM\n";
    a += "1053 12190 " + code.toLatin1() + " GROUND\n1054 11870 " + code.toLatin1() + " TOWER\n";
    a += "1056 12010 " + code.toLatin1() + " DEPARTURE\n";
    // An asphalt apron and a concrete taxiway.
    a += "110 1 0.25 0.00 Apron\n111 " + at(lat + 0.004, lon + 0.004) + "\n111 " + at(lat + 0.004, lon + 0.010)
         + "\n111 " + at(lat + 0.008, lon + 0.010) + "\n113 " + at(lat + 0.008, lon + 0.004) + "\n";
    // Rows 111 run along the outline and 113 is its last corner, closing it back to the first, so
    // four rows make a rectangle. The painted line below ends with 115 instead, which leaves it
    // open.
    a += "110 2 0.25 0.00 Taxiway A\n111 " + at(lat - 0.010, lon + 0.0010) + "\n111 " + at(lat - 0.010, lon + 0.0020)
         + "\n111 " + at(lat + 0.006, lon + 0.0020) + "\n113 " + at(lat + 0.006, lon + 0.0010) + "\n";
    // A painted taxi line with its centre lights.
    a += "120 Taxi line A\n111 " + at(lat - 0.010, lon + 0.0015) + " 1 101\n115 " + at(lat + 0.006, lon + 0.0015) + "\n";
    a += "130 Airport boundary\n111 " + at(lat - 0.03, lon - 0.04) + "\n111 " + at(lat - 0.03, lon + 0.04) + "\n111 "
         + at(lat + 0.03, lon + 0.04) + "\n113 " + at(lat + 0.03, lon - 0.04) + "\n";
    a += "20 " + at(lat - 0.009, lon + 0.0025) + " 0.00 0 2 {@Y}A{@L}36\n";
    // The ids 1 and 2 of these two nodes are what the taxi route in row 1202 refers to.
    a += "1201 " + at(lat - 0.010, lon + 0.0015) + " both 1 A_south\n";
    a += "1201 " + at(lat + 0.006, lon + 0.0015) + " both 2 A_north\n";
    a += "1202 1 2 twoway taxiway_E A\n";
    a += "1300 " + at(lat + 0.006, lon + 0.006) + " 90.0 gate jets|turboprops Gate 1\n";
    a += "1300 " + at(lat + 0.006, lon + 0.008) + " 90.0 tie_down props Stand 2\n";
    return a;
}

// Builds one procedure record. A reader finds a value by its position, so all 38 fields are
// written and the unset ones stay empty between their commas. An empty transition marks a leg of
// the common route.
QByteArray cifpLine(const char* head, const char* routeType, const QString& name, const QString& transition,
                    const QString& fix, const char* section, const char* subsection, const char* pathTerminator,
                    const char* description = "E   ")
{
    QList<QByteArray> f(38);
    f[0] = head;
    f[1] = routeType;
    f[2] = name.toLatin1();
    f[3] = transition.toLatin1();
    f[4] = fix.toLatin1();
    f[5] = "LF";
    // Section and subsection tell where the fix name is defined: P and G stand for a runway, E and
    // A for an enroute waypoint.
    f[6] = section;
    f[7] = subsection;
    f[8] = description;
    f[11] = pathTerminator;
    f[22] = " ";
    return f.join(',') + '\n';
}

void write(const QString& path, const QByteArray& text)
{
    // QFile does not create folders, so the parents have to exist before the file is opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
}

} // namespace

// The group 27010KT is the wind that DecodedWind spells out, 270° at 10 kt, so the two have to
// change together.
QByteArray metar(const QString& code)
{
    return code.toLatin1() + " 261830Z 27010KT 9999 FEW030 12/05 Q1015\n";
}

Counts writeXPlane(const QString& root)
{
    Counts counts;
    const QString data = root + QStringLiteral("/Resources/default data/");

    QByteArray apt = "I\n1200 Written for the tour\n\n";
    apt += airport(Departure, "Tour departure", 45.0, 2.0);
    apt += airport(Arrival, "Tour arrival", 48.3, 2.0);
    // Row 99 ends the file, so it has to follow the last airport.
    apt += "99\n";
    write(root + QStringLiteral("/Global Scenery/Global Airports/Earth nav data/apt.dat"), apt);
    counts.points += 2;

    QByteArray fixes = header("1200", "FixXP1200");
    for (const Fix& fix : Fixes)
        fixes += "  " + number(fix.latitude, 9) + "  " + number(fix.longitude, 9) + "  " + fix.ident + " ENRT LF 87\n";
    fixes += "99\n";
    write(data + QStringLiteral("earth_fix.dat"), fixes);
    counts.points += int(std::size(Fixes));

    QByteArray nav = header("1200", "NavXP1200");
    // The frequency unit depends on the row: 11410 is 114.10 MHz for the VOR, while 385 is plain
    // kHz for the NDB. QEV and QWN lie between the second and third fix of their airways.
    nav += "3  47.30000000    2.60000000    500 11410 130      0.0 QEV  ENRT LF EAST VOR\n";
    nav += "13 46.00000000    2.00000000    500 11560  40      0.0 QMD  ENRT LF MIDDLE DME\n";
    nav += "2  47.30000000    1.40000000    500   385  50      0.0 QWN  ENRT LF WEST NDB\n";
    nav += "99\n";
    write(data + QStringLiteral("earth_nav.dat"), nav);
    counts.points += 3;

    QByteArray awy = header("1100", "AwyXP1100");
    // N leaves a segment open in both directions. The LOW airway spans flight levels 030 to 180,
    // the HIGH one 245 to 460.
    for (const Leg& leg : Legs)
        awy += QByteArray(leg.from) + " LF " + QByteArray::number(leg.fromType) + ' ' + leg.to + " LF "
               + QByteArray::number(leg.toType) + " N " + QByteArray::number(leg.level)
               + (leg.level == 1 ? " 030 180 " : " 245 460 ") + leg.name + '\n';
    awy += "99\n";
    write(data + QStringLiteral("earth_awy.dat"), awy);
    counts.segments += int(std::size(Legs));

    // The SID: runway transition, common route, exit transition.
    QByteArray sid = "RWY:RW36,     ,     ;N44590600,E002000000,0400;          ;\n";
    // The thresholds are in degrees, minutes, seconds and hundredths and have to agree with
    // airport(). N44590600 is 44° 59' 06.00", or 44.985, which is 45.0 less the 0.015 of dLat;
    // N45005400 is 45.015. The arrival's lines follow the same sum around 48.3.
    sid += "RWY:RW18,     ,     ;N45005400,E002000000,0400;          ;\n";
    // Each part opens with an IF on the fix where the part before it ended, first DEPS1, then
    // DEPS2, so that the three join into one route.
    sid += cifpLine("SID:010", "1", Sid, SidRunway, SidRunway, "P", "G", "IF");
    sid += cifpLine("SID:020", "1", Sid, SidRunway, QStringLiteral("DEPS1"), "E", "A", "TF");
    sid += cifpLine("SID:030", "2", Sid, QString(), QStringLiteral("DEPS1"), "E", "A", "IF");
    sid += cifpLine("SID:040", "2", Sid, QString(), QStringLiteral("DEPS2"), "E", "A", "TF");
    sid += cifpLine("SID:050", "3", Sid, SidExit, QStringLiteral("DEPS2"), "E", "A", "IF");
    // The exit leg ends the procedure.
    sid += cifpLine("SID:060", "3", Sid, SidExit, SidExit, "E", "A", "TF", "EE  ");
    write(data + QStringLiteral("CIFP/") + Departure + QStringLiteral(".dat"), sid);

    // The STAR: entry transition, then its common route.
    QByteArray star = "RWY:RW36,     ,     ;N48170600,E002000000,0400;          ;\n";
    star += "RWY:RW18,     ,     ;N48185400,E002000000,0400;          ;\n";
    // Route type 1 is the entry transition in a STAR, where in a SID it is the runway transition.
    // ARRS1 ends the first part and opens the second.
    star += cifpLine("STAR:010", "1", Star, StarEntry, StarEntry, "E", "A", "IF");
    star += cifpLine("STAR:020", "1", Star, StarEntry, QStringLiteral("ARRS1"), "E", "A", "TF");
    star += cifpLine("STAR:030", "2", Star, QString(), QStringLiteral("ARRS1"), "E", "A", "IF");
    star += cifpLine("STAR:040", "2", Star, QString(), QStringLiteral("ARRS2"), "E", "A", "TF");
    write(data + QStringLiteral("CIFP/") + Arrival + QStringLiteral(".dat"), star);

    // No file is written here, so write() never creates this folder.
    QDir().mkpath(root + QStringLiteral("/Output/FMS plans"));
    // The import adds the oceanic tracks' one fix of their own.
    counts.points += 1;
    // With the present tables that is 2 airports, 30 fixes, 3 navaids and the track fix, 36 points
    // in all, and 10 segments, five for each airway.
    return counts;
}

// The tile addresses are relative, so that from /osm/maptypes.json they lead to /osm/tiles, where
// TourServers serves the tiles.
QByteArray mapTypes()
{
    return R"({"types": [{"name": "Street", "description": "Street map", "style": "StreetMap", "night": false,
 "url": "tiles/%z/%x/%y.png", "urlHighDpi": "tiles/%z/%x/%y.png", "copyright": "Tour tiles", "maximumZoomLevel": 19}]})";
}

} // namespace TourWorld
