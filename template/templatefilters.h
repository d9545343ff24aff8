#pragma once

#include "template/templatevalue.h"

#include <QString>
#include <QVariant>

// The filters of "{{ value|name:argument }}": default, length, upper, lower,
// rjust, ljust, left (cut to N characters), floatformat (fixed decimals, C
// locale), add, date (Qt date-time pattern, English names), duration
// (seconds with a Qt time pattern, hours not wrapped at 24), escape, safe,
// xmlescape, cdata (content of a CDATA section), jsonescape (content of a
// JSON string), queryescape (a query value: "%", "&" and "#" encoded), utc
// (a date and time in UTC), fuel and mass (stored kg as a
// whole number in the display unit of the current airplane's fuel, of the
// settings' mass) and metres (feet as whole metres).
class TemplateFilters
{
public:
    enum class Argument { None, Optional, Required };

    // Whether the filter exists and what argument it takes.
    static bool exists(const QString& name);
    static Argument argument(const QString& name);

    // The argument is safe when it is a literal of the template.
    static TemplateValue apply(const QString& name, const TemplateValue& input, const TemplateValue& argument);

    // Rounds the number as written (its shortest decimal text) half away
    // from zero to the decimals, in the C locale: 2.5 gives "3", -2.5 gives
    // "-3", 1.005 with two decimals "1.01".
    static QString fixed(double value, int decimals);
    // Seconds written with h/hh, m/mm, s/ss and quoted text; the largest
    // unit of the pattern takes the whole rest ("hhmm" of 90000 is "2500").
    static QString duration(qint64 seconds, const QString& pattern);
};
