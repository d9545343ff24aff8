/*
 * Checks the curve functions in Bezier against values worked out by hand, then checks callers that
 * draw curves with longitudes near 180. The scalar quadratic and cubic formulas are tested first
 * and then serve as the reference for the path functions, which return coordinates wrapped in a
 * QVariantList. Arcs are checked by measuring distance and bearing back from the centre. For the
 * antimeridian, curvePoints draws one shape at 10 E and again moved east, and the two results must
 * agree point by point once the shift is taken off.
 */
#include "flightplan/flightplan.h"
#include "items/procedure.h"
#include "items/taxiway.h"
#include "support/airplanefixture.h"
#include "support/databasebuilder.h"
#include "support/testmain.h"
#include "utility/bezier.h"
#include "utility/settings.h"

#include <cmath>
#include <memory>

namespace {

// Unwraps one coordinate. A QVariant of another type would give a default, invalid QGeoCoordinate,
// so the comparisons after it would fail rather than crash.
QGeoCoordinate at(const QVariantList& points, int i)
{
    return points.at(i).value<QGeoCoordinate>();
}

// The tolerance is absolute, which suits the small values compared here, mostly degrees. NaN
// fails, because a comparison with NaN is false.
bool near(double a, double b, double tolerance = 1e-9)
{
    return std::abs(a - b) <= tolerance;
}

// The points a curve maker draws for a shape placed with its longitudes
// moved by shift: the points of 10 E moved to 180 must be the same ones.
QList<QGeoCoordinate> curvePoints(const QString& maker, double shift, DatabaseBuilder& db)
{
    // Only the longitude is moved, and it is wrapped after the addition: 10.10 + 170 = 180.10
    // becomes -179.90, which QGeoCoordinate accepts as valid.
    const auto place = [shift](double latitude, double longitude) {
        return QGeoCoordinate(latitude, Bezier::wrapped(longitude + shift));
    };
    // 9.95 to 10.10 E, 20 km apart: 179.95 E to 179.90 W once moved by 170.
    const QGeoCoordinate from = place(45.0, 9.95), to = place(45.02, 10.10);
    QVariantList points;
    if (maker == QLatin1String("quadratic")) {
        points = Bezier::quadraticPath(6, from, place(45.06, 10.04), to);
    } else if (maker == QLatin1String("cubic")) {
        points = Bezier::cubicPath(50, from, place(45.05, 9.99), place(44.97, 10.13), to);
    } else if (maker == QLatin1String("arc")) {
        points = Bezier::arc(50, place(45.0, 10.0), 6000.0, 250.0, 110.0);
    } else if (maker == QLatin1String("ground edge")) {
        // A closed ring of three nodes where only the first has a control point; the default
        // QGeoCoordinate given to the others is invalid and so stands for no control point.
        Taxiway taxiway(1);
        taxiway.addNode(from, place(45.06, 10.04));
        taxiway.addNode(to, QGeoCoordinate());
        taxiway.addNode(place(44.98, 10.02), QGeoCoordinate());
        taxiway.setClosed();
        points = taxiway.polyline();
    } else if (maker == QLatin1String("course-to-fix turn")) {
        // The caller uses one database for several shifts, so each shift needs its own fix names:
        // 0 gives "0", 170 gives "17000" and 170.04 gives "17004".
        const QString tag = QString::number(shift * 100, 'f', 0);
        db.fix("CFA" + tag, from);
        db.fix("CFB" + tag, to);
        Procedure star(QStringLiteral("T") + tag, QStringLiteral("ABCD"), Procedure::STAR);
        // Two course-to-fix legs with courses 0 and 150, so the path has to turn between the
        // fixes. The last argument, 10 and then 20, rises with the order of the legs.
        star.addRecord(DatabaseBuilder::record({.pathTerminator = Record::CF, .fix = "CFA" + tag, .course = 0}, 10));
        star.addRecord(DatabaseBuilder::record({.pathTerminator = Record::CF, .fix = "CFB" + tag, .course = 150}, 20));
        points = star.transitionPath(QStringLiteral("ALL"));
    } else if (maker == QLatin1String("plan turn")) {
        const QString tag = QString::number(shift * 100, 'f', 0);
        db.fix("PLA" + tag, from);
        db.fix("PLB" + tag, place(45.10, 10.0));
        db.fix("PLC" + tag, to);
        Flightplan plan;
        for (const char* code : {"PLA", "PLB", "PLC"})
            plan.append(QStringLiteral("LF/ENRT/") + QLatin1String(code) + tag, false);
        plan.update(false, false);
        // Index 1 is the middle of the three appended waypoints, where the route bends. The points
        // are taken before the plan is cleared.
        points = Waypoint::turnPoints(plan.at(1), 25);
        plan.clear(false);
    }
    QList<QGeoCoordinate> result;
    for (const QVariant& value : points)
        result << value.value<QGeoCoordinate>();
    return result;
}

} // namespace

