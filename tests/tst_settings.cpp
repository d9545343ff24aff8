/*
 * Checks how settings are stored, converted, given defaults and shared between threads. The tests
 * work on one Settings instance that the test environment creates and can destroy, and its static
 * getters and setters reach that instance. Tests that need a second process run this program again
 * through ChildProcess: the same function then takes its isChild() branch, while the parent
 * examines the result. That serves both for values that must come back from the file and for
 * errors that end the process.
 */
#include "support/childprocess.h"
#include "support/testmain.h"
#include "utility/settings.h"
#include "utility/settingsdefaults.h"

#include <QThread>

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so keys stored by one test
    // do not reach the next.
    void init() { Settings::instance()->clear(); }

    void absentKeyReadsDefault()
    {
        QCOMPARE(Settings::getString("ui/language", "system"), QString("system"));
        // No default is passed here, so the value comes from the built-in defaults.
        QCOMPARE(Settings::getString("ui/language"), QString("system"));
        QCOMPARE(Settings::getInt("units/transitionAltitude"), 4000);
        QCOMPARE(Settings::getBool("flightplan/autocompute"), true);
        QCOMPARE(Settings::getBool("update/checkForUpdateAutomatically"), false);
    }

    void conversions_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<bool>("asBool");
        QTest::newRow("int 1") << QVariant(1) << 1 << true;
        QTest::newRow("int 0") << QVariant(0) << 0 << false;
        QTest::newRow("int 2") << QVariant(2) << 2 << true;
        QTest::newRow("non-numeric text") << QVariant("abc") << 0 << true;
        QTest::newRow("numeric text") << QVariant("42") << 42 << true;
    }

    void conversions()
    {
        // The value is stored as text: the int 2 becomes "2", so the int rows take the same path
        // as the text rows.
        QFETCH(QVariant, stored);
        QFETCH(int, asInt);
        QFETCH(bool, asBool);
        // A stored value that does not convert gives the type's empty value, not the default.
        Settings::setString("test/key", stored.toString());
        // No row expects 77, so getting the default back would fail the comparison.
        QCOMPARE(Settings::getInt("test/key", 77), asInt);
        QCOMPARE(Settings::getBool("test/key", false), asBool);
    }

    void typedRoundTrips()
    {
        Settings::setDouble("test/double", 2.5);
        Settings::setUrl("test/url", QUrl("http://127.0.0.1/x"));
        // The length is given explicitly, so the array does not depend on a terminating null.
        Settings::setByteArray("test/bytes", QByteArray("\x01\x02", 2));
        Settings::setBool("test/bool", true);
        QCOMPARE(Settings::getDouble("test/double", 0), 2.5);
        QCOMPARE(Settings::getUrl("test/url", {}), QUrl("http://127.0.0.1/x"));
        QCOMPARE(Settings::getByteArray("test/bytes", {}), QByteArray("\x01\x02", 2));
        QCOMPARE(Settings::getBool("test/bool", false), true);
        const QVariantHash all = Settings::getAll();
        // The four keys set above are the only ones, since init() cleared the rest; getAll() does
        // not add the built-in defaults.
        QCOMPARE(all.size(), 4);
        QVERIFY(all.contains("test/url"));
    }

    void intReadAsBool_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("asBool");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << true;
        QTest::newRow("-1") << -1 << true;
    }

    void intReadAsBool()
    {
        // Switches written as numbers read as switches.
        QFETCH(int, stored);
        QFETCH(bool, asBool);
        Settings::setInt("test/switch", stored);
        // The default is the opposite of the expected answer. For -1 it is false and true is
        // expected, so only the stored value can pass.
        QCOMPARE(Settings::getBool("test/switch", !asBool), asBool);
    }

    void typedValuesAfterReopening()
    {
        // Holds a non-ASCII letter, quotes, a comma, a semicolon and an equals sign, which a text
        // format could take for its own syntax.
        const QString text = QString::fromUtf8("C\xc3\xb4te d'Azur, 2 > 1; \"a=b\"");
        const QUrl url("http://127.0.0.1:8080/a%20b?x=1#f");
        // The first byte is null, so without the length of 4 the array would be empty.
        const QByteArray bytes("\x00\xff\n=", 4);
        if (ChildProcess::isChild()) {
            // Another process writes, so the values come back from the file.
            Settings::setInt("test/int", -350);
            Settings::setInt("test/switch0", 0);
            Settings::setInt("test/switch2", 2);
            Settings::setDouble("test/double", 0.1);
            Settings::setBool("test/bool", true);
            Settings::setBool("test/off", false);
            Settings::setString("test/string", text);
            Settings::setUrl("test/url", url);
            Settings::setByteArray("test/bytes", bytes);
            return;
        }
        // The name must match this function's own, because the child has to enter the branch
        // above. The exit code is checked before any value is read.
        const auto result = ChildProcess::run("typedValuesAfterReopening");
        QCOMPARE(result.exitCode, 0);
        // The old instance must go first, since constructing a second one while it exists aborts
        // the process. The new one then loads what the child wrote.
        TestEnvironment::destroySettings();
        TestEnvironment::createSettings();
        // An int still held in memory would have kept its int type; a string shows the value was
        // loaded as text.
        QCOMPARE(Settings::getAll().value("test/int").metaType(), QMetaType::fromType<QString>()); // read from the file
        QCOMPARE(Settings::getInt("test/int", 0), -350);
        // Here too the default is the opposite of what is expected, so a missing key cannot pass.
        QCOMPARE(Settings::getBool("test/switch0", true), false);
        QCOMPARE(Settings::getBool("test/switch2", false), true);
        QCOMPARE(Settings::getDouble("test/double", 0), 0.1);
        QCOMPARE(Settings::getBool("test/bool", false), true);
        QCOMPARE(Settings::getBool("test/off", true), false);
        QCOMPARE(Settings::getString("test/string", {}), text);
        QCOMPARE(Settings::getUrl("test/url", {}), url);
        QCOMPARE(Settings::getByteArray("test/bytes", {}), bytes);
    }

    void clearRemovesEveryKey()
    {
        // One key has a group and the other has none, so clear() must remove both kinds.
        Settings::setInt("units/mass", 1);
        Settings::setString("path", "/x");
        Settings::instance()->clear();
        QVERIFY(Settings::getAll().isEmpty());
        // The stored 1 is gone and the built-in default 0 answers.
        QCOMPARE(Settings::getInt("units/mass"), 0);
    }

    void defaultsOfferedToQml()
    {
        // The property is looked up by its name as text, so renaming it breaks this at run time,
        // not at compile time.
        const QVariantMap defaults = Settings::instance()->property("defaults").toMap();
        QCOMPARE(defaults.value("units/transitionAltitude").toInt(), 4000);
        QCOMPARE(Settings::defaultValue("exporter/addDirectToExportedRoute").toBool(), true);
        QVERIFY(!Settings::defaultValue("no/such/key").isValid());
    }

    void concurrentUse()
    {
        QList<QThread*> threads;
        for (int t = 0; t < 8; ++t) {
            // t is captured by value because the loop variable changes while the threads run.
            threads << QThread::create([t] {
                for (int i = 0; i < 500; ++i) {
                    Settings::setInt(QStringLiteral("thread/%1").arg(t), i);
                    // Reads a key that another thread is writing; thread 7 wraps round to
                    // thread/0. Each key has a single writer, so its final value is certain to be
                    // 499.
                    Settings::getInt(QStringLiteral("thread/%1").arg((t + 1) % 8), 0);
                    Settings::getAll();
                }
            });
            threads.last()->start();
        }
        for (QThread* thread : threads) {
            // A thread must have finished before it is deleted, and the 30-second limit turns a
            // deadlock into a failure instead of a hang.
            QVERIFY(thread->wait(30000));
            delete thread;
        }
        for (int t = 0; t < 8; ++t)
            QCOMPARE(Settings::getInt(QStringLiteral("thread/%1").arg(t), -1), 499);
    }

    void secondInstanceIsFatal()
    {
        if (ChildProcess::isChild()) {
            // The child already has an instance, so this constructor must abort. It runs in a
            // child because the abort would otherwise end the whole test run.
            Settings second;
            return;
        }
        const auto result = ChildProcess::run("secondInstanceIsFatal");
        QVERIFY(result.aborted());
        QVERIFY(result.outputContains("Settings singleton already defined!"));
    }

    void useBeforeConstructionIsFatal()
    {
        if (ChildProcess::isChild()) {
            // Destroying the environment's instance leaves none allocated, the state in which the
            // next read must abort.
            TestEnvironment::destroySettings();
            Settings::getInt("ui/language", 0);
            return;
        }
        const auto result = ChildProcess::run("useBeforeConstructionIsFatal");
        QVERIFY(result.aborted());
        QVERIFY(result.outputContains("Settings singleton not allocated!"));
    }

    void testProfileIsPrivate()
    {
        // Both folders must lie under the test root, so that what the tests write stays out of the
        // user's own profile.
        QVERIFY(TestEnvironment::dataFolder().startsWith(TestEnvironment::rootFolder()));
        QVERIFY(TestEnvironment::cacheFolder().startsWith(TestEnvironment::rootFolder()));
    }
};

NAVQUILL_TEST_MAIN(TestSettings)

#include "tst_settings.moc"
