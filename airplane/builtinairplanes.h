#pragma once

#include "airplane/airplane.h"

#include <QList>

// The airplanes shipped with the program, so that a flight can be planned
// before the user enters any. The table is generated from
// airplane/builtinairplanes.md by scripts/gen_builtin_airplanes.py.
class BuiltinAirplanes
{
public:
    static int count();
    // New records in table order, values in storage units as the table has them.
    static QList<Airplane> create();
};
