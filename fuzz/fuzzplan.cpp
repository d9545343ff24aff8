/*
 * Feeds each input through a file to one long-lived document, with the caller choosing the member
 * that reads it. The plan is made new on both sides of the read, and the reader's result is
 * ignored, since a refused input is a normal outcome.
 */
#include "fuzzplan.h"

#include "flightplan/document.h"
#include "fuzzenvironment.h"
#include "support/planworld.h"

namespace {
PlanWorld* s_world = nullptr;
Document* s_document = nullptr;
}

void FuzzPlan::initialize(int* argc, char*** argv)
{
    FuzzEnvironment::initialize(argc, argv);
    s_world = new PlanWorld;
    s_document = new Document(s_world->plan());
}

Document& FuzzPlan::document()
{
    return *s_document;
}

void FuzzPlan::run(const QString& fileName, const uint8_t* data, size_t size, bool (Document::*read)(const QString&))
{
    const QString path = FuzzEnvironment::writeFile(fileName, FuzzEnvironment::bytes(data, size));
    s_document->niew();
    (s_document->*read)(path);
    s_document->niew();
    FuzzEnvironment::processEvents();
}
