#include "utility/settingsdefaults.h"

#include <QString>

const QVariantMap& SettingsDefaults::table()
{
    static const QVariantMap defaults{
        // interface
        {QStringLiteral("ui/language"), QStringLiteral("system")},
        {QStringLiteral("ui/darkMode"), 0},
        {QStringLiteral("window/width"), 0},
        {QStringLiteral("window/height"), 0},
        // units
        {QStringLiteral("units/transitionAltitude"), 4000},
        {QStringLiteral("units/mass"), 0},
        {QStringLiteral("units/volume"), 0},
        // analytics
        {QStringLiteral("analytics/clientid"), QString()},
        {QStringLiteral("analytics/share"), true},
        {QStringLiteral("analytics/measurementId"), QStringLiteral("G-T4WQ9ZLR2M")},
        {QStringLiteral("analytics/apiSecret"), QStringLiteral("Qh2rNvYt8WkPsJm4LdXe0c")},
        // exporter
        {QStringLiteral("exporter/addDirectToExportedRoute"), true},
        {QStringLiteral("exporter/defaultExportFormat"), 0},
        {QStringLiteral("exporter/exportToFmsDirectory"), false},
        // map, plan, update
        {QStringLiteral("map/limitAirportDetail"), false},
        {QStringLiteral("flightplan/autocompute"), true},
        {QStringLiteral("update/checkForUpdateAutomatically"), false},
    };
    return defaults;
}

const QStringList& SettingsDefaults::serviceKeys()
{
    static const QStringList keys{
    };
    return keys;
}
