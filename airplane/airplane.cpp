/*
 * Holds one airplane's performance record and converts its fields between storage units and the
 * units the user has chosen. A table with one row per field number gives each field's names and
 * kind; value and setValue switch on that kind, while storedValue, setStoredValue, read and write
 * pass the stored content unconverted. Texts live in separate members and numbers in one array,
 * and text() decides which of the two a field uses. Assignment, setValue and read compare the wake
 * category before and after, and emit wcatChanged only when it differs.
 */
#include "airplane/airplane.h"

#include "utility/settings.h"
#include "utility/unit.h"
#include "utility/xmlstreamreader.h"
#include "utility/xmlstreamwriter.h"

namespace {

// How a field is shown and edited.
enum class Kind {
    Text,
    Integer,
    Mass,     // kg shown in the mass unit
    Fuel,     // kg or kg/h shown in the record's fuel unit
    Speed,    // an integer entered as a decimal number
    // Refused by setValue, yet setStoredValue can write it. value returns it unconverted, so the
    // passenger weight reads in kg under any mass unit.
    Fixed,    // stored but not editable
    Computed, // not stored
};

// A row with a null xmlName must stay out of kXmlOrder, since read and write use the name without
// checking it.
struct FieldInfo
{
    const char* xmlName; // null when the field is not in the XML element
    const char* roleName; // null when the field has no role
    Kind kind;
};

// Indexed by field number.
constexpr FieldInfo kFields[AirplaneField::Count] = {
    {"name", "name", Kind::Text},
    {"manufacturer", "manufacturer", Kind::Text},
    {"icao", "icao", Kind::Text},
    {"maxpassengers", "maxpassengers", Kind::Integer},
    {nullptr, nullptr, Kind::Fixed},
    {"maxcargo", "maxcargo", Kind::Mass},
    {"eow", "eow", Kind::Mass},
    {"mzfw", "mzfw", Kind::Mass},
    {"mtow", "mtow", Kind::Mass},
    {"mlw", "mlw", Kind::Mass},
    {"v2", "v2", Kind::Integer},
    {"takeoffdist", "takeoffdistance", Kind::Integer},
    {"initialias", "initialias", Kind::Integer},
    {"initialvs", "initialvs", Kind::Integer},
    {"climbias", "climbias", Kind::Integer},
    {"climbvs", "climbvs", Kind::Integer},
    {"ceilinglvl", "ceilinglvl", Kind::Integer},
    {"maxcruisetas", "maxcruisetas", Kind::Speed},
    {"descentias", "descentias", Kind::Integer},
    {"descentvs", "descentvs", Kind::Integer},
    {"approachias", "approachias", Kind::Integer},
    {"approachvs", "approachvs", Kind::Integer},
    {"vat", "vat", Kind::Integer},
    {"landingdist", "landingdistance", Kind::Integer},
    {"taxifuel", "taxifuel", Kind::Fuel},
    {"climbfuel", "climbfuel", Kind::Fuel},
    {"cruisefuel", "cruisefuel", Kind::Fuel},
    {"descentfuel", "descentfuel", Kind::Fuel},
    {"alternatefuel", "alternatefuel", Kind::Fuel},
    {"contingencyfuel", "contingencyfuel", Kind::Integer},
    {"extrafuel", "extrafuel", Kind::Fuel},
    {"finalfuel", "finalfuel", Kind::Integer},
    {"fueltype", "fueltype", Kind::Integer},
    {"unittype", "unittype", Kind::Integer},
    {"fuelcapacity", "fuelcapacity", Kind::Fuel},
    {"registration", "registration", Kind::Text},
    {"equipment", "equipment", Kind::Text},
    {"transponder", "transponder", Kind::Text},
    {nullptr, "massunit", Kind::Computed},
    {nullptr, "fuelunit", Kind::Computed},
    {nullptr, "fullname", Kind::Computed},
    {nullptr, "wcat", Kind::Computed},
};

// Children of "airplane" in their fixed order: the type first, then every
// stored number, then the flight-plan identification.
constexpr int kXmlOrder[] = {
    AirplaneField::Icao, AirplaneField::Name, AirplaneField::Manufacturer,
    AirplaneField::MaxPassengers, AirplaneField::MaxCargo, AirplaneField::Eow, AirplaneField::Mzfw,
    AirplaneField::Mtow, AirplaneField::Mlw, AirplaneField::V2, AirplaneField::TakeoffDist,
    AirplaneField::InitialIas, AirplaneField::InitialVs, AirplaneField::ClimbIas, AirplaneField::ClimbVs,
    AirplaneField::CeilingLvl, AirplaneField::MaxCruiseTas, AirplaneField::DescentIas,
    AirplaneField::DescentVs, AirplaneField::ApproachIas, AirplaneField::ApproachVs, AirplaneField::Vat,
    AirplaneField::LandingDist, AirplaneField::TaxiFuel, AirplaneField::ClimbFuel,
    AirplaneField::CruiseFuel, AirplaneField::DescentFuel, AirplaneField::AlternateFuel,
    AirplaneField::ContingencyFuel, AirplaneField::ExtraFuel, AirplaneField::FinalFuel,
    AirplaneField::FuelType, AirplaneField::UnitType, AirplaneField::FuelCapacity,
    AirplaneField::Registration, AirplaneField::Equipment, AirplaneField::Transponder,
};
// The 38 stored fields less the passenger weight, which has no XML name. A new field that is to be
// saved needs an entry in the enum, in kFields and in kXmlOrder, and a higher count here.
static_assert(std::size(kXmlOrder) == 37);

const QString kElement = QStringLiteral("airplane");

constexpr int kDefaultPassengerWeight = 83; // kg

int massUnitSetting()
{
    return Settings::getInt(QStringLiteral("units/mass"));
}

bool isField(int field)
{
    return field >= 0 && field < AirplaneField::Count;
}

} // namespace

