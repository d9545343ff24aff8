/*
 * Pins what the common item base offers its subclasses: role numbers and names, data by role, the
 * map and search filters, the making of a fresh UID, and the narrowing of integers. A small
 * factory makes an item near Paris whose position, zoom and search text pass the filters, so a
 * test can vary one condition while the others hold. Much of the rest is table-driven, with rows
 * placed on both sides of a limit.
 */
#include "items/baseitem.h"
#include "support/testmain.h"

#include <QMetaEnum>
#include <QRegularExpression>

namespace {

// The caller owns the result. The zoom for details lies one level above minzoom, which is why
// data() expects 6.0 beside 5.0.
BaseItem* makeItem(int type, double minzoom = 5.0, const QString& search = QStringLiteral("LFPG Paris"))
{
    auto* item = new BaseItem(QStringLiteral("X"), search, type, minzoom, minzoom + 1.0);
    item->setBoundingPoint(QGeoCoordinate(49.0, 2.5));
    return item;
}

// Spans latitudes 48 to 50 and longitudes 2 to 3, so it holds the item from makeItem and position
// never decides the outcome where it is used.
const QGeoRectangle aroundParis(QGeoCoordinate(50.0, 2.0), QGeoCoordinate(48.0, 3.0));

} // namespace

class TestBaseItem : public QObject
{
    Q_OBJECT

private slots:
    void roleNumbers_data()
    {
        QTest::addColumn<QString>("enumerator");
        QTest::addColumn<int>("value");
        QTest::newRow("UID") << "UID" << 131071;
        QTest::newRow("Bounding") << "Bounding" << 131072;
        QTest::newRow("Search") << "Search" << 131073;
        QTest::newRow("MinZoom") << "MinZoom" << 131074;
        QTest::newRow("MinZoomDetails") << "MinZoomDetails" << 131075;
        // Here the pattern changes. The roles above count up one by one from 0x1FFFF, while these
        // starting values lie 0x100000 apart: 1 * 0x100000 + 0xFFFF = 1114111, and so on up to 13
        // * 0x100000 + 0xFFFF = 13697023. The wide gap lets each class number its own roles upward
        // without meeting the next.
        QTest::newRow("Airport") << "BaseRoleAirport" << 1114111;
        QTest::newRow("Boundary") << "BaseRoleBounday" << 2162687;
        QTest::newRow("Point") << "BaseRolePoint" << 3211263;
        QTest::newRow("Procedure") << "BaseRoleProcedure" << 4259839;
        QTest::newRow("Record") << "BaseRoleRecord" << 5308415;
        QTest::newRow("Runway") << "BaseRoleRunway" << 6356991;
        QTest::newRow("Segment") << "BaseRoleSegment" << 7405567;
        QTest::newRow("Taxiway") << "BaseRoleTaxiway" << 8454143;
        QTest::newRow("Taxiname") << "BaseRoleTaxiname" << 9502719;
        QTest::newRow("Waypoint") << "BaseRoleWaypoint" << 10551295;
        QTest::newRow("Paintlight") << "BaseRolePaintlight" << 11599871;
        QTest::newRow("Startup") << "BaseRoleStartup" << 12648447;
        QTest::newRow("FlightPlan") << "BaseRoleFlightPlan" << 13697023;
    }

    void roleNumbers()
    {
        // The QML reads these by name through the meta-object.
        QFETCH(QString, enumerator);
        QFETCH(int, value);
        const QMetaEnum roles = QMetaEnum::fromType<BaseItem::Roles>();
        bool ok = false;
        QCOMPARE(roles.keyToValue(enumerator.toLatin1().constData(), &ok), value);
        // keyToValue gives -1 for a name it does not know, so the flag tells a missing name from a
        // real value.
        QVERIFY(ok);
    }

    void commonRoleNames()
    {
        // The same five numbers as in roleNumbers, in hex: 0x1FFFF is 131071.
        const QHash<int, QByteArray> expected = {{0x1FFFF, "role_uid"},
                                                 {0x20000, "role_bounding"},
                                                 {0x20001, "role_search"},
                                                 {0x20002, "role_minzoom"},
                                                 {0x20003, "role_minzoom_details"}};
        QCOMPARE(BaseItem::roleNames(), expected);
    }

