/*
 * Checks the rules a Point follows: how uid, descriptions, zoom levels and model roles come from
 * its type, code, terminal and region, how it measures bearings and distances, how it is stored in
 * a binary record and how it is shown as HTML. Many tests are pairs: Qt Test runs the slot ending
 * in _data to fill a table and then calls its partner for each row. Points are made by makePoint
 * or pointAt and owned by a unique_ptr, while record and readRecord carry them through a
 * QDataStream. The tests share no points, so each can be run alone.
 */
#include "items/basemodel.h"
#include "items/point.h"
#include "items/region.h"
#include "support/htmltext.h"
#include "support/testmain.h"
#include "utility/richtext.h"

#include <QMetaEnum>
#include <QRegularExpression>

#include <memory>

namespace {

using PointPtr = std::unique_ptr<Point>;

// The defaults give an unnamed en-route point in region LF. The order differs from the
// constructor's: there the coordinate comes second and the elevation stands before the fix type,
// while here fix type, frequency and elevation follow each other. Frequency and elevation are both
// plain numbers, so swapping them in a call compiles without an error.
PointPtr makePoint(int type, const QString& code, const QString& terminal = QStringLiteral("ENRT"),
                   const QString& region = QStringLiteral("LF"), const QString& name = QString(),
                   const QString& fixType = QString(), float frequency = 0.0f, int elevation = 0,
                   const QGeoCoordinate& coordinate = QGeoCoordinate(48.5, 2.25))
{
    return std::make_unique<Point>(type, coordinate, code, terminal, region, name, elevation, fixType, frequency);
}

// The starting point of each pointAt position. pointAt(0.0, 0.0) gives this place itself, which
// bearings, withinDistance, direction and sector use as the point they measure from.
const QGeoCoordinate origin(10.0, 20.0);

// The distance is in nautical miles and the azimuth in degrees from true north.
// atDistanceAndAzimuth takes metres, hence the factor: 50 nm become 92600 m.
PointPtr pointAt(double nm, double azimuth)
{
    return makePoint(Point::FIX, QStringLiteral("T"), QStringLiteral("ENRT"), QStringLiteral("LF"), QString(), QString(),
                     0.0f, 0, origin.atDistanceAndAzimuth(nm * 1852.0, azimuth));
}

// The stream operator for a Point pointer writes the fields of the point, not its address. The
// bytes are the bare record with nothing before or after it, so recordLayout can compare them
// whole.
QByteArray record(const Point* point)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << point;
    return bytes;
}

// The stream operator creates the point and sets the pointer, and the unique_ptr then takes
// ownership. The pointer starts as null so that a read that sets nothing gives an empty result,
// which recordRoundTrip checks for.
PointPtr readRecord(const QByteArray& bytes)
{
    QDataStream in(bytes);
    Point* point = nullptr;
    in >> point;
    return PointPtr(point);
}

// The label of every "<b>label</b>:" row of a summary, in order.
QStringList rowLabels(const QString& html)
{
    QStringList labels;
    // The colon and the space after the bold text are part of the pattern, so other bold text in
    // the page is not taken for a label. The loop has no step of its own, because next() moves the
    // iterator on.
    static const QRegularExpression row(QStringLiteral("<b>([^<]*)</b>: "));
    for (auto it = row.globalMatch(html); it.hasNext();)
        labels.append(it.next().captured(1));
    return labels;
}

} // namespace

// Holds no data members: a test builds the points it needs, and the expected values stand in the
// test itself or in its table.
class TestPoint : public QObject
{
    Q_OBJECT

private slots:
    // The numbers are part of stored data: the record holds the type as one byte, and plan files
    // carry it as a number, 11 for a fix. Renumbering would change what existing data means. The
    // key count makes an added or dropped type show up here as well.
    void types()
    {
        const QMetaEnum types = QMetaEnum::fromType<Point::Types>();
        QCOMPARE(types.keyToValue("AIRP"), 1);
        QCOMPARE(types.keyToValue("FIX"), 11);
        QCOMPARE(types.keyToValue("DMEILS"), 12);
        QCOMPARE(types.keyToValue("DME"), 13);
        QCOMPARE(types.keyToValue("COORD"), 28);
        QCOMPARE(types.keyCount(), 14);
    }

    void uidRule_data()
    {
        // A region or terminal of exactly "*" is left out together with its slash; other values
        // are kept and joined by slashes. An empty region therefore leaves a leading slash, as in
        // /ENRT/ABC, and a code of "*" stays, because the star has its meaning only in the first
        // two parts.
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("uid");
        QTest::newRow("airport") << "*" << "*" << "LFPG" << "LFPG";
        QTest::newRow("no region") << "*" << "ENRT" << "X" << "ENRT/X";
        QTest::newRow("no terminal") << "LF" << "*" << "X" << "LF/X";
        QTest::newRow("en-route fix") << "LF" << "ENRT" << "URELO" << "LF/ENRT/URELO";
        QTest::newRow("terminal fix") << "LF" << "LFPG" << "FF26" << "LF/LFPG/FF26";
        QTest::newRow("empty region stays") << "" << "ENRT" << "ABC" << "/ENRT/ABC";
        QTest::newRow("code star stays") << "LF" << "ENRT" << "*" << "LF/ENRT/*";
        QTest::newRow("coordinate") << "*" << "*" << "48.5;2.25" << "48.5;2.25";
    }

