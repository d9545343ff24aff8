#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

class Document;

// The plan document of a fuzz target over the plan tests' small world (two
// airports with runways and procedures, fixes, the airplane list): each
// input is a file that the document opens or imports into a new plan.
class FuzzPlan
{
public:
    static void initialize(int* argc, char*** argv);
    static Document& document();
    // One input: written under the file name, read by read, then the plan
    // made new again so that it holds nothing of the input.
    static void run(const QString& fileName, const uint8_t* data, size_t size, bool (Document::*read)(const QString&));
};
