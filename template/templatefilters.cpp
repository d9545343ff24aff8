/*
 * Implements the filters as plain functions of one signature, held in a table that maps a name to
 * its function and its argument rule. TemplateExpression asks exists and argument while parsing
 * and calls apply while rendering. Filters report no errors: input that a conversion cannot use
 * gives an empty value. The safe flag travels with the text: case and width changes keep it, the
 * escaping filters set it, and formatted numbers and dates come back unsafe.
 */
#include "template/templatefilters.h"

#include "airplane/airplane.h"
#include "airplane/airplanelistmodel.h"
#include "utility/unit.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QTime>
#include <QVariantHash>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {

using Function = TemplateValue (*)(const TemplateValue& input, const TemplateValue& argument);

// One row of the filter table. The argument rule is enforced by the parser; apply calls the
// function without checking it.
struct Entry
{
    TemplateFilters::Argument argument;
    Function function;
};

QString textOf(const TemplateValue& input)
{
    return TemplateValue::text(input.value());
}

// Numeric filter arguments within [low, high]; NaN gives the fallback, so no
// double outside the int range is ever converted.
int boundedArgument(const TemplateValue& argument, int low, int high, int fallback)
{
    // An argument without a numeric value takes the fallback too. Clamping is done while the
    // number is still a double, so 1e300 becomes the upper limit; the cast then drops the
    // fraction, 2.9 giving 2.
    const double number = TemplateValue::number(argument.value()).value_or(double(fallback));
    if (std::isnan(number))
        return fallback;
    return int(std::clamp(number, double(low), double(high)));
}

// Widths and lengths: a template asks for a few hundred characters at most.
int intArgument(const TemplateValue& argument)
{
    return boundedArgument(argument, 0, 10000, 0);
}

// Control characters other than tab, line feed and carriage return cannot
// appear in an XML document at all, not even escaped.
bool allowedInXml(QChar c)
{
    const char16_t u = c.unicode();
    // U+FFFE and U+FFFF are no XML characters either.
    return u >= 0x20 ? (u != 0xFFFE && u != 0xFFFF) : (u == '\t' || u == '\n' || u == '\r');
}

TemplateValue safeText(const QString& text)
{
    return TemplateValue(text, true);
}

TemplateValue unsafeText(const QString& text)
{
    return TemplateValue(text, false);
}

// Lengths and widths count characters, not UTF-16 units: an emoji is one.
qsizetype characterCount(const QString& text)
{
    // Starts from the UTF-16 units and takes one off for each complete surrogate pair; a lone half
    // still counts as one.
    qsizetype count = text.size();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate())
            --count;
    }
    return count;
}

// The spaces missing to the width: 42 with width 6 needs four. Text at or over the width gets none
// and is not cut.
QString padding(const QString& text, int width)
{
    return QString(qMax<qsizetype>(0, width - characterCount(text)), QLatin1Char(' '));
}

TemplateValue defaultFilter(const TemplateValue& input, const TemplateValue& argument)
{
    // Whichever value is chosen keeps its own flag, so a literal fallback is written unescaped
    // even where the input would have been escaped.
    return TemplateValue::isTrue(input.value()) ? input : argument;
}

TemplateValue lengthFilter(const TemplateValue& input, const TemplateValue&)
{
    const QVariant& value = input.value();
    switch (value.metaType().id()) {
    case QMetaType::QString: return TemplateValue(int(characterCount(value.toString())));
    case QMetaType::QVariantHash: return TemplateValue(value.toHash().size());
    case QMetaType::QVariantMap: return TemplateValue(value.toMap().size());
    default: break;
    }
    // Anything that is neither text, hash, map nor list has length 0.
    const auto list = TemplateValue::sequence(value);
    return TemplateValue(list ? int(list->size()) : 0);
}

TemplateValue upperFilter(const TemplateValue& input, const TemplateValue&)
{
    return TemplateValue(textOf(input).toUpper(), input.isSafe());
}

TemplateValue lowerFilter(const TemplateValue& input, const TemplateValue&)
{
    return TemplateValue(textOf(input).toLower(), input.isSafe());
}

