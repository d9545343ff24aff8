/*
 * Checks how Region turns an airport or region code into its prefix and country name, and how it
 * turns a country key back into a prefix. Two data-driven tests pin single cases and odd
 * spellings. The last test reads the data file from the source tree and looks up each of its rows
 * through the same public functions. The table sizes appear both here and in that last test, so
 * adding a row means changing both places.
 */
#include "items/region.h"
#include "support/testmain.h"

#include <QFile>
#include <QRegularExpression>

class TestRegion : public QObject
{
    Q_OBJECT

private slots:
    void tableSizes()
    {
        QCOMPARE(Region::countryNameCount(), 239);
        QCOMPARE(Region::countryMapSize(), 243);
    }

    // Codes starting with K, C or Y keep one letter here, and others keep two. U and Z depend on
    // the second letter: UKBB gives UK because that row exists, while UZAA falls back to U. A
    // prefix is returned even when no country is known for it, as with "AB".
    void prefix_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("country");
        const QString unknown = "Unknown region";
        QTest::newRow("empty") << "" << "" << unknown;
        QTest::newRow("placeholder") << "*" << "*" << unknown;
        QTest::newRow("one letter") << "K" << "K" << "United States";
        QTest::newRow("KJFK") << "KJFK" << "K" << "United States";
        QTest::newRow("CYUL") << "CYUL" << "C" << "Canada";
        QTest::newRow("YSSY") << "YSSY" << "Y"
                              << "Australia (including Norfolk Island, Christmas Island, Cocos "
                                 "(Keeling) Islands and Australian Antarctic Territory)";
        QTest::newRow("LFPG") << "LFPG" << "LF" << "France";
        QTest::newRow("EGLL") << "EGLL" << "EG" << "United Kingdom";
        QTest::newRow("two letters") << "LF" << "LF" << "France";
        QTest::newRow("UUEE") << "UUEE" << "U" << "Russia";
        QTest::newRow("UKBB") << "UKBB" << "UK" << "Ukraine";
        QTest::newRow("UTTT") << "UTTT" << "UT" << "Tajikistan, Turkmenistan, Uzbekistan";
        QTest::newRow("UAAA") << "UAAA" << "UA" << "Kazakhstan";
        QTest::newRow("UMKK") << "UMKK" << "UM" << "Belarus and Russia (Kaliningrad Oblast)";
        QTest::newRow("UZAA") << "UZAA" << "U" << "Russia";
        // The second letter is lower case and does not match the UK row, so the code falls back to
        // the single letter U.
        QTest::newRow("lower-case U") << "Uk" << "U" << "Russia";
        QTest::newRow("ZBAA") << "ZBAA" << "Z" << "Mainland China";
        QTest::newRow("ZKPY") << "ZKPY" << "ZK" << "North Korea";
        QTest::newRow("ZMUB") << "ZMUB" << "ZM" << "Mongolia";
        QTest::newRow("lower case") << "lfpg" << "lf" << unknown;
        QTest::newRow("not in table") << "ABCD" << "AB" << unknown;
        QTest::newRow("digits") << "12AB" << "12" << unknown;
        // The name of this row ends in a blank, unlike SB and SW, and the comparison is exact.
        // Trimming the names would break it.
        QTest::newRow("SS trailing blank") << "SSAA" << "SS" << "Brazil ";
        QTest::newRow("SB") << "SBGR" << "SB" << "Brazil";
        QTest::newRow("SW") << "SWAA" << "SW" << "Brazil";
        QTest::newRow("non-ASCII name") << "FPST" << "FP" << QString::fromUtf8("São Tomé and Príncipe");
        QTest::newRow("last row") << "ZM" << "ZM" << "Mongolia";
        QTest::newRow("first row") << "AGGH" << "AG" << "Solomon Islands";
    }

    void prefix()
    {
        QFETCH(QString, code);
        QFETCH(QString, prefix);
        QFETCH(QString, country);
        QCOMPARE(Region::prefix(code), prefix);
        QCOMPARE(Region::countryName(code), country);
    }

    // Keys are not limited to three-letter codes: single words and two-letter keys work too. They
    // must match exactly, so "U.S" gives K but "U.S." gives TI, and a change of case or a trailing
    // blank gives "*", the result for an unknown key.
    void prefixFromIso3_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("FRA") << "FRA" << "LF";
        QTest::newRow("USA") << "USA" << "K";
        QTest::newRow("United") << "United" << "K";
        QTest::newRow("U.S") << "U.S" << "K";
        QTest::newRow("U.S.") << "U.S." << "TI";
        QTest::newRow("U,S,") << "U,S," << "K";
        QTest::newRow("Arizona") << "Arizona" << "K";
        QTest::newRow("ITA") << "ITA" << "LS";
        QTest::newRow("GRL") << "GRL" << "EG";
        QTest::newRow("ATA") << "ATA" << "Y";
        QTest::newRow("two letters") << "BG" << "LB";
        QTest::newRow("first inserted") << "VEN" << "SV";
        QTest::newRow("last inserted") << "UKR" << "UK";
        QTest::newRow("Curaçao") << QString::fromUtf8("Curaçao") << "TN";
        QTest::newRow("Réunion") << QString::fromUtf8("Réunion") << "FM";
        QTest::newRow("lower case") << "fra" << "*";
        QTest::newRow("trailing blank") << "FRA " << "*";
        QTest::newRow("empty") << "" << "*";
    }

    void prefixFromIso3()
    {
        QFETCH(QString, country);
        QFETCH(QString, prefix);
        QCOMPARE(Region::prefixFromIso3(country), prefix);
    }

    // The generated tables must hold every row of the data file, letter for letter.
    void generatedTablesMatchDataFile()
    {
        // The path points into the source tree, so the test needs that tree at run time and not
        // just the built program.
        QFile file(NAVQUILL_SOURCE_DIR "/items/regions.md");
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(file.readAll());
        // Exactly two parts means the heading occurs once. Names come before it and map keys after
        // it.
        const QStringList sections = text.split("## Country map");
        QCOMPARE(sections.size(), 2);
        // Captures two quoted cells with a bar between them. The raw string needs its own
        // delimiter because the pattern itself contains a closing parenthesis followed by a quote.
        static const QRegularExpression pair(R"re("([^"]*)"\s*\|\s*"([^"]*)")re");
        int names = 0;
        for (auto it = pair.globalMatch(sections.at(0)); it.hasNext(); ++names) {
            const auto match = it.next();
            // The lookup passes through the same prefix logic as any code, so every prefix in the
            // file must also resolve to its own row.
            QCOMPARE(Region::countryName(match.captured(1)), match.captured(2));
        }
        int keys = 0;
        for (auto it = pair.globalMatch(sections.at(1)); it.hasNext(); ++keys) {
            const auto match = it.next();
            QCOMPARE(Region::prefixFromIso3(match.captured(1)), match.captured(2));
        }
        // Without these counts, a pattern that matched nothing would leave both loops empty and
        // the test would pass.
        QCOMPARE(names, 239);
        QCOMPARE(keys, 243);
    }
};

NAVQUILL_TEST_MAIN(TestRegion)
#include "tst_region.moc"
