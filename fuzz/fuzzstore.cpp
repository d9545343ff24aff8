/*
 * Keeps one store for the whole process, built on first use and never destroyed; load() and
 * release() both work on it.
 */
#include "fuzzstore.h"

#include "fuzzenvironment.h"
#include "support/databasebuilder.h"

DatabaseBuilder& FuzzStore::builder()
{
    static DatabaseBuilder* builder = new DatabaseBuilder;
    return *builder;
}

void FuzzStore::load(const QByteArray& file)
{
    Database* store = builder().database();
    FuzzEnvironment::writeFile(store->filePath(), file);
    store->load();
    release();
}

void FuzzStore::release()
{
    builder().releaseStore();
    FuzzEnvironment::processEvents();
}
