#pragma once

#include <QObject>
#include <QString>
#include <QVariantHash>

#include <memory>

#include "utility/singleton.h"

class Flightplan;
class TemplateEngine;

// The one template engine of the process, over the templates of ":/tpl/",
// and the standard context every export, print layout and share page sees.
class Templating : public QObject, public Singleton<Templating>
{
    Q_OBJECT

public:
    // The folder is ":/tpl/" in the program; tests give their own.
    explicit Templating(const QString& templateDir = QStringLiteral(":/tpl/"));
    ~Templating() override;

    // Renders the named template for the plan with the caller's variables
    // over the standard context. A missing template or a failed rendering
    // gives an empty text with a warning; ok (when given) tells it apart
    // from a template that rendered empty, error (when given) says why.
    // Fatal before the singleton exists.
    static QString render(const Flightplan* flightplan, const QString& templateName,
                          const QVariantHash& variables = {}, bool* ok = nullptr, QString* error = nullptr);

    // The context of a rendering, layered: objects and flags, then the
    // caller's variables, then the names no caller may replace.
    static QVariantHash standardContext(const Flightplan* flightplan, const QVariantHash& variables);

    TemplateEngine* engine() const { return m_engine.get(); }

private:
    std::unique_ptr<TemplateEngine> m_engine;
};