class TestBezier : public QObject
{
    Q_OBJECT

private slots:
    // The curves are evaluated while the rows are built, so each row carries a finished result and
    // one test body serves both formulas.
    void scalarCurves_data()
    {
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        QTest::newRow("quadratic middle") << Bezier::quadratic(0, 10, 0, 0.5) << 5.0;
        // At t = 0 and t = 1 the weights of the other points vanish, so the end values must come
        // out whatever the control values are.
        QTest::newRow("quadratic start") << Bezier::quadratic(3, 10, 7, 0) << 3.0;
        QTest::newRow("quadratic end") << Bezier::quadratic(3, 10, 7, 1) << 7.0;
        // At t = 0.25 the weights are 0.75 * 0.75 = 0.5625, 2 * 0.75 * 0.25 = 0.375 and 0.0625.
        // The last one multiplies 0, so the result is 2.25 + 3 = 5.25.
        QTest::newRow("quadratic quarter") << Bezier::quadratic(4, 8, 0, 0.25) << 0.5625 * 4 + 0.375 * 8;
        // Evenly spaced control values make the cubic a straight line, 3 * t, hence 1.5 in the
        // middle.
        QTest::newRow("cubic middle") << Bezier::cubic(0, 1, 2, 3, 0.5) << 1.5;
        QTest::newRow("cubic start") << Bezier::cubic(2, 9, 9, 5, 0) << 2.0;
        QTest::newRow("cubic end") << Bezier::cubic(2, 9, 9, 5, 1) << 5.0;
    }

    void scalarCurves()
    {
        QFETCH(double, actual);
        QFETCH(double, expected);
        // Seventeen significant digits are enough to tell any two doubles apart, so a failure
        // shows the exact value.
        QVERIFY2(near(actual, expected), qPrintable(QString::number(actual, 'g', 17)));
    }

    // The path holds interior points only: a count of n gives t = 1/(n+1) to n/(n+1), and the
    // caller adds the end points itself.
    void quadraticPathInteriorPoints()
    {
        const QGeoCoordinate p0(10, 20), p1(12, 26), p2(14, 22);
        const QVariantList one = Bezier::quadraticPath(1, p0, p1, p2);
        QCOMPARE(one.size(), 1);
        // One point falls at t = 0.5 with weights 0.25, 0.5 and 0.25, giving latitude 12 and
        // longitude 23.5.
        QVERIFY(near(at(one, 0).latitude(), 0.25 * 10 + 0.5 * 12 + 0.25 * 14));
        QVERIFY(near(at(one, 0).longitude(), 0.25 * 20 + 0.5 * 26 + 0.25 * 22));

        const QVariantList three = Bezier::quadraticPath(3, p0, p1, p2);
        QCOMPARE(three.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const double t = (i + 1) / 4.0;
            QVERIFY(near(at(three, i).latitude(), Bezier::quadratic(10, 12, 14, t)));
            QVERIFY(near(at(three, i).longitude(), Bezier::quadratic(20, 26, 22, t)));
        }
    }

