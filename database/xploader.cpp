/*
 * Locates an X-Plane folder, chooses its data files and drives their import into the database.
 * loadAsync takes the paths from the settings and starts the thread; run then empties the store,
 * checks the files, calls the readers in turn and saves. Failures are collected as bits in one
 * value, and only zero leads on to the default tracks, the loaded signal and the save. Callers
 * that use the readers or checkFiles directly must call setPaths first, since the file paths come
 * from there.
 */
#include "database/xploader.h"

#include "database/database.h"
#include "database/tracks.h"
#include "database/xpfile.h"
#include "utility/settings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QString AptDefaultFolder = QStringLiteral("/Resources/default scenery/default apt dat/Earth nav data");
const QString AptGlobalFolder = QStringLiteral("/Global Scenery/Global Airports/Earth nav data");

// Bits of the missing files.
constexpr int AptBit = 1;
// The bits are powers of two, so run can combine several failures in one value.
constexpr int FixBit = 2;
constexpr int NavBit = 4;
constexpr int AwyBit = 8;

} // namespace

XpLoader::XpLoader(Database* database)
    : QThread(nullptr)
    , m_cifpLoader(database)
{
    if (database == nullptr)
        qFatal("Cannot create XpLoader object with NULL pointers!");
    m_database = database;
}

XpLoader::~XpLoader()
{
    // A QThread must not be destroyed while its thread runs, so this blocks until run has
    // returned.
    wait();
}

QStringList XpLoader::candidatePaths()
{
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    QStringList paths;
    for (const char* version : {"12", "11"}) {
        const QString name = QStringLiteral("/X-Plane ") + QLatin1String(version);
        paths << applications + name << desktop + name << documents + name << home + name
              << QStringLiteral("C:/Program Files") + name << QStringLiteral("C:/Program Files (x86)") + name
              << QStringLiteral("C:/Program Files/Steam/steamapps/common") + name
              << QStringLiteral("C:/Program Files (x86)/Steam/steamapps/common") + name
              << home + QStringLiteral("/Library/Application Support/Steam/steamapps/common") + name
              << QStringLiteral("/opt/x-plane") + name << QStringLiteral("/Users/Shared") + name;
    }
    return paths;
}

QString XpLoader::autodetectXPPath()
{
    for (const QString& path : candidatePaths()) {
        if (QFile::exists(path))
            return path;
    }
    return QString();
}

