/*
 * Renders small templates from the test data directory and compares the text, the ok flag and the
 * error string with what is expected. Outside a child process, init builds the database, the
 * airplane list and the engine anew for each test, and the static calls then work on those
 * instances. Cases that must abort run twice: the parent starts the same test in a child process
 * and inspects its result, while the child makes the fatal call itself.
 */
#include "airplane/airplanelistmodel.h"
#include "database/database.h"
#include "flightplan/flightplan.h"
#include "support/childprocess.h"
#include "support/testmain.h"
#include "utility/settings.h"
#include "utility/templating.h"

#include <QCoreApplication>
#include <QRegularExpression>

class TestTemplating : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Database> m_database;
    std::unique_ptr<AirplaneListModel> m_airplanes;
    std::unique_ptr<Templating> m_templating;
    Flightplan m_plan;

    // Builds the middle of the context.txt output, between the direct flag and the plan's name. It
    // ends with a bar, so expectations append the name directly.
    static QString identity()
    {
        return QCoreApplication::applicationName() + "|TARN|" + QCoreApplication::applicationVersion() + "|"
               + NAVQUILL_WEBSITE + "|11pt|9pt|8pt|7pt|5pt|8|";
    }

private slots:
    void init()
    {
        // Settings outlive a test, so without this the value written by directFollowsTheSetting
        // would reach the tests after it.
        Settings::instance()->clear();
        // The child of a fatal case decides itself whether a singleton exists.
        if (!ChildProcess::isChild()) {
            m_database = std::make_unique<Database>();
            m_airplanes = std::make_unique<AirplaneListModel>();
            m_templating = std::make_unique<Templating>(NAVQUILL_TEST_DATA "/templates");
        }
        m_plan.setObjectName("plan LFPG KJFK");
    }

    void cleanup()
    {
        // Released in the reverse order of init, so the engine goes while the objects it puts into
        // its context still exist.
        m_templating.reset();
        m_airplanes.reset();
        m_database.reset();
    }

    void objectsInContext()
    {
        const QVariantHash context = Templating::standardContext(&m_plan, {});
        QCOMPARE(context.value("airplanes").value<QObject*>(), static_cast<QObject*>(AirplaneListModel::instance()));
        QCOMPARE(context.value("database").value<QObject*>(), static_cast<QObject*>(Database::instance()));
        QCOMPARE(context.value("flightplan").value<QObject*>(), static_cast<QObject*>(&m_plan));
        // The templates reach the current airplane through the list.
        QVERIFY(!AirplaneListModel::currentAirplane().name().isEmpty());
        // Sets the cycle to a known value, which the template prints after the bar: a name N gives
        // "N|2401".
        Database::setCycle("2401");
        QCOMPARE(Templating::render(&m_plan, "airplane.txt"), AirplaneListModel::currentAirplane().name() + "|2401");
    }

    void contextLayers_data()
    {
        QTest::addColumn<QVariantHash>("variables");
        QTest::addColumn<QString>("expected");
        QTest::newRow("standard") << QVariantHash() << "true|" + identity() + "plan LFPG KJFK|";
        QTest::newRow("caller replaces direct and adds") << QVariantHash{{"direct", false}, {"extra", "e"}}
                                                          << "false|" + identity() + "plan LFPG KJFK|e";
        // The standard values win for these four names, unlike "direct" above, so the output
        // equals that of the "standard" row.
        QTest::newRow("caller cannot replace the fixed names")
            << QVariantHash{{"appshort", "XX"}, {"appname", "Other"}, {"iconsize", "99"}, {"website", "http://127.0.0.1/"}}
            << "true|" + identity() + "plan LFPG KJFK|";
        // A plain hash can take the place of the plan object, because the template looks up
        // objectName the same way on both.
        QTest::newRow("caller replaces the plan") << QVariantHash{{"flightplan", QVariantHash{{"objectName", "other"}}}}
                                                  << "true|" + identity() + "other|";
    }

    void contextLayers()
    {
        QFETCH(QVariantHash, variables);
        QFETCH(QString, expected);
        // Starts as the opposite of the expected value, so the check passes only if render writes
        // the flag.
        bool ok = false;
        QCOMPARE(Templating::render(&m_plan, "context.txt", variables, &ok), expected);
        QVERIFY(ok);
    }

    void directFollowsTheSetting()
    {
        QVERIFY(Templating::render(&m_plan, "context.txt").startsWith("true|"));
        Settings::setBool("exporter/addDirectToExportedRoute", false);
        QVERIFY(Templating::render(&m_plan, "context.txt").startsWith("false|"));
        // A stored integer other than 0 counts as true, not just a stored boolean.
        Settings::setInt("exporter/addDirectToExportedRoute", 2);
        QVERIFY(Templating::render(&m_plan, "context.txt").startsWith("true|"));
    }

    void websiteIsTheBuildSetting()
    {
        QCOMPARE(Templating::standardContext(nullptr, {}).value("website").toString(), QString(NAVQUILL_WEBSITE));
        QVERIFY(!QString(NAVQUILL_WEBSITE).isEmpty());
    }

    void failureIsReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "nope.txt" << "Template \"nope.txt\" not found";
        QTest::newRow("syntax error") << "broken.txt" << "Template \"broken.txt\" line 3";
    }

    void failureIsReported()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // Must be registered before render is called; the test also fails if the warning never
        // comes. The text is escaped because the dot in the file name would otherwise match any
        // character.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(message)));
        bool ok = true;
        QString error;
        QCOMPARE(Templating::render(&m_plan, name, {}, &ok, &error), QString());
        QVERIFY(!ok);
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    void emptyTemplateIsNoFailure()
    {
        bool ok = false;
        // The filler text shows that a successful render empties the error string rather than
        // leaving it alone. An empty result alone is therefore no sign of failure; callers need
        // ok.
        QString error = "unset";
        QCOMPARE(Templating::render(&m_plan, "empty.txt", {}, &ok, &error), QString());
        QVERIFY(ok);
        QVERIFY(error.isEmpty());
    }

    void withoutPlan()
    {
        bool ok = false;
        // Without a plan the name field is empty, so the text ends in two bars: one closes
        // identity, the other the empty name.
        QCOMPARE(Templating::render(nullptr, "context.txt", {}, &ok), "true|" + identity() + "|");
        QVERIFY(ok);
    }

    void renderBeforeConstructionIsFatal()
    {
        // In the child, init has built no engine, so render aborts. The return is reached only if
        // it does not, and then the parent's check for an abort fails.
        if (ChildProcess::isChild()) {
            Templating::render(nullptr, "context.txt");
            return;
        }
        const auto result = ChildProcess::run("renderBeforeConstructionIsFatal");
        QVERIFY(result.aborted());
        QVERIFY(result.outputContains("Cannot get Templating engine!"));
    }

    void secondConstructionIsFatal()
    {
        if (ChildProcess::isChild()) {
            // The first construction succeeds because init left the child without an engine; the
            // second must abort.
            Templating first;
            Templating second;
            return;
        }
        const auto result = ChildProcess::run("secondConstructionIsFatal");
        QVERIFY(result.aborted());
        QVERIFY(result.outputContains("Templating singleton already defined!"));
    }

    void constructionLogsThePluginPath()
    {
        // The engine from init has to go first, since a second one beside it is fatal.
        m_templating.reset();
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Grantlee plugin path .*/\\.\\./Plugins"));
        m_templating = std::make_unique<Templating>(NAVQUILL_TEST_DATA "/templates");
    }
};

NAVQUILL_TEST_MAIN(TestTemplating)
#include "tst_templating.moc"
