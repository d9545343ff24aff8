/*
 * Declares a QML element that takes its parameters as child elements, through the default
 * property, and reports isAttached once QML has set all of its initial properties.
 */
#pragma once

#include "location/pluginparameter.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QString>

// The source of a map's tiles: "osm" (tiles from the provider repository or
// a custom address template) or "itemsoverlay" (no tiles, items only).
class MapPlugin : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool isAttached READ isAttached NOTIFY attached)
    Q_PROPERTY(QQmlListProperty<PluginParameter> parameters READ parameters)
    Q_CLASSINFO("DefaultProperty", "parameters")

public:
    using QObject::QObject;

    QString name() const { return m_name; }
    void setName(const QString& name);
    bool isAttached() const { return m_complete; }
    QQmlListProperty<PluginParameter> parameters();

    // With no fallback given, a missing name yields an invalid QVariant; hasParameter() tells that
    // apart from a parameter holding one.
    QVariant parameter(const QString& name, const QVariant& fallback = {}) const;
    bool hasParameter(const QString& name) const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void nameChanged();
    void attached();
    void parametersChanged();

private:
    // Static because QQmlListProperty takes plain function pointers.
    static void appendParameter(QQmlListProperty<PluginParameter>* list, PluginParameter* parameter);
    static qsizetype parameterCount(QQmlListProperty<PluginParameter>* list);
    static PluginParameter* parameterAt(QQmlListProperty<PluginParameter>* list, qsizetype index);
    static void clearParameters(QQmlListProperty<PluginParameter>* list);

    QString m_name;
    // Plain pointers, not owned: a parameter must live as long as it is in the list.
    QList<PluginParameter*> m_parameters;
    // Turns true in componentComplete() and never goes back.
    bool m_complete = false;
};
