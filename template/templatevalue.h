#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>

// A value on its way from the context to the output: the variant and whether
// it is already safe for the output (escaped, or marked safe).
class TemplateValue
{
public:
    TemplateValue() = default;
    explicit TemplateValue(const QVariant& value, bool safe = false);

    const QVariant& value() const { return m_value; }
    bool isSafe() const { return m_safe; }
    bool isValid() const { return m_value.isValid(); }

    // One step of a dotted look-up: a hash or map key, a property or
    // argument-less invokable method of a QObject, or a list index.
    // Invalid when nothing matches.
    static QVariant lookup(const QVariant& value, const QString& part);

    // A pointer to any QObject subclass as a plain QObject pointer, so look-ups
    // and comparisons need not know the class.
    static QVariant normalised(const QVariant& value);
    static QObject* object(const QVariant& value);

    // The elements of a list, a string list or any sequence Qt can iterate;
    // nothing for other values.
    static std::optional<QVariantList> sequence(const QVariant& value);
    // What a loop runs over: the elements of a sequence, the characters of
    // a text, the keys of a hash or map in sorted order; nothing otherwise.
    static std::optional<QVariantList> loopItems(const QVariant& value);
    // The characters (code points) of a text, each one as a text.
    static QStringList characters(const QString& text);

    static bool isTrue(const QVariant& value);
    static bool isNumber(const QVariant& value);
    // A number, or a text that reads as one.
    static std::optional<double> number(const QVariant& value);
    // An integer, or a text that reads as one, exactly in 64 bits; nothing
    // for decimals, booleans and anything else.
    static std::optional<qint64> integer(const QVariant& value);
    static QString text(const QVariant& value);

    // Comparisons of the if tag; numbers compare as numbers.
    static bool equals(const QVariant& a, const QVariant& b);
    // Negative, zero or positive; nothing when the two do not order.
    static std::optional<int> order(const QVariant& a, const QVariant& b);

    static QString htmlEscaped(const QString& text);

private:
    QVariant m_value;
    bool m_safe = false;
};
