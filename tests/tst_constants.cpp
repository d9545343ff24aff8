/*
 * Holds the Constants properties to a fixed table of names, order, types and values, and makes
 * sure they cannot be changed. Both tests go through Qt's meta-object system, the same route by
 * which QML reads properties. Adding, removing or moving a property means updating the table and
 * both counts of 27.
 */
#include "support/testmain.h"
#include "utility/constants.h"

#include <QMetaProperty>

class TestConstants : public QObject
{
    Q_OBJECT

private slots:
    // Every property in declaration order, with its type and value.
    void values_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        const QList<QPair<const char*, QVariant>> table{
            {"debug", false},
            {"linkColor", QString("#5E9CAE")},
            {"minzoomNdb", 3.0},
            {"minzoomVorDme", 5.2},
            {"minzoomFix", 8.5},
            {"minzoomAirport", 6.0},
            {"minzoomPoint", 3.0},
            {"minzoomLowSegment", 7.5},
            {"minzoomHighSegment", 6.0},
            {"minzoomTrackSegment", 3.0},
            {"minzoomAirportGround", 10.0},
            {"minAsMach", 0.01},
            {"maxAsMach", 5.0},
            {"minAsKts", 6.0},
            {"maxAsKts", 8000.0},
            {"minVs", 1},
            {"maxVs", 5000},
            {"minAlt", 0},
            {"maxAlt", 100000},
            {"minRwyLen", 0},
            {"maxRwyLen", 100000},
            {"maxWeight", 1000000},
            {"maxPassengers", 1000},
            {"maxCargo", 500000},
            {"maxFuel", 500000},
            {"outputFmsPlans", QString("/Output/FMS plans")},
            {"maxWaypoints", 5000},
        };
        QCOMPARE(table.size(), 27);
        for (int i = 0; i < table.size(); ++i)
            QTest::newRow(table.at(i).first) << i << QString(table.at(i).first) << table.at(i).second;
    }

    void values()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        Constants constants;
        const QMetaObject* meta = constants.metaObject();
        // The offset skips the properties inherited from QObject, so index 0 is the first one
        // Constants declares.
        QCOMPARE(QString(meta->property(meta->propertyOffset() + index).name()), name);
        const QVariant first = constants.property(qPrintable(name));
        QCOMPARE(first, value);
        // QVariant can treat an int and a double of equal value as equal, so 1 and 1.0 would pass
        // the line above. The types are compared separately.
        QCOMPARE(first.metaType(), value.metaType());
        QCOMPARE(constants.property(qPrintable(name)), first);
    }

    void readOnly()
    {
        Constants constants;
        const QMetaObject* meta = constants.metaObject();
        QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 27);
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            QVERIFY2(!meta->property(i).isWritable(), meta->property(i).name());
            QVERIFY(meta->property(i).isConstant());
        }
        QVERIFY(!constants.setProperty("maxAlt", 5));
        // For an undeclared name setProperty also returns false but stores a dynamic property, so
        // the value is read back to show it has not changed.
        QCOMPARE(constants.property("maxAlt").toInt(), 100000);
    }
};

NAVQUILL_TEST_MAIN(TestConstants)

#include "tst_constants.moc"
