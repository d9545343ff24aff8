/*
 * Draws short procedures through Procedure::transitionPath and compares the resulting points with
 * positions worked out here by spherical trigonometry. The airport, its runway and the fixes are
 * stored once in initTestCase and shared by the tests, while make() builds each procedure from a
 * list of legs. Stored fixes are expected back exactly, computed points within a metre. Where a
 * leg ends at the first whole metre that meets a condition, the tests also check that one metre
 * less does not meet it. Expected log messages have to be announced before the path is drawn,
 * because drawing is what writes them.
 */
#include "database/database.h"
#include "items/procedure.h"
#include "items/record.h"
#include "items/runway.h"
#include "support/databasebuilder.h"
#include "support/testmain.h"

#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace {

using Leg = DatabaseBuilder::Leg;

// The reference geometry, written out on the mean-radius sphere rather than
// taken from the geodesy the code under test uses.
constexpr double Radius = 6371007.2;
// Leg distances are given in nautical miles and the geometry here works in metres, so 5.0 in a leg
// is 9260 m below.
constexpr double Nm = 1852.0;

double rad(double degrees)
{
    return degrees * M_PI / 180.0;
}

double deg(double radians)
{
    return radians * 180.0 / M_PI;
}

// The point reached along a great circle. The bearing enters only through sine and cosine, so
// callers may pass values such as -10 or 370 without normalising them.
QGeoCoordinate destination(const QGeoCoordinate& from, double metres, double bearing, double radius = Radius)
{
    const double d = metres / radius;
    const double b = rad(bearing);
    const double lat1 = rad(from.latitude());
    const double lon1 = rad(from.longitude());
    // The new latitude comes first because the longitude formula needs it.
    const double lat2 = std::asin(std::sin(lat1) * std::cos(d) + std::cos(lat1) * std::sin(d) * std::cos(b));
    const double lon2 = lon1 + std::atan2(std::sin(b) * std::sin(d) * std::cos(lat1), std::cos(d) - std::sin(lat1) * std::sin(lat2));
    return QGeoCoordinate(deg(lat2), deg(lon2));
}

// Arc points are placed on a sphere of the equatorial radius.
QGeoCoordinate onArc(const QGeoCoordinate& centre, double metres, double bearing)
{
    // This radius is about 0.11 % larger than Radius, so the same length spans a smaller angle. A
    // point meant to be 1852 m away lies about 1850 m away by distance(), which is more than
    // VERIFY_NEAR allows; arc points therefore have to be expected through this function.
    return destination(centre, metres, bearing, 6.3781e6);
}

// The haversine form keeps its precision for points a metre or less apart, which the comparisons
// below rely on.
double distance(const QGeoCoordinate& a, const QGeoCoordinate& b)
{
    const double dlat = rad(b.latitude() - a.latitude());
    const double dlon = rad(b.longitude() - a.longitude());
    const double h = std::sin(dlat / 2) * std::sin(dlat / 2)
                     + std::cos(rad(a.latitude())) * std::cos(rad(b.latitude())) * std::sin(dlon / 2) * std::sin(dlon / 2);
    return 2 * Radius * std::asin(std::sqrt(h));
}

// The initial great-circle bearing in the range from 0 up to 360. atan2 gives -90 for due west,
// and adding 360 before the remainder makes it 270.
double bearing(const QGeoCoordinate& a, const QGeoCoordinate& b)
{
    const double lat1 = rad(a.latitude());
    const double lat2 = rad(b.latitude());
    const double dlon = rad(b.longitude() - a.longitude());
    const double y = std::sin(dlon) * std::cos(lat2);
    const double x = std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(dlon);
    return std::fmod(deg(std::atan2(y, x)) + 360.0, 360.0);
}

// Signed distance of p from the great circle through origin on course:
// negative on the left.
double crossTrack(const QGeoCoordinate& origin, double course, const QGeoCoordinate& p)
{
    // The distance as an angle at the sphere's centre. A point at right angles to the left has a
    // bearing difference of -90, so its full distance comes back negative.
    const double d = distance(origin, p) / Radius;
    return std::asin(std::sin(d) * std::sin(rad(bearing(origin, p) - course))) * Radius;
}

