/*
 * Pins the list of airplanes that ships with the program and the Python generator that makes it.
 * The first tests read AirplaneListModel::defaultAirplanes and compare counts, order and chosen
 * cells with fixed values. The others run the generator as a separate process on the Markdown
 * tables: once on a copy with a wrong number, which it must refuse, and once on the committed
 * tables, whose output must equal the committed source.
 */
#include "airplane/airplanelistmodel.h"
#include "airplane/builtinairplanes.h"
#include "support/testmain.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Returns the first airplane with this exact name, or null. The pointer leads into the caller's
// list, so it is valid only while that list lives unchanged; passing a temporary list would leave
// it dangling.
const Airplane* find(const QList<Airplane>& list, const QString& name)
{
    for (const Airplane& airplane : list) {
        if (airplane.name() == name)
            return &airplane;
    }
    return nullptr;
}

} // namespace

class TestBuiltinAirplanes : public QObject
{
    Q_OBJECT

private slots:
    // Changing the tables means changing the figures here too. The set of ICAO types must be as
    // large as the list, so no two airplanes may share a type, and the first and last names pin
    // the order of the list.
    void counts()
    {
        const QList<Airplane> list = AirplaneListModel::defaultAirplanes();
        QCOMPARE(list.size(), 35);
        QCOMPARE(BuiltinAirplanes::count(), 35);
        QSet<QString> icaos;
        for (const Airplane& airplane : list) {
            icaos.insert(airplane.icao());
            QCOMPARE(airplane.passengerweight(), 83);
            QCOMPARE(airplane.extrafuel(), 0);
            QVERIFY(!airplane.manufacturer().isEmpty());
        }
        QCOMPARE(icaos.size(), 35);
        QCOMPARE(list.first().name(), QString("A320-200"));
        QCOMPARE(list.last().name(), QString("SR22"));
    }

    // Cells from every table and every kind of cell, including the odd ones
    // that belong to the table as they are.
    void cells_data()
    {
        // The field travels as an int, since that is what storedValue takes, and the value as a
        // QVariant, so numbers and texts fit in one column.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("field");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("A320 mtow") << "A320-200" << int(AirplaneField::Mtow) << QVariant(78000);
        QTest::newRow("A320 capacity from litres") << "A320-200" << int(AirplaneField::FuelCapacity) << QVariant(21837);
        QTest::newRow("A320 registration") << "A320-200" << int(AirplaneField::Registration) << QVariant("N320XP");
        // The same registration as the A320-200 above: registrations may repeat in the table,
        // unlike ICAO types.
        QTest::newRow("A321Neo shared registration") << "A321Neo" << int(AirplaneField::Registration) << QVariant("N320XP");
        QTest::newRow("A339 equipment") << "A330-900Neo" << int(AirplaneField::Equipment)
                                        << QVariant("SADE1E2E3GHIJ1J3J5M1P2RWXY");
        QTest::newRow("A350 take-off 888") << "A350-900 XWB" << int(AirplaneField::TakeoffDist) << QVariant(888);
        QTest::newRow("A350 landing 888") << "A350-900 XWB" << int(AirplaneField::LandingDist) << QVariant(888);
        // Descent and approach rates are stored as negative numbers.
        QTest::newRow("B738 descent rate") << "B737-800" << int(AirplaneField::DescentVs) << QVariant(-3000);
        QTest::newRow("MD-88 maker") << "MD-88" << int(AirplaneField::Manufacturer) << QVariant("McDonnel Douglas");
        QTest::newRow("Embraer 175 type") << "Embraer 175" << int(AirplaneField::Icao) << QVariant("E170");
        QTest::newRow("E175-E2 taxi from decimal lb") << "Embraer 175-E2" << int(AirplaneField::TaxiFuel) << QVariant(137);
        QTest::newRow("CRJ900 capacity") << "CRJ Series CRJ900" << int(AirplaneField::FuelCapacity) << QVariant(8888);
        QTest::newRow("Q400 name") << "Q400 (DHC8-400)" << int(AirplaneField::Icao) << QVariant("DH8D");
        QTest::newRow("Citation X cargo") << "Citation X" << int(AirplaneField::MaxCargo) << QVariant(408);
        QTest::newRow("SF50 contingency") << "Vision SF50" << int(AirplaneField::ContingencyFuel) << QVariant(5);
        QTest::newRow("SF50 final reserve") << "Vision SF50" << int(AirplaneField::FinalFuel) << QVariant(20);
        QTest::newRow("C172 capacity from avgas litres") << "Skyhawk 172" << int(AirplaneField::FuelCapacity) << QVariant(152);
        QTest::newRow("C172 avgas") << "Skyhawk 172" << int(AirplaneField::FuelType) << QVariant(1);
        // Judging by these rows, 1 stands for fuel counted by volume and 0 for mass, as in the
        // King Air 350 row below.
        QTest::newRow("C172 volume") << "Skyhawk 172" << int(AirplaneField::UnitType) << QVariant(1);
        QTest::newRow("King Air 350 type") << "King Air 350" << int(AirplaneField::Icao) << QVariant("B530");
        QTest::newRow("King Air 350 avgas as mass") << "King Air 350" << int(AirplaneField::UnitType) << QVariant(0);
        QTest::newRow("King Air C90 mzfw") << "King Air C90" << int(AirplaneField::Mzfw) << QVariant(4753);
        QTest::newRow("King Air C90 mtow") << "King Air C90" << int(AirplaneField::Mtow) << QVariant(4377);
        QTest::newRow("SR22 no cargo") << "SR22" << int(AirplaneField::MaxCargo) << QVariant(0);
        QTest::newRow("SR22 approach rate") << "SR22" << int(AirplaneField::ApproachVs) << QVariant(-1000);
        QTest::newRow("SR22 transponder") << "SR22" << int(AirplaneField::Transponder) << QVariant("S");
    }

