/*
 * Checks the runway item from its constructor outwards: corner geometry, names and lookup by end,
 * surface codes, ILS data, model roles, the binary record, the database lookup of an opposite end
 * and the HTML texts. The geometry is compared with a separate flat calculation, so the two sides
 * do not share their formulas. Many tests start from one sample runway whose default values
 * reappear in the expected strings. An unknown surface code is expected to warn just once, which
 * ties together the tests that wait for such warnings: each of them needs codes of its own.
 */
#include "items/runway.h"
#include "support/databasebuilder.h"
#include "support/golden.h"
#include "support/htmltext.h"
#include "support/testmain.h"
#include "utility/richtext.h"

#include <QColor>
#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace {

using RunwayPtr = std::unique_ptr<Runway>;

// A flat local frame in metres around an origin (x east, y north), with
// the earth radius of Qt's geodesy. Over a few kilometres it differs from
// the great circle by centimetres: an independent check of the corners.
struct Plane
{
    // With this radius one degree of latitude is 6371007.2 * pi / 180 = 111195.08 m, the figure by
    // which the diagonal row of geometry_data divides to turn metres into degrees.
    static constexpr double Radius = 6371007.2;
    QGeoCoordinate origin;

    // Longitude is shrunk by the cosine of the origin's latitude, not the point's own, so the
    // frame holds only near the origin. At 49 degrees north a degree of longitude is about 72950
    // m, against 111195 m for latitude.
    QPointF toXY(const QGeoCoordinate& c) const
    {
        const double k = Radius * M_PI / 180.0;
        return {(c.longitude() - origin.longitude()) * k * std::cos(origin.latitude() * M_PI / 180.0),
                (c.latitude() - origin.latitude()) * k};
    }
    // Bearings run clockwise from north, so x takes the sine and y the cosine: bearing 90 moves
    // along +x, bearing 180 along -y. Values below 0 or above 360 work unreduced, which lets
    // geometry pass h - 90 or h + 180.
    static QPointF offset(const QPointF& p, double distance, double bearingDegrees)
    {
        const double b = bearingDegrees * M_PI / 180.0;
        return {p.x() + distance * std::sin(b), p.y() + distance * std::cos(b)};
    }
    // x goes first into atan2 to measure clockwise from north. The result lies between -180 and
    // 180, so negative values are moved up by 360: due west comes out as -90 and becomes 270.
    static double bearing(const QPointF& from, const QPointF& to)
    {
        const double b = std::atan2(to.x() - from.x(), to.y() - from.y()) * 180.0 / M_PI;
        return b < 0.0 ? b + 360.0 : b;
    }
    static double distance(const QPointF& a, const QPointF& b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }
};

// The thresholds are 0.04 degrees of longitude apart at 49 north, about 2918 m, heading roughly
// east. Tests depend on the fixed arguments too: roles expects centre lights on, edge lights off
// and a width of 45, so a change here ripples through the expected values.
RunwayPtr makeRunway(const QString& code1 = QStringLiteral("09L"), const QString& code2 = QStringLiteral("27R"),
                     int surface = 1, const QString& airport = QStringLiteral("LFPG"))
{
    return std::make_unique<Runway>(airport, QGeoCoordinate(49.0, 2.5), code1, QGeoCoordinate(49.0, 2.54), code2,
                                    surface, 1, 0, 60.0f, 0.0f, 45.0f);
}

// Writes through the stream operator for runway pointers, the form in which lists of runways are
// written too.
QByteArray record(const Runway* runway)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << runway;
    return bytes;
}

// The stream operator hands back its object through a raw pointer, and the returned unique_ptr
// takes ownership of it. The status is copied out because the stream is local. The result may be
// null: recordRoundTrip expects that for a cut record.
RunwayPtr readRecord(const QByteArray& bytes, QDataStream::Status* status = nullptr)
{
    QDataStream in(bytes);
    Runway* runway = nullptr;
    in >> runway;
    if (status != nullptr)
        *status = in.status();
    return RunwayPtr(runway);
}

} // namespace

