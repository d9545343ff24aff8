/*
 * Holds two fixed texts as function-local statics, built on first use and returned by reference.
 */
#include "utility/constants.h"

const QString& Constants::linkColorText()
{
    static const QString color = QStringLiteral("#5E9CAE");
    return color;
}

const QString& Constants::outputFmsPlansText()
{
    static const QString folder = QStringLiteral("/Output/FMS plans");
    return folder;
}
