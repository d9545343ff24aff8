#pragma once

#include <QTemporaryDir>

// A private profile for a measuring program: settings and data go to a
// temporary folder (the airplane list writes its records into the
// settings), no display is needed. Make it before the application object,
// then call quiet() to see only warnings.
class BenchProfile
{
public:
    BenchProfile();
    static void quiet();

private:
    QTemporaryDir m_folder;
};
