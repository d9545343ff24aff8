/*
 * Exercises airports as items with a code, a position, radio entries and runways, as HTML for
 * summary and tooltip, and as records in a stream of points. Tests build an airport by hand or,
 * where runways matter, take it from a database builder. The damaged-record tests put a fixed
 * record head before a tail of their own, read it under a timer, then look at both the stream
 * status and what was still read. Order matters there: the rule that turns the slowness warning
 * into a failure has to be set before the read.
 */
#include "items/airport.h"
#include "items/region.h"
#include "support/databasebuilder.h"
#include "support/htmltext.h"
#include "support/testmain.h"
#include "utility/richtext.h"

#include <QElapsedTimer>
#include <QGeoCircle>
#include <QGeoShape>
#include <QRegularExpression>

#include <memory>

namespace {

// The box is not centred on the position: its middle lies at longitude 2.525, the airport at 2.5.
// A box recomputed from the position, or a position taken from the middle of the box, would
// therefore fail setPosition. The defaults also feed the literal texts in summary, such as 392ft
// and LF.
std::unique_ptr<Airport> makeAirport(const QString& code = QStringLiteral("LFPG"),
                                     const QString& name = QStringLiteral("Paris Charles de Gaulle"))
{
    auto airport = std::make_unique<Airport>(code, name, 392);
    airport->setRegion(QStringLiteral("LF"));
    airport->setPosition(QGeoCoordinate(49.0, 2.5), QGeoRectangle(QGeoCoordinate(49.05, 2.45), QGeoCoordinate(48.95, 2.6)));
    return airport;
}

// The airport part of a point record from the bounding shape on: the
// fields before it, then the given bytes.
QByteArray airportRecordWith(const QByteArray& tail)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream carries no field names, so order and widths must match what the point reader
    // expects. The qint8 type takes one byte and the qint16 elevation two; another width would
    // shift everything after it. The float goes out as eight bytes, because QDataStream writes
    // double precision by default.
    out << QString("LFPG") << QGeoCoordinate(49.0, 2.5) << QString("*") << QString("LF") << QString("Paris")
        << qint8(Point::AIRP) << qint16(392) << 0.0f << QString();
    // QDataStream writes no header, so bytes from a second stream can follow these as if one
    // stream had written both.
    return bytes + tail;
}

// Reads one point record; a count or a shape taken from the file would make it slow.
std::unique_ptr<Point> readPointRecord(const QByteArray& bytes, QDataStream::Status* status)
{
    QDataStream in(bytes);
    // Null until the reader sets it, so a reader that gives up without making a point leaves an
    // empty result, not a wild pointer.
    Point* point = nullptr;
    QElapsedTimer timer;
    timer.start();
    in >> point;
    // The warning by itself fails nothing. Both callers first set QTest::failOnWarning for a word
    // of this text, so a read of more than 1000 ms fails their test. A QVERIFY could not stand
    // here, since it returns without a value.
    if (timer.elapsed() > 1000)
        qWarning("Reading one point record took %lld ms", timer.elapsed());
    *status = in.status();
    // Ownership passes to the caller even when the stream failed. The point may then be partly
    // filled, so it has to be judged together with the status.
    return std::unique_ptr<Point>(point);
}

} // namespace

class TestAirport : public QObject
{
    Q_OBJECT

private slots:
    void uidFollowsTheCode()
    {
        Airport airport("LFPG", "Paris", 0);
        QCOMPARE(airport.uid(), QString("LFPG"));
        QCOMPARE(airport.type(), int(Point::AIRP));
        QCOMPARE(airport.terminal(), QString("*"));
        QVERIFY(!airport.coordinate().isValid());
        // The region is no part of an airport's UID, whereas a new code replaces the UID at once.
        airport.setRegion("LF");
        QCOMPARE(airport.uid(), QString("LFPG"));
        QCOMPARE(airport.region(), QString("LF"));
        airport.setCode("LFPO");
        QCOMPARE(airport.uid(), QString("LFPO"));
        QCOMPARE(airport.code(), QString("LFPO"));
        QCOMPARE(Airport::uidFromCode("LFPO"), QString("LFPO"));
    }

