/*
 * Holds GeoBounds to the answers of Qt's own geometry for intersection, small squares around a
 * point and the box around a path. The expected value is computed by QGeoRectangle or QGeoPath
 * from the same input instead of being written down, so the tests ask for agreement, corner cases
 * included. Picked rows cover the poles, the antimeridian and invalid input, and long random runs
 * add mixed cases. The random generators have fixed seeds, so a failing case comes back on the
 * next run.
 */
#include "support/testmain.h"
#include "utility/geobounds.h"

#include <QGeoPath>
#include <QRandomGenerator>

#include <cmath>

class TestGeoBounds : public QObject
{
    Q_OBJECT

private slots:
    void intersects_data()
    {
        // There is no column for the expected answer: Qt's own intersects() gives it in the test.
        QTest::addColumn<QGeoRectangle>("a");
        QTest::addColumn<QGeoRectangle>("b");
        // Takes the edges in the order north, west, south, east. A west greater than the east
        // means a box across the antimeridian: 170 to -170 is 20 degrees wide.
        const auto r = [](double n, double w, double s, double e) {
            return QGeoRectangle(QGeoCoordinate(n, w), QGeoCoordinate(s, e));
        };
        QTest::newRow("apart") << r(10, 0, 0, 10) << r(10, 20, 0, 30);
        QTest::newRow("overlapping") << r(10, 0, 0, 10) << r(15, 5, 5, 15);
        QTest::newRow("touching edges") << r(10, 0, 0, 10) << r(10, 10, 0, 20);
        QTest::newRow("above") << r(10, 0, 0, 10) << r(30, 0, 20, 10);
        QTest::newRow("across the antimeridian") << r(10, 170, 0, -170) << r(5, 175, 1, 179);
        QTest::newRow("across, missed") << r(10, 170, 0, -170) << r(5, 0, 1, 10);
        QTest::newRow("both across") << r(10, 170, 0, -170) << r(5, 160, 1, -160);
        // The longitudes are apart, but both boxes reach latitude 90, where the meridians meet.
        QTest::newRow("both at the pole") << r(90, 0, 80, 10) << r(90, 100, 85, 120);
        QTest::newRow("invalid") << QGeoRectangle() << r(10, 0, 0, 10);
    }

    // The same answers as QGeoRectangle, the round trip giving the same rectangle.
    void intersects()
    {
        QFETCH(QGeoRectangle, a);
        QFETCH(QGeoRectangle, b);
        // Asked both ways round, since an edge case could be handled for one side and not for the
        // other.
        QCOMPARE(GeoBounds::from(a).intersects(GeoBounds::from(b)), a.intersects(b));
        QCOMPARE(GeoBounds::from(b).intersects(GeoBounds::from(a)), b.intersects(a));
        QCOMPARE(GeoBounds::from(a).rectangle(), a);
        QCOMPARE(GeoBounds::from(a).isValid(), a.isValid());
    }

    void randomRectangles()
    {
        QRandomGenerator random(7);
        // Three draws in eight land on a limit or a whole degree, so that shared edges, poles and
        // the 180 meridian turn up often; evenly spread doubles would hardly meet.
        const auto pick = [&random](double low, double high) {
            switch (random.bounded(8)) {
            case 0: return low;
            case 1: return high;
            case 2: return std::round(low + random.bounded(high - low));
            default: return low + random.bounded(high - low);
            }
        };
        for (int i = 0; i < 200000; ++i) {
            double n1 = pick(-90, 90), s1 = pick(-90, 90), n2 = pick(-90, 90), s2 = pick(-90, 90);
            // North must not lie below south, or the rectangle would be invalid. West and east
            // stay as drawn, because a west above the east is a box across the antimeridian.
            if (s1 > n1)
                std::swap(s1, n1);
            if (s2 > n2)
                std::swap(s2, n2);
            const double w1 = pick(-180, 180), e1 = pick(-180, 180);
            // In one of four cases the second box starts where the first one ends, which gives
            // touching edges.
            const double w2 = random.bounded(4) == 0 ? e1 : pick(-180, 180), e2 = pick(-180, 180);
            const QGeoRectangle a(QGeoCoordinate(n1, w1), QGeoCoordinate(s1, e1));
            const QGeoRectangle b(QGeoCoordinate(n2, w2), QGeoCoordinate(s2, e2));
            if (GeoBounds::from(a).intersects(GeoBounds::from(b)) != a.intersects(b))
                QFAIL(qPrintable(QStringLiteral("%1 %2 %3 %4 / %5 %6 %7 %8")
                                     .arg(n1).arg(w1).arg(s1).arg(e1).arg(n2).arg(w2).arg(s2).arg(e2)));
        }
    }

