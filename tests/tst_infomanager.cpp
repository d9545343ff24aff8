/*
 * Drives an InfoManager through links, page calls and its history, and checks what it shows and
 * signals. QtTest calls init() before each test function or data row and cleanup() after it, so a
 * test starts with fresh settings, a small database, a plan of two points and a local HTTP server.
 * Signals are logged as text in order of arrival, and tests compare that log with the current
 * link, the history lists and the page reduced to plain text. METAR tests register a server answer
 * first, open an airport page, then run the event loop until the page is updated.
 */
#include "database/database.h"
#include "flightplan/flightplan.h"
#include "presentation/infomanager.h"
#include "support/airplanefixture.h"
#include "support/childprocess.h"
#include "support/databasebuilder.h"
#include "support/htmltext.h"
#include "support/loopbackhttpserver.h"
#include "support/messagelog.h"
#include "support/testmain.h"
#include "utility/settings.h"
#include "utility/translationmanager.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

// The details panel: links, history with scroll recall, tips and the METAR
// life cycle against a loopback server.
class TestInfoManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseBuilder> m_db;
    std::unique_ptr<AirplaneFixture> m_airplanes;
    std::unique_ptr<Flightplan> m_plan;
    std::unique_ptr<TranslationManager> m_translations;
    std::unique_ptr<InfoManager> m_info;
    std::unique_ptr<LoopbackHttpServer> m_server;
    // Signals in order of arrival, with arguments in brackets. Tests join the list with blanks, so
    // a page change reads "clear updated".
    QStringList m_signals;
    // Addresses that the panel passed to the URL opener set in init().
    QList<QUrl> m_opened;
    // The builder makes this UID and the runway's, so they are kept here for tests that put them
    // into links.
    QString m_segmentUid;
    QString m_runwayUid;

    // URELO is in the plan that init() makes. OTHER and AWAY are in the database but not in the
    // plan, which is what the waypoint cases rely on.
    static constexpr const char* Fix = "LF/ENRT/URELO";
    static constexpr const char* Other = "LF/ENRT/OTHER";
    static constexpr const char* Outside = "LF/ENRT/AWAY";

    // Called after the InfoManager is constructed, so connections made in its constructor are
    // served before these.
    void watch(InfoManager* info)
    {
        connect(info, &InfoManager::clear, this, [this] { m_signals.append("clear"); });
        connect(info, &InfoManager::updated, this, [this] { m_signals.append("updated"); });
        connect(info, &InfoManager::pointLinkActivated, this,
                [this](const QString& uid) { m_signals.append("pointLinkActivated(" + uid + ")"); });
        connect(info, &InfoManager::displayProcedure, this,
                [this](const QString& uid) { m_signals.append("displayProcedure(" + uid + ")"); });
    }

    // Works on text with tags and entities resolved, so a search does not depend on the markup.
    QString plain() const { return htmlPlainText(m_info->html()); }

    // Waits for the next page update (the METAR arriving).
    bool waitForUpdate(int timeout = 5000)
    {
        // The spy sees only signals sent after this line. The update sent while a page is opened
        // has already passed, so the next one is the METAR result. It fails if nothing arrives
        // within the timeout.
        QSignalSpy spy(m_info.get(), &InfoManager::updated);
        return spy.wait(timeout);
    }

    void useMetarServer(const QUrl& url) { Settings::setString(QStringLiteral("ui/metarUrl"), url.toString()); }

