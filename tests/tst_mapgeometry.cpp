/*
 * Checks the map's geometry from the bottom up: the projection and MapViewport on their own, the
 * limits GeoMap puts on its camera, the path helpers of GeometryTools, and the polyline, polygon
 * and marker items placed on a map. Expected values are worked out from the Mercator square, which
 * is 256 pixels wide at zoom 0 and doubles with each level, so most numbers can be followed by
 * hand. Results are compared with small tolerances because they pass through projection and
 * rotation. Items are tested without a window: they get a GeoMap as parent and are then asked for
 * their position, scale or shape.
 */
#include "location/geomap.h"
#include "location/geometrytools.h"
#include "location/locationenums.h"
#include "location/mappolygon.h"
#include "location/mappolyline.h"
#include "location/mapquickitem.h"
#include "location/mapviewport.h"
#include "location/webmercator.h"
#include "support/testmain.h"

#include <QGeoRectangle>

#include <cmath>

namespace {
// The centre is set last, when the size, zoom and bearing it is seen with are in place.
MapViewport viewport(double width, double height, const QGeoCoordinate& center, double zoom, double bearing)
{
    MapViewport v;
    v.setSize(QSizeF(width, height));
    v.setZoomLevel(zoom);
    v.setBearing(bearing);
    v.setCenter(center);
    return v;
}
} // namespace

