#pragma once

#include <QStringList>

// Every measuring program takes "--quick": tiny sizes and short runs, so
// that the test suite sees that it still runs (its figures then mean
// nothing). Call take() before the application object exists.
namespace QuickMode {

// Removes "--quick" from the arguments, so that the program's own parsing
// never sees it; true when it was there.
bool take(int& argc, char** argv);
bool on();
// The arguments that pass the mode on to a child process of the program.
QStringList arguments();

template<typename T>
T pick(T full, T quick)
{
    return on() ? quick : full;
}

} // namespace QuickMode
