/*
 * Sets speeds, phases, altitudes and comments on the waypoints of small plans and looks for
 * expected fragments in their descriptions. tooltipHtml describes the waypoint itself and
 * nextLegHtml the leg to the following one, while descriptionTxt and descriptionKml give such
 * details as plain text and for map placemarks. RichPlan holds both the store and the plan, and
 * init replaces it for each test. The last tests check that the KML ids are valid XML names and
 * that the links in the text use them.
 */
#include "flightplan/flightplan.h"
#include "items/baseitem.h"
#include "support/richplan.h"
#include "support/testmain.h"
#include "utility/settings.h"

#include <QRegularExpression>

#include <memory>

// The waypoint's details blocks, their plain and KML forms.
class TestWaypointTexts : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RichPlan> m_rich;

    Flightplan& plan() { return m_rich->plan(); }
    DatabaseBuilder& db() { return m_rich->db(); }

    // A plan through the points without profile: the legs only.
    void makePlan(const QStringList& uids)
    {
        for (const QString& uid : uids)
            plan().append(uid, false);
        plan().update(false, false);
    }

    // The whole line with its closing break, so a value with more text behind it does not match.
    static QString item(const QString& label, const QString& value)
    {
        return "<b>" + label + "</b>: " + value + "<br/>";
    }

    static QString glyphValue(char16_t glyph, const QString& text) { return BaseItem::glyph(glyph) + " " + text; }

