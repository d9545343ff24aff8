/*
 * Stores a parameter's name and value; setting an equal one emits nothing, which stops binding
 * loops.
 */
#include "location/pluginparameter.h"

void PluginParameter::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void PluginParameter::setValue(const QVariant& value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged();
}
