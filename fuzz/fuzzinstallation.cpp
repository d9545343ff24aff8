/*
 * Runs one reader of the loader on a single written file, over a small known store. Each run
 * writes the input, calls the reader, then empties and refills the store, so the next input starts
 * from the same items. The loader stays bound to the same database throughout; only the items in
 * it are replaced.
 */
#include "fuzzinstallation.h"

#include "database/xploader.h"
#include "fuzzenvironment.h"
#include "fuzzstore.h"
#include "support/databasebuilder.h"
#include "support/testenvironment.h"
#include "utility/settings.h"

#include <QDir>

namespace {
XpLoader* s_loader = nullptr;
// Replaced at each fill(), since a reset deletes the airport it pointed to: don't keep the pointer
// from one run to the next.
Airport* s_airport = nullptr;
}

void FuzzInstallation::initialize(int* argc, char*** argv)
{
    FuzzEnvironment::initialize(argc, argv);
    QDir().mkpath(root());
    Settings::setString(QStringLiteral("database/xpPath"), root());
    s_loader = new XpLoader(FuzzStore::builder().database());
    s_loader->setPaths(root(), false);
    s_loader->setParallel(false);
    fill();
}

QString FuzzInstallation::root()
{
    return TestEnvironment::rootFolder() + QStringLiteral("/X-Plane");
}

XpLoader& FuzzInstallation::loader()
{
    return *s_loader;
}

Airport* FuzzInstallation::airport()
{
    return s_airport;
}

void FuzzInstallation::write(const QString& relative, const QByteArray& bytes)
{
    FuzzEnvironment::writeFile(root() + QLatin1Char('/') + relative, bytes);
}

void FuzzInstallation::reset()
{
    // The release must come first; after fill() it would take the fresh items away as well.
    FuzzStore::release();
    fill();
}

void FuzzInstallation::run(const QString& relative, const uint8_t* data, size_t size,
                           const std::function<void()>& read)
{
    write(relative, FuzzEnvironment::bytes(data, size));
    read();
    reset();
}

void FuzzInstallation::fill()
{
    DatabaseBuilder& db = FuzzStore::builder();
    // The runways below are attached to this airport, so it has to be made before them.
    s_airport = db.airport(QStringLiteral("LFBO"), {43.63, 1.37}, QStringLiteral("TOULOUSE BLAGNAC"));
    db.runway(s_airport, QStringLiteral("14L"), {43.63, 1.36}, QStringLiteral("32R"), {43.61, 1.38});
    db.runway(s_airport, QStringLiteral("14R"), {43.64, 1.34}, QStringLiteral("32L"), {43.62, 1.36});
    db.fix(QStringLiteral("TOLAN"), {43.5, 1.5});
    db.fix(QStringLiteral("BO401"), {43.7, 1.4}, QStringLiteral("LF"), QStringLiteral("LFBO"));
    db.vor(QStringLiteral("TOU"), {43.5, 1.2}, 116.3f);
    db.ndb(QStringLiteral("TS"), {43.4, 1.3}, 362.0f);
}