    void squareAroundAPoint_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("Paris") << 49.0097 << 2.5478;
        QTest::newRow("origin") << 0.0 << 0.0;
        QTest::newRow("last fast latitude") << 88.9999999 << -178.9999999;
        // Half of 0.001 is 0.0005, so the upper edge would come to 90.0001, past the pole.
        QTest::newRow("near the north pole") << 89.9996 << 10.0;
        QTest::newRow("north pole") << 90.0 << 10.0;
        QTest::newRow("south pole") << -90.0 << -10.0;
        // The west edge falls at -180.0003, which as a longitude is 179.9997 on the other side.
        QTest::newRow("east of the antimeridian") << 10.0 << -179.9998;
        QTest::newRow("antimeridian") << 10.0 << 180.0;
        QTest::newRow("latitude out of range") << 91.0 << 0.0;
        QTest::newRow("no position") << qQNaN() << qQNaN();
    }

    // Bit for bit what QGeoRectangle makes.
    void squareAroundAPoint()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const QGeoCoordinate centre(latitude, longitude);
        const GeoBounds expected = GeoBounds::from(QGeoRectangle(centre, 0.001, 0.001));
        const GeoBounds square = GeoBounds::square(centre, 0.001);
        // NaN compares unequal to itself, so two NaN edges are matched by hand; other values must
        // be equal with no tolerance.
        const auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
        QVERIFY(same(square.north, expected.north));
        QVERIFY(same(square.west, expected.west));
        QVERIFY(same(square.south, expected.south));
        QVERIFY(same(square.east, expected.east));
    }

    void randomSquares()
    {
        QRandomGenerator random(11);
        for (int i = 0; i < 200000; ++i) {
            double latitude = random.bounded(180.0) - 90.0;
            double longitude = random.bounded(360.0) - 180.0;
            // A third of the centres are rounded to six decimals, which mixes short decimal values
            // with raw random ones.
            if (i % 3 == 0) {
                latitude = std::round(latitude * 1e6) / 1e6;
                longitude = std::round(longitude * 1e6) / 1e6;
            }
            const QGeoCoordinate centre(latitude, longitude);
            const QGeoRectangle expected(centre, 0.001, 0.001);
            const GeoBounds square = GeoBounds::square(centre, 0.001);
            // The centres drawn here are valid, so no NaN has to be matched and plain comparison
            // is enough.
            if (square.north != expected.topLeft().latitude() || square.west != expected.topLeft().longitude()
                || square.south != expected.bottomRight().latitude()
                || square.east != expected.bottomRight().longitude())
                QFAIL(qPrintable(QStringLiteral("%1 %2").arg(latitude, 0, 'g', 17).arg(longitude, 0, 'g', 17)));
        }
    }

    // Bit for bit the box of QGeoPath: short and long chains, steps across
    // the antimeridian, repeated and invalid nodes, the empty chain.
    void randomPaths()
    {
        QRandomGenerator random(13);
        const auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
        for (int i = 0; i < 50000; ++i) {
            // Up to 39 nodes in every tenth chain and up to 7 in the others. Zero can be drawn,
            // which is the empty chain.
            const int count = int(random.bounded(i % 10 == 0 ? 40 : 8));
            // Filled side by side, so that GeoBounds and Qt get the same nodes in the same order.
            QList<GeoPoint> nodes;
            QList<QGeoCoordinate> coordinates;
            double latitude = random.bounded(180.0) - 90.0;
            double longitude = random.bounded(360.0) - 180.0;
            for (int n = 0; n < count; ++n) {
                GeoPoint node{latitude, longitude, random.bounded(4) == 0 ? qQNaN() : 12.0};
                // Invalid nodes in every tenth chain only, which Qt's box then answers.
                switch (random.bounded(i % 10 == 1 ? 12 : 10)) {
                // The cases change the node alone, not the running latitude and longitude, so the
                // next step starts from the unchanged position.
                case 0: node.longitude = random.bounded(2) == 0 ? 180.0 : -180.0; break;
                case 1: node.latitude = random.bounded(2) == 0 ? 90.0 : -90.0; break;
                case 2: node.longitude = std::round(node.longitude); break;
                case 10: node.latitude = qQNaN(); break;
                case 11: node.longitude = random.bounded(2) == 0 ? qQNaN() : 180.5; break;
                default: break;
                }
                nodes.append(node);
                coordinates.append(node.coordinate());
                // Mostly small steps, as around an airport; now and then a jump.
                const double reach = random.bounded(6) == 0 ? 360.0 : 0.02;
                // With a reach of 0.02 a step is at most 0.005 degrees of latitude and 0.01 of
                // longitude; with 360 it is up to 90 and 180.
                latitude = qBound(-90.0, latitude + random.bounded(reach / 2) - reach / 4, 90.0);
                longitude += random.bounded(reach) - reach / 2;
                // A step is at most 180 degrees from a value within 180, so one turn of 360 brings
                // it back into range.
                if (longitude > 180.0)
                    longitude -= 360.0;
                if (longitude < -180.0)
                    longitude += 360.0;
            }
            const GeoBounds expected = GeoBounds::from(QGeoPath(coordinates).boundingGeoRectangle());
            const GeoBounds box = GeoBounds::path(nodes);
            if (!same(box.north, expected.north) || !same(box.west, expected.west) || !same(box.south, expected.south)
                || !same(box.east, expected.east))
                QFAIL(qPrintable(QStringLiteral("path %1 of %2 nodes").arg(i).arg(count)));
        }
    }
};

NAVQUILL_TEST_MAIN(TestGeoBounds)
#include "tst_geobounds.moc"
