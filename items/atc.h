#pragma once

#include <QCoreApplication>
#include <QDataStream>
#include <QString>

// One ATC frequency of an airport, held by value in the airport's list.
// A plain value with the translation context "Atc": an airport file holds
// tens of thousands of them, too many for an object each.
class Atc
{
    Q_DECLARE_TR_FUNCTIONS(Atc)

public:
    Atc() = default;
    Atc(int type, const QString& name, float frequency);

    int type() const { return m_type; }
    float frequency() const { return m_frequency; }
    QString name() const { return m_name; }

    // Types 0 to 6 follow the frequency rows 1050 to 1056 of the airport file.
    static QString typeString(int type);
    QString typeString() const { return typeString(m_type); }
    QString frequencyString() const;

private:
    qint32 m_type = -1;
    float m_frequency = 0.0f;
    QString m_name;

    friend QDataStream& operator<<(QDataStream& stream, const Atc& atc);
    friend QDataStream& operator>>(QDataStream& stream, Atc& atc);
};

// The ATC record: int32 type, the frequency as a double, the name.
QDataStream& operator<<(QDataStream& stream, const Atc& atc);
QDataStream& operator>>(QDataStream& stream, Atc& atc);