    void uidRule()
    {
        QFETCH(QString, region);
        QFETCH(QString, terminal);
        QFETCH(QString, code);
        QFETCH(QString, uid);
        // The uid of a constructed point and the static makeUid must agree; recordRoundTrip takes
        // its expected uid from makeUid.
        QCOMPARE(makePoint(Point::FIX, code, terminal, region)->uid(), uid);
        QCOMPARE(Point::makeUid(region, terminal, code), uid);
    }

    void setCodeRebuildsUidOnly()
    {
        PointPtr point = makePoint(Point::FIX, "OLD", "LFPG", "LF", "NAME");
        const QString description = point->description();
        point->setCode("ABC");
        QCOMPARE(point->uid(), QString("LF/LFPG/ABC"));
        QCOMPARE(point->code(), QString("ABC"));
        // The search text is not rebuilt by setCode: it still starts with the code the point was
        // made with, and a search for the new code does not find it there.
        QCOMPARE(point->search(), QString("old lfpg lf name"));
        QCOMPARE(point->description(), description);
    }

    void searchText()
    {
        // Code, terminal, region and name are put in lower case and joined by spaces. When the
        // name is empty the space before it remains, as the second check shows, and a star is kept
        // here although the uid drops it.
        QCOMPARE(makePoint(Point::VOR, "PGS", "ENRT", "LF", "Pontoise")->search(), QString("pgs enrt lf pontoise"));
        QCOMPARE(makePoint(Point::FIX, "X", "*", "*")->search(), QString("x * * "));
    }

    void description_data()
    {
        // The text starts with the name, or with the region when there is no name. Then comes ",
        // enroute" for the terminal ENRT and ", attached to" with the terminal otherwise. The
        // comparison is exact, so both "enrt" and "*" count as terminals. An airport shows its
        // name alone, and so nothing at all when it has none.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<QString>("description");
        QTest::newRow("unnamed en-route") << int(Point::FIX) << "" << "EG" << "ENRT" << "Region EG, enroute";
        QTest::newRow("unnamed terminal") << int(Point::FIX) << "" << "EG" << "EGLL" << "Region EG, attached to EGLL";
        QTest::newRow("named en-route") << int(Point::FIX) << "URELO" << "LF" << "ENRT" << "URELO, enroute";
        QTest::newRow("no terminal") << int(Point::VOR) << "X" << "LF" << "*" << "X, attached to *";
        QTest::newRow("airport") << int(Point::AIRP) << "Paris" << "LF" << "*" << "Paris";
        QTest::newRow("unnamed airport") << int(Point::AIRP) << "" << "LF" << "*" << "";
        QTest::newRow("lower-case enrt is a terminal") << int(Point::FIX) << "A" << "LF" << "enrt" << "A, attached to enrt";
    }

