/*
 * Builds procedures from hand-written legs and checks what they derive from them: transitions,
 * entry and exit points, runway, HTML, the stream format and, at the end, the lookups of the
 * shared Database. Procedures from make() are never added to the store; only their fixes are
 * resolved there, against the points that initTestCase() put in. Expected texts are fixed values
 * or stored golden files. An expected warning has to be announced before the call that prints it,
 * once for each time it is printed. The tests share one database, so the one that clears it runs
 * last.
 */
#include "database/database.h"
#include "items/point.h"
#include "items/procedure.h"
#include "items/record.h"
#include "support/databasebuilder.h"
#include "support/golden.h"
#include "support/htmltext.h"
#include "support/testmain.h"

#include <QDataStream>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

namespace {


using Leg = DatabaseBuilder::Leg;

// The caller owns the procedure and the store does not know it. Legs are numbered 10, 20, 30 by
// position; recordRoundTrip() looks for that first 10 in the bytes.
std::unique_ptr<Procedure> make(int type, const QString& name, const QList<Leg>& legs,
                                const QString& terminal = QStringLiteral("LFBO"))
{
    auto procedure = std::make_unique<Procedure>(name, terminal, type);
    for (int i = 0; i < legs.size(); ++i)
        procedure->addRecord(DatabaseBuilder::record(legs.at(i), 10 * (i + 1)));
    return procedure;
}

QStringList fixesOf(const QList<Record>& records)
{
    QStringList fixes;
    for (const Record& r : records)
        fixes << r.fix();
    return fixes;
}

QStringList uidsOf(const QList<Point*>& points)
{
    QStringList uids;
    for (const Point* p : points)
        uids << p->uid();
    return uids;
}

QStringList uidsOf(const QList<Procedure*>& procedures)
{
    QStringList uids;
    for (const Procedure* p : procedures)
        uids << p->uid();
    return uids;
}

} // namespace

