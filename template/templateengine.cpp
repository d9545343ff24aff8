/*
 * Finds templates by name, first in a cache and then in the loaders in the order they were added,
 * and renders them with a fresh context. One mutex guards the loader list and the cache. It is
 * released before rendering starts, so a template being rendered can load others through the same
 * engine.
 */
#include "template/templateengine.h"

#include "template/templatecontext.h"
#include "template/templateloader.h"

#include <QMutexLocker>

TemplateEngine::TemplateEngine() = default;
TemplateEngine::~TemplateEngine() = default;

void TemplateEngine::addTemplateLoader(std::shared_ptr<TemplateLoader> loader)
{
    QMutexLocker lock(&m_mutex);
    m_loaders.push_back(std::move(loader));
}

TemplatePtr TemplateEngine::loadByName(const QString& name) const
{
    QMutexLocker lock(&m_mutex);
    if (const auto cached = m_cache.constFind(name); cached != m_cache.constEnd())
        return *cached;
    for (const auto& loader : m_loaders) {
        if (const auto text = loader->templateText(name)) {
            // Parsing calls no outside code, so holding the lock cannot dead-lock.
            TemplatePtr parsed = std::make_shared<const Template>(name, *text, this);
            m_cache.insert(name, parsed);
            return parsed;
        }
    }
    return Template::failed(name, QStringLiteral("Template \"%1\" not found").arg(name));
}

TemplatePtr TemplateEngine::newTemplate(const QString& text, const QString& name) const
{
    return std::make_shared<const Template>(name, text, this);
}

void TemplateEngine::clearCache()
{
    // Templates handed out earlier live on through their shared pointers.
    QMutexLocker lock(&m_mutex);
    m_cache.clear();
}

QString TemplateEngine::render(const QString& name, const QVariantHash& variables, QString* error) const
{
    TemplateContext context(variables);
    // The returned pointer lasts until this statement ends, so clearing the cache during the
    // rendering cannot destroy the template.
    const QString text = loadByName(name)->render(context);
    if (error != nullptr)
        *error = context.errorString();
    return text;
}
