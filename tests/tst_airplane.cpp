/*
 * Checks the airplane record: its defaults, the wake category, copies and equality, the conversion
 * between storage and display units, and its XML form. The pair setStoredValue() and storedValue()
 * works in storage units, while setValue() and value() go through the units chosen in the
 * settings. The tests therefore prepare and inspect records with the first pair when they try the
 * second. For the XML tests skyhawk() supplies a filled record, element() turns it into text, and
 * compareStored() compares two records field by field.
 */
#include "airplane/airplane.h"
#include "support/testmain.h"
#include "utility/settings.h"
#include "utility/xmlstreamreader.h"
#include "utility/xmlstreamwriter.h"

#include <QSignalSpy>

namespace {

// Gives the number fields 1000 plus their own field number, so two fields swapped on the way
// through the XML would show. The mlw becomes 1009 and the v2 1010, values which readErrors_data()
// relies on.
Airplane skyhawk()
{
    Airplane a(QStringLiteral("Skyhawk 172"));
    a.setStoredValue(AirplaneField::Manufacturer, "Cessna");
    a.setStoredValue(AirplaneField::Icao, "C172");
    // Holds the characters that XML has to escape.
    a.setStoredValue(AirplaneField::Registration, "N172<&>");
    for (int field = AirplaneField::MaxPassengers; field <= AirplaneField::FuelCapacity; ++field) {
        // The passenger weight is a constant 83, not part of what a record can set.
        if (field != AirplaneField::PassengerWeight)
            a.setStoredValue(field, 1000 + field);
    }
    // A negative value, so that the sign is tried as well.
    a.setStoredValue(AirplaneField::DescentVs, -500);
    // With 1 for both, the fuel capacity counts as a volume of avgas, as in displayUnits_data().
    a.setStoredValue(AirplaneField::FuelType, 1);
    a.setStoredValue(AirplaneField::UnitType, 1);
    return a;
}

QString element(const Airplane& airplane)
{
    QString xml;
    XmlStreamWriter writer(&xml);
    airplane.write(&writer);
    return xml;
}

// A failed check returns from this helper only: the test is marked as failed, but the caller
// carries on. The message is the number of the first field that differs.
void compareStored(const Airplane& a, const Airplane& b)
{
    for (int field = 0; field < AirplaneField::StoredCount; ++field)
        QVERIFY2(a.storedValue(field) == b.storedValue(field), qPrintable(QString::number(field)));
}

} // namespace