    void data()
    {
        std::unique_ptr<BaseItem> item(makeItem(2));
        QCOMPARE(item->data(BaseItem::UID).toString(), QString("X"));
        // The search text is stored in lower case, although the item was made with capitals.
        QCOMPARE(item->data(BaseItem::Search).toString(), QString("lfpg paris"));
        QCOMPARE(item->data(BaseItem::MinZoom).toDouble(), 5.0);
        QCOMPARE(item->data(BaseItem::MinZoomDetails).toDouble(), 6.0);
        const QGeoRectangle bounding = item->data(BaseItem::Bounding).value<QGeoRectangle>();
        QVERIFY(bounding.isValid());
        QCOMPARE(bounding.center(), QGeoCoordinate(49.0, 2.5));
        // A single point becomes a square of 0.001 degrees, here from 48.9995 to 49.0005 in
        // latitude. The sides are differences of doubles, hence the tolerance.
        QVERIFY(qAbs(bounding.width() - 0.001) < 1e-9);
        QVERIFY(qAbs(bounding.height() - 0.001) < 1e-9);
        // The first number past the common roles, and below it a Qt role far under them: both give
        // an invalid QVariant, not a default value.
        QVERIFY(!item->data(BaseItem::MinZoomDetails + 1).isValid());
        QVERIFY(!item->data(Qt::DisplayRole).isValid());
    }