    void setPosition()
    {
        auto airport = makeAirport();
        QCOMPARE(airport->coordinate(), QGeoCoordinate(49.0, 2.5));
        QCOMPARE(airport->data(Point::Position).value<QGeoCoordinate>(), QGeoCoordinate(49.0, 2.5));
        QCOMPARE(airport->bounding(), QGeoRectangle(QGeoCoordinate(49.05, 2.45), QGeoCoordinate(48.95, 2.6)));
    }

    void atcsOfType()
    {
        Airport airport("LFPG", "Paris", 0);
        QVERIFY(airport.atcsOfType(4).isEmpty());
        airport.addAtc(4, "Tower One", 118.65f);
        airport.addAtc(3, "Ground", 121.6f);
        airport.addAtc(4, "Tower Two", 119.25f);
        // The filter keeps the order of addition: Ground was added between the two towers and
        // drops out without disturbing them, while atcs() still holds three entries.
        const QList<Atc> towers = airport.atcsOfType(4);
        QCOMPARE(towers.size(), 2);
        QCOMPARE(towers.at(0).name(), QString("Tower One"));
        QCOMPARE(towers.at(1).name(), QString("Tower Two"));
        QCOMPARE(towers.at(1).frequency(), 119.25f);
        QCOMPARE(airport.atcs().size(), 3);
    }

