/*
 * Decodes a METAR or SPECI string in one pass over its space-separated groups. decode() checks the
 * header, then offers each group to the take... functions in a fixed order; the first one whose
 * pattern fits writes finished, translated text into a local Report, and groups that fit nothing
 * are dropped. Only after the loop are the Report's fields turned into labelled lines, so the
 * output order doesn't depend on the order in the report. The compiled patterns are the only state
 * kept between calls.
 */
#include "presentation/metar.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Apart from the header, each pattern is anchored at both ends, so it has to fit a whole group and
// not just part of one. Values too large for their meaning, such as a direction of 999, still
// match and are checked by the functions that use them.
struct Patterns
{
    // Capture 1 is the six digits of day, hour and minute, already limited to days 01 to 31 and
    // times 00:00 to 23:59. The closing space belongs to the match, so the groups begin right at
    // its end.
    QRegularExpression header{QStringLiteral(
        "^(?:(?:METAR|SPECI) )?(?:COR )?[A-Z0-9]{4} ((?:0[1-9]|[12][0-9]|3[01])(?:[01][0-9]|2[0-3])[0-5][0-9])Z(?: |$)")};
    // Captures direction, speed, gust and unit. A leading P stays in the speed and gust captures
    // because windSpeedText() turns it into words.
    QRegularExpression wind{QStringLiteral("^(\\d{3}|VRB)(P?\\d{2,3})(?:G(P?\\d{2,3}))?(KT|MPS|KMH)$")};
    QRegularExpression variableDirection{QStringLiteral("^(\\d{3})V(\\d{3})$")};
    QRegularExpression metres{QStringLiteral("^(\\d{4})(?:NDV)?$")};
    // The denominator can't start with zero, so 1/0SM is refused.
    QRegularExpression statuteMiles{QStringLiteral("^([MP])?(\\d+(?:/[1-9]\\d*)?)SM$")};
    QRegularExpression fraction{QStringLiteral("^\\d+/[1-9]\\d*SM$")};
    QRegularExpression wholeMiles{QStringLiteral("^\\d{1,2}$")};
    QRegularExpression cloud{QStringLiteral("^(FEW|SCT|BKN|OVC|VV)(\\d{3}|///)(CB|TCU|///)?$")};
    // The part after the slash may be missing: "12/" gives a temperature and an empty dew point.
    QRegularExpression temperature{QStringLiteral("^(M?\\d{2}|//)/(M?\\d{2}|//)?$")};
    QRegularExpression altimeter{QStringLiteral("^(Q|A)(\\d{4})$")};
    // Capture 4 holds up to three two-letter codes run together. A group with no code at all, such
    // as a lone FZ, matches too; weatherText() sorts those out.
    QRegularExpression weather{QStringLiteral(
        "^([+-])?(VC)?(MI|PR|BC|DR|BL|SH|TS|FZ)?((?:DZ|RA|SN|SG|IC|PL|GR|GS|UP|BR|FG|FU|VA|DU|SA|HZ|PY|PO|SQ|FC|SS|DS){0,3})$")};

    Patterns()
    {
        // A pattern added to the struct needs a place in this list as well, or it is compiled at
        // its first use instead of here.
        for (QRegularExpression* pattern : {&header, &wind, &variableDirection, &metres, &statuteMiles, &fraction,
                                            &wholeMiles, &cloud, &temperature, &altimeter, &weather})
            pattern->optimize(); // compiled here, then only read
    }
};

// The patterns are built at the first call. The language guarantees that a local static is
// initialised once, even when several threads arrive together.
const Patterns& patterns()
{
    static const Patterns compiled;
    return compiled;
}

// Base 10; anything that is not an integer reads as 0.
int toInt(const QString& text)
{
    return text.toInt(nullptr, 10);
}

// The arg() calls that fill several places at once are given strings, hence this conversion. It
// also writes digits without any grouping by locale.
QString number(int value)
{
    return QString::number(value);
}

// The last return catches whatever the tests above it don't, so a cover code added to the cloud
// pattern needs its own test here.
QString coverName(const QString& code)
{
    if (code == QLatin1String("FEW"))
        return Metar::tr("Few clouds");
    if (code == QLatin1String("SCT"))
        return Metar::tr("Scattered clouds");
    if (code == QLatin1String("BKN"))
        return Metar::tr("Broken cloud cover");
    if (code == QLatin1String("OVC"))
        return Metar::tr("Overcast");
    return Metar::tr("Vertical visibility"); // VV, the only other code the pattern admits
}

