/*
 * Exercises one plan entry through its typed getters, its Qt properties and its item-model roles,
 * and pins the values that each of them returns. Qt Test runs the private slots as tests, and a
 * slot with a matching _data slot runs once per row of that table. Tests that need points create
 * their own DatabaseBuilder and wrap its points in Waypoint objects, so they share no state. Where
 * the result depends on a neighbour, as with altitude limits or the airway of a leg, the waypoints
 * go into a WaypointList first.
 */
#include "airplane/airplane.h"
#include "flightplan/flightplan.h"
#include "flightplan/waypoint.h"
#include "flightplan/waypointlist.h"
#include "support/databasebuilder.h"
#include "support/testmain.h"
#include "utility/unit.h"

#include <QFile>
#include <QMetaEnum>

// One plan entry: its values, texts, edits and constraints.
class TestWaypoint : public QObject
{
    Q_OBJECT

private:
    // Looks the property up by name at run time. An unknown name gives an invalid QVariant, which
    // converts to 0 or an empty string, so spelling matters most where those are the expected
    // values.
    static QVariant property(const Waypoint& w, const char* name) { return w.property(name); }

private slots:
    void newWaypointValues()
    {
        DatabaseBuilder db;
        const Waypoint w(db.fix("URELO", {48.0, 2.0}));
        // An altitude that was never set is -1 in altitudeValue(), but the property and the level
        // show it as 0.
        QCOMPARE(property(w, "altitude").toInt(), 0);
        QCOMPARE(w.altitudeValue(), -1);
        QCOMPARE(property(w, "level").toInt(), 0);
        QCOMPARE(property(w, "top").toString(), QString());
        QCOMPARE(property(w, "altitudeIcon").toString(), QString());
        QCOMPARE(property(w, "iasString").toString(), QString());
        // Before any computation these properties hold out-of-range markers instead of 0, because
        // 0 could be a real temperature, altitude difference or slope.
        QCOMPARE(property(w, "temperature").toInt(), -274);
        QCOMPARE(property(w, "altDiff").toInt(), 100001);
        QCOMPARE(property(w, "slope").toDouble(), 5001.0);
        QCOMPARE(property(w, "verticalSpeed").toInt(), 5001);
        QCOMPARE(property(w, "headingToNext").toInt(), -1);
        QCOMPARE(property(w, "next").toString(), QString());
        QCOMPARE(property(w, "code").toString(), QString("URELO"));
        QCOMPARE(w.data(Waypoint::Altitude).toString(), QString());
        // A waypoint that is in no list counts as the first one, yet its tooltip heading below
        // calls it the arrival.
        QCOMPARE(w.data(Waypoint::IsFirst).toBool(), true);
        QCOMPARE(w.data(Point::Code).toString(), QString("URELO"));
        QVERIFY(!w.data(Point::Tooltip).toString().isEmpty());
        QVERIFY(w.data(Waypoint::ToolTip).toString().startsWith("<body><h1>Arrival URELO"));
        QCOMPARE(w.phaseString(true, true), QString("---"));
        QCOMPARE(w.topString(false, false), QString());
        // Subtracting the offset leaves out inherited properties, so 39 counts only those Waypoint
        // declares itself. Adding or removing one means changing this number.
        QCOMPARE(w.metaObject()->propertyCount() - w.metaObject()->propertyOffset(), 39);
    }

    void level_data()
    {
        QTest::addColumn<int>("feet");
        QTest::addColumn<int>("level");
        // Levels are hundreds of feet rounded to the nearest: 34.50 becomes 35, while 34.49
        // becomes 34.
        QTest::newRow("3450") << 3450 << 35;
        QTest::newRow("3449") << 3449 << 34;
        QTest::newRow("0") << 0 << 0;
    }

    void level()
    {
        QFETCH(int, feet);
        QFETCH(int, level);
        DatabaseBuilder db;
        Waypoint w(db.fix("A", {48.0, 2.0}));
        w.setAltitude(feet, false);
        QCOMPARE(w.level(), level);
    }

