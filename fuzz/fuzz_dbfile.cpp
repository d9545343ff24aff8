// The database file as it comes from disk or from a download: the
// compressed frame and everything inside it, through the download's check
// and the store's own load.
#include "database/database.h"
#include "fuzzenvironment.h"
#include "fuzzstore.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzEnvironment::initialize(argc, argv);
    FuzzStore::builder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzEnvironment::bytes(data, size);
    Database::isDatabaseFile(bytes);
    FuzzStore::load(bytes);
    return 0;
}
