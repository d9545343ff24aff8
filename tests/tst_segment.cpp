/*
 * Checks route segments between two points: direction rules, rotations, distance, heading tests,
 * texts, roles and the binary record. A segment refers to its ends by pointer while its record
 * names them by UID, so tests that read a record back first fill a database with those points.
 * Many of the others share three points created once before the first test. A null end aborts the
 * program, so that case runs in a child process.
 */
#include "database/database.h"
#include "items/point.h"
#include "items/segment.h"
#include "support/childprocess.h"
#include "support/databasebuilder.h"
#include "support/htmltext.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QGeoPath>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

namespace {

// The caller owns the returned point. The fixed LF and ENRT give a UID such as LF/ENRT/ABUDO, the
// form used in the expected strings. An empty name falls back to the code.
Point* fix(const QString& code, double lat, double lon, const QString& name = QString())
{
    return new Point(Point::FIX, QGeoCoordinate(lat, lon), code, "ENRT", "LF", name.isEmpty() ? code : name, 0,
                     "W   ", 0.0f);
}

// A point at a distance (nm) and azimuth from another.
Point* fixFrom(const QString& code, const Point* from, double nm, double azimuth)
{
    // One nautical mile is 1852 m, and the Qt call takes metres.
    const QGeoCoordinate c = from->coordinate().atDistanceAndAzimuth(nm * 1852.0, azimuth);
    return fix(code, c.latitude(), c.longitude());
}

} // namespace

// Local segments point to a, b and c without owning them. As members, the points outlive the
// segments of each test function.
class TestSegment : public QObject
{
    Q_OBJECT

    std::unique_ptr<Point> a, b, c;

private slots:
    // Runs once before the tests. b lies 10 nm due east of a, which the expected distance of
    // 10.00nm and the rotation roles depend on; c serves as the point that is neither end.
    void initTestCase()
    {
        a.reset(fix("ABUDO", 45.0, 1.0));
        b.reset(fixFrom("URELO", a.get(), 10.0, 90.0));
        c.reset(fix("XAMAB", 46.0, 2.0));
    }

    void uidNamesBothEndsAndRoute()
    {
        // The UID is the first end, the route and the second end, joined by colons, so it depends
        // on the order in which the ends are given.
        const Segment ab(Segment::FORWARD, Segment::HIGH, a.get(), b.get(), "UN869", 245, 460);
        QCOMPARE(ab.uid(), QString("LF/ENRT/ABUDO:UN869:LF/ENRT/URELO"));
        const Segment cb(Segment::FORWARD, Segment::HIGH, c.get(), b.get(), "UN869", 245, 460);
        QCOMPARE(cb.uid(), QString("LF/ENRT/XAMAB:UN869:LF/ENRT/URELO"));
        QCOMPARE(ab.search(), QString("nosearch"));
        QCOMPARE(ab.itemType(), int(Segment::HIGH));
    }

