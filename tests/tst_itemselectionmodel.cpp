/*
 * Drives one ItemSelectionModel through short text steps and compares the recorded signals and the
 * final rows with what each table row expects. Each test starts from eight fixes A to H, a plan of
 * eight waypoints and two filtered proxies over the same points. run() turns a step into calls on
 * the selection, the plan or the store, record() collects the signals in the order they arrive,
 * and state() condenses the rows and UIDs into one string. The recorder is connected only after
 * the plan is filled, so the setup leaves no trace in the sequence.
 */
#include "database/database.h"
#include "flightplan/flightplan.h"
#include "flightplan/waypoint.h"
#include "presentation/itemselectionmodel.h"
#include "support/airplanefixture.h"
#include "support/childprocess.h"
#include "support/databasebuilder.h"
#include "support/messagelog.h"
#include "support/testmain.h"
#include "utility/settings.h"

#include <QGeoRectangle>
#include <QSignalSpy>

#include <memory>

// The shared selection: every way in, its rows in the four row spaces and
// the whole sequence of signals each step sends.
class TestItemSelectionModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseBuilder> m_db;
    std::unique_ptr<AirplaneFixture> m_airplanes;
    std::unique_ptr<Flightplan> m_plan;
    std::unique_ptr<ItemSelectionModel> m_ism;
    // Signals in the order of arrival, written by record(). The test object lives through all
    // rows, so init() has to empty this list.
    QStringList m_signals;

    // C becomes LF/ENRT/C; record() and state() cut the code off again after the last slash.
    static QString uid(const QString& code) { return "LF/ENRT/" + code; }

    // The order of the letters sets the base rows, while the longitude comes from the letter
    // itself: A lies at 0, C at 2 and H at 7 degrees. Loading them in another order thus moves
    // rows but not points.
    void addFixes(const QString& codes)
    {
        for (const QChar code : codes)
            m_db->fix(code, {45.0, double(code.unicode() - 'A')});
    }

    // The models see the store as after a load.
    void resetModels() { QVERIFY(QMetaObject::invokeMethod(m_db->database(), "invalidateModels")); }

    // Searched by UID, since a filter or sort order in the proxy can make its rows differ from the
    // base rows. Gives -1 for a point the map does not show.
    int mapRow(const QString& code) const
    {
        MapProxyModel* map = m_db->database()->pointMapModel();
        for (int row = 0; row < map->rowCount(); ++row) {
            if (map->data(map->index(row, 0), BaseItem::UID).toString() == uid(code))
                return row;
        }
        return -1;
    }

    // The same search in the list proxy; with a text filter set, a hidden point gives -1, which
    // run() hands on as it is.
    int listRow(const QString& code) const
    {
        ListProxyModel* list = m_db->database()->pointListModel();
        for (int row = 0; row < list->rowCount(); ++row) {
            if (list->data(list->index(row, 0), BaseItem::UID).toString() == uid(code))
                return row;
        }
        return -1;
    }

    // Only the code is kept, so LF/ENRT/C is noted as selected(C). An empty UID gives selected(),
    // while a signal without parameter is noted by its bare name; hasArgument tells the two apart.
    void record(const char* name, const QString& argument = QString(), bool hasArgument = true)
    {
        const QString code = argument.section(QLatin1Char('/'), -1);
        m_signals.append(hasArgument ? QStringLiteral("%1(%2)").arg(QLatin1String(name), code) : QLatin1String(name));
    }

    // One step of a scenario: "list C", "map C", "route 7", "uid C",
    // "hover C", "unhover C", "clear", "append C", "filter text",
    // "reorder CODES" and "empty CODES" (the store loaded again with only
    // those fixes, in that order).
    void run(const QString& step)
    {
        // Split at the first space only, so the rest stays whole; "clear" has an empty argument.
        // In "list" and "map" steps a leading # gives a raw row, as in "list #8", which allows
        // rows that no point has.
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString argument = step.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("list"))
            m_ism->selectFromList(argument.startsWith(QLatin1Char('#')) ? argument.mid(1).toInt() : listRow(argument));
        else if (verb == QLatin1String("map"))
            m_ism->selectFromMap(argument.startsWith(QLatin1Char('#')) ? argument.mid(1).toInt() : mapRow(argument));
        else if (verb == QLatin1String("route"))
            m_ism->selectFromRoute(argument.toInt());
        else if (verb == QLatin1String("uid"))
            m_ism->selectFromUID(uid(argument));
        else if (verb == QLatin1String("hover"))
            m_ism->setHovered(true, uid(argument));
        else if (verb == QLatin1String("unhover"))
            m_ism->setHovered(false, uid(argument));
        else if (verb == QLatin1String("clear"))
            m_ism->clear();
        else if (verb == QLatin1String("append"))
            QVERIFY(m_plan->append(uid(argument), false));
        else if (verb == QLatin1String("filter"))
            m_db->database()->pointListModel()->setTextFilter(argument);
        else if (verb == QLatin1String("reorder") || verb == QLatin1String("empty")) {
            // As a load: emptied and filled inside the update bracket, the
            // views reset once at its end.
            m_db->database()->beginUpdate();
            // The plan is not touched here, so its waypoints stay while the rows of the store are
            // built anew.
            m_db->database()->clear();
            addFixes(argument);
            m_db->database()->endUpdate();
            // Lets anything the reset has queued run before the next step.
            QCoreApplication::processEvents();
        } else
            QFAIL(qPrintable("unknown step " + step));
    }

    // With nothing selected or hovered both UIDs are empty, and trimming leaves "-1 -1 -1". With
    // only A hovered the empty current UID stays between two spaces, as in "-1 -1 -1  A".
    QString state() const
    {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(m_ism->currentBaseRow())
            .arg(m_ism->currentListRow())
            .arg(m_ism->currentTableRow())
            .arg(m_ism->currentUID().section(QLatin1Char('/'), -1), m_ism->getHoveredOrCurrentUID().section('/', -1))
            .trimmed();
    }

