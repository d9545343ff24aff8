/*
 * Stores the plugin's name and parameters and looks parameters up by name. QML fills the list
 * through the static callbacks, which find the plugin in list->object, and any change to the list
 * or to a parameter in it ends in parametersChanged().
 */
#include "location/mapplugin.h"

void MapPlugin::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

QQmlListProperty<PluginParameter> MapPlugin::parameters()
{
    return QQmlListProperty<PluginParameter>(this, nullptr, &MapPlugin::appendParameter, &MapPlugin::parameterCount,
                                             &MapPlugin::parameterAt, &MapPlugin::clearParameters);
}

QVariant MapPlugin::parameter(const QString& name, const QVariant& fallback) const
{
    // The first parameter of that name wins, so a later duplicate has no effect.
    for (PluginParameter* p : m_parameters)
        if (p->name() == name)
            return p->value();
    return fallback;
}

bool MapPlugin::hasParameter(const QString& name) const
{
    for (PluginParameter* p : m_parameters)
        if (p->name() == name)
            return true;
    return false;
}

void MapPlugin::componentComplete()
{
    // Set before the signal, so that handlers reading isAttached already see true.
    m_complete = true;
    emit attached();
}

void MapPlugin::appendParameter(QQmlListProperty<PluginParameter>* list, PluginParameter* parameter)
{
    auto* plugin = static_cast<MapPlugin*>(list->object);
    if (!parameter)
        return;
    plugin->m_parameters.append(parameter);
    connect(parameter, &PluginParameter::valueChanged, plugin, &MapPlugin::parametersChanged);
    connect(parameter, &PluginParameter::nameChanged, plugin, &MapPlugin::parametersChanged);
    emit plugin->parametersChanged();
}

qsizetype MapPlugin::parameterCount(QQmlListProperty<PluginParameter>* list)
{
    return static_cast<MapPlugin*>(list->object)->m_parameters.size();
}

PluginParameter* MapPlugin::parameterAt(QQmlListProperty<PluginParameter>* list, qsizetype index)
{
    // value() gives a null pointer for an index out of range.
    return static_cast<MapPlugin*>(list->object)->m_parameters.value(index);
}

void MapPlugin::clearParameters(QQmlListProperty<PluginParameter>* list)
{
    auto* plugin = static_cast<MapPlugin*>(list->object);
    // Parameters are not deleted here, so without this a dropped one would still report its edits
    // as changes of the plugin.
    for (PluginParameter* p : plugin->m_parameters)
        p->disconnect(plugin);
    plugin->m_parameters.clear();
    emit plugin->parametersChanged();
}
