/*
 * Tests how a flight plan is written as XML by toXml and read back by fromXml. Each test builds a
 * PlanWorld, takes its plan, and either compares the written text or feeds a document to fromXml
 * and looks at the plan, the current airplane and the point store. The data-driven tests start
 * from base.fpxml and absurd.fpxml, whose airplane OTHER is replaced at run time. Rows and
 * fixtures belong together: the texts a row searches for and the positions named in its messages
 * are those of the fixture, so a change to one needs a change to the other.
 */
#include "airplane/airplanelistmodel.h"
#include "flightplan/flightplan.h"
#include "support/golden.h"
#include "support/messagelog.h"
#include "support/planworld.h"
#include "support/testmain.h"
#include "utility/constants.h"

#include <QFile>
#include <QRegularExpression>

// The ".fpxml" document: what is written, what a read accepts, and that a
// refused file changes nothing.
class TestPlanFile : public QObject
{
    Q_OBJECT

private:
    // Gives an empty string when the file cannot be opened, so callers check isEmpty() before they
    // use the text. NAVQUILL_TEST_DATA has to be a string literal, as it is joined to the path by
    // literal concatenation.
    static QString fixture(const QString& name)
    {
        QFile file(QStringLiteral(NAVQUILL_TEST_DATA "/flightplan/") + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The document without the two values a read replaces.
    static QString withoutReplacedValues(QString text)
    {
        // The pattern takes the whole line, indentation and line end included, and the back
        // reference makes the closing tag match the opening one. An element with an empty value is
        // removed too, but one in the self-closing form would stay.
        static const QRegularExpression replaced(QStringLiteral(" *<(modificationtime|alternate)>[^<]*</\\1>\n"));
        return text.remove(replaced);
    }

private slots:
    // Qt Test calls this before each test function and each data row, so none of them sees an
    // application version left over from elsewhere.
    void init() { QCoreApplication::setApplicationVersion(QStringLiteral("4.10.0")); }

    void documentOfAPlan()
    {
        PlanWorld world;
        world.fillPlan();
        const QString text = world.plan()->toXml();
        QCOMPARE(text, goldenText(QStringLiteral("flightplan/plan.fpxml"), text));
    }

    // Write, read into an empty plan, write: the same text.
    void roundTrip()
    {
        PlanWorld world;
        world.fillPlan();
        const QString first = world.plan()->toXml();
        // The plan is emptied but the world stays, so the procedures the text refers to can be
        // found again as the same objects, which the pointer comparisons below require.
        world.plan()->clear(false);
        QString error;
        QVERIFY2(world.plan()->fromXml(first, error), qPrintable(error));
        QCOMPARE(world.plan()->terminal()->sid(), world.sid);
        QCOMPARE(world.plan()->count(), 4);
        // The read marks the waypoints of its procedures.
        QCOMPARE(world.plan()->at(0)->procedure(), world.sid);
        QCOMPARE(world.plan()->at(1)->procedure(), world.sid);
        QCOMPARE(world.plan()->at(2)->procedure(), nullptr);
        QCOMPARE(withoutReplacedValues(world.plan()->toXml()), withoutReplacedValues(first));
    }

    // Rows: a change of the hand-written base document, and the message of
    // the refusal (empty when it opens).
    void edgeCases_data()
    {
        // An empty "from" leaves the document as it is, and ALL empties it. Messages are compared
        // word for word, position included, so a line added to or taken from base.fpxml shifts the
        // expected numbers after it.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("base") << QString() << QString() << QString();
        QTest::newRow("another appversion")
            << "appversion=\"4.10.0\"" << "appversion=\"9.0.1\"" << QString();
        // A different application name is refused, whereas the row above shows that a different
        // version alone is not.
        QTest::newRow("another appname") << "appname=\"Navquill\"" << "appname=\"Otherplan\""
                                         << "This file has been generated with Otherplan, it can not be opened!";
        QTest::newRow("values in fuel")
            << "<contingency/>" << "<contingency>1200</contingency>" << QString();
        QTest::newRow("empty company") << "<company>File Air</company>" << "<company/>" << QString();
        QTest::newRow("minalt 0") << "<minalt>5000</minalt>" << "<minalt>0</minalt>" << QString();
        QTest::newRow("missing point") << "<uid>LF/ENRT/URELO</uid>" << "<uid>LF/ENRT/GONE</uid>" << QString();
        // This row and the next show that the runway end depends on the kind of waypoint: an
        // airport must have the element and a fix must not, so after a fix's comment the reader
        // already expects the end of the waypoint.
        QTest::newRow("airport without runwayend")
            << "<runwayend>27R</runwayend>" << QString()
            << "Error expecting <runwayend> start element at line 43!";
        QTest::newRow("fix with runwayend")
            << "<comment>fix</comment>" << "<comment>fix</comment><runwayend>27R</runwayend>"
            << "Error expecting </waypoint> end element at line 54!";
        // The count attribute drives the reading. With 4 the reader wants another waypoint after
        // the third, with 2 it wants the end of the list where the third begins, and with -1 it
        // wants the end where the first begins.
        QTest::newRow("count too large") << "count=\"3\"" << "count=\"4\""
                                         << "Error expecting <waypoint> start element at line 68!";
        QTest::newRow("count too small") << "count=\"3\"" << "count=\"2\""
                                         << "Error expecting </waypoints> end element at line 56!";
        QTest::newRow("negative count") << "count=\"3\"" << "count=\"-1\""
                                        << "Error expecting </waypoints> end element at line 31!";
        // 5000 is the largest count accepted. The document holds only three waypoints, so the
        // refusal comes from the attribute alone, before a missing waypoint could be reported.
        QTest::newRow("count over the limit") << "count=\"3\"" << "count=\"5001\""
                                              << "This flight plan has 5001 waypoints, more than the 5000 a plan may have.";
        QTest::newRow("count no number") << "count=\"3\"" << "count=\"three\""
                                         << "Invalid list count three for element <waypoints> at line 30!";
        QTest::newRow("altitude no number") << "<altitude>12000</altitude>" << "<altitude>high</altitude>"
                                            << "Error at line 49 expecting integer got high!";
        QTest::newRow("position no number") << "<latitude>48</latitude>" << "<latitude>north</latitude>"
                                            << "Error at line 47 expecting integer got north!";
        QTest::newRow("date no date") << "<departuretime>Sat Mar 14 12:30:00 2026</departuretime>"
                                      << "<departuretime>soon</departuretime>"
                                      << "Error at line 6 expecting integer got soon!";
        // The search text spans three lines so that uid and latitude change in the same waypoint;
        // its line breaks and indentation must match the fixture. The stored position matters only
        // when the store lacks the uid: with the known uid in the next row, latitude 95 opens.
        QTest::newRow("impossible position of a missing point")
            << "<uid>LF/ENRT/URELO</uid>\n                <type>11</type>\n                <latitude>48</latitude>"
            << "<uid>LF/ENRT/GONE</uid>\n                <type>11</type>\n                <latitude>95</latitude>"
            << "Invalid position 95, 2.2 of point LF/ENRT/GONE at line 44!";
        QTest::newRow("impossible position of a known point") << "<latitude>48</latitude>"
                                                              << "<latitude>95</latitude>" << QString();
        // After "flightplan": the whole element has been read when these fail.
        QTest::newRow("element after flightplan") << "</flightplan>" << "</flightplan><extra/>"
                                                  << "Error expecting </content> end element at line 69!";
        QTest::newRow("content not closed") << "</content>" << QString()
                                            << "Error expecting </content> end element at line 71!";
        QTest::newRow("second root") << "</content>" << "</content><content/>"
                                     << "End of document was expected at line 70";
        QTest::newRow("empty text") << "ALL" << QString()
                                    << "This file is not an XML document, it can not be opened!";
    }

    void edgeCases()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        PlanWorld world;
        // The plan is filled first, so that a refused read has something it could spoil.
        world.fillPlan();
        Flightplan* plan = world.plan();
        QString text = fixture(QStringLiteral("base.fpxml"));
        QVERIFY(!text.isEmpty());
        if (from == QLatin1String("ALL")) {
            text.clear();
        } else if (!from.isEmpty()) {
            // Without this check a search text that the fixture lacks would leave the base
            // document unchanged, and the row would test nothing of its own. The replacement below
            // changes every occurrence, not just the first.
            QVERIFY2(text.contains(from), qPrintable(from));
            text.replace(from, to);
        }
        const QString other = PlanWorld::otherAirplane();
        QVERIFY(!other.isEmpty());
        text.replace(QStringLiteral("<airplane>OTHER</airplane>"), "<airplane>" + other + "</airplane>");
        // Taken after filling the plan and before the read, as a refused read is measured against
        // these three values.
        const QString before = plan->toXml();
        const QString airplaneBefore = AirplaneListModel::currentAirplane().icao();
        const int pointsBefore = Database::pointCount();

        QString error;
        MessageLog log;
        const bool opened = plan->fromXml(text, error);
        if (!message.isEmpty()) {
            QVERIFY(!opened);
            QCOMPARE(error, message);
            // Nothing changed: waypoints, header, procedures, load factor, airplane, store.
            QCOMPARE(plan->toXml(), before);
            QCOMPARE(AirplaneListModel::currentAirplane().icao(), airplaneBefore);
            QCOMPARE(Database::pointCount(), pointsBefore);
            return;
        }
        QVERIFY2(opened, qPrintable(error));
        QCOMPARE(AirplaneListModel::currentAirplane().icao(), other);
        // Reading adds to what the plan holds: four waypoints from fillPlan and three from the
        // file make 7. The file's own are found at indices 0 to 2, which the checks below rely on.
        QCOMPARE(plan->count(), 4 + 3);
        QCOMPARE(plan->terminal()->star(), world.star);
        QCOMPARE(plan->terminal()->appch(), world.approach);
        QCOMPARE(plan->weight()->loadfactor(), 64);
        const General* general = plan->general();
        // An empty company element does not blank the field but leaves "Test Air".
        // currentDataTag() returns a char pointer, and QLatin1String makes == compare the text,
        // not the addresses.
        QCOMPARE(general->company(), QTest::currentDataTag() == QLatin1String("empty company") ? "Test Air" : "File Air");
        QCOMPARE(general->pic(), QString("B. Pilot"));
        QCOMPARE(general->cruiselvl(), 310);
        const Waypoint* first = plan->at(0);
        QCOMPARE(first->uid(), QString("LFPG"));
        QCOMPARE(first->runwayEnd(), QString("27R"));
        const Waypoint* fix = plan->at(1);
        QCOMPARE(fix->altitudeValue(), 12000);
        QCOMPARE(fix->ias(), 280);
        QCOMPARE(fix->minalt(), QTest::currentDataTag() == QLatin1String("minalt 0") ? -1 : 5000);
        QCOMPARE(fix->maxalt(), 15000);
        QCOMPARE(fix->maxias(), 250);
        // A uid the store lacks turns into a coordinate point at the position given in the file.
        // The store then grows by two, this point and the coordinate waypoint at index 2; when the
        // uid is found, the existing object is used and only the latter is added.
        if (QTest::currentDataTag() == QLatin1String("missing point")) {
            QCOMPARE(fix->type(), int(Point::COORD));
            QCOMPARE(fix->coordinate(), QGeoCoordinate(48.0, 2.2));
            QCOMPARE(Database::pointCount(), pointsBefore + 2);
        } else {
            QCOMPARE(fix->point(), world.urelo);
            QCOMPARE(Database::pointCount(), pointsBefore + 1);
        }
        // A coordinate point the store lacks: made from the six digits stored.
        const Waypoint* coordinate = plan->at(2);
        QCOMPARE(coordinate->type(), int(Point::COORD));
        // The uid has 45.987654321 and 1.123456789; six significant digits leave 45.9877 and
        // 1.12346. The warning still names the point by all its digits.
        QCOMPARE(coordinate->coordinate(), QGeoCoordinate(45.9877, 1.12346));
        QVERIFY2(log.contains("\"45.987654321;1.123456789\" cannot be found in the navigation database, it will "
                              "be transformed to COORD",
                              "QGeoCoordinate(45.9877, 1.12346)"),
                 qPrintable(log.lines().join('\n')));
    }

    // A file with absurd numbers opens with each one at the limit of its
    // field and one warning naming the field; the fuel element stays
    // ignored and the weights follow the load factor's limit.
    void absurdValuesOpenAtTheirLimits_data()
    {
        // The field name is used both to fetch the value and to find the warning, so its spelling
        // must suit both.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("row"); // the waypoint, -1 for the header
        QTest::addColumn<QVariant>("value");
        QTest::newRow("sequence") << "sequence" << -1 << QVariant(999);
        QTest::newRow("cruise level") << "cruiselvl" << -1 << QVariant(1000);
        QTest::newRow("cruise speed") << "cruisetas" << -1 << QVariant(6);
        QTest::newRow("transition") << "transition" << -1 << QVariant(100000);
        QTest::newRow("load factor") << "loadfactor" << -1 << QVariant(100);
        QTest::newRow("departure time")
            << "departuretime" << -1 << QVariant(QDateTime(QDate(1, 1, 1), QTime(0, 0)));
        // The invalid QVariant skips the comparison of the value, so this row checks only the
        // warning.
        QTest::newRow("modification time") << "modificationtime" << -1 << QVariant();
        QTest::newRow("altitude high") << "altitude" << 1 << QVariant(100000);
        QTest::newRow("altitude low") << "altitude" << 2 << QVariant(-1500);
        QTest::newRow("minimum altitude") << "minalt" << 1 << QVariant(-1);
        QTest::newRow("maximum altitude") << "maxalt" << 1 << QVariant(100000);
        QTest::newRow("speed high") << "ias" << 1 << QVariant(8000);
        QTest::newRow("speed low") << "ias" << 2 << QVariant(6);
        QTest::newRow("maximum speed") << "maxias" << 1 << QVariant(6);
    }

    void absurdValuesOpenAtTheirLimits()
    {
        QFETCH(QString, field);
        QFETCH(int, row);
        QFETCH(QVariant, value);
        PlanWorld world;
        // Unlike in edgeCases the plan starts unfilled, so the file's three waypoints are the
        // whole plan.
        Flightplan* plan = world.plan();
        QString text = fixture(QStringLiteral("absurd.fpxml"));
        QVERIFY(!text.isEmpty());
        text.replace(QStringLiteral("<airplane>OTHER</airplane>"), "<airplane>" + PlanWorld::otherAirplane() + "</airplane>");
        QString error;
        MessageLog log;
        QVERIFY2(plan->fromXml(text, error), qPrintable(error));

        // The rest of the plan as the file has it.
        QCOMPARE(plan->count(), 3);
        QCOMPARE(plan->terminal()->star(), world.star);
        QCOMPARE(plan->general()->company(), QString("File Air"));
        QCOMPARE(plan->at(1)->point(), world.urelo);
        const Constants limits;
        QVERIFY(plan->weight()->tow() > 0 && plan->weight()->tow() <= limits.maxWeight());
        QVERIFY(plan->fuel()->block() > 0 && plan->fuel()->block() <= limits.maxFuel());

        if (row >= 0) {
            const Waypoint* w = plan->at(row);
            // value() gives 0 for a name that is not in the hash. No waypoint row expects 0, so a
            // misspelled field fails.
            const QHash<QString, int> values{{"altitude", w->altitudeValue()}, {"minalt", w->minalt()},
                                             {"maxalt", w->maxalt()},          {"ias", w->ias()},
                                             {"maxias", w->maxias()}};
            QCOMPARE(values.value(field), value.toInt());
        } else if (field == QLatin1String("loadfactor"))
            QCOMPARE(plan->weight()->loadfactor(), value.toInt());
        else if (value.isValid())
            QCOMPARE(plan->general()->property(qPrintable(field)), value);

        // The quotes keep ias from matching maxias. Altitude and ias are limited in two waypoints,
        // so the waypoint rows are narrowed further by position in absurd.fpxml: 44 for waypoint 1
        // and 56 for waypoint 2. A row for another waypoint would need a number of its own.
        const QString named = "of \"" + field + "\"";
        QStringList warnings = log.lines().filter(named).filter(QStringLiteral("is out of range, set to"));
        if (row >= 0)
            warnings = warnings.filter(QStringLiteral(" at line %1 ").arg(row == 1 ? 44 : 56));
        QCOMPARE(warnings.size(), 1);
    }

    // The values a program of ours writes are all in range: no warning.
    void valuesInRangeOpenSilently()
    {
        PlanWorld world;
        world.fillPlan();
        const QString text = world.plan()->toXml();
        world.plan()->clear(false);
        QString error;
        MessageLog log;
        QVERIFY2(world.plan()->fromXml(text, error), qPrintable(error));
        // Other messages of the read do not matter here; only one about a range fails the test.
        QCOMPARE(log.lines().filter(QStringLiteral("is out of range")), QStringList());
    }
};

// The class with Q_OBJECT is declared in a source file, so the generated .moc has to be included
// after it; without that its meta-object would have no definition.
NAVQUILL_TEST_MAIN(TestPlanFile)
#include "tst_planfile.moc"
