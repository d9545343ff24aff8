// The FMS import: each input is a simulator ".fms" flight plan imported
// by the plan document into a new plan.
#include "flightplan/document.h"
#include "fuzzplan.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzPlan::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzPlan::run(QStringLiteral("input.fms"), data, size, &Document::import);
    return 0;
}