TemplateValue rjustFilter(const TemplateValue& input, const TemplateValue& argument)
{
    const QString text = textOf(input);
    return TemplateValue(padding(text, intArgument(argument)) + text, input.isSafe());
}

TemplateValue ljustFilter(const TemplateValue& input, const TemplateValue& argument)
{
    const QString text = textOf(input);
    return TemplateValue(text + padding(text, intArgument(argument)), input.isSafe());
}

TemplateValue leftFilter(const TemplateValue& input, const TemplateValue& argument)
{
    // Never half a surrogate pair, which would be invalid output.
    const QString text = textOf(input);
    const int wanted = intArgument(argument);
    qsizetype end = 0;
    // Each turn takes one character, which is two units for a surrogate pair. With left:2, an
    // emoji followed by ab moves end to 2 and then to 3, keeping the emoji and the a.
    for (int taken = 0; taken < wanted && end < text.size(); ++taken)
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate() ? 2 : 1;
    return TemplateValue(text.left(end), input.isSafe());
}

TemplateValue floatformatFilter(const TemplateValue& input, const TemplateValue& argument)
{
    // No argument, or one without a number, means -1, which is one decimal only where there is a
    // fraction: 3.0 gives 3 and 3.25 gives 3.3.
    const int decimals = argument.isValid() ? boundedArgument(argument, -20, 20, -1) : -1;
    // Integers stay exact beyond the 53 bits of a double.
    if (const auto integer = TemplateValue::integer(input.value())) {
        // An integer has no fraction, so a positive count only appends zeros (7 with 2 gives 7.00)
        // and a negative one adds nothing.
        const QString whole = QString::number(*integer);
        return unsafeText(decimals > 0 ? whole + QLatin1Char('.') + QString(decimals, QLatin1Char('0')) : whole);
    }
    const auto value = TemplateValue::number(input.value());
    if (!value || !std::isfinite(*value))
        return {};
    // A negative count writes decimals only for a value with a fraction,
    // even when the fraction rounds to zero: 12.04 gives "12.0".
    const bool whole = *value == std::trunc(*value);
    // With -2, 12.5 becomes 12.50 but 12.0 becomes 12.
    return unsafeText(TemplateFilters::fixed(*value, decimals >= 0 ? decimals : (whole ? 0 : -decimals)));
}

// Tries an integer sum, a floating-point sum, joined text and joined lists in that order. The
// first that suits both operands wins; a pair that suits none gives an empty value.
TemplateValue addFilter(const TemplateValue& input, const TemplateValue& argumentValue)
{
    const QVariant& value = input.value();
    const QVariant& argument = argumentValue.value();
    const auto first = TemplateValue::integer(value);
    const auto second = TemplateValue::integer(argument);
    qint64 sum = 0;
    if (first && second && !qAddOverflow(*first, *second, &sum))
        return TemplateValue(qlonglong(sum));
    // Reached only when the exact sum does not fit in 64 bits; the result is then a rounded double
    // instead of a wrapped integer.
    if (first && second)
        return TemplateValue(double(*first) + double(*second));
    // Asks more of the input than of the argument: the input must pass isNumber, the argument need
    // only yield a number.
    if (TemplateValue::isNumber(value) && TemplateValue::number(argument))
        return TemplateValue(value.toDouble() + *TemplateValue::number(argument));
    // One unsafe half makes the joined text unsafe, or that half would reach the output unescaped.
    if (value.metaType().id() == QMetaType::QString && argument.metaType().id() == QMetaType::QString)
        return TemplateValue(value.toString() + argument.toString(), input.isSafe() && argumentValue.isSafe());
    const auto firstList = TemplateValue::sequence(value);
    const auto secondList = TemplateValue::sequence(argument);
    if (firstList && secondList)
        return TemplateValue(*firstList + *secondList);
    return {};
}