// The table holds the source texts, only marked for translation; tr() runs at each call, so the
// current interface language applies. Every code the weather pattern admits has a row, and a code
// added there needs one here, otherwise the null string returned would leave a gap in the
// sentence.
QString phenomenonText(const QString& code)
{
    struct Entry { const char* code; const char* text; };
    static constexpr Entry table[] = {
        {"DZ", QT_TRANSLATE_NOOP("Metar", "drizzle")},
        {"RA", QT_TRANSLATE_NOOP("Metar", "rain")},
        {"SN", QT_TRANSLATE_NOOP("Metar", "snow")},
        {"SG", QT_TRANSLATE_NOOP("Metar", "snow grains")},
        {"IC", QT_TRANSLATE_NOOP("Metar", "ice crystals")},
        {"PL", QT_TRANSLATE_NOOP("Metar", "ice pellets")},
        {"GR", QT_TRANSLATE_NOOP("Metar", "hail")},
        {"GS", QT_TRANSLATE_NOOP("Metar", "small hail or snow pellets")},
        {"UP", QT_TRANSLATE_NOOP("Metar", "unknown precipitation")},
        {"BR", QT_TRANSLATE_NOOP("Metar", "mist")},
        {"FG", QT_TRANSLATE_NOOP("Metar", "fog")},
        {"FU", QT_TRANSLATE_NOOP("Metar", "smoke")},
        {"VA", QT_TRANSLATE_NOOP("Metar", "volcanic ash")},
        {"DU", QT_TRANSLATE_NOOP("Metar", "widespread dust")},
        {"SA", QT_TRANSLATE_NOOP("Metar", "sand")},
        {"HZ", QT_TRANSLATE_NOOP("Metar", "haze")},
        {"PY", QT_TRANSLATE_NOOP("Metar", "spray")},
        {"PO", QT_TRANSLATE_NOOP("Metar", "dust or sand whirls")},
        {"SQ", QT_TRANSLATE_NOOP("Metar", "squalls")},
        {"FC", QT_TRANSLATE_NOOP("Metar", "funnel cloud")},
        {"SS", QT_TRANSLATE_NOOP("Metar", "sandstorm")},
        {"DS", QT_TRANSLATE_NOOP("Metar", "duststorm")},
    };
    for (const Entry& entry : table) {
        if (code == QLatin1String(entry.code))
            return Metar::tr(entry.text);
    }
    return QString();
}

// What one call gathers from the groups of a report.
struct Report
{
    QString wind;
    QString variableDirection;
    QString visibility;
    QStringList weather;
    QStringList clouds;
    QString temperature;
    QString dewPoint;
    QString altimeter;
    bool automated = false;

    // The automated flag is left out on purpose of this test: a report with nothing but AUTO after
    // its header counts as empty.
    bool isEmpty() const
    {
        return wind.isEmpty() && variableDirection.isEmpty() && visibility.isEmpty() && temperature.isEmpty()
               && dewPoint.isEmpty() && altimeter.isEmpty() && weather.isEmpty() && clouds.isEmpty();
    }
};

// These words open a forecast trend or the remarks. Reading past them would mix expected values
// with observed ones, and a later temperature or altimeter group would replace the one already
// found.
bool isStopGroup(const QString& group)
{
    return group == QLatin1String("RMK") || group == QLatin1String("TEMPO") || group == QLatin1String("BECMG")
           || group == QLatin1String("NOSIG") || group == QLatin1String("INTER");
}

// Everything but KT and MPS comes out as km/h, which holds while KMH is the only other unit in the
// wind pattern.
QString unitText(const QString& unit)
{
    if (unit == QLatin1String("KT"))
        return Metar::tr("kt");
    if (unit == QLatin1String("MPS"))
        return Metar::tr("m/s");
    return Metar::tr("km/h");
}

// Rule 2; true when the group is taken (decoded, or skipped for a direction over 360).
bool takeWind(Report& report, const QString& group)
{
    // The first decoded wind stays; a later wind group is refused here and finds no other taker.
    if (!report.wind.isEmpty())
        return false;
    // For example, 24015G25KT gives 240, 15, 25 and KT, and ends as "From 240° true at 15 kt,
    // gusting to 25 kt".
    const QRegularExpressionMatch m = patterns().wind.match(group);
    if (!m.hasMatch())
        return false;
    const QString direction = m.captured(1);
    const QString speed = m.captured(2);
    const QString gust = m.captured(3);
    const bool variable = direction == QLatin1String("VRB");
    // The wind text stays empty here, so a later wind group with a valid direction can still fill
    // it.
    if (!variable && toInt(direction) > 360)
        return true;
    const QString unit = unitText(m.captured(4));
    if (direction == QLatin1String("000") && toInt(speed) == 0 && gust.isEmpty()) {
        report.wind = Metar::tr("Calm");
        return true;
    }
    if (variable)
        report.wind = Metar::tr("Variable direction at %1 %2").arg(Metar::windSpeedText(speed), unit);
    else
        report.wind = Metar::tr("From %1° true at %2 %3").arg(number(toInt(direction)), Metar::windSpeedText(speed), unit);
    if (!gust.isEmpty())
        report.wind += Metar::tr(", gusting to %1 %2").arg(Metar::windSpeedText(gust), unit);
    return true;
}