    void typeBits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<quint32>("mask");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("type -1, bit 31") << -1 << 0x80000000u << true;
        QTest::newRow("type -1, all but bit 31") << -1 << 0x7FFFFFFFu << false;
        QTest::newRow("type 28, bit 28") << 28 << (1u << 28) << true;
        QTest::newRow("type 28, bit 27") << 28 << (1u << 27) << false;
        QTest::newRow("type 0, bit 0") << 0 << 1u << true;
        QTest::newRow("type 1, bit 0") << 1 << 1u << false;
        QTest::newRow("type 20, bit 20") << 20 << (1u << 20) << true;
        // The lowest five bits of the type choose the mask bit: 33 & 31 = 1, -2 & 31 = 30 and -1 &
        // 31 = 31. Types 32 apart therefore share a bit.
        QTest::newRow("type 33, bit 1") << 33 << 2u << true;
        QTest::newRow("type -2, bit 30") << -2 << (1u << 30) << true;
        // A zero mask has no bit to match, so it lets nothing through; it does not mean "no
        // filter".
        QTest::newRow("type 2, zero mask") << 2 << 0u << false;
        QTest::newRow("type -1, zero mask") << -1 << 0u << false;
    }

    void typeBits()
    {
        QFETCH(int, type);
        QFETCH(quint32, mask);
        QFETCH(bool, accepted);
        std::unique_ptr<BaseItem> item(makeItem(type));
        // Position, zoom 20 and both patterns suit the item, so the type bit alone decides these
        // three calls.
        QCOMPARE(item->acceptsMapFilter(aroundParis, mask, 20.0), accepted);
        QCOMPARE(item->acceptsSearch(QString(), mask), accepted);
        QCOMPARE(item->acceptsSearch(QStringLiteral("lfpg"), mask), accepted);
    }

    void mapFilter_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QGeoRectangle>("visible");
        QTest::addColumn<bool>("accepted");
        // The limit is inclusive: an item shows as soon as the zoom reaches its minzoom.
        QTest::newRow("zoom equal to minzoom") << 5.0 << aroundParis << true;
        QTest::newRow("zoom just below") << 4.999999 << aroundParis << false;
        QTest::newRow("zoom above") << 12.0 << aroundParis << true;
        QTest::newRow("invalid rectangle") << 12.0 << QGeoRectangle() << false;
        QTest::newRow("elsewhere") << 12.0 << QGeoRectangle(QGeoCoordinate(10.0, 10.0), QGeoCoordinate(9.0, 11.0)) << false;
        // The visible area starts at the item's own centre and so covers just a quarter of its
        // square. Overlap is enough; the square need not lie wholly inside.
        QTest::newRow("touching the square") << 12.0 << QGeoRectangle(QGeoCoordinate(49.0, 2.5), QGeoCoordinate(48.0, 3.0)) << true;
    }

    void mapFilter()
    {
        QFETCH(double, zoom);
        QFETCH(QGeoRectangle, visible);
        QFETCH(bool, accepted);
        std::unique_ptr<BaseItem> item(makeItem(3));
        QCOMPARE(item->acceptsMapFilter(visible, BaseItem::typeBit(3), zoom), accepted);
    }

    void search_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("accepted");
        // An empty pattern matches every text, so the type mask alone filters then.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("upper case start") << "LFPG" << true;
        QTest::newRow("middle, mixed case") << "pAr" << true;
        QTest::newRow("absent") << "EGLL" << false;
    }

    void search()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, accepted);
        std::unique_ptr<BaseItem> item(makeItem(1));
        QCOMPARE(item->search(), QString("lfpg paris"));
        // All 32 bits are set, so the type passes and the pattern decides.
        QCOMPARE(item->acceptsSearch(pattern, 0xFFFFFFFFu), accepted);
    }

    void nextUid_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("next");
        // The rule: if the text after the last underscore is a plain number, that number plus one
        // is appended; otherwise _1 is. The old suffix stays, so X_1_2 becomes X_1_2_3, not X_1_3.
        QTest::newRow("plain") << "LF/ENRT/ABC" << "LF/ENRT/ABC_1";
        QTest::newRow("suffix 1") << "LF/ENRT/ABC_1" << "LF/ENRT/ABC_1_2";
        QTest::newRow("suffix 1_2") << "X_1_2" << "X_1_2_3";
        QTest::newRow("word suffix") << "A_x" << "A_x_1";
        QTest::newRow("two words") << "A_B" << "A_B_1";
        QTest::newRow("trailing separator") << "A_" << "A__1";
        QTest::newRow("nine") << "A_9" << "A_9_10";
        // A sign, a letter or nothing at all after the underscore does not count as a number, so
        // these rows start again at _1.
        QTest::newRow("signed") << "A_+5" << "A_+5_1";
        QTest::newRow("negative") << "A_-5" << "A_-5_1";
        QTest::newRow("mixed") << "A_5b" << "A_5b_1";
        // 4294967296 is 2 to the power 32 and no longer fits in 32 bits, so it is treated like a
        // word.
        QTest::newRow("too large") << "A_4294967296" << "A_4294967296_1";
        // The largest number that still counts. Its successor needs more than 32 bits; a sum in an
        // unsigned 32-bit integer would wrap to 0.
        QTest::newRow("largest") << "A_4294967295" << "A_4294967295_4294967296";
        QTest::newRow("empty") << "" << "_1";
    }

    void nextUid()
    {
        QFETCH(QString, uid);
        QFETCH(QString, next);
        QCOMPARE(BaseItem::nextUid(uid), next);
    }

    void narrowing_data()
    {
        QTest::addColumn<int>("width"); // 8, 16, -8 (unsigned 8), -16 (unsigned 16)
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("warning");
        // Values outside the range are clamped to the nearest limit and do not wrap: 128 becomes
        // 127, where a plain cast to int8 would give -128.
        QTest::newRow("int8 127") << 8 << 127 << 127 << "";
        QTest::newRow("int8 128") << 8 << 128 << 127 << "Check int8_t failed (too big)!";
        QTest::newRow("int8 -128") << 8 << -128 << -128 << "";
        QTest::newRow("int8 -129") << 8 << -129 << -128 << "Check int8_t failed (too small)!";
        QTest::newRow("int16 -32768") << 16 << -32768 << -32768 << "";
        QTest::newRow("int16 32768") << 16 << 32768 << 32767 << "Check int16_t failed (too big)!";
        QTest::newRow("int16 -32769") << 16 << -32769 << -32768 << "Check int16_t failed (too small)!";
        QTest::newRow("uint8 255") << -8 << 255 << 255 << "";
        QTest::newRow("uint8 256") << -8 << 256 << 255 << "Check uint8_t failed (too big)!";
        QTest::newRow("uint8 -1") << -8 << -1 << 0 << "Check uint8_t failed (too small)!";
        QTest::newRow("uint16 65535") << -16 << 65535 << 65535 << "";
        QTest::newRow("uint16 65536") << -16 << 65536 << 65535 << "Check uint16_t failed (too big)!";
        QTest::newRow("uint16 -1") << -16 << -1 << 0 << "Check uint16_t failed (too small)!";
    }

    void narrowing()
    {
        QFETCH(int, width);
        QFETCH(int, value);
        QFETCH(int, stored);
        QFETCH(QString, warning);
        // Both directions are checked. A value in range must not warn, while for the others
        // ignoreMessage fails the test if the exact text does not arrive.
        if (warning.isEmpty())
            QTest::failOnWarning(QRegularExpression(".*"));
        else
            QTest::ignoreMessage(QtWarningMsg, warning.toLatin1().constData()); // the text alone, no value
        const int result = width == 8 ? checkInt8(value)
                           : width == 16 ? checkInt16(value)
                           : width == -8 ? checkUInt8(value)
                                         : checkUInt16(value);
        QCOMPARE(result, stored);
    }
};

NAVQUILL_TEST_MAIN(TestBaseItem)
#include "tst_baseitem.moc"