// Negative indexes count from the end, so -1 is the last point. The index must exist in the path,
// which is why sizes are usually compared first.
QGeoCoordinate at(const QVariantList& path, int i)
{
    return path.at(i < 0 ? path.size() + i : i).value<QGeoCoordinate>();
}

// A macro and not a function, because QVERIFY2 leaves the function it stands in; from a helper it
// would return to a test that carries on. A gap that is not a number fails too, since the
// comparison is then false.
#define VERIFY_NEAR(actual, expected)                                                                               \
    do {                                                                                                           \
        const double gap = distance((actual), (expected));                                                        \
        QVERIFY2(gap < 1.0, qPrintable(QStringLiteral("%1 m apart").arg(gap)));                                   \
    } while (false)

// Collects the debug lines written while it lives; other messages go on
// to the test's own handler.
class DebugLines
{
public:
    // The list is static and outlives each object, so lines of an earlier collector are dropped
    // before the handler goes in.
    DebugLines() { s_lines.clear(); s_previous = qInstallMessageHandler(&DebugLines::handler); }
    // Puts back the handler found at construction, so the object must not outlive a handler
    // installed after it.
    ~DebugLines() { qInstallMessageHandler(s_previous); }
    QStringList lines() const { return s_lines; }

private:
    // Qt takes a plain function as handler, hence the static method and static state. This also
    // limits the class to one live object at a time.
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Debug lines stop here, while warnings and infos are passed on, so QTest::ignoreMessage
        // keeps working while a collector lives.
        if (type == QtDebugMsg)
            s_lines.append(message);
        else if (s_previous != nullptr)
            s_previous(type, context, message);
    }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

class TestProcedurePath : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseBuilder> db;
    // The middle of the runway and the position of fix A, from which nearly all expected points
    // are measured.
    const QGeoCoordinate origin{10.0, 20.0};
    QGeoCoordinate threshold09R, threshold27L;

    // Gives the legs the sequence numbers 10, 20, 30 and so on, in list order. The caller owns the
    // procedure; in chained calls it lives until the end of the full expression, long enough for
    // the path to be copied out.
    std::unique_ptr<Procedure> make(int type, const QString& name, const QList<Leg>& legs)
    {
        auto procedure = std::make_unique<Procedure>(name, "ABCD", type);
        for (int i = 0; i < legs.size(); ++i)
            procedure->addRecord(DatabaseBuilder::record(legs.at(i), 10 * (i + 1)));
        return procedure;
    }

    // Reads the position back from the database, so that QCOMPARE can be exact. The code must have
    // been stored before, as the result is dereferenced unchecked.
    QGeoCoordinate fixAt(const QString& code)
    {
        return Database::point("LF/ENRT/" + code, true)->coordinate();
    }

    void addFix(const QString& code, const QGeoCoordinate& c) { db->fix(code, c); }