class TestMapGeometry : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("bearing");
        QTest::newRow("equator z3") << 0.0 << 10.0 << 3.0 << 0.0;
        QTest::newRow("Paris z11") << 48.9 << 2.3 << 11.0 << 0.0;
        QTest::newRow("Paris z11 b45") << 48.95 << 2.4 << 11.0 << 45.0;
        QTest::newRow("south z7.3 b200") << -33.9 << 151.2 << 7.3 << 200.0;
        QTest::newRow("north z18 b359") << 70.0 << -20.0 << 18.0 << 359.0;
        // At zoom 5 the offsets used in roundTrip reach several degrees to either side of 179.9,
        // so one of the points falls beyond 180.
        QTest::newRow("antimeridian z5 b90") << 10.0 << 179.9 << 5.0 << 90.0;
        QTest::newRow("near the pole z6") << 84.0 << 0.0 << 6.0 << 30.0;
    }

    void roundTrip()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, zoom);
        QFETCH(double, bearing);
        const MapViewport v = viewport(800, 600, QGeoCoordinate(latitude, longitude), zoom, bearing);
        // The middle, then two points near opposite corners of the 800 x 600 view, whose edges are
        // 400 and 300 pixels from the centre.
        for (const QPointF& offset : {QPointF(0, 0), QPointF(-300, 200), QPointF(390, -290)}) {
            const QGeoCoordinate c = v.toCoordinate(v.viewCenter() + offset, false);
            QVERIFY(c.isValid());
            const QPointF p = v.fromCoordinate(c, false);
            const QGeoCoordinate back = v.toCoordinate(p, false);
            QVERIFY2(std::abs(back.latitude() - c.latitude()) < 1e-9, qPrintable(QString::number(back.latitude() - c.latitude())));
            double dLon = std::abs(back.longitude() - c.longitude());
            // Longitudes either side of the antimeridian are close together: 179.99 and -179.99
            // differ by 359.98, which becomes 0.02.
            dLon = std::min(dLon, 360 - dLon);
            QVERIFY(dLon < 1e-9);
            // Comparing coordinates alone would miss a point placed a whole world width away, so
            // the pixel has to come back too.
            QVERIFY(std::abs(p.x() - (v.viewCenter() + offset).x()) < 1e-6);
            QVERIFY(std::abs(p.y() - (v.viewCenter() + offset).y()) < 1e-6);
        }
        // The centre maps to the middle of the view.
        const QPointF middle = v.fromCoordinate(v.center());
        QVERIFY(std::abs(middle.x() - 400) < 1e-6 && std::abs(middle.y() - 300) < 1e-6);
    }

    void clipping()
    {
        const MapViewport v = viewport(800, 600, QGeoCoordinate(0, 0), 5, 0);
        // One pixel left of the view. By default such points are refused; passing false as second
        // argument turns that limit off.
        QVERIFY(!v.toCoordinate(QPointF(-1, 10)).isValid());
        QVERIFY(v.toCoordinate(QPointF(-1, 10), false).isValid());
        // At zoom 5 the world is 8192 pixels wide, so longitude 90 lies 2048 pixels right of the
        // centre, well outside the 400 that are visible. A refused point has NaN coordinates.
        QVERIFY(std::isnan(v.fromCoordinate(QGeoCoordinate(0, 90)).x()));
        QVERIFY(!std::isnan(v.fromCoordinate(QGeoCoordinate(0, 90), false).x()));
        // Beyond the projected square there is no coordinate.
        const MapViewport world = viewport(2000, 2000, QGeoCoordinate(0, 0), 2, 0);
        // At zoom 2 the square is 1024 pixels high and centred in 2000, so it begins at y = 488
        // and y = 1 lies above it. This fails even with the view limit turned off.
        QVERIFY(!world.toCoordinate(QPointF(1000, 1), false).isValid());
        QVERIFY(std::isnan(v.fromCoordinate(QGeoCoordinate()).x()));
    }

    void visibleRegion_data()
    {
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("bearing");
        QTest::addColumn<double>("west");
        QTest::addColumn<double>("east");
        QTest::addColumn<double>("north");
        QTest::addColumn<double>("south");
        // 512 x 512 at zoom 2 on the equator: a quarter of the world each way.
        QTest::newRow("bearing 0") << 0.0 << 0.0 << -90.0 << 90.0 << 66.51326044311186 << -66.51326044311186;
        // West is greater than east when the region spans the antimeridian: it runs from 90
        // eastwards through 180 to -90.
        QTest::newRow("across 180") << 180.0 << 0.0 << 90.0 << -90.0 << 66.51326044311186 << -66.51326044311186;
        // The corners of the turned view are 256 * sqrt(2) = 362.04 pixels from the centre, and
        // 362.04 / 1024 * 360 = 127.28 degrees. The region is the upright box around the turned
        // square.
        QTest::newRow("bearing 45")
            << 0.0 << 45.0 << -127.27922061357856 << 127.27922061357856 << 77.620624069245238 << -77.620624069245238;
    }

    void visibleRegion()
    {
        QFETCH(double, longitude);
        QFETCH(double, bearing);
        const QGeoRectangle r = viewport(512, 512, QGeoCoordinate(0, longitude), 2, bearing).visibleRegion();
        QFETCH(double, west);
        QFETCH(double, east);
        QFETCH(double, north);
        QFETCH(double, south);
        QVERIFY2(std::abs(r.topLeft().longitude() - west) < 1e-9, qPrintable(QString::number(r.topLeft().longitude(), 'g', 17)));
        QVERIFY2(std::abs(r.bottomRight().longitude() - east) < 1e-9, qPrintable(QString::number(r.bottomRight().longitude(), 'g', 17)));
        QVERIFY2(std::abs(r.topLeft().latitude() - north) < 1e-9, qPrintable(QString::number(r.topLeft().latitude(), 'g', 17)));
        QVERIFY(std::abs(r.bottomRight().latitude() - south) < 1e-9);
        // Fails if west and east were swapped, since the region would then be the other side of
        // the world.
        QVERIFY(r.contains(QGeoCoordinate(0, longitude)));
    }

    void visibleRegionIsAtMostTheWorld()
    {
        // 3000 pixels are almost three times the 1024 of the world at zoom 2. The result must be
        // the plain range from -180 to 180, not one centred on 100.
        const QGeoRectangle r = viewport(3000, 800, QGeoCoordinate(0, 100), 2, 30).visibleRegion();
        QCOMPARE(r.topLeft().longitude(), -180.0);
        QCOMPARE(r.bottomRight().longitude(), 180.0);
        QVERIFY(r.width() <= 360.0);
    }

    void fitRectangle_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("zoom");
        // 10 x 10 degrees at the equator, a little taller than wide on the
        // map, into 800 - 2 x 125 = 550 pixels.
        const double tall = WebMercator::toNormalized(-5, 0).y() - WebMercator::toNormalized(5, 0).y();
        // The height decides: the rectangle is about 7.12 pixels high at zoom 0 and has to grow to
        // 550, which gives a zoom of about 6.27. In the next row the margins would leave 200 - 250
        // = -50 pixels, whose logarithm is not a number.
        QTest::newRow("800 x 800") << 800.0 << std::log2(550.0 / (tall * 256.0));
        // Too low for its margins: fitted into the whole height.
        QTest::newRow("800 x 200") << 200.0 << std::log2(200.0 / (tall * 256.0));
    }

    void fitRectangle()
    {
        QFETCH(double, height);
        QFETCH(double, zoom);
        // The view starts far away and at another zoom, so a call that did nothing would not pass.
        MapViewport v = viewport(800, height, QGeoCoordinate(40, 40), 3, 0);
        v.fitRectangle(QGeoRectangle(QGeoCoordinate(5, 20), QGeoCoordinate(-5, 30)), QMarginsF(125, 125, 125, 125));
        QVERIFY(std::isfinite(v.zoomLevel()));
        QVERIFY2(std::abs(v.zoomLevel() - zoom) < 1e-9, qPrintable(QString::number(v.zoomLevel(), 'g', 17)));
        QVERIFY(std::abs(v.center().latitude()) < 1e-9);
        QVERIFY(std::abs(v.center().longitude() - 25) < 1e-9);
    }

    void fitRectangleAcrossTheAntimeridian()
    {
        MapViewport v = viewport(800, 800, QGeoCoordinate(0, 0), 3, 0);
        // From 175 to -175 is 10 degrees across the antimeridian, the same size as in
        // fitRectangle, so the zoom must be the same too. Taken the other way round it would be
        // 350 degrees wide.
        v.fitRectangle(QGeoRectangle(QGeoCoordinate(5, 175), QGeoCoordinate(-5, -175)), QMarginsF(125, 125, 125, 125));
        // 180 and -180 are the same meridian, and either is accepted.
        QVERIFY(std::abs(std::abs(v.center().longitude()) - 180) < 1e-9);
        const double tall = WebMercator::toNormalized(-5, 0).y() - WebMercator::toNormalized(5, 0).y();
        QVERIFY(std::abs(v.zoomLevel() - std::log2(550.0 / (tall * 256.0))) < 1e-9);
    }

    void align_data()
    {
        QTest::addColumn<double>("bearing");
        QTest::addColumn<QPointF>("point");
        QTest::newRow("bearing 0") << 0.0 << QPointF(100, 50);
        QTest::newRow("bearing 45") << 45.0 << QPointF(700, 550);
        QTest::newRow("bearing 270") << 270.0 << QPointF(10, 590);
    }

    void align()
    {
        QFETCH(double, bearing);
        QFETCH(QPointF, point);
        MapViewport v = viewport(800, 600, QGeoCoordinate(48.9, 2.3), 10.6, bearing);
        const QGeoCoordinate c(49.0, 2.5);
        // Moves the view until the coordinate lies under the given pixel. A turned map checks that
        // the shift is rotated along with it.
        v.alignCoordinateToPoint(c, point);
        const QPointF p = v.fromCoordinate(c, false);
        QVERIFY(std::abs(p.x() - point.x()) < 1e-6);
        QVERIFY(std::abs(p.y() - point.y()) < 1e-6);
    }

    void pan()
    {
        MapViewport v = viewport(800, 600, QGeoCoordinate(48.9, 2.3), 11, 0);
        // Read before the pan: the view's middle is (400, 300), so panning by (30, -20) must bring
        // what is now at (430, 280) to the centre.
        const QGeoCoordinate target = v.toCoordinate(QPointF(430, 280));
        v.pan(30, -20);
        QVERIFY(std::abs(v.center().latitude() - target.latitude()) < 1e-9);
        QVERIFY(std::abs(v.center().longitude() - target.longitude()) < 1e-9);
    }

    void cameraClamping()
    {
        GeoMap map;
        map.setSize(QSizeF(800, 600));
        map.setMinimumZoomLevel(3);
        map.setMaximumZoomLevel(18);
        map.setZoomLevel(19);
        QCOMPARE(map.zoomLevel(), 18.0);
        map.setZoomLevel(1);
        QCOMPARE(map.zoomLevel(), 3.0);
        // Not a number would get past plain comparisons with the limits, so it must be turned down
        // and the old zoom kept.
        map.setZoomLevel(qQNaN());
        QCOMPARE(map.zoomLevel(), 3.0);
        map.setMaximumZoomLevel(2); // never below the minimum
        QCOMPARE(map.maximumZoomLevel(), 3.0);
        map.setMaximumZoomLevel(18);
        map.setZoomLevel(10);
        // Bearings are brought into the range from 0 up to but not including 360: -90 becomes 270,
        // and two full turns become 0.
        map.setBearing(-90);
        QCOMPARE(map.bearing(), 270.0);
        map.setBearing(720);
        QCOMPARE(map.bearing(), 0.0);
        // Latitude 89.9 lies outside the Mercator square. The centre has to stop below the limit
        // itself, far enough for the upper edge of the view to stay inside.
        map.setCenter(QGeoCoordinate(89.9, 10));
        QVERIFY(map.center().latitude() < WebMercator::maximumLatitude);
        QVERIFY(map.toCoordinate(QPointF(400, 0)).isValid()); // the view never leaves the square
        map.setCenter(QGeoCoordinate(10, 190.0 - 360.0));
        QVERIFY(std::abs(map.center().longitude() + 170) < 1e-9);
        // No maximum tilt has been set yet and the tilt stays 0. After the maximum is raised to
        // 60, a tilt of 70 is cut to 60.
        map.setTilt(30);
        QCOMPARE(map.tilt(), 0.0);
        map.setMaximumTilt(60);
        map.setTilt(70);
        QCOMPARE(map.tilt(), 60.0);
        // The field of view is held between 1 and 179 degrees.
        map.setFieldOfView(500);
        QCOMPARE(map.fieldOfView(), 179.0);
        map.setFieldOfView(0);
        QCOMPARE(map.fieldOfView(), 1.0);
    }

    void pathContains_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("line");
        QTest::addColumn<bool>("area");
        // A line (0,0)-(100,0)-(100,100), 10 px wide; the area inside it and (0,100).
        QTest::newRow("on the line") << QPointF(50, -1) << true << false;
        // Exactly 5 pixels from the line still counts as on it, while 5.1 in the next row does
        // not.
        QTest::newRow("half a width off") << QPointF(50, 5) << true << true;
        QTest::newRow("just beyond") << QPointF(50, -5.1) << false << false;
        QTest::newRow("inside the area") << QPointF(80, 40) << false << true;
        QTest::newRow("outside both") << QPointF(20, 80) << false << false;
        // 6 pixels beyond the last point: the line does not go on past its end by more than half
        // its width.
        QTest::newRow("past the end") << QPointF(100, 106) << false << false;
    }

    void pathContains()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, line);
        QFETCH(bool, area);
        const QList<QPointF> path{{0, 0}, {100, 0}, {100, 100}};
        // The 5 is half the line width. The polygon is closed from the last point back to the
        // first, so its third side is the diagonal on which x equals y.
        QCOMPARE(GeometryTools::polylineContains(path, point, 5), line);
        QCOMPARE(GeometryTools::polygonContains(path, point), area);
    }

    void itemsContainTheirShapes()
    {
        GeoMap map;
        map.setSize(QSizeF(800, 600));
        map.setZoomLevel(10);
        map.setCenter(QGeoCoordinate(0, 0));
        MapPolyline line;
        line.line()->setWidth(10);
        line.setCoordinates({QGeoCoordinate(0, -0.1), QGeoCoordinate(0, 0.1)});
        line.setParentItem(&map);
        MapPolygon area;
        area.setCoordinates({QGeoCoordinate(0.05, -0.05), QGeoCoordinate(0.05, 0.05), QGeoCoordinate(-0.05, 0.05)});
        area.setParentItem(&map);
        // An item's contains works in its own coordinates, so the map pixel has to be translated
        // first.
        auto inLine = [&](const QPointF& p) { return line.contains(line.mapFromItem(&map, p)); };
        auto inArea = [&](const QPointF& p) { return area.contains(area.mapFromItem(&map, p)); };
        QVERIFY(inLine(QPointF(400, 300)));
        // The line runs along y = 300 from about x = 327 to 473 and is 10 pixels wide, so 4.9
        // below its middle is a hit and 5.5 is not.
        QVERIFY(inLine(QPointF(420, 304.9)));
        QVERIFY(!inLine(QPointF(420, 305.5)));
        const QPointF inside = map.fromCoordinate(QGeoCoordinate(0.03, 0.04));
        // Lies within the polygon's bounding box but on the empty side of its diagonal, so a test
        // of the box alone would wrongly report a hit.
        const QPointF outside = map.fromCoordinate(QGeoCoordinate(-0.03, -0.04));
        QVERIFY(inArea(inside));
        QVERIFY(!inArea(outside));
    }

    void invalidCoordinatesAreSkipped()
    {
        GeoMap map;
        map.setSize(QSizeF(800, 600));
        map.setZoomLevel(5);
        MapPolyline line;
        line.setParentItem(&map);
        // Two of the four can be drawn. The empty coordinate and the one with a NaN latitude must
        // drop out without breaking the line between the others.
        line.setCoordinates({QGeoCoordinate(0, 0), QGeoCoordinate(), QGeoCoordinate(qQNaN(), 3), QGeoCoordinate(1, 1)});
        QCOMPARE(line.pathLength(), 2);
        for (const QList<QPointF>& piece : line.drawnPieces())
            for (const QPointF& p : piece)
                QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
        MapQuickItem marker;
        marker.setParentItem(&map);
        marker.setCoordinate(QGeoCoordinate(qQNaN(), qQNaN()));
        QVERIFY(std::isfinite(marker.x()) && std::isfinite(marker.y()));
        // A marker without a usable position is moved far off to the left. Its x and y stay finite
        // numbers.
        QVERIFY(marker.x() < -1000);
    }

    void quickItemScalesFromItsZoomLevel_data()
    {
        QTest::addColumn<double>("itemZoom");
        QTest::addColumn<double>("scale");
        // Zero turns scaling off. Taken as a level it would give a scale of 2 to the power of 8.5,
        // about 362.
        QTest::newRow("none") << 0.0 << 1.0;
        // The scale is 2 to the power of map zoom minus item zoom. The map is at 8.5, so 9.5 gives
        // 0.5, 10 gives 2^-1.5 = 0.3536 and 7.5 gives 2.
        QTest::newRow("one level above") << 9.5 << 0.5;
        QTest::newRow("1.5 levels above") << 10.0 << 0.35355339059327373;
        QTest::newRow("below") << 7.5 << 2.0;
    }

    void quickItemScalesFromItsZoomLevel()
    {
        QFETCH(double, itemZoom);
        QFETCH(double, scale);
        GeoMap map;
        map.setSize(QSizeF(800, 600));
        map.setZoomLevel(8.5);
        // A turned map shows whether the marker stays upright and its anchor still hits the
        // coordinate.
        map.setBearing(30);
        map.setCenter(QGeoCoordinate(45, 5));
        MapQuickItem marker;
        QQuickItem content;
        content.setSize(QSizeF(40, 20));
        marker.setSourceItem(&content);
        // The middle of the 40 x 20 content, a point that would drift off the coordinate if the
        // scale were left out of the placement.
        marker.setAnchorPoint(QPointF(20, 10));
        marker.setZoomLevel(itemZoom);
        const QGeoCoordinate c(45.1, 5.2);
        marker.setCoordinate(c);
        marker.setParentItem(&map);
        QVERIFY(std::abs(marker.scale() - scale) < 1e-12);
        // The anchor lies on the coordinate, whatever the scale; the item stays upright.
        const QPointF anchor = marker.mapToItem(&map, QPointF(20, 10));
        const QPointF expected = map.fromCoordinate(c);
        QVERIFY(std::abs(anchor.x() - expected.x()) < 1e-6);
        QVERIFY(std::abs(anchor.y() - expected.y()) < 1e-6);
        QCOMPARE(marker.rotation(), 0.0);
        // The items live on the stack and content, declared last, is destroyed first. Detaching
        // both beforehand keeps that order from mattering.
        marker.setParentItem(nullptr);
        content.setParentItem(nullptr);
    }

    void greatCircle()
    {
        // Along the equator the great circle stays on it; over the pole it
        // passes the pole.
        const QList<QGeoCoordinate> equator = GeometryTools::greatCircle(QGeoCoordinate(0, 0), QGeoCoordinate(0, 10), 1.0);
        // Ten degrees in steps of one, with both ends included.
        QCOMPARE(equator.size(), 11);
        for (const QGeoCoordinate& c : equator)
            QVERIFY(std::abs(c.latitude()) < 1e-9);
        // Opposite meridians at the same latitude: the shortest way is 60 degrees of arc straight
        // over the pole, not along the parallel.
        const QList<QGeoCoordinate> north = GeometryTools::greatCircle(QGeoCoordinate(60, 0), QGeoCoordinate(60, 180), 1.0);
        double highest = 0;
        for (const QGeoCoordinate& c : north)
            highest = std::max(highest, c.latitude());
        QVERIFY(highest > 89.9);
        // Every step within the limit, ends kept exactly.
        const QList<QGeoCoordinate> long_ = GeometryTools::densify({QGeoCoordinate(48.9, 2.3), QGeoCoordinate(40.6, -73.8)}, 2.0);
        QCOMPARE(long_.first(), QGeoCoordinate(48.9, 2.3));
        QCOMPARE(long_.last(), QGeoCoordinate(40.6, -73.8));
        // 111195 metres are about one degree of arc, so neighbours may be two degrees apart, with
        // a tenth of a percent allowed for rounding.
        for (qsizetype i = 1; i < long_.size(); ++i)
            QVERIFY(long_[i - 1].distanceTo(long_[i]) <= 2.0 * 111195.0 * 1.001);
        // The great circle from Paris to New York passes north of both.
        double top = 0;
        for (const QGeoCoordinate& c : long_)
            top = std::max(top, c.latitude());
        // The more northern end lies at 48.9, so a value above 51 shows that the added points
        // follow the arc and not a straight line between the ends.
        QVERIFY(top > 51);
    }

    void antimeridianSplit_data()
    {
        QTest::addColumn<QList<QGeoCoordinate>>("path");
        QTest::addColumn<QList<QList<QGeoCoordinate>>>("pieces");
        QTest::newRow("no crossing") << QList<QGeoCoordinate>{{0, 10}, {0, 20}}
                                     << QList<QList<QGeoCoordinate>>{{{0, 10}, {0, 20}}};
        // The longitudes 170 and -170 are 20 degrees apart across the edge, which is met halfway,
        // at latitude 15. Both pieces get that point, one as 180 and the other as -180.
        QTest::newRow("eastward") << QList<QGeoCoordinate>{{10, 170}, {20, -170}}
                                  << QList<QList<QGeoCoordinate>>{{{10, 170}, {15, 180}}, {{15, -180}, {20, -170}}};
        QTest::newRow("westward") << QList<QGeoCoordinate>{{0, -175}, {0, 175}}
                                  << QList<QList<QGeoCoordinate>>{{{0, -175}, {0, -180}}, {{0, 180}, {0, 175}}};
        // A path that already holds the two edge points is not split twice.
        QTest::newRow("edge points given")
            << QList<QGeoCoordinate>{{5, 170}, {5, 180}, {5, -180}, {5, -170}}
            << QList<QList<QGeoCoordinate>>{{{5, 170}, {5, 180}}, {{5, -180}, {5, -170}}};
    }

    void antimeridianSplit()
    {
        QFETCH(QList<QGeoCoordinate>, path);
        QFETCH(QList<QList<QGeoCoordinate>>, pieces);
        QCOMPARE(GeometryTools::splitAtAntimeridian(path), pieces);
    }

    void lineAcrossTheAntimeridianStaysShort()
    {
        GeoMap map;
        map.setSize(QSizeF(800, 600));
        map.setZoomLevel(4);
        map.setCenter(QGeoCoordinate(10, 180));
        // The path already holds 180 and -180 next to each other, and it has to stay short with
        // splitting on as well as off.
        for (bool split : {false, true}) {
            MapPolyline line;
            line.setSplitAtAntimeridian(split);
            line.setCoordinates({QGeoCoordinate(10, 170), QGeoCoordinate(10, 180), QGeoCoordinate(10, -180), QGeoCoordinate(10, -170)});
            line.setParentItem(&map);
            // 20 degrees at zoom 4 are 227.6 px, not a line around the world.
            QVERIFY2(line.width() < 240, qPrintable(QString::number(line.width())));
            // Centred on x = 400, the 227.6 pixels reach from about 286 to 514. The limits leave
            // room for the line's width.
            QVERIFY(line.x() > 250 && line.x() + line.width() < 560);
        }
    }

    void dashes()
    {
        // Pattern 10, 10 in widths of 2: 20 px on, 20 px off.
        const QList<QList<QPointF>> d = GeometryTools::dashes({{0, 0}, {100, 0}}, {10, 10}, 2);
        // Dashes begin at 0, 40 and 80, and the last one ends exactly where the path does, with no
        // empty piece after it.
        QCOMPARE(d.size(), 3);
        QCOMPARE(d[0], (QList<QPointF>{{0, 0}, {20, 0}}));
        QCOMPARE(d[1], (QList<QPointF>{{40, 0}, {60, 0}}));
        QCOMPARE(d[2], (QList<QPointF>{{80, 0}, {100, 0}}));
    }

    void coordinateText()
    {
        // 0.9 degrees are 54 minutes and 0.3 are 18. The altitude of 100 must not appear in the
        // text.
        QCOMPARE(GeometryTools::coordinateText(QGeoCoordinate(48.9, 2.3, 100)), QString::fromUtf8("48° 54' 0.0\" N, 2° 18' 0.0\" E"));
        // The sign becomes the letter S or W, and the degrees are shown as positive numbers.
        QCOMPARE(GeometryTools::coordinateText(QGeoCoordinate(-33.5, -70.25)), QString::fromUtf8("33° 30' 0.0\" S, 70° 15' 0.0\" W"));
    }

    void metersPerPixel()
    {
        // At the equator and zoom 0 the whole circumference, 2 * pi * 6378137 metres, is spread
        // over 256 pixels.
        QVERIFY(std::abs(WebMercator::metersPerPixel(0, 0) - 156543.03392804097) < 1e-6);
        // The cosine of 60 degrees halves the value and one zoom level halves it again, hence the
        // 4.
        QVERIFY(std::abs(WebMercator::metersPerPixel(60, 1) - 156543.03392804097 / 4) < 1e-6);
    }
};

NAVQUILL_TEST_MAIN(TestMapGeometry)

#include "tst_mapgeometry.moc"