    void atcTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "AWOS, ASOS, ATIS";
        QTest::newRow("1") << 1 << "Unicom, CTAF, Radio";
        QTest::newRow("2") << 2 << "Clearance delivery";
        QTest::newRow("3") << 3 << "Ground";
        QTest::newRow("4") << 4 << "Tower";
        QTest::newRow("5") << 5 << "Approach";
        QTest::newRow("6") << 6 << "Departure";
        // 7 and -1 lie just outside the named types 0 to 6 on either side, and both get the
        // fallback text.
        QTest::newRow("7") << 7 << "Unkown ATC type";
        QTest::newRow("-1") << -1 << "Unkown ATC type";
    }

    void atcTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        // Each row goes through the static function and through a constructed entry, so an Atc
        // with an unknown type must keep that type and reach the same fallback.
        QCOMPARE(Atc::typeString(type), text);
        QCOMPARE(Atc(type, "X", 1.0f).typeString(), text);
    }

    void atcValue()
    {
        const Atc none;
        // Type 0 has a meaning of its own, so a default entry carries -1 and reads as unknown.
        QCOMPARE(none.type(), -1);
        QCOMPARE(none.frequency(), 0.0f);
        QCOMPARE(none.name(), QString());
        QCOMPARE(none.frequencyString(), QString("0MHz"));
        // Neither 118.1 nor 121.725 has an exact float form, so the text has to be rounded to
        // short decimals; all digits of the stored value would give a long tail.
        QCOMPARE(Atc(4, "T", 118.1f).frequencyString(), QString("118.1MHz"));
        QCOMPARE(Atc(4, "T", 121.725f).frequencyString(), QString("121.725MHz"));
        Atc copy = Atc(5, "App", 120.0f);
        copy = Atc(6, "Dep", 124.0f);
        QCOMPARE(copy.type(), 6);
        QCOMPARE(copy.name(), QString("Dep"));
    }

    void atcRecord()
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << Atc(4, "TWR", 118.1f);
        // 4 bytes of type, 8 of frequency, 4 of string length and 3 letters of 2 bytes each: 4 + 8
        // + 4 + 6 = 22. The three slices below cover these 22 bytes without a gap, so a change of
        // field order or width shows up here.
        QCOMPARE(bytes.size(), 22);
        QCOMPARE(bytes.left(4).toHex(), QByteArray("00000004"));
        QCOMPARE(bytes.mid(4, 8).toHex(), QByteArray("405d866660000000")); // 118.1f as a double
        QCOMPARE(bytes.mid(12).toHex(), QByteArray("00000006005400570052"));
        QDataStream in(bytes);
        Atc read;
        in >> read;
        QCOMPARE(read.type(), 4);
        // A float fits in a double exactly, so the wider field in the record costs no precision on
        // the way back.
        QCOMPARE(read.frequency(), 118.1f);
        QCOMPARE(read.name(), QString("TWR"));
    }

    void hasRunway()
    {
        DatabaseBuilder db;
        Airport* lfpg = db.airport("LFPG", {49.0, 2.5});
        Airport* lfpo = db.airport("LFPO", {48.7, 2.4});
        db.runway(lfpg, "09R", {49.0, 2.5}, "27L", {49.0, 2.54});
        // A runway is found by the exact name of either end. An empty name, a prefix, lower case
        // or both ends joined do not match.
        QVERIFY(!lfpg->hasRunway(""));
        QVERIFY(lfpg->hasRunway("27L"));
        QVERIFY(lfpg->hasRunway("09R"));
        QVERIFY(!lfpg->hasRunway("RW27L"));
        QVERIFY(!lfpg->hasRunway("27l"));
        QVERIFY(!lfpg->hasRunway("09R-27L"));
        // The lookup is bound to the airport's own runways: 27L exists in the same database, but
        // at the other airport.
        QVERIFY(!lfpo->hasRunway("27L"));
    }

    void hasSuitableRunway_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<int>("surface");
        QTest::addColumn<bool>("suitable");
        QTest::newRow("1999 m asphalt") << 1999.0 << 1 << false;
        QTest::newRow("3000 m grass") << 3000.0 << 3 << false;
        // Length and surface must both qualify: the first row is one metre short on a good
        // surface, the second long enough on a surface that does not count. The extra millimetre
        // here leaves room for rounding, as the length has to come back from two coordinates.
        QTest::newRow("2000 m concrete") << 2000.001 << 2 << true;
    }

    void hasSuitableRunway()
    {
        QFETCH(double, length);
        QFETCH(int, surface);
        QFETCH(bool, suitable);
        DatabaseBuilder db;
        Airport* airport = db.airport("LFPG", {49.0, 2.5});
        // Without a runway the answer is no, so a yes further down can come only from the runway
        // added next.
        QVERIFY(!airport->hasSuitableRunway());
        const QGeoCoordinate t1(49.0, 2.5);
        // The builder gets no length, just two ends; the second is placed that many metres due
        // east of the first.
        db.runway(airport, "09", t1, "27", t1.atDistanceAndAzimuth(length, 90.0), surface);
        QCOMPARE(airport->hasSuitableRunway(), suitable);
    }

    void isIcaoCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("icao");
        QTest::newRow("LFPG") << "LFPG" << true;
        QTest::newRow("lower case") << "lfpg" << true;
        // Four letters once decoded, but more than four bytes in UTF-8. The length is thus counted
        // in characters, and a letter need not be ASCII.
        QTest::newRow("accented capitals") << "ÉÀÇÜ" << true;
        QTest::newRow("digit") << "K1G4" << false;
        QTest::newRow("three") << "LFP" << false;
        QTest::newRow("five") << "LFPGX" << false;
        QTest::newRow("empty") << "" << false;
    }

    void isIcaoCode()
    {
        QFETCH(QString, code);
        QFETCH(bool, icao);
        QCOMPARE(Airport::isIcaoCode(code), icao);
        // The point's zoom rule uses the same test.
        QCOMPARE(Point::minZoomForType(Point::AIRP, code), icao ? 6.0 : 10.0);
    }

    void summary()
    {
        auto airport = makeAirport();
        const QString html = airport->summaryHtml();
        QVERIFY(html.startsWith("<body><h1>Airport LFPG <img width=\"20\" height=\"20\" src=\"qrc:/icon/airp.svg\""));
        QVERIFY(html.contains("<h2>Paris Charles de Gaulle</h2><p>"));
        QVERIFY(html.contains("<b>Region</b>: " + BaseItem::glyph(0xF0AC) + " " + Region::countryName("LF") + " (LF)<br/>"));
        QVERIFY(html.contains("<b>UID</b>: LFPG<br/>"));
        QVERIFY(html.contains("<b>Elevation</b>: " + BaseItem::glyph(0xE52F) + " 392ft<br/>"));
        // The position closes the body, so a line added to the summary has to go before it.
        QVERIFY(html.endsWith(airport->positionString() + "</p></body>"));
        // The count comes first because QCOMPARE leaves the test on a mismatch, which keeps at(0)
        // below from running on an empty list.
        QCOMPARE(htmlAnchors(html).size(), 1);
        QCOMPARE(htmlAnchors(html).at(0).second, QString("SELECT>LFPG>"));
    }

    void tooltipIsTheSummaryWithoutIcons()
    {
        auto airport = makeAirport();
        const QString expected = RichText::removeIcons(airport->summaryHtml());
        // The expected text comes from removeIcons itself. If that function returned its input
        // unchanged, a tooltip still full of icons would match; these two checks rule that out for
        // images and for font glyphs.
        QVERIFY(!expected.contains("<img"));
        QVERIFY(!expected.contains("Font Awesome"));
        QCOMPARE(airport->data(Point::Tooltip).toString(), expected);
        QCOMPARE(airport->data(BaseItem::BaseRoleAirport).toString(), expected);
        // Through the point list model, which calls Point::data.
        BaseModel<Point> model;
        // The model takes a bare pointer and the airport stays with its unique_ptr, which is
        // declared earlier and so outlives the model. The reset that follows is needed before
        // index(0) is valid.
        model.append(airport->uid(), airport.get());
        model.reset();
        QCOMPARE(model.data(model.index(0), Point::Tooltip).toString(), expected);
        QCOMPARE(model.roleNames(), Airport::roleNames());
    }

    void pointListRoundTrip()
    {
        auto airport = makeAirport();
        airport->addAtc(0, "ATIS", 127.125f);
        airport->addAtc(4, "De Gaulle Tower", 118.65f);
        airport->addAtc(3, "", 121.6f);
        auto fix = std::make_unique<Point>(Point::FIX, QGeoCoordinate(48.0, 2.0), "URELO", "ENRT", "LF", "", 0, "R   ", 0.0f);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            // The fix comes first, so its record must be read to its exact end or the airport
            // after it would start at the wrong byte.
            out << QList<Point*>{fix.get(), airport.get()};
        }
        QList<Point*> read;
        QDataStream in(bytes);
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QCOMPARE(read.size(), 2);
        // The reader hands back bare pointers that the caller has to free. They are wrapped right
        // after the size check, before a failing comparison can leave the test.
        std::unique_ptr<Point> readFix(read.at(0));
        std::unique_ptr<Point> readPoint(read.at(1));
        // The record decides which class is made: the fix comes back as a plain Point, the airport
        // as an Airport with its radio entries.
        QVERIFY(!qobject_cast<Airport*>(readFix.get()));
        const Airport* back = qobject_cast<Airport*>(readPoint.get());
        QVERIFY(back);
        QCOMPARE(back->uid(), QString("LFPG"));
        QCOMPARE(back->region(), QString("LF"));
        QCOMPARE(back->coordinate(), airport->coordinate());
        QCOMPARE(back->bounding(), airport->bounding());
        QCOMPARE(back->atcs().size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(back->atcs().at(i).type(), airport->atcs().at(i).type());
            QCOMPARE(back->atcs().at(i).name(), airport->atcs().at(i).name());
            QCOMPARE(back->atcs().at(i).frequency(), airport->atcs().at(i).frequency());
        }
        // The tooltip contains name and elevation, so this one comparison also covers fields not
        // compared above.
        QCOMPARE(back->data(Point::Tooltip).toString(), airport->data(Point::Tooltip).toString());
    }

    void atcListStopsAtTheFirstStreamError()
    {
        // A count far beyond the data: the entries there are read, nothing is
        // reserved from the count, and the stream reports the short read.
        QByteArray tail;
        {
            QDataStream out(&tail, QIODevice::WriteOnly);
            out << QGeoShape(QGeoRectangle(QGeoCoordinate(49.05, 2.45), QGeoCoordinate(48.95, 2.6)));
            // The count claims 2147483632 entries while the data holds one.
            out << quint32(0x7FFFFFF0) << Atc(4, "TWR", 118.1f);
        }
        QDataStream::Status status = QDataStream::Ok;
        QTest::failOnWarning(QRegularExpression("took"));
        const std::unique_ptr<Point> point = readPointRecord(airportRecordWith(tail), &status);
        QCOMPARE(status, QDataStream::ReadPastEnd);
        const Airport* airport = qobject_cast<Airport*>(point.get());
        // A short read still yields the airport. The entry that was read whole stays, and the one
        // cut off by the end of the data is not added.
        QVERIFY(airport);
        QCOMPARE(airport->atcs().size(), 1);
        QCOMPARE(airport->atcs().at(0).name(), QString("TWR"));
    }

    void boundingShapeMustBeARectangle_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QByteArray path;
        {
            // A path claiming a billion points: Qt's own shape reader would append them all.
            QDataStream out(&path, QIODevice::WriteOnly);
            // Written field by field, as a real path with such a count would need the points in
            // memory. One coordinate is all the data there is, so a reader that trusted the count
            // would run far past the end.
            out << quint32(QGeoShape::PathType) << qint32(1000000000) << QGeoCoordinate(49.0, 2.5);
        }
        QByteArray circle;
        {
            QDataStream out(&circle, QIODevice::WriteOnly);
            // This tail is whole, with a valid circle and an entry count of zero after it, so
            // nothing but the kind of shape can cause the error.
            out << QGeoShape(QGeoCircle(QGeoCoordinate(49.0, 2.5), 100.0)) << quint32(0);
        }
        QTest::newRow("path") << path;
        QTest::newRow("circle") << circle;
        QTest::newRow("unknown") << QByteArray::fromHex("0000000000000000");
    }

    void boundingShapeMustBeARectangle()
    {
        QFETCH(QByteArray, tail);
        QDataStream::Status status = QDataStream::Ok;
        QTest::failOnWarning(QRegularExpression("took"));
        const std::unique_ptr<Point> point = readPointRecord(airportRecordWith(tail), &status);
        QVERIFY(point);
        // The status must be corrupt data, not a read past the end: the shape is turned down by
        // its kind, before its contents are used up.
        QCOMPARE(status, QDataStream::ReadCorruptData);
    }

    void outsideTextsShowAsText()
    {
        // Code, name and region each carry characters with a meaning in HTML. They must be escaped
        // in the markup and come back unchanged as plain text.
        auto airport = makeAirport("LF<P", "AT&T <b>");
        airport->setRegion("L&");
        const QString html = airport->summaryHtml();
        QVERIFY(!html.contains("AT&T <b>"));
        QVERIFY(htmlPlainText(html).contains("AT&T <b>"));
        QVERIFY(htmlPlainText(html).contains("Airport LF<P"));
        QVERIFY(htmlPlainText(html).contains("(L&)"));
        QVERIFY(htmlPlainText(airport->data(Point::Tooltip).toString()).contains("AT&T <b>"));
        // Still one link, and its target holds the code with its < intact, so escaping must not
        // alter the code that a click passes on.
        QCOMPARE(htmlAnchors(html).size(), 1);
        QCOMPARE(htmlAnchors(html).at(0).second, QString("SELECT>LF<P>"));
    }
};

NAVQUILL_TEST_MAIN(TestAirport)
#include "tst_airport.moc"