TemplateValue dateFilter(const TemplateValue& input, const TemplateValue& argument)
{
    const QString pattern = TemplateValue::text(argument.value());
    // The C locale gives English day and month names whatever the user's settings are.
    const QLocale english = QLocale::c();
    const QVariant& value = input.value();
    switch (value.metaType().id()) {
    case QMetaType::QDate: return unsafeText(english.toString(value.toDate(), pattern));
    case QMetaType::QTime: return unsafeText(english.toString(value.toTime(), pattern));
    case QMetaType::QDateTime: return unsafeText(english.toString(value.toDateTime(), pattern));
    case QMetaType::QString: {
        // Text is read as an ISO 8601 date and time. Text that does not parse gives an empty
        // value, not the original text.
        const QDateTime parsed = QDateTime::fromString(value.toString(), Qt::ISODate);
        return parsed.isValid() ? unsafeText(english.toString(parsed, pattern)) : TemplateValue();
    }
    default:
        return {};
    }
}

TemplateValue durationFilter(const TemplateValue& input, const TemplateValue& argument)
{
    const auto seconds = TemplateValue::number(input.value());
    if (!seconds || !std::isfinite(*seconds))
        return {};
    // Rounded to whole seconds before it is split into fields, so 59.6 with the pattern m:ss gives
    // 1:00 and not 0:60.
    return unsafeText(TemplateFilters::duration(std::llround(*seconds), TemplateValue::text(argument.value())));
}

TemplateValue escapeFilter(const TemplateValue& input, const TemplateValue&)
{
    // Text already marked safe passes unchanged, so neither a second escape nor the autoescaping
    // in render encodes the ampersands of the first.
    return input.isSafe() ? input : safeText(TemplateValue::htmlEscaped(textOf(input)));
}

TemplateValue safeFilter(const TemplateValue& input, const TemplateValue&)
{
    // Only the flag changes. The value keeps its type, so a number is still a number for the
    // filters that follow.
    return TemplateValue(input.value(), true);
}

// Works whatever the safe flag says, unlike escape, so applying it twice encodes the ampersands
// again.
TemplateValue xmlescapeFilter(const TemplateValue& input, const TemplateValue&)
{
    QString result;
    for (const QChar c : textOf(input)) {
        switch (c.unicode()) {
        case '&': result += QLatin1String("&amp;"); break;
        case '<': result += QLatin1String("&lt;"); break;
        case '>': result += QLatin1String("&gt;"); break;
        case '"': result += QLatin1String("&quot;"); break;
        case '\'': result += QLatin1String("&apos;"); break;
        default:
            // Characters that XML forbids are dropped without a substitute. The halves of a
            // surrogate pair pass one after the other, so an emoji survives.
            if (allowedInXml(c))
                result += c;
        }
    }
    return safeText(result);
}

// Gives the content of a CDATA section; the markers around it are up to the template.
TemplateValue cdataFilter(const TemplateValue& input, const TemplateValue&)
{
    QString result;
    // Forbidden characters go first: removing one from between the brackets and the angle bracket
    // can create an end marker, which the replacement below must still find.
    for (const QChar c : textOf(input)) {
        if (allowedInXml(c))
            result += c;
    }
    // The end marker cannot appear inside a section: end it and start another.
    result.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
    return safeText(result);
}

// Escapes for the inside of a JSON string and adds no surrounding quotes.
TemplateValue jsonescapeFilter(const TemplateValue& input, const TemplateValue&)
{
    QString result;
    for (const QChar c : textOf(input)) {
        switch (c.unicode()) {
        case '"': result += QLatin1String("\\\""); break;
        case '\\': result += QLatin1String("\\\\"); break;
        case '\b': result += QLatin1String("\\b"); break;
        case '\f': result += QLatin1String("\\f"); break;
        case '\n': result += QLatin1String("\\n"); break;
        case '\r': result += QLatin1String("\\r"); break;
        case '\t': result += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029)
                result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                result += c;
        }
    }
    return safeText(result);
}

// A value inside a query the site reads as it is: only what would end the
// value or start an escape is percent-encoded.
TemplateValue queryescapeFilter(const TemplateValue& input, const TemplateValue&)
{
    QString result;
    // Each input character is handled once, so the percent signs written here are not encoded
    // again: a&b%c gives a%26b%25c.
    for (const QChar c : textOf(input)) {
        switch (c.unicode()) {
        case '%': result += QLatin1String("%25"); break;
        case '&': result += QLatin1String("%26"); break;
        case '#': result += QLatin1String("%23"); break;
        default: result += c;
        }
    }
    return safeText(result);
}

