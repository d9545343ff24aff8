/*
 * Turns the text of an expression into a base operand and a chain of filters, then evaluates it
 * against a context. parse splits at bars outside quotes, checks the filters against
 * TemplateFilters and marks the expression valid only at the end, so an early return leaves it
 * invalid. resolve evaluates the base and hands the value through the filters from left to right.
 * The value carries a safe flag on the way, and render uses the final flag to decide about
 * escaping.
 */
#include "template/templateexpression.h"

#include "template/templatecontext.h"
#include "template/templatefilters.h"

namespace {

// Splits at separators outside quoted text: at every one, or only at the
// first; white-space splitting drops the empty words.
template<typename IsSeparator>
QStringList splitOutsideQuotes(const QString& text, IsSeparator isSeparator, bool onlyFirst, bool dropEmpty)
{
    QStringList parts;
    QString current;
    // Null means outside quoted text; otherwise this holds the quote that opened it, so the other
    // kind of quote may appear inside.
    QChar quote;
    const auto finish = [&]() {
        if (!dropEmpty || !current.isEmpty())
            parts.append(current);
        current.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // With onlyFirst, later separators are plain text once a part is stored: date:hh:mm splits
        // into date and hh:mm.
        if (quote.isNull() && isSeparator(c) && !(onlyFirst && !parts.isEmpty())) {
            finish();
            continue;
        }
        // Quotes and backslashes stay in the part, because parseOperand needs them to tell a text
        // from a name.
        current += c;
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\') && i + 1 < text.size())
                current += text.at(++i);
            else if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        }
    }
    finish();
    return parts;
}

// Keeps empty parts, so the result has at least one entry and front() is valid even for empty
// text.
QStringList splitAt(const QString& text, QChar separator, bool onlyFirst)
{
    return splitOutsideQuotes(text, [separator](QChar c) { return c == separator; }, onlyFirst, false);
}

// A digit may come first, since a part such as the 0 in items.0 is a list index.
bool isNamePart(const QString& part)
{
    if (part.isEmpty())
        return false;
    for (const QChar c : part) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')))
            return false;
    }
    return true;
}

} // namespace

QStringList TemplateExpression::splitWords(const QString& text)
{
    return splitOutsideQuotes(text, [](QChar c) { return c.isSpace(); }, false, true);
}

// Tries a quoted text, a number and the three constants in turn, and takes the rest as a dotted
// path. The operand is filled only on success; on failure error is set.
bool TemplateExpression::parseOperand(const QString& input, Operand* operand, QString* error)
{
    const QString text = input.trimmed();
    if (text.isEmpty()) {
        *error = QStringLiteral("Empty value");
        return false;
    }
    const QChar first = text.front();
    if (first == QLatin1Char('"') || first == QLatin1Char('\'')) {
        if (text.size() < 2 || text.back() != first) {
            *error = QStringLiteral("Unterminated text %1").arg(text);
            return false;
        }
        QString literal;
        // A backslash makes the next character count as it is, so \n gives the letter n, not a
        // line break. A bare quote of the outer kind is an error, which also catches two texts in
        // a row such as "a" "b".
        for (qsizetype i = 1; i + 1 < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('\\') && i + 2 < text.size())
                ++i;
            else if (text.at(i) == first) {
                *error = QStringLiteral("Unexpected quote in %1").arg(text);
                return false;
            }
            literal += text.at(i);
        }
        operand->literal = true;
        operand->value = literal;
        return true;
    }
    if (first.isDigit() || first == QLatin1Char('-') || first == QLatin1Char('+') || first == QLatin1Char('.')) {
        bool ok = false;
        // The narrowest type that fits wins: 7 becomes an int, 3000000000 a qlonglong and 1.5 a
        // double.
        const int integer = text.toInt(&ok);
        if (ok) {
            operand->literal = true;
            operand->value = integer;
            return true;
        }
        // Beyond int, still exact.
        const qlonglong wide = text.toLongLong(&ok);
        if (ok) {
            operand->literal = true;
            operand->value = wide;
            return true;
        }
        const double real = text.toDouble(&ok);
        if (ok) {
            operand->literal = true;
            operand->value = real;
            return true;
        }
        *error = QStringLiteral("Invalid number %1").arg(text);
        return false;
    }
    if (text == QLatin1String("True") || text == QLatin1String("False") || text == QLatin1String("None")) {
        operand->literal = true;
        operand->value = text == QLatin1String("None") ? QVariant() : QVariant(text == QLatin1String("True"));
        return true;
    }
    // split keeps empty parts, so a..b or a trailing dot fails the name check below.
    const QStringList path = text.split(QLatin1Char('.'));
    for (const QString& part : path) {
        if (!isNamePart(part)) {
            *error = QStringLiteral("Invalid variable name %1").arg(text);
            return false;
        }
    }
    operand->path = path;
    return true;
}

