#pragma once

#include "template/templatevalue.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class TemplateContext;

// A variable or literal with its filters, as written in "{{ ... }}", as a
// loop's list or as an operand of the if tag: "a.b.c|default:"-"|rjust:6".
class TemplateExpression
{
public:
    // Parses the text; on a syntax error the result is invalid and error says why.
    static TemplateExpression parse(const QString& text, QString* error);

    // The words of a tag, split at white space outside quoted text.
    static QStringList splitWords(const QString& text);

    bool isValid() const { return m_valid; }
    TemplateValue resolve(const TemplateContext& context) const;
    // The resolved value as output text, escaped when the context asks for it.
    QString render(const TemplateContext& context) const;

private:
    // A literal (a quoted text or a number) or a dotted path.
    struct Operand
    {
        bool literal = false;
        QVariant value;
        QStringList path;
    };
    struct Filter
    {
        QString name;
        bool hasArgument = false;
        Operand argument;
    };

    static bool parseOperand(const QString& text, Operand* operand, QString* error);
    static QVariant evaluate(const Operand& operand, const TemplateContext& context);

    bool m_valid = false;
    Operand m_base;
    std::vector<Filter> m_filters;
};