// A time stored in local time, as written with a "Z" or "UTC" label.
TemplateValue utcFilter(const TemplateValue& input, const TemplateValue&)
{
    // The result is still a date and time and not text, so date can follow in the chain.
    const QDateTime time = input.value().toDateTime();
    return time.isValid() ? TemplateValue(time.toUTC()) : TemplateValue();
}

// Stored kilograms and feet as whole display numbers, halves away from zero.
TemplateValue wholeNumber(const TemplateValue& input, double (*convert)(double))
{
    const auto value = TemplateValue::number(input.value());
    if (!value || !std::isfinite(*value))
        return {};
    // Converting comes before rounding; rounding the stored value first would shift the displayed
    // number.
    return TemplateValue(Unit::roundToInt(convert(*value), 0));
}

double fuelInDisplayUnit(double kg)
{
    // Fuel type and unit come from the airplane that is current while rendering, not from the
    // template's variables, so the same kilograms can give another number once the airplane
    // changes.
    const Airplane airplane = AirplaneListModel::currentAirplane();
    return Unit::fuelInDisplayUnit(kg, airplane.fueltype(), airplane.unittype());
}

TemplateValue fuelFilter(const TemplateValue& input, const TemplateValue&)
{
    return wholeNumber(input, fuelInDisplayUnit);
}

TemplateValue massFilter(const TemplateValue& input, const TemplateValue&)
{
    // wholeNumber takes a plain function pointer, so this lambda must not capture anything.
    return wholeNumber(input, [](double kg) { return Unit::fromStorableMass(kg, -1); });
}

TemplateValue metresFilter(const TemplateValue& input, const TemplateValue&)
{
    return wholeNumber(input, Unit::convertFeetToMeter);
}

// Built at the first call, which C++ does once even with several threads, and only read
// afterwards. A new filter needs its function above and a row here.
const QHash<QString, Entry>& table()
{
    using A = TemplateFilters::Argument;
    static const QHash<QString, Entry> filters{
        {QStringLiteral("default"), {A::Required, defaultFilter}},
        {QStringLiteral("length"), {A::None, lengthFilter}},
        {QStringLiteral("upper"), {A::None, upperFilter}},
        {QStringLiteral("lower"), {A::None, lowerFilter}},
        {QStringLiteral("rjust"), {A::Required, rjustFilter}},
        {QStringLiteral("ljust"), {A::Required, ljustFilter}},
        {QStringLiteral("left"), {A::Required, leftFilter}},
        {QStringLiteral("floatformat"), {A::Optional, floatformatFilter}},
        {QStringLiteral("add"), {A::Required, addFilter}},
        {QStringLiteral("date"), {A::Required, dateFilter}},
        {QStringLiteral("duration"), {A::Required, durationFilter}},
        {QStringLiteral("escape"), {A::None, escapeFilter}},
        {QStringLiteral("safe"), {A::None, safeFilter}},
        {QStringLiteral("xmlescape"), {A::None, xmlescapeFilter}},
        {QStringLiteral("cdata"), {A::None, cdataFilter}},
        {QStringLiteral("jsonescape"), {A::None, jsonescapeFilter}},
        {QStringLiteral("queryescape"), {A::None, queryescapeFilter}},
        {QStringLiteral("utc"), {A::None, utcFilter}},
        {QStringLiteral("fuel"), {A::None, fuelFilter}},
        {QStringLiteral("mass"), {A::None, massFilter}},
        {QStringLiteral("metres"), {A::None, metresFilter}},
    };
    return filters;
}

} // namespace

bool TemplateFilters::exists(const QString& name)
{
    return table().contains(name);
}

TemplateFilters::Argument TemplateFilters::argument(const QString& name)
{
    // An unknown name reports None as well, so exists must be asked first to tell it from a known
    // filter without argument.
    return table().value(name, Entry{Argument::None, nullptr}).argument;
}

TemplateValue TemplateFilters::apply(const QString& name, const TemplateValue& input, const TemplateValue& argument)
{
    const auto it = table().constFind(name);
    // An unknown name hands the input through unchanged; names accepted by
    // TemplateExpression::parse are in the table.
    return it == table().constEnd() ? input : it->function(input, argument);
}

