/*
 * Passes preferences between typed accessors and one QSettings object guarded by one mutex. The
 * getters and setters go through read() and write(), which hold the mutex just for the QSettings
 * call; getAll() and clear() lock it themselves. The mutex is not recursive, so code that holds it
 * must not call back into these methods.
 */
#include "utility/settings.h"

#include "utility/settingsdefaults.h"

#include <QMutexLocker>

Settings::Settings()
    : Singleton<Settings>(this)
{
}

Settings::~Settings() = default;

QVariant Settings::read(const QString& key, const QVariant& def)
{
    Settings* self = instance();
    QMutexLocker lock(&self->m_mutex);
    return self->m_settings.value(key, def);
}

void Settings::write(const QString& key, const QVariant& value)
{
    Settings* self = instance();
    QMutexLocker lock(&self->m_mutex);
    self->m_settings.setValue(key, value);
}

// The default applies only when the key is absent. A stored value that does not convert gives the
// type's own zero: the text "abc" read as an int is 0, not def.
int Settings::getInt(const QString& key, int def) { return read(key, def).toInt(); }
double Settings::getDouble(const QString& key, double def) { return read(key, def).toDouble(); }
bool Settings::getBool(const QString& key, bool def) { return read(key, def).toBool(); }
QString Settings::getString(const QString& key, const QString& def) { return read(key, def).toString(); }
QUrl Settings::getUrl(const QString& key, const QUrl& def) { return read(key, def).toUrl(); }
QByteArray Settings::getByteArray(const QString& key, const QByteArray& def) { return read(key, def).toByteArray(); }

// The default is looked up first, even when a value is stored, so a key missing from the table
// logs its warning on each call. With nothing stored, "window/width" gives 1200.
int Settings::getInt(const QString& key) { return getInt(key, defaultValue(key).toInt()); }
double Settings::getDouble(const QString& key) { return getDouble(key, defaultValue(key).toDouble()); }
bool Settings::getBool(const QString& key) { return getBool(key, defaultValue(key).toBool()); }
QString Settings::getString(const QString& key) { return getString(key, defaultValue(key).toString()); }
QUrl Settings::getUrl(const QString& key) { return getUrl(key, defaultValue(key).toUrl()); }

void Settings::setInt(const QString& key, int value) { write(key, value); }
void Settings::setDouble(const QString& key, double value) { write(key, value); }
void Settings::setBool(const QString& key, bool value) { write(key, value); }
void Settings::setString(const QString& key, const QString& value) { write(key, value); }
void Settings::setUrl(const QString& key, const QUrl& value) { write(key, value); }
void Settings::setByteArray(const QString& key, const QByteArray& value) { write(key, value); }

QVariantHash Settings::getAll()
{
    Settings* self = instance();
    QMutexLocker lock(&self->m_mutex);
    QVariantHash all;
    // Keys and values are read under one lock, so no write() can fall between them. Defaults of
    // unstored keys are not included.
    const QStringList keys = self->m_settings.allKeys();
    for (const QString& key : keys)
        all.insert(key, self->m_settings.value(key));
    return all;
}

QVariant Settings::value(const QString& key) { return read(key, defaultValue(key)); }

QVariant Settings::defaultValue(const QString& key)
{
    const QVariantMap& table = SettingsDefaults::table();
    auto it = table.constFind(key);
    if (it == table.constEnd()) {
        qWarning() << "No default for setting" << key;
        return {};
    }
    return it.value();
}

QVariantMap Settings::defaults()
{
    return SettingsDefaults::table();
}

void Settings::clear()
{
    Settings* self = instance();
    QMutexLocker lock(&self->m_mutex);
    self->m_settings.clear();
}
