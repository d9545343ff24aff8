/*
 * Pins the default settings from two sides: straight from the table in SettingsDefaults, and
 * through the typed readers of Settings, which fall back to that table when nothing is stored. The
 * settings object is one shared instance, so init() empties it before each test function and each
 * data row, and a value stored by one test cannot reach the next. The service keys are checked
 * twice, once as defaults and once after the test profile has been applied.
 */
#include "support/testmain.h"
#include "utility/settings.h"
#include "utility/settingsdefaults.h"

#include <QGeoCoordinate>
#include <QRegularExpression>

class TestSettingsDefaults : public QObject
{
    Q_OBJECT

private slots:
    void init() { Settings::instance()->clear(); }

    void everyKeyIsGroupAndName()
    {
        // The anchors admit exactly one slash, a lower-case group and a name of letters only:
        // "map/zoomLevel" passes, while "Map/zoom" or "map/zoom2" does not.
        static const QRegularExpression form(QStringLiteral("^[a-z]+/[A-Za-z]+$"));
        const QStringList keys = SettingsDefaults::table().keys();
        for (const QString& key : keys) {
            // This one key has no group, so it is exempt from the form; the jump also skips the
            // check of its value.
            if (key == QLatin1String("path"))
                continue;
            QVERIFY2(form.match(key).hasMatch(), qPrintable(key));
            // isValid() asks only whether the variant holds a value: an empty text as default
            // passes, a default-constructed QVariant does not.
            QVERIFY2(SettingsDefaults::table().value(key).isValid(), qPrintable(key));
        }
    }

