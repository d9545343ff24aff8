/*
 * Checks the METAR decoder by comparing its label and text pairs with expected lists. Most rules
 * are rows of one table, each a short report that isolates a single rule, and decode() runs once
 * per row. Reports with nothing decodable after the header must give an empty list, so the
 * observation line appears only together with some other line. The remaining tests feed in
 * malformed text, call the text helpers directly and decode with the French translation installed.
 */
#include "presentation/metar.h"
#include "support/testmain.h"
#include "utility/translationmanager.h"

#include <QTranslator>

namespace {

// The pairs as "label|text" lines, compact enough for a table.
QStringList lines(const QList<Metar::Line>& pairs)
{
    // Flattened to strings so that QCOMPARE can name the first differing entry when a row fails.
    QStringList result;
    for (const Metar::Line& pair : pairs)
        result.append(pair.first + QLatin1Char('|') + pair.second);
    return result;
}

// What the group 121230Z decodes to: day 12, 12:30. Rows with this time share it and spell out
// only the lines they are about.
const QString Observed = QStringLiteral("Observed|Day 12 of the month, 12:30 UTC");

} // namespace

class TestMetar : public QObject
{
    Q_OBJECT

private slots:
    // The expected lines are compared as a list, so their order matters as well as their text.
    // Several cloud or weather groups end up in one line, joined by semicolons.
    void decode_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("expected");

        // The worked examples.
        QTest::newRow("example LFPG")
            << "METAR LFPG 121230Z 24012G25KT 200V280 9999 -RA FEW020 BKN045CB 15/09 Q1013 NOSIG="
            << QStringList{Observed, "Wind|From 240° true at 12 kt, gusting to 25 kt",
                           "Wind direction|Varying from 200° to 280° true", "Visibility|10 km or more",
                           "Weather|light rain",
                           "Clouds|Few clouds at 2000 ft above ground; Broken cloud cover at 4500 ft above ground (cumulonimbus)",
                           "Temperature|15 °C", "Dew point|9 °C", "Altimeter (QNH)|1013 hPa"};
        // Two tokens, 1 and 1/2SM, make one visibility. Cloud heights are in hundreds of feet (008
        // is 800), M marks a negative temperature, and A2992 gets its decimal point after two
        // digits.
        QTest::newRow("example KJFK")
            << "SPECI KJFK 051851Z AUTO VRB03KT 1 1/2SM BR OVC008 M01/M02 A2992 RMK AO2"
            << QStringList{"Observed|Day 5 of the month, 18:51 UTC", "Report|Automated observation",
                           "Wind|Variable direction at 3 kt", "Visibility|1 1/2 statute miles", "Weather|mist",
                           "Clouds|Overcast at 800 ft above ground", "Temperature|-1 °C", "Dew point|-2 °C",
                           "Altimeter (QNH)|29.92 inHg"};
        // The leading report type is optional. CAVOK alone fills three lines: visibility, weather
        // and clouds.
        QTest::newRow("example EDDF")
            << "EDDF 010950Z 00000KT CAVOK 22/12 Q1021"
            << QStringList{"Observed|Day 1 of the month, 09:50 UTC", "Wind|Calm", "Visibility|10 km or more",
                           "Weather|No significant weather",
                           "Clouds|No clouds below 5000 ft or the higher minimum sector altitude; no cumulonimbus or towering cumulus",
                           "Temperature|22 °C", "Dew point|12 °C", "Altimeter (QNH)|1021 hPa"};

        // Header and the empty list.
        QTest::newRow("empty") << "" << QStringList{};
        // Matching is case sensitive, so the whole report is refused.
        QTest::newRow("lower case") << "metar lfpg 121230z 24012kt 9999" << QStringList{};
        // In this row and the next three the header is valid but no content follows, so even the
        // observation time is withheld.
        QTest::newRow("header alone") << "LFPG 121230Z" << QStringList{};
        QTest::newRow("automated flag alone") << "LFPG 121230Z AUTO" << QStringList{};
        QTest::newRow("remarks only") << "LFPG 121230Z RMK AO2" << QStringList{};
        QTest::newRow("NIL") << "LFPG 121230Z NIL=" << QStringList{};
        // Directly after the header NIL empties the report; further on it is just an unknown group
        // and is passed over.
        QTest::newRow("later NIL skipped") << "LFPG 121230Z 24012KT NIL" << QStringList{Observed, "Wind|From 240° true at 12 kt"};
        // The correction mark is accepted after the report type, as the next row shows, but not in
        // front of it.
        QTest::newRow("COR METAR refused") << "COR METAR LFPG 121230Z 24012KT" << QStringList{};
        QTest::newRow("METAR COR accepted") << "METAR COR LFPG 121230Z 24012KT" << QStringList{Observed, "Wind|From 240° true at 12 kt"};
        // An impossible hour or day refuses the whole report, though the wind group behind it is
        // fine.
        QTest::newRow("hour 24") << "LFPG 122430Z 24012KT" << QStringList{};
        QTest::newRow("day 32") << "LFPG 321230Z 24012KT" << QStringList{};
        QTest::newRow("not a report") << "No METAR available for LFPG." << QStringList{};
        // Line breaks, tabs and runs of spaces all separate groups, and a closing = may stand
        // apart.
        QTest::newRow("several lines") << "METAR LFPG\n121230Z   24012KT\r\n\t9999 =" << QStringList{Observed, "Wind|From 240° true at 12 kt", "Visibility|10 km or more"};
        // Only one = is taken off the end. The last group stays Q1013=, which matches no pattern,
        // so there is no altimeter line.
        QTest::newRow("one = removed") << "LFPG 121230Z 24012KT Q1013==" << QStringList{Observed, "Wind|From 240° true at 12 kt"};