// Reads groups such as 180V240. Unlike takeWind(), a direction over 360 makes it return false; the
// group then passes through the remaining rules, none of which fits, and is dropped.
bool takeVariableDirection(Report& report, const QString& group)
{
    const QRegularExpressionMatch m = patterns().variableDirection.match(group);
    if (!m.hasMatch())
        return false;
    const int from = toInt(m.captured(1));
    const int to = toInt(m.captured(2));
    if (from > 360 || to > 360)
        return false;
    report.variableDirection = Metar::tr("Varying from %1° to %2° true").arg(number(from), number(to));
    return true;
}

// One word stands for visibility, weather and clouds, so all three are filled. Having set the
// visibility, it also makes the two visibility functions refuse any later group.
bool takeCavok(Report& report, const QString& group)
{
    if (group != QLatin1String("CAVOK"))
        return false;
    report.visibility = Metar::tr("10 km or more");
    report.weather.append(Metar::tr("No significant weather"));
    report.clouds.append(
        Metar::tr("No clouds below 5000 ft or the higher minimum sector altitude; no cumulonimbus or towering cumulus"));
    return true;
}

// Rule 5: metres, or a whole number of miles and a fraction in the next
// group; next is set past the groups taken.
bool takeMetresOrWholeAndFraction(Report& report, const QStringList& groups, qsizetype& next)
{
    // Only the first visibility is kept, so a second four-digit group doesn't overwrite it.
    if (!report.visibility.isEmpty())
        return false;
    const QString& group = groups.at(next);
    const QRegularExpressionMatch m = patterns().metres.match(group);
    if (m.hasMatch()) {
        // The two ends of the scale are ranges, not distances: 9999 and 0000 get words of their
        // own, while 0400 becomes "400 m".
        const int metres = toInt(m.captured(1));
        if (metres == 9999)
            report.visibility = Metar::tr("10 km or more");
        else if (metres == 0)
            report.visibility = Metar::tr("Less than 50 m");
        else
            report.visibility = Metar::tr("%1 m").arg(metres);
        ++next;
        return true;
    }
    // A lone number says nothing until the next group proves to be a fraction; the size test keeps
    // that look ahead inside the list. "1 1/2SM" is taken as a pair and gives "1 1/2 statute
    // miles". Taken singly, the 1 would be dropped and the rest read as half a mile.
    if (patterns().wholeMiles.match(group).hasMatch() && next + 1 < groups.size()
        && patterns().fraction.match(groups.at(next + 1)).hasMatch()) {
        report.visibility = Metar::tr("%1 %2 statute miles").arg(group, groups.at(next + 1).chopped(2));
        next += 2;
        return true;
    }
    return false;
}

// Handles visibility in a single group: M1/4SM gives "Less than 1/4 statute miles" and P6SM "More
// than 6 statute miles". The fraction is kept as text and never calculated.
bool takeStatuteMiles(Report& report, const QString& group)
{
    if (!report.visibility.isEmpty())
        return false;
    const QRegularExpressionMatch m = patterns().statuteMiles.match(group);
    if (!m.hasMatch())
        return false;
    const QString bound = m.captured(1);
    const QString miles = m.captured(2);
    if (bound == QLatin1String("M"))
        report.visibility = Metar::tr("Less than %1 statute miles").arg(miles);
    else if (bound == QLatin1String("P"))
        report.visibility = Metar::tr("More than %1 statute miles").arg(miles);
    else
        report.visibility = Metar::tr("%1 statute miles").arg(miles);
    return true;
}

