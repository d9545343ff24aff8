#pragma once

#include "template/template.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariantHash>

#include <memory>
#include <vector>

class TemplateLoader;

// The template engine: finds templates through its loaders, parses each
// once and keeps it. Safe to use while one of its templates renders.
//
// The language: "{{ a.b.c|filter:arg }}" (look-ups through hash and map
// keys, QObject properties and argument-less invokable methods, list
// indexes; filters in TemplateFilters); "{% for x in list [reversed] %}"
// with forloop.counter, counter0, revcounter, revcounter0, first, last and
// parentloop, and an optional "{% empty %}"; "{% if %}", "{% elif %}",
// "{% else %}" with and, or, not, ==, !=, <, >, <=, >=; "{% include "name" %}"
// with the same context; "{% autoescape on|off %}"; "{% comment %}" and
// "{# ... #}". Text outside tags is kept exactly, line breaks included.
class TemplateEngine
{
public:
    TemplateEngine();
    ~TemplateEngine();

    TemplateEngine(const TemplateEngine&) = delete;
    TemplateEngine& operator=(const TemplateEngine&) = delete;

    // Folders of add-on libraries; kept for the log, the built-in tags and
    // filters need none.
    void setPluginPaths(const QStringList& paths) { m_pluginPaths = paths; }
    QStringList pluginPaths() const { return m_pluginPaths; }

    void addTemplateLoader(std::shared_ptr<TemplateLoader> loader);

    // The parsed template of that name, from the cache after the first time.
    // A template no loader has gives a template carrying the error (and it
    // is looked for again next time).
    TemplatePtr loadByName(const QString& name) const;
    // A template from text, not kept.
    TemplatePtr newTemplate(const QString& text, const QString& name) const;
    void clearCache();

    // Loads and renders with a context on the variables. On failure the text
    // is empty, a warning is logged and error (when given) says why.
    QString render(const QString& name, const QVariantHash& variables, QString* error = nullptr) const;

private:
    QStringList m_pluginPaths;
    std::vector<std::shared_ptr<TemplateLoader>> m_loaders;
    mutable QMutex m_mutex;
    mutable QHash<QString, TemplatePtr> m_cache;
};
