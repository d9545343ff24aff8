#pragma once

#include <QByteArray>
#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

#include <array>

class XmlStreamReader;
class XmlStreamWriter;

// Field numbers of an airplane record: at once the list model's column, the
// index of Airplane::value / setValue and the role number of the field's name.
// 0 to 37 are stored, 38 to 41 computed.
struct AirplaneField
{
    enum : int {
        Name = 0,
        Manufacturer,
        Icao,
        MaxPassengers,
        PassengerWeight,
        MaxCargo,
        Eow,
        Mzfw,
        Mtow,
        Mlw,
        V2,
        TakeoffDist,
        InitialIas,
        InitialVs,
        ClimbIas,
        ClimbVs,
        CeilingLvl,
        MaxCruiseTas,
        DescentIas,
        DescentVs,
        ApproachIas,
        ApproachVs,
        Vat,
        LandingDist,
        TaxiFuel,
        ClimbFuel,
        CruiseFuel,
        DescentFuel,
        AlternateFuel,
        ContingencyFuel,
        ExtraFuel,
        FinalFuel,
        FuelType,
        UnitType,
        FuelCapacity,
        Registration,
        Equipment,
        Transponder,
        MassUnit,
        FuelUnit,
        FullName,
        Wcat,
        Count,
        StoredCount = MassUnit
    };
};

// The performance record of one airplane type, in storage units (kg, kg/h,
// kt, ft/min, m, flight levels, percent, minutes). A copyable value: the list
// holds records by value and every flight-plan computation works on a copy.
// It is a QObject only so that the QML and the templates can read it; a copy
// never carries the QObject identity (parent, connections).
class Airplane : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString manufacturer READ manufacturer CONSTANT)
    Q_PROPERTY(QString icao READ icao CONSTANT)
    Q_PROPERTY(int maxpassengers READ maxpassengers CONSTANT)
    Q_PROPERTY(int passengerweight READ passengerweight CONSTANT)
    Q_PROPERTY(int maxcargo READ maxcargo CONSTANT)
    Q_PROPERTY(int eow READ eow CONSTANT)
    Q_PROPERTY(int mzfw READ mzfw CONSTANT)
    Q_PROPERTY(int mtow READ mtow CONSTANT)
    Q_PROPERTY(int mlw READ mlw CONSTANT)
    Q_PROPERTY(int v2 READ v2 CONSTANT)
    Q_PROPERTY(int takeoffdist READ takeoffdist CONSTANT)
    Q_PROPERTY(int initialias READ initialias CONSTANT)
    Q_PROPERTY(int initialvs READ initialvs CONSTANT)
    Q_PROPERTY(int climbias READ climbias CONSTANT)
    Q_PROPERTY(int climbvs READ climbvs CONSTANT)
    Q_PROPERTY(int ceilinglvl READ ceilinglvl CONSTANT)
    Q_PROPERTY(int maxcruisetas READ maxcruisetas CONSTANT)
    Q_PROPERTY(int descentias READ descentias CONSTANT)
    Q_PROPERTY(int descentvs READ descentvs CONSTANT)
    Q_PROPERTY(int approachias READ approachias CONSTANT)
    Q_PROPERTY(int approachvs READ approachvs CONSTANT)
    Q_PROPERTY(int vat READ vat CONSTANT)
    Q_PROPERTY(int landingdist READ landingdist CONSTANT)
    Q_PROPERTY(int taxifuel READ taxifuel CONSTANT)
    Q_PROPERTY(int climbfuel READ climbfuel CONSTANT)
    Q_PROPERTY(int cruisefuel READ cruisefuel CONSTANT)
    Q_PROPERTY(int descentfuel READ descentfuel CONSTANT)
    Q_PROPERTY(int alternatefuel READ alternatefuel CONSTANT)
    Q_PROPERTY(int contingencyfuel READ contingencyfuel CONSTANT)
    Q_PROPERTY(int extrafuel READ extrafuel CONSTANT)
    Q_PROPERTY(int finalfuel READ finalfuel CONSTANT)
    Q_PROPERTY(int fueltype READ fueltype CONSTANT)
    Q_PROPERTY(int unittype READ unittype CONSTANT)
    Q_PROPERTY(int fuelcapacity READ fuelcapacity CONSTANT)
    Q_PROPERTY(QString registration READ registration CONSTANT)
    Q_PROPERTY(QString equipment READ equipment CONSTANT)
    Q_PROPERTY(QString transponder READ transponder CONSTANT)
    Q_PROPERTY(QString massunit READ massunit CONSTANT)
    Q_PROPERTY(QString fuelunit READ fuelunit CONSTANT)
    Q_PROPERTY(QString wcat READ wcat NOTIFY wcatChanged)

