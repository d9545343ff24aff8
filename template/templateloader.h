#pragma once

#include <QString>

#include <optional>

// Where the engine finds the text of a template by its name.
class TemplateLoader
{
public:
    virtual ~TemplateLoader() = default;

    // The template's text; nothing when this loader does not have it.
    virtual std::optional<QString> templateText(const QString& name) const = 0;
};
