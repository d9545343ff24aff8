/*
 * Writes one airplane into the settings as a list document, then builds an airplane list model and
 * selects that airplane by its ICAO code. The constructor takes the record as it stands, so a test
 * changes the fields of the airplane from jet() before making the fixture. The model lives exactly
 * as long as the fixture.
 */
#include "support/airplanefixture.h"

#include "utility/settings.h"
#include "utility/xmlstreamwriter.h"

AirplaneFixture::AirplaneFixture(const Airplane& airplane)
{
    QString text;
    XmlStreamWriter writer(&text);
    writer.writeDocumentStart();
    writer.writeListStart(QStringLiteral("airplanes"), 1);
    airplane.write(&writer);
    writer.writeListEnd(QStringLiteral("airplanes"));
    writer.writeDocumentEnd();
    // The settings come before the model, which is made from them; swapped, the model would miss
    // this airplane.
    Settings::setString(QStringLiteral("airplanes/list"), text);
    Settings::setInt(QStringLiteral("airplanes/current"), 0);
    m_model = std::make_unique<AirplaneListModel>();
    AirplaneListModel::selectByIcao(airplane.icao());
}

AirplaneFixture::~AirplaneFixture() = default;

Airplane AirplaneFixture::jet()
{
    Airplane a(QStringLiteral("Test jet"));
    a.setStoredValue(AirplaneField::Manufacturer, QStringLiteral("Test"));
    a.setStoredValue(AirplaneField::Icao, QStringLiteral("TJET"));
    // A full load fits: 180 passengers at 84 plus 2000 of cargo on 42000 give 59120, below the
    // Mzfw of 62500. Descent and approach rates are negative, climb rates positive.
    const struct { int field; int value; } numbers[] = {
        {AirplaneField::MaxPassengers, 180}, {AirplaneField::PassengerWeight, 84},
        {AirplaneField::MaxCargo, 2000},     {AirplaneField::Eow, 42000},
        {AirplaneField::Mzfw, 62500},        {AirplaneField::Mtow, 78000},
        {AirplaneField::Mlw, 66000},         {AirplaneField::InitialIas, 250},
        {AirplaneField::InitialVs, 2500},    {AirplaneField::ClimbIas, 290},
        {AirplaneField::ClimbVs, 2000},      {AirplaneField::CeilingLvl, 390},
        {AirplaneField::MaxCruiseTas, 450},  {AirplaneField::DescentIas, 290},
        {AirplaneField::DescentVs, -2000},   {AirplaneField::ApproachIas, 220},
        {AirplaneField::ApproachVs, -1500},  {AirplaneField::Vat, 140},
        {AirplaneField::TaxiFuel, 200},      {AirplaneField::ClimbFuel, 3600},
        {AirplaneField::CruiseFuel, 2400},   {AirplaneField::DescentFuel, 1200},
        {AirplaneField::AlternateFuel, 2500}, {AirplaneField::ContingencyFuel, 5},
        {AirplaneField::ExtraFuel, 0},       {AirplaneField::FinalFuel, 30},
    };
    for (const auto& entry : numbers)
        a.setStoredValue(entry.field, entry.value);
    return a;
}
