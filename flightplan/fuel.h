#pragma once

#include <QObject>

class Airplane;

// The plan's fuel: trip fuel summed by the legs, reserves, times and
// totals from the current airplane. Kilograms and seconds.
class Fuel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int taxi MEMBER m_taxi NOTIFY modified)
    Q_PROPERTY(int takeoff MEMBER m_takeoff NOTIFY modified)
    Q_PROPERTY(int enroute MEMBER m_enroute NOTIFY modified)
    Q_PROPERTY(int alternate MEMBER m_alternate NOTIFY modified)
    Q_PROPERTY(int alternatetime MEMBER m_alternatetime NOTIFY modified)
    Q_PROPERTY(int contingency MEMBER m_contingency NOTIFY modified)
    Q_PROPERTY(int contingencytime MEMBER m_contingencytime NOTIFY modified)
    Q_PROPERTY(int extra MEMBER m_extra NOTIFY modified)
    Q_PROPERTY(int extratime MEMBER m_extratime NOTIFY modified)
    Q_PROPERTY(int final MEMBER m_final NOTIFY modified)
    Q_PROPERTY(int finaltime MEMBER m_finaltime NOTIFY modified)
    Q_PROPERTY(int totalreserve MEMBER m_totalreserve NOTIFY modified)
    Q_PROPERTY(int endurance MEMBER m_endurance NOTIFY modified)
    Q_PROPERTY(int block MEMBER m_block NOTIFY modified)

public:
    // The fixed diversion time, seconds.
    static constexpr int AlternateTime = 1080;

    Fuel() = default;

    // Fuel burnt in the time at the flow (kg/h), rounded. The product is
    // taken in 64 bits: a long leg at a high flow passes 2^31.
    static int fuelForTime(int flowPerHour, int seconds);

    // After the legs have summed the en-route fuel.
    void compute();
    void compute(const Airplane& airplane);

    int taxi() const { return m_taxi; }
    int takeoff() const { return m_takeoff; }
    int enroute() const { return m_enroute; }
    void setEnroute(int kg) { m_enroute = kg; }
    int alternate() const { return m_alternate; }
    int alternatetime() const { return m_alternatetime; }
    int contingency() const { return m_contingency; }
    int contingencytime() const { return m_contingencytime; }
    int extra() const { return m_extra; }
    int extratime() const { return m_extratime; }
    int finalFuel() const { return m_final; }
    int finaltime() const { return m_finaltime; }
    int totalreserve() const { return m_totalreserve; }
    int endurance() const { return m_endurance; }
    int block() const { return m_block; }
    // The running sum the legs add to.
    int* enrouteSum() { return &m_enroute; }

signals:
    void modified();

private:
    int m_taxi = 0;
    int m_takeoff = 0;
    int m_enroute = 0;
    int m_alternate = 0;
    int m_alternatetime = 0;
    int m_contingency = 0;
    int m_contingencytime = 0;
    int m_extra = 0;
    int m_extratime = 0;
    int m_final = 0;
    int m_finaltime = 0;
    int m_totalreserve = 0;
    int m_endurance = 0;
    int m_block = 0;
};