// Each cloud group adds an entry, so several layers are listed in the order reported.
bool takeCloud(Report& report, const QString& group)
{
    const QRegularExpressionMatch m = patterns().cloud.match(group);
    if (!m.hasMatch())
        return false;
    const QString cover = coverName(m.captured(1));
    const QString height = m.captured(2);
    QString text;
    // Heights count hundreds of feet: BKN025 is 25 * 100 = 2500 ft. 000 means lower than one step,
    // and slashes must be tested first because toInt() would read them as 0 too.
    if (height == QLatin1String("///"))
        text = Metar::tr("%1, height unavailable").arg(cover);
    else if (toInt(height) == 0)
        text = Metar::tr("%1 below 100 ft above ground").arg(cover);
    else
        text = Metar::tr("%1 at %2 ft above ground").arg(cover, number(toInt(height) * 100));
    // Slashes in the place of the cloud type match the pattern but add nothing to the text.
    const QString kind = m.captured(3);
    if (kind == QLatin1String("CB"))
        text += Metar::tr(" (cumulonimbus)");
    else if (kind == QLatin1String("TCU"))
        text += Metar::tr(" (towering cumulus)");
    report.clouds.append(text);
    return true;
}

bool takeSkyCode(Report& report, const QString& group)
{
    if (group == QLatin1String("SKC"))
        report.clouds.append(Metar::tr("Clear sky"));
    else if (group == QLatin1String("CLR"))
        report.clouds.append(Metar::tr("No clouds detected below 12000 ft"));
    else if (group == QLatin1String("NCD"))
        report.clouds.append(Metar::tr("No clouds detected"));
    else if (group == QLatin1String("NSC"))
        report.clouds.append(Metar::tr("No significant clouds"));
    else
        return false;
    return true;
}

// Sets both values from one group: 12/M03 gives 12 °C and -3 °C. A missing half becomes an empty
// string and later produces no line.
bool takeTemperature(Report& report, const QString& group)
{
    const QRegularExpressionMatch m = patterns().temperature.match(group);
    if (!m.hasMatch())
        return false;
    report.temperature = Metar::temperatureText(m.captured(1));
    report.dewPoint = Metar::temperatureText(m.captured(2));
    return true;
}

bool takeAltimeter(Report& report, const QString& group)
{
    const QRegularExpressionMatch m = patterns().altimeter.match(group);
    if (!m.hasMatch())
        return false;
    // Q1013 is used as it stands, while A2992 carries two implied decimals: 2992 / 100.0 gives
    // 29.92. When a report has both groups, the later one replaces the earlier.
    const int value = toInt(m.captured(2));
    if (m.captured(1) == QLatin1String("Q"))
        report.altimeter = Metar::tr("%1 hPa").arg(value);
    else // a full stop whatever the interface language
        report.altimeter = Metar::tr("%1 inHg").arg(QString::number(value / 100.0, 'f', 2));
    return true;
}

} // namespace

