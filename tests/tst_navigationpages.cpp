/*
 * Builds a small set of airports, runways, fixes, procedures and airway segments through
 * DatabaseBuilder and checks the HTML that Airport, Runway and Point make from it. QTest calls
 * init and cleanup around each test function and each data row, so each starts from the fixture
 * made anew and may add points of its own. Whole pages are compared with golden files, while finer
 * rules such as order, counts and link targets are checked on the text or on the anchors taken out
 * of it.
 */
#include "support/databasebuilder.h"
#include "support/golden.h"
#include "support/htmltext.h"
#include "support/testmain.h"

#include <QRegularExpression>

// The pages that read the store: the airport page, a runway's procedures
// block and a point's connections, over one small airport.
class TestNavigationPages : public QObject
{
    Q_OBJECT

    using Leg = DatabaseBuilder::Leg;

    // The four pointers below are borrowed from what this builder made, so use them only between
    // init and cleanup.
    std::unique_ptr<DatabaseBuilder> m_db;
    Airport* m_lfpg = nullptr;
    Runway* m_runway = nullptr;
    Point* m_urelo = nullptr;
    Point* m_pgs = nullptr;

private slots:
    void init()
    {
        m_db = std::make_unique<DatabaseBuilder>();
        DatabaseBuilder& db = *m_db;
        m_lfpg = db.airport("LFPG", {49.0097, 2.5478}, "Paris Charles de Gaulle", "LF", 392);
        // Two stations share kind 3 with one of kind 4 added between them, and kind 9 is there to
        // be left out.
        m_lfpg->addAtc(3, "De Gaulle Ground", 121.6f);
        m_lfpg->addAtc(4, "De Gaulle Tower", 118.65f);
        m_lfpg->addAtc(3, "De Gaulle Apron", 121.725f);
        m_lfpg->addAtc(9, "Unknown kind", 130.0f);
        m_runway = db.runway(m_lfpg, "09L", {49.0246, 2.5248}, "27R", {49.0266, 2.5617});
        // Only the 27R end gets an ILS, so the two ends of this runway differ.
        m_runway->setIls("27R", "GLE", 110.1f);
        db.runway(m_lfpg, "09R", {49.0203, 2.5130}, "27L", {49.0223, 2.5560}, 2, 60.0f);
        m_urelo = db.fix("URELO", {49.3, 2.2});
        m_pgs = db.vor("PGS", {49.1, 2.4});
        Point* bod = db.fix("BOD", {49.5, 2.0});
        // Both SIDs belong to RW09L and end at URELO. PGS1A is added before ABC2B, so the order
        // that connections() expects cannot come from the order of adding.
        db.procedure("LFPG", "PGS1A", Procedure::SID,
                     {{.transition = "RW09L", .fix = "PGS"}, {.transition = "RW09L", .fix = "URELO", .description = " E  "}});
        db.procedure("LFPG", "ABC2B", Procedure::SID, {{.transition = "RW09L", .fix = "URELO", .description = " E  "}});
        db.procedure("LFPG", "MOPAR1", Procedure::STAR,
                     {{.transition = "RW27R", .pathTerminator = Record::IF, .fix = "URELO"}, {.transition = "RW27R", .fix = "PGS"}});
        db.procedure("LFPG", "I27R", Procedure::APPCH, {{.transition = "I27R", .pathTerminator = Record::IF, .fix = "PGS", .routeType = 7}});
        db.segment(Segment::NONE, Segment::HIGH, m_urelo, m_pgs, "UN869", 195, 460);
        db.segment(Segment::FORWARD, Segment::DRCT, m_urelo, bod, "DCT");
        // This segment runs one way towards URELO, so seen from there it comes in, while the DCT
        // segment goes out.
        db.segment(Segment::FORWARD, Segment::LOW, bod, m_urelo, "A34");
    }

    void cleanup() { m_db.reset(); }

    void wholeAirportPage()
    {
        // An empty section name asks for the whole page, which needs no link back to itself.
        const QString page = m_lfpg->detailsHtml("", "METAR LFPG 121230Z 24012KT 9999 FEW020 15/09 Q1013 NOSIG");
        QCOMPARE(page, goldenText("airport/page.html", page));
        QVERIFY(!page.contains("Show all sections"));
        QVERIFY(!page.contains("Unknown kind")); // a type outside 0 to 6
    }