        // Wind.
        QTest::newRow("calm") << "LFPG 121230Z 00000KT" << QStringList{Observed, "Wind|Calm"};
        // Calm requires 00000 without a gust; with one, the wind is written out in full, zeros
        // included.
        QTest::newRow("calm with gust") << "LFPG 121230Z 00000G10KT" << QStringList{Observed, "Wind|From 0° true at 0 kt, gusting to 10 kt"};
        QTest::newRow("360") << "LFPG 121230Z 36010KT" << QStringList{Observed, "Wind|From 360° true at 10 kt"};
        // Directions go up to 360. A group out of range is skipped without using up the place of
        // the wind, so a later valid one still counts.
        QTest::newRow("370 skipped, later wind") << "LFPG 121230Z 37010KT 24012KT" << QStringList{Observed, "Wind|From 240° true at 12 kt"};
        // For wind the first valid group is kept. The variable direction, temperature and
        // altimeter rows further down expect the opposite: the last one replaces earlier ones.
        QTest::newRow("first wind wins") << "LFPG 121230Z 24012KT 18005KT" << QStringList{Observed, "Wind|From 240° true at 12 kt"};
        // The unit follows the suffix and the figures are not converted.
        QTest::newRow("MPS") << "LFPG 121230Z 24015G25MPS" << QStringList{Observed, "Wind|From 240° true at 15 m/s, gusting to 25 m/s"};
        QTest::newRow("KMH") << "LFPG 121230Z 24015KMH" << QStringList{Observed, "Wind|From 240° true at 15 km/h"};
        // P before a speed means above the figure that follows, for the mean wind and the gust
        // alike.
        QTest::newRow("P speed") << "LFPG 121230Z 240P49KT" << QStringList{Observed, "Wind|From 240° true at more than 49 kt"};
        QTest::newRow("P gust") << "LFPG 121230Z 24050GP99KT" << QStringList{Observed, "Wind|From 240° true at 50 kt, gusting to more than 99 kt"};
        QTest::newRow("variable wind") << "LFPG 121230Z VRB05KT" << QStringList{Observed, "Wind|Variable direction at 5 kt"};

        // Variable direction.
        QTest::newRow("later direction wins") << "LFPG 121230Z 200V280 180V240" << QStringList{Observed, "Wind direction|Varying from 180° to 240° true"};
        QTest::newRow("200V370 skipped") << "LFPG 121230Z 200V370" << QStringList{};
        // The invalid group is ignored and does not erase the range read before it.
        QTest::newRow("200V370 keeps the earlier") << "LFPG 121230Z 200V280 200V370" << QStringList{Observed, "Wind direction|Varying from 200° to 280° true"};