// Qt Test runs the slots in the order they are declared. A new test that needs the points has to
// stand before storeLookups(), which leaves the store empty.
class TestProcedure : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseBuilder> db;
    Point* airport = nullptr;

    // An approach with a missed approach point C in its common part.
    std::unique_ptr<Procedure> approach()
    {
        // Legs that name no transition belong to "ALL". The "M" in the third place of C's
        // description starts the missed approach, so C, CA and HM are its legs. The first two legs
        // have route type 7 and form the approach transition ABC, whose IF leg is the entry; A is
        // an IF leg too, but of type 12, and is no entry.
        return make(Procedure::APPCH, "I27L",
                    {{.transition = "ABC", .pathTerminator = Record::IF, .fix = "ABC", .routeType = 7},
                     {.transition = "ABC", .pathTerminator = Record::TF, .fix = "B", .routeType = 7},
                     {.pathTerminator = Record::IF, .fix = "A", .description = "   I", .routeType = 12},
                     {.pathTerminator = Record::TF, .fix = "B", .description = "   F", .routeType = 12,
                      .altitudeDescription = 3, .altitude1 = 2000, .altitude2 = 3000},
                     {.pathTerminator = Record::TF, .fix = "C", .description = "  M ", .routeType = 12},
                     {.pathTerminator = Record::CA, .course = 270, .routeType = 25, .altitudeDescription = 0,
                      .altitude1 = 3000},
                     {.pathTerminator = Record::HM, .fix = "E", .course = 90, .distance = 1.0,
                      .turnDirection = 0, .routeType = 25, .isTime = 1}});
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<DatabaseBuilder>();
        airport = db->airport("LFBO", {43.6, 1.37}, "TOULOUSE BLAGNAC");
        // One position serves for all, since the tests find these points by UID, such as
        // "LF/ENRT/A". "NOPE" and "<u>" are not among them, which makes them the unresolved fixes
        // of later tests.
        for (const char* code : {"A", "B", "C", "E", "ABC", "XYZ", "<i>"})
            db->fix(code, {43.0, 1.0}, "LF", "ENRT");
    }

    void identity()
    {
        const Procedure p("XYZ1A", "ABCD", Procedure::SID);
        QCOMPARE(p.uid(), QString("ABCD/XYZ1A"));
        QCOMPARE(p.name(), QString("XYZ1A"));
        QCOMPARE(p.terminal(), QString("ABCD"));
        QCOMPARE(p.type(), 1);
        QCOMPARE(p.search(), QString("nosearch"));
        QCOMPARE(p.itemType(), 0);
        QCOMPARE(p.minzoom(), 0.0);
        QVERIFY(!p.bounding().isValid());
        QVERIFY(p.isTerminal("ABCD"));
        QVERIFY(!p.isTerminal("abcd"));
        QVERIFY(!p.isTerminal("ABC"));
        // The type is kept in a signed byte: 300 is cut to the largest value, 127, with a warning,
        // and does not wrap round to 44.
        QTest::ignoreMessage(QtWarningMsg, "Check int8_t failed (too big)!");
        QCOMPARE(Procedure("N", "T", 300).type(), 127);
    }

    void typeNames()
    {
        QCOMPARE(Procedure::typeToString(0), QString("Unknown procedure type"));
        QCOMPARE(Procedure::typeToString(1), QString("SID"));
        QCOMPARE(Procedure::typeToString(2), QString("STAR"));
        QCOMPARE(Procedure::typeToString(3), QString("APPCH"));
        QCOMPARE(Procedure::typeToString(4), QString("Unknown procedure type"));
        QCOMPARE(Procedure::typeFromString("APPCH"), Procedure::APPCH);
        QCOMPARE(Procedure::typeFromString("STAR"), Procedure::STAR);
        // Names are compared with case, and an unknown one gives UNKNOWN with a warning. Numbers
        // without a named type, 0 and 4 here, share one text and have no icon.
        QTest::ignoreMessage(QtWarningMsg, "Unknown procedure type \"sid\"");
        QCOMPARE(Procedure::typeFromString("sid"), Procedure::UNKNOWN);
        QCOMPARE(Procedure::typeIconHtml(0), QString());
        QCOMPARE(Procedure::typeIconHtml(4), QString());
        QCOMPARE(Procedure::typeIconHtml(2), BaseItem::glyph(0xE097));
        QCOMPARE(Procedure::typeIconHtml(1), BaseItem::glyph(0xE098));
        QCOMPARE(Procedure::typeIconHtml(3), BaseItem::glyph(0xF5AF));
    }

    void terminalPoint()
    {
        // A terminal that is not in the store has to give null without a word; with this line any
        // warning fails the test.
        QTest::failOnWarning(QRegularExpression(".*"));
        QCOMPARE(Procedure("N", "LFBO", 1).terminalPoint(), airport);
        QCOMPARE(Procedure("N", "ZZZZ", 1).terminalPoint(), nullptr);
    }

    void transitions_data()
    {
        QTest::addColumn<QStringList>("legs");
        QTest::addColumn<QStringList>("transitions");
        QTest::addColumn<QString>("defaultTransition");
        // Each transition is listed once, in the order of its first leg. The default is "ALL" when
        // there is one, else the only transition, else empty: two runways give no default.
        QTest::newRow("with ALL") << QStringList{"RW27L", "RW27L", "ALL", "ABC"} << QStringList{"RW27L", "ALL", "ABC"}
                                  << "ALL";
        QTest::newRow("runways only") << QStringList{"RW27L", "RW09R"} << QStringList{"RW27L", "RW09R"} << "";
        QTest::newRow("one") << QStringList{"ABC", "ABC"} << QStringList{"ABC"} << "ABC";
        QTest::newRow("none") << QStringList{} << QStringList{} << "";
    }

    void transitions()
    {
        QFETCH(QStringList, legs);
        QFETCH(QStringList, transitions);
        QFETCH(QString, defaultTransition);
        QList<Leg> fields;
        for (const QString& t : legs)
            fields.append({.transition = t});
        const auto p = make(Procedure::SID, "X", fields);
        QCOMPARE(p->transitions(), transitions);
        QCOMPARE(p->defaultTransition(), defaultTransition);
    }

    void recordsStopWhilePointUidsSkip()
    {
        const auto p = approach();
        // records() stops at the missed approach point: of the legs A, B, C, CA and HM it gives A
        // and B.
        QCOMPARE(fixesOf(p->records("ALL", false)), (QStringList{"A", "B"}));
        QCOMPARE(fixesOf(p->records("ALL", true)), (QStringList{"A", "B", "C", "", "E"}));
        QCOMPARE(fixesOf(p->allRecords(false)), (QStringList{"ABC", "B", "A", "B"}));
        QCOMPARE(p->allRecords(true).size(), 7);
        // pointUids() only leaves C out and goes on, so E of the holding leg is still there. Every
        // UID comes once, the empty one included; in allPointUids() below, B is in both
        // transitions and is listed at its first place.
        QCOMPARE(p->pointUids("ALL", false), (QStringList{"LF/ENRT/A", "", "LF/ENRT/B", "LF/ENRT/E"}));
        QCOMPARE(p->pointUids("ALL", true), (QStringList{"LF/ENRT/A", "", "LF/ENRT/B", "LF/ENRT/C", "LF/ENRT/E"}));
        QCOMPARE(p->allPointUids(false), (QStringList{"LF/ENRT/ABC", "", "LF/ENRT/B", "LF/ENRT/A", "LF/ENRT/E"}));
        QCOMPARE(p->records("NONE", true).size(), 0);
    }

    void routeTypeOfATransition_data()
    {
        QTest::addColumn<QList<int>>("routeTypes");
        QTest::addColumn<int>("expected");
        // A transition has a route type when its legs agree, but -1 is treated by position: a
        // leading one gives way to the real type after it, so -1 5 is 5, while a later one counts
        // as a conflict, so 5 -1 is -1.
        QTest::newRow("5 5") << QList<int>{5, 5} << 5;
        QTest::newRow("5 4") << QList<int>{5, 4} << -1;
        QTest::newRow("-1 5") << QList<int>{-1, 5} << 5;
        QTest::newRow("5 -1") << QList<int>{5, -1} << -1;
        QTest::newRow("no legs") << QList<int>{} << -1;
    }

    void routeTypeOfATransition()
    {
        QFETCH(QList<int>, routeTypes);
        QFETCH(int, expected);
        QList<Leg> fields;
        for (int r : routeTypes)
            fields.append({.transition = "T", .routeType = r});
        // A leg of another transition must not count: if it did, "5 5" would become a conflict and
        // "no legs" would give 9.
        fields.append({.transition = "OTHER", .routeType = 9});
        const auto p = make(Procedure::STAR, "X", fields);
        QCOMPARE(p->transitionRouteType("T"), expected);
        // An empty transition selects only legs of an empty transition.
        QCOMPARE(p->transitionRouteType(""), -1);
    }

    void inputsKeepRepeatsTheirTextsDoNot()
    {
        const auto star = make(Procedure::STAR, "S1",
                               {{.transition = "ABC", .pathTerminator = Record::IF, .fix = "ABC"},
                                {.transition = "ABC", .pathTerminator = Record::TF, .fix = "B"},
                                {.transition = "XYZ", .pathTerminator = Record::IF, .fix = "ABC"},
                                {.transition = "ALL", .pathTerminator = Record::IF, .fix = "A"}});
        // Two transitions start at ABC, so the point comes twice; the TF leg to B is no entry.
        // inputsHtml() keeps the first of equal entries, as UIDs for false and as links for true.
        QCOMPARE(uidsOf(star->inputs()), (QStringList{"LF/ENRT/ABC", "LF/ENRT/ABC", "LF/ENRT/A"}));
        QCOMPARE(star->inputsHtml(false), (QStringList{"LF/ENRT/ABC", "LF/ENRT/A"}));
        QCOMPARE(star->inputsHtml(true).size(), 2);
        QCOMPARE(star->inputsHtml(true).first(), Database::point("LF/ENRT/ABC", false)->linkHtml());
        QVERIFY(star->outputs().isEmpty());

        // An approach's entries are the IF legs of its approach transitions.
        const auto p = approach();
        QCOMPARE(uidsOf(p->inputs()), (QStringList{"LF/ENRT/ABC"}));

        // A SID's exits are its procedure ends; an unresolved one is left out.
        const auto sid = make(Procedure::SID, "D1",
                              {{.transition = "RW27", .pathTerminator = Record::CF, .fix = "A", .description = " E  "},
                               {.transition = "ALL", .pathTerminator = Record::TF, .fix = "NOPE", .description = "   F"},
                               {.transition = "XYZ", .pathTerminator = Record::TF, .fix = "XYZ", .description = "E  F"},
                               {.transition = "B", .pathTerminator = Record::IF, .fix = "B"},
                               {.transition = "XYZ2", .pathTerminator = Record::TF, .fix = "XYZ", .description = " B  "}});
        // outputs() and outputsHtml() each resolve the fixes anew, so the warning comes once per
        // call and is announced twice.
        QTest::ignoreMessage(QtWarningMsg, "Cannot find FIX point \"NOPE\" for transition \"ALL\"");
        // Here an "E" or "B" in the second place of the description or an "F" in the fourth marks
        // an end. The IF leg to B has no mark and is no exit. XYZ ends two transitions and is kept
        // twice here, but once in the text list below.
        QCOMPARE(uidsOf(sid->outputs()), (QStringList{"LF/ENRT/A", "LF/ENRT/XYZ", "LF/ENRT/XYZ"}));
        QTest::ignoreMessage(QtWarningMsg, "Cannot find FIX point \"NOPE\" for transition \"ALL\"");
        QCOMPARE(sid->outputsHtml(false), (QStringList{"LF/ENRT/A", "LF/ENRT/XYZ"}));
        QVERIFY(sid->inputs().isEmpty());
        QVERIFY(make(Procedure::UNKNOWN, "U", {{.pathTerminator = Record::IF, .fix = "A", .routeType = 7}})->inputs().isEmpty());
    }

    void runwayOfATransition_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("transition");
        QTest::addColumn<QString>("runway");
        // A "B" after the runway number comes out as the left runway: RW27B gives 27L. SIDs and
        // STARs take the runway from the transition name, even when "RW" is not at its start;
        // approaches take it from their own name, and only for "ALL".
        QTest::newRow("SID RW27B") << 1 << "X" << "RW27B" << "27L";
        QTest::newRow("SID RW09") << 1 << "X" << "RW09" << "09";
        QTest::newRow("SID RW27L") << 1 << "X" << "RW27L" << "27L";
        QTest::newRow("SID ALL") << 1 << "X" << "ALL" << "";
        QTest::newRow("SID en-route") << 1 << "X" << "TOU" << "";
        QTest::newRow("SID empty") << 1 << "X" << "" << "";
        QTest::newRow("STAR inside") << 2 << "X" << "XRW18C" << "18C";
        QTest::newRow("APPCH I27L ALL") << 3 << "I27L" << "ALL" << "27L";
        QTest::newRow("APPCH I27L other") << 3 << "I27L" << "ABC" << "";
        QTest::newRow("APPCH R09-Y") << 3 << "R09-Y" << "ALL" << "09";
        QTest::newRow("APPCH VOR-A") << 3 << "VOR-A" << "ALL" << "";
        QTest::newRow("unknown type") << 0 << "I27L" << "ALL" << "";
    }

    void runwayOfATransition()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, transition);
        QFETCH(QString, runway);
        QTest::failOnWarning(QRegularExpression(".*"));
        QCOMPARE(Procedure(name, "LFBO", type).runway(transition), runway);
    }

    void matchesIsCaseSensitive()
    {
        const auto star = make(Procedure::STAR, "S1", {{.transition = "ALL"}, {.transition = "RW27L"}});
        QVERIFY(star->matches("27L"));
        QVERIFY(!star->matches("27l"));
        // Empty text is contained in anything, but there must be something to look in: a STAR
        // needs a transition, as the SID without legs below shows by failing, while an approach
        // looks in its own name and passes without legs.
        QVERIFY(star->matches(""));
        const auto appch = make(Procedure::APPCH, "I27L", {});
        QVERIFY(appch->matches("27L"));
        QVERIFY(appch->matches(""));
        QVERIFY(!appch->matches("09"));
        QVERIFY(!Procedure("SID", "LFBO", Procedure::SID).matches("27L"));
        QVERIFY(!Procedure("SID", "LFBO", Procedure::SID).matches(""));
        QVERIFY(!make(Procedure::UNKNOWN, "27L", {{.transition = "27L"}})->matches("27L"));
    }

    void containsFix()
    {
        const auto p = approach();
        // E is only in the missed approach, which counts too. XYZ is in the store but in no leg,
        // and the airport is the terminal, not a fix of a leg.
        QVERIFY(p->containsFix(Database::point("LF/ENRT/E", false)));
        QVERIFY(!p->containsFix(Database::point("LF/ENRT/XYZ", false)));
        QVERIFY(!p->containsFix(airport));
    }

    void recordRoundTrip()
    {
        const auto p = approach();
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << static_cast<const Procedure*>(p.get());
        }
        // name, terminal, type, then the count directly before the first leg.
        const int head = (4 + 8) + (4 + 8) + 1;
        // QDataStream writes a text as a 4-byte length and two bytes per character, so "I27L" and
        // "LFBO" take 12 bytes each; with one byte for the type the count starts at 25. It is four
        // bytes, high byte first: 7. The next two bytes are 0x000a, the number 10 of the first
        // leg.
        QCOMPARE(bytes.mid(head, 4), QByteArray::fromHex("00000007"));
        QCOMPARE(bytes.mid(head + 4, 2), QByteArray::fromHex("000a"));

        QDataStream in(bytes);
        Procedure* read = nullptr;
        in >> read;
        std::unique_ptr<Procedure> back(read);
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QCOMPARE(back->uid(), p->uid());
        QCOMPARE(back->name(), p->name());
        QCOMPARE(back->terminal(), p->terminal());
        QCOMPARE(back->type(), p->type());
        QCOMPARE(back->legs(), p->legs());
    }

    void craftedLegCountReadsWhatIsThere()
    {
        const auto p = approach();
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << static_cast<const Procedure*>(p.get());
        }
        // Claim four billion legs: reserving them would abort the program.
        const int head = (4 + 8) + (4 + 8) + 1;
        bytes.replace(head, 4, QByteArray::fromHex("fffffff0"));
        QDataStream in(bytes);
        Procedure* read = nullptr;
        in >> read;
        std::unique_ptr<Procedure> back(read);
        // Reading runs on until the data ends and reports that in the status. The object still
        // comes back, with the seven complete legs and no half-read eighth one.
        QCOMPARE(in.status(), QDataStream::ReadPastEnd);
        QVERIFY(back != nullptr);
        QCOMPARE(back->legs(), p->legs());
    }

    void texts()
    {
        const auto p = approach();
        QCOMPARE(p->transitionHtml("ALL"), goldenText("procedures/transition.html", p->transitionHtml("ALL")));
        QCOMPARE(p->summaryHtml(), goldenText("procedures/summary.html", p->summaryHtml()));
        QCOMPARE(p->instructionsHtml(), goldenText("procedures/instructions.html", p->instructionsHtml()));
        QVERIFY(!p->transitionHtml("ALL").contains("Font Awesome"));
        QVERIFY(p->summaryHtml().contains(BaseItem::glyph(0xF5AF)));
        QVERIFY(p->instructionsHtml().contains(BaseItem::glyph(0xF5B0)));
        // One "M" row, just before the first missed approach point.
        QCOMPARE(p->transitionHtml("ALL").count("Missed approach:"), 1);
        // ABC ends at B, before the missed approach, so it has no such row.
        QCOMPARE(p->transitionHtml("ABC").count("Missed approach:"), 0);
    }

    void links()
    {
        const Procedure p("XYZ1A", "ABCD", Procedure::SID);
        QCOMPARE(htmlPlainText(p.linkHtml()), QString("XYZ1A"));
        QCOMPARE(htmlTargets(p.linkHtml()), QStringList{"PROCEDURE>ABCD/XYZ1A"});
        QCOMPARE(htmlTargets(p.terminalLinkHtml()), (QStringList{"POINT>ABCD", "SELECT>ABCD>"}));
        QVERIFY(p.terminalLinkHtml().endsWith(' '));
    }

    void summaryOfAStar()
    {
        const auto star = make(Procedure::STAR, "S1",
                               {{.transition = "ABC", .pathTerminator = Record::IF, .fix = "ABC"},
                                {.transition = "ALL", .pathTerminator = Record::TF, .fix = "B"}});
        // A heading appears only when its list has entries: a STAR has no exits, and S2 has no IF
        // leg and so no entry either. The count of records covers the legs of all transitions.
        const QString html = star->summaryHtml();
        QVERIFY(!html.contains("Outputs"));
        QVERIFY(html.contains("<b>Inputs</b>"));
        QVERIFY(html.contains("<b>Records</b>: 2<br/>"));
        const auto noEntry = make(Procedure::STAR, "S2", {{.transition = "ALL", .pathTerminator = Record::TF, .fix = "B"}});
        QVERIFY(!noEntry->summaryHtml().contains("Inputs"));
        // Without legs the instructions are the heading alone.
        const Procedure empty("E", "LFBO", Procedure::SID);
        QCOMPARE(htmlPlainText(empty.instructionsHtml()).trimmed(), QString("Instructions"));
    }

    void dataTextsShowAsText()
    {
        // A crafted procedure name, transition and fix: text everywhere, no link planted.
        const auto p = make(Procedure::SID, "<b>&\"",
                            {{.transition = "<a href=\"x\">", .pathTerminator = Record::IF, .fix = "<i>",
                              .description = "E  F"},
                             {.transition = "<a href=\"x\">", .pathTerminator = Record::TF, .fix = "<u>"}},
                            "<s>");
        // The unresolved fix warns once per text that names it.
        for (int i = 0; i < 2; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot find FIX point \"<u>\" .*"));
        const QStringList pages = {p->summaryHtml(), p->instructionsHtml(), p->transitionHtml("<a href=\"x\">"),
                                   p->linkHtml(), p->terminalLinkHtml()};
        for (const QString& html : pages) {
            const QString text = htmlPlainText(html);
            // No raw tag from the data may survive, and each link target must be of a kind the
            // program makes itself; an href taken from the data would start with "x".
            QVERIFY2(!html.contains("<b>&\"") && !html.contains("<i>") && !html.contains("<u>")
                         && !html.contains("<s>") && !html.contains("<a href=\"x\">"),
                     qPrintable(html));
            for (const QString& href : htmlTargets(html))
                QVERIFY2(href.startsWith("POINT>") || href.startsWith("SELECT>") || href.startsWith("PROCEDURE>"),
                         qPrintable(href));
        }
        // The texts must be escaped, not dropped: a reader sees the characters as they were given.
        QVERIFY(htmlPlainText(pages.at(0)).contains("<b>&\""));
        QVERIFY(htmlPlainText(pages.at(0)).contains("<s>/<b>&\""));
        QVERIFY(htmlPlainText(pages.at(1)).contains("<u>"));
        QVERIFY(htmlPlainText(pages.at(2)).contains("Transition <a href=\"x\">"));
        QCOMPARE(htmlTargets(p->linkHtml()), QStringList{"PROCEDURE><s>/<b>&\""});
        // The plain sentence stays as stored, for the log and waypoint comments.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot find FIX point \"<u>\" .*"));
        QCOMPARE(p->legs().at(1).legText(false), QString("Track to fix <u>"));
    }

    void dumpWritesEveryLeg()
    {
        const auto p = approach();
        // Each leg's message is announced ahead; a leg that dumpRecords() left out would leave one
        // of them unanswered, which fails the test.
        for (const Record& r : p->legs())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(r.toDebugString()));
        p->dumpRecords();
    }

    void storeLookups()
    {
        // Last: it fills the shared store and clears it.
        DatabaseBuilder& local = *db;
        Point* lfbo = airport;
        Point* lfpg = local.airport("LFPG", {49.0, 2.5});
        Point* a = Database::point("LF/ENRT/A", true);
        Point* b = Database::point("LF/ENRT/B", true);
        // A ends SID1 and SID2 and starts STAR1; B starts I14R. STAR1 also flies to B, but by a TF
        // leg, which is no entry, so it is absent from the answer for B.
        Procedure* sid = local.procedure("LFBO", "SID1", Procedure::SID,
                                         {{.transition = "RW32L", .pathTerminator = Record::CF, .fix = "A", .description = " E  "}});
        Procedure* star = local.procedure("LFBO", "STAR1", Procedure::STAR,
                                          {{.transition = "A", .pathTerminator = Record::IF, .fix = "A"},
                                           {.transition = "RW14R", .pathTerminator = Record::TF, .fix = "B"}});
        Procedure* appch = local.procedure("LFBO", "I14R", Procedure::APPCH,
                                           {{.transition = "B", .pathTerminator = Record::IF, .fix = "B", .routeType = 7}});
        local.procedure("LFPG", "SID2", Procedure::SID,
                                           {{.transition = "RW09L", .pathTerminator = Record::TF, .fix = "A", .description = "   F"}});
        Procedure* untyped = local.procedure("LFBO", "U", Procedure::UNKNOWN, {{.transition = "RW14R"}});
        // A null is taken in as an entry and counted, hence 6 for five procedures; the searches
        // pass over it.
        local->addProcedure(nullptr);

        QCOMPARE(Database::procedureCount(), 6);
        QCOMPARE(Database::procedure("LFBO/STAR1", false), star);
        QTest::ignoreMessage(QtWarningMsg, "Procedure with UID \"LFBO/NONE\" not found in database!");
        QCOMPARE(Database::procedure("LFBO/NONE", true), nullptr);

        QVERIFY(Database::hasProcedures(lfbo));
        QVERIFY(!Database::hasProcedures(nullptr));
        QVERIFY(!Database::hasProcedures(a));

        QCOMPARE(Database::procedures(lfbo, 0), (QList<Procedure*>{sid, star, appch, untyped}));
        QCOMPARE(Database::procedures(lfbo, 2), QList<Procedure*>{star});
        // A bare nullptr could mean the terminal code as well as the point, so the cast picks the
        // overload.
        QCOMPARE(Database::procedures(static_cast<Point*>(nullptr), 0), QList<Procedure*>{});

        QCOMPARE(Database::procedures("LFBO", 2, "14R"), QList<Procedure*>{star});
        QCOMPARE(Database::procedures("LFBO", 3, "14R"), QList<Procedure*>{appch});
        // Unlike matches(), this search answers empty text with nothing, although STAR1 has
        // transitions.
        QCOMPARE(Database::procedures("LFBO", 2, ""), QList<Procedure*>{});
        QCOMPARE(Database::procedures("LFBO", 2, "14r"), QList<Procedure*>{});
        // Type 0 finds only procedures of type 0, which match nothing.
        QCOMPARE(Database::procedures("LFBO", 0, "14R"), QList<Procedure*>{});

        // SIDs are looked up by their exits, the others by their entries, across all airports
        // unless a terminal is given.
        QCOMPARE(uidsOf(Database::proceduresThrough(a)), (QStringList{"LFBO/SID1", "LFBO/STAR1", "LFPG/SID2"}));
        QCOMPARE(uidsOf(Database::proceduresThrough(a, lfbo)), (QStringList{"LFBO/SID1", "LFBO/STAR1"}));
        QCOMPARE(uidsOf(Database::proceduresThrough(a, nullptr, 1)), (QStringList{"LFBO/SID1", "LFPG/SID2"}));
        QCOMPARE(uidsOf(Database::proceduresThrough(b)), (QStringList{"LFBO/I14R"}));
        // When the point is the terminal itself, the answer is all of its procedures of the type,
        // 0 meaning any. For another airport, such as LFPG within LFBO, it is empty.
        QCOMPARE(uidsOf(Database::proceduresThrough(lfbo, lfbo, 0)),
                 (QStringList{"LFBO/SID1", "LFBO/STAR1", "LFBO/I14R", "LFBO/U"}));
        QCOMPARE(uidsOf(Database::proceduresThrough(lfbo, lfbo, 2)), (QStringList{"LFBO/STAR1"}));
        QCOMPARE(uidsOf(Database::proceduresThrough(lfpg, lfbo, 0)), QStringList{});
        QCOMPARE(Database::proceduresThrough(nullptr), QList<Procedure*>{});

        // Only the legs that can name a point are resolved; the answer is the
        // plain rule's for every point, one whose UID was made unique included.
        Point* second = local.fix("A", {44.0, 2.0});
        // The second "A" in the same region gets a suffix. Legs name their fix by code, which
        // leads to the first one, so this point has no procedures.
        QCOMPARE(second->uid(), QString("LF/ENRT/A_1"));
        QVERIFY(Database::proceduresThrough(second).isEmpty());
        for (Point* point : local->pointModel()->items()) {
            // Works out the answer the slow way, from the end lists of every procedure, and
            // compares it for each point. Airports are in the loop too: without the terminal
            // argument LFBO gives an empty list, unlike the call above that passes it.
            QList<Procedure*> expected;
            for (Procedure* procedure : local->procedureModel()->items()) {
                if (procedure == nullptr)
                    continue;
                const QStringList ends = procedure->type() == Procedure::SID ? procedure->outputsHtml(false)
                                                                            : procedure->inputsHtml(false);
                if (ends.contains(point->uid()))
                    expected.append(procedure);
            }
            QCOMPARE(Database::proceduresThrough(point), expected);
        }

        local->clear();
        QCOMPARE(Database::procedureCount(), 0);
        QVERIFY(!Database::hasProcedures(lfbo));
        // Clearing keeps the procedures alive for whoever holds them.
        QCOMPARE(star->name(), QString("STAR1"));
        // The procedures do not count for an empty store.
        QVERIFY(local->empty());
    }
};

NAVQUILL_TEST_MAIN(TestProcedure)
#include "tst_procedure.moc"
