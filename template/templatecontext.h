#pragma once

#include <QString>
#include <QVariant>
#include <QVariantHash>

#include <vector>

// The variables of one rendering: a stack of scopes over the caller's hash
// (loops push their own), the autoescape state and the first error met.
// One context belongs to one rendering, so renderings never share state.
class TemplateContext
{
public:
    TemplateContext() : TemplateContext(QVariantHash()) {}
    explicit TemplateContext(const QVariantHash& variables);

    // The innermost scope that holds the name; invalid when none does.
    QVariant lookup(const QString& name) const;
    void insert(const QString& name, const QVariant& value);
    void push();
    void pop();

    bool autoescape() const { return m_autoescape; }
    void setAutoescape(bool on) { m_autoescape = on; }

    // Templates rendered inside this rendering (includes) and the depth of
    // that nesting.
    int depth() const { return m_depth; }
    void enter() { ++m_depth; }
    void leave() { --m_depth; }

    // The first error wins: it is the cause, later ones follow from it.
    void setError(const QString& message);
    bool hasError() const { return !m_error.isEmpty(); }
    QString errorString() const { return m_error; }

private:
    std::vector<QVariantHash> m_scopes;
    bool m_autoescape = false;
    int m_depth = 0;
    QString m_error;
};