        // Visibility.
        QTest::newRow("0000") << "LFPG 121230Z 0000" << QStringList{Observed, "Visibility|Less than 50 m"};
        QTest::newRow("0800") << "LFPG 121230Z 0800" << QStringList{Observed, "Visibility|800 m"};
        QTest::newRow("9999NDV") << "LFPG 121230Z 9999NDV" << QStringList{Observed, "Visibility|10 km or more"};
        QTest::newRow("second metre group skipped") << "LFPG 121230Z 4000 1500" << QStringList{Observed, "Visibility|4000 m"};
        // CAVOK overrides a metre value already read, whereas a second metre group does not.
        QTest::newRow("CAVOK replaces metres") << "LFPG 121230Z 4000 CAVOK" << QStringList{Observed, "Visibility|10 km or more", "Weather|No significant weather", "Clouds|No clouds below 5000 ft or the higher minimum sector altitude; no cumulonimbus or towering cumulus"};
        QTest::newRow("1/2SM") << "KJFK 121230Z 1/2SM" << QStringList{Observed, "Visibility|1/2 statute miles"};
        QTest::newRow("M1/4SM") << "KJFK 121230Z M1/4SM" << QStringList{Observed, "Visibility|Less than 1/4 statute miles"};
        QTest::newRow("P6SM") << "KJFK 121230Z P6SM" << QStringList{Observed, "Visibility|More than 6 statute miles"};
        QTest::newRow("10SM") << "KJFK 121230Z 10SM" << QStringList{Observed, "Visibility|10 statute miles"};
        QTest::newRow("1 1/2SM") << "KJFK 121230Z 1 1/2SM" << QStringList{Observed, "Visibility|1 1/2 statute miles"};
        // A zero denominator voids the fraction, and the whole number waiting for it is dropped
        // too instead of being shown as 2 miles.
        QTest::newRow("2 then 1/0SM") << "KJFK 121230Z 2 1/0SM" << QStringList{};
        // A whole number with no fraction after it must not disturb the visibility already found.
        QTest::newRow("lone 2 at the end") << "KJFK 121230Z 10SM 2" << QStringList{Observed, "Visibility|10 statute miles"};
        QTest::newRow("first miles win") << "KJFK 121230Z 3SM 1/2SM" << QStringList{Observed, "Visibility|3 statute miles"};
        // Leading zeros go (0350 becomes 350), and the runway groups are not mistaken for another
        // visibility.
        QTest::newRow("RVR skipped") << "LFPG 121230Z 0350 R27L/0500N R09R/P1500U" << QStringList{Observed, "Visibility|350 m"};

        // Clouds.
        QTest::newRow("BKN000") << "LFPG 121230Z BKN000" << QStringList{Observed, "Clouds|Broken cloud cover below 100 ft above ground"};
        QTest::newRow("OVC///") << "LFPG 121230Z OVC///" << QStringList{Observed, "Clouds|Overcast, height unavailable"};
        QTest::newRow("SCT025TCU") << "LFPG 121230Z SCT025TCU" << QStringList{Observed, "Clouds|Scattered clouds at 2500 ft above ground (towering cumulus)"};
        // Slashes in place of the cloud type are dropped; in place of the height, as in OVC///
        // above, they are reported as unavailable.
        QTest::newRow("FEW020///") << "LFPG 121230Z FEW020///" << QStringList{Observed, "Clouds|Few clouds at 2000 ft above ground"};
        QTest::newRow("VV002") << "LFPG 121230Z VV002" << QStringList{Observed, "Clouds|Vertical visibility at 200 ft above ground"};
        QTest::newRow("sky codes in order") << "LFPG 121230Z SKC CLR NCD NSC" << QStringList{Observed, "Clouds|Clear sky; No clouds detected below 12000 ft; No clouds detected; No significant clouds"};

        // Temperature and altimeter.
        QTest::newRow("M00/M01") << "LFPG 121230Z M00/M01" << QStringList{Observed, "Temperature|-0 °C", "Dew point|-1 °C"};
        QTest::newRow("15/") << "LFPG 121230Z 15/" << QStringList{Observed, "Temperature|15 °C"};
        // A group of slashes clears both values read earlier, which leaves this report without
        // content.
        QTest::newRow("///// empties both") << "LFPG 121230Z 15/09 /////" << QStringList{};
        // The later group replaces the pair as a whole: its missing dew point also removes the 9
        // °C read before.
        QTest::newRow("later temperature wins") << "LFPG 121230Z 15/09 M03/" << QStringList{Observed, "Temperature|-3 °C"};
        QTest::newRow("A3000") << "KJFK 121230Z A3000" << QStringList{Observed, "Altimeter (QNH)|30.00 inHg"};
        QTest::newRow("Q0998") << "LFPG 121230Z Q0998" << QStringList{Observed, "Altimeter (QNH)|998 hPa"};
        // The later altimeter group wins even when its unit differs.
        QTest::newRow("Q then A") << "LFPG 121230Z Q1013 A2992" << QStringList{Observed, "Altimeter (QNH)|29.92 inHg"};

        // Stop groups.
        QTest::newRow("NOSIG") << "LFPG 121230Z 24012KT NOSIG 9999" << QStringList{Observed, "Wind|From 240° true at 12 kt"};
        QTest::newRow("BECMG") << "LFPG 121230Z 24012KT BECMG 9999" << QStringList{Observed, "Wind|From 240° true at 12 kt"};
        QTest::newRow("TEMPO") << "LFPG 121230Z 24012KT TEMPO 4000 RA" << QStringList{Observed, "Wind|From 240° true at 12 kt"};
        QTest::newRow("INTER") << "LFPG 121230Z 24012KT INTER Q1000" << QStringList{Observed, "Wind|From 240° true at 12 kt"};
        QTest::newRow("RMK") << "LFPG 121230Z 24012KT RMK 9999" << QStringList{Observed, "Wind|From 240° true at 12 kt"};

