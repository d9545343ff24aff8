// The plan file reader: each input is a ".fpxml" document opened by the
// plan document (the XML document reader and every element of the plan).
#include "flightplan/document.h"
#include "fuzzplan.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzPlan::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzPlan::run(QStringLiteral("input.fpxml"), data, size, &Document::open);
    return 0;
}