QString XpLoader::activeCycle()
{
    // "data cycle 2301" gives 2301; the closing word boundary rejects a longer number such as
    // 23011.
    static const QRegularExpression expression(QStringLiteral("\\bdata\\s+cycle\\s+([0-9]{4})\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QString folder = Settings::getString(QStringLiteral("database/xpPath"), QString());
    if (folder.isEmpty() || !QDir(folder).exists())
        return QString();
    if (!QFile::exists(folder + AptDefaultFolder + QStringLiteral("/apt.dat"))
        && !QFile::exists(folder + AptGlobalFolder + QStringLiteral("/apt.dat")))
        return QString();
    // The navaid file under Custom Data is preferred when it exists, and the default one is the
    // fallback.
    QString navPath = folder + QStringLiteral("/Custom Data/earth_nav.dat");
    if (!QFile::exists(navPath))
        navPath = folder + QStringLiteral("/Resources/default data/earth_nav.dat");
    XpFile file(navPath);
    if (!file.open())
        return QString();
    QByteArrayView line;
    if (!file.readLine(&line))
        return QString();
    const QByteArrayView first = line.trimmed();
    if (first != "I" && first != "A")
        return QString();
    if (!file.readLine(&line))
        return QString();
    const QRegularExpressionMatch match = expression.match(QString::fromUtf8(line));
    return match.hasMatch() ? match.captured(1) : QString();
}

void XpLoader::loadAsync()
{
    // The check comes before setPaths, which would otherwise change the paths while the running
    // import reads them.
    if (isRunning()) {
        qWarning() << "X-Plane import already running; request ignored";
        return;
    }
    setPaths(Settings::getString(QStringLiteral("database/xpPath"), QString()),
             Settings::getBool(QStringLiteral("database/customData"), false));
    start();
}

void XpLoader::setPaths(const QString& folder, bool customData)
{
    // The switch selects the folder of the fix, navaid, airway and CIFP data; the airport files
    // come from the scenery folders either way.
    const QString data
        = folder + (customData ? QStringLiteral("/Custom Data") : QStringLiteral("/Resources/default data"));
    m_aptDefaultPath = folder + AptDefaultFolder + QStringLiteral("/apt.dat");
    m_aptGlobalPath = folder + AptGlobalFolder + QStringLiteral("/apt.dat");
    m_fixPath = data + QStringLiteral("/earth_fix.dat");
    m_navPath = data + QStringLiteral("/earth_nav.dat");
    m_awyPath = data + QStringLiteral("/earth_awy.dat");
    m_cifpLoader.setPath(data + QStringLiteral("/CIFP"));
}

void XpLoader::setParallel(bool parallel)
{
    m_parallel = parallel;
    m_cifpLoader.setParallel(parallel);
}

// Of the two airport files the global one wins, because it is tested last. The result names the
// first missing file only: without the fix and airway files it is 2, not 10. m_aptPath must be
// empty beforehand, or a path from an earlier run could pass for a found file.
int XpLoader::checkFiles()
{
    if (QFile::exists(m_aptDefaultPath))
        m_aptPath = m_aptDefaultPath;
    if (QFile::exists(m_aptGlobalPath))
        m_aptPath = m_aptGlobalPath;
    if (!QFile::exists(m_aptPath))
        return AptBit;
    if (!QFile::exists(m_fixPath))
        return FixBit;
    if (!QFile::exists(m_navPath))
        return NavBit;
    if (!QFile::exists(m_awyPath))
        return AwyBit;
    return 0;
}

void XpLoader::run()
{
    // Nothing of an earlier run may decide this one.
    m_aptPath.clear();
    m_fixCycle.clear();
    m_awyCycle.clear();

    m_database->beginUpdate();
    m_database->clear();
    int bits = checkFiles();
    if (bits == 0) {
        // The readers all run even when one fails, and their bits add up: a fix file and an airway
        // file that cannot be opened give 2 | 8 = 10.
        bits |= loadApt();
        bits |= loadFix();
        bits |= loadNav();
        bits |= loadAwy();
    }
    // The result of loadUserFix stays out of bits, so an import can succeed without the user's own
    // fixes.
    const bool userFixes = Settings::getBool(QStringLiteral("database/userFix"), false);
    if (bits == 0 && userFixes)
        loadUserFix();
    if (bits == 0) {
        emit progress(tr("Loading tracks..."));
        addDefaultTracks();
    }
    // This only warns: bits stays as it is, so data of mixed cycles is still kept and saved.
    if (m_fixCycle != Database::cycle() || m_awyCycle != Database::cycle())
        emit progress(tr("WARNING: incoherent data cycles among FIX/NAV/AWY files!"));
    // Every failure, the navaid file's alone included, gets its message.
    if (bits != 0) {
        // FAACIFP18 is looked for beside the navaid file. Finding it changes the message, not the
        // outcome.
        QString faaPath = m_navPath;
        faaPath.replace(QStringLiteral("earth_nav.dat"), QStringLiteral("FAACIFP18"));
        if (QFile::exists(faaPath))
            emit progress(tr("ERROR: FAACIFP cannot be loaded as of now!\nPlease uncheck custom data."));
        else
            emit progress(tr("ERROR: no valid X-Plane installation \nat given path!"));
    }
    // Closes the beginUpdate above on success and failure alike, and before loaded tells others to
    // use the data.
    m_database->endUpdate();
    if (bits == 0) {
        // Sent before the save, so a file that cannot be written does not keep the imported data
        // from being used.
        emit m_database->loaded(true);
        emit progress(tr("Compressing database..."));
        if (m_database->save())
            emit progress(tr("Done"));
        else
            emit progress(tr("ERROR: cannot write databasefile"));
    }
    // Sent at the end of failed runs too, so a listener can wait for it whatever the outcome.
    emit done();
}

void XpLoader::addDefaultTracks()
{
    // Created here, the object belongs to the import's thread and lives for this one call. run
    // calls this after the readers, so that the track points can be looked up among the loaded
    // ones.
    Tracks tracks(m_database);
    tracks.defaults();
}
