/*
 * Strips the quick flag from the command line and remembers it for the whole process.
 */
#include "quickmode.h"

#include <QByteArray>

namespace {
bool s_quick = false;
}

bool QuickMode::take(int& argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--quick") == 0)
            s_quick = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    // Keeps argv ended by a null pointer at its new, perhaps shorter, length.
    argv[argc] = nullptr;
    return s_quick;
}

bool QuickMode::on()
{
    return s_quick;
}

QStringList QuickMode::arguments()
{
    return s_quick ? QStringList{QStringLiteral("--quick")} : QStringList();
}