QList<Metar::Line> Metar::decode(const QString& text)
{
    // Runs of spaces and line breaks become single spaces, which the header pattern relies on. The
    // closing equals sign has to go, or it would stick to the last group and keep it from
    // matching.
    QString report = text.simplified();
    if (report.endsWith(QLatin1Char('=')))
        report.chop(1);
    const QRegularExpressionMatch header = patterns().header.match(report);
    if (!header.hasMatch())
        return {};
    // Splitting starts after the header. Empty parts are skipped, so a space left in front of the
    // removed equals sign yields no group.
    const QStringList groups = report.mid(header.capturedEnd(0)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (groups.isEmpty() || groups.first() == QLatin1String("NIL"))
        return {};

    Report found;
    qsizetype i = 0;
    while (i < groups.size()) {
        const QString& group = groups.at(i);
        if (isStopGroup(group))
            break;
        if (group == QLatin1String("AUTO"))
            found.automated = true;
        // The rules in their order; the first that takes the group ends its treatment.
        if (takeWind(found, group) || takeVariableDirection(found, group) || takeCavok(found, group)) {
            ++i;
            continue;
        }
        // The index is passed by reference because this rule may use up two groups; it has already
        // been moved on success, so the increment below must not run.
        if (takeMetresOrWholeAndFraction(found, groups, i))
            continue; // moved past one group or two
        // The chain stops at the first function that takes the group. Weather comes last, and an
        // empty answer from weatherText() means the group is unknown and is skipped.
        if (!takeStatuteMiles(found, group) && !takeCloud(found, group) && !takeSkyCode(found, group)
            && !takeTemperature(found, group) && !takeAltimeter(found, group)) {
            const QString weather = weatherText(group);
            if (!weather.isEmpty())
                found.weather.append(weather);
        }
        ++i;
    }
    // A valid header alone isn't enough; without this test the result would hold just the
    // observation time.
    if (found.isEmpty())
        return {};

    // The time is cut by position: 051230 gives day 5, 12:30 UTC. The day loses its leading zero
    // through toInt(), hour and minute keep theirs.
    const QString time = header.captured(1);
    QList<Line> lines;
    addLine(lines, tr("Observed"),
            tr("Day %1 of the month, %2:%3 UTC").arg(number(toInt(time.left(2))), time.mid(2, 2), time.mid(4, 2)));
    if (found.automated)
        addLine(lines, tr("Report"), tr("Automated observation"));
    addLine(lines, tr("Wind"), found.wind);
    addLine(lines, tr("Wind direction"), found.variableDirection);
    addLine(lines, tr("Visibility"), found.visibility);
    addLine(lines, tr("Weather"), found.weather.join(QStringLiteral("; ")));
    addLine(lines, tr("Clouds"), found.clouds.join(QStringLiteral("; ")));
    addLine(lines, tr("Temperature"), found.temperature);
    addLine(lines, tr("Dew point"), found.dewPoint);
    addLine(lines, tr("Altimeter (QNH)"), found.altimeter);
    return lines;
}

// Strips leading zeros, so 05 reads as 5, and P99 becomes "more than 99".
QString Metar::windSpeedText(const QString& value)
{
    if (value.startsWith(QLatin1Char('P')))
        return tr("more than %1").arg(toInt(value.mid(1)));
    return number(toInt(value));
}

QString Metar::temperatureText(const QString& value)
{
    if (value.isEmpty() || value == QLatin1String("//"))
        return QString();
    // The minus sign is joined as text, since M00 turned into a number would lose it; it comes out
    // as "-0 °C".
    const QString degrees = value.startsWith(QLatin1Char('M')) ? QLatin1Char('-') + number(toInt(value.mid(1)))
                                                                : number(toInt(value));
    return tr("%1 °C").arg(degrees);
}

QString Metar::weatherText(const QString& group)
{
    const QRegularExpressionMatch m = patterns().weather.match(group);
    if (!m.hasMatch())
        return QString();
    const QString intensity = m.captured(1);
    const bool vicinity = !m.captured(2).isEmpty();
    const QString descriptor = m.captured(3);
    const QString phenomena = m.captured(4);
    const bool thunderstorm = descriptor == QLatin1String("TS");
    // An intensity, VC or most descriptors mean nothing without a phenomenon. Only TS and SH can
    // stand alone.
    if (phenomena.isEmpty() && !thunderstorm && descriptor != QLatin1String("SH"))
        return QString();

    QStringList parts;
    // Codes are two letters each, so RASN is read as RA and SN and joined to "rain and snow".
    for (qsizetype i = 0; i + 1 < phenomena.size(); i += 2)
        parts.append(phenomenonText(phenomena.mid(i, 2)));
    const QString r = parts.join(tr(" and "));

    const auto intensified = [&intensity](const QString& text) {
        if (intensity == QLatin1String("-"))
            return tr("light %1").arg(text);
        if (intensity == QLatin1String("+"))
            return tr("heavy %1").arg(text);
        return text;
    };

    QString result;
    // With a thunderstorm the intensity belongs to the precipitation: +TSRA is "thunderstorm with
    // heavy rain". In the other branch it covers the whole phrase, so -SHRA is "light showers of
    // rain".
    if (thunderstorm && !r.isEmpty()) {
        result = tr("thunderstorm with %1").arg(intensified(r));
    } else {
        if (thunderstorm)
            result = tr("thunderstorm");
        else if (descriptor == QLatin1String("SH"))
            result = r.isEmpty() ? tr("showers") : tr("showers of %1").arg(r);
        else if (descriptor == QLatin1String("FZ"))
            result = tr("freezing %1").arg(r);
        else if (descriptor == QLatin1String("MI"))
            result = tr("shallow %1").arg(r);
        else if (descriptor == QLatin1String("PR"))
            result = tr("partial %1").arg(r);
        else if (descriptor == QLatin1String("BC"))
            result = tr("patches of %1").arg(r);
        else if (descriptor == QLatin1String("DR"))
            result = tr("low drifting %1").arg(r);
        else if (descriptor == QLatin1String("BL"))
            result = tr("blowing %1").arg(r);
        else
            result = r;
        result = intensified(result);
    }
    if (vicinity)
        result = tr("%1 in the vicinity").arg(result);
    // This group has a meaning of its own, so it replaces the "heavy funnel cloud" built above.
    if (group == QLatin1String("+FC"))
        result = tr("tornado or waterspout");
    return result;
}

// Dropping empty texts here lets decode() offer every field without checking which ones the report
// contained.
void Metar::addLine(QList<Line>& lines, const QString& label, const QString& text)
{
    if (!text.isEmpty())
        lines.append({label, text});
}
