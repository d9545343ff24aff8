#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

class QQmlContext;
class Theme;

// The seven built-in map themes in their fixed order, and the current one,
// published on the root context as "theme".
class ThemeManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant list READ list NOTIFY changed)
    Q_PROPERTY(int index READ index WRITE setIndex)

public:
    ThemeManager();
    ~ThemeManager() override;

    void setContext(QQmlContext* context);

    QVariant list() const;
    int index() const { return m_index; }
    // Publishes the theme at every call, so that every binding reading
    // "theme" is evaluated again.
    void setIndex(int index);

    int count() const { return m_themes.count(); }
    Theme* theme(int index) const { return m_themes.value(index); }

signals:
    void changed();

private:
    QPointer<QQmlContext> m_context;
    QList<Theme*> m_themes;
    int m_index = 0;
};