// Rounds on the decimal digits, with halves away from zero. It works on the magnitude and puts the
// sign back at the end. A negative count of decimals is treated as zero.
QString TemplateFilters::fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString::number(value);
    decimals = qMax(decimals, 0);
    // Rounds the shortest decimal text of the value, as it is written, so
    // 1.005 and 2.675 both round up; scaling the binary value would round
    // one down and the other up.
    const QString digits = QString::number(std::fabs(value), 'f', QLocale::FloatingPointShortest);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    // The digits are held without the point, so that a carry can run from the fraction into the
    // whole part. Missing decimals are filled with zeros. For 9.996 with two decimals, kept is
    // 999.
    QString kept = whole + fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    // The first dropped digit alone decides: for 9.996 it is the 6, so kept goes up by one.
    if (fraction.size() > decimals && fraction.at(decimals) >= QLatin1Char('5')) {
        qsizetype i = kept.size() - 1;
        // Trailing nines turn to zero and the carry moves left. If every digit was a nine, i ends
        // at -1 and a 1 goes in front: 999 becomes 1000.
        for (; i >= 0 && kept.at(i) == QLatin1Char('9'); --i)
            kept[i] = QLatin1Char('0');
        if (i >= 0)
            kept[i] = QChar(kept.at(i).unicode() + 1);
        else
            kept.prepend(QLatin1Char('1'));
    }
    // Counted from the right, so a carry that made the number longer does not misplace the point:
    // 1000 becomes 10.00.
    if (decimals > 0)
        kept.insert(kept.size() - decimals, QLatin1Char('.'));
    // Looks at the rounded digits and not at the value: -0.004 with two decimals gives 0.00
    // without a sign.
    const bool zero = std::all_of(kept.cbegin(), kept.cend(), [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); });
    return value < 0 && !zero ? QLatin1Char('-') + kept : kept; // no "-0"
}

// Fills the h, m and s fields of a pattern. A unit the pattern lacks goes into the next smaller
// one: 5400 seconds give 1:30 for h:mm but 90:00 for m:ss. Hours do not wrap at 24, and a
// remainder below the smallest field is dropped, so 119 seconds give 0:01 for h:mm.
QString TemplateFilters::duration(qint64 seconds, const QString& pattern)
{
    const bool negative = seconds < 0;
    // The fields are split from the magnitude and one minus sign stands in front: -90 with m:ss
    // gives -1:30.
    qint64 rest = negative ? -seconds : seconds;
    const bool hasHours = pattern.contains(QLatin1Char('h')) || pattern.contains(QLatin1Char('H'));
    const bool hasMinutes = pattern.contains(QLatin1Char('m'));
    const qint64 hours = hasHours ? rest / 3600 : 0;
    rest -= hours * 3600;
    const qint64 minutes = hasMinutes ? rest / 60 : 0;
    rest -= minutes * 60;

    QString result = negative ? QStringLiteral("-") : QString();
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            // Quoted text; two quotes stand for one.
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('\'')) {
                result += c;
                i += 2;
                continue;
            }
            ++i;
            // Letters between quotes are copied and not read as fields, so h'h' mm'm' gives 1h 30m
            // for 5400 seconds. Without a closing quote the rest of the pattern is text.
            while (i < pattern.size()) {
                if (pattern.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('\'')) {
                        result += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                result += pattern.at(i++);
            }
            continue;
        }
        // Stays -1 for a character that names no field, which is then copied as it is.
        qint64 field = -1;
        if (c == QLatin1Char('h') || c == QLatin1Char('H'))
            field = hours;
        else if (c == QLatin1Char('m'))
            field = minutes;
        else if (c == QLatin1Char('s'))
            field = rest;
        if (field < 0) {
            result += c;
            ++i;
            continue;
        }
        // A doubled letter asks for at least two digits: 5 seconds give 5 for s and 05 for ss.
        // Longer numbers are not cut, so hh shows 120 hours as 120.
        const bool padded = i + 1 < pattern.size() && pattern.at(i + 1) == c;
        result += padded ? QStringLiteral("%1").arg(field, 2, 10, QLatin1Char('0')) : QString::number(field);
        i += padded ? 2 : 1;
    }
    return result;
}
