/*
 * Holds the results of the last compute for plain getters and for Qt properties. They stay at 0
 * until the first compute and do not follow later changes of load factor, airplane or fuel by
 * themselves.
 */
#pragma once

#include <QObject>

class Airplane;
class Fuel;

// The plan's weight sheet: passengers and cargo from the load factor, and
// the zero-fuel, take-off and landing weights. Kilograms.
class Weight : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int loadfactor MEMBER m_loadfactor NOTIFY modified)
    Q_PROPERTY(int paxcount MEMBER m_paxcount NOTIFY modified)
    Q_PROPERTY(int passengers MEMBER m_passengers NOTIFY modified)
    Q_PROPERTY(int cargo MEMBER m_cargo NOTIFY modified)
    Q_PROPERTY(int payload MEMBER m_payload NOTIFY modified)
    Q_PROPERTY(int zfw MEMBER m_zfw NOTIFY modified)
    Q_PROPERTY(int tow MEMBER m_tow NOTIFY modified)
    Q_PROPERTY(int lw MEMBER m_lw NOTIFY modified)

public:
    explicit Weight(Fuel* fuel);

    // After Fuel::compute.
    void compute();
    void compute(const Airplane& airplane);

    int loadfactor() const { return m_loadfactor; }
    // Stores the percentage unchecked; the sums keep their old values until compute runs again.
    void setLoadfactor(int percent) { m_loadfactor = percent; }
    int paxcount() const { return m_paxcount; }
    int passengers() const { return m_passengers; }
    int cargo() const { return m_cargo; }
    int payload() const { return m_payload; }
    int zfw() const { return m_zfw; }
    int tow() const { return m_tow; }
    int lw() const { return m_lw; }

signals:
    // Qt emits this when a write through a property changes the value; compute and setLoadfactor
    // set the fields without it.
    void modified();

private:
    // Not owned, so it must outlive this object.
    Fuel* m_fuel;
    int m_loadfactor = 85;
    int m_paxcount = 0;
    int m_passengers = 0;
    int m_cargo = 0;
    int m_payload = 0;
    int m_zfw = 0;
    int m_tow = 0;
    int m_lw = 0;
};
