/*
 * Keeps a rendering's variables as a stack of hashes searched from the newest scope down, so an
 * inner name hides an outer one until its scope is popped.
 */
#include "template/templatecontext.h"

TemplateContext::TemplateContext(const QVariantHash& variables)
{
    m_scopes.push_back(variables);
}

QVariant TemplateContext::lookup(const QString& name) const
{
    for (auto scope = m_scopes.crbegin(); scope != m_scopes.crend(); ++scope) {
        const auto it = scope->constFind(name);
        if (it != scope->constEnd())
            return *it;
    }
    return {};
}

void TemplateContext::insert(const QString& name, const QVariant& value)
{
    m_scopes.back().insert(name, value);
}

void TemplateContext::push()
{
    m_scopes.emplace_back();
}

void TemplateContext::pop()
{
    // The caller's variables at the bottom stay, so insert has a scope to write to.
    if (m_scopes.size() > 1)
        m_scopes.pop_back();
}

void TemplateContext::setError(const QString& message)
{
    if (m_error.isEmpty())
        m_error = message;
}
