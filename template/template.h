#pragma once

#include <QString>

#include <memory>
#include <vector>

class TemplateContext;
class TemplateEngine;
class TemplateNode;

// One parsed template. It never changes after parsing, so one template can
// render any number of times, also while it is rendering already (from a
// property read inside a rendering): all state of a rendering is in its
// context.
class Template
{
public:
    // Parses the text; a syntax error leaves the template empty with an error
    // that names the template and the line.
    Template(const QString& name, const QString& text, const TemplateEngine* engine);
    // A template that could not be loaded at all.
    static std::shared_ptr<const Template> failed(const QString& name, const QString& error);
    ~Template();

    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    QString name() const { return m_name; }
    bool hasError() const { return !m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    const TemplateEngine* engine() const { return m_engine; }

    // The rendered text. Rendered outside any other template, it sets the
    // context's autoescaping from its kind (on for ".html"); included, it
    // keeps the context's. On any error the result is empty, the context
    // holds the error and, for the outermost template, a warning is logged.
    QString render(TemplateContext& context) const;

private:
    Template() = default;

    QString m_name;
    QString m_error;
    const TemplateEngine* m_engine = nullptr;
    std::vector<std::unique_ptr<TemplateNode>> m_nodes;
};

using TemplatePtr = std::shared_ptr<const Template>;
