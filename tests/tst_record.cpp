/*
 * Qt Test checks for Record, covering the one-letter and two-letter code decoders, the packed
 * description, the limits and predicates drawn from it, fix and navaid lookup, streaming, and the
 * texts shown to users. Most tests build a record through leg() from a few named fields and
 * compare one or more results with literal values; the longer texts are gathered over many inputs
 * and compared with golden files. Lookups depend on the points that initTestCase puts in the
 * database, so a new test that resolves an identifier has to use one of those or expect a warning.
 */
#include "items/point.h"
#include "items/procedure.h"
#include "items/record.h"
#include "support/databasebuilder.h"
#include "support/golden.h"
#include "support/htmltext.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QDataStream>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

using Leg = DatabaseBuilder::Leg;

// Fields left out of the initializer keep the defaults of Leg, so a test names only what it is
// about. Designated initializers must follow the declaration order of Leg, which is why the call
// sites list their fields in one fixed order.
Record leg(const Leg& fields)
{
    return DatabaseBuilder::record(fields, 10);
}

// The stream keeps the default QDataStream version, as does the reader in recordRoundTrip. The
// byte counts and offsets checked there depend on both sides using the same defaults, including
// big-endian numbers.
QByteArray written(const Record& record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << record;
    return bytes;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot ending in _data runs before the slot of
// the same name, which is then repeated for each row and reads its values with QFETCH, so column
// names and types must agree in both.
class TestRecord : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseBuilder> db;

private slots:
    // Qt Test calls this once before the first test function. The tests read the points through
    // Record and the static Database::point, not through db, but the builder stays alive as long
    // as the test object does.
    void initTestCase()
    {
        db = std::make_unique<DatabaseBuilder>();
        db->fix("ABC", {45.0, 1.0}, "LF", "LFBO");
        db->fix("CTR", {45.1, 1.1}, "LF", "LFBO");
        // No region or terminal is given here, yet the VOR is later found as LF/ENRT/TOU, which is
        // the UID everyMissWarnsAgain expects.
        db->vor("TOU", {43.6, 1.4}, 117.7f);
        // An identifier made of markup characters, used by summaries() to pin how such a name
        // appears in the HTML.
        db->fix("<i>", {45.2, 1.2}, "LF", "LFBO");
        // Only en-route in its region, and only region-less at the airport.
        db->fix("ENR", {45.3, 1.3}, "LF", "ENRT");
        // The region "*" drops the region part from the UID: this fix is found as LFBO/NOR, not
        // under a key with three parts.
        db->fix("NOR", {45.4, 1.4}, "*", "LFBO");
        // Present under all three UIDs: the first wins.
        db->fix("ALL3", {1.0, 1.0}, "LF", "LFBO");
        // The three fixes share a name but not a position, so the coordinate check in resolution()
        // shows which one was picked.
        db->fix("ALL3", {2.0, 2.0}, "LF", "ENRT");
        db->fix("ALL3", {3.0, 3.0}, "*", "LFBO");
        // With no LF/LFBO entry for this name, the lookup has to move on to LF/ENRT and stop
        // there, before it reaches LFBO/TWO.
        db->fix("TWO", {2.0, 2.0}, "LF", "ENRT");
        db->fix("TWO", {3.0, 3.0}, "*", "LFBO");
    }

    void routeTypeDecoder_data()
    {
        QTest::addColumn<int>("procedureType");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("expected");
        const struct
        {
            int type;
            const char* codes;
            int value;
        } rows[] = {
            {1, "0", 0}, {1, "14FT", 1}, {1, "25M", 2}, {1, "36SV", 3}, {2, "147", 4}, {2, "258", 5},
            {2, "369", 6}, {3, "A", 7}, {3, "B", 8}, {3, "D", 9}, {3, "F", 10}, {3, "G", 11}, {3, "I", 12},
            {3, "J", 13}, {3, "L", 14}, {3, "M", 15}, {3, "N", 16}, {3, "P", 17}, {3, "Q", 18}, {3, "R", 19},
            {3, "S", 20}, {3, "T", 21}, {3, "U", 22}, {3, "V", 23}, {3, "X", 24}, {3, "Z", 25},
        };
        // Each character of codes becomes a row of its own. For example, {1, "14FT", 1} yields the
        // rows "1 1", "1 4", "1 F" and "1 T", which all expect route type 1.
        for (const auto& row : rows) {
            for (const char* c = row.codes; *c != '\0'; ++c) {
                const QString code = QString(QLatin1Char(*c));
                QTest::addRow("%d %c", row.type, *c) << row.type << code << row.value;
            }
        }
        // Codes outside their procedure type's rows.
        QTest::newRow("SID 7") << 1 << "7" << -1;
        // "0" is a valid code for procedure type 1 but not for type 2, so a code has meaning only
        // together with its procedure type.
        QTest::newRow("STAR 0") << 2 << "0" << -1;
        QTest::newRow("STAR M") << 2 << "M" << -1;
        QTest::newRow("APPCH 4") << 3 << "4" << -1;
        QTest::newRow("APPCH lower a") << 3 << "a" << -1;
        QTest::newRow("APPCH empty") << 3 << "" << -1;
        QTest::newRow("APPCH two characters") << 3 << "AA" << -1;
        QTest::newRow("unknown type 4") << 0 << "4" << -1;
        QTest::newRow("unknown type A") << 0 << "A" << -1;
        QTest::newRow("type 4 A") << 4 << "A" << -1;
    }

    void routeTypeDecoder()
    {
        QFETCH(int, procedureType);
        QFETCH(QString, code);
        QFETCH(int, expected);
        // ignoreMessage also fails the test when the message never arrives, so it is set up only
        // for rows that expect -1. The valid rows must not ask for it.
        if (expected == -1) {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Unknown record type \"%1\" for procedure type %2")
                                                              .arg(code)
                                                              .arg(procedureType)));
        }
        QCOMPARE(Record::routeTypeFromString(procedureType, code), expected);
    }

    void routeTypeNames_data()
    {
        QTest::addColumn<int>("routeType");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "Engine Out SID";
        QTest::newRow("1") << 1 << "SID Runway Transition";
        QTest::newRow("6") << 6 << "STAR Runway Transition";
        QTest::newRow("13") << 13 << "GNSS Landing System (GLS)Approach";
        QTest::newRow("18") << 18 << "Non-Directional Beacon + DME (NDB+DME) Approach";
        QTest::newRow("25") << 25 << "Missed Approach";
        // The named route types run from 0 to 25. The values just outside, 26 and -1, get the
        // fallback name, and -1 is also what the decoder returns for an unknown code.
        QTest::newRow("26") << 26 << "Unknown record type";
        QTest::newRow("-1") << -1 << "Unknown record type";
    }

    void routeTypeNames()
    {
        QFETCH(int, routeType);
        QFETCH(QString, name);
        QCOMPARE(Record::routeTypeString(routeType), name);
    }

    void pathTerminatorDecoder()
    {
        // The position in this list is the expected number, from IF as 0 to HM as 22. The order is
        // therefore part of the test, and sentenceValues relies on the same numbers, such as 20
        // for HA.
        const QStringList codes = {"IF", "TF", "CF", "DF", "FA", "FC", "FD", "FM", "CA", "CD", "CI", "CR",
                                   "RF", "AF", "VA", "VD", "VI", "VM", "VR", "PI", "HA", "HF", "HM"};
        for (int i = 0; i < codes.size(); ++i)
            QCOMPARE(Record::pathTerminatorFromString(codes.at(i)), i);
        // Matching is exact and case sensitive. A null string is reported like any other unknown
        // code, with empty quotes in the message.
        for (const QString& bad : {QStringLiteral("if"), QStringLiteral("XX"), QString()}) {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Unknown record termination \"%1\"").arg(bad)));
            QCOMPARE(Record::pathTerminatorFromString(bad), -1);
        }
    }

    void altitudeDescriptionDecoder()
    {
        // Again the position is the expected value, and altitudeConstraints uses the same
        // numbering: "+" is 0, "B" is 3, "V" is 9. A single blank is a real code with value 2,
        // whereas two blanks are unknown.
        const QStringList codes = {"+", "-", " ", "B", "C", "G", "H", "I", "J", "V"};
        for (int i = 0; i < codes.size(); ++i)
            QCOMPARE(Record::altitudeDescriptionFromString(codes.at(i)), i);
        for (const QString& bad : {QStringLiteral("b"), QStringLiteral("  "), QString()}) {
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("Unknown record altitude description \"%1\"").arg(bad)));
            QCOMPARE(Record::altitudeDescriptionFromString(bad), -1);
        }
    }

    void turnDirectionDecoder()
    {
        // Unlike the other decoders, this one returns -1 without a message. The pattern matches
        // any text, so a single warning fails the test.
        QTest::failOnWarning(QRegularExpression(".*"));
        QCOMPARE(Record::turnDirectionFromString("L"), 0);
        QCOMPARE(Record::turnDirectionFromString("R"), 1);
        QCOMPARE(Record::turnDirectionFromString("E"), 2);
        QCOMPARE(Record::turnDirectionFromString("l"), -1);
        QCOMPARE(Record::turnDirectionFromString(""), -1);
    }

    // The four characters fill the number from the highest byte down: E is 45, a blank is 20 and F
    // is 46 in hex, which gives 45202046. Text shorter than four characters packs to 0, and
    // anything after the fourth is ignored.
    void packDescription_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("packed");
        QTest::newRow("E  F") << "E  F" << quint32(0x45202046);
        QTest::newRow("two characters") << "EF" << quint32(0);
        QTest::newRow("three characters") << "E F" << quint32(0);
        QTest::newRow("five characters") << "E  FX" << quint32(0x45202046);
        // This character has no Latin-1 value, so its byte becomes 00 while the other three are
        // kept.
        QTest::newRow("beyond Latin-1") << QString("E  ") + QChar(0x0100) << quint32(0x45202000);
        QTest::newRow("Latin-1 letter") << QString("E  ") + QChar(0xE9) << quint32(0x452020E9);
    }

    void packDescription()
    {
        QFETCH(QString, text);
        QFETCH(quint32, packed);
        QCOMPARE(Record::packDescription(text), packed);
    }

    // Only letters survive in the shown form. Blanks and digits turn into dashes, so "1A2B" reads
    // "-|A|-|B", while a letter beyond ASCII is kept as it is.
    void unpackDescription_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("E  F") << "E  F" << "E|-|-|F";
        QTest::newRow("digits") << "1A2B" << "-|A|-|B";
        QTest::newRow("Latin-1 letter") << QString("E  ") + QChar(0xE9) << QString("E|-|-|") + QChar(0xE9);
    }

    void unpackDescription()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(Record::unpackDescription(Record::packDescription(text)), shown);
        // Zero is what packDescription returns for text that is too short, and it has to unpack to
        // four dashes rather than to control characters.
        QCOMPARE(Record::unpackDescription(0), QString("-|-|-|-"));
    }

    // The column of a letter matters as much as the letter. E in the second place gives only a
    // procedure end, but in the fourth it also gives a FAF; B in the second gives fly-over and
    // end, in the third a stepdown; M counts in the third place and not in the first.
    void predicates_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("holds"); // letters: i facf F fly-over s h e m
        QTest::newRow("E  F") << "E  F" << "Fe";
        QTest::newRow("   D") << "   D" << "if";
        QTest::newRow("  M ") << "  M " << "m";
        QTest::newRow("   A") << "   A" << "i";
        QTest::newRow("   C") << "   C" << "ih";
        QTest::newRow("   I") << "   I" << "f";
        QTest::newRow("   E") << "   E" << "Fe";
        QTest::newRow("   H") << "   H" << "h";
        QTest::newRow(" Y  ") << " Y  " << "o";
        QTest::newRow(" B  ") << " B  " << "oe";
        QTest::newRow(" E  ") << " E  " << "e";
        QTest::newRow("  A ") << "  A " << "s";
        QTest::newRow("  B ") << "  B " << "s";
        QTest::newRow("  S ") << "  S " << "s";
        QTest::newRow("M   ") << "M   " << "";
        QTest::newRow("empty") << "" << "";
    }

    // Every predicate is checked for every row, so a letter missing from holds asserts false. The
    // search is case sensitive, which keeps f for isFacf apart from F for isFaf; o stands for
    // isFlyOver.
    void predicates()
    {
        QFETCH(QString, description);
        QFETCH(QString, holds);
        const Record r = leg({.description = description});
        QCOMPARE(r.isIaf(), holds.contains('i'));
        QCOMPARE(r.isFacf(), holds.contains('f'));
        QCOMPARE(r.isFaf(), holds.contains('F'));
        QCOMPARE(r.isFlyOver(), holds.contains('o'));
        QCOMPARE(r.isStepdown(), holds.contains('s'));
        QCOMPARE(r.isHolding(), holds.contains('h'));
        QCOMPARE(r.isProcedureEnd(), holds.contains('e'));
        QCOMPARE(r.isMissedApproachPoint(), holds.contains('m'));
    }

    // A result of -1 means there is no limit on that side. Description 4 is the odd one: its
    // minimum comes from altitude2, so it gives 2000 and no maximum. Numbers outside 0 to 9 set no
    // limit at all.
    void altitudeConstraints_data()
    {
        QTest::addColumn<int>("description");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        // altitude1 1000, altitude2 2000
        QTest::newRow("+") << 0 << 1000 << -1;
        QTest::newRow("-") << 1 << -1 << 1000;
        QTest::newRow("blank") << 2 << 1000 << 1000;
        QTest::newRow("B") << 3 << 1000 << 2000;
        QTest::newRow("C") << 4 << 2000 << -1;
        QTest::newRow("G") << 5 << 1000 << 1000;
        QTest::newRow("H") << 6 << 1000 << -1;
        QTest::newRow("I") << 7 << 1000 << 1000;
        QTest::newRow("J") << 8 << 1000 << -1;
        QTest::newRow("V") << 9 << 1000 << -1;
        QTest::newRow("-1") << -1 << -1 << -1;
        QTest::newRow("10") << 10 << -1 << -1;
    }

    void altitudeConstraints()
    {
        QFETCH(int, description);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        const Record r = leg({.altitudeDescription = description, .altitude1 = 1000, .altitude2 = 2000});
        QCOMPARE(r.minAltitude(), minimum);
        QCOMPARE(r.maxAltitude(), maximum);
    }

    // A limit of -1 reads back as 0, the value for which speedText() returns nothing, so callers
    // need to test for one "no limit" value only.
    void speedLimitHasNoNegativeValue()
    {
        QCOMPARE(leg({.speedLimit = -1}).speedLimit(), 0);
        QCOMPARE(leg({.speedLimit = 0}).speedLimit(), 0);
        QCOMPARE(leg({.speedLimit = 210}).speedLimit(), 210);
    }

    // The stream test reads into a default Record, and fields without a set value would be
    // undefined to read. Note that these defaults are 0, not the -1 that other tests use for an
    // absent value.
    void defaultNumbersAreZero()
    {
        const Record r;
        QCOMPARE(r.sequence(), 0);
        QCOMPARE(r.routeType(), 0);
        QCOMPARE(r.course(), 0);
        QCOMPARE(r.distanceOrTime(), 0.0);
        QCOMPARE(r.rho(), 0.0f);
        QCOMPARE(r.description(), quint32(0));
        QVERIFY(r.fix().isEmpty());
        QVERIFY(r.transition().isEmpty());
    }

    void constructorClampsNarrowFields()
    {
        QTest::ignoreMessage(QtWarningMsg, "Check int16_t failed (too big)!");
        QTest::ignoreMessage(QtWarningMsg, "Check int8_t failed (too small)!");
        // Course 40000 exceeds the int16_t maximum and is stored as 32767; route type -200 lies
        // below the int8_t minimum and is stored as -128. Each clamp has its own warning, and both
        // must appear.
        const Record r(1, -200, "ALL", "ABC", "", "LFBO", "LF", 0, -1, 1, 40000, 1.0, 0, 2, 0, 0, 0, 0, 0.0, 0);
        QCOMPARE(r.course(), 32767);
        QCOMPARE(r.routeType(), -128);
    }

    // The expected UIDs show the search order: region with terminal, then region with ENRT, then
    // terminal alone. The region LF is not set by the test but comes from the builder's defaults.
    void resolution_data()
    {
        QTest::addColumn<QString>("fix");
        QTest::addColumn<QString>("uid");
        QTest::newRow("region and terminal") << "ABC" << "LF/LFBO/ABC";
        QTest::newRow("en-route of the region") << "ENR" << "LF/ENRT/ENR";
        QTest::newRow("terminal without region") << "NOR" << "LFBO/NOR";
        QTest::newRow("first of three") << "ALL3" << "LF/LFBO/ALL3";
        QTest::newRow("second before third") << "TWO" << "LF/ENRT/TWO";
    }

    void resolution()
    {
        QFETCH(QString, fix);
        QFETCH(QString, uid);
        // Candidates that miss before the right one is found must stay silent; a warning is due
        // only when the whole search fails.
        QTest::failOnWarning(QRegularExpression(".*"));
        const Record r = leg({.fix = fix, .terminal = "LFBO"});
        QCOMPARE(r.fixUid(), uid);
        // This compares the point itself with the one the database hands out under the expected
        // UID. The next check dereferences that point, so each uid in the table must exist.
        QCOMPARE(r.fixPoint(), Database::point(uid, false));
        QCOMPARE(r.fixCoordinate(), Database::point(uid, false)->coordinate());
    }

    // An empty identifier means the leg has no such point, which is normal and not a failed
    // search. The result is a null point, an empty UID and an invalid coordinate, with no warning.
    void emptyIdentifierResolvesSilently()
    {
        QTest::failOnWarning(QRegularExpression(".*"));
        const Record r = leg({.fix = "", .navaid = "", .terminal = "LFBO"});
        QCOMPARE(r.fixPoint(), nullptr);
        QCOMPARE(r.navaidPoint(), nullptr);
        QCOMPARE(r.fixUid(), QString());
        QVERIFY(!r.navaidCoordinate().isValid());
    }

    void everyMissWarnsAgain()
    {
        const Record r = leg({.transition = "RW27", .fix = "NONE", .navaid = "NAV", .terminal = "LFBO"});
        // One ignoreMessage covers one message, so it is set up again in each pass. If the second
        // lookup kept quiet about the earlier miss, the expected message would stay outstanding
        // and fail the test.
        for (int i = 0; i < 2; ++i) {
            QTest::ignoreMessage(QtWarningMsg, "Cannot find FIX point \"NONE\" for transition \"RW27\"");
            QCOMPARE(r.fixPoint(), nullptr);
        }
        QTest::ignoreMessage(QtWarningMsg, "Cannot find complementary point \"NAV\" for transition \"RW27\"");
        QCOMPARE(r.navaidUid(), QString());
        // The navaid resolves like the fix.
        const Record v = leg({.navaid = "TOU", .terminal = "LFBO"});
        QCOMPARE(v.navaidUid(), QString("LF/ENRT/TOU"));
    }

    void equality()
    {
        const Leg fields{.fix = "ABC", .course = 90, .distance = 3.5};
        QCOMPARE(leg(fields), leg(fields));
        Leg other = fields;
        other.course = 91;
        QVERIFY(leg(fields) != leg(other));
        other = fields;
        other.fix = "ABD";
        QVERIFY(leg(fields) != leg(other));
        other = fields;
        // NaN is unequal to itself, so two records built from the same fields still differ. This
        // pins an exact comparison of the distance, with no shortcut for identical contents.
        other.distance = std::numeric_limits<double>::quiet_NaN();
        QVERIFY(leg(other) != leg(other));
        // QVariant holds Record as a custom type and can only find the two equal by reaching
        // Record's own comparison.
        QVERIFY(QVariant::fromValue(leg(fields)) == QVariant::fromValue(leg(fields)));
    }

    void recordRoundTrip()
    {
        const Record r(10, 1, "ALL", "ABCDE", "TOU", "ENRT", "K1", Record::packDescription("E  F"), 1, 5, 270, 3.5, 1,
                       3, 5000, 7000, 18000, 250, 2.25, 123);
        const QByteArray bytes = written(r);
        // 2+1 + strings (3, 5, 3, 4, 2 characters: 5 x 4 bytes of length plus
        // 2 bytes each) + 4+1+1+2 + 8 + 1+1 + 4 x 2 + 8 + 2
        QCOMPARE(bytes.size(), 3 + (20 + 2 * 17) + 8 + 8 + 2 + 8 + 8 + 2);
        // The sequence 10 takes two bytes, high byte first, as 00 0a, and route type 1 takes the
        // single byte after it.
        QCOMPARE(bytes.left(3), QByteArray::fromHex("000a01"));
        // The description follows the five strings, first character first.
        QCOMPARE(bytes.mid(3 + 20 + 34, 4), QByteArray::fromHex("45202046"));
        // Floats are written as doubles: 3.5 is 400c000000000000.
        QCOMPARE(bytes.mid(3 + 54 + 8, 8), QByteArray::fromHex("400c000000000000"));

        Record back;
        QDataStream in(bytes);
        in >> back;
        QCOMPARE(in.status(), QDataStream::Ok);
        // Equal records alone would not show leftover bytes. Reaching the end proves that reading
        // takes exactly what writing produced, which matters when records are streamed one after
        // another.
        QVERIFY(in.atEnd());
        QCOMPARE(back, r);

        // Through the meta-type's stream operators too.
        QByteArray viaVariant;
        {
            // The scope closes the writing stream before the bytes are read. If the variant came
            // back with another type, value<Record>() would return a default Record and the
            // comparison would fail.
            QDataStream out(&viaVariant, QIODevice::WriteOnly);
            out << QVariant::fromValue(r);
        }
        QVariant read;
        QDataStream variantIn(viaVariant);
        variantIn >> read;
        QCOMPARE(read.value<Record>(), r);
    }

    void legSentences()
    {
        // Every terminator without and with links, then an unknown one.
        QString text;
        // The range goes one step past both ends of the valid numbers 0 to 22, which makes 25
        // terminators and 50 lines. A line such as "8: " holds the plain sentence and "8+ " the
        // one with links.
        for (int terminator = -1; terminator <= 23; ++terminator) {
            const Record r = leg({.pathTerminator = terminator, .fix = "ABC", .course = 90, .distance = 4.0,
                                  .navaid = "TOU", .turnDirection = 0, .terminal = "LFBO", .rho = 2.5, .theta = 45});
            text += QString::number(terminator) + ": " + r.legText(false) + '\n';
            text += QString::number(terminator) + "+ " + r.legText(true) + '\n';
        }
        // Drops the last newline, so the text compared ends with its last sentence.
        text.chop(1);
        QCOMPARE(text, goldenText("procedures/sentences.txt", text));
    }

    // The reversal course is the course turned by 180 and brought back into the circle: 90 gives
    // 270, -10 gives 170, and 200 gives 380 - 360 = 20. The course itself is printed as given,
    // even when negative. The isTime flag switches the unit from nm to min.
    void sentenceValues_data()
    {
        QTest::addColumn<int>("terminator");
        QTest::addColumn<int>("course");
        QTest::addColumn<int>("turn");
        QTest::addColumn<double>("distance");
        QTest::addColumn<int>("isTime");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("holding") << 22 << 90 << 0 << 1.0 << 1
                                 << "Racetrack course 90° reversal left 270° (1min each), manual termination";
        QTest::newRow("negative course") << 20 << -10 << 1 << 3.5 << 0
                                         << "Racetrack course -10° reversal right 170° (3.5nm each), altitude termination";
        QTest::newRow("course 200") << 20 << 200 << 2 << 0.25 << 0
                                    << "Racetrack course 200° reversal either 20° (0.25nm each), altitude termination";
        // Turn -1 has an empty name, so two blanks remain between "reversal" and the course.
        QTest::newRow("no turn") << 20 << 90 << -1 << 1.0 << 0
                                 << "Racetrack course 90° reversal  270° (1nm each), altitude termination";
        // Terminator 8 does not mention a distance, so the long fraction must leave no trace in
        // the sentence.
        QTest::newRow("six digits") << 8 << 90 << -1 << 1.23456789 << 0 << "Course 90° to an altitude";
    }

    void sentenceValues()
    {
        QFETCH(int, terminator);
        QFETCH(int, course);
        QFETCH(int, turn);
        QFETCH(double, distance);
        QFETCH(int, isTime);
        QFETCH(QString, sentence);
        const Record r = leg({.pathTerminator = terminator, .course = course, .distance = distance,
                              .turnDirection = turn, .isTime = isTime});
        QCOMPARE(r.legText(false), sentence);
    }

    // Numbers are printed with up to six significant digits and no trailing zeros: 1.23456789
    // becomes 1.23457 and 4.0 becomes 4. Theta -1 is printed as it is, while a speed limit of 0
    // and a turn direction outside 0 to 2 give empty text.
    void numberForms()
    {
        QCOMPARE(leg({.distance = 1.23456789}).distanceString(), QString("1.23457nm"));
        QCOMPARE(leg({.distance = 4.0}).distanceString(), QString("4nm"));
        QCOMPARE(leg({.distance = 2.0, .isTime = 1}).distanceString(), QString("2min"));
        QCOMPARE(leg({.rho = 2.5}).rhoString(), QString("2.5nm"));
        QCOMPARE(leg({.theta = -1}).thetaString(), QString("-1°"));
        QCOMPARE(leg({.altitude1 = 12000}).altitude1String(), QString("12000ft"));
        QCOMPARE(leg({.speedLimit = 0}).speedText(), QString());
        QCOMPARE(leg({.speedLimit = 230}).speedText(), QString("limited to 230kts"));
        QCOMPARE(leg({.turnDirection = 3}).turnDirectionString(), QString());
    }

    void rfSentenceWithoutLinks()
    {
        // Two messages are expected, one for the fix and one for the navaid, as neither is in the
        // database. The sentence then still names both by their plain identifiers.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot find .*"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot find .*"));
        const Record r = leg({.pathTerminator = Record::RF, .fix = "ABX", .navaid = "CTX", .rho = 2.5});
        QCOMPARE(r.legText(false), QString("Constant radius 2.5nm arc center CTX to fix ABX"));
    }

    void altitudeTexts()
    {
        QString text;
        for (int description = -1; description <= 10; ++description) {
            // The pairs cover two real altitudes, a zero first altitude, and an absent second one.
            // With descriptions from -1 to 10, one beyond each end of the valid range, this gives
            // 36 lines.
            for (const auto& [a1, a2] : {std::pair{5000, 7000}, std::pair{0, 3000}, std::pair{4000, -1}}) {
                const Record r = leg({.altitudeDescription = description, .altitude1 = a1, .altitude2 = a2});
                text += QStringLiteral("%1 %2 %3: %4\n").arg(description).arg(a1).arg(a2).arg(r.altitudeText());
            }
        }
        text.chop(1);
        QCOMPARE(text, goldenText("procedures/altitudes.txt", text));
    }

    void summaries()
    {
        // Each leg brings a different mix: a plain altitude, a speed limit, " YAH" with fly-over,
        // stepdown and holding at once, a leg without a fix, and one whose limit is taken from
        // altitude2. Every leg adds two lines to the golden text, so inserting one shifts all that
        // follow.
        const QList<Leg> legs = {
            {.pathTerminator = Record::IF, .fix = "ABC", .description = "E  F", .terminal = "LFBO",
             .altitudeDescription = 2, .altitude1 = 5000},
            {.pathTerminator = Record::TF, .fix = "ABC", .description = "   D", .terminal = "LFBO",
             .altitudeDescription = 0, .altitude1 = 3000, .speedLimit = 210},
            {.pathTerminator = Record::TF, .fix = "CTR", .description = " YAH", .terminal = "LFBO",
             .altitudeDescription = 2, .altitude1 = 0},
            {.pathTerminator = Record::CA, .course = 270, .description = "    ", .altitudeDescription = -1},
            {.pathTerminator = Record::CF, .fix = "<i>", .course = 90, .description = " B  ", .terminal = "LFBO",
             .altitudeDescription = 4, .altitude2 = 3000},
        };
        QString text;
        for (const Leg& fields : legs) {
            const Record r = leg(fields);
            text += r.summaryHtml(false) + '\n';
            text += r.summaryHtml(true) + '\n';
        }
        text.chop(1);
        QCOMPARE(text, goldenText("procedures/summaries.txt", text));
    }

    void debugLineOfTheWorkedExample()
    {
        // No point named ABCDE is in the database, so building the line looks for the fix and
        // warns. The empty navaid gives no warning, in line with emptyIdentifierResolvesSilently.
        QTest::ignoreMessage(QtWarningMsg, "Cannot find FIX point \"ABCDE\" for transition \"ALL\"");
        const Record r(10, 1, "ALL", "ABCDE", "", "ENRT", "K1", Record::packDescription("E  F"), -1, 1, -1, 0.0, 0, 2,
                       5000, -1, -1, 0, 0.0, -1);
        QCOMPARE(r.toDebugString(), goldenText("procedures/debugline.txt", r.toDebugString()));
    }

    void debugLineWithTurn()
    {
        const Record r = leg({.pathTerminator = Record::HM, .fix = "ABC", .course = 90, .distance = 1.0,
                              .description = "   H", .turnDirection = 1, .terminal = "LFBO", .rho = 1.5});
        QVERIFY(r.toDebugString().contains(" (turn right) D[90°->1nm] "));
        // Theta is not set above, so the -1 here is the default that Leg supplies. The description
        // is shown in its unpacked form.
        QVERIFY(r.toDebugString().endsWith(" R-T[1.5;-1] ARINC=-|-|-|H"));
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so the moc output has to be included at the
// end of the same file, after the class definition.
NAVQUILL_TEST_MAIN(TestRecord)
#include "tst_record.moc"
