/*
 * Gives a frequency its display text and its stream form. The two stream operators must keep the
 * same field order, since the record carries no field names.
 */
#include "items/atc.h"

Atc::Atc(int type, const QString& name, float frequency)
    : m_type(type)
    , m_frequency(frequency)
    , m_name(name)
{
}

QString Atc::typeString(int type)
{
    switch (type) {
    case 0:
        return tr("AWOS, ASOS, ATIS");
    case 1:
        return tr("Unicom, CTAF, Radio");
    case 2:
        return tr("Clearance delivery");
    case 3:
        return tr("Ground");
    case 4:
        return tr("Tower");
    case 5:
        return tr("Approach");
    case 6:
        return tr("Departure");
    default:
        return tr("Unkown ATC type");
    }
}

QString Atc::frequencyString() const
{
    // Six significant digits hide the float's rounding: 116.3f is about 116.300003 as a double and
    // shows as "116.3MHz".
    return tr("%1MHz").arg(double(m_frequency), 0, 'g', 6);
}

QDataStream& operator<<(QDataStream& stream, const Atc& atc)
{
    return stream << atc.m_type << atc.m_frequency << atc.m_name;
}

QDataStream& operator>>(QDataStream& stream, Atc& atc)
{
    return stream >> atc.m_type >> atc.m_frequency >> atc.m_name;
}