TemplateExpression TemplateExpression::parse(const QString& text, QString* error)
{
    TemplateExpression expression;
    const QStringList pieces = splitAt(text, QLatin1Char('|'), false);
    if (!parseOperand(pieces.front(), &expression.m_base, error))
        return expression;
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QStringList nameAndArgument = splitAt(pieces.at(i), QLatin1Char(':'), true);
        Filter filter;
        filter.name = nameAndArgument.front().trimmed();
        if (!TemplateFilters::exists(filter.name)) {
            *error = QStringLiteral("Unknown filter %1").arg(filter.name.isEmpty() ? QStringLiteral("(empty)") : filter.name);
            return expression;
        }
        // A colon with nothing after it counts as an argument, so "default:" is reported as an
        // empty value.
        filter.hasArgument = nameAndArgument.size() > 1;
        const TemplateFilters::Argument wanted = TemplateFilters::argument(filter.name);
        if (filter.hasArgument && wanted == TemplateFilters::Argument::None) {
            *error = QStringLiteral("Filter %1 takes no argument").arg(filter.name);
            return expression;
        }
        if (!filter.hasArgument && wanted == TemplateFilters::Argument::Required) {
            *error = QStringLiteral("Filter %1 needs an argument").arg(filter.name);
            return expression;
        }
        if (filter.hasArgument && !parseOperand(nameAndArgument.at(1), &filter.argument, error))
            return expression;
        expression.m_filters.push_back(filter);
    }
    expression.m_valid = true;
    return expression;
}

// Looks the first part up in the context and each later part inside the value before it. An
// invalid value ends the walk, so a missing name gives an invalid result and not an error.
QVariant TemplateExpression::evaluate(const Operand& operand, const TemplateContext& context)
{
    if (operand.literal)
        return operand.value;
    QVariant value = TemplateValue::normalised(context.lookup(operand.path.front()));
    for (qsizetype i = 1; i < operand.path.size() && value.isValid(); ++i)
        value = TemplateValue::lookup(value, operand.path.at(i));
    return value;
}

TemplateValue TemplateExpression::resolve(const TemplateContext& context) const
{
    // Literal texts are the template author's own, so they are safe.
    TemplateValue value(evaluate(m_base, context), m_base.literal);
    for (const Filter& filter : m_filters) {
        const TemplateValue argument = filter.hasArgument ? TemplateValue(evaluate(filter.argument, context), filter.argument.literal)
                                                          : TemplateValue();
        value = TemplateFilters::apply(filter.name, value, argument);
    }
    return value;
}

QString TemplateExpression::render(const TemplateContext& context) const
{
    // Escaping comes after the whole filter chain, so the filters work on the raw text and the
    // last one's flag counts.
    const TemplateValue value = resolve(context);
    const QString text = TemplateValue::text(value.value());
    return context.autoescape() && !value.isSafe() ? TemplateValue::htmlEscaped(text) : text;
}
