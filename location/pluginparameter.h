/*
 * Exposes a name and a value as Qt properties that can be set in either order, with a separate
 * change signal for each.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// One name and value handed to a map plugin.
class PluginParameter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    using QObject::QObject;

    QString name() const { return m_name; }
    void setName(const QString& name);
    QVariant value() const { return m_value; }
    void setValue(const QVariant& value);

signals:
    void nameChanged();
    void valueChanged();

private:
    QString m_name;
    // Invalid, as a default QVariant is, until set.
    QVariant m_value;
};