Airplane::Airplane()
{
    // The other numbers start at zero through the member's initializer.
    number(AirplaneField::PassengerWeight) = kDefaultPassengerWeight;
}

Airplane::Airplane(const QString& name)
    : Airplane()
{
    m_name = name;
}

// QObject cannot be copied, so the base is built fresh and just the record's fields are taken
// over.
Airplane::Airplane(const Airplane& other)
    : QObject()
{
    copyFields(other);
}

Airplane& Airplane::operator=(const Airplane& other)
{
    if (this == &other)
        return *this;
    // Taken before the copy, because the old type and mass are gone afterwards. The signal comes
    // from the object assigned to, whose connections survive the assignment.
    const QString before = wcat();
    copyFields(other);
    notifyIfWcatChanged(before);
    return *this;
}

Airplane::~Airplane() = default;

// Copy construction and assignment both rely on this list, so a new data member left out here
// would be lost in every copy.
void Airplane::copyFields(const Airplane& other)
{
    m_name = other.m_name;
    m_manufacturer = other.m_manufacturer;
    m_icao = other.m_icao;
    m_numbers = other.m_numbers;
    m_registration = other.m_registration;
    m_equipment = other.m_equipment;
    m_transponder = other.m_transponder;
}

void Airplane::notifyIfWcatChanged(const QString& before)
{
    if (wcat() != before)
        emit wcatChanged();
}

// Records with different names or masses are equal if the ICAO text matches, and QList::contains
// follows this. Unlike in wcat, case and surrounding spaces count.
bool Airplane::operator==(const Airplane& other) const
{
    return m_icao == other.m_icao;
}

// Null means the field is not a text, and callers then go on to number(). They must rule out
// computed fields first: field 38 would give array index 35, while the array ends at index 31.
QString* Airplane::text(int field)
{
    switch (field) {
    case AirplaneField::Name: return &m_name;
    case AirplaneField::Manufacturer: return &m_manufacturer;
    case AirplaneField::Icao: return &m_icao;
    case AirplaneField::Registration: return &m_registration;
    case AirplaneField::Equipment: return &m_equipment;
    case AirplaneField::Transponder: return &m_transponder;
    default: return nullptr;
    }
}