private slots:
    void init()
    {
        Settings::instance()->clear();
        Settings::setBool("flightplan/autocompute", false);
        m_rich = std::make_unique<RichPlan>();
    }

    void cleanup() { m_rich.reset(); }

    void airportSpeedNotes()
    {
        makePlan({"LFPG", "LF/ENRT/OPALE", "EGLL"});
        // Both airports get the same phase and the same speed, so the different notes, V2 for the
        // departure and VAT for the arrival, follow from their place in the plan.
        for (int row : {0, 2}) {
            plan().at(row)->setPhase(Waypoint::INI);
            plan().at(row)->setSpeed(160, false);
        }
        QVERIFY(plan().at(0)->tooltipHtml().contains(
            item("IAS", glyphValue(0xF625, "160kts (V2 145kts for Test jet)"))));
        QVERIFY(plan().at(2)->tooltipHtml().contains(
            item("IAS", glyphValue(0xF625, "160kts (VAT 138kts for Test jet)"))));
        QVERIFY(plan().at(0)->tooltipHtml().startsWith("<body><h1>Departure LFPG <img"));
        QVERIFY(plan().at(2)->tooltipHtml().startsWith("<body><h1>Arrival EGLL <img"));
        QVERIFY(plan().at(0)->tooltipHtml().contains(item("State", "Initial climb")));
    }

    void fixWithoutTrueAirspeed()
    {
        makePlan({"LFPG", "LF/ENRT/OPALE", "EGLL"});
        plan().at(1)->setSpeed(250, false);
        // With a true airspeed of 0 the brackets keep the labels TAS and GS but leave out the
        // numbers.
        QCOMPARE(plan().at(1)->tas(), 0);
        QVERIFY(plan().at(1)->tooltipHtml().contains(item("IAS", glyphValue(0xF625, "250kts (TAS , GS )"))));
        QVERIFY(plan().at(1)->tooltipHtml().startsWith("<body><h1>Waypoint OPALE "));
    }

    void airTemperature_data()
    {
        QTest::addColumn<int>("altitude");
        QTest::addColumn<bool>("shown");
        // One foot decides. In the standard atmosphere 0 °C lies near this height: 15 - 7.565 x
        // 1.98 is about 0.02 °C. The pressure item is present on either side.
        QTest::newRow("7564 ft") << 7564 << false;
        QTest::newRow("7565 ft") << 7565 << true;
    }

    void airTemperature()
    {
        QFETCH(int, altitude);
        QFETCH(bool, shown);
        makePlan({"LFPG", "LF/ENRT/OPALE", "EGLL"});
        plan().at(1)->setAltitude(altitude, false);
        plan().update(false, false);
        QCOMPARE(plan().at(1)->tooltipHtml().contains("<b>Air temp.</b>"), shown);
        QVERIFY(plan().at(1)->tooltipHtml().contains("<b>Air press.</b>"));
    }

    void noAltitude()
    {
        makePlan({"LFPG", "LF/ENRT/OPALE", "EGLL"});
        QCOMPARE(plan().at(1)->altitudeValue(), -1);
        // -274 °C is below 0: the item stays, with no value.
        QVERIFY(plan().at(1)->tooltipHtml().contains(item("Air temp.", glyphValue(0xF2CA, ""))));
        // With -1 as the altitude value, meaning none is set, the altitude line is left out
        // altogether, unlike the temperature line.
        QVERIFY(!plan().at(1)->tooltipHtml().contains("<b>Altitude</b>"));
    }

    void lastNextLegIsEmpty()
    {
        makePlan({"LFPG", "EGLL"});
        // The last waypoint still gives a complete body with nothing in it, not an empty string.
        QCOMPARE(plan().at(1)->nextLegHtml(), QString("<body></body>"));
        QVERIFY(plan().at(0)->nextLegHtml().startsWith("<body><h2>Next waypoint</h2><b>Code</b>: <img"));
    }

    void flyAt_data()
    {
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("value");
        QTest::newRow("level") << 10000 << "FL100";
        // The difference is next minus current, 7000 - 10000 = -3000 ft, and the level row shows
        // none. Both altitudes lie above the transition altitude of 5000 ft set in the test, hence
        // flight levels: 7000 / 100 = FL70.
        QTest::newRow("3000 below") << 7000 << "FL70 (-3000ft)";
    }

    void flyAt()
    {
        QFETCH(int, next);
        QFETCH(QString, value);
        Settings::setInt("units/transitionAltitude", 5000);
        makePlan({"LFPG", "LF/ENRT/OPALE", "LF/ENRT/ABNUR", "EGLL"});
        plan().at(1)->setAltitude(10000, false);
        plan().at(2)->setAltitude(next, false);
        plan().update(false, false);
        QVERIFY2(plan().at(1)->nextLegHtml().contains(item("Fly at", value)), qPrintable(plan().at(1)->nextLegHtml()));
    }

    void slopeOrVerticalSpeed_data()
    {
        QTest::addColumn<int>("ias");
        QTest::addColumn<QString>("label");
        // Feet per minute depend on how long the leg takes, so without a speed only the slope is
        // given for the descent from 10000 to 7000 ft.
        QTest::newRow("no speed") << 0 << "<b>Slope</b>: ";
        QTest::newRow("speed") << 250 << "<b>Vertical speed</b>: ";
    }

    void slopeOrVerticalSpeed()
    {
        QFETCH(int, ias);
        QFETCH(QString, label);
        makePlan({"LFPG", "LF/ENRT/OPALE", "LF/ENRT/ABNUR", "EGLL"});
        plan().at(1)->setAltitude(10000, false);
        plan().at(2)->setAltitude(7000, false);
        plan().at(1)->setSpeed(ias, false);
        plan().update(false, false);
        const QString html = plan().at(1)->nextLegHtml();
        QVERIFY2(html.contains(label), qPrintable(html));
        if (ias != 0)
            QVERIFY(html.contains(QRegularExpression("ft/min \\(-?\\d+\\.\\d°\\)")));
    }

    // A comment from a shared plan file is shown as text, never as a link.
    void commentIsText()
    {
        makePlan({"LFPG", "LF/ENRT/OPALE", "EGLL"});
        plan().at(1)->setComment("<a href=\"http://x.example\">click</a> & more");
        const QString html = plan().at(1)->tooltipHtml();
        QVERIFY(html.contains(item("Comment", "&lt;a href=&quot;http://x.example&quot;&gt;click&lt;/a&gt; &amp; more")));
        QVERIFY(!html.contains("<a href=\"http"));
        // Plain text keeps the characters as typed, since nothing there reads them as markup;
        // escaping belongs to the HTML form.
        QVERIFY(plan().at(1)->descriptionTxt().contains("Comment: <a href=\"http://x.example\">click</a> & more"));
        QVERIFY(!plan().at(1)->descriptionKml().contains("<a href=\"http"));
    }

    void plainText()
    {
        makePlan({"LFPG", "LF/ENRT/OPALE", "EGLL"});
        const QString text = plan().at(1)->descriptionTxt();
        QVERIFY(text.startsWith("Waypoint OPALE"));
        QVERIFY(text.contains("More info: for FIX OPALE"));
        QVERIFY(text.contains("Next waypoint\nCode: EGLL"));
        QVERIFY(!text.contains('<'));
    }

    // Balloon links name the placemark of the point: coordinate points and
    // renamed duplicates included.
    void kmlLinks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("id");
        // Latitude takes six digits and longitude seven, with four decimals and no point: 48.8566
        // gives 488566N and 2.35222 gives 0023522E. The leading underscore is there because an XML
        // name cannot start with a digit.
        QTest::newRow("coordinate north east") << "coordinate" << "_488566N0023522E";
        QTest::newRow("coordinate south west") << "south" << "_339000S1512000W";
        // The store names this point URELO_1 while its placemark is URELO_2, so a link built from
        // the uid would miss it.
        QTest::newRow("renamed duplicate") << "duplicate" << "URELO_2";
    }

    void kmlLinks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, id);
        QString uid;
        if (kind == "coordinate") {
            uid = Database::instance()->getOrAddCoordPointUid(QGeoCoordinate(48.8566, 2.35222));
            QCOMPARE(uid, QString("48.8566;2.35222"));
        } else if (kind == "south") {
            uid = Database::instance()->getOrAddCoordPointUid(QGeoCoordinate(-33.9, -151.2));
        } else {
            db().fix("URELO", {48.0, 2.0});
            Point* second = db().fix("URELO", {48.5, 2.2});
            uid = second->uid();
            QCOMPARE(uid, QString("LF/ENRT/URELO_1"));
        }
        db().keep(Database::point(uid, false));
        QStringList uids{"LFPG", uid, "EGLL"};
        // The first URELO goes in ahead of the second, which moves to row 2.
        if (kind == "duplicate")
            uids.insert(1, "LF/ENRT/URELO");
        makePlan(uids);
        const int row = kind == "duplicate" ? 2 : 1;
        QCOMPARE(plan().at(row)->kmlId(), id);
        const QString own = plan().at(row)->descriptionKml();
        QVERIFY(own.contains("href=\"#" + id + ";balloonFlyto\""));
        QVERIFY(own.contains("href=\"#" + id + ";balloonFlyto>\""));
        // The waypoint before links to this one too, as its next waypoint.
        const QString before = plan().at(row - 1)->descriptionKml();
        QVERIFY(before.contains("href=\"#" + id + ";balloonFlyto\""));
        // The in-app link forms, font tags and images have no use in a placemark balloon and must
        // be gone.
        for (const QString& text : {own, before}) {
            QVERIFY(!text.contains("POINT>"));
            QVERIFY(!text.contains("SELECT>"));
            QVERIFY(!text.contains("<font"));
            QVERIFY(!text.contains("<img"));
        }
    }

    void kmlIdsAreXmlNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("id");
        QTest::newRow("plain") << "URELO" << "URELO";
        QTest::newRow("digit first") << "1ABC" << "_1ABC";
        QTest::newRow("colon") << "A:B" << "A_B";
        // The letter is replaced by an underscore, which is already a valid first character, so no
        // second one is added. A digit or a dash is allowed later in a name, so those are kept
        // behind an added underscore.
        QTest::newRow("outside ASCII") << "\u0141OD" << "_OD";
        QTest::newRow("dash first") << "-X" << "_-X";
    }

    void kmlIdsAreXmlNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, id);
        db().fix(code, {47.0, 3.0}, "ZZ");
        makePlan({"LFPG", "ZZ/ENRT/" + code, "EGLL"});
        QCOMPARE(plan().at(1)->kmlId(), id);
    }
};

NAVQUILL_TEST_MAIN(TestWaypointTexts)
#include "tst_waypointtexts.moc"