        // Weather groups, in report order.
        QTest::newRow("weather examples")
            << "LFPG 121230Z +TSRA -SHRASN VCSH FZFG BCFG +TS +FC"
            << QStringList{Observed, "Weather|thunderstorm with heavy rain; light showers of rain and snow; showers in the vicinity; "
                                     "freezing fog; patches of fog; heavy thunderstorm; tornado or waterspout"};
        // Phenomena run together are split into pairs of letters and joined with "and"; the
        // intensity is named once, at the front. TS and SH are valid without any precipitation.
        QTest::newRow("more weather")
            << "LFPG 121230Z RA RASN -RASNPL RASNPLGR TS VCTS -TSRAGR SH +SHSN -FZDZ +BLSN VCFG FC"
            << QStringList{Observed, "Weather|rain; rain and snow; light rain and snow and ice pellets; thunderstorm; "
                                     "thunderstorm in the vicinity; thunderstorm with light rain and hail; showers; "
                                     "heavy showers of snow; light freezing drizzle; heavy blowing snow; fog in the vicinity; funnel cloud"};
        // Qualifiers with nothing to qualify, bare signs, recent weather and NSW give no text, so
        // the whole report comes out empty.
        QTest::newRow("weather skipped") << "LFPG 121230Z MI FZ VC + - RERA NSW //" << QStringList{};
    }

    void decode()
    {
        QFETCH(QString, report);
        QFETCH(QStringList, expected);
        // A fresh decode per row; no state carries over from one report to the next.
        QCOMPARE(lines(Metar::decode(report)), expected);
    }

    // Covers near misses of the group patterns, a digit run of 5000 characters, blank input and a
    // trailing whole number with no group after it. No particular result is expected, only that
    // decoding returns and that no pair has an empty text.
    void anyTextGivesPairsOrNothing()
    {
        // Network input: odd groups never throw or crash.
        for (const QString& text : {QString("LFPG 121230Z ///////// 9999999999KT VV P/SM 1/SM M/ Q A12 ////"),
                                    QString("LFPG 121230Z ") + QString(5000, QLatin1Char('9')),
                                    QString("="), QString("   \n  "), QString("LFPG 121230Z 1 1/2SM 1")}) {
            const QList<Metar::Line> pairs = Metar::decode(text);
            for (const Metar::Line& pair : pairs)
                QVERIFY(!pair.second.isEmpty());
        }
    }

    void helpers()
    {
        QCOMPARE(Metar::windSpeedText("05"), QString("5"));
        QCOMPARE(Metar::windSpeedText("P49"), QString("more than 49"));
        // Unknown and missing temperatures both give an empty string, which is how a half-filled
        // group such as 15/ can end up with one line only.
        QCOMPARE(Metar::temperatureText("//"), QString());
        QCOMPARE(Metar::temperatureText(""), QString());
        QCOMPARE(Metar::temperatureText("M05"), QString("-5 °C"));
        QCOMPARE(Metar::weatherText("RERA"), QString());
        QList<Metar::Line> lines;
        // A pair without text is not added. Callers can therefore pass on whatever a helper
        // returned without testing it first.
        Metar::addLine(lines, "Wind", "");
        QVERIFY(lines.isEmpty());
        Metar::addLine(lines, "Wind", "Calm");
        QCOMPARE(lines.size(), 1);
    }

    void frenchLines()
    {
        QTranslator translator;
        // Loaded from the resources built into the program; a missing translation fails here and
        // not as a puzzling text difference later.
        QVERIFY(translator.load(QStringLiteral(":/i18n/navquill_fr.qm")));
        QCoreApplication::installTranslator(&translator);
        // Decoding has to happen while the translator is installed, since the returned strings are
        // already in their final language.
        const QStringList french = lines(Metar::decode("EDDF 010950Z 00000KT 4000 -RA Q1021"));
        // Taken out before the comparison, so a failing check can't leave French active for
        // whatever runs next.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(french, (QStringList{"Observation|Jour 1 du mois, 09:50 UTC", "Vent|Calme", "Visibilité|4000 m",
                                      "Temps présent|pluie faible", "Altimètre (QNH)|1021 hPa"}));
    }
};

NAVQUILL_TEST_MAIN(TestMetar)
#include "tst_metar.moc"
