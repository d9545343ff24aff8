/*
 * Checks how the list and map proxies filter and order the rows of a BaseModel. The path is the
 * same throughout: items are appended to a model, reset makes them its rows, a proxy is attached
 * with setItemModel, filters are set, and the result is read back through the proxy. The list
 * proxy filters by type and text and sorts by UID, while the map proxy filters by type, rectangle,
 * zoom and UID. Further tests cover a rank prepared ahead of the reset and the mapping of indexes
 * between list and model.
 */
#include "database/listproxymodel.h"
#include "database/mapproxymodel.h"
#include "items/basemodel.h"
#include "items/point.h"
#include "support/testmain.h"

#include <QGeoRectangle>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

// An airport ground item: type -1, a small square at its position.
class GroundItem : public BaseItem
{
public:
    // One string serves as both of the first two base arguments, and one zoom as both of the last
    // two.
    GroundItem(const QString& uid, const QGeoCoordinate& at, double minzoom)
        : BaseItem(uid, uid, -1, minzoom, minzoom)
    {
        setBoundingPoint(at);
    }
};

// Keeps the points alive for the model, which is handed raw pointers. Each point sits in its own
// allocation, so a growing vector does not move it, and the model, declared last, is destroyed
// before the points.
struct Points
{
    std::vector<std::unique_ptr<Point>> owned;
    BaseModel<Point> model;

    // With the defaults a point lies at the centre of Visible and a non-airport gets a UID like
    // LF/ENRT/PGS, so such points sort by their code. The new row needs a reset of the model
    // before a proxy shows it.
    Point* add(int type, const QString& code, const QString& name = QString(),
               const QGeoCoordinate& at = QGeoCoordinate(48.0, 2.0))
    {
        owned.push_back(std::make_unique<Point>(type, at, code, type == Point::AIRP ? "*" : "ENRT",
                                                type == Point::AIRP ? "*" : "LF", name, 0, "R   ", 0.0f));
        model.append(owned.back()->uid(), owned.back().get());
        return owned.back().get();
    }
};

// Reads the codes in proxy row order, so one comparison covers both which rows pass and how they
// are sorted.
QStringList codes(const QAbstractItemModel& proxy)
{
    QStringList found;
    for (int row = 0; row < proxy.rowCount(); ++row)
        found.append(proxy.data(proxy.index(row, 0), Point::Code).toString());
    return found;
}

// Top left and bottom right corner: latitude 47 to 49, longitude 1 to 3.
const QGeoRectangle Visible(QGeoCoordinate(49.0, 1.0), QGeoCoordinate(47.0, 3.0));

} // namespace

