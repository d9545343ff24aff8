#pragma once

#include <QString>

// Exact text outputs compared with files under tests/data. With the
// environment variable NAVQUILL_WRITE_GOLDEN set, the files are written
// from the actual output instead (review the diff before committing).
namespace Golden {

// The contents of tests/data/<name>, or a null string when it cannot be read.
QString read(const QString& name);

// Compares (or writes) one golden file; on a difference the message names
// the first differing line.
bool matches(const QString& name, const QString& actual, QString* message);

} // namespace Golden

// QVERIFY-style check of one golden file.
#define NAVQUILL_COMPARE_GOLDEN(name, actual)                                                                         \
    do {                                                                                                           \
        QString goldenMessage;                                                                                     \
        QVERIFY2(Golden::matches((name), (actual), &goldenMessage), qPrintable(goldenMessage));                    \
    } while (false)
