#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantHash>
#include <QVariantMap>

#include "utility/singleton.h"

// The one store of user preferences, shared by the native code and the QML.
// Every static operation is safe from any thread.
class Settings : public QObject, public Singleton<Settings>
{
    Q_OBJECT
    // Defaults of every key, so the QML never keeps a second copy of them.
    Q_PROPERTY(QVariantMap defaults READ defaults CONSTANT)

public:
    Settings();
    ~Settings() override;

    static int getInt(const QString& key, int def);
    static double getDouble(const QString& key, double def);
    static bool getBool(const QString& key, bool def);
    static QString getString(const QString& key, const QString& def);
    static QUrl getUrl(const QString& key, const QUrl& def);
    static QByteArray getByteArray(const QString& key, const QByteArray& def);

    // The same getters with the key's registered default.
    static int getInt(const QString& key);
    static double getDouble(const QString& key);
    static bool getBool(const QString& key);
    static QString getString(const QString& key);
    static QUrl getUrl(const QString& key);

    static void setInt(const QString& key, int value);
    static void setDouble(const QString& key, double value);
    static void setBool(const QString& key, bool value);
    static void setString(const QString& key, const QString& value);
    static void setUrl(const QString& key, const QUrl& value);
    static void setByteArray(const QString& key, const QByteArray& value);

    static QVariantHash getAll();

    // The default of a key; an invalid variant (and a warning) for a key
    // that has none.
    Q_INVOKABLE static QVariant defaultValue(const QString& key);
    // The stored value of a key, or else its default.
    Q_INVOKABLE static QVariant value(const QString& key);
    static QVariantMap defaults();

    Q_INVOKABLE void clear();

private:
    static QVariant read(const QString& key, const QVariant& def);
    static void write(const QString& key, const QVariant& value);

    QSettings m_settings;
    mutable QMutex m_mutex;
};