private slots:
    // Builds from the bottom up: the points must exist before append() can look up their UIDs, and
    // the plan and the translations before the InfoManager that receives pointers to them.
    void init()
    {
        // Wipes what an earlier test stored, such as another METAR address. The settings needed
        // here must therefore be written again after it.
        Settings::instance()->clear();
        Settings::setBool("flightplan/autocompute", false);
        m_db = std::make_unique<DatabaseBuilder>();
        m_airplanes = std::make_unique<AirplaneFixture>(AirplaneFixture::jet());
        m_plan = std::make_unique<Flightplan>();
        Point* urelo = m_db->fix("URELO", {48.0, 2.0});
        Point* other = m_db->fix("OTHER", {48.5, 2.5});
        m_db->fix("AWAY", {47.0, 1.0});
        Airport* lfpg = m_db->airport("LFPG", {49.0, 2.5}, "Paris Charles de Gaulle");
        // The code keeps its leading blank and lower case in the database. A METAR row checks that
        // the request still goes to /LFPG.
        m_db->airport(" lfpg", {49.1, 2.6}, "Blank and lower case");
        // The slash makes this code unusable for a METAR request, so its page shows a message at
        // once without using the network.
        m_db->airport("AB/C", {49.2, 2.7}, "Slash in the code");
        m_segmentUid = m_db->segment(Segment::FORWARD, Segment::HIGH, urelo, other, "UN869")->uid();
        m_runwayUid = m_db->runway(lfpg, "09L", {49.0246, 2.5248}, "27R", {49.0266, 2.5617})->uid();
        m_db->procedure("LFPG", "PGS1A", Procedure::SID, {{.fix = "URELO"}});
        // These two are the whole plan. A WAYPOINT link works for URELO and has no effect for
        // AWAY, although both are in the database.
        QVERIFY(m_plan->append(Fix, false));
        QVERIFY(m_plan->append("LFPG", false));
        m_translations = std::make_unique<TranslationManager>();
        m_info = std::make_unique<InfoManager>(m_plan.get(), m_translations.get());
        // Records the address instead of starting a browser during the test.
        m_info->setUrlOpener([this](const QUrl& url) { m_opened.append(url); });
        m_server = std::make_unique<LoopbackHttpServer>();
        QVERIFY(m_server->listen());
        useMetarServer(m_server->url());
        watch(m_info.get());
        // QtTest uses one object of this class for all tests, so these lists would otherwise carry
        // entries over from the previous one.
        m_signals.clear();
        m_opened.clear();
    }

    void cleanup()
    {
        // The InfoManager goes first because it was given raw pointers to the plan and the
        // translation manager. The others follow in reverse order of creation, the database last.
        m_info.reset();
        m_server.reset();
        m_translations.reset();
        m_plan.reset();
        m_airplanes.reset();
        m_db.reset();
    }

    // A link has fields separated by ">": type, UID, section and scroll position.
    // "POINT>LF/ENRT/URELO>>0.25" has an empty section and scrolls to 0.25. The rows give the
    // state after following the link from the page of OTHER.
    void links_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("expectedSignals");
        QTest::addColumn<QString>("expectedLink"); // after the link, from a start on Other
        // The history joined with blanks. It stays empty when the link does not replace the
        // current one.
        QTest::addColumn<QString>("expectedPrevious");
        QTest::addColumn<QString>("shownText");

        const QString start = QStringLiteral("POINT>LF/ENRT/OTHER");
        // A refused link sends no signal and leaves page, current link and history as they were.
        // This and the next two rows cover a missing UID, an unknown UID and an unknown type.
        QTest::newRow("one field") << "POINT" << "" << start << "" << "OTHER";
        QTest::newRow("unknown UID") << "POINT>XXXX" << "" << start << "" << "OTHER";
        QTest::newRow("unknown type") << "FIX>LF/ENRT/URELO" << "" << start << "" << "OTHER";
        // The page that was left enters the history with its scroll position, here ">>0" after an
        // empty section.
        QTest::newRow("point") << "POINT>LF/ENRT/URELO" << "clear updated" << "POINT>LF/ENRT/URELO"
                               << start + ">>0" << "URELO";
        // The section stays part of the current link, while the scroll field in the next row is
        // dropped from it.
        QTest::newRow("section") << "POINT>LFPG>runways" << "clear updated" << "POINT>LFPG>runways"
                                 << start + ">>0" << "09L";
        QTest::newRow("scroll field") << "POINT>LF/ENRT/URELO>>0.25" << "clear updated" << "POINT>LF/ENRT/URELO"
                                      << start + ">>0" << "URELO";
        QTest::newRow("fields after the fourth") << "POINT>LF/ENRT/URELO>>0.5>junk" << "clear updated"
                                                 << "POINT>LF/ENRT/URELO" << start + ">>0" << "URELO";
        // The current link names the point page, not the waypoint page.
        QTest::newRow("waypoint") << "WAYPOINT>LF/ENRT/URELO" << "clear updated" << "POINT>LF/ENRT/URELO"
                                  << start + ">>0" << "URELO";
        QTest::newRow("waypoint outside the plan") << "WAYPOINT>LF/ENRT/AWAY" << "" << start << "" << "OTHER";
        // SELECT only announces the point. The page does not change, so there is no clear or
        // updated.
        QTest::newRow("select") << "SELECT>LF/ENRT/URELO>" << "pointLinkActivated(LF/ENRT/URELO)" << start << ""
                                << "OTHER";
        QTest::newRow("select unknown") << "SELECT>NONE>" << "" << start << "" << "OTHER";
        // displayProcedure must come after updated, when the page is complete. The order in this
        // text is part of the check.
        QTest::newRow("procedure") << "PROCEDURE>LFPG/PGS1A" << "clear updated displayProcedure(LFPG/PGS1A)"
                                   << "PROCEDURE>LFPG/PGS1A" << start + ">>0" << "PGS1A";
        // A text that is no number leads to tip 0. Tips count from 0 in links and from 1 on the
        // page, so TIP>0 reads "#1" and TIP>4 reads "#5". Tips change neither the current link nor
        // the history.
        QTest::newRow("tip text") << "TIP>abc" << "clear updated" << start << "" << "Quick tip #1";
        QTest::newRow("tip") << "TIP>4" << "clear updated" << start << "" << "Quick tip #5";
        // The value is above 2147483647, the largest 32-bit int, and ends at the first tip like a
        // text does.
        QTest::newRow("tip too big for an int") << "TIP>99999999999" << "clear updated" << start << ""
                                                << "Quick tip #1";
        // The tip is picked at random, so the number after "#" cannot be compared.
        QTest::newRow("random tip") << "TIP>-1" << "clear updated" << start << "" << "Quick tip #";
        QTest::newRow("web address") << "https://example.invalid/page" << "" << start << "" << "OTHER";
    }

    void links()
    {
        QFETCH(QString, link);
        QFETCH(QString, expectedSignals);
        QFETCH(QString, expectedLink);
        QFETCH(QString, expectedPrevious);
        QFETCH(QString, shownText);
        m_info->showPointInfo(Other);
        // Drops the signals of the start page, so that the log holds just those of the link under
        // test.
        m_signals.clear();
        m_info->linkTo(link);
        QCOMPARE(m_signals.join(' '), expectedSignals);
        QCOMPARE(m_info->currentLink(), expectedLink);
        QCOMPARE(m_info->previousLinks().join(' '), expectedPrevious);
        QVERIFY2(plain().contains(shownText), qPrintable(plain()));
        // A web address must reach the opener exactly once, and the panel's own links must not
        // reach it.
        QCOMPARE(m_opened.size(), link.startsWith("http") ? 1 : 0);
    }

    void segmentAndRunwayPages()
    {
        m_info->linkTo("SEGMENT>" + m_segmentUid);
        QCOMPARE(m_info->currentLink(), "SEGMENT>" + m_segmentUid);
        QVERIFY(plain().contains("UN869"));
        m_info->linkTo("RUNWAY>" + m_runwayUid);
        QCOMPARE(m_info->currentLink(), "RUNWAY>" + m_runwayUid);
        // Two pages give two pairs. A second update for one page, or a missing clear, would break
        // this text.
        QCOMPARE(m_signals.join(' '), QStringLiteral("clear updated clear updated"));
    }

    void scrollFieldIsRecalled()
    {
        // The scroll field is left out of currentLink() and is handed over by recallPosition()
        // instead.
        m_info->linkTo("POINT>LF/ENRT/URELO>>0.25");
        QCOMPARE(m_info->recallPosition(), 0.25f);
    }

    // A, B, C, back twice, forward once.
    void historySequence()
    {
        m_info->showPointInfo(Fix);
        m_info->showPointInfo(Other);
        m_info->showPointInfo(Outside);
        m_info->setPrevious();
        m_info->setPrevious();
        QCOMPARE(m_info->currentLink(), QStringLiteral("POINT>LF/ENRT/URELO"));
        // Both history lists are used from the end. Going back from AWAY stores AWAY, then going
        // back from OTHER adds OTHER behind it, so OTHER is the next one forward.
        QCOMPARE(m_info->nextLinks(), (QStringList{"POINT>LF/ENRT/AWAY>>0", "POINT>LF/ENRT/OTHER>>0"}));
        QVERIFY(!m_info->hasPrevious());
        QVERIFY(plain().contains("URELO"));
        m_info->setNext();
        QCOMPARE(m_info->currentLink(), QStringLiteral("POINT>LF/ENRT/OTHER"));
        QCOMPARE(m_info->previousLinks(), (QStringList{"POINT>LF/ENRT/URELO>>0"}));
        QCOMPARE(m_info->nextLinks(), (QStringList{"POINT>LF/ENRT/AWAY>>0"}));
    }

    void newLinkEmptiesForward()
    {
        m_info->showPointInfo(Fix);
        m_info->showPointInfo(Other);
        m_info->setPrevious();
        // At this point URELO is shown and OTHER lies ahead. Following a new link drops OTHER and
        // puts URELO into the history.
        m_info->linkTo("POINT>LF/ENRT/AWAY");
        QVERIFY(!m_info->hasNext());
        QCOMPARE(m_info->previousLinks(), (QStringList{"POINT>LF/ENRT/URELO>>0"}));
    }

    // The scroll position is written into the history link with six significant digits, so
    // 0.1234567 becomes "0.123457". Small values use an exponent, which must be readable again on
    // the way back.
    void scrollRecall_data()
    {
        QTest::addColumn<float>("scroll");
        QTest::addColumn<QString>("written");
        QTest::newRow("quarter") << 0.25f << "0.25";
        QTest::newRow("six digits") << 0.1234567f << "0.123457";
        QTest::newRow("exponent") << 1e-05f << "1e-05";
    }

    void scrollRecall()
    {
        QFETCH(float, scroll);
        QFETCH(QString, written);
        m_info->showPointInfo(Fix);
        m_info->saveCurrentPosition(scroll);
        m_info->showPointInfo(Other);
        // A saved position belongs to the page now shown and is written into its link when that
        // page is left, here by setPrevious() below.
        m_info->saveCurrentPosition(0.75f);
        QCOMPARE(m_info->previousLinks(), QStringList{"POINT>LF/ENRT/URELO>>" + written});
        m_info->setPrevious();
        // Compares with the number read from the written text, as the digits after the sixth are
        // lost in the history.
        QCOMPARE(m_info->recallPosition(), QString(written).toFloat());
        QCOMPARE(m_info->nextLinks(), QStringList{"POINT>LF/ENRT/OTHER>>0.75"});
        m_info->setNext();
        QCOMPARE(m_info->recallPosition(), 0.75f);
    }

    void withScroll()
    {
        // Without a section, an empty one is inserted so that the scroll position stays the fourth
        // field. With a section, it is kept and an old position is replaced: 0.5 becomes 0.1.
        QCOMPARE(InfoManager::withScroll("POINT>LFPG", 0.25f), QStringLiteral("POINT>LFPG>>0.25"));
        QCOMPARE(InfoManager::withScroll("POINT>LFPG>metar>0.5", 0.1f), QStringLiteral("POINT>LFPG>metar>0.1"));
    }

    // A waypoint page enters the history as the point page.
    void waypointComesBackAsPoint()
    {
        m_info->showWaypointInfo(Fix);
        m_info->showPointInfo(Other);
        m_info->setPrevious();
        QCOMPARE(m_info->currentLink(), QStringLiteral("POINT>LF/ENRT/URELO"));
        QVERIFY(plain().contains("URELO"));
    }

    // The page of a waypoint outside the plan neither hides the procedure
    // (clear) nor enters the history.
    void failedLookUpChangesNothing_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("waypoint outside the plan") << "waypoint";
        QTest::newRow("unknown point") << "point";
        QTest::newRow("unknown procedure") << "procedure";
        QTest::newRow("unknown segment") << "segment";
        QTest::newRow("unknown runway") << "runway";
    }

    void failedLookUpChangesNothing()
    {
        QFETCH(QString, operation);
        m_info->showPointInfo(Fix);
        // Keeps the whole page, so that even a partial change by the failed call shows up in the
        // comparison below.
        const QString page = m_info->html();
        m_signals.clear();
        MessageLog log;
        if (operation == "waypoint")
            m_info->showWaypointInfo(Outside);
        else if (operation == "point")
            m_info->showPointInfo("NONE");
        else if (operation == "procedure")
            m_info->showProcedureInfo("NONE");
        else if (operation == "segment")
            m_info->showSegmentInfo("NONE");
        else
            m_info->showRunwayInfo("NONE");
        QCOMPARE(m_signals.join(' '), QString());
        QCOMPARE(m_info->currentLink(), QStringLiteral("POINT>LF/ENRT/URELO"));
        QVERIFY(!m_info->hasPrevious());
        QCOMPARE(m_info->html(), page);
        QVERIFY(m_info->previousLinks().isEmpty());
    }

    // Code and UID of the waypoint link are texts from data files.
    void waypointLinkIsEscaped()
    {
        // Tag and quote end up in both the text and the target of the link. The point is added to
        // the plan because the waypoint link appears just for plan points.
        Point* crafted = m_db->fix("Z<b>\"", {46.0, 1.0});
        QVERIFY(m_plan->append(crafted->uid(), false));
        m_info->showPointInfo(crafted->uid());
        QVERIFY2(plain().contains("Show waypoint details Z<b>\""), qPrintable(plain()));
        QVERIFY(htmlTargets(m_info->html()).contains("WAYPOINT>" + crafted->uid()));
        // The helpers above return decoded text, so the raw page must be searched to prove that
        // the tag was escaped.
        QVERIFY(!m_info->html().contains("Z<b>"));
    }

    void waypointLinkOnlyForPlanPoints()
    {
        m_info->showPointInfo(Fix);
        QVERIFY(htmlTargets(m_info->html()).contains("WAYPOINT>LF/ENRT/URELO"));
        m_info->showPointInfo(Outside);
        QVERIFY(!plain().contains("Show waypoint details"));
    }

    void tipKeepsTheLink()
    {
        m_info->showPointInfo(Fix);
        // Tip 3 is the one titled "Route information". Showing it must leave the link on URELO, so
        // the history does not grow.
        m_info->showTip(3);
        QCOMPARE(m_info->currentLink(), QStringLiteral("POINT>LF/ENRT/URELO"));
        QVERIFY(!m_info->hasPrevious());
        QVERIFY(plain().contains("Route information"));
    }

    void missingTipKeepsThePage()
    {
        m_info->showTip(3);
        const QString page = m_info->html();
        m_signals.clear();
        // The last tip is 15, so there is no tip 16. Unlike a failed look-up, this still sends
        // clear and updated, but the page keeps its text.
        m_info->showTip(16);
        QCOMPARE(m_signals.join(' '), QStringLiteral("clear updated"));
        QCOMPARE(m_info->html(), page);
    }

    void localisedTipAndMessage()
    {
        TranslationManager::Sources sources;
        // Fixes the user interface language, so the result does not depend on the system that runs
        // the test.
        sources.uiLanguages = [] { return QStringList{"de-DE"}; };
        TranslationManager german(sources);
        if (german.activeLanguage() != "de")
            QSKIP("German catalogue not loaded");
        InfoManager info(m_plan.get(), &german);
        info.showTip(2);
        QVERIFY(htmlPlainText(info.html()).contains("Schnelltipp #3"));
        // The code with the slash gives the translated message at once, so no answer has to be
        // awaited.
        info.showPointInfo("AB/C");
        QVERIFY(htmlPlainText(info.html()).contains(QString::fromUtf8("Kein METAR für AB/C verfügbar.")));
    }

    // Every tip file: the italic number line, Previous and Next, a heading,
    // links in the link colour to tips 0 to 15 only.
    void tipFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("number");
        // The empty prefix stands for the English files, which lie directly in the html folder.
        // Four prefixes with 16 tips give 64 rows.
        for (const char* language : {"", "de/", "es/", "fr/"}) {
            for (int n = 0; n < 16; ++n)
                QTest::addRow("%stip%d", language, n) << QString(":/html/%1tip%2.html").arg(QLatin1String(language)).arg(n) << n;
        }
    }

    void tipFiles()
    {
        QFETCH(QString, path);
        QFETCH(int, number);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY(html.startsWith("<p><small><i>"));
        const QRegularExpression line("^<p><small><i>[^<]*#(\\d+)</i>");
        QCOMPARE(line.match(html).captured(1).toInt(), number + 1);
        QVERIFY(html.contains("<h1><font face=\"Font Awesome 6 Free\">"));
        const auto anchors = htmlAnchors(html);
        QStringList targets;
        for (const auto& [text, target] : anchors)
            targets.append(target);
        // Previous comes before Next. Tip 0 has just "TIP>1", tip 15 just "TIP>14", and tip 5 has
        // "TIP>4" and "TIP>6".
        QStringList navigation;
        if (number > 0)
            navigation.append(QString("TIP>%1").arg(number - 1));
        if (number < 15)
            navigation.append(QString("TIP>%1").arg(number + 1));
        // Compares the leading links only. Links inside the text may follow and are checked for
        // their range below.
        QCOMPARE(targets.mid(0, navigation.size()), navigation);
        for (const QString& target : targets) {
            const QRegularExpression tip("^TIP>(\\d+)$");
            const auto match = tip.match(target);
            QVERIFY2(match.hasMatch() && match.captured(1).toInt() <= 15, qPrintable(target));
        }
        // Searches the raw file, where ">" in a target is written as an entity. Equal counts prove
        // that no anchor has another kind of target or an attribute before href.
        QCOMPARE(html.count("<a "), html.count("<a href=\"TIP&gt;") );
        QCOMPARE(html.count("<a "), html.count("style=\"color:#5E9CAE\""));
    }

    void englishTitles()
    {
        const QStringList titles{"Add point", "Edit by hand", "Drag and drop waypoints", "Route information",
                                 "Context menus", "Custom coordinates", "Information tooltips", "Information panel",
                                 "Navigate in panel", "Hotkeys", "Automatic altitudes and airspeeds",
                                 "Manual altitudes and airspeeds", "Display SID or STAR chart",
                                 "Add a SID/STAR transition", "Insert SID/STAR in the flightplan", "Quick export"};
        // Entry n holds the links inside the text of tip n, without Previous and Next. Both lists
        // need one entry for each of the 16 tips.
        const QList<QStringList> textLinks{{"TIP>10", "TIP>11"}, {"TIP>11"}, {}, {}, {}, {}, {"TIP>9"}, {}, {}, {},
                                           {"TIP>11"}, {"TIP>10"}, {"TIP>7"}, {}, {}, {}};
        for (int n = 0; n < 16; ++n) {
            QFile file(QString(":/html/tip%1.html").arg(n));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            const QRegularExpression heading("<h1><font[^>]*>[^<]*</font> ([^<]*)</h1>");
            QCOMPARE(heading.match(html).captured(1), titles.at(n));
            QStringList targets;
            for (const auto& [text, target] : htmlAnchors(html))
                targets.append(target);
            // The two conditions add up to the number of navigation links to skip: 1 for tips 0
            // and 15, 2 for the others.
            targets = targets.mid((n > 0) + (n < 15));
            QCOMPARE(targets, textLinks.at(n));
        }
        QFile hotkeys(":/html/tip9.html");
        QVERIFY(hotkeys.open(QIODevice::ReadOnly));
        const QString text = htmlPlainText(QString::fromUtf8(hotkeys.readAll()));
        for (const char* key : {"A:", "R:", "I:", "W:", "E:"})
            QVERIFY(text.contains(QLatin1String(key)));
    }

    void metar_data()
    {
        QTest::addColumn<QString>("airport");
        QTest::addColumn<QString>("section");
        // The path that the server must be asked for. If it is empty, no answer is registered.
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown"); // empty: no request at all

        const QByteArray report = "LFPG 261030Z 27010KT 9999 FEW030 08/03 Q1021 NOSIG\n";
        QTest::newRow("report") << "LFPG" << "" << QByteArray("/LFPG") << 200 << report
                                << "LFPG 261030Z 27010KT 9999 FEW030 08/03 Q1021 NOSIG";
        QTest::newRow("metar section") << "LFPG" << "metar" << QByteArray("/LFPG") << 200 << report
                                       << "LFPG 261030Z 27010KT";
        QTest::newRow("white space simplified") << "LFPG" << "" << QByteArray("/LFPG") << 200
                                                << QByteArray("  LFPG   261030Z\n\n27010KT ") << "LFPG 261030Z 27010KT";
        QTest::newRow("404") << "LFPG" << "" << QByteArray("/LFPG") << 404 << QByteArray("none")
                             << "No METAR available for LFPG.";
        // White space is simplified before the test for an empty report, so this body gives the
        // same message as a 404.
        QTest::newRow("empty body") << "LFPG" << "" << QByteArray("/LFPG") << 200 << QByteArray(" \n")
                                    << "No METAR available for LFPG.";
        // Only the start is compared, since the rest of the message is the error text.
        QTest::newRow("server error") << "LFPG" << "" << QByteArray("/LFPG") << 500 << QByteArray("oops")
                                      << "Cannot fetch METAR for LFPG: ";
        QTest::newRow("trimmed and upper-cased") << " lfpg" << "" << QByteArray("/LFPG") << 200 << report
                                                 << "LFPG 261030Z";
        QTest::newRow("runways sends nothing") << "LFPG" << "runways" << QByteArray() << 0 << QByteArray() << "";
    }

    void metar()
    {
        QFETCH(QString, airport);
        QFETCH(QString, section);
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        // Must precede showPointInfo(), which starts the request.
        if (!path.isEmpty())
            m_server->setAnswer(path, status, body);
        m_info->showPointInfo(airport, section);
        if (shown.isEmpty()) {
            QVERIFY(!m_info->metarPending());
            // Runs the event loop for a while. Without it the list of requests would be empty even
            // if one had been started.
            QTest::qWait(100);
            QVERIFY(m_server->requests().isEmpty());
            QVERIFY(!plain().contains("Loading METAR..."));
            return;
        }
        // The page appears at once with this placeholder. The reply can arrive only when the event
        // loop runs, which happens in waitForUpdate().
        QVERIFY(plain().contains("Loading METAR..."));
        QVERIFY(waitForUpdate());
        QVERIFY2(plain().contains(shown), qPrintable(plain()));
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(m_server->requests().first().method, QByteArray("GET"));
        QCOMPARE(m_server->requests().first().path, path);
        QVERIFY(!m_info->metarPending());
    }

    // A code that is not letters and digits would make another address.
    void refusedCodeSendsNothing()
    {
        m_info->showPointInfo("AB/C");
        QVERIFY2(plain().contains("No METAR available for AB/C."), qPrintable(plain()));
        QVERIFY(!m_info->metarPending());
        QTest::qWait(100);
        QVERIFY(m_server->requests().isEmpty());
    }

    // Blanks around the code are removed and letters become upper case. An empty result means that
    // the code is refused, as for anything but ASCII letters and digits.
    void metarCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("requested");
        QTest::newRow("plain") << "LFPG" << "LFPG";
        QTest::newRow("blanks and case") << " lfpg\t" << "LFPG";
        QTest::newRow("digits") << "K1C5" << "K1C5";
        QTest::newRow("slash") << "AB/C" << "";
        QTest::newRow("query") << "LF?x" << "";
        QTest::newRow("fragment") << "LF#x" << "";
        QTest::newRow("dots") << ".." << "";
        QTest::newRow("inner blank") << "LF PG" << "";
        QTest::newRow("non-ASCII letter") << "LFPÉ" << "";
        QTest::newRow("empty") << "  " << "";
    }

    void metarCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, requested);
        QCOMPARE(InfoManager::metarCode(code), requested);
    }

    // The panel stays where the user scrolled while the report was on its way.
    void metarKeepsTheScroll()
    {
        m_server->setAnswer("/LFPG", 200, "LFPG 261030Z");
        m_info->linkTo("POINT>LFPG>>0.25");
        QCOMPARE(m_info->recallPosition(), 0.25f);
        // Stands for the user scrolling during the request. The update that brings the report must
        // recall 0.6, not the 0.25 from the link.
        m_info->saveCurrentPosition(0.6f);
        QVERIFY(waitForUpdate());
        QCOMPARE(m_info->recallPosition(), 0.6f);
    }

    // A held answer: the report comes in pieces and ends after the user
    // has opened another page.
    void replyAfterClearNeverShows()
    {
        LoopbackHttpServer::Answer held;
        held.body = "LFPG 261030Z 27010KT";
        // The body has 20 bytes, so it goes out in four pieces and is not complete when the page
        // changes.
        held.pieceSize = 5;
        held.pieceInterval = 100;
        m_server->setAnswer("/LFPG", held);
        m_info->showPointInfo("LFPG");
        QVERIFY(m_info->metarPending());
        // The request must have reached the server first. Otherwise the page change could stop it
        // early and no late reply would be tested.
        QTRY_COMPARE(m_server->requests().size(), 1);
        m_info->showPointInfo(Fix);
        QVERIFY(!m_info->metarPending());
        m_signals.clear();
        // Gives the rest of the answer time to arrive. A reply that was not dropped would send
        // updated or replace the page in this time.
        QTest::qWait(800);
        QVERIFY(m_signals.isEmpty());
        QVERIFY(plain().contains("URELO"));
        QVERIFY(!plain().contains("LFPG 261030Z"));
    }

    void timeout()
    {
        LoopbackHttpServer::Answer stalled;
        stalled.kind = LoopbackHttpServer::Answer::Stall;
        m_server->setAnswer("/LFPG", stalled);
        // Set before the page is opened so that it applies to this request. It is far below the
        // 5000 ms of waitForUpdate(), so the update comes from the timeout.
        m_info->setTransferTimeout(200);
        m_info->showPointInfo("LFPG");
        QVERIFY(waitForUpdate());
        QVERIFY2(plain().contains("Cannot fetch METAR for LFPG: "), qPrintable(plain()));
        QVERIFY(!m_info->metarPending());
    }

    // The base address is read at each request.
    void addressReadAtEachRequest()
    {
        LoopbackHttpServer second;
        QVERIFY(second.listen());
        second.setAnswer("/LFPG", 200, "LFPG 261100Z");
        // The InfoManager already exists with the first address in the settings. The first server
        // must get no request after this change.
        useMetarServer(second.url());
        m_info->showPointInfo("LFPG");
        QVERIFY(waitForUpdate());
        QVERIFY(plain().contains("LFPG 261100Z"));
        QVERIFY(m_server->requests().isEmpty());
    }

    // The panel's own abort runs before anyone else hears clear.
    void abortIsTheFirstClearListener()
    {
        LoopbackHttpServer::Answer stalled;
        stalled.kind = LoopbackHttpServer::Answer::Stall;
        m_server->setAnswer("/LFPG", stalled);
        bool pendingWhenHeard = true;
        // Qt serves direct connections in the order they were made, so the abort connected by the
        // InfoManager itself must have run before this. The clear from showPointInfo() is heard
        // too, but the one from showTip() comes last and sets the value that counts.
        connect(m_info.get(), &InfoManager::clear, this, [&] { pendingWhenHeard = m_info->metarPending(); });
        m_info->showPointInfo("LFPG");
        QVERIFY(m_info->metarPending());
        m_info->showTip(0);
        QVERIFY(!pendingWhenHeard);
    }

    void nullCollaboratorIsFatal_data()
    {
        // True passes the plan and a null translation manager, false the reverse, so exactly one
        // pointer is null in a row.
        QTest::addColumn<bool>("plan");
        QTest::newRow("no plan") << false;
        QTest::newRow("no translation manager") << true;
    }

    void nullCollaboratorIsFatal()
    {
        QFETCH(bool, plan);
        // The test runs twice. The parent starts this program again with "function:row", which
        // QtTest takes as the choice of one data row, and the child builds the object that must
        // abort. If it does not, the child returns normally and the parent's aborted() check
        // fails.
        if (ChildProcess::isChild()) {
            InfoManager info(plan ? m_plan.get() : nullptr, plan ? nullptr : m_translations.get());
            return;
        }
        const auto result = ChildProcess::run(QString("nullCollaboratorIsFatal:%1").arg(QTest::currentDataTag()));
        QVERIFY(result.aborted());
        QVERIFY(result.outputContains("Cannot create InfoManager object with NULL pointers!"));
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in a source file and
// not in a header.
NAVQUILL_TEST_MAIN(TestInfoManager)
#include "tst_infomanager.moc"