    void description()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, region);
        QFETCH(QString, terminal);
        QFETCH(QString, description);
        PointPtr point = makePoint(type, "C", terminal, region, name);
        QCOMPARE(point->description(), description);
        // The separating space is there even when the description is empty, so the unnamed airport
        // gives "C " with a space at its end.
        QCOMPARE(point->codeAndDescription(), "C " + description);
    }

    void zoomLevels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("minzoom");
        QTest::addColumn<double>("details");
        // A code of four letters gives an airport 6.0. K1B2 fails because of its digits and JFK
        // because of its length, so both get 10.0. The level for details is 8.0 in all three
        // cases.
        QTest::newRow("AIRP ICAO") << int(Point::AIRP) << "KJFK" << 6.0 << 8.0;
        QTest::newRow("AIRP with digits") << int(Point::AIRP) << "K1B2" << 10.0 << 8.0;
        QTest::newRow("AIRP three letters") << int(Point::AIRP) << "JFK" << 10.0 << 8.0;
        QTest::newRow("NDB") << int(Point::NDB) << "X" << 3.0 << 6.5;
        QTest::newRow("VOR") << int(Point::VOR) << "X" << 5.2 << 7.0;
        QTest::newRow("ILS") << int(Point::ILS) << "X" << 3.0 << 6.5;
        QTest::newRow("OM") << int(Point::OM) << "X" << 3.0 << 6.5;
        QTest::newRow("IM") << int(Point::IM) << "X" << 3.0 << 6.5;
        QTest::newRow("FIX") << int(Point::FIX) << "X" << 8.5 << 10.8;
        QTest::newRow("DMEILS") << int(Point::DMEILS) << "X" << 3.0 << 6.5;
        QTest::newRow("DME") << int(Point::DME) << "X" << 5.2 << 7.0;
        // Shares the first level with FIX but not the second: where a fix has 10.8, this type has
        // 6.5, the same as NDB, ILS and UNKNOWN.
        QTest::newRow("COORD") << int(Point::COORD) << "X" << 8.5 << 6.5;
        QTest::newRow("UNKNOWN") << int(Point::UNKNOWN) << "X" << 3.0 << 6.5;
    }

    void zoomLevels()
    {
        QFETCH(int, type);
        QFETCH(QString, code);
        QFETCH(double, minzoom);
        QFETCH(double, details);
        PointPtr point = makePoint(type, code, "*", "*");
        QCOMPARE(point->minzoom(), minzoom);
        QCOMPARE(point->minzoomDetails(), details);
    }

    void roleNames_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QByteArray>("name");
        // The numbers are written out instead of being taken from the enums, so a role inserted in
        // the middle, which would shift the ones after it, fails here. From code to type string
        // they run without a gap.
        QTest::newRow("uid") << 131071 << QByteArray("role_uid");
        QTest::newRow("minzoom details") << 131075 << QByteArray("role_minzoom_details");
        QTest::newRow("code") << 3211263 << QByteArray("role_code");
        QTest::newRow("list text") << 3211264 << QByteArray("role_list_text");
        QTest::newRow("combo text") << 3211265 << QByteArray("role_combo_text");
        QTest::newRow("position") << 3211266 << QByteArray("role_position");
        QTest::newRow("type") << 3211267 << QByteArray("role_type");
        QTest::newRow("icon") << 3211268 << QByteArray("role_icon");
        QTest::newRow("icon offset") << 3211269 << QByteArray("role_icon_offset");
        QTest::newRow("text offset") << 3211270 << QByteArray("role_text_offset");
        QTest::newRow("tooltip") << 3211271 << QByteArray("role_tooltip");
        QTest::newRow("type string") << 3211272 << QByteArray("role_type_string");
    }

    void roleNames()
    {
        QFETCH(int, role);
        QFETCH(QByteArray, name);
        // The table covers twelve of the fifteen names, and the size guards the number of the
        // others. value() gives an empty name for a missing role, which matches no row.
        QCOMPARE(Point::roleNames().size(), 15);
        QCOMPARE(Point::roleNames().value(role), name);
    }

    void perTypeRoles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("typeString");
        QTest::addColumn<int>("textOffset");
        QTest::newRow("AIRP") << int(Point::AIRP) << "qrc:/icon/airp.svg" << "Airport" << 12;
        QTest::newRow("NDB") << int(Point::NDB) << "qrc:/icon/ndb.svg" << "NDB" << 10;
        QTest::newRow("VOR") << int(Point::VOR) << "qrc:/icon/vor.svg" << "VOR" << 10;
        // ILS and DMEILS have neither an icon nor a type text. Their roles still answer, with
        // empty strings and a text offset of 0; the ILS heading in summaryHeading has no image for
        // the same reason.
        QTest::newRow("ILS") << int(Point::ILS) << "" << "" << 0;
        QTest::newRow("FIX") << int(Point::FIX) << "qrc:/icon/fix.svg" << "FIX" << 6;
        QTest::newRow("DME") << int(Point::DME) << "qrc:/icon/dme.svg" << "DME" << 10;
        QTest::newRow("DMEILS") << int(Point::DMEILS) << "" << "" << 0;
        QTest::newRow("COORD") << int(Point::COORD) << "qrc:/icon/coord.svg" << "COORD" << 0;
    }

    void perTypeRoles()
    {
        QFETCH(int, type);
        QFETCH(QString, icon);
        QFETCH(QString, typeString);
        QFETCH(int, textOffset);
        PointPtr point = makePoint(type, "X");
        QCOMPARE(point->data(Point::Icon).toString(), icon);
        QCOMPARE(point->data(Point::TypeString).toString(), typeString);
        QCOMPARE(point->data(Point::TextOffset).toInt(), textOffset);
        QCOMPARE(point->data(Point::IconOffset).toInt(), 0);
        QCOMPARE(point->data(Point::Type).toInt(), type);
        QCOMPARE(point->data(Point::Position).value<QGeoCoordinate>(), QGeoCoordinate(48.5, 2.25));
        QCOMPARE(point->data(BaseItem::UID).toString(), point->uid());
        // The number after TypeString is not a role. It has to give an invalid QVariant, which a
        // view can tell from the valid but empty texts of an ILS.
        QVERIFY(!point->data(Point::TypeString + 1).isValid());
    }

    void coordinatePointCodes()
    {
        // A coordinate point answers code() and the Code role with the fixed word COORD. The
        // digits it was made with appear in the list, combo and description texts instead. List
        // and combo text differ only in the separator, a tab in one and a space in the other.
        PointPtr point = makePoint(Point::COORD, "48.5;2.25", "*", "*", "GPS point");
        QCOMPARE(point->code(), QString("COORD"));
        QCOMPARE(point->data(Point::Code).toString(), QString("COORD"));
        QCOMPARE(point->data(Point::ListText).toString(), QString("48.5;2.25\tGPS point, attached to *"));
        QCOMPARE(point->data(Point::ComboText).toString(), QString("48.5;2.25 GPS point, attached to *"));
        QCOMPARE(point->codeAndDescription(), QString("48.5;2.25 GPS point, attached to *"));
    }

    void formatters()
    {
        // The unit depends on the type: kHz for an NDB, MHz for a VOR or DME. 108.05f has no exact
        // binary form, so the text has to be rounded to read 108.05 and not show the further
        // digits of the float.
        QCOMPARE(makePoint(Point::NDB, "X", "ENRT", "LF", "", "", 375.0f)->frequencyString(), QString("375kHz"));
        QCOMPARE(makePoint(Point::VOR, "X", "ENRT", "LF", "", "", 113.9f)->frequencyString(), QString("113.9MHz"));
        QCOMPARE(makePoint(Point::DME, "X", "ENRT", "LF", "", "", 108.05f)->frequencyString(), QString("108.05MHz"));
        QCOMPARE(makePoint(Point::VOR, "X", "ENRT", "LF", "", "", 0, -15)->elevationString(), QString("-15ft"));
        QCOMPARE(makePoint(Point::VOR, "X")->positionString(), QGeoCoordinate(48.5, 2.25).toString(QGeoCoordinate::DegreesMinutesSecondsWithHemisphere));
    }

    void narrowedFields()
    {
        // Both messages must be announced before the point is made, and Qt Test fails the test if
        // one of them does not come. Values are clamped, not wrapped: 200 is above the largest
        // int8_t and becomes 127, and -40000 is below the smallest int16_t and becomes -32768.
        QTest::ignoreMessage(QtWarningMsg, "Check int8_t failed (too big)!");
        QTest::ignoreMessage(QtWarningMsg, "Check int16_t failed (too small)!");
        PointPtr point = makePoint(200, "X", "ENRT", "LF", "", "", 0, -40000);
        QCOMPARE(point->type(), 127);
        QCOMPARE(point->elevation(), -32768);
        QCOMPARE(point->itemType(), 200); // the mask bit keeps the value given
    }

    void routingWaypoint_data()
    {
        // The letters count by position, and with only three characters both results are false. A
        // first R with a blank after it is a routing waypoint, but not with A or V there, while a
        // W needs a letter such as O or F. D, E or F in third place make R a terminal waypoint
        // instead, and Z makes it both. "R   " counts for routing en route but not at LFPG.
        QTest::addColumn<QString>("fixType");
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<bool>("routing");
        QTest::addColumn<bool>("terminalWaypoint");
        QTest::newRow("R blanks") << "R   " << "ENRT" << true << false;
        QTest::newRow("C blanks") << "C   " << "ENRT" << true << false;
        QTest::newRow("W oceanic") << "WO  " << "ENRT" << true << false;
        QTest::newRow("W off-route") << "WF  " << "ENRT" << true << false;
        QTest::newRow("V FIR") << "VU  " << "ENRT" << true << false;
        QTest::newRow("W blanks") << "W   " << "ENRT" << false << false;
        QTest::newRow("R final approach") << "RA  " << "ENRT" << false << false;
        QTest::newRow("R lat/lon") << "RV  " << "ENRT" << false << false;
        QTest::newRow("R SID") << "R D " << "ENRT" << false << true;
        QTest::newRow("R STAR") << "R E " << "ENRT" << false << true;
        QTest::newRow("R approach") << "R F " << "ENRT" << false << true;
        QTest::newRow("R multiple") << "R Z " << "ENRT" << true << true;
        QTest::newRow("I off-route") << "IF  " << "ENRT" << false << false;
        QTest::newRow("U off-route") << "UF  " << "ENRT" << false << false;
        QTest::newRow("N off-route") << "NF  " << "ENRT" << true << false;
        QTest::newRow("three characters") << "R  " << "ENRT" << false << false;
        QTest::newRow("three characters SID") << "R D" << "ENRT" << false << false;
        QTest::newRow("terminal fix") << "R   " << "LFPG" << false << false;
        QTest::newRow("empty") << "" << "ENRT" << false << false;
    }

    void routingWaypoint()
    {
        QFETCH(QString, fixType);
        QFETCH(QString, terminal);
        QFETCH(bool, routing);
        QFETCH(bool, terminalWaypoint);
        PointPtr point = makePoint(Point::FIX, "X", terminal, "LF", "", fixType);
        QCOMPARE(point->isRoutingWaypoint(), routing);
        QCOMPARE(point->isTerminalWaypoint(), terminalWaypoint);
    }

    void bearings_data()
    {
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<int>("bearing");
        // Bearings are rounded to the nearest whole degree and not wrapped: 359.6 gives 360, while
        // 0.4 gives 0. North can therefore appear as either number, and code that compares
        // bearings has to allow for both.
        QTest::newRow("359.6") << 359.6 << 360;
        QTest::newRow("359.51") << 359.51 << 360;
        QTest::newRow("359.49") << 359.49 << 359;
        QTest::newRow("0.4") << 0.4 << 0;
        QTest::newRow("0.6") << 0.6 << 1;
        QTest::newRow("90.51") << 90.51 << 91;
        QTest::newRow("180.49") << 180.49 << 180;
    }

    void bearings()
    {
        QFETCH(double, azimuth);
        QFETCH(int, bearing);
        const PointPtr from = pointAt(0.0, 0.0);
        const PointPtr to = pointAt(50.0, azimuth);
        // Makes sure pointAt placed the point where the row says, so that a failure below comes
        // from bearingTo. The rows stay at least 0.01 degrees away from a rounding edge, far more
        // than this tolerance.
        QVERIFY(qAbs(from->coordinate().azimuthTo(to->coordinate()) - azimuth) < 1e-6);
        QCOMPARE(from->bearingTo(to.get()), bearing);
        // Without a second point the result is -1, which no real bearing can be; 0 would mean
        // north.
        QCOMPARE(from->bearingTo(nullptr), -1);
    }

    void distances()
    {
        const PointPtr a = makePoint(Point::FIX, "A", "ENRT", "LF", "", "", 0, 0, QGeoCoordinate(0.0, 0.0));
        const PointPtr b = makePoint(Point::FIX, "B", "ENRT", "LF", "", "", 0, 0, QGeoCoordinate(1.0, 0.0));
        // The distance is in nautical miles, while QGeoCoordinate works in metres. One degree of
        // latitude is about 111.2 km, and divided by 1852 that gives 60.04 nm. A null point gives
        // 0.0, the same as two points at one place, unlike bearingTo with its -1.
        QCOMPARE(a->distanceTo(b.get()), a->coordinate().distanceTo(b->coordinate()) / 1852.0);
        QVERIFY(qAbs(a->distanceTo(b.get()) - 60.04) < 0.01);
        QCOMPARE(a->distanceTo(nullptr), 0.0);
    }

    void withinDistance_data()
    {
        QTest::addColumn<double>("nm");
        QTest::addColumn<double>("minNm");
        QTest::addColumn<double>("maxNm");
        QTest::addColumn<bool>("within");
        // The distance is cut to whole miles and then compared with both limits included. 9.99
        // becomes 9, which is outside 10 to 20 but inside 9 to 9. 20.9 becomes 20 and is still
        // inside, whereas 21.1 becomes 21 and is not.
        QTest::newRow("9.99 truncated to 9") << 9.99 << 10.0 << 20.0 << false;
        QTest::newRow("9.99 in 9 to 9") << 9.99 << 9.0 << 9.0 << true;
        QTest::newRow("10.5") << 10.5 << 10.0 << 20.0 << true;
        QTest::newRow("20.9 truncated to 20") << 20.9 << 10.0 << 20.0 << true;
        QTest::newRow("21.1") << 21.1 << 10.0 << 20.0 << false;
    }

    void withinDistance()
    {
        QFETCH(double, nm);
        QFETCH(double, minNm);
        QFETCH(double, maxNm);
        QFETCH(bool, within);
        const PointPtr from = pointAt(0.0, 0.0);
        const PointPtr to = pointAt(nm, 90.0);
        QCOMPARE(to->isWithinDistance(from.get(), minNm, maxNm), within);
        // A null point is not within any distance. The range starts at 0 on purpose, because the
        // 0.0 that distanceTo gives for null would lie inside it.
        QVERIFY(!to->isWithinDistance(nullptr, 0.0, 1000.0));
    }

    void direction_data()
    {
        QTest::addColumn<int>("heading");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<bool>("inDirection");
        // The bearing in these rows is 10. From heading 350 the shorter way leads across north and
        // is 20 degrees, so a tolerance of 20 includes it and 19 does not. A tolerance of 0
        // accepts nothing, not even the exact heading. A heading of 370 counts as 10, and since
        // 180 is the largest difference there can be, that tolerance takes in the opposite heading
        // too.
        QTest::newRow("across north") << 350 << 20 << true;
        QTest::newRow("just outside") << 350 << 19 << false;
        QTest::newRow("exact, tolerance 0") << 10 << 0 << false;
        QTest::newRow("exact") << 10 << 1 << true;
        QTest::newRow("heading above 360") << 370 << 1 << true;
        QTest::newRow("opposite") << 190 << 179 << false;
        QTest::newRow("opposite, full tolerance") << 190 << 180 << true;
    }

    void direction()
    {
        QFETCH(int, heading);
        QFETCH(int, tolerance);
        QFETCH(bool, inDirection);
        const PointPtr from = pointAt(0.0, 0.0);
        const PointPtr to = pointAt(30.0, 10.0);
        // The table is worked out for a bearing of 10, so this is checked before the result that
        // depends on it.
        QCOMPARE(from->bearingTo(to.get()), 10);
        QCOMPARE(to->isInDirection(from.get(), heading, tolerance), inDirection);
        // The widest tolerance is used here, so that the refusal can come only from the null
        // point.
        QVERIFY(!to->isInDirection(nullptr, heading, 180));
    }

    void sector()
    {
        const PointPtr from = pointAt(0.0, 0.0);
        const PointPtr to = pointAt(30.0, 10.0);
        // The first call meets each condition, at about 30 nm and bearing 10. The calls after it
        // break one condition at a time: the lower distance limit, the heading, which is 20
        // degrees off with a tolerance of 5, the tolerance of 0 and the null point.
        QVERIFY(to->isInSector(from.get(), 10, 5, 20.0, 40.0));
        QVERIFY(!to->isInSector(from.get(), 10, 5, 31.0, 40.0));
        QVERIFY(!to->isInSector(from.get(), 30, 5, 20.0, 40.0));
        QVERIFY(!to->isInSector(from.get(), 10, 0, 20.0, 40.0));
        QVERIFY(!to->isInSector(nullptr, 10, 5, 20.0, 40.0));
    }

    void recordLayout()
    {
        // Big-endian, UTF-16 strings with byte counts, the float as an eight-byte double.
        PointPtr vor = makePoint(Point::VOR, "PGS", "ENRT", "LF", "PG", "", 113.9f, -15);
        // Stored records depend on this order and these widths, so a changed field makes older
        // data unreadable. The fix type is passed as "" because QDataStream writes an empty string
        // as a zero count but a null one as ffffffff. The frequency is a float widened to a
        // double, so the digits are those of 113.9f and not of 113.9. Type and elevation take one
        // and two bytes, the widths narrowedFields clamps to.
        const QByteArray expected = QByteArray::fromHex(
            "00000006005000470053"             // code
            "4048400000000000"                 // latitude 48.5
            "4002000000000000"                 // longitude 2.25
            "7ff8000000000000"                 // altitude unset (NaN)
            "000000080045004e00520054"         // terminal
            "00000004004c0046"                 // region
            "0000000400500047"                 // name
            "03"                               // type
            "fff1"                             // elevation
            "405c7999a0000000"                 // frequency
            "00000000");                       // fix type
        // Compared as hex text, so that a failure prints something readable.
        QCOMPARE(record(vor.get()).toHex(), expected.toHex());
    }

    void recordRoundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fixType");
        QTest::addColumn<float>("frequency");
        QTest::addColumn<int>("elevation");
        QTest::newRow("fix") << int(Point::FIX) << "URELO" << "ENRT" << "LF" << "" << "R   " << 0.0f << 0;
        QTest::newRow("NDB") << int(Point::NDB) << "BT" << "ENRT" << "LF" << "Brest" << "" << 375.0f << 30;
        QTest::newRow("terminal fix") << int(Point::FIX) << "FF26" << "LFPG" << "LF" << "" << "WIF " << 0.0f << 0;
        QTest::newRow("coordinate") << int(Point::COORD) << "48.5;2.25" << "*" << "*" << "GPS point" << "" << 0.0f << 0;
        // An empty region must come back as empty and not as "*", since the uid differs: /ENRT/X
        // with the one, ENRT/X with the other.
        QTest::newRow("DME") << int(Point::DME) << "X" << "ENRT" << "" << "" << "" << 108.05f << -100;
    }

    void recordRoundTrip()
    {
        QFETCH(int, type);
        QFETCH(QString, code);
        QFETCH(QString, terminal);
        QFETCH(QString, region);
        QFETCH(QString, name);
        QFETCH(QString, fixType);
        QFETCH(float, frequency);
        QFETCH(int, elevation);
        PointPtr point = makePoint(type, code, terminal, region, name, fixType, frequency, elevation);
        point->setUid(BaseItem::nextUid(point->uid())); // made unique by the store: not in the record
        PointPtr read = readRecord(record(point.get()));
        QVERIFY(read);
        QCOMPARE(read->type(), type);
        // rawCode() is needed for the coordinate row, where code() would give COORD for both
        // points and hide a lost code.
        QCOMPARE(read->rawCode(), code);
        QCOMPARE(read->terminal(), terminal);
        QCOMPARE(read->region(), region);
        QCOMPARE(read->name(), name);
        QCOMPARE(read->fixType(), fixType);
        QCOMPARE(read->frequency(), frequency);
        QCOMPARE(read->elevation(), elevation);
        QCOMPARE(read->coordinate(), point->coordinate());
        // Description, search text, zoom level and bounding area are not among the fields of this
        // record. They are worked out again from the fields that are, so reading has to end with
        // the same results as the constructor.
        QCOMPARE(read->description(), point->description());
        QCOMPARE(read->search(), point->search());
        QCOMPARE(read->minzoom(), point->minzoom());
        QCOMPARE(read->bounding(), point->bounding());
        QCOMPARE(read->uid(), Point::makeUid(region, terminal, code)); // the base UID comes back
    }

    void airportRecordRoundTrip()
    {
        PointPtr airport = makePoint(Point::AIRP, "LFPG", "*", "*", "Paris Charles de Gaulle", "", 0.0f, 392,
                                     QGeoCoordinate(49.0, 2.5));
        // The corners are the north-west and the south-east one. An airport's area is set from
        // outside and cannot be worked out from its position, which is why its record carries the
        // rectangle.
        const QGeoRectangle area(QGeoCoordinate(49.05, 2.45), QGeoCoordinate(48.95, 2.6));
        airport->setBounding(area);
        const QByteArray bytes = record(airport.get());
        // Fields 1 to 9, the rectangle (shape type, two corners of three doubles)
        // and the ATC list's count.
        const int fields = (4 + 8) + 24 + (4 + 2) + (4 + 2) + (4 + 46) + 1 + 2 + 8 + 4;
        // A string takes four bytes for its count and two for each character, so the name with 23
        // characters takes 4 + 46. The nine fields add up to 113 bytes, and with 4 for the shape
        // type, 48 for the corners and 4 for the list count the record has 169. Only the airport
        // record has this tail.
        QCOMPARE(bytes.size(), fields + 4 + 48 + 4);
        // The shape type directly follows the fields, at offset 113; 1 is the rectangle in
        // QGeoShape.
        QCOMPARE(bytes.mid(fields, 4).toHex(), QByteArray("00000001"));
        PointPtr read = readRecord(bytes);
        QCOMPARE(read->type(), int(Point::AIRP));
        QCOMPARE(read->uid(), QString("LFPG"));
        QCOMPARE(read->name(), QString("Paris Charles de Gaulle"));
        QCOMPARE(read->elevation(), 392);
        QCOMPARE(read->terminal(), QString("*"));
        QCOMPARE(read->fixType(), QString());
        QCOMPARE(read->frequency(), 0.0f);
        QCOMPARE(read->coordinate(), QGeoCoordinate(49.0, 2.5));
        QCOMPARE(read->data(Point::Position).value<QGeoCoordinate>(), QGeoCoordinate(49.0, 2.5));
        QCOMPARE(read->bounding(), area);
    }

    void pointList()
    {
        BaseModel<Point> model;
        PointPtr a = makePoint(Point::VOR, "PGS");
        // The model is given the bare pointer, and the unique_ptr keeps the ownership, so the
        // point has to live as long as the model is asked for its data.
        model.append(a->uid(), a.get());
        model.reset();
        QCOMPARE(model.roleNames(), Point::roleNames());
        // The model passes a role on to the point in that row, so the values are those
        // perTypeRoles reads from Point::data directly.
        QCOMPARE(model.data(model.index(0), Point::Code).toString(), QString("PGS"));
        QCOMPARE(model.data(model.index(0), BaseItem::UID).toString(), QString("LF/ENRT/PGS"));
    }

    void fixTypeDescription_data()
    {
        QTest::addColumn<QString>("fixType");
        QTest::addColumn<QString>("description");
        // Each of the first three characters is looked up in a list for its own column, and the
        // texts found are joined by commas. The same letter means different things by column: F is
        // an off-route intersection in the second and an approach in the third. Blanks and unknown
        // letters add nothing, not even a comma. Short strings are accepted here, whereas
        // routingWaypoint wants four characters.
        QTest::newRow("W I F") << "WIF " << "RNAV Waypoint, Initial Approach Fix, Approach";
        QTest::newRow("blanks") << "   " << "";
        QTest::newRow("I F blank") << "IF  " << "Unnamed Charted Intersection, Off-Route Intersection";
        QTest::newRow("W blank Z") << "W Z " << "RNAV Waypoint, Multiple";
        QTest::newRow("unknown letters") << "UE  " << "";
        QTest::newRow("one character") << "R" << "Named Intersection";
        // The first character is U+0141, whose low byte is that of the letter A. It must count as
        // unknown and must not be cut down to that byte, so only the second column gives a text.
        QTest::newRow("outside Latin-1") << QString::fromUtf8("\u0141I") << "Initial Approach Fix";
        QTest::newRow("column 2 letters") << " K" << "Final Approach Course Fix at Initial Approach Fix";
    }

    void fixTypeDescription()
    {
        QFETCH(QString, fixType);
        QFETCH(QString, description);
        QCOMPARE(makePoint(Point::FIX, "X", "ENRT", "LF", "", fixType)->fixTypeDescription(), description);
    }

    void links()
    {
        PointPtr point = makePoint(Point::FIX, "URELO", "LFPG");
        const QString html = point->linkHtml();
        QVERIFY(html.endsWith(' '));
        const auto found = htmlAnchors(html);
        QCOMPARE(found.size(), 2);
        // The first anchor shows the code and leads to POINT with the uid; the second leads to
        // SELECT, whose target also ends in ">". Whoever takes these targets apart depends on that
        // difference. The space at the end keeps the link apart from text that follows it.
        QCOMPARE(found.at(0), qMakePair(QString("URELO"), QString("POINT>LF/LFPG/URELO")));
        QCOMPARE(found.at(1).second, QString("SELECT>LF/LFPG/URELO>"));
        QVERIFY(html.contains(QString("<font face=\"Font Awesome 6 Free\">") + QChar(0xF276) + "</font>"));
        const auto terminal = htmlAnchors(point->terminalLinkHtml());
        QCOMPARE(terminal.size(), 2);
        // The terminal code serves as the uid in the target. That works because the uid of an
        // airport is its bare code, as the first row of uidRule shows.
        QCOMPARE(terminal.at(0), qMakePair(QString("LFPG"), QString("POINT>LFPG")));
        QCOMPARE(terminal.at(1).second, QString("SELECT>LFPG>"));
        QVERIFY(point->terminalLinkHtml().endsWith(' '));
    }

    void summaryRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<QString>("fixType");
        QTest::addColumn<QStringList>("rows");
        // The rows are compared in order. Which of them appear depends on the type: a frequency
        // for VOR, NDB and DME, an elevation for VOR and DME only, and a fix type for a fix, even
        // if it is blank and has no description.
        QTest::newRow("fix") << int(Point::FIX) << "ENRT" << "R   "
                             << QStringList{"Region", "UID", "Type", "FIX type", "Terminal", "Position"};
        QTest::newRow("VOR") << int(Point::VOR) << "ENRT" << ""
                             << QStringList{"Region", "UID", "Type", "Frequency", "Terminal", "Elevation", "Position"};
        QTest::newRow("NDB") << int(Point::NDB) << "ENRT" << ""
                             << QStringList{"Region", "UID", "Type", "Frequency", "Terminal", "Position"};
        QTest::newRow("DME") << int(Point::DME) << "ENRT" << ""
                             << QStringList{"Region", "UID", "Type", "Frequency", "Terminal", "Elevation", "Position"};
        QTest::newRow("ILS") << int(Point::ILS) << "LFPG" << ""
                             << QStringList{"Region", "UID", "Type", "Terminal", "Position"};
        QTest::newRow("user fix") << int(Point::FIX) << "ENRT" << "   "
                                  << QStringList{"Region", "UID", "Type", "FIX type", "Terminal", "Position"};
    }

    void summaryRows()
    {
        QFETCH(int, type);
        QFETCH(QString, terminal);
        QFETCH(QString, fixType);
        QFETCH(QStringList, rows);
        // All rows get the same frequency, so the ILS and the fixes show that the type decides
        // about the Frequency row and not whether there is a value.
        PointPtr point = makePoint(type, "URELO", terminal, "LF", "", fixType, 113.9f);
        const QString html = point->summaryHtml();
        QVERIFY(html.startsWith("<body>"));
        QVERIFY(html.endsWith("</body>"));
        QCOMPARE(rowLabels(html), rows);
    }

    void summaryHeading()
    {
        const QString fix = makePoint(Point::FIX, "URELO", "ENRT", "LF", "", "R   ")->summaryHtml();
        // A fix is headed "Fix", while the ILS and the coordinate point below are headed "Navaid".
        // The image follows the code after a space, and that space stays for an ILS, which has no
        // image.
        QVERIFY(fix.contains("<h1>Fix URELO <img width=\"20\" height=\"20\" src=\"qrc:/icon/fix.svg\""));
        QVERIFY(fix.contains("<b>FIX type</b>: Named Intersection<br/>"));
        QVERIFY(fix.contains("<b>Terminal</b>: enroute (no terminal)<br/>"));
        QVERIFY(fix.contains("<h2>Region LF, enroute</h2>"));
        QVERIFY(fix.contains(QString("<b>Region</b>: <font face=\"Font Awesome 6 Free\">") + QChar(0xF0AC) + "</font> "
                             + Region::countryName("LF") + " (LF)<br/>"));
        const QString ils = makePoint(Point::ILS, "IPG", "LFPG")->summaryHtml();
        QVERIFY(ils.contains("<h1>Navaid IPG </h1>"));
        const QString coord = makePoint(Point::COORD, "48.5;2.25", "*", "*", "GPS point")->summaryHtml();
        QVERIFY(coord.contains("<h1>Navaid COORD <img width=\"20\" height=\"20\" src=\"qrc:/icon/coord.svg\""));
        const auto links = htmlAnchors(coord);
        // A terminal of "*" is not treated as missing here: it gets a link like a real one,
        // whereas ENRT above turns into plain text without a terminal.
        QVERIFY(links.contains(qMakePair(QString("*"), QString("POINT>*"))));
        // The position row closes the paragraph without a line break.
        QVERIFY(coord.endsWith(QGeoCoordinate(48.5, 2.25).toString(QGeoCoordinate::DegreesMinutesSecondsWithHemisphere)
                               + "</p></body>"));
    }

    void tooltipWithoutIcons()
    {
        PointPtr point = makePoint(Point::VOR, "PGS", "ENRT", "LF", "Pontoise", "", 113.9f);
        const QString tooltip = point->data(Point::Tooltip).toString();
        // The tooltip is the summary without its icons, both the font glyphs and the images, so a
        // change to the summary reaches the tooltip as well. The last check makes sure that the
        // text itself is kept.
        QCOMPARE(tooltip, RichText::removeIcons(point->summaryHtml()));
        QVERIFY(!tooltip.contains("Font Awesome"));
        QVERIFY(!tooltip.contains("<img"));
        QVERIFY(tooltip.contains("113.9MHz"));
    }

    void dataTextsAreEscaped()
    {
        // Names, codes and regions come from data files: they show as text and
        // cannot close an attribute or plant a link of their own.
        const QString hostile = QStringLiteral("<b>&\"");
        // Name and region carry characters with a meaning in HTML. The raw text must not occur in
        // the page, yet htmlPlainText, which gives the text as a reader sees it, must find it
        // complete. Both checks are needed: dropping the characters would pass the first one
        // alone.
        PointPtr named = makePoint(Point::VOR, "PGS", "ENRT", "L<", hostile, "", 113.9f);
        const QString summary = named->summaryHtml();
        QVERIFY(!summary.contains(hostile));
        QVERIFY(htmlPlainText(summary).contains(hostile + ", enroute"));
        QVERIFY(htmlPlainText(summary).contains("(L<)"));
        QVERIFY(htmlPlainText(named->data(Point::Tooltip).toString()).contains(hostile));

        // Put into the page as it is, the quotation mark in this code would end the attribute, and
        // the rest would count as a second target.
        const QString code = QStringLiteral("X\" href=\"SELECT>EVIL>");
        PointPtr crafted = makePoint(Point::FIX, code, "T&<", "LF");
        const auto link = htmlAnchors(crafted->linkHtml());
        QCOMPARE(link.size(), 2);
        // The anchors must come back with exactly the raw code and uid, so the escaping is undone
        // on reading and the target still leads to this point. The quotation mark and the ">"
        // inside the uid are therefore kept and not removed.
        QCOMPARE(link.at(0), qMakePair(code, "POINT>" + crafted->uid()));
        QCOMPARE(link.at(1).second, "SELECT>" + crafted->uid() + ">");
        const auto terminal = htmlAnchors(crafted->terminalLinkHtml());
        QCOMPARE(terminal.at(0), qMakePair(QString("T&<"), QString("POINT>T&<")));
        const auto summaryLinks = htmlAnchors(crafted->summaryHtml());
        // The summary may hold only the point's SELECT link and the two links of its terminal. The
        // loop refuses any other target, and the count after it notices a link that is missing or
        // added.
        for (const auto& anchor : summaryLinks)
            QVERIFY2(anchor.second == "SELECT>" + crafted->uid() + ">" || anchor.second == "POINT>T&<"
                         || anchor.second == "SELECT>T&<>",
                     qPrintable(anchor.second));
        QCOMPARE(summaryLinks.size(), 3);
    }
};

NAVQUILL_TEST_MAIN(TestPoint)
#include "tst_point.moc"
