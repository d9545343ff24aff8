// The ".apxml" airplane import: the XML document reader and the airplane
// record, through the model's own file import.
#include "airplane/airplanelistmodel.h"
#include "fuzzenvironment.h"

namespace {
AirplaneListModel* s_model = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzEnvironment::initialize(argc, argv);
    s_model = new AirplaneListModel;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzEnvironment::writeFile(QStringLiteral("input.apxml"), FuzzEnvironment::bytes(data, size));
    const int row = s_model->loadAirplaneFromFile(path);
    // The list stays as long as it was.
    if (row >= 0)
        s_model->remove(row);
    return 0;
}
