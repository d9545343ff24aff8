#include "support/testmain.h"
#include "utility/constants.h"

#include <QMetaProperty>

class TestConstants : public QObject
{
    Q_OBJECT

private slots:
    void values_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("debug") << "debug" << QVariant(false);
        QTest::newRow("linkColor") << "linkColor" << QVariant(QString("#5E9CAE"));
        QTest::newRow("minzoomVorDme") << "minzoomVorDme" << QVariant(5.2);
        QTest::newRow("minAsMach") << "minAsMach" << QVariant(0.01);
        QTest::newRow("minVs") << "minVs" << QVariant(1);
        QTest::newRow("maxFuel") << "maxFuel" << QVariant(500000);
        QTest::newRow("outputFmsPlans") << "outputFmsPlans" << QVariant(QString("/Output/FMS plans"));
    }

    void values()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        Constants constants;
        const QVariant first = constants.property(qPrintable(name));
        QCOMPARE(first, value);
        QCOMPARE(first.metaType(), value.metaType());
        QCOMPARE(constants.property(qPrintable(name)), first);
    }

    void readOnly()
    {
        Constants constants;
        const QMetaObject* meta = constants.metaObject();
        QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 26);
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            QVERIFY2(!meta->property(i).isWritable(), meta->property(i).name());
            QVERIFY(meta->property(i).isConstant());
        }
        QVERIFY(!constants.setProperty("maxAlt", 5));
        QCOMPARE(constants.property("maxAlt").toInt(), 100000);
    }
};

NAVQUILL_TEST_MAIN(TestConstants)

#include "tst_constants.moc"
