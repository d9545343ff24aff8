/*
 * Cuts a location code down to its region prefix and finds the country name for a prefix, with
 * fixed fallbacks for input the tables do not hold.
 */
#include "items/region.h"

#include <QCoreApplication>

QString Region::prefix(const QString& code)
{
    if (code.size() <= 1)
        return code;
    const QChar first = code.at(0);
    const QChar second = code.at(1);
    switch (first.unicode()) {
    case u'C':
    case u'K':
    case u'Y':
        return QString(first);
    case u'U':
        // The second letter is kept only if it is in this list: UKBB gives UK, while UEEE gives U.
        return QStringView(u"ABCDGKMT").contains(second) ? code.left(2) : QString(first);
    case u'Z':
        return second == u'K' || second == u'M' ? code.left(2) : QString(first);
    default:
        return code.left(2);
    }
}

QString Region::countryName(const QString& code)
{
    const QString wanted = prefix(code);
    for (int i = 0; i < s_countryNameCount; ++i) {
        if (wanted == QStringView(s_countryNames[i].first))
            return QString::fromUtf16(s_countryNames[i].second);
    }
    return QCoreApplication::translate("QObject", "Unknown region");
}

QString Region::prefixFromIso3(const QString& country)
{
    return s_countryMap.value(country, QStringLiteral("*"));
}