private slots:
    void init()
    {
        // Cleared before the next line writes its key, which would otherwise be lost. No test thus
        // sees settings left by another.
        Settings::instance()->clear();
        Settings::setBool("flightplan/autocompute", false);
        m_db = std::make_unique<DatabaseBuilder>();
        m_airplanes = std::make_unique<AirplaneFixture>(AirplaneFixture::jet());
        m_plan = std::make_unique<Flightplan>();
        addFixes("ABCDEFGH");
        resetModels();
        Database* db = m_db->database();
        // Both proxies must let fixes through, or listRow() and mapRow() would find none of them.
        db->pointListModel()->setTypeFilter(true, Point::FIX);
        db->pointMapModel()->setTypeFilter(true, Point::FIX);
        // From 50 to 40 degrees north and from 1 west to 10 east: this takes in all eight fixes,
        // which lie at 45 north between 0 and 7 east.
        db->pointMapModel()->setGeoFilter(QGeoRectangle(QGeoCoordinate(50.0, -1.0), QGeoCoordinate(40.0, 10.0)), 12.0);
        m_ism = std::make_unique<ItemSelectionModel>(db->pointModel(), m_plan.get(), db->pointListModel(),
                                                     db->pointMapModel());
        // The plan A B C D E F G C: C at rows 2 and 7.
        for (const QChar code : QStringLiteral("ABCDEFG"))
            QVERIFY(m_plan->append(uid(code), false));
        // The seven appended waypoints hold rows 0 to 6, so row 7 is the end. With C twice in the
        // plan, a selection by point has to choose a table row, and one by route row has to keep
        // the row it was given.
        QVERIFY(m_plan->insertWaypoint(7, new Waypoint(Database::point(uid("C"), false)), false));
        ItemSelectionModel* ism = m_ism.get();
        connect(ism, &ItemSelectionModel::selected, this, [this](const QString& u) { record("selected", u); });
        connect(ism, &ItemSelectionModel::hovered, this, [this](const QString& u) { record("hovered", u); });
        connect(ism, &ItemSelectionModel::hoveredorselected, this,
                [this](const QString& u) { record("hoveredorselected", u); });
        connect(ism, &ItemSelectionModel::selectedNoParam, this, [this] { record("selectedNoParam", {}, false); });
        connect(ism, &ItemSelectionModel::hoveredorselectedNoParam, this,
                [this] { record("hoveredorselectedNoParam", {}, false); });
        m_signals.clear();
    }

    void cleanup()
    {
        // The reverse of the order of creation: the selection was built on the plan and on the
        // store's models, so it has to go before them.
        m_ism.reset();
        m_plan.reset();
        m_airplanes.reset();
        m_db.reset();
    }

    void scenarios_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expectedSignals");
        QTest::addColumn<QString>("expectedState"); // base, list, table rows, UID, hovered-or-current

        // The constructor chains selected to hoveredorselected (itself chained
        // to hoveredorselectedNoParam), then to selectedNoParam; a listener
        // connected later, as the views are, hears the chained signals first.
        const QString sel = QStringLiteral("hoveredorselectedNoParam hoveredorselected(%1) selectedNoParam selected(%1)");
        // arg() fills both places with the same code, so hov.arg("") describes the signals for a
        // hover that ended.
        const QString hov = QStringLiteral("hoveredorselectedNoParam hoveredorselected(%1) hovered(%1)");
        QTest::newRow("route row 7") << QStringList{"route 7"} << sel.arg("C") << "2 2 7 C C";
        // Chosen by point, C gets its first table row, 2; the row above keeps 7, because the route
        // row itself was chosen.
        QTest::newRow("map row of the same point") << QStringList{"map C"} << sel.arg("C") << "2 2 2 C C";
        QTest::newRow("list") << QStringList{"list E"} << sel.arg("E") << "4 4 4 E E";
        QTest::newRow("uid") << QStringList{"uid F"} << sel.arg("F") << "5 5 5 F F";
        QTest::newRow("unknown uid") << QStringList{"uid Z"} << "" << "-1 -1 -1";
        // The filter text matches no code, so even row 0 is outside the list. Refused rows send no
        // signals and leave the state as it was.
        QTest::newRow("empty list row 0") << QStringList{"filter nothing", "list #0"} << "" << "-1 -1 -1";
        // The list shows eight fixes in rows 0 to 7, so 8 is the first row past its end.
        QTest::newRow("list row out of range") << QStringList{"list #8"} << "" << "-1 -1 -1";
        QTest::newRow("map row out of range") << QStringList{"map #-1"} << "" << "-1 -1 -1";
        QTest::newRow("route row out of range") << QStringList{"route 8"} << "" << "-1 -1 -1";
        // H is hidden from the list by the filter and is not in the plan, so only its base row, 7,
        // is known; it is still selected.
        QTest::newRow("hidden by the list filter") << QStringList{"filter a", "map H"} << sel.arg("H") << "7 -1 -1 H H";
        // H is first selected with no table row. Appending it gives it row 8, and the selection is
        // announced a second time.
        QTest::newRow("later insertion into the plan")
            << QStringList{"uid H", "append H"} << sel.arg("H") + " " + sel.arg("H") << "7 7 8 H H";
        QTest::newRow("plan change without selection") << QStringList{"append H"} << "" << "-1 -1 -1";
        QTest::newRow("hover") << QStringList{"hover A"} << hov.arg("A") << "-1 -1 -1  A";
        QTest::newRow("hover wins over the selection") << QStringList{"uid B", "hover A"}
                                                       << sel.arg("B") + " " + hov.arg("A") << "1 1 1 B A";
        // Taking the hover from A leaves B hovered, yet the hover signals are sent once more with
        // B.
        QTest::newRow("unhover another point") << QStringList{"hover B", "unhover A"}
                                               << hov.arg("B") + " " + hov.arg("B") << "-1 -1 -1  B";
        QTest::newRow("unhover the hovered point") << QStringList{"hover B", "unhover B"}
                                                   << hov.arg("B") + " " + hov.arg("") << "-1 -1 -1";
        // Clearing sends both groups with empty UIDs, first the selection's and then the hover's,
        // even if there was nothing to clear.
        QTest::newRow("clear with nothing selected") << QStringList{"clear"} << sel.arg("") + " " + hov.arg("")
                                                     << "-1 -1 -1";
        QTest::newRow("clear") << QStringList{"uid D", "hover E", "clear"}
                               << sel.arg("D") + " " + hov.arg("E") + " " + sel.arg("") + " " + hov.arg("")
                               << "-1 -1 -1";
        // After a reset the selection follows its point to its new row.
        QTest::newRow("reset moves the point") << QStringList{"uid B", "reorder HGFEDCBA"}
                                               << sel.arg("B") + " " + sel.arg("B") << "6 1 1 B B";
        // In HGFEDCBA the base row of B is 6, while its list and table rows stay 1. Appending H
        // changes none of the three, but the plan change still announces the selection a third
        // time.
        QTest::newRow("then a plan change keeps it") << QStringList{"uid B", "reorder HGFEDCBA", "append H"}
                                                     << sel.arg("B") + " " + sel.arg("B") + " " + sel.arg("B")
                                                     << "6 1 1 B B";
        // B is missing from the new store, so the selection is dropped with the same signals as in
        // a clear.
        QTest::newRow("reset without the point clears")
            << QStringList{"uid B", "empty ACD"} << sel.arg("B") + " " + sel.arg("") + " " + hov.arg("")
            << "-1 -1 -1";
        QTest::newRow("reset without selection") << QStringList{"reorder HGFEDCBA"} << "" << "-1 -1 -1";
    }

    void scenarios()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, expectedSignals);
        QFETCH(QString, expectedState);
        for (const QString& step : steps)
            run(step);
        // Compared as one string, so a missing, doubled or misplaced signal fails as well as a
        // wrong code.
        QCOMPARE(m_signals.join(QLatin1Char(' ')), expectedSignals);
        QCOMPARE(state(), expectedState);
        // Holds after every scenario: there is a selection exactly when the current UID is not
        // empty.
        QCOMPARE(m_ism->hasSelection(), !m_ism->currentUID().isEmpty());
    }

    void unknownUidWarns()
    {
        MessageLog log;
        m_ism->selectFromUID(QStringLiteral("XX/ENRT/NONE"));
        QVERIFY(log.contains(QStringLiteral("Cannot find UID"), QStringLiteral("\"XX/ENRT/NONE\" for selection")));
    }

    void baseRows()
    {
        // The argument is a row of the map proxy. The rows just outside both ends give -1, and E,
        // the fifth fix added, has base row 4.
        MapProxyModel* map = m_db->database()->pointMapModel();
        QCOMPARE(m_ism->getBaseRow(-1), -1);
        QCOMPARE(m_ism->getBaseRow(map->rowCount()), -1);
        QCOMPARE(m_ism->getBaseRow(mapRow("E")), 4);
    }

    void selectedItemRole()
    {
        // Without a selection the result is an invalid QVariant, not an empty string.
        QVERIFY(!m_ism->getSelectedItemRole(BaseItem::UID).isValid());
        m_ism->selectFromUID(uid("G"));
        QCOMPARE(m_ism->getSelectedItemRole(BaseItem::UID).toString(), uid("G"));
    }

    // A member property written from outside signals only a change.
    void memberPropertyWrites()
    {
        QSignalSpy spy(m_ism.get(), &ItemSelectionModel::selectedNoParam);
        // Nothing is selected yet, so the row is already -1 and this write changes nothing.
        m_ism->setProperty("currentTableRow", -1);
        QCOMPARE(spy.count(), 0);
        m_ism->setProperty("currentTableRow", 3);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(m_ism->currentTableRow(), 3);
    }

    void nullCollaboratorIsFatal()
    {
        // Both processes run this function, and init() has filled the store in each. The child is
        // expected to abort in the constructor; if it got as far as the return, it would end
        // normally and the parent's aborted() check would fail.
        if (ChildProcess::isChild()) {
            Database* db = m_db->database();
            ItemSelectionModel ism(db->pointModel(), nullptr, db->pointListModel(), db->pointMapModel());
            return;
        }
        const ChildProcess::Result result = ChildProcess::run(QStringLiteral("nullCollaboratorIsFatal"));
        QVERIFY(result.aborted());
        // Checks the message as well, so that an abort for some other reason does not pass.
        QVERIFY(result.outputContains(QStringLiteral("Cannot create ItemSelectionModel object with NULL pointers!")));
    }
};

NAVQUILL_TEST_MAIN(TestItemSelectionModel)
#include "tst_itemselectionmodel.moc"
