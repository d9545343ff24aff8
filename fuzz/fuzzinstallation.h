#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

class Airport;
class XpLoader;

// An X-Plane installation in the profile's temporary folder whose one file
// is each input, read by the loader's own reader into a store that holds
// the few items the lines of the seeds name: fixes, navaids and an airport
// with its runways.
class FuzzInstallation
{
public:
    // Sets up the process, the store and the loader (one thread, no pool).
    static void initialize(int* argc, char*** argv);

    static QString root();
    static XpLoader& loader();
    // The airport LFBO of the store's items.
    static Airport* airport();
    // Writes the input as the installation's file at that relative path.
    static void write(const QString& relative, const QByteArray& bytes);
    // Empties the store of what the reader added and puts the items back.
    static void reset();
    // One input: written at the relative path, read, then reset.
    static void run(const QString& relative, const uint8_t* data, size_t size, const std::function<void()>& read);

private:
    static void fill();
};

// The two entry points of a target whose input is one file of the
// installation, read by the statement.
#define NAVQUILL_FUZZ_INSTALLATION_FILE(relative, statement)                                      \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)                                  \
    {                                                                                             \
        FuzzInstallation::initialize(argc, argv);                                                 \
        return 0;                                                                                 \
    }                                                                                             \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)                       \
    {                                                                                             \
        FuzzInstallation::run(relative, data, size, [] { statement; });                           \
        return 0;                                                                                 \
    }
