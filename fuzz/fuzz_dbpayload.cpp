// The database file reader behind its compression: each input is the
// payload (header, cycle, sections of item records), compressed as the
// store compresses it and loaded through the store's own load.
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
    FuzzStore::load(qCompress(FuzzEnvironment::bytes(data, size), 1));
    return 0;
}