private slots:
    // QTest runs this once before the first test, so what is stored here is there for all of them.
    void initTestCase()
    {
        db = std::make_unique<DatabaseBuilder>();
        const Airport* airport = db->airport("ABCD", origin);
        // The thresholds lie 1500 m to either side of the origin: 09R in the west, 27L in the
        // east.
        threshold09R = destination(origin, 1500, 270);
        threshold27L = destination(origin, 1500, 90);
        db->runway(airport, "09R", threshold09R, "27L", threshold27L);
        addFix("A", origin);
        // The bearings are chosen for the cases below: B is 5 degrees off a course of 90, N lies
        // just short of north so that differences cross 0, and DIAG lies exactly between two axes.
        addFix("B", destination(origin, 10 * Nm, 95));
        addFix("N", destination(origin, 10 * Nm, 359));
        addFix("DIAG", destination(origin, 10 * Nm, 45));
        addFix("DME", destination(origin, 2 * Nm, 90));
        addFix("EAST", destination(origin, 20 * Nm, 90));
        addFix("NE", destination(origin, 5 * Nm, 30));
        addFix("L330", destination(origin, 12 * Nm, 330));
        addFix("L350", destination(origin, 12 * Nm, 350));
        addFix("E100", destination(origin, 20 * Nm, 100));
    }

    void sidStartsAtTheFarThreshold()
    {
        const auto sid = make(Procedure::SID, "DEP1",
                              {{.transition = "RW27L", .pathTerminator = Record::CF, .fix = "B", .course = 95},
                               {.transition = "ALL", .pathTerminator = Record::TF, .fix = "EAST"}});
        // ignoreMessage also demands the message: if the runway is not reported, the test fails.
        QTest::ignoreMessage(QtInfoMsg, "Found runway \"09R-27L\" for SID \"DEP1\" transition \"RW27L\"");
        // Stays in force to the end of this test, so the later paths, including the one for RW18,
        // which has no runway here, must not warn either.
        QTest::failOnWarning(QRegularExpression(".*"));
        const QVariantList path = sid->transitionPath("RW27L");
        // The first leg's CF is a straight line from the runway point.
        QCOMPARE(path.size(), 2);
        // A departure from 27L heads west, so the far end of that runway is the 09R threshold.
        VERIFY_NEAR(at(path, 0), threshold09R);
        QCOMPARE(at(path, 1), fixAt("B"));

        // A transition without a runway designator gets no runway point.
        const QVariantList common = sid->transitionPath("ALL");
        QCOMPARE(common.size(), 1);
        QCOMPARE(at(common, 0), fixAt("EAST"));

        // Without a runway the same CF draws only its fix.
        const auto other = make(Procedure::SID, "DEP2",
                                {{.transition = "RW18", .pathTerminator = Record::CF, .fix = "B", .course = 95}});
        QCOMPARE(other->transitionPath("RW18").size(), 1);
    }

    void approachEndsAtItsThresholdWithoutMissedApproach()
    {
        // The legs without a transition are drawn as ALL. Of these four, A and B are kept, EAST
        // with its M in the description gives way to the runway threshold, and N after it is not
        // drawn, which leaves three points.
        const auto appch = make(Procedure::APPCH, "I27L",
                                {{.transition = "A", .pathTerminator = Record::IF, .fix = "A", .routeType = 7},
                                 {.pathTerminator = Record::IF, .fix = "A", .routeType = 12},
                                 {.pathTerminator = Record::TF, .fix = "B", .routeType = 12},
                                 {.pathTerminator = Record::TF, .fix = "EAST", .description = "  M ", .routeType = 12},
                                 {.pathTerminator = Record::TF, .fix = "N", .routeType = 25}});
        QTest::ignoreMessage(QtInfoMsg, "Found runway \"09R-27L\" for APPCH \"I27L\" transition \"ALL\"");
        const QVariantList path = appch->transitionPath("ALL");
        QCOMPARE(path.size(), 3);
        QCOMPARE(at(path, 0), fixAt("A"));
        QCOMPARE(at(path, 1), fixAt("B"));
        VERIFY_NEAR(at(path, 2), threshold27L);
        // Its other transitions end at their last leg.
        QTest::failOnWarning(QRegularExpression(".*"));
        QCOMPARE(appch->transitionPath("A").size(), 1);
    }

    void firstLegMissedApproachPoint()
    {
        const auto appch = make(Procedure::APPCH, "VOR-A", {{.pathTerminator = Record::TF, .fix = "A", .description = "  M "}});
        // The procedure name leads to no runway and the only leg is the missed approach point, so
        // nothing is left to draw.
        QVERIFY(appch->transitionPath("ALL").isEmpty());
        const auto sid = make(Procedure::SID, "D3",
                              {{.transition = "RW27L", .pathTerminator = Record::TF, .fix = "A", .description = "  M "}});
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Found runway .*"));
        // One point and not two, although a SID from this runway with a single unmarked leg gives
        // both a runway point and a fix.
        QCOMPARE(sid->transitionPath("RW27L").size(), 1);
    }

    void starGetsNoRunwayPoint()
    {
        QTest::failOnWarning(QRegularExpression(".*"));
        const auto star = make(Procedure::STAR, "ARR1",
                               {{.transition = "RW27L", .pathTerminator = Record::IF, .fix = "B"},
                                {.transition = "RW27L", .pathTerminator = Record::TF, .fix = "A"}});
        const QVariantList path = star->transitionPath("RW27L");
        // Both legs carry a runway name that exists in the database, yet the path holds just the
        // two fixes.
        QCOMPARE(path.size(), 2);
        QCOMPARE(at(path, 1), fixAt("A"));
    }

    void courseAlong()
    {
        // CA: nothing on an empty path, one nautical mile along its course otherwise.
        QVERIFY(make(Procedure::STAR, "C", {{.pathTerminator = Record::CA, .course = 90}})->transitionPath("ALL").isEmpty());
        // CA names no fix of its own, so it needs the point before it as a start, here A from the
        // IF leg.
        const QVariantList path = make(Procedure::STAR, "C",
                                       {{.pathTerminator = Record::IF, .fix = "A"},
                                        {.pathTerminator = Record::CA, .course = 90}})->transitionPath("ALL");
        QCOMPARE(path.size(), 2);
        VERIFY_NEAR(at(path, 1), destination(origin, Nm, 90));
    }

    void courseToFix_data()
    {
        QTest::addColumn<QString>("fix");
        QTest::addColumn<int>("inbound");
        QTest::addColumn<int>("course");
        QTest::addColumn<int>("points");
        QTest::newRow("within 15 degrees") << "B" << 90 << 90 << 2;
        // The bearing to N is 359 and the course 1: two degrees apart, though 358 as plain
        // numbers. The path must still be a curve, with 50 points between the two fixes.
        QTest::newRow("359 against 1") << "N" << 90 << 1 << 2 + 50;
        // DIAG lies on bearing 45, so the inbound course of 225 is 180 degrees from it and the
        // course of 135 is 90 degrees from it. The result has to be a plain line.
        QTest::newRow("both weights zero") << "DIAG" << 225 << 135 << 2;
        // Same fix and course as the curved row, but without an inbound course there is nothing to
        // curve from.
        QTest::newRow("no inbound course") << "N" << -1 << 1 << 2;
    }

    void courseToFix()
    {
        QFETCH(QString, fix);
        QFETCH(int, inbound);
        QFETCH(int, course);
        QFETCH(int, points);
        // The first CF has no point before it and draws only A. Its purpose here is to supply the
        // inbound course to the second.
        const auto star = make(Procedure::STAR, "C",
                               {{.pathTerminator = Record::CF, .fix = "A", .course = inbound},
                                {.pathTerminator = Record::CF, .fix = fix, .course = course}});
        const QVariantList path = star->transitionPath("ALL");
        QCOMPARE(path.size(), points);
        QCOMPARE(at(path, 0), origin);
        QCOMPARE(at(path, -1), fixAt(fix));
        // A coordinate that is not a number is invalid, so this catches a failed division or root
        // anywhere along the curve.
        for (const QVariant& v : path)
            QVERIFY(v.value<QGeoCoordinate>().isValid());
        if (points > 2) {
            // The curve leaves along the inbound course and ends near the fix.
            QVERIFY(std::abs(bearing(origin, at(path, 1)) - inbound) < 3.0);
            QVERIFY(distance(at(path, -2), fixAt(fix)) < distance(at(path, 1), fixAt(fix)));
        }
    }

    void legToADistance()
    {
        // FC of 5 NM: the first whole metre whose distance from the last point reaches 9260 m.
        const QVariantList fc = make(Procedure::STAR, "F",
                                     {{.pathTerminator = Record::IF, .fix = "A"},
                                      {.pathTerminator = Record::FC, .fix = "B", .course = 60, .distance = 5.0}})
                                    ->transitionPath("ALL");
        // A and the end point. The fix B named by the FC leg is not drawn, and the distance is not
        // measured from it.
        QCOMPARE(fc.size(), 2);
        VERIFY_NEAR(at(fc, 1), destination(origin, 9260, 60));
        QVERIFY(at(fc, 1).distanceTo(origin) >= 9260.0);

        // CD from a start already beyond its DME distance: one metre along the course.
        const QVariantList cd = make(Procedure::STAR, "F",
                                     {{.pathTerminator = Record::IF, .fix = "EAST"},
                                      {.pathTerminator = Record::CD, .course = 90, .distance = 3.0, .navaid = "DME"}})
                                    ->transitionPath("ALL");
        // EAST is 18 NM from DME, beyond the limit of 3 NM, so the very first step of one metre
        // already ends the leg.
        QCOMPARE(cd.size(), 2);
        VERIFY_NEAR(at(cd, 1), destination(fixAt("EAST"), 1, 90));

        // CD moving away from its DME: the first metre at 4 NM from it.
        const QVariantList toward = make(Procedure::STAR, "F",
                                         {{.pathTerminator = Record::IF, .fix = "A"},
                                          {.pathTerminator = Record::CD, .course = 0, .distance = 4.0, .navaid = "DME"}})
                                        ->transitionPath("ALL");
        const QGeoCoordinate end = at(toward, 1);
        // DME is 2 NM east of A, so flying north the 4 NM are reached after about 3.46 NM, the
        // root of 16 - 4. The centimetre of slack absorbs rounding between the two ways of
        // measuring.
        QVERIFY(distance(end, fixAt("DME")) >= 4 * Nm - 0.01);
        // One metre less along the same course must still be inside the limit, which proves that
        // the leg ends at the first such metre.
        QVERIFY(distance(destination(origin, distance(origin, end) - 1, 0), fixAt("DME")) < 4 * Nm);

        // A limit never reached: the point at 99,999 m.
        const QVariantList far = make(Procedure::STAR, "F",
                                      {{.pathTerminator = Record::IF, .fix = "A"},
                                       {.pathTerminator = Record::FC, .course = 10, .distance = 100.0}})
                                     ->transitionPath("ALL");
        // 100 NM are 185,200 m, more than the longest distance tried, so the condition is never
        // met.
        VERIFY_NEAR(at(far, 1), destination(origin, 99999, 10));
    }

    void manualTermination()
    {
        const QVariantList last = make(Procedure::SID, "M",
                                       {{.transition = "X", .pathTerminator = Record::FM, .fix = "A", .course = 45}})
                                      ->transitionPath("X");
        // The fix is where the leg begins but is not drawn itself; the one point lies 3 NM, or
        // 5556 m, along the course.
        QCOMPARE(last.size(), 1);
        VERIFY_NEAR(at(last, 0), destination(origin, 5556, 45));

        // The next leg's course within 45 degrees: the point at 1852 m.
        const QVariantList near = make(Procedure::SID, "M",
                                       {{.transition = "X", .pathTerminator = Record::FM, .fix = "A", .course = 45},
                                        {.transition = "X", .pathTerminator = Record::TF, .fix = "NE", .course = 80}})
                                      ->transitionPath("X");
        // The courses 45 and 80 differ by 35 degrees.
        VERIFY_NEAR(at(near, 0), destination(origin, 1852, 45));

        // A turn of 90 degrees: out until the next fix lies more than 45 degrees off the course.
        const QVariantList turn = make(Procedure::SID, "M",
                                       {{.transition = "X", .pathTerminator = Record::FM, .fix = "A", .course = 90},
                                        {.transition = "X", .pathTerminator = Record::TF, .fix = "E100", .course = 0}})
                                      ->transitionPath("X");
        // Seen from A, E100 is 10 degrees off the course of 90. It lies about 3.5 NM to the side,
        // so the angle passes 45 only when roughly as much is left ahead, some 16 NM out.
        const QGeoCoordinate p = at(turn, 0);
        const double s = distance(origin, p);
        QVERIFY(s > 1852 + 1000);
        // The leg ends on a whole metre, so the measured distance is rounded before the point is
        // rebuilt from it.
        VERIFY_NEAR(p, destination(origin, std::round(s), 90));
        QVERIFY(std::round(std::abs(bearing(p, fixAt("E100")) - 90)) > 45);
        // One metre earlier the rounded angle is still within 45, so the end is the first metre
        // that qualifies.
        QVERIFY(std::round(std::abs(bearing(destination(origin, std::round(s) - 1, 90), fixAt("E100")) - 90)) <= 45);
    }

    void holding_data()
    {
        QTest::addColumn<int>("turn");
        QTest::addColumn<int>("sign"); // -1 left of the inbound course, 1 right
        QTest::newRow("left") << 0 << -1;
        QTest::newRow("right") << 1 << 1;
        // Without a definite side, as in this row and the next, the pattern is drawn on the left.
        QTest::newRow("either") << 2 << -1;
        QTest::newRow("none") << -1 << -1;
    }

    void holding()
    {
        QFETCH(int, turn);
        QFETCH(int, sign);
        const int course = 80;
        const QVariantList path = make(Procedure::STAR, "H",
                                       {{.pathTerminator = Record::HM, .fix = "A", .course = course, .distance = 4.0,
                                         .turnDirection = turn}})
                                      ->transitionPath("ALL");
        // Two half circles of 100 points each, then the fix again to close the loop.
        QCOMPARE(path.size(), 201);
        QCOMPARE(at(path, 200), origin);
        const double side = sign < 0 ? course - 90 : course + 90;
        // The first arc's centre is 1 NM beside the fix and the second's is 1 NM beside the far
        // end of the 4 NM leg, both on the holding side, so the loop is 2 NM wide.
        const QGeoCoordinate c1 = destination(origin, Nm, side);
        const QGeoCoordinate f2 = destination(origin, 4 * Nm, course - 180);
        const QGeoCoordinate c2 = destination(f2, Nm, side);
        // Expected through onArc and not as the fix itself: the arc's larger sphere leaves this
        // point about 2 m short of it.
        VERIFY_NEAR(at(path, 0), onArc(c1, Nm, side + 180));
        // Halfway through the first arc it points straight ahead along the course; 50 points on,
        // the second arc starts on the outer side.
        VERIFY_NEAR(at(path, 50), onArc(c1, Nm, course));
        VERIFY_NEAR(at(path, 100), onArc(c2, Nm, side));
        VERIFY_NEAR(at(path, 150), onArc(c2, Nm, course - 180));
        double widest = 0;
        for (const QVariant& v : path) {
            // Multiplying by the sign makes the holding side positive for both turns, so one limit
            // serves left and right.
            const double xt = crossTrack(origin, course, v.value<QGeoCoordinate>()) * sign;
            QVERIFY2(xt > -1.0, qPrintable(QString::number(xt)));
            widest = std::max(widest, xt);
        }
        // The outer edge comes to about 3702 m instead of 3704 m because of the arc radius, hence
        // the slack.
        QVERIFY(widest > 2 * Nm - 5);
    }

    void procedureTurnStaysOnItsSide_data()
    {
        QTest::addColumn<int>("course");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("turn");
        QTest::newRow("course 350, left") << 350 << "L330" << 0;
        // The fix is on bearing 350 and the course is 10, so the difference of 20 degrees crosses
        // north. Taken as plain numbers it would be 340.
        QTest::newRow("course 10, left") << 10 << "L350" << 0;
        // The next fix lies left of the course here, so this row shows that the side follows the
        // turn direction and not the fix.
        QTest::newRow("course 10, right") << 10 << "L350" << 1;
    }

    void procedureTurnStaysOnItsSide()
    {
        QFETCH(int, course);
        QFETCH(QString, next);
        QFETCH(int, turn);
        const double length = 10 * Nm;
        // Has to exist before the path is drawn, as the intermediate values checked at the end are
        // written during that call.
        DebugLines debug;
        const QVariantList path = make(Procedure::APPCH, "N",
                                       {{.transition = "T", .pathTerminator = Record::PI, .fix = "A", .course = course,
                                         .distance = 10.0, .turnDirection = turn},
                                        {.transition = "T", .pathTerminator = Record::CF, .fix = next, .course = course}})
                                      ->transitionPath("T");
        // The fix, two arcs, then the next leg's fix (its CF is straight: no previous course issue).
        QVERIFY(path.size() >= 101);
        QCOMPARE(at(path, 0), origin);

        // The fixes are 12 NM out and 20 degrees off the course, so the radius is 0.342 * 12 *
        // 0.5, about 2.05 NM. The arc then starts at 10 - 2.05 = 7.95 NM and just touches the
        // leg's full length.
        const double r = std::sin(rad(20)) * distance(origin, fixAt(next)) * 0.5;
        const double side = turn == 1 ? course + 90 : course - 90;
        const QGeoCoordinate p1 = destination(origin, length - r, course);
        const QGeoCoordinate c = destination(p1, r, side);
        // Index 0 is the fix, so the arcs start at 1. Each step turns 1.8 degrees: 50 steps bring
        // the point from beside the centre to straight ahead of it, and 25 more turn it by 45
        // degrees.
        VERIFY_NEAR(at(path, 1), onArc(c, r, side + 180));
        VERIFY_NEAR(at(path, 51), onArc(c, r, course));
        VERIFY_NEAR(at(path, 76), onArc(c, r, course + 45 * (turn == 1 ? 1 : -1)));

        const int sign = turn == 1 ? 1 : -1;
        // Covers the fix and both arcs. The points of the next leg are left out, since they may
        // lie elsewhere.
        for (int i = 0; i <= 100; ++i) {
            const double xt = crossTrack(origin, course, at(path, i)) * sign;
            QVERIFY2(xt > -1.0, qPrintable(QStringLiteral("point %1: %2 m on the wrong side").arg(i).arg(xt)));
        }
        // At this point the second arc is 43 degrees past straight ahead, well beyond the centre,
        // which itself is r from the course.
        QVERIFY(crossTrack(origin, course, at(path, 75)) * sign > r);

        const QStringList lines = debug.lines();
        // The lines are checked by position: the course first, the angle between course and next
        // fix fourth, the radius last. The angle is 20 in the rows that cross north as well.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0), QString::number(course));
        QCOMPARE(lines.at(3), QString("20"));
        QVERIFY(std::abs(lines.at(4).toDouble() - r) < 1.0);
    }

    void procedureTurnBackToItsFix()
    {
        const int course = 90;
        const QVariantList path = make(Procedure::APPCH, "N",
                                       {{.transition = "T", .pathTerminator = Record::PI, .fix = "A", .course = course,
                                         .distance = 5.0, .turnDirection = 0},
                                        {.transition = "T", .pathTerminator = Record::CF, .fix = "A", .course = 225}})
                                      ->transitionPath("T");
        // fix, 100 arc points, the intercept, then the CF back to the fix.
        QCOMPARE(path.size(), 103);
        // Where the turn ends: with a radius of 1 NM the arcs start at 4 NM, and the half circle
        // comes out 2 NM to the left of the course.
        const QGeoCoordinate q = destination(destination(origin, 5 * Nm - Nm, course), 2 * Nm, course - 90);
        const QGeoCoordinate p = at(path, 101);
        const double s = std::round(distance(q, p));
        VERIFY_NEAR(p, destination(q, s, course + 180));
        // From the end of the turn the fix bears about 243. Flying back west lowers that, and the
        // leg ends once the rounded difference from 225 is under 5, about 1.66 NM along.
        QVERIFY(std::round(std::abs(bearing(p, origin) - 225)) < 5);
        QVERIFY(std::round(std::abs(bearing(destination(q, s - 1, course + 180), origin) - 225)) >= 5);
        QCOMPARE(at(path, 102), origin);

        // No intercept within 99,999 m: the fix.
        const QVariantList none = make(Procedure::APPCH, "N",
                                       {{.transition = "T", .pathTerminator = Record::PI, .fix = "A", .course = course,
                                         .distance = 5.0, .turnDirection = 0},
                                        {.transition = "T", .pathTerminator = Record::TF, .fix = "A", .course = 270}})
                                      ->transitionPath("T");
        QCOMPARE(none.size(), 103);
        // On the way back the bearing to the fix falls from about 243 through south towards east,
        // so it never comes near 270. The fix then stands here and once more as the TF leg's own
        // point.
        QCOMPARE(at(none, 101), origin);

        // As the last leg it ends at its fix.
        const QVariantList alone = make(Procedure::APPCH, "N",
                                        {{.transition = "T", .pathTerminator = Record::PI, .fix = "A", .course = course,
                                          .distance = 5.0}})
                                       ->transitionPath("T");
        // The fix, 100 arc points and the fix again; with no next leg there is no course to
        // intercept.
        QCOMPARE(alone.size(), 102);
        QCOMPARE(at(alone, -1), origin);
    }

    void procedureTurnBeforeAnUnresolvedFix()
    {
        // Counts as another fix: bearing and distance 0, so both arcs collapse
        // onto the point at the leg's length.
        const auto appch = make(Procedure::APPCH, "N",
                                {{.transition = "T", .pathTerminator = Record::PI, .fix = "A", .course = 90,
                                  .distance = 5.0, .turnDirection = 0},
                                 {.transition = "T", .pathTerminator = Record::TF, .fix = "NOPE", .course = 90}});
        // Each call covers one message. The warning is expected twice, so both are needed, and a
        // missing one would fail the test.
        QTest::ignoreMessage(QtWarningMsg, "Cannot find FIX point \"NOPE\" for transition \"T\"");
        QTest::ignoreMessage(QtWarningMsg, "Cannot find FIX point \"NOPE\" for transition \"T\"");
        DebugLines debug;
        const QVariantList path = appch->transitionPath("T");
        // The PI leg's fix and its 100 arc points. The second leg adds nothing, as its fix has no
        // position.
        QCOMPARE(path.size(), 101);
        // With a distance of 0 the radius is 0 too, so the arc start is not pulled back from 5 NM
        // and each arc point falls on its centre.
        for (int i = 1; i < path.size(); ++i)
            VERIFY_NEAR(at(path, i), destination(origin, 5 * Nm, 90));
        // value() gives an empty string if fewer lines were written, so the comparison fails
        // instead of reading past the end.
        QCOMPARE(debug.lines().value(4), QString("0"));
    }

    void arcs()
    {
        // RF from the last point round the centre to the fix: 50 points and the fix.
        const QGeoCoordinate start = destination(origin, 2 * Nm, 0);
        const QGeoCoordinate end = destination(origin, 2 * Nm, 90);
        // These go into the shared database and stay there, so their codes must not clash with
        // those of initTestCase.
        addFix("RF0", start);
        addFix("RF1", end);
        const QVariantList path = make(Procedure::STAR, "R",
                                       {{.pathTerminator = Record::IF, .fix = "RF0"},
                                        {.pathTerminator = Record::RF, .fix = "RF1", .navaid = "A", .rho = 2.0}})
                                      ->transitionPath("ALL");
        // RF0, 50 arc points and RF1. The arc covers 90 degrees in steps of 1.8, so index 26, 25
        // steps after its start, lies at 45 degrees.
        QCOMPARE(path.size(), 52);
        VERIFY_NEAR(at(path, 1), onArc(origin, 2 * Nm, 0));
        VERIFY_NEAR(at(path, 26), onArc(origin, 2 * Nm, 45));
        QCOMPARE(at(path, -1), end);
        // On an empty path it draws its fix alone; without a centre nothing.
        QCOMPARE(make(Procedure::STAR, "R", {{.pathTerminator = Record::AF, .fix = "RF1", .navaid = "A"}})
                     ->transitionPath("ALL").size(), 1);
        QTest::ignoreMessage(QtWarningMsg, "Cannot find complementary point \"NOPE\" for transition \"ALL\"");
        // Only the IF leg's point remains: a missing centre drops the AF leg's fix as well as its
        // arc.
        QCOMPARE(make(Procedure::STAR, "R",
                      {{.pathTerminator = Record::IF, .fix = "RF0"},
                       {.pathTerminator = Record::AF, .fix = "RF1", .navaid = "NOPE"}})
                     ->transitionPath("ALL").size(), 1);
    }
};

// The class is declared in a source file, so the moc output has to be included here for its
// signals and slots to be defined.
NAVQUILL_TEST_MAIN(TestProcedurePath)
#include "tst_procedurepath.moc"