    void cells()
    {
        QFETCH(QString, name);
        QFETCH(int, field);
        QFETCH(QVariant, value);
        // The list needs a name of its own here, because find returns a pointer into it.
        const QList<Airplane> list = AirplaneListModel::defaultAirplanes();
        const Airplane* airplane = find(list, name);
        QVERIFY(airplane);
        // Both sides are compared as text, so a number passes whether it is stored as an int or as
        // a string, as long as it prints the same.
        QCOMPARE(airplane->storedValue(field).toString(), value.toString());
    }

    // An authored value in brackets that does not give the stored number
    // stops the generator, so a mistyped cell cannot reach the table.
    void generatorRejectsMistypedCell()
    {
        const QString python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QFile tables(QStringLiteral(NAVQUILL_SOURCE_DIR) + "/airplane/builtinairplanes.md");
        QVERIFY(tables.open(QIODevice::ReadOnly));
        QByteArray text = tables.readAll();
        // If the cell were reworded, the replacement would change nothing and the generator would
        // rightly succeed. This check makes that case fail here, with a clear cause.
        QVERIFY(text.contains("| 5670 (12500 lb) |"));
        // 12500 lb is 5669.9 kg, which rounds to 5670. Swapping two digits to 5607 leaves a number
        // that looks plausible but no longer agrees with the bracket.
        text.replace("| 5670 (12500 lb) |", "| 5607 (12500 lb) |");
        QTemporaryDir dir;
        QFile fixture(dir.filePath("tables.md"));
        QVERIFY(fixture.open(QIODevice::WriteOnly));
        fixture.write(text);
        // Closing flushes the buffered text to disk; the generator is another process and could
        // otherwise read a short or empty file.
        fixture.close();
        QProcess process;
        process.start(python, {QStringLiteral(NAVQUILL_SOURCE_DIR) + "/scripts/gen_builtin_airplanes.py",
                               fixture.fileName(), dir.filePath("out.cpp")});
        // This is false after 30 seconds, and also if the process could not start, so the exit
        // code below belongs to a finished run.
        QVERIFY(process.waitForFinished(30000));
        QVERIFY(process.exitCode() != 0);
        QVERIFY(process.readAllStandardError().contains("eow 5607 does not match"));
        // A refusal must come before the output is created, so a failed run leaves no partial
        // table for a build to pick up.
        QVERIFY(!QFile::exists(dir.filePath("out.cpp")));
    }

    // The committed table is what the generator makes of the committed tables.
    void generatedTableIsCurrent()
    {
        const QString python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        // The output goes to a temporary folder, so running the test does not touch the source
        // tree.
        QTemporaryDir dir;
        const QString output = dir.filePath("builtinairplanes.cpp");
        const QString source = QStringLiteral(NAVQUILL_SOURCE_DIR);
        QProcess process;
        process.start(python, {source + "/scripts/gen_builtin_airplanes.py",
                               source + "/airplane/builtinairplanes.md", output});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QFile generated(output), committed(source + "/airplane/builtinairplanes.cpp");
        QVERIFY(generated.open(QIODevice::ReadOnly));
        QVERIFY(committed.open(QIODevice::ReadOnly));
        // The comparison is byte for byte, with both files opened without text translation, so
        // line endings count too. After a change to the Markdown tables or the generator that
        // alters its output, the committed source has to be generated again.
        QCOMPARE(generated.readAll(), committed.readAll());
    }
};

NAVQUILL_TEST_MAIN(TestBuiltinAirplanes)
#include "tst_builtinairplanes.moc"
