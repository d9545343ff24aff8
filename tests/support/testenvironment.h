#pragma once

#include <QString>

// A private profile for one test executable: settings, data and cache
// folders in a temporary folder, never the user's own.
class TestEnvironment
{
public:
    // Call before the application object exists: points the standard
    // locations at a fresh temporary folder and sets the identity.
    static void prepare();

    // The test's settings store; destroySettings() leaves the process
    // without one (to check use before construction in a child).
    static void createSettings();
    static void destroySettings();

    // Call once the settings store exists: usage statistics off, every
    // service address on loopback.
    static void applyTestProfile();

    static QString rootFolder();
    static QString dataFolder();
    static QString cacheFolder();
};
