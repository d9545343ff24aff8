/*
 * Redirects the home and XDG folders of the process to a temporary root, then owns the single
 * settings store that lives there. prepare() has to run before anything asks for a standard path,
 * createSettings() after it, and applyTestProfile() last, because it writes through the store. The
 * root travels to child processes in an environment variable.
 */
#include "support/testenvironment.h"

#include "app/application.h"
#include "location/tileproviderrepository.h"
#include "utility/settings.h"
#include "utility/settingsdefaults.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A child process of a test shares its parent's profile, so the parent
// can read what the child wrote.
const char* const rootVariable = "NAVQUILL_TEST_ROOT";

QString makeRoot()
{
    const QString inherited = qEnvironmentVariable(rootVariable);
    if (!inherited.isEmpty())
        return inherited;
    // Static, so that the folder lasts until the process ends and is then removed by the process
    // that made it. A child returns above with the inherited path and leaves the folder alone.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/navquill-test-XXXXXX"));
    qputenv(rootVariable, dir.path().toUtf8());
    return dir.path();
}

const QString& tempRoot()
{
    static const QString root = makeRoot();
    return root;
}

Settings* s_settings = nullptr;

} // namespace

void TestEnvironment::prepare()
{
    const QString root = tempRoot();
    for (const char* sub : {"/home", "/config", "/data", "/cache", "/runtime"})
        QDir().mkpath(root + QLatin1String(sub));
    qputenv("HOME", (root + QStringLiteral("/home")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + QStringLiteral("/runtime")).toUtf8());
    // Qt expects the runtime folder to be open to its owner alone and complains about wider
    // permissions.
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Application::setIdentity();
}

void TestEnvironment::applyTestProfile()
{
    Settings::setBool(QStringLiteral("analytics/share"), false);
    const QStringList keys = SettingsDefaults::serviceKeys();
    // The keys come from the defaults, so a service added to that list is covered here without a
    // change.
    for (const QString& key : keys)
        Settings::setString(key, QStringLiteral("http://127.0.0.1:9/"));
    // The simulator link on loopback too, at a port nobody answers.
    Settings::setString(QStringLiteral("tracking/xpHost"), QStringLiteral("127.0.0.1"));
    Settings::setString(QStringLiteral("tracking/xpPort"), QStringLiteral("9"));
    // The map's built-in tile sources are real hosts: kept on loopback too.
    TileProviderRepository::setBuiltInHostOverride(QUrl(QStringLiteral("http://127.0.0.1:9/")));
}

QString TestEnvironment::rootFolder() { return tempRoot(); }

QString TestEnvironment::dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString TestEnvironment::cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

void TestEnvironment::createSettings()
{
    if (s_settings == nullptr)
        s_settings = new Settings;
}

void TestEnvironment::destroySettings()
{
    // Deleting null is harmless, so this may run without a store or twice; createSettings() can
    // then make a new one.
    delete s_settings;
    s_settings = nullptr;
}