    void serviceKeysHaveAddressDefaults()
    {
        const QStringList keys = SettingsDefaults::serviceKeys();
        // An empty list would let the loop below pass without checking anything.
        QVERIFY(!keys.isEmpty());
        // A set drops duplicates, so the sizes differ as soon as a key is listed twice.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        for (const QString& key : keys) {
            const QVariant def = SettingsDefaults::table().value(key);
            // The type is tested first because toString() would also turn other types into text.
            QVERIFY2(def.typeId() == QMetaType::QString, qPrintable(key));
            // Strict mode reports a malformed address as invalid, where the tolerant mode would
            // try to repair it.
            const QUrl url(def.toString(), QUrl::StrictMode);
            // A valid address may still lack a host, as https:/path does, so the host is asked for
            // separately.
            QVERIFY2(url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty(),
                     qPrintable(key + QStringLiteral(": ") + def.toString()));
        }
    }

    // The test profile must have redirected every service, or a test could
    // reach an outside host.
    void serviceKeysPointAtLoopbackInTests()
    {
        // init() has just emptied the settings, so the profile has to be applied here before the
        // addresses are read.
        TestEnvironment::applyTestProfile();
        const QStringList keys = SettingsDefaults::serviceKeys();
        // Only the host is compared; port and path are left open.
        for (const QString& key : keys)
            QCOMPARE(QUrl(Settings::getString(key)).host(), QStringLiteral("127.0.0.1"));
    }

    void defaultTypes_data()
    {
        // The type has a column of its own because QVariant compares numbers across types: an int
        // 11 equals a double 11.0, so the value alone would not reveal a changed type.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        // Keys that the native code and the QML each read with a type of their own.
        QTest::newRow("transition altitude") << "units/transitionAltitude" << int(QMetaType::Int) << QVariant(4000);
        QTest::newRow("autocompute") << "flightplan/autocompute" << int(QMetaType::Bool) << QVariant(true);
        QTest::newRow("update check") << "update/checkForUpdateAutomatically" << int(QMetaType::Bool) << QVariant(false);
        // The defaults of indexes and check states are ints. A bool false would equal 0 in value
        // and be caught by the type alone.
        QTest::newRow("airport detail is an index") << "map/limitAirportDetail" << int(QMetaType::Int) << QVariant(0);
        QTest::newRow("custom data is a check state") << "database/customData" << int(QMetaType::Int) << QVariant(0);
        QTest::newRow("user fix is a check state") << "database/userFix" << int(QMetaType::Int) << QVariant(0);
        QTest::newRow("port is text") << "tracking/xpPort" << int(QMetaType::QString) << QVariant(QString());
        QTest::newRow("host is text") << "tracking/xpHost" << int(QMetaType::QString) << QVariant(QString());
        QTest::newRow("FMS directory") << "exporter/exportToFmsDirectory" << int(QMetaType::Bool) << QVariant(true);
        QTest::newRow("custom directory") << "exporter/exportToCustomDirectory" << int(QMetaType::Bool) << QVariant(false);
        QTest::newRow("airway navigation") << "generator/airwayNavigation" << int(QMetaType::Bool) << QVariant(true);
        QTest::newRow("radio navigation") << "generator/radioNavigation" << int(QMetaType::Bool) << QVariant(false);
        QTest::newRow("window width") << "window/width" << int(QMetaType::Int) << QVariant(1200);
        QTest::newRow("window height") << "window/height" << int(QMetaType::Int) << QVariant(800);
        QTest::newRow("zoom level") << "map/zoomLevel" << int(QMetaType::Double) << QVariant(11.0);
        QTest::newRow("font size") << "map/fontSizePercent" << int(QMetaType::Int) << QVariant(100);
        QTest::newRow("print margin") << "print/layoutMarginTop" << int(QMetaType::Double) << QVariant(10.0);
        QTest::newRow("page size A4") << "print/layoutPageSizeId" << int(QMetaType::Int) << QVariant(7);
        QTest::newRow("split state") << "window/mainSplitView" << int(QMetaType::QByteArray) << QVariant(QByteArray());
        QTest::newRow("airplane list") << "airplanes/list" << int(QMetaType::QString) << QVariant(QString());
        QTest::newRow("language") << "ui/language" << int(QMetaType::QString) << QVariant(QStringLiteral("system"));
    }

    void defaultTypes()
    {
        QFETCH(QString, key);
        QFETCH(int, type);
        QFETCH(QVariant, value);
        const QVariant def = Settings::defaultValue(key);
        QCOMPARE(def.typeId(), type);
        QCOMPARE(def, value);
    }

    void mapCentreIsACoordinate()
    {
        const QVariant def = Settings::defaultValue(QStringLiteral("map/center"));
        // value() would return an invalid coordinate if there were no conversion, so this check
        // fails first and names the cause.
        QVERIFY(def.canConvert<QGeoCoordinate>());
        const auto centre = def.value<QGeoCoordinate>();
        QCOMPARE(centre.latitude(), 48.9);
        QCOMPARE(centre.longitude(), 2.3);
    }

    // The native readers of these keys used to fall back to values that the
    // interface did not show; they now read the one default.
    void nativeReadsMatchTheInterface()
    {
        QCOMPARE(Settings::getInt(QStringLiteral("units/transitionAltitude")), 4000);
        QCOMPARE(Settings::getBool(QStringLiteral("flightplan/autocompute")), true);
        QCOMPARE(Settings::getBool(QStringLiteral("update/checkForUpdateAutomatically")), false);
        QCOMPARE(Settings::getBool(QStringLiteral("generator/airwayNavigation")), true);
        QCOMPARE(Settings::getBool(QStringLiteral("database/customData")), false);
        // The default is an empty text, which has to read as the number 0.
        QCOMPARE(Settings::getInt(QStringLiteral("tracking/xpPort")), 0);
        QCOMPARE(Settings::getBool(QStringLiteral("map/limitAirportDetail")), false);
    }

    void checkStatesReadAsBooleans()
    {
        // 2 is the value of Qt::Checked; reading it as a bool has to give true without the caller
        // comparing states.
        Settings::setInt(QStringLiteral("database/customData"), 2);
        QCOMPARE(Settings::getBool(QStringLiteral("database/customData")), true);
        Settings::setInt(QStringLiteral("database/customData"), 0);
        QCOMPARE(Settings::getBool(QStringLiteral("database/customData")), false);
    }
};

NAVQUILL_TEST_MAIN(TestSettingsDefaults)
#include "tst_settingsdefaults.moc"