class TestProxyModels : public QObject
{
    Q_OBJECT

private slots:
    void listFilter_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // Types start out hidden, so without a call to setTypeFilter the list is empty.
        QTest::newRow("no type visible") << QList<int>{} << "" << QStringList{};
        QTest::newRow("VORs") << QList<int>{Point::VOR} << "" << QStringList{"BNE", "PGS", "Pgs", "RSY"};
        // 33 is 32 + 1 and selects the same rows as 1, here the airport.
        QTest::newRow("type 33 is type 1") << QList<int>{33} << "" << QStringList{"LFPG"};
        // The text is matched as one piece, blank included. "paris nord" is found in PARIS NORD,
        // but with two blanks, as in the next row, it is not.
        QTest::newRow("two words with the blank") << QList<int>{Point::VOR} << "paris nord" << QStringList{"PGS"};
        QTest::newRow("blank not matching") << QList<int>{Point::VOR} << "paris  nord" << QStringList{};
        QTest::newRow("slash as written") << QList<int>{Point::VOR} << "nord/est" << QStringList{"RSY"};
        QTest::newRow("capitals make no difference") << QList<int>{Point::VOR} << "PARIS NORD" << QStringList{"PGS"};
        // Only "st. jean" contains a dot. Taken as a regular expression, the dot would match every
        // VOR.
        QTest::newRow("dot literal") << QList<int>{Point::VOR} << "." << QStringList{"Pgs"};
        // The text may run from the code into the terminal. All VORs here share ENRT, so it is the
        // code in front that singles out BNE.
        QTest::newRow("code and terminal") << QList<int>{Point::VOR, Point::AIRP} << "bne enrt" << QStringList{"BNE"};
    }

    void listFilter()
    {
        QFETCH(QList<int>, types);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        Points points;
        // Added out of order on purpose: the expected lists are sorted by UID, not by insertion.
        points.add(Point::VOR, "RSY", "NORD/EST");
        points.add(Point::VOR, "Pgs", "st. jean");
        points.add(Point::VOR, "PGS", "PARIS NORD");
        points.add(Point::AIRP, "LFPG", "PARIS CDG");
        points.add(Point::FIX, "PARIS");
        points.add(Point::VOR, "BNE", "BOULOGNE");
        points.model.reset();
        ListProxyModel proxy;
        proxy.setItemModel(&points.model);
        for (int type : types)
            proxy.setTypeFilter(true, type);
        proxy.setTextFilter(text);
        // Upper-case letters sort before lower-case ones.
        QCOMPARE(codes(proxy), expected);
    }

    void listTypeOffAndLogs()
    {
        Points points;
        points.add(Point::VOR, "PGS");
        points.add(Point::NDB, "AB");
        points.model.reset();
        ListProxyModel proxy;
        proxy.setItemModel(&points.model);
        // ignoreMessage has to come before the call that logs, and the test fails if the message
        // never arrives. That makes it a check of the log text.
        QTest::ignoreMessage(QtInfoMsg, "Set list type filter 3 visible true");
        proxy.setTypeFilter(true, Point::VOR);
        proxy.setTypeFilter(true, Point::NDB);
        QCOMPARE(codes(proxy), QStringList({"AB", "PGS"}));
        proxy.setTypeFilter(false, Point::NDB);
        QCOMPARE(codes(proxy), QStringList({"PGS"}));
        QTest::ignoreMessage(QtInfoMsg, "Set list text filter \"PG\"");
        proxy.setTextFilter("PG");
        // The log shows the text as it was given, while the stored filter is in lower case.
        QCOMPARE(proxy.textFilter(), QString("pg"));
    }

    // Narrowing and widening again keeps the UID order.
    void refilterThenSort()
    {
        Points points;
        for (const char* code : {"D", "B", "A", "C", "AB"})
            points.add(Point::VOR, code);
        points.model.reset();
        ListProxyModel proxy;
        proxy.setItemModel(&points.model);
        proxy.setTypeFilter(true, Point::VOR);
        QCOMPARE(codes(proxy), QStringList({"A", "AB", "B", "C", "D"}));
        proxy.setTextFilter("a");
        QCOMPARE(codes(proxy), QStringList({"A", "AB"}));
        proxy.setTextFilter("");
        QCOMPARE(codes(proxy), QStringList({"A", "AB", "B", "C", "D"}));
        // After a reset with new rows the order is ranked again.
        points.add(Point::VOR, "AA");
        // The reset brings in the sixth row, and AA must land between A and AB instead of staying
        // at the end where it was appended.
        points.model.reset();
        proxy.refresh();
        QCOMPARE(codes(proxy), QStringList({"A", "AA", "AB", "B", "C", "D"}));
    }

    // A rank prepared by the filling thread is taken over by the reset when
    // it covers the rows the reset shows, else ranked again.
    void preparedRank_data()
    {
        QTest::addColumn<bool>("addedAfter");
        QTest::newRow("prepared for these rows") << false;
        QTest::newRow("rows added after") << true;
    }

    void preparedRank()
    {
        QFETCH(bool, addedAfter);
        Points points;
        for (const char* code : {"D", "B", "A"})
            points.add(Point::VOR, code);
        // The order looks at the same model as the proxy and is shared with it, so a rank prepared
        // here can be picked up there.
        auto order = std::make_shared<UidOrder>(&points.model);
        ListProxyModel proxy;
        proxy.setItemModel(&points.model, order);
        proxy.setTypeFilter(true, Point::VOR);
        // Prepared before the reset, with three rows appended. If C is added afterwards the rank
        // covers three of four rows, and using it would misplace or lose C.
        order->prepare();
        if (addedAfter)
            points.add(Point::VOR, "C");
        points.model.reset();
        proxy.refresh();
        QCOMPARE(codes(proxy), addedAfter ? QStringList({"A", "B", "C", "D"}) : QStringList({"A", "B", "D"}));
    }

    // The selection goes both ways through the list: each row back to
    // itself, a row the filter leaves out to none.
    void listMapsBothWays()
    {
        Points points;
        for (const char* code : {"D", "B", "A", "C", "AB"})
            points.add(Point::VOR, code);
        points.add(Point::NDB, "AA");
        points.model.reset();
        ListProxyModel proxy;
        proxy.setItemModel(&points.model);
        proxy.setTypeFilter(true, Point::VOR);
        proxy.setTextFilter("b");
        // AB is source row 4 and B is source row 1, so proxy and source rows differ and a mapping
        // that just passes the row through would fail below.
        QCOMPARE(codes(proxy), QStringList({"AB", "B"}));
        for (int row = 0; row < proxy.rowCount(); ++row) {
            const QModelIndex source = proxy.mapToSource(proxy.index(row, 0));
            QCOMPARE(points.model.data(source, Point::Code), proxy.data(proxy.index(row, 0), Point::Code));
            QCOMPARE(proxy.mapFromSource(source).row(), row);
        }
        // The first three fail the text filter; the NDB has a hidden type.
        for (int row : {0, 2, 3, 5}) // D, A, C and the NDB
            QVERIFY(!proxy.mapFromSource(points.model.index(row, 0)).isValid());
        // Two rows pass, so row 2 is one past the end.
        QVERIFY(!proxy.index(2, 0).isValid());
        QVERIFY(!proxy.mapToSource(QModelIndex()).isValid());
        // A reset of the items empties the list until it is read again.
        QSignalSpy resets(&proxy, &QAbstractItemModel::modelReset);
        points.add(Point::VOR, "BB");
        points.model.reset();
        // The spy is created after the setup, so it counts just this reset, which the proxy must
        // pass on exactly once. No refresh follows: reading the codes is enough to bring BB in,
        // with the filters still in force.
        QCOMPARE(resets.size(), 1);
        QCOMPARE(codes(proxy), QStringList({"AB", "B", "BB"}));
    }

    void mapFilter_data()
    {
        QTest::addColumn<double>("layerMinZoom");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("rectangle");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QStringList>("uids");
        QTest::addColumn<QStringList>("expected");
        const QList<int> all{Point::VOR, Point::FIX};
        // A zoom of 0 without a rectangle means that mapFilter never calls setGeoFilter. The next
        // row does call it, with an invalid rectangle.
        QTest::newRow("nothing before the first rectangle") << 3.0 << 0.0 << false << all << QStringList{}
                                                            << QStringList{};
        QTest::newRow("invalid rectangle") << 3.0 << 12.0 << false << all << QStringList{} << QStringList{};
        QTest::newRow("visible ones") << 3.0 << 12.0 << true << all << QStringList{} << QStringList{"PGS", "RESMI"};
        QTest::newRow("type hidden") << 3.0 << 12.0 << true << QList<int>{Point::VOR} << QStringList{}
                                     << QStringList{"PGS"};
        QTest::newRow("below the layer") << 10.0 << 9.9 << true << all << QStringList{} << QStringList{};
        // The layer's limit is inclusive: 9.9 shows nothing, 10.0 does.
        QTest::newRow("at the layer") << 10.0 << 10.0 << true << all << QStringList{} << QStringList{"PGS", "RESMI"};
        // The fix shows from 8.5 on, the VOR from 5.2.
        QTest::newRow("below the item") << 3.0 << 8.4 << true << all << QStringList{} << QStringList{"PGS"};
        // FAR lies outside the rectangle, its type is hidden and zoom 1 is below the layer's 3,
        // yet its UID alone lets it through.
        QTest::newRow("uid passes everything") << 3.0 << 1.0 << true << QList<int>{} << QStringList{"LF/ENRT/FAR"}
                                               << QStringList{"FAR"};
        // The UID filter adds rows and does not narrow the others. The map keeps the order of the
        // model; sorted by UID, FAR would come first.
        QTest::newRow("uid filter, others as usual") << 3.0 << 12.0 << true << all << QStringList{"LF/ENRT/FAR"}
                                                     << QStringList{"PGS", "RESMI", "FAR"};
        // UIDs are compared with their case, unlike the list's text filter.
        QTest::newRow("uid exact") << 3.0 << 12.0 << true << all << QStringList{"lf/enrt/far"}
                                   << QStringList{"PGS", "RESMI"};
    }

    void mapFilter()
    {
        QFETCH(double, layerMinZoom);
        QFETCH(double, zoom);
        QFETCH(bool, rectangle);
        QFETCH(QList<int>, types);
        QFETCH(QStringList, uids);
        QFETCH(QStringList, expected);
        Points points;
        points.add(Point::VOR, "PGS");
        points.add(Point::FIX, "RESMI");
        // At 10, 10, far outside Visible.
        points.add(Point::FIX, "FAR", QString(), QGeoCoordinate(10.0, 10.0));
        points.model.reset();
        MapProxyModel proxy;
        proxy.setItemModel(&points.model);
        proxy.setMinZoom(layerMinZoom);
        for (int type : types)
            proxy.setTypeFilter(true, type);
        proxy.setUidFilter(uids);
        // Skipped only when there is neither rectangle nor zoom, to test a proxy that was never
        // given an area.
        if (rectangle || zoom > 0.0)
            proxy.setGeoFilter(rectangle ? Visible : QGeoRectangle(), zoom);
        QCOMPARE(codes(proxy), expected);
    }

    // Three items at one place differ only in their zoom, so the row count tells which limits
    // apply. Layer and items both start at 10, the last item at 11.
    void groundLayer()
    {
        std::vector<std::unique_ptr<GroundItem>> owned;
        BaseModel<GroundItem> model;
        for (double minzoom : {10.0, 10.0, 11.0}) {
            // The size is read before the push, which numbers the items G0, G1 and G2.
            owned.push_back(std::make_unique<GroundItem>(QStringLiteral("G%1").arg(owned.size()),
                                                         QGeoCoordinate(48.0, 2.0), minzoom));
            model.append(owned.back()->uid(), owned.back().get());
        }
        model.reset();
        MapProxyModel proxy;
        proxy.setItemModel(&model);
        proxy.setMinZoom(10.0);
        QTest::ignoreMessage(QtInfoMsg, "Set map type filter -1 visible true");
        // Without a type the call addresses -1, the type GroundItem passes to its base, as the
        // expected message shows.
        proxy.setTypeFilter(true);
        proxy.setGeoFilter(Visible, 9.9);
        QCOMPARE(proxy.rowCount(), 0);
        proxy.setGeoFilter(Visible, 10.0);
        QCOMPARE(proxy.rowCount(), 2);
        proxy.setGeoFilter(Visible, 11.0);
        // An item appears at exactly its own zoom: two rows at 10.0, the third added at 11.0.
        // Hiding type -1 then empties the layer at the same zoom.
        QCOMPARE(proxy.rowCount(), 3);
        proxy.setTypeFilter(false);
        QCOMPARE(proxy.rowCount(), 0);
    }
};

// The class with Q_OBJECT lives in a .cpp file, so moc's output has to be included after it.
NAVQUILL_TEST_MAIN(TestProxyModels)
#include "tst_proxymodels.moc"
