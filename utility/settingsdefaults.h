#pragma once

#include <QStringList>
#include <QVariantMap>

// The default of every settings key of the program, defined once here and
// read by both the native code and the QML.
class SettingsDefaults
{
public:
    static const QVariantMap& table();

    // Keys that hold the address of an outside service (test profiles
    // point them all at loopback).
    static const QStringList& serviceKeys();
};
