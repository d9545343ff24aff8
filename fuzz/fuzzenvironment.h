#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The process around a fuzz target: a private profile (settings, data and
// cache in a temporary folder), one application object for the whole run
// and a message handler that drops the readers' warnings, which a hostile
// input produces by the thousand. A fatal message still aborts, so the
// fuzzer reports it.
class FuzzEnvironment
{
public:
    // Called from LLVMFuzzerInitialize, before any reader runs.
    static void initialize(int* argc, char*** argv);

    static QByteArray bytes(const uint8_t* data, size_t size);
    // Writes the bytes to the file (a relative name is taken in the
    // profile's temporary folder) and gives its path.
    static QString writeFile(const QString& name, const QByteArray& bytes);
    // Runs the events posted so far (model resets, queued signals), as the
    // program's event loop would between two files.
    static void processEvents();
    // Runs the events already posted, and for at most the given time those
    // that arrive meanwhile, until done() holds.
    template<typename Done>
    static bool processEventsUntil(Done done, int milliseconds = 1000)
    {
        const qint64 deadline = now() + milliseconds;
        while (!done()) {
            if (now() > deadline)
                return false;
            processEvents();
        }
        return true;
    }

private:
    static qint64 now();
};