    void oneSection_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("file");
        QTest::newRow("metar") << "metar" << "airport/metar.html";
        QTest::newRow("runways") << "runways" << "airport/runways.html";
        QTest::newRow("atcs") << "atcs" << "airport/atcs.html";
        QTest::newRow("sidstars") << "sidstars" << "airport/sidstars.html";
        // Section names are matched with their case: "ATCS" gets the same golden page as a name
        // that does not exist.
        QTest::newRow("capitals") << "ATCS" << "airport/linkback.html";
        QTest::newRow("unknown") << "weather" << "airport/linkback.html";
    }

    void oneSection()
    {
        QFETCH(QString, section);
        QFETCH(QString, file);
        const QString page = m_lfpg->detailsHtml(section, QString());
        QCOMPARE(page, goldenText(file, page));
        // The first link of a single section leads to the airport itself, for unknown section
        // names too.
        QCOMPARE(htmlAnchors(page).first().second, QString("POINT>LFPG"));
        QVERIFY(htmlPlainText(page).startsWith(QChar(0xF0FE) + QString(" Show all sections for LFPG")));
    }

    void emptySections()
    {
        Airport* bare = m_db->airport("LFOB", {49.45, 2.11});
        const QString page = bare->detailsHtml("", "");
        // An empty report counts as one that has not arrived yet.
        QVERIFY(page.contains("<i>Loading METAR...</i>"));
        QVERIFY(!page.contains("<ul>"));
        QVERIFY(!page.contains("Runway"));
        QVERIFY(page.contains("<i>No ATCs for LFOB</i>"));
        QVERIFY(page.contains("<i>No procedures for LFOB</i>"));
        // A message in place of a report is shown and decodes to nothing.
        const QString message = bare->detailsHtml("metar", "No METAR available for LFOB.");
        QVERIFY(message.contains("<p>No METAR available for LFOB.</p>"));
        QVERIFY(!message.contains("<ul>"));
        // Kind 8 gives the airport a station that is not shown, so the page ends in an empty list
        // and not in the "No ATCs" message.
        bare->addAtc(8, "Odd", 123.0f);
        QVERIFY(bare->detailsHtml("atcs", "").endsWith("</h3><ul></ul></body>"));
    }

    void starsOnly()
    {
        Airport* lfpo = m_db->airport("LFPO", {48.72, 2.38});
        m_db->procedure("LFPO", "MOPA2W", Procedure::STAR, {{.pathTerminator = Record::IF, .fix = "URELO"}});
        m_db->procedure("LFPO", "BANOX1", Procedure::STAR, {{.pathTerminator = Record::IF, .fix = "PGS"}});
        const QString page = lfpo->detailsHtml("sidstars", "");
        // The two STARs share a single list item.
        QCOMPARE(page.count("<li>"), 1);
        QStringList links;
        for (const auto& anchor : htmlAnchors(page))
            links.append(anchor.second);
        // BANOX1 comes first although MOPA2W was added first. The filter drops links that are no
        // procedure, such as the one back to the airport.
        QCOMPARE(links.filter("PROCEDURE>"), QStringList({"PROCEDURE>LFPO/BANOX1", "PROCEDURE>LFPO/MOPA2W"}));
    }

    void runwayProcedures()
    {
        const QString block = m_runway->proceduresHtml();
        QCOMPARE(block, goldenText("runway/procedures.html", block));
        // The fixture has a STAR for RW27R only, so the 09L end has to say that it has none.
        QVERIFY(block.contains("<li>No STAR</li>"));
        // With no name at either end the block is an empty body, without any "No STAR" lines.
        Runway* plain = m_db->runway(m_lfpg, "", {49.0, 2.5}, "", {49.0, 2.52});
        QCOMPARE(plain->proceduresHtml(), QString("<body></body>"));
    }

    void connections()
    {
        const QString page = m_urelo->connectionsHtml();
        QCOMPARE(page, goldenText("point/connections.html", page));
        // The two-way airway is listed both ways, the direct segment not at all.
        QCOMPARE(page.count("UN869</a>"), 2);
        QVERIFY(!page.contains("DCT"));
        // Two SIDs end at URELO, yet this text may appear only once.
        QCOMPARE(page.count("Attached SID procedure"), 1);
        QVERIFY(page.indexOf("PROCEDURE>LFPG/ABC2B") < page.indexOf("PROCEDURE>LFPG/PGS1A"));
        Point* alone = m_db->fix("ALONE", {40.0, 1.0});
        QCOMPARE(alone->connectionsHtml(), QString("<body></body>"));
    }

    void outsideTextsShowAsText()
    {
        // Names, codes and the METAR come from files and the network.
        Airport* odd = m_db->airport("AT&T", {45.0, 5.0}, "AT&T <b>");
        odd->addAtc(4, "Tower <i>&", 118.1f);
        // Written raw, the quote would end the link attribute it stands in, and the rest would
        // become an attribute of its own. The search for EVIL below detects that.
        m_db->runway(odd, "0\" href=\"EVIL", {45.0, 5.0}, "<b>", {45.0, 5.03});
        const QString metar = QStringLiteral("A&B <i>");
        // Summary, page and tooltip are joined so that one set of checks covers all three.
        const QString html = odd->summaryHtml() + odd->detailsHtml("", metar) + odd->data(Point::Tooltip).toString();
        QVERIFY(!html.contains("AT&T <b>"));
        QVERIFY(!html.contains("<i>&"));
        QVERIFY(!html.contains("A&B <i>"));
        QVERIFY(!html.contains("\" href=\"EVIL"));
        // Read back as plain text, the characters must still be there, so dropping them instead of
        // escaping them fails too.
        const QString text = htmlPlainText(odd->detailsHtml("", metar));
        QVERIFY(text.contains("A&B <i>"));
        QVERIFY(text.contains("Tower <i>&"));
        QVERIFY(htmlPlainText(odd->summaryHtml()).contains("AT&T <b>"));
        // The targets come back from htmlAnchors with the ampersand decoded, so they are compared
        // with the plain code AT&T.
        for (const auto& anchor : htmlAnchors(odd->detailsHtml("atcs", metar) + odd->detailsHtml("runways", metar)))
            QVERIFY2(anchor.second.startsWith("POINT>AT&T") || anchor.second.startsWith("RUNWAY>AT&T/"),
                     qPrintable(anchor.second));

        // A decoded pair is escaped too: the report's own texts hold no markup,
        // but the labels and texts go through the same helper.
        const QString decoded = odd->detailsHtml("metar", "LFXX 121230Z 24012KT");
        // 24012KT splits into 240 degrees and 12 knots. The tags around the label must stay
        // markup.
        QVERIFY(decoded.contains("<li><b>Wind</b>: From 240° true at 12 kt</li>"));
    }
};

// Q_OBJECT is used in a .cpp file here, so the moc output has to be included below the class.
NAVQUILL_TEST_MAIN(TestNavigationPages)
#include "tst_navigationpages.moc"
