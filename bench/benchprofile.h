#pragma once

#include <QTemporaryDir>

// A private profile for a measuring program, made before the application
// object: the settings and the airplane list write into it, never into the
// user's own. Also names the application and runs without a display.
class BenchProfile
{
public:
    BenchProfile();

private:
    QTemporaryDir m_folder;
};
