#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// ICAO region prefixes: the nationality letters an ICAO location indicator
// begins with, the country each stands for, and the prefix named by the
// country field of airport metadata. Never instantiated; the tables are in
// the generated regiontables.cpp.
class Region : public QObject
{
    Q_OBJECT

public:
    Region() = delete;

    static QString prefix(const QString& code);
    static QString countryName(const QString& code);
    static QString prefixFromIso3(const QString& country);

    static int countryNameCount() { return s_countryNameCount; }
    static int countryMapSize() { return int(s_countryMap.size()); }

private:
    struct Pair
    {
        const char16_t* first;
        const char16_t* second;
    };

    static const Pair s_countryNames[];
    static const int s_countryNameCount;
    static const QHash<QString, QString> s_countryMap;
};