class TestRunway : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data()
    {
        QTest::addColumn<QString>("code1");
        QTest::addColumn<QGeoCoordinate>("threshold1");
        QTest::addColumn<QString>("code2");
        QTest::addColumn<QGeoCoordinate>("threshold2");
        QTest::addColumn<float>("extension1");
        QTest::addColumn<float>("extension2");
        QTest::addColumn<float>("width");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("headingTexts");
        // True when corners 2 and 4 must fall outside the box spanned by corners 1 and 3. A
        // rectangle parallel to the axes fills that box, a slanted one sticks out of it.
        QTest::addColumn<bool>("diagonal");
        // Across the equator, symmetric: elsewhere the meridians converge and the
        // tips of a north-south runway miss the rectangle by centimetres.
        QTest::newRow("north-south") << "18" << QGeoCoordinate(0.015, 10.0) << "36" << QGeoCoordinate(-0.015, 10.0)
                                     << 90.0f << 90.0f << 45.0f << "LFPG/18-36" << "18-36"
                                     << QStringList{"180°", "0°"} << false;
        // 3000 m at 45 degrees is 2121.32 m north and as much east, converted with 111195.08 and
        // 72950 m per degree at 49 north. The extensions differ, 0 and 300, so mixing up the two
        // ends would move the corners far beyond the tolerance.
        QTest::newRow("diagonal") << "04" << QGeoCoordinate(49.0, 2.5) << "22"
                                  << QGeoCoordinate(49.0 + 2121.32 / 111195.08, 2.5 + 2121.32 / 72950.0) << 0.0f << 300.0f
                                  << 60.0f << "LFPG/04-22" << "04-22" << QStringList{"45°", "225°"} << true;
        // Without a second code the uid keeps its separator while the display name drops it. Both
        // thresholds still count, so there are two headings.
        QTest::newRow("empty second end") << "09" << QGeoCoordinate(45.0, 5.0) << "" << QGeoCoordinate(45.0, 5.03)
                                          << 30.0f << 0.0f << 30.0f << "LFPG/09-" << "09" << QStringList{"90°", "270°"}
                                          << false;
    }

    void geometry()
    {
        QFETCH(QString, code1);
        QFETCH(QGeoCoordinate, threshold1);
        QFETCH(QString, code2);
        QFETCH(QGeoCoordinate, threshold2);
        QFETCH(float, extension1);
        QFETCH(float, extension2);
        QFETCH(float, width);
        QFETCH(QString, uid);
        QFETCH(QString, name);
        QFETCH(QStringList, headingTexts);
        QFETCH(bool, diagonal);
        const Runway runway("LFPG", threshold1, code1, threshold2, code2, 2, 0, 0, extension1, extension2, width);
        QCOMPARE(runway.uid(), uid);
        QCOMPARE(runway.name(), name);
        QCOMPARE(runway.data(Runway::Name).toString(), name);
        QCOMPARE(runway.search(), QString("nosearch"));
        QCOMPARE(runway.itemType(), -1);
        QCOMPARE(runway.minzoom(), 10.0);
        QCOMPARE(runway.minzoomDetails(), 12.0);

        // The first threshold is the origin, so t1 is (0, 0) and the error of the flat model
        // depends just on the size of the runway itself.
        const Plane plane{threshold1};
        const QPointF t1 = plane.toXY(threshold1);
        const QPointF t2 = plane.toXY(threshold2);
        QVERIFY(std::abs(runway.length() - Plane::distance(t1, t2)) < 0.5);
        QCOMPARE(runway.lengthString(), QString::number(std::round(Plane::distance(t1, t2))) + "m");
        QCOMPARE(runway.headingString(0), headingTexts.at(0));
        QCOMPARE(runway.headingString(1), headingTexts.at(1));
        // An end index other than 0 or 1 gives an empty text, not an error.
        QCOMPARE(runway.headingString(2), QString());
        QCOMPARE(runway.headingString(-1), QString());
        const QVariantList headings = runway.data(Runway::Headings).toList();
        QCOMPARE(headings.size(), 2);
        // Each heading is the great-circle azimuth from its own threshold to the other one. The
        // second is not simply the first plus 180, because the meridians converge between the
        // thresholds.
        QCOMPARE(headings.at(0).toDouble(), threshold1.azimuthTo(threshold2));
        QCOMPARE(headings.at(1).toDouble(), threshold2.azimuthTo(threshold1));

        const double h = Plane::bearing(t1, t2);
        const double half = width * 0.5;
        // Extensions lie outside the thresholds: the first is laid off backwards, against h, the
        // second forwards along it. With 90 m at both ends the north-south runway of about 3336 m
        // gets an outer rectangle of about 3516 m.
        const QPointF a = Plane::offset(t1, extension1, h + 180.0);
        const QPointF b = Plane::offset(t2, extension2, h);
        // The comparison goes index by index, so the corner order is part of the contract: left
        // and right of the first end, then right and left of the second, looking along h. That
        // walks round the outline; left, right, left, right would cross it.
        const QList<QPointF> outer = {Plane::offset(a, half, h - 90.0), Plane::offset(a, half, h + 90.0),
                                      Plane::offset(b, half, h + 90.0), Plane::offset(b, half, h - 90.0)};
        const QList<QPointF> inner = {Plane::offset(t1, half, h - 90.0), Plane::offset(t1, half, h + 90.0),
                                      Plane::offset(t2, half, h + 90.0), Plane::offset(t2, half, h - 90.0)};
        const QVariantList rect = runway.data(Runway::Rect).toList();
        const QVariantList inRect = runway.data(Runway::InRect).toList();
        QCOMPARE(rect.size(), 4);
        QCOMPARE(inRect.size(), 4);
        for (int i = 0; i < 4; ++i) {
            // Half a metre covers the difference between flat and spherical geometry, yet swapped
            // corners still show: they would miss by a full width, 30 m or more in these rows.
            const double outerMiss = Plane::distance(plane.toXY(rect.at(i).value<QGeoCoordinate>()), outer.at(i));
            const double innerMiss = Plane::distance(plane.toXY(inRect.at(i).value<QGeoCoordinate>()), inner.at(i));
            QVERIFY2(outerMiss < 0.5, qPrintable(QString("rect corner %1 off by %2 m").arg(i + 1).arg(outerMiss)));
            QVERIFY2(innerMiss < 0.5, qPrintable(QString("inRect corner %1 off by %2 m").arg(i + 1).arg(innerMiss)));
        }
        // The line joins the thresholds and leaves out the extensions. It returns the given
        // coordinates themselves, so no tolerance is needed.
        const QVariantList line = runway.data(Runway::Line).toList();
        QCOMPARE(line, QVariantList({QVariant::fromValue(threshold1), QVariant::fromValue(threshold2)}));

        // The bounding rectangle spans corners 1 and 3 only.
        const QGeoRectangle bounding = runway.bounding();
        QVERIFY(bounding.contains(rect.at(0).value<QGeoCoordinate>()));
        QVERIFY(bounding.contains(rect.at(2).value<QGeoCoordinate>()));
        // In the diagonal row corner 1 is near (-21, 21) and corner 3 near (2355, 2312), in
        // metres. Corner 2, near (21, -21), lies below that box and corner 4, near (2312, 2355),
        // above it.
        QCOMPARE(bounding.contains(rect.at(1).value<QGeoCoordinate>()), !diagonal);
        QCOMPARE(bounding.contains(rect.at(3).value<QGeoCoordinate>()), !diagonal);
    }

    void names()
    {
        RunwayPtr runway = makeRunway();
        QCOMPARE(runway->data(Runway::VerticalCodes).toStringList(), QStringList({"09\nL", "27\nR"}));
        QCOMPARE(runway->data(Runway::Codes).toStringList(), QStringList({"09L", "27R"}));
        // The break goes between the digits and a capital suffix. A lower-case suffix or a bare
        // number comes back unchanged.
        QCOMPARE(Runway::verticalName("36C"), QString("36\nC"));
        QCOMPARE(Runway::verticalName("36c"), QString("36c"));
        QCOMPARE(Runway::verticalName("09"), QString("09"));
        QCOMPARE(runway->endName(0, false), QString("09L"));
        QCOMPARE(runway->endName(1, true), QString("RW27R"));
        QCOMPARE(runway->endName(2, false), QString());
        QCOMPARE(runway->endName(-1, false), QString());
        QCOMPARE(runway->oppositeEnd("09L"), QString("27R"));
        QCOMPARE(runway->oppositeEnd("27R"), QString("09L"));
        // A code that matches neither end is treated like the second one: its opposite is the
        // first code and its threshold the second. The caller gets no sign that the code was
        // unknown.
        QCOMPARE(runway->oppositeEnd("XX"), QString("09L"));
        QCOMPARE(runway->threshold("09L"), QGeoCoordinate(49.0, 2.5));
        QCOMPARE(runway->threshold("XX"), QGeoCoordinate(49.0, 2.54));
        QVERIFY(runway->hasEnd(0));
        QVERIFY(runway->hasEnd(1));
        QVERIFY(!runway->hasEnd(2));
        // An end counts as present only if its code is not empty, and the name puts a dash between
        // the codes only when both are there.
        QVERIFY(!makeRunway("09", "")->hasEnd(1));
        QCOMPARE(makeRunway("", "27")->name(), QString("27"));
        QCOMPARE(makeRunway("", "")->name(), QString());
        QCOMPARE(runway->widthString(), QString("45m"));
        QVERIFY(runway->isAttachedToCode("LFPG"));
        // Airport codes are compared with regard to case.
        QVERIFY(!runway->isAttachedToCode("lfpg"));
        QVERIFY(!runway->isAttachedTo(nullptr));
    }

    void toggleRwPrefix_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("toggled");
        QTest::newRow("plain") << "09L" << "RW09L";
        QTest::newRow("prefixed") << "RW09L" << "09L";
        // The prefix check is case-sensitive, so rw passes for part of the code and gets RW in
        // front of it. An empty code stays empty instead of turning into a bare RW.
        QTest::newRow("lower case") << "rw09L" << "RWrw09L";
        QTest::newRow("empty") << "" << "";
    }

    void toggleRwPrefix()
    {
        QFETCH(QString, code);
        QFETCH(QString, toggled);
        QCOMPARE(Runway::toggleRwPrefix(code), toggled);
    }

    void surfaces_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("warns");
        QTest::addColumn<bool>("markings");
        QTest::newRow("asphalt") << 1 << 1 << "asphalt" << false << true;
        QTest::newRow("concrete") << 2 << 2 << "concrete" << false << true;
        QTest::newRow("grass") << 3 << 3 << "grass" << false << false;
        QTest::newRow("dirt") << 4 << 4 << "dirt" << false << false;
        QTest::newRow("gravel") << 5 << 5 << "gravel" << false << false;
        QTest::newRow("lakebed") << 12 << 12 << "lakebed" << false << false;
        QTest::newRow("water") << 13 << 13 << "water" << false << false;
        QTest::newRow("snow") << 14 << 14 << "snow" << false << false;
        // A code that is kept but unknown borrows the name asphalt, with a warning, yet has no
        // markings: those follow the stored number, not the name. Codes 20, 38 and 57 are already
        // stored as 1, so they count as real asphalt and do not warn.
        QTest::newRow("15 kept, unknown") << 15 << 15 << "asphalt" << true << false;
        QTest::newRow("negative kept, unknown") << -3 << -3 << "asphalt" << true << false;
        QTest::newRow("20 is asphalt") << 20 << 1 << "asphalt" << false << true;
        QTest::newRow("38 is asphalt") << 38 << 1 << "asphalt" << false << true;
        QTest::newRow("57 is asphalt") << 57 << 1 << "asphalt" << false << true;
        QTest::newRow("19 kept, unknown") << 19 << 19 << "asphalt" << true << false;
    }

    void surfaces()
    {
        QFETCH(int, code);
        QFETCH(int, stored);
        QFETCH(QString, name);
        QFETCH(bool, warns);
        QFETCH(bool, markings);
        RunwayPtr runway = makeRunway("09L", "27R", code);
        QCOMPARE(runway->surface(), stored);
        QCOMPARE(runway->data(Runway::Surface).toInt(), stored);
        // Registered after the runway is built, so the warning has to come from reading the data,
        // not from the constructor. QTest fails the row if the message does not arrive. As a code
        // warns once only, the unknown codes in this table must not be used up by another test.
        if (warns)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("Unknown surface type %1 fallback to asphalt").arg(code)));
        QCOMPARE(runway->data(Runway::Color).toString(), name);
        QCOMPARE(runway->data(Runway::HasMarkings).toBool(), markings);
    }

    void unknownSurfaceWarnsOncePerCode()
    {
        // The map reads the colour of every runway and taxiway at every frame.
        QTest::ignoreMessage(QtWarningMsg, "Unknown surface type 77 fallback to asphalt");
        QCOMPARE(Runway::surfaceString(77), QString("asphalt"));
        // A second code must warn as well, which shows that the memory is kept per code and is not
        // a single flag.
        QTest::ignoreMessage(QtWarningMsg, "Unknown surface type 9 fallback to asphalt");
        QCOMPARE(Runway::surfaceString(9), QString("asphalt"));
        // From here to the end of the function a matching warning is a failure. The loop
        // alternates between 77 and 9, so remembering just the latest code would be caught, and it
        // goes through the static function, the Color role and the summary, which must share one
        // memory.
        QTest::failOnWarning(QRegularExpression("Unknown surface type"));
        RunwayPtr runway = makeRunway("09L", "27R", 9);
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(Runway::surfaceString(77), QString("asphalt"));
            QCOMPARE(runway->data(Runway::Color).toString(), QString("asphalt"));
            QVERIFY(runway->summaryHtml().contains("<b>Surface</b>: asphalt"));
        }
    }

    void narrowedSurface()
    {
        // Surfaces are clamped to -128..127, with a message, before the mapping to asphalt
        // applies. The upper limit is then mapped; the lower one is kept, as -3 is in the table
        // above.
        QTest::ignoreMessage(QtWarningMsg, "Check int8_t failed (too big)!");
        QCOMPARE(makeRunway("09L", "27R", 300)->surface(), 1); // 127, then asphalt
        QTest::ignoreMessage(QtWarningMsg, "Check int8_t failed (too small)!");
        QCOMPARE(makeRunway("09L", "27R", -300)->surface(), -128);
    }

    void pavedAndLong_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<int>("surface");
        QTest::addColumn<bool>("suitable");
        // The second threshold is computed from the length and the length is then measured back,
        // so an exact 2000 could come out a hair under the limit. The extra millimetre keeps the
        // row on the passing side.
        QTest::newRow("2000 m asphalt") << 2000.001 << 1 << true;
        QTest::newRow("1999.9 m asphalt") << 1999.9 << 1 << false;
        QTest::newRow("3000 m concrete") << 3000.0 << 2 << true;
        QTest::newRow("3000 m grass") << 3000.0 << 3 << false;
    }

    void pavedAndLong()
    {
        QFETCH(double, length);
        QFETCH(int, surface);
        QFETCH(bool, suitable);
        const QGeoCoordinate t1(49.0, 2.5);
        const Runway runway("LFPG", t1, "09", t1.atDistanceAndAzimuth(length, 90.0), "27", surface, 0, 0, 0, 0, 45);
        QCOMPARE(runway.isPavedAndLong(), suitable);
    }

    void ils()
    {
        RunwayPtr runway = makeRunway();
        QVERIFY(!runway->hasIls(0));
        QCOMPARE(runway->ilsString(0), QString());
        // The end can be given by code or by index; here 27R resolves to index 1, and end 0 must
        // stay without an ILS.
        runway->setIls("27R", "IPG", 110.3f);
        QVERIFY(!runway->hasIls(0));
        QVERIFY(runway->hasIls(1));
        QCOMPARE(runway->ilsString(0), QString());
        QCOMPARE(runway->ilsString(1), QString("110.3MHz IPG"));
        runway->setIls("XX", "BAD", 111.0f);
        QCOMPARE(runway->ilsString(0), QString());
        // The frequency text has as many decimals as it needs: 110.3 above, 108.15 here, with no
        // padding.
        runway->setIls(0, "IPE", 108.15f);
        QCOMPARE(runway->ilsString(0), QString("108.15MHz IPE"));
        // Indexes out of range are ignored on writing and give false or an empty text on reading.
        runway->setIls(2, "NO", 109.0f);
        runway->setIls(-1, "NO", 109.0f);
        QVERIFY(!runway->hasIls(2));
        QCOMPARE(runway->ilsString(-1), QString());

        // When both ends carry the same code, the lookup by code settles on the second end. The
        // first is then reachable only by index.
        RunwayPtr same = makeRunway("09", "09");
        same->setIls("09", "ISM", 109.5f);
        QVERIFY(!same->hasIls(0));
        QVERIFY(same->hasIls(1));
    }

    void roles()
    {
        const QHash<int, QByteArray> names = Runway::roleNames();
        // Role numbers are written out, because comparing enumerators with themselves would hide a
        // shift in the numbering. The runway's own roles run from 0x60FFFF to 0x61000E, which
        // makes the 16 added to the common ones below.
        QCOMPARE(names.value(0x60FFFF), QByteArray("role_name"));
        QCOMPARE(names.value(0x610000), QByteArray("role_codes"));
        QCOMPARE(names.value(0x610003), QByteArray("role_surface"));
        QCOMPARE(names.value(0x610006), QByteArray("role_hasmarkings"));
        QCOMPARE(names.value(0x61000A), QByteArray("role_headings"));
        QCOMPARE(names.value(0x61000B), QByteArray("role_color"));
        QCOMPARE(names.value(0x61000E), QByteArray("role_tooltip"));
        QCOMPARE(names.value(BaseItem::UID), QByteArray("role_uid"));
        QCOMPARE(names.size(), BaseItem::roleNames().size() + 16);

        RunwayPtr runway = makeRunway();
        QCOMPARE(runway->data(Runway::Width).toFloat(), 45.0f);
        QCOMPARE(runway->data(Runway::HasCenterLights).toBool(), true);
        QCOMPARE(runway->data(Runway::HasEdgeLights).toBool(), false);
        QCOMPARE(runway->data(Runway::LineColor).value<QColor>(), QColor("#f5f5f5"));
        QCOMPARE(runway->data(Runway::LightColor).value<QColor>(), QColor("yellow"));
        QCOMPARE(runway->data(BaseItem::UID).toString(), QString("LFPG/09L-27R"));
        const QString tooltip = runway->data(Runway::Tooltip).toString();
        // The tooltip is the summary without its icon markup, so a change to the summary reaches
        // the tooltip as well.
        QCOMPARE(tooltip, RichText::removeIcons(runway->summaryHtml()));
        QVERIFY(!tooltip.contains("Font Awesome"));
    }

    void recordRoundTrip()
    {
        RunwayPtr runway = std::make_unique<Runway>("LFPG", QGeoCoordinate(49.0, 2.5, 119.0), "09L",
                                                    QGeoCoordinate(49.01, 2.55), "27R", 2, 1, 3, 60.5f, 12.25f, 45.0f);
        runway->setIls(0, "IPE", 108.15f);
        runway->setIls(1, "IPG", 110.3f);
        // The sum below is 143 bytes: a string takes 4 bytes of length and 2 per character, so
        // LFPG needs 12 and a three-letter code 10. Rectangles, line, bounding box and length are
        // not in the record, so the reader has to rebuild them.
        const QByteArray bytes = record(runway.get());
        // Three strings, six doubles of coordinates, five floats as doubles, three bytes, two idents.
        QCOMPARE(bytes.size(), (4 + 8) + (4 + 6) + (4 + 6) + 48 + 5 * 8 + 3 + (4 + 6) + (4 + 6));
        // Offset 104 is 32 bytes of strings, 48 of coordinates and three of the five doubles; the
        // other two follow these bytes. The edge lights went in as 3 and are stored as 1.
        QCOMPARE(bytes.mid(12 + 10 + 10 + 48 + 24, 3).toHex(), QByteArray("020101"));
        RunwayPtr read = readRecord(bytes);
        QVERIFY(read);
        QCOMPARE(read->uid(), runway->uid());
        QCOMPARE(read->codes(), runway->codes());
        // The first threshold has an altitude and the second has none; both forms must survive the
        // record.
        QCOMPARE(read->thresholds(), runway->thresholds());
        QCOMPARE(read->extension1(), 60.5f);
        QCOMPARE(read->extension2(), 12.25f);
        QCOMPARE(read->width(), 45.0f);
        QCOMPARE(read->surface(), 2);
        QVERIFY(read->hasCenterLights());
        QVERIFY(read->hasEdgeLights());
        QCOMPARE(read->ilsFrequency(0), 108.15f);
        QCOMPARE(read->ilsFrequency(1), 110.3f);
        QCOMPARE(read->ilsIdent(0), QString("IPE"));
        QCOMPARE(read->ilsIdent(1), QString("IPG"));
        QCOMPARE(read->rect(), runway->rect());
        QCOMPARE(read->inRect(), runway->inRect());
        QCOMPARE(read->line(), runway->line());
        QCOMPARE(read->bounding(), runway->bounding());
        QCOMPARE(read->length(), runway->length());

        QDataStream::Status status = QDataStream::Ok;
        // Cutting three bytes damages just the last ident. The reader must still give no runway at
        // all, not one with a missing field.
        QVERIFY(!readRecord(bytes.left(bytes.size() - 3), &status));
        QCOMPARE(status, QDataStream::ReadPastEnd);
    }

    void nullRunwayTakesARecord()
    {
        // A list entry always takes a record, or the rest of the stream shifts.
        QTest::ignoreMessage(QtWarningMsg, "Writing an empty record for a null runway");
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            RunwayPtr after = makeRunway();
            out << QList<Runway*>{nullptr, after.get()};
        }
        QDataStream in(bytes);
        // The sample runway is gone by now, so the entries are objects made by the reader and
        // belong to this test, which deletes them at the end.
        QList<Runway*> read;
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.at(1)->uid(), QString("LFPG/09L-27R"));
        qDeleteAll(read);
    }

    void oppositeRunway()
    {
        DatabaseBuilder db;
        Airport* lfpg = db.airport("LFPG", {49.0, 2.5});
        db.runway(lfpg, "09L", {49.0, 2.5}, "27R", {49.0, 2.54});
        QCOMPARE(Runway::oppositeRunway("LFPG", "09L"), QString("27R"));
        QCOMPARE(Runway::oppositeRunway("LFPG", "27R"), QString("09L"));
        // The expected text must equal the printed message character for character, so its
        // spelling follows the message.
        QTest::ignoreMessage(QtWarningMsg, "Cannot find opposite ruway \"09R\" for airport \"LFPG\"");
        QCOMPARE(Runway::oppositeRunway("LFPG", "09R"), QString());
        // An unknown airport gives two messages, one from the point lookup and one from the runway
        // function, and both have to be registered.
        QTest::ignoreMessage(QtWarningMsg, "Point with UID \"EGLL\" not found in database!");
        QTest::ignoreMessage(QtWarningMsg, "Cannot find opposite ruway \"09L\" for airport \"EGLL\"");
        QCOMPARE(Runway::oppositeRunway("EGLL", "09L"), QString());
    }

    void summaryGolden()
    {
        RunwayPtr runway = makeRunway();
        runway->setIls(1, "IPG", 110.3f);
        QCOMPARE(runway->summaryHtml(), goldenText("runway/summary.html", runway->summaryHtml()));
        const auto links = htmlAnchors(runway->summaryHtml());
        QCOMPARE(links.size(), 2);
        QCOMPARE(links.at(0), qMakePair(QString("LFPG"), QString("POINT>LFPG")));
        QCOMPARE(links.at(1).second, QString("SELECT>LFPG>"));
    }

    void detailsGolden_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("showIls");
        QTest::addColumn<bool>("withIls");
        QTest::addColumn<QString>("file");
        // This row sets an ILS but asks for it not to be shown, the reverse of the last row, which
        // asks for one that is not set.
        QTest::newRow("line breaks") << 2 << false << true << "details-2.html";
        QTest::newRow("list items, ILS on end 2") << 4 << true << true << "details-4-ils.html";
        QTest::newRow("list items, no ILS") << 4 << true << false << "details-4.html";
    }

    void detailsGolden()
    {
        QFETCH(int, flags);
        QFETCH(bool, showIls);
        QFETCH(bool, withIls);
        QFETCH(QString, file);
        RunwayPtr runway = makeRunway();
        if (withIls)
            runway->setIls("27R", "IPG", 110.3f);
        const QString html = runway->detailsHtml(flags, showIls);
        QCOMPARE(html, goldenText("runway/" + file, html));
    }

    void linkHtml()
    {
        const auto links = htmlAnchors(makeRunway()->linkHtml());
        QCOMPARE(links, (QList<QPair<QString, QString>>{{"09L-27R", "RUNWAY>LFPG/09L-27R"}}));
    }

    void dataTextsAreEscaped()
    {
        // Written out raw, the quote in this code would end the href attribute and start a second
        // one with a target of its own.
        const QString code = QStringLiteral("0\" href=\"SELECT>EVIL>");
        RunwayPtr runway = makeRunway(code, "<b>", 1, "AT&T");
        runway->setIls(1, "<i>&", 110.3f);
        for (const QString& html : {runway->summaryHtml(), runway->detailsHtml(4, true), runway->linkHtml()}) {
            // A search for the bare bold tag would not work here, because the summary uses that
            // tag for its own labels.
            QVERIFY(!html.contains("<b>&") && !html.contains("\" href=\"SELECT>EVIL"));
            // The code is part of the uid, so EVIL may appear in a target, but only behind the
            // RUNWAY> prefix.
            for (const auto& anchor : htmlAnchors(html))
                QVERIFY2(!anchor.second.contains("EVIL") || anchor.second.startsWith("RUNWAY>"), qPrintable(anchor.second));
        }
        // Escaping must not lose anything either: once decoded, the texts read as they were given.
        QVERIFY(htmlPlainText(runway->detailsHtml(4, true)).contains("110.3MHz <i>&"));
        QVERIFY(htmlPlainText(runway->detailsHtml(4, true)).contains("RW<b>"));
        QCOMPARE(htmlAnchors(runway->linkHtml()).at(0).second, "RUNWAY>" + runway->uid());
        QVERIFY(htmlPlainText(runway->summaryHtml()).contains("Attached to AT&T"));
    }
};

NAVQUILL_TEST_MAIN(TestRunway)
#include "tst_runway.moc"