    void setData_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("altitude");
        QTest::addColumn<int>("ias");
        // The waypoint starts at 35000 ft without speed.
        QTest::newRow("FL350") << int(Waypoint::Altitude) << "FL350" << 35000 << 0;
        // The FL prefix is case-sensitive. Text that cannot be read stores 0 and does not keep the
        // earlier 35000.
        QTest::newRow("fl350") << int(Waypoint::Altitude) << "fl350" << 0 << 0;
        QTest::newRow("FL 100") << int(Waypoint::Altitude) << "FL 100" << 10000 << 0;
        QTest::newRow("12 000ft") << int(Waypoint::Altitude) << "12 000ft" << 12000 << 0;
        // Empty text clears the altitude to -1, which differs from the 0 stored for unreadable
        // text.
        QTest::newRow("empty") << int(Waypoint::Altitude) << "" << -1 << 0;
        // The number is larger than a 32-bit int can hold (2147483647), so it ends as 0 and not as
        // a wrapped value.
        QTest::newRow("beyond int") << int(Waypoint::Altitude) << "99999999999" << 0 << 0;
        // A decimal comma is accepted. Mach is converted at the waypoint's own altitude, hence the
        // 35000 in the expected value.
        QTest::newRow("M0,78") << int(Waypoint::IndicatedAirSpeed) << "M0,78" << 35000
                               << Unit::convertMachToIas(0.78, 35000);
        QTest::newRow("250kts") << int(Waypoint::IndicatedAirSpeed) << "250kts" << 35000 << 250;
        // A small bare number is taken as Mach even without the M prefix.
        QTest::newRow("4") << int(Waypoint::IndicatedAirSpeed) << "4" << 35000 << Unit::convertMachToIas(4.0, 35000);
        QTest::newRow("-250") << int(Waypoint::IndicatedAirSpeed) << "-250" << 35000 << 0;
        QTest::newRow("nan") << int(Waypoint::IndicatedAirSpeed) << "nan" << 35000 << 0;
        QTest::newRow("inf") << int(Waypoint::IndicatedAirSpeed) << "inf" << 35000 << 0;
        QTest::newRow("text") << int(Waypoint::IndicatedAirSpeed) << "fast" << 35000 << 0;
    }

    void setData()
    {
        QFETCH(int, role);
        QFETCH(QString, text);
        QFETCH(int, altitude);
        QFETCH(int, ias);
        DatabaseBuilder db;
        Waypoint w(db.fix("A", {48.0, 2.0}));
        w.setAltitude(35000, false);
        // The result is true even for rows with unreadable text: it tells that the role can be
        // edited, not that the text was understood.
        QVERIFY(w.setData(role, text));
        QCOMPARE(w.altitudeValue(), altitude);
        QCOMPARE(w.ias(), ias);
    }

    void setDataOfOtherRoles()
    {
        DatabaseBuilder db;
        Waypoint w(db.fix("A", {48.0, 2.0}));
        QVERIFY(w.setData(Waypoint::Comment, " a, b "));
        QCOMPARE(w.comment(), QString(" a, b "));
        // Roles that cannot be edited return false and leave the waypoint unchanged, as the empty
        // runway end below confirms.
        QVERIFY(!w.setData(Waypoint::RunwayEnd, "27L"));
        QVERIFY(!w.setData(Waypoint::ProcedureUID, "LFPG/X"));
        QVERIFY(!w.setData(Point::Code, "B"));
        QCOMPARE(w.runwayEnd(), QString());
    }

    void coordinatePoint_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("texts");
        // The code holds degrees times 10000, padded to six digits for latitude and seven for
        // longitude: 2.3522 becomes 0023522.
        QTest::newRow("north east") << 48.8566 << 2.3522 << "488566N0023522E"
                                    << QStringList{"48.85660N", " 2.35220E", "N 48.85660", "E 2.35220"};
        QTest::newRow("south west") << -33.9 << -151.2 << "339000S1512000W"
                                    << QStringList{"33.90000S", " 151.20000W", "S 33.90000", "W 151.20000"};
        // Longitude zero has no hemisphere letter in the texts, only a degree sign, but the code
        // still needs a letter and uses W.
        QTest::newRow("greenwich") << 10.0 << 0.0 << "100000N0000000W"
                                   << QStringList{"10.00000N", " 0.00000\u00B0", "N 10.00000", "0.00000\u00B0"};
    }

    void coordinatePoint()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, code);
        QFETCH(QStringList, texts);
        DatabaseBuilder db;
        // For a COORD point code() is built from the position, while rawCode() keeps the stored
        // identifier.
        const Waypoint w(db.point(Point::COORD, {latitude, longitude}, "WPT", "*", "*"));
        QCOMPARE(w.code(), code);
        QCOMPARE(w.rawCode(), QString("WPT"));
        QCOMPARE((QStringList{w.latitudeShort(), w.longitudeShort(), w.latitudeShortRte(), w.longitudeShortRte()}),
                 texts);
    }

    void setAltitude_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("minalt");
        QTest::addColumn<int>("maxalt");
        QTest::addColumn<int>("nextMinalt");
        QTest::addColumn<int>("nextMaxalt");
        QTest::addColumn<int>("feet");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<int>("expected");
        // Phase -1 means that no next waypoint is created. The limits contradict each other here:
        // 9000 is below the minimum of 10000, yet the maximum decides and the result is 8000.
        QTest::newRow("last: max wins over min") << -1 << 10000 << 8000 << -1 << -1 << 9000 << true << 8000;
        QTest::newRow("below min") << 0 << 5000 << -1 << -1 << -1 << 4000 << true << 5000;
        QTest::newRow("above max") << 0 << -1 << 5000 << -1 << -1 << 6000 << true << 5000;
        QTest::newRow("no constraints applied") << 0 << 5000 << -1 << -1 << -1 << 4000 << false << 4000;
        QTest::newRow("climb under next max") << int(Waypoint::CLB) << -1 << -1 << -1 << 6000 << 7000 << true << 6000;
        QTest::newRow("climb, not applied") << int(Waypoint::CLB) << -1 << -1 << -1 << 6000 << 7000 << false << 7000;
        QTest::newRow("initial under next max") << int(Waypoint::INI) << -1 << -1 << -1 << 6000 << 7000 << true << 6000;
        // The waypoint's own maximum of 9000 takes the place of the next one's 6000, so 7000
        // stays.
        QTest::newRow("climb with own max") << int(Waypoint::CLB) << -1 << 9000 << -1 << 6000 << 7000 << true << 7000;
        QTest::newRow("descent over next min") << int(Waypoint::DES) << -1 << -1 << 6000 << -1 << 5000 << true << 6000;
        QTest::newRow("approach over next min") << int(Waypoint::APP) << -1 << -1 << 6000 << -1 << 5000 << true << 6000;
        // Either neighbour limit would change 7000 if it were used, so this row shows that cruise
        // ignores both.
        QTest::newRow("cruise keeps") << int(Waypoint::CRU) << -1 << -1 << 8000 << 6000 << 7000 << true << 7000;
        QTest::newRow("no phase keeps") << 0 << -1 << -1 << 8000 << 6000 << 7000 << true << 7000;
    }

    void setAltitude()
    {
        QFETCH(int, phase);
        QFETCH(int, minalt);
        QFETCH(int, maxalt);
        QFETCH(int, nextMinalt);
        QFETCH(int, nextMaxalt);
        QFETCH(int, feet);
        QFETCH(bool, apply);
        QFETCH(int, expected);
        DatabaseBuilder db;
        WaypointList list;
        auto* w = new Waypoint(db.fix("A", {48.0, 2.0}));
        list.insert(0, w);
        if (phase >= 0) {
            auto* next = new Waypoint(db.fix("B", {48.0, 3.0}));
            next->setMinalt(nextMinalt);
            next->setMaxalt(nextMaxalt);
            list.insert(1, next);
        }
        // Phase and limits must be set before the altitude, since setAltitude() applies them at
        // the moment of the call. The -1 marker becomes phase 0 here.
        w->setPhase(qMax(phase, 0));
        w->setMinalt(minalt);
        w->setMaxalt(maxalt);
        w->setAltitude(feet, apply);
        QCOMPARE(w->altitudeValue(), expected);
        list.clear();
    }

    void setSpeed()
    {
        DatabaseBuilder db;
        Waypoint w(db.fix("A", {48.0, 2.0}));
        w.setAltitude(10000, false);
        w.setMaxias(250);
        // Without constraints the maximum of 250 is ignored and 290.4 is only rounded to 290. With
        // them, 290.5 is cut to 250.
        w.setSpeed(290.4, false);
        QCOMPARE(w.ias(), 290);
        w.setSpeed(290.5, true);
        QCOMPARE(w.ias(), 250);
        // A value this small is Mach, converted at the 10000 ft set above.
        w.setSpeed(0.5, false);
        QCOMPARE(w.ias(), Unit::convertMachToIas(0.5, 10000));
    }

    void airwayOfTheLeg_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("airway");
        QTest::newRow("LOW") << int(Segment::LOW) << "UN1";
        QTest::newRow("HIGH") << int(Segment::HIGH) << "UN1";
        // Only LOW and HIGH segments show their name as the airway. The other types read DRCT,
        // while route() and the Airway role still give UN1.
        QTest::newRow("TRACK") << int(Segment::TRACK) << "DRCT";
        QTest::newRow("PROC") << int(Segment::PROC) << "DRCT";
        QTest::newRow("DRCT") << int(Segment::DRCT) << "DRCT";
    }

    void airwayOfTheLeg()
    {
        QFETCH(int, type);
        QFETCH(QString, airway);
        DatabaseBuilder db;
        Point* a = db.fix("A", {48.0, 2.0});
        Point* b = db.fix("B", {48.0, 3.0});
        db.segment(Segment::FORWARD, type, a, b, "UN1");
        WaypointList list;
        list.insert(0, new Waypoint(a));
        list.insert(1, new Waypoint(b));
        list.at(0)->compute(nullptr, nullptr, nullptr, 450, Airplane());
        QCOMPARE(list.at(0)->airway(), airway);
        QCOMPARE(list.at(0)->route(), QString("UN1"));
        QCOMPARE(list.at(0)->data(Waypoint::Airway).toString(), QString("UN1"));
        // The second waypoint sees the same leg from its end, so its inbound airway must match the
        // outbound airway of the first.
        QCOMPARE(list.at(1)->inAirway(), airway);
        QCOMPARE(list.at(0)->nextCode(), QString("B"));
        list.clear();
    }

    void roleNumbersAndNames()
    {
        QString text;
        const QHash<int, QByteArray> names = Flightplan().roleNames();
        // QHash has no defined order, so the keys are sorted to make the text comparable with the
        // golden file.
        QList<int> roles = names.keys();
        std::sort(roles.begin(), roles.end());
        // Each line holds the number as six lower-case hex digits and then the name, so Comment
        // starts with 0xa1000b.
        for (int role : std::as_const(roles))
            text += QStringLiteral("0x%1 %2\n").arg(role, 6, 16, QLatin1Char('0')).arg(QString(names.value(role)));
        QFile golden(NAVQUILL_TEST_DATA "/flightplan/roles.txt");
        QVERIFY(golden.open(QIODevice::ReadOnly | QIODevice::Text));
        QCOMPARE(text, QString::fromUtf8(golden.readAll()));
        // Fixed numbers catch a role inserted in the middle of the enum, which would shift the
        // ones after it.
        QCOMPARE(int(Waypoint::Comment), 0xA1000B);
        QCOMPARE(int(Waypoint::Path), 0xA1001A);
        QCOMPARE(QMetaEnum::fromType<Waypoint::Roles>().keyCount(), 28);
    }
};

// The moc include comes after the class because Q_OBJECT is used in a .cpp file, and the generated
// code needs the full class definition.
NAVQUILL_TEST_MAIN(TestWaypoint)
#include "tst_waypoint.moc"
