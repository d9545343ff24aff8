// The METAR decoder over any text.
#include "fuzzenvironment.h"
#include "presentation/metar.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzEnvironment::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Bytes that are not valid UTF-8 become replacement characters, so the decoder meets those
    // too; its result is dropped.
    Metar::decode(QString::fromUtf8(FuzzEnvironment::bytes(data, size)));
    return 0;
}