public:
    Airplane();
    explicit Airplane(const QString& name);
    Airplane(const Airplane& other);
    Airplane& operator=(const Airplane& other);
    ~Airplane() override;

    // Records are the same airplane type when their ICAO texts are equal
    // (exactly); the merge of built-in records relies on it.
    bool operator==(const Airplane& other) const;

    // A field in display units ("units/mass", "units/volume" and the
    // record's own fuel unit type); an empty string for an unknown field.
    QVariant value(int field) const;
    // Stores a field given in display units, truncated to whole storage
    // units; false (and no change) for passengerweight and computed fields.
    bool setValue(int field, const QVariant& value);

    // A stored field (0 to 37) in storage units; invalid for any other number.
    QVariant storedValue(int field) const;
    // Stores a field in storage units as it stands (the built-in table and
    // tests); computed fields are ignored. Sends no signal.
    void setStoredValue(int field, const QVariant& value);

    QString wcat() const;
    QString massunit() const;
    QString fuelunit() const;
    QString fullName() const;

    // Field number to role name for every field that has one.
    static const QHash<int, QByteArray>& roleNames();

    // The element "airplane" with its children in a fixed order.
    bool read(XmlStreamReader* reader);
    void write(XmlStreamWriter* writer) const;

    const QString& name() const { return m_name; }
    const QString& manufacturer() const { return m_manufacturer; }
    const QString& icao() const { return m_icao; }
    int maxpassengers() const { return number(AirplaneField::MaxPassengers); }
    int passengerweight() const { return number(AirplaneField::PassengerWeight); }
    int maxcargo() const { return number(AirplaneField::MaxCargo); }
    int eow() const { return number(AirplaneField::Eow); }
    int mzfw() const { return number(AirplaneField::Mzfw); }
    int mtow() const { return number(AirplaneField::Mtow); }
    int mlw() const { return number(AirplaneField::Mlw); }
    int v2() const { return number(AirplaneField::V2); }
    int takeoffdist() const { return number(AirplaneField::TakeoffDist); }
    int initialias() const { return number(AirplaneField::InitialIas); }
    int initialvs() const { return number(AirplaneField::InitialVs); }
    int climbias() const { return number(AirplaneField::ClimbIas); }
    int climbvs() const { return number(AirplaneField::ClimbVs); }
    int ceilinglvl() const { return number(AirplaneField::CeilingLvl); }
    int maxcruisetas() const { return number(AirplaneField::MaxCruiseTas); }
    int descentias() const { return number(AirplaneField::DescentIas); }
    int descentvs() const { return number(AirplaneField::DescentVs); }
    int approachias() const { return number(AirplaneField::ApproachIas); }
    int approachvs() const { return number(AirplaneField::ApproachVs); }
    int vat() const { return number(AirplaneField::Vat); }
    int landingdist() const { return number(AirplaneField::LandingDist); }
    int taxifuel() const { return number(AirplaneField::TaxiFuel); }
    int climbfuel() const { return number(AirplaneField::ClimbFuel); }
    int cruisefuel() const { return number(AirplaneField::CruiseFuel); }
    int descentfuel() const { return number(AirplaneField::DescentFuel); }
    int alternatefuel() const { return number(AirplaneField::AlternateFuel); }
    int contingencyfuel() const { return number(AirplaneField::ContingencyFuel); }
    int extrafuel() const { return number(AirplaneField::ExtraFuel); }
    int finalfuel() const { return number(AirplaneField::FinalFuel); }
    int fueltype() const { return number(AirplaneField::FuelType); }
    int unittype() const { return number(AirplaneField::UnitType); }
    int fuelcapacity() const { return number(AirplaneField::FuelCapacity); }
    const QString& registration() const { return m_registration; }
    const QString& equipment() const { return m_equipment; }
    const QString& transponder() const { return m_transponder; }

signals:
    void wcatChanged();

private:
    static constexpr int FirstNumber = AirplaneField::MaxPassengers;
    static constexpr int LastNumber = AirplaneField::FuelCapacity;

    int number(int field) const { return m_numbers[field - FirstNumber]; }
    int& number(int field) { return m_numbers[field - FirstNumber]; }
    // The text member of a text field, or null.
    QString* text(int field);
    const QString* text(int field) const { return const_cast<Airplane*>(this)->text(field); }

    void copyFields(const Airplane& other);
    void notifyIfWcatChanged(const QString& before);

    QString m_name;
    QString m_manufacturer;
    QString m_icao;
    std::array<int, LastNumber - FirstNumber + 1> m_numbers{};
    QString m_registration;
    QString m_equipment;
    QString m_transponder;
};

Q_DECLARE_METATYPE(Airplane)