    void zoomByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("minzoom");
        QTest::newRow("HIGH") << int(Segment::HIGH) << 6.0;
        QTest::newRow("LOW") << int(Segment::LOW) << 7.5;
        QTest::newRow("TRACK") << int(Segment::TRACK) << 3.0;
        QTest::newRow("PROC") << int(Segment::PROC) << 3.0;
        QTest::newRow("DRCT") << int(Segment::DRCT) << 3.0;
    }

    void zoomByType()
    {
        QFETCH(int, type);
        QFETCH(double, minzoom);
        const Segment s(Segment::NONE, type, a.get(), b.get(), "R", 0, 0);
        QCOMPARE(Segment::minZoomForType(type), minzoom);
        QCOMPARE(s.minzoom(), minzoom);
        // The zoom for details is the same for each type in the table, unlike the minimum zoom.
        QCOMPARE(s.minzoomDetails(), 8.0);
        // The type selects its bit of the segment layer's mask.
        QVERIFY(s.acceptsMapFilter(QGeoRectangle(QGeoCoordinate(50, 0), QGeoCoordinate(40, 5)),
                                   BaseItem::typeBit(type), 10.0));
        // Both points lie inside the rectangle and zoom 10 is above each minimum in the table, so
        // the type bit alone decides. The inverted mask has the other bits set, and the segment
        // must still be refused.
        QVERIFY(!s.acceptsMapFilter(QGeoRectangle(QGeoCoordinate(50, 0), QGeoCoordinate(40, 5)),
                                    ~BaseItem::typeBit(type), 10.0));
    }

    void geometry_data()
    {
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<int>("arrowRotation");
        QTest::addColumn<int>("textRotation");
        // The arrow is turned by the azimuth minus 90, so east is 0. The text is turned the same
        // way but folded into half a circle, -90 to 89, so it does not stand on its head: west
        // gives 180 for the arrow and 0 for the text.
        QTest::newRow("east") << 90.0 << 0 << 0;
        QTest::newRow("west") << 270.0 << 180 << 0;
        QTest::newRow("north") << 0.0 << -90 << -90;
        QTest::newRow("south") << 180.0 << 90 << -90;
        // The fraction shows where each value is cut to an integer. For the arrow 45.5 - 90 =
        // -44.5 becomes -44; the text fits 45 - 90 = -45, with the azimuth cut first.
        QTest::newRow("north-east") << 45.5 << -44 << -45;
        QTest::newRow("south-south-west") << 200.5 << 110 << -70;
        // The text fits 359 folded to 179, minus 90, which is 89, the upper end of its range.
        QTest::newRow("north-north-west") << 359.5 << 269 << 89;
    }

    void geometry()
    {
        QFETCH(double, azimuth);
        QFETCH(int, arrowRotation);
        QFETCH(int, textRotation);
        // On the equator the azimuths east and west are exact.
        const std::unique_ptr<Point> p0(fix("P0", 0.0, 0.0));
        const QGeoCoordinate target = p0->coordinate().atDistanceAndAzimuth(20 * 1852.0, azimuth);
        const double exact = p0->coordinate().azimuthTo(target);
        // The rotations cut off fractions, so an azimuth of 89.9999999 instead of 90 would shift
        // them by a degree. This check makes sure that the whole part of the azimuth is right
        // before the rotations are judged.
        QVERIFY2(std::abs(exact - azimuth) < 1e-6 && int(exact) == int(azimuth), qPrintable(QString::number(exact, 'g', 17)));
        const std::unique_ptr<Point> p1(fix("P1", target.latitude(), target.longitude()));
        const Segment s(Segment::NONE, Segment::LOW, p0.get(), p1.get(), "V1", 0, 0);
        QCOMPARE(s.arrowRotation(), arrowRotation);
        QCOMPARE(s.textRotation(), textRotation);
        QVERIFY(qAbs(s.distance() - 20.0) < 1e-6);
        // distanceInt cuts off decimals too, so a distance that rounding leaves a hair under 20
        // has to give 19.
        QCOMPARE(s.distanceInt(), s.distance() < 20.0 ? 19 : 20);
        const QVariantList line = s.line();
        QCOMPARE(line.size(), 2);
        QCOMPARE(line.at(0).value<QGeoCoordinate>(), p0->coordinate());
        QCOMPARE(line.at(1).value<QGeoCoordinate>(), p1->coordinate());
        const QGeoCoordinate centre = s.center().value<QGeoCoordinate>();
        // The centre must be 10 nm from both ends, which pins it to the middle of the 20 nm
        // segment within a metre.
        QVERIFY(qAbs(centre.distanceTo(p0->coordinate()) - 10 * 1852.0) < 1.0);
        QVERIFY(qAbs(centre.distanceTo(p1->coordinate()) - 10 * 1852.0) < 1.0);
        QCOMPARE(s.bounding(), QGeoPath({p0->coordinate(), p1->coordinate()}).boundingGeoRectangle());
    }

    void outOfRangeValuesAreClamped()
    {
        // The numbers are clamped to the width in which they are stored: direction 200 to 127 in 8
        // bits, levels -40000 and 40000 to -32768 and 32767 in 16 bits. Each clamped value gives
        // its own message.
        QTest::ignoreMessage(QtWarningMsg, "Check int8_t failed (too big)!");
        QTest::ignoreMessage(QtWarningMsg, "Check int16_t failed (too small)!");
        QTest::ignoreMessage(QtWarningMsg, "Check int16_t failed (too big)!");
        const Segment s(200, Segment::HIGH, a.get(), b.get(), "UN869", -40000, 40000);
        QCOMPARE(s.direction(), 127);
        QCOMPARE(s.minLevel(), -32768);
        QCOMPARE(s.maxLevel(), 32767);
        // 127 is none of the three directions.
        QVERIFY(!s.isForward() && !s.isBackward() && !s.isBidirectional());
        // A direction that is none of the three connects nothing, in contrast to NONE, which
        // allows both ways.
        QVERIFY(!s.canDepartFrom(a.get()) && !s.canDepartFrom(b.get()));
        QVERIFY(!s.canArriveAt(a.get()) && !s.canArriveAt(b.get()));
        QVERIFY(!s.isConnected(a.get(), true, false) && !s.isConnected(b.get(), false, true));
        QVERIFY(s.directionString(false).isEmpty());
        QVERIFY(s.directionString(true).isEmpty());
        QVERIFY(s.directionIconHtml().isEmpty());
        // The description still draws both arrowheads, as it does for NONE. A side loses its
        // arrowhead only for a plain forward or backward segment.
        QCOMPARE(s.description(), QString("ABUDO<-UN869->URELO (H)"));
    }

    void nullEndIsFatal()
    {
        // The test takes both roles. The child builds the segment and is expected to abort in the
        // constructor; if it reaches the return instead, the parent's check of the abort fails.
        if (ChildProcess::isChild()) {
            Segment s(Segment::NONE, Segment::LOW, a.get(), nullptr, "V1", 0, 0);
            return;
        }
        // The name passed here has to follow the name of this function if that is changed.
        const auto result = ChildProcess::run("nullEndIsFatal");
        QVERIFY(result.aborted());
        QVERIFY(result.outputContains("Cannot create Segment object with NULL pointers!"));
    }

    // Columns: which end is asked (0 first, 1 second, 2 neither), then the
    // expected canDepartFrom, canArriveAt, isConnected outgoing-only,
    // incoming-only, both flags and no flag.
    void connections_data()
    {
        // The column for both flags equals the outgoing one in each row. With both flags set the
        // answer is whether one can depart from the point, not whether either way works: forward,
        // second end, is connected for incoming alone but not for both. With no flag set the
        // answer is false even at an end.
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("depart");
        QTest::addColumn<bool>("arrive");
        QTest::addColumn<bool>("outgoing");
        QTest::addColumn<bool>("incoming");
        QTest::addColumn<bool>("both");
        QTest::addColumn<bool>("neither");
        const int F = Segment::FORWARD, B = Segment::BACKWARD, N = Segment::NONE;
        QTest::newRow("forward, first") << F << 0 << true << false << true << false << true << false;
        QTest::newRow("forward, second") << F << 1 << false << true << false << true << false << false;
        QTest::newRow("forward, other") << F << 2 << false << false << false << false << false << false;
        // A backward segment mirrors the forward one: traffic leaves from the second end and
        // arrives at the first.
        QTest::newRow("backward, first") << B << 0 << false << true << false << true << false << false;
        QTest::newRow("backward, second") << B << 1 << true << false << true << false << true << false;
        QTest::newRow("backward, other") << B << 2 << false << false << false << false << false << false;
        // NONE means that there is no restriction, so both ends allow departure and arrival.
        QTest::newRow("none, first") << N << 0 << true << true << true << true << true << false;
        QTest::newRow("none, second") << N << 1 << true << true << true << true << true << false;
        QTest::newRow("none, other") << N << 2 << false << false << false << false << false << false;
    }

    void connections()
    {
        QFETCH(int, direction);
        QFETCH(int, end);
        QFETCH(bool, depart);
        QFETCH(bool, arrive);
        QFETCH(bool, outgoing);
        QFETCH(bool, incoming);
        QFETCH(bool, both);
        QFETCH(bool, neither);
        const Segment s(direction, Segment::HIGH, a.get(), b.get(), "UN869", 0, 0);
        const Point* point = end == 0 ? a.get() : end == 1 ? b.get() : c.get();
        QCOMPARE(s.canDepartFrom(point), depart);
        QCOMPARE(s.canArriveAt(point), arrive);
        QCOMPARE(s.isConnected(point, true, false), outgoing);
        QCOMPARE(s.isConnected(point, false, true), incoming);
        QCOMPARE(s.isConnected(point, true, true), both);
        QCOMPARE(s.isConnected(point, false, false), neither);
        // The lookup by UID must agree with the one by pointer for the ends and for a foreign
        // point.
        QCOMPARE(s.isConnectedByUid(point->uid(), true, false), outgoing);
        QCOMPARE(s.isConnectedByUid(point->uid(), false, true), incoming);
        // A null point is accepted and counts as not connected, so callers need no check of their
        // own.
        QVERIFY(!s.isConnected(nullptr, true, true));
        QVERIFY(!s.canDepartFrom(nullptr) && !s.canArriveAt(nullptr));
    }

    void directionStoredAsByte()
    {
        const Segment backward(Segment::BACKWARD, Segment::LOW, a.get(), b.get(), "V1", 0, 0);
        // Backward is -1, so the value must stay signed through the 8-bit field. Read back as
        // unsigned it would be 255 and match no direction.
        QVERIFY(backward.isBackward());
        QCOMPARE(backward.direction(), -1);
        QCOMPARE(backward.data(Segment::Direction).toInt(), -1);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << &backward;
        // The direction byte follows the three strings.
        const qsizetype offset = 3 * 4 + 2 * (a->uid().size() + b->uid().size() + 2);
        // The three strings have 4 bytes of length each and 2 per character: 12 + 2 * (13 + 13 +
        // 2) = 68, where the last 2 is the length of V1. The byte there is -1 in two's complement.
        QCOMPARE(quint8(bytes.at(offset)), quint8(255));
    }

    void recordLayout()
    {
        // The bytes are built by hand instead of by a second stream, so a change of field order or
        // width shows up even when writer and reader change together.
        const Segment s(Segment::BACKWARD, Segment::TRACK, a.get(), b.get(), "NATA", 310, 390);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << &s;
        QByteArray expected;
        for (const QString& text : {a->uid(), b->uid(), QString("NATA")}) {
            // QDataStream gives the length of a string in bytes, not characters: the 13 characters
            // of LF/ENRT/ABUDO count as 26. Length and UTF-16 units are written with the high byte
            // first.
            const qsizetype length = text.size() * 2;
            // The empty QByteArray makes the plus signs join bytes; two chars on their own would
            // be added as integers.
            expected += char(length >> 24) + QByteArray() + char(length >> 16) + char(length >> 8) + char(length);
            for (const QChar ch : text)
                expected += char(ch.unicode() >> 8) + QByteArray() + char(ch.unicode() & 0xFF);
        }
        // Direction and type take one byte each and the levels two each, so 310 is 0x0136 and 390
        // is 0x0186.
        expected += QByteArray::fromHex("ff" "14" "0136" "0186"); // -1, 20, 310, 390
        QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
    }

    void recordRoundTrip_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("minLevel");
        QTest::addColumn<int>("maxLevel");
        QTest::newRow("backward track") << int(Segment::BACKWARD) << int(Segment::TRACK) << 310 << 390;
        QTest::newRow("forward high") << int(Segment::FORWARD) << int(Segment::HIGH) << 245 << 460;
        QTest::newRow("two-way low") << int(Segment::NONE) << int(Segment::LOW) << 0 << 0;
        // The extreme levels show that the 16-bit fields keep their sign and are not clamped at
        // the limits.
        QTest::newRow("16-bit limits") << int(Segment::NONE) << int(Segment::DRCT) << -32768 << 32767;
    }

    void recordRoundTrip()
    {
        QFETCH(int, direction);
        QFETCH(int, type);
        QFETCH(int, minLevel);
        QFETCH(int, maxLevel);
        // The record holds just the UIDs of the ends, so the reader has to find the points in this
        // database.
        DatabaseBuilder db;
        Point* p0 = db.fix("ABUDO", {45.0, 1.0});
        Point* p1 = db.fix("URELO", {45.0, 1.2});
        const Segment written(direction, type, p0, p1, "UN869", minLevel, maxLevel);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << &written;
        QDataStream in(bytes);
        Segment* read = nullptr;
        in >> read;
        QVERIFY(read != nullptr);
        db.keep(read);
        QCOMPARE(in.status(), QDataStream::Ok);
        // The reader must take exactly one record: a byte left over would shift whatever follows
        // in the stream.
        QVERIFY(in.atEnd());
        QCOMPARE(read->uid(), written.uid());
        // These two compare pointers: the reader must return the database's own points, not copies
        // with the same UID.
        QCOMPARE(read->p0(), p0);
        QCOMPARE(read->p1(), p1);
        QCOMPARE(read->route(), QString("UN869"));
        QCOMPARE(read->direction(), direction);
        QCOMPARE(read->type(), type);
        QCOMPARE(read->minLevel(), minLevel);
        QCOMPARE(read->maxLevel(), maxLevel);
        // Distance and rotation are not in the record. They have to come out of the two points
        // again.
        QCOMPARE(read->distance(), written.distance());
        QCOMPARE(read->textRotation(), written.textRotation());
    }

    // A record whose end is missing gives no segment, names the UID, and
    // the next record is read as if nothing had happened.
    void readerWithMissingEnd_data()
    {
        QTest::addColumn<bool>("firstMissing");
        QTest::newRow("first end missing") << true;
        QTest::newRow("second end missing") << false;
    }

    void readerWithMissingEnd()
    {
        QFETCH(bool, firstMissing);
        QByteArray bytes;
        {
            // The scope ends this first database before the second one is filled, which then lacks
            // one of the three points.
            DatabaseBuilder db;
            Point* p0 = db.fix("ABUDO", {45.0, 1.0});
            Point* p1 = db.fix("URELO", {45.0, 1.2});
            Point* p2 = db.fix("XAMAB", {45.5, 1.2});
            const Segment lost(Segment::FORWARD, Segment::HIGH, p0, p1, "UN869", 0, 0);
            // The second segment runs between the two points that survive, so it must load
            // whichever end of the first is missing.
            const Segment kept(Segment::FORWARD, Segment::HIGH, firstMissing ? p1 : p0, p2, "UN870", 0, 0);
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << &lost << &kept;
        }
        DatabaseBuilder db;
        Point* present = firstMissing ? db.fix("URELO", {45.0, 1.2}) : db.fix("ABUDO", {45.0, 1.0});
        Point* p2 = db.fix("XAMAB", {45.5, 1.2});
        const QString missing = firstMissing ? "LF/ENRT/ABUDO" : "LF/ENRT/URELO";
        // The warning has to name the missing end, not merely report that a segment was dropped.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("Point with UID \"%1\" not found in database!").arg(missing)));
        QDataStream in(bytes);
        // A valid pointer goes in, so a reader that returns early without setting its argument is
        // caught by the comparison with null. The object lives on the stack and must not be
        // deleted.
        Segment sentinel(Segment::NONE, Segment::LOW, present, p2, "SENTINEL", 0, 0);
        Segment* read = &sentinel; // the reader must overwrite it
        in >> read;
        // Null alone is not enough: the reader must also have taken the levels and the other
        // fields of this record, or the next read would start in the middle of it.
        QCOMPARE(read, nullptr);
        in >> read;
        QVERIFY(read != nullptr);
        db.keep(read);
        QCOMPARE(read->p0(), present);
        QCOMPARE(read->p1(), p2);
        QCOMPARE(read->route(), QString("UN870"));
        // A missing point is not a stream error. The status stays Ok, so a reader of a list cannot
        // tell from it that an entry was lost.
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
    }

    void truncatedRecordGivesNull()
    {
        DatabaseBuilder db;
        Point* p0 = db.fix("ABUDO", {45.0, 1.0});
        Point* p1 = db.fix("URELO", {45.0, 1.2});
        const Segment written(Segment::FORWARD, Segment::HIGH, p0, p1, "UN869", 0, 0);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << &written;
        // One byte less cuts the upper level. Both points exist, so the null result can only come
        // from the short record, and here the status does report it.
        bytes.chop(1);
        QDataStream in(bytes);
        Segment* read = nullptr;
        in >> read;
        QCOMPARE(read, nullptr);
        QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    }

    void nullSegmentWritesEmptyRecord()
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        QTest::ignoreMessage(QtWarningMsg, "Writing an empty record for a null segment");
        // The strings must be empty but not null, because QDataStream writes a null QString as a
        // length of 0xFFFFFFFF, which would break the run of 18 zero bytes.
        out << static_cast<const Segment*>(nullptr);
        // Three empty strings, then direction, type and levels: the list keeps its shape.
        QCOMPARE(bytes, QByteArray(3 * 4 + 1 + 1 + 2 + 2, '\0'));
        DatabaseBuilder db;
        // Registered twice because both ends are looked up, even after the first lookup has
        // failed. One registration covers one message.
        QTest::ignoreMessage(QtWarningMsg, "Point with UID \"\" not found in database!");
        QTest::ignoreMessage(QtWarningMsg, "Point with UID \"\" not found in database!");
        QDataStream in(bytes);
        Segment* read = nullptr;
        in >> read;
        QCOMPARE(read, nullptr);
        QVERIFY(in.atEnd());
    }

    void otherEnd()
    {
        const Segment s(Segment::FORWARD, Segment::HIGH, a.get(), b.get(), "UN869", 0, 0);
        // Null gives null, but a point that is neither end gives the first end, as the second end
        // does. A caller that is not sure of its point has to check it beforehand.
        QCOMPARE(s.otherEnd(nullptr), nullptr);
        QCOMPARE(s.otherEnd(a.get()), b.get());
        QCOMPARE(s.otherEnd(b.get()), a.get());
        QCOMPARE(s.otherEnd(c.get()), a.get());
    }

    void headingCompatible_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("bearing"); // from the first end to the second
        QTest::addColumn<int>("heading");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<bool>("compatible");
        const int F = Segment::FORWARD, B = Segment::BACKWARD, N = Segment::NONE;
        // Tolerance 0 accepts no heading, not even an exact match, although the limit is otherwise
        // inclusive.
        QTest::newRow("tolerance 0") << F << 90.0 << 90 << 0 << false;
        // The difference is taken round the circle: from 350 to 10 it is 20, not 340. A tolerance
        // of 20 just accepts it and 19 does not.
        QTest::newRow("across north") << F << 350.0 << 10 << 20 << true;
        QTest::newRow("across north, too narrow") << F << 350.0 << 10 << 19 << false;
        QTest::newRow("forward, reverse heading") << F << 90.0 << 270 << 10 << false;
        // A backward segment is flown from the second end to the first, so a bearing of 90 stands
        // for a heading of 270.
        QTest::newRow("backward, own way") << B << 90.0 << 270 << 10 << true;
        QTest::newRow("backward, against") << B << 90.0 << 90 << 10 << false;
        QTest::newRow("none, second to first") << N << 90.0 << 270 << 10 << true;
        QTest::newRow("none, first to second") << N << 90.0 << 90 << 10 << true;
        // With no restriction either way round will do, but heading 0 is 90 degrees off both 90
        // and 270.
        QTest::newRow("none, across") << N << 90.0 << 0 << 10 << false;
        // Negative headings are brought into the circle first: -10 is the same as 350.
        QTest::newRow("negative heading") << F << 350.0 << -10 << 1 << true;
    }

    void headingCompatible()
    {
        QFETCH(int, direction);
        QFETCH(double, bearing);
        QFETCH(int, heading);
        QFETCH(int, tolerance);
        QFETCH(bool, compatible);
        const std::unique_ptr<Point> p0(fix("P0", 10.0, 10.0));
        const std::unique_ptr<Point> p1(fixFrom("P1", p0.get(), 5.0, bearing));
        // The bearing must come out on the whole degree. One degree off would turn the row with a
        // tolerance of 20 or 19 around.
        QCOMPARE(p0->bearingTo(p1.get()), qRound(bearing));
        const Segment s(direction, Segment::LOW, p0.get(), p1.get(), "V1", 0, 0);
        QCOMPARE(s.isHeadingCompatible(heading, tolerance), compatible);
    }

    void texts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("longType");
        QTest::addColumn<QString>("shortType");
        QTest::newRow("LOW") << int(Segment::LOW) << "LOW (Victor) enroute" << "L";
        QTest::newRow("HIGH") << int(Segment::HIGH) << "HIGH (Jet) enroute" << "H";
        QTest::newRow("TRACK") << int(Segment::TRACK) << "TRACK route" << "T";
        QTest::newRow("PROC") << int(Segment::PROC) << "Procedure route" << "P";
        QTest::newRow("DRCT") << int(Segment::DRCT) << "DRCT direct route" << "D";
        // A type without a text gives empty strings, and the description then ends in a pair of
        // empty brackets.
        QTest::newRow("other") << 3 << "" << "";
    }

    void texts()
    {
        QFETCH(int, type);
        QFETCH(QString, longType);
        QFETCH(QString, shortType);
        const Segment s(Segment::FORWARD, type, a.get(), b.get(), "UN869", 0, 0);
        QCOMPARE(s.typeString(false), longType);
        QCOMPARE(s.typeString(true), shortType);
        QCOMPARE(s.description(), QString("ABUDO--UN869->URELO (%1)").arg(shortType));
    }

    void directionTexts_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("longText");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<int>("glyph");
        QTest::addColumn<QString>("description");
        // The route stands between two marks. The left one is an arrowhead unless the segment is
        // forward, the right one unless it is backward.
        QTest::newRow("none") << int(Segment::NONE) << "no restriction" << "N" << 0xF07E
                              << "ABUDO<-UN869->URELO (H)";
        QTest::newRow("backward") << int(Segment::BACKWARD) << "backward" << "B" << 0xF177
                                  << "ABUDO<-UN869--URELO (H)";
        QTest::newRow("forward") << int(Segment::FORWARD) << "forward" << "F" << 0xF178
                                 << "ABUDO--UN869->URELO (H)";
    }

    void directionTexts()
    {
        QFETCH(int, direction);
        QFETCH(QString, longText);
        QFETCH(QString, shortText);
        QFETCH(int, glyph);
        QFETCH(QString, description);
        const Segment s(direction, Segment::HIGH, a.get(), b.get(), "UN869", 0, 0);
        QCOMPARE(s.directionString(false), longText);
        QCOMPARE(s.directionString(true), shortText);
        // The icon is a single character from the icon font, built here from the code point in the
        // table.
        QCOMPARE(s.directionIconHtml(),
                 QString("<font face=\"Font Awesome 6 Free\">%1</font>").arg(QChar(char16_t(glyph))));
        QCOMPARE(s.description(), description);
    }

    void levelsAndDistance_data()
    {
        QTest::addColumn<int>("minLevel");
        QTest::addColumn<int>("maxLevel");
        QTest::addColumn<QString>("longText");
        QTest::addColumn<QString>("shortText");
        // Only the long text turns a pair of zeros into words; the short one prints the range in
        // any case.
        QTest::newRow("no limits") << 0 << 0 << "no restriction" << "FL0-FL0";
        QTest::newRow("both limits") << 245 << 460 << "FL245-FL460" << "FL245-FL460";
        // One limit of 0 is a normal value. Both must be 0 for the text without restriction.
        QTest::newRow("upper only") << 0 << 245 << "FL0-FL245" << "FL0-FL245";
    }

    void levelsAndDistance()
    {
        QFETCH(int, minLevel);
        QFETCH(int, maxLevel);
        QFETCH(QString, longText);
        QFETCH(QString, shortText);
        const Segment s(Segment::NONE, Segment::HIGH, a.get(), b.get(), "UN869", minLevel, maxLevel);
        QCOMPARE(s.levelsString(false), longText);
        QCOMPARE(s.levelsString(true), shortText);
        QCOMPARE(s.distanceString(), QString("10.00nm"));
    }

    void summaryShowsOutsideTextsAsText()
    {
        const QString nasty = "<b>&\"";
        // The name and the codes carry a tag, an ampersand, quotes and a placeholder, each of
        // which could disturb the HTML or the way the text is put together.
        const std::unique_ptr<Point> p0(fix("<i>'%2", 45.0, 1.0, nasty));
        const std::unique_ptr<Point> p1(fixFrom(nasty, p0.get(), 10.0, 90.0));
        const Segment s(Segment::FORWARD, Segment::HIGH, p0.get(), p1.get(), nasty, 245, 460);
        const QString html = s.summaryHtml();
        QVERIFY(!html.contains(nasty));
        QVERIFY(!html.contains("<i>"));
        // Decoding the HTML gives back the visible text, so the checks below show that the special
        // characters are still there and not just stripped.
        const QString text = htmlPlainText(html);
        QVERIFY2(text.contains("Route " + nasty), qPrintable(text));
        // The %2 inside the first code is not taken for the second placeholder.
        QVERIFY2(text.contains("Segment from <i>'%2 to " + nasty), qPrintable(text));
        QVERIFY2(text.contains("UID: " + s.uid()), qPrintable(text));
        QVERIFY(text.contains("Type: HIGH (Jet) enroute (H)"));
        QVERIFY(text.contains("Flight level: FL245-FL460"));
        QVERIFY(text.contains("Distance: "));
        QVERIFY(text.contains("10.00nm"));
        // Every link target reads back exactly as built, so no link can be planted.
        const QStringList hrefs = htmlTargets(html);
        // The UIDs contain the awkward codes as well. After decoding, each target must match the
        // UID exactly, or a click would look for the wrong point.
        QVERIFY2(hrefs.contains("POINT>" + p0->uid()), qPrintable(hrefs.join(' ')));
        QVERIFY2(hrefs.contains("POINT>" + p1->uid()), qPrintable(hrefs.join(' ')));
        // No other kind of target may turn up in the summary, whatever the codes and names
        // contain.
        for (const QString& href : hrefs)
            QVERIFY2(href.startsWith("POINT>") || href.startsWith("SELECT>"), qPrintable(href));

        const QString link = s.linkHtml();
        QCOMPARE(htmlPlainText(link), nasty);
        QCOMPARE(htmlTargets(link), QStringList{"SEGMENT>" + s.uid()});
        // The separator is written as such, like the point links: a styled-text view
        // takes the href as written, entities and all.
        const Segment plain(Segment::FORWARD, Segment::HIGH, a.get(), b.get(), "UN869", 0, 0);
        QVERIFY2(plain.linkHtml().startsWith("<a href=\"SEGMENT>" + plain.uid() + "\""), qPrintable(plain.linkHtml()));

        const QString tooltip = s.data(Segment::Tooltip).toString();
        QVERIFY(!tooltip.contains("Font Awesome"));
        QVERIFY(htmlPlainText(tooltip).contains("Route " + nasty));
    }

    void roles_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("value");
        // Role numbers are given as plain figures, so moving or inserting an enumerator shows up
        // here. The segment is the backward one built in roles, hence -1 for the direction.
        QTest::newRow("uid") << 0x1FFFF << QByteArray("role_uid") << QVariant("LF/ENRT/ABUDO:UN869:LF/ENRT/URELO");
        QTest::newRow("search") << 0x20001 << QByteArray("role_search") << QVariant("nosearch");
        QTest::newRow("minzoom") << 0x20002 << QByteArray("role_minzoom") << QVariant(6.0);
        QTest::newRow("code") << 0x70FFFF << QByteArray("role_code") << QVariant("UN869");
        QTest::newRow("uid_p0") << 0x710000 << QByteArray("role_uid_p0") << QVariant("LF/ENRT/ABUDO");
        QTest::newRow("uid_p1") << 0x710001 << QByteArray("role_uid_p1") << QVariant("LF/ENRT/URELO");
        QTest::newRow("code_p0") << 0x710002 << QByteArray("role_code_p0") << QVariant("ABUDO");
        QTest::newRow("code_p1") << 0x710003 << QByteArray("role_code_p1") << QVariant("URELO");
        QTest::newRow("direction") << 0x710004 << QByteArray("role_direction") << QVariant(-1);
        QTest::newRow("type") << 0x710005 << QByteArray("role_type") << QVariant(2);
        QTest::newRow("min_level") << 0x710006 << QByteArray("role_min_level") << QVariant(245);
        QTest::newRow("max_level") << 0x710007 << QByteArray("role_max_level") << QVariant(460);
        // An empty QVariant marks a role for which the test asks only that some valid value is
        // there.
        QTest::newRow("line") << 0x710008 << QByteArray("role_line") << QVariant();
        QTest::newRow("tooltip") << 0x710009 << QByteArray("role_tooltip") << QVariant();
        QTest::newRow("center") << 0x71000A << QByteArray("role_center") << QVariant();
        QTest::newRow("distance") << 0x71000B << QByteArray("role_distance") << QVariant();
        QTest::newRow("arrow_rotation") << 0x71000C << QByteArray("role_arrow_rotation") << QVariant(0);
        QTest::newRow("text_rotation") << 0x71000D << QByteArray("role_text_rotation") << QVariant(0);
    }

    void roles()
    {
        QFETCH(int, role);
        QFETCH(QByteArray, name);
        QFETCH(QVariant, value);
        const Segment s(Segment::BACKWARD, Segment::HIGH, a.get(), b.get(), "UN869", 245, 460);
        QCOMPARE(Segment::roleNames().value(role), name);
        const QVariant data = s.data(role);
        QVERIFY(data.isValid());
        // Both sides are compared as text, so the number type inside the variant does not matter.
        if (value.isValid())
            QCOMPARE(data.toString(), value.toString());
        if (role == 0x71000C || role == 0x71000D) // due east of the first end, within rounding
            QVERIFY(qAbs(data.toInt()) <= 1);
    }

    void roleTable()
    {
        const QHash<int, QByteArray> names = Segment::roleNames();
        // Five common roles and fifteen of the segment: 0x70FFFF, then 0x710000 to 0x71000D. Two
        // roles sharing a number would collapse in the hash and make the count too small.
        QCOMPARE(names.size(), 5 + 15);
        const QHash<int, QByteArray> common = BaseItem::roleNames();
        // The segment's table must contain the common roles unchanged, under the same numbers and
        // names.
        for (auto it = common.cbegin(); it != common.cend(); ++it)
            QCOMPARE(names.value(it.key()), it.value());
        QCOMPARE(int(Segment::TextRotation), 0x71000D);
        const Segment s(Segment::NONE, Segment::HIGH, a.get(), b.get(), "UN869", 0, 0);
        // The number just past the last role must give an invalid variant.
        QVERIFY(!s.data(0x71000E).isValid());
        QCOMPARE(s.data(Segment::Distance).toDouble(), s.distance());
    }
};

NAVQUILL_TEST_MAIN(TestSegment)
#include "tst_segment.moc"