QString Airplane::wcat() const
{
    // The super-heavy category goes by type, the others by take-off mass.
    if (m_icao.trimmed().compare(QLatin1String("A388"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("J");
    // The limits fall on different sides: 7000 kg is still L and 7001 is M, 135999 is M and 136000
    // is H. A mass of zero, as in a new record, gives L.
    const int kg = mtow();
    if (kg <= 7000)
        return QStringLiteral("L");
    if (kg < 136000)
        return QStringLiteral("M");
    return QStringLiteral("H");
}

// Fuel of a record kept as a volume is shown in the volume unit, any other
// in the mass unit (also for unit types that only a hand-edited file has).
static int fuelUnitSetting(int unitType)
{
    return unitType == 1 ? Settings::getInt(QStringLiteral("units/volume")) : massUnitSetting();
}

QString Airplane::massunit() const
{
    return Unit::massUnitToString(massUnitSetting());
}

QString Airplane::fuelunit() const
{
    return Unit::fuelUnitToString(unittype(), fuelUnitSetting(unittype()));
}

QString Airplane::fullName() const
{
    return m_manufacturer + QLatin1Char(' ') + m_name;
}

const QHash<int, QByteArray>& Airplane::roleNames()
{
    // Built on the first call and shared afterwards. The passenger weight has no role, so 41 of
    // the 42 fields get an entry.
    static const QHash<int, QByteArray> names = [] {
        QHash<int, QByteArray> hash;
        for (int field = 0; field < AirplaneField::Count; ++field) {
            if (kFields[field].roleName)
                hash.insert(field, QByteArray(kFields[field].roleName));
        }
        return hash;
    }();
    return names;
}

QVariant Airplane::value(int field) const
{
    if (!isField(field))
        return QString();
    switch (kFields[field].kind) {
    case Kind::Text:
        // Never null here, because the rows marked Text are exactly the fields for which text()
        // has a case.
        return *text(field);
    case Kind::Integer:
    case Kind::Speed:
    case Kind::Fixed:
        return number(field);
    case Kind::Mass:
        return Unit::fromStorableMass(number(field), massUnitSetting());
    case Kind::Fuel:
        return Unit::fromStorableFuel(number(field), fueltype(), unittype(), fuelUnitSetting(unittype()));
    case Kind::Computed:
        break;
    }
    switch (field) {
    case AirplaneField::MassUnit: return massunit();
    case AirplaneField::FuelUnit: return fuelunit();
    case AirplaneField::FullName: return fullName();
    default: return wcat();
    }
}

bool Airplane::setValue(int field, const QVariant& value)
{
    if (!isField(field))
        return false;
    const Kind kind = kFields[field].kind;
    if (kind == Kind::Fixed || kind == Kind::Computed)
        return false;

    const QString before = wcat();
    switch (kind) {
    case Kind::Text:
        *text(field) = value.toString();
        break;
    case Kind::Integer:
        // Input that QVariant cannot convert to a number is stored as 0.
        number(field) = value.toInt();
        break;
    case Kind::Speed:
        // A number too large for the field keeps the old value.
        number(field) = Unit::truncateToInt(value.toDouble(), number(field));
        break;
    case Kind::Mass:
        number(field) = Unit::truncateToInt(Unit::toStorableMass(value.toInt(), massUnitSetting()), number(field));
        break;
    case Kind::Fuel:
        // The conversion uses the fuel type and unit type the record has at this moment, so set
        // those two before any fuel amount. Changing them later leaves the stored amounts alone
        // and alters only how they are converted for display.
        number(field) = Unit::truncateToInt(
            Unit::toStorableFuel(value.toInt(), fueltype(), unittype(), fuelUnitSetting(unittype())),
            number(field));
        break;
    case Kind::Fixed:
    case Kind::Computed:
        break;
    }
    // wcat() depends on these two fields alone.
    if (field == AirplaneField::Icao || field == AirplaneField::Mtow)
        notifyIfWcatChanged(before);
    return true;
}

QVariant Airplane::storedValue(int field) const
{
    // An invalid QVariant, not the empty string that value() gives, tells an unknown field from an
    // empty text.
    if (!isField(field) || kFields[field].kind == Kind::Computed)
        return QVariant();
    if (const QString* source = text(field))
        return *source;
    return number(field);
}

void Airplane::setStoredValue(int field, const QVariant& value)
{
    if (!isField(field) || kFields[field].kind == Kind::Computed)
        return;
    if (QString* target = text(field))
        *target = value.toString();
    else
        number(field) = value.toInt();
}

bool Airplane::read(XmlStreamReader* reader)
{
    if (!reader)
        return false;
    const QString before = wcat();
    if (!reader->readStartElement(kElement))
        return false;
    // Values go straight into this record, so a false return can leave a mix of new and old
    // fields, with no signal sent. The list model reads into a fresh local record and drops it on
    // failure.
    for (const int field : kXmlOrder) {
        const QString name = QLatin1String(kFields[field].xmlName);
        QString* target = text(field);
        const bool ok = target ? reader->readString(name, target) : reader->readInt(name, &number(field));
        if (!ok)
            return false;
    }
    if (!reader->readEndElement(kElement))
        return false;
    notifyIfWcatChanged(before);
    return true;
}

void Airplane::write(XmlStreamWriter* writer) const
{
    if (!writer)
        return;
    writer->writeStartElement(kElement);
    // Numbers go out in storage units, so the text does not depend on the unit settings. The
    // passenger weight is not written; a record read into a new object keeps the default of 83.
    for (const int field : kXmlOrder) {
        const QString name = QLatin1String(kFields[field].xmlName);
        if (const QString* source = text(field))
            writer->writeString(name, *source);
        else
            writer->writeInt(name, number(field));
    }
    writer->writeEndElement(kElement);
}