class TestAirplane : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so units set by one never reach the next.
    void init() { Settings::instance()->clear(); }

    void newRecord()
    {
        const Airplane a;
        QCOMPARE(a.passengerweight(), 83);
        QCOMPARE(a.mtow(), 0);
        QCOMPARE(a.wcat(), QString("L"));
        // The blank between the parts stays even when both are empty.
        QCOMPARE(a.fullName(), QString(" "));
        QCOMPARE(Airplane(QStringLiteral("X")).name(), QString("X"));
    }

    // The type A388 decides first, whatever the mass, with case and surrounding blanks ignored but
    // the whole code required. Otherwise the mass decides: up to 7000 kg L, up to 135999 M, from
    // 136000 H. The rows sit on both sides of each limit.
    void wakeCategory_data()
    {
        QTest::addColumn<QString>("icao");
        QTest::addColumn<int>("mtow");
        QTest::addColumn<QString>("wcat");
        QTest::newRow("a388 with blanks, light mass") << " a388 " << 1000 << "J";
        QTest::newRow("A388 heavy mass") << "A388" << 575000 << "J";
        QTest::newRow("only begins with A388") << "A3881" << 1000 << "L";
        QTest::newRow("negative") << "X" << -5 << "L";
        QTest::newRow("7000") << "X" << 7000 << "L";
        QTest::newRow("7001") << "X" << 7001 << "M";
        QTest::newRow("135999") << "X" << 135999 << "M";
        QTest::newRow("136000") << "X" << 136000 << "H";
    }

    void wakeCategory()
    {
        QFETCH(QString, icao);
        QFETCH(int, mtow);
        QFETCH(QString, wcat);
        Airplane a;
        a.setStoredValue(AirplaneField::Icao, icao);
        a.setStoredValue(AirplaneField::Mtow, mtow);
        QCOMPARE(a.wcat(), wcat);
        // The generic access by field number has to agree with the getter.
        QCOMPARE(a.value(AirplaneField::Wcat).toString(), wcat);
    }

    // The signal belongs to a change of category, not of mass. From 7000 to 7001 L turns into M
    // and notifies, 8000 is still M and stays silent, and the type A388 then gives J.
    void wakeCategorySignal()
    {
        Airplane a;
        a.setStoredValue(AirplaneField::Mtow, 7000);
        QSignalSpy spy(&a, &Airplane::wcatChanged);
        QVERIFY(a.setValue(AirplaneField::Mtow, 7001));
        QCOMPARE(spy.count(), 1);
        QVERIFY(a.setValue(AirplaneField::Mtow, 8000));
        QCOMPARE(spy.count(), 1);
        QVERIFY(a.setValue(AirplaneField::Icao, "A388"));
        QCOMPARE(spy.count(), 2);
        QVERIFY(a.setValue(AirplaneField::Name, "Other"));
        QCOMPARE(spy.count(), 2);

        // Assignment notifies the target only when its category changes.
        Airplane heavy;
        heavy.setStoredValue(AirplaneField::Mtow, 200000);
        // Assignment replaces the type code too, so J turns into H by mass alone. The second
        // assignment goes from H to H and stays silent.
        a = heavy;
        QCOMPARE(spy.count(), 3);
        a = heavy;
        QCOMPARE(spy.count(), 3);
    }

    void copyIsAValue()
    {
        QObject parent;
        Airplane a = skyhawk();
        a.setParent(&parent);
        a.setObjectName("original");
        // A copy takes the stored fields but not what belongs to the object itself, its parent and
        // its object name.
        const Airplane b(a);
        QCOMPARE(b.parent(), nullptr);
        QVERIFY(b.objectName().isEmpty());
        compareStored(a, b);
        // A parent deletes its children, which must never happen to an object on the stack, so the
        // link is undone before the scope ends.
        a.setParent(nullptr);
    }

    // The names differ, yet the records are equal, because only the type code counts. It is
    // compared exactly: unlike in the wake category, case and a trailing blank make a difference.
    void equalityByIcao()
    {
        Airplane a(QStringLiteral("One")), b(QStringLiteral("Two"));
        a.setStoredValue(AirplaneField::Icao, "C172");
        b.setStoredValue(AirplaneField::Icao, "C172");
        QVERIFY(a == b);
        // The metatype has to find the same operator, as comparisons of airplanes inside a
        // QVariant go through it.
        QVERIFY(QMetaType::fromType<Airplane>().equals(&a, &b));
        b.setStoredValue(AirplaneField::Icao, "c172");
        QVERIFY(!(a == b));
        b.setStoredValue(AirplaneField::Icao, "C172 ");
        QVERIFY(!(a == b));
    }

    // Fields that are constant or computed, and two numbers that stand for no field.
    void refusedFields_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("passengerweight") << int(AirplaneField::PassengerWeight);
        QTest::newRow("massunit") << int(AirplaneField::MassUnit);
        QTest::newRow("fuelunit") << int(AirplaneField::FuelUnit);
        QTest::newRow("fullname") << int(AirplaneField::FullName);
        QTest::newRow("wcat") << int(AirplaneField::Wcat);
        QTest::newRow("42") << 42;
        QTest::newRow("-1") << -1;
    }

    void refusedFields()
    {
        QFETCH(int, field);
        Airplane a = skyhawk();
        const Airplane before(a);
        // The input differs from the constant 83, so a passenger weight that got through would
        // show below.
        QVERIFY(!a.setValue(field, 90));
        compareStored(a, before);
        QCOMPARE(a.passengerweight(), 83);
    }

    // The answer is a QVariant holding an empty string, not an invalid QVariant.
    void unknownFieldReadsEmpty()
    {
        const Airplane a = skyhawk();
        QCOMPARE(a.value(42), QVariant(QString()));
        QCOMPARE(a.value(-1), QVariant(QString()));
    }

    void roleNames()
    {
        const auto& names = Airplane::roleNames();
        // Fits the 37 child elements listed in childOrder() plus the four computed fields: mass
        // unit, fuel unit, full name and wake category.
        QCOMPARE(names.size(), 41);
        QVERIFY(!names.contains(AirplaneField::PassengerWeight));
        // The two distances have longer role names than their properties and XML elements,
        // takeoffdist and landingdist, so the names cannot be swapped for one another.
        QCOMPARE(names.value(AirplaneField::TakeoffDist), QByteArray("takeoffdistance"));
        QCOMPARE(names.value(AirplaneField::LandingDist), QByteArray("landingdistance"));
        QCOMPARE(names.value(AirplaneField::FullName), QByteArray("fullname"));
        QCOMPARE(names.value(AirplaneField::Transponder), QByteArray("transponder"));
    }

    void properties()
    {
        const Airplane a = skyhawk();
        QCOMPARE(a.property("takeoffdist").toInt(), 1000 + int(AirplaneField::TakeoffDist));
        QCOMPARE(a.property("icao").toString(), QString("C172"));
        QCOMPARE(a.property("wcat").toString(), QString("L"));
        QCOMPARE(a.property("passengerweight").toInt(), 83);
        // Property reads stay in storage units whatever the display units.
        Settings::setInt("units/mass", 1);
        QCOMPARE(a.property("maxcargo").toInt(), 1000 + int(AirplaneField::MaxCargo));
    }

    // Display units: masses by "units/mass", fuel by the record's own unit type.
    void displayUnits_data()
    {
        // Storage is always in kilograms. A mass unit of 1 means pounds, a volume unit of 1
        // gallons, a fuel type of 1 avgas, and a unit type of 1 shows fuel as a volume.
        QTest::addColumn<int>("massUnit");
        QTest::addColumn<int>("volumeUnit");
        QTest::addColumn<int>("fuelType");
        QTest::addColumn<int>("unitType");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("stored");
        QTest::addColumn<double>("shown");
        QTest::addColumn<QString>("unitText");
        const int cargo = AirplaneField::MaxCargo;
        const int capacity = AirplaneField::FuelCapacity;
        QTest::newRow("kg") << 0 << 0 << 0 << 0 << cargo << 100 << 100.0 << "kg";
        QTest::newRow("lbs") << 1 << 0 << 0 << 0 << cargo << 100 << 100 / 0.453592 << "lbs";
        // Fuel shown as a mass follows the mass setting like the cargo does.
        QTest::newRow("fuel as mass in lbs") << 1 << 0 << 0 << 0 << capacity << 100 << 100 / 0.453592 << "lbs";
        QTest::newRow("kerosene litres") << 0 << 0 << 0 << 1 << capacity << 100 << 100 / 0.802837 << "L";
        QTest::newRow("avgas litres") << 0 << 0 << 1 << 1 << capacity << 152 << 152 / 0.718958 << "L";
        // The mass is divided by the density and then by the litres in a gallon: 152 kg are about
        // 211.4 L, or 55.85 gal. The mass setting of pounds plays no part here.
        QTest::newRow("avgas gallons") << 1 << 1 << 1 << 1 << capacity << 152 << 152 / 0.718958 / 3.78541 << "gal";
        QTest::newRow("unknown fuel type as kerosene") << 0 << 0 << 7 << 1 << capacity << 100 << 100 / 0.802837 << "L";
    }

    void displayUnits()
    {
        QFETCH(int, massUnit);
        QFETCH(int, volumeUnit);
        QFETCH(int, fuelType);
        QFETCH(int, unitType);
        QFETCH(int, field);
        QFETCH(int, stored);
        QFETCH(double, shown);
        QFETCH(QString, unitText);
        Settings::setInt("units/mass", massUnit);
        Settings::setInt("units/volume", volumeUnit);
        Airplane a;
        a.setStoredValue(AirplaneField::FuelType, fuelType);
        a.setStoredValue(AirplaneField::UnitType, unitType);
        a.setStoredValue(field, stored);
        // QCOMPARE allows doubles a tiny relative difference, so the order of the divisions does
        // not matter.
        QCOMPARE(a.value(field).toDouble(), shown);
        // Fuel and mass have separate unit texts, so the one belonging to the tested field is
        // picked.
        const int unitField = field == AirplaneField::FuelCapacity ? AirplaneField::FuelUnit : AirplaneField::MassUnit;
        QCOMPARE(a.value(unitField).toString(), unitText);
    }

    // Input in display units is truncated to whole storage units.
    void truncatedInput_data()
    {
        QTest::addColumn<int>("massUnit");
        QTest::addColumn<int>("unitType");
        QTest::addColumn<int>("field");
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<int>("stored");
        const int cargo = AirplaneField::MaxCargo;
        const int capacity = AirplaneField::FuelCapacity;
        const int tas = AirplaneField::MaxCruiseTas;
        // The rows come in pairs around a whole number: 220 lbs are 99.79 kg and store 99, while
        // 221 lbs are 100.24 kg and store 100. Rounding would give 100 for both.
        QTest::newRow("220 lbs") << 1 << 0 << cargo << QVariant(220) << 99;
        QTest::newRow("221 lbs") << 1 << 0 << cargo << QVariant(221) << 100;
        QTest::newRow("mtow 220 lbs") << 1 << 0 << int(AirplaneField::Mtow) << QVariant(220) << 99;
        QTest::newRow("kg unchanged") << 0 << 0 << cargo << QVariant(221) << 221;
        // At 0.802837 kg to the litre, 125 L are 100.35 kg and 124 L are 99.55 kg, stored as 100
        // and 99.
        QTest::newRow("125 L kerosene") << 0 << 1 << capacity << QVariant(125) << 100;
        QTest::newRow("124 L kerosene") << 0 << 1 << capacity << QVariant(124) << 99;
        QTest::newRow("fuel 221 lbs") << 1 << 0 << capacity << QVariant(221) << 100;
        QTest::newRow("tas from a decimal") << 0 << 0 << tas << QVariant(450.9) << 450;
        // Truncation goes toward zero; rounding down would give -4.
        QTest::newRow("tas negative toward zero") << 0 << 0 << tas << QVariant(-3.7) << -3;
        // A speed is no mass, so it stays as typed even with pounds chosen, and a number given as
        // text is accepted.
        QTest::newRow("plain integer") << 1 << 0 << int(AirplaneField::V2) << QVariant("145") << 145;
    }

    void truncatedInput()
    {
        QFETCH(int, massUnit);
        QFETCH(int, unitType);
        QFETCH(int, field);
        QFETCH(QVariant, input);
        QFETCH(int, stored);
        Settings::setInt("units/mass", massUnit);
        Airplane a;
        // Set before the input, because it decides whether a fuel value is read as a mass or as a
        // volume.
        a.setStoredValue(AirplaneField::UnitType, unitType);
        QVERIFY(a.setValue(field, input));
        QCOMPARE(a.storedValue(field).toInt(), stored);
    }

    void unknownFuelTypeKeepsTypedFuel()
    {
        // An edited file can carry any fuel type; what the user types must
        // not be stored as 0.
        Settings::setInt("units/volume", 0);
        Airplane a;
        // Type 2 is neither kerosene nor avgas and falls back to the kerosene density, as on
        // display: 125 L give 100.35 kg, stored as 100.
        a.setStoredValue(AirplaneField::FuelType, 2);
        a.setStoredValue(AirplaneField::UnitType, 1);
        QVERIFY(a.setValue(AirplaneField::FuelCapacity, 125));
        QCOMPARE(a.storedValue(AirplaneField::FuelCapacity).toInt(), 100);
    }

    // Reading back alone would not notice surplus elements, so the text is checked too: the
    // constant passenger weight and the computed wake category stay out of it.
    void writeReadRoundTrip()
    {
        const Airplane source = skyhawk();
        const QString xml = element(source);
        QString message;
        XmlStreamReader reader(xml, &message);
        Airplane target;
        QVERIFY(target.read(&reader));
        QVERIFY2(message.isEmpty(), qPrintable(message));
        compareStored(source, target);
        QVERIFY(!xml.contains("passengerweight"));
        QVERIFY(!xml.contains("wcat"));
        QVERIFY(xml.contains("<registration>N172&lt;&amp;&gt;</registration>"));
    }

    // The order is part of the file format, since read() expects the children in exactly this
    // sequence. Moving a field makes files written before unreadable.
    void childOrder()
    {
        const QString xml = element(skyhawk());
        const QStringList expected{"icao", "name", "manufacturer", "maxpassengers", "maxcargo", "eow", "mzfw",
                                   "mtow", "mlw", "v2", "takeoffdist", "initialias", "initialvs", "climbias",
                                   "climbvs", "ceilinglvl", "maxcruisetas", "descentias", "descentvs",
                                   "approachias", "approachvs", "vat", "landingdist", "taxifuel", "climbfuel",
                                   "cruisefuel", "descentfuel", "alternatefuel", "contingencyfuel", "extrafuel",
                                   "finalfuel", "fueltype", "unittype", "fuelcapacity", "registration",
                                   "equipment", "transponder"};
        // Qt's plain reader is used, so the written order is judged without the program's own
        // reading code.
        QXmlStreamReader reader(xml);
        QStringList children;
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() != QLatin1String("airplane"))
                children << reader.name().toString();
        }
        QCOMPARE(children, expected);
    }

    // A null reader is reported as a failed read. A null writer is simply ignored, and the test
    // passes if the call returns.
    void nullStreams()
    {
        Airplane a;
        QVERIFY(!a.read(nullptr));
        a.write(nullptr);
    }

    // Changes to a written element and what reading it gives.
    void readErrors_data()
    {
        // Each row replaces a piece of the text skyhawk() gives. The pieces contain values made
        // from field numbers, such as 1010 for v2, so renumbering the fields changes these rows.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::newRow("name before icao")
            << "<icao>C172</icao>" << "" << false << "Error expecting <icao> start element";
        QTest::newRow("child after transponder")
            << "</transponder>" << "</transponder><color>red</color>" << false
            << "Error expecting </airplane> end element";
        QTest::newRow("missing child") << "<mlw>1009</mlw>" << "" << false << "Error expecting <mlw> start element";
        // The line number counts lines of the written text, so it also depends on the line breaks
        // the writer puts in.
        QTest::newRow("integer not a number")
            << "<v2>1010</v2>" << "<v2>fast</v2>" << false << "Error at line 12 expecting integer got fast!";
        // The number consists of digits but exceeds the 2147483647 a 32-bit integer can hold, and
        // is refused like a word.
        QTest::newRow("integer out of range")
            << "<v2>1010</v2>" << "<v2>99999999999</v2>" << false << "expecting integer got 99999999999";
        QTest::newRow("empty element keeps the field") << "<v2>1010</v2>" << "<v2/>" << true << "";
        QTest::newRow("comment between children") << "<v2>1010</v2>" << "<!-- x --><v2>1010</v2>" << true << "";
    }

    void readErrors()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QString xml = element(skyhawk());
        // Without this check a row whose text no longer occurs would quietly test an unchanged
        // element.
        QVERIFY(xml.contains(from));
        xml.replace(from, to);
        QString error;
        XmlStreamReader reader(xml, &error);
        Airplane target;
        // The 77 differs from both 1010 and 0, so it can be told whether v2 was kept, read or
        // zeroed.
        target.setStoredValue(AirplaneField::V2, 77);
        QSignalSpy spy(&target, &Airplane::wcatChanged);
        QCOMPARE(target.read(&reader), ok);
        QVERIFY2(error.contains(message), qPrintable(error));
        if (ok) {
            // Only the empty element leaves the old value in place; the comment row still reads
            // 1010.
            QCOMPARE(target.v2(), from == "<v2>1010</v2>" && to == "<v2/>" ? 77 : 1010);
        } else {
            QCOMPARE(spy.count(), 0);
            // A bad integer has already set its field to 0 when the read fails, so a target is not
            // untouched after an error.
            if (message.contains("integer"))
                QCOMPARE(target.v2(), 0);
        }
    }

    // The empty target starts as L and 300000 kg make it H. Reading fills many fields one after
    // the other, yet the change is announced once.
    void readNotifiesWakeCategory()
    {
        Airplane heavy;
        heavy.setStoredValue(AirplaneField::Mtow, 300000);
        QString error;
        XmlStreamReader reader(element(heavy), &error);
        Airplane target;
        QSignalSpy spy(&target, &Airplane::wcatChanged);
        QVERIFY(target.read(&reader));
        QCOMPARE(spy.count(), 1);
    }
};

// The moc file has to be included after the class, because a class with Q_OBJECT in a source file
// gets its meta-object code that way.
NAVQUILL_TEST_MAIN(TestAirplane)
#include "tst_airplane.moc"
