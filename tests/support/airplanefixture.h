#pragma once

#include "airplane/airplane.h"
#include "airplane/airplanelistmodel.h"

#include <memory>

// The airplane list with an airplane of the test's own as the current one:
//
//   Airplane a = AirplaneFixture::jet();
//   a.setStoredValue(AirplaneField::ClimbIas, 0);
//   AirplaneFixture airplanes(a);
//
// The record goes in through the settings, so the list is made as at start.
class AirplaneFixture
{
public:
    explicit AirplaneFixture(const Airplane& airplane);
    ~AirplaneFixture();

    // A mid-size jet with round figures (ICAO "TJET").
    static Airplane jet();

    AirplaneListModel* model() const { return m_model.get(); }

private:
    std::unique_ptr<AirplaneListModel> m_model;
};