    void cubicPathInteriorPoints()
    {
        // The longitudes swing to both sides, 0.84375 at t = 0.25 and -0.84375 at t = 0.75, so
        // swapped control points would be noticed. The latitudes are evenly spaced and give 1.5 in
        // the middle.
        const QGeoCoordinate p0(0, 0), p1(1, 3), p2(2, -3), p3(3, 0);
        const QVariantList points = Bezier::cubicPath(3, p0, p1, p2, p3);
        QCOMPARE(points.size(), 3);
        const double ts[] = {0.25, 0.5, 0.75};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(near(at(points, i).latitude(), Bezier::cubic(0, 1, 2, 3, ts[i])));
            QVERIFY(near(at(points, i).longitude(), Bezier::cubic(0, 3, -3, 0, ts[i])));
        }
        QVERIFY(near(at(points, 1).latitude(), 1.5));
    }

    void emptyForNoCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -3;
    }

    // A count of zero or less must give an empty list instead of dividing by it or reserving a
    // negative size.
    void emptyForNoCount()
    {
        QFETCH(int, count);
        const QGeoCoordinate p(45, 5);
        QVERIFY(Bezier::quadraticPath(count, p, p, p).isEmpty());
        QVERIFY(Bezier::cubicPath(count, p, p, p, p).isEmpty());
        QVERIFY(Bezier::arc(count, p, 1000, 0, 90).isEmpty());
    }

    void arcBearings_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<double>>("bearings");
        // The arc is split into count equal steps and leaves out the end bearing: 90 / 4 = 22.5,
        // so the last point is at 67.5.
        QTest::newRow("quarter clockwise") << 0.0 << 90.0 << 4 << QList<double>{0, 22.5, 45, 67.5};
        // The short way round is taken: from 350 to 10 is 20 degrees through north, not 340 back,
        // so two steps give 350 and 0.
        QTest::newRow("through north clockwise") << 350.0 << 10.0 << 2 << QList<double>{350, 0};
        QTest::newRow("through north anticlockwise") << 10.0 << 350.0 << 2 << QList<double>{10, 0};
        QTest::newRow("equal bearings") << 120.0 << 120.0 << 3 << QList<double>{120, 120, 120};
        // At exactly 180 degrees both ways are equally short, and the sign of end minus start
        // decides: 0 to 180 runs clockwise, 180 to 0 anticlockwise. Both pass through 90.
        QTest::newRow("half circle clockwise") << 0.0 << 180.0 << 2 << QList<double>{0, 90};
        QTest::newRow("half circle anticlockwise") << 180.0 << 0.0 << 2 << QList<double>{180, 90};
    }

    void arcBearings()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, count);
        QFETCH(QList<double>, bearings);
        const QGeoCoordinate centre(48.0, 11.0);
        const double radius = 18520; // 10 nm
        const QVariantList points = Bezier::arc(count, centre, radius, start, end);
        QCOMPARE(points.size(), bearings.size());
        for (int i = 0; i < points.size(); ++i) {
            const QGeoCoordinate point = at(points, i);
            QVERIFY(point.isValid());
            // QGeoCoordinate measures on a sphere of 6371.0072 km
            QVERIFY2(near(centre.distanceTo(point), radius * 6371007.2 / Bezier::EarthRadius, 0.5),
                     qPrintable(QString::number(centre.distanceTo(point))));
            const double bearing = std::fmod(centre.azimuthTo(point) + 360.0, 360.0);
            const double expected = std::fmod(bearings.at(i) + 360.0, 360.0);
            // The remainder brings the difference into -180 to 180, so a bearing of 359.9999999
            // counts as close to 0 and not as a full turn away.
            const double error = std::abs(std::remainder(bearing - expected, 360.0));
            QVERIFY2(error < 1e-6, qPrintable(QStringLiteral("%1 vs %2").arg(bearing).arg(expected)));
        }
    }

    void arcFirstPointDirectlyNorth()
    {
        // A radius of EarthRadius * pi / 180 is one degree of arc, and a single point sits at the
        // start bearing, so the result must be 1 N on the same meridian.
        const QVariantList points = Bezier::arc(1, QGeoCoordinate(0, 0), Bezier::EarthRadius * M_PI / 180, 0, 90);
        QCOMPARE(points.size(), 1);
        QVERIFY(near(at(points, 0).latitude(), 1.0));
        QVERIFY(near(at(points, 0).longitude(), 0.0));
    }

    void arcLongitudesStayValidAcrossTheAntimeridian_data()
    {
        QTest::addColumn<double>("centreLongitude");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        // At 16 S, 30 nm is about 0.52 degrees of longitude, more than the 0.1 left to the
        // meridian. Clockwise from 0 to 180 the arc bulges east; from 180 to 360 it bulges west.
        QTest::newRow("east of 180") << 179.9 << 0.0 << 180.0;
        QTest::newRow("west of -180") << -179.9 << 180.0 << 360.0;
    }

    // Every maker of curved map lines: across the antimeridian the curve
    // is the one it is at 10 E, moved, every point near the shape.
    void curvesAcrossTheAntimeridian_data()
    {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<int>("points");
        QTest::newRow("quadratic") << "quadratic" << 6;
        QTest::newRow("cubic") << "cubic" << 50;
        QTest::newRow("arc") << "arc" << 50;
        // Three nodes, six interior points on the one curved edge and the first node again to
        // close the ring.
        QTest::newRow("ground edge") << "ground edge" << 3 + 6 + 1;
        QTest::newRow("course-to-fix turn") << "course-to-fix turn" << 2 + 50;
        QTest::newRow("plan turn") << "plan turn" << 25;
    }

    void curvesAcrossTheAntimeridian()
    {
        QFETCH(QString, maker);
        QFETCH(int, points);
        Settings::setBool("flightplan/autocompute", false);
        DatabaseBuilder db;
        const AirplaneFixture airplanes(AirplaneFixture::jet());
        const QList<QGeoCoordinate> east = curvePoints(maker, 0.0, db);
        bool crossed = false;
        // The two shifts put different parts of each shape on the 180 line: a point at 10.0 E
        // lands on 180 itself with the first and just past it with the second.
        for (const double shift : {170.0, 170.04}) {
            const QList<QGeoCoordinate> across = curvePoints(maker, shift, db);
            QCOMPARE(east.size(), points);
            QCOMPARE(across.size(), points);
            for (qsizetype i = 0; i < points; ++i) {
                const QGeoCoordinate& point = across.at(i);
                QVERIFY2(point.isValid(), qPrintable(QString::number(point.longitude(), 'f', 6)));
                // Within the shape's neighbourhood: 9.9 to 10.2 E, moved.
                const double longitude = Bezier::unwrapped(point.longitude(), 180.0) - shift;
                QVERIFY2(longitude > 9.9 && longitude < 10.2,
                         qPrintable(QStringLiteral("point %1 at %2").arg(i).arg(point.longitude(), 0, 'f', 4)));
                // A tolerance of 1e-7 degrees is about a centimetre on the ground, which leaves
                // room for rounding in the shift and the wrapping.
                QVERIFY(near(point.latitude(), east.at(i).latitude(), 1e-7));
                QVERIFY(near(longitude, east.at(i).longitude(), 1e-7));
                // A sign that differs from that of the first point means the curve changed
                // hemisphere. The flag is kept over both shifts, so one crossing is enough.
                crossed = crossed || (point.longitude() < 0) != (across.first().longitude() < 0);
            }
        }
        // Without a crossing the checks above would pass without having tested the wrapping.
        QVERIFY(crossed);
    }

    void arcLongitudesStayValidAcrossTheAntimeridian()
    {
        QFETCH(double, centreLongitude);
        QFETCH(double, start);
        QFETCH(double, end);
        const QGeoCoordinate centre(-16.0, centreLongitude);
        const QVariantList points = Bezier::arc(8, centre, 55560, start, end); // 30 nm
        QCOMPARE(points.size(), 8);
        bool crossed = false;
        for (const QVariant& value : points) {
            const QGeoCoordinate point = value.value<QGeoCoordinate>();
            QVERIFY2(point.isValid(), qPrintable(QString::number(point.longitude(), 'f', 6)));
            QVERIFY(point.longitude() >= -180.0 && point.longitude() <= 180.0);
            // Here the centre is the reference, as the arc starts on the centre's own side and
            // must reach the other one.
            crossed = crossed || (point.longitude() < 0) != (centreLongitude < 0);
            QVERIFY(std::abs(centre.distanceTo(point) - 55560 * 6371007.2 / Bezier::EarthRadius) < 1.0);
        }
        QVERIFY(crossed);
    }
};

NAVQUILL_TEST_MAIN(TestBezier)

#include "tst_bezier.moc"
