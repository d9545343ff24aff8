#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Unit conversions, the standard atmosphere and the display texts of stored
// values. Internal units are feet, knots, nautical miles, kilograms, litres,
// seconds and degrees Celsius; display units are applied only when a text is
// made. Everything is static; the one instance exists for the QML ("unit").
// The declaration order of the invokables fixes their meta-object indices,
// which the QML relies on: keep it.
class Unit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList massUnitStrings READ massUnitStrings CONSTANT)
    Q_PROPERTY(QStringList volumeUnitStrings READ volumeUnitStrings CONSTANT)
    Q_PROPERTY(QStringList fuelTypeStrings READ fuelTypeStrings CONSTANT)
    Q_PROPERTY(QStringList fuelUnitString READ fuelUnitString CONSTANT)

public:
    // No-value marks: producers return them, the texts show them as empty.
    static constexpr int NoHeading = -1;
    static constexpr double NoDistance = 0.0;
    static constexpr int NoAltitude = -1;
    static constexpr int NoAltDiff = 100001;
    static constexpr double NoTemperature = -274.0;
    static constexpr double NoPressure = 0.0;
    static constexpr int NoSpeed = 0;
    static constexpr int NoDuration = 0;
    static constexpr double NoSlope = 5001.0;
    static constexpr int NoVerticalSpeed = 5001;
    static constexpr int NoQuantity = 0;

    // Range of the standard-atmosphere model, in feet.
    static constexpr int ModelFloor = 0;
    static constexpr int ModelCeiling = 262448;
    // Top of the density ratio, so of every true airspeed, in feet: above it
    // the formula's speeds run away from the standard atmosphere (more than
    // twice too fast) toward its pole near 145,441 ft, where 250 kt indicated
    // would be 10^9 kt true.
    static constexpr int SpeedModelCeiling = 100000;

    static constexpr double MetresPerNm = 1852.0;
    static constexpr double MetresPerFoot = 0.3048;
    static constexpr double KgPerLb = 0.453592;
    static constexpr double LitresPerGallon = 3.78541;
    static constexpr double KeroseneDensity = 0.802837; // kg/L
    static constexpr double AvgasDensity = 0.718958;    // kg/L

    explicit Unit(QObject* parent = nullptr);

    static const QStringList& massUnitStrings();
    static const QStringList& volumeUnitStrings();
    static const QStringList& fuelTypeStrings();
    static const QStringList& fuelUnitString();

    // Rounded to the nearest integer, halves away from zero; a value that is
    // not finite or does not fit an int gives noValue instead (converting it
    // would be undefined).
    static int roundToInt(double value, int noValue);
    // Whether a whole value converts to int without undefined behaviour.
    static bool fitsInt(double value);
    // The same, truncated toward zero.
    static int truncateToInt(double value, int noValue);

    // kg per litre of fuel type 1 (avgas), or of kerosene for type 0 and
    // any unknown type.
    static double fuelDensity(int fuelType);

    // Stored kg in the display unit of the settings for the airplane fields.
    static double fuelInDisplayUnit(double kg, int fuelType, int unitType);
    // The fuel text for the given airplane fields (what fuelToString shows
    // for the current airplane).
    static QString fuelToString(int kg, int fuelType, int unitType, bool force);

    Q_INVOKABLE static QString headingToString(int heading, bool force = false);
    Q_INVOKABLE static double convertMeterToNm(double metres);
    Q_INVOKABLE static double convertNmToMeter(double nm);
    Q_INVOKABLE static QString distanceToString(double nm, bool force = false);
    Q_INVOKABLE static double convertMeterToFeet(double metres);
    Q_INVOKABLE static double convertFeetToMeter(double feet);
    Q_INVOKABLE static int convertAltitudeToLevel(int feet);
    Q_INVOKABLE static int convertLevelToAltitude(int level);
    Q_INVOKABLE static QString altitudeToString(int feet, bool force = false);
    Q_INVOKABLE static QString altdiffToString(int feet, bool force = false);
    Q_INVOKABLE static int reachedAltitude(int altitude, double distance, int ias, int verticalSpeed);
    Q_INVOKABLE static double convertCentigradToKelvin(double celsius);
    Q_INVOKABLE static double temperature(int altitude);
    Q_INVOKABLE static QString temperatureToString(double celsius, bool force = false);
    Q_INVOKABLE static double airPressure(int altitude, double celsius);
    Q_INVOKABLE static QString airPressureToString(double hpa, bool force = false);
    Q_INVOKABLE static double machspeed(int altitude);
    Q_INVOKABLE static double factorIasTas(int altitude);
    Q_INVOKABLE static double convertTasToMach(int tas, int altitude);
    Q_INVOKABLE static int convertMachToTas(double mach, int altitude);
    Q_INVOKABLE static double convertIasToMach(int ias, int altitude);
    Q_INVOKABLE static int convertMachToIas(double mach, int altitude);
    Q_INVOKABLE static int convertIasToTas(int ias, int altitude);
    Q_INVOKABLE static int convertTasToIas(int tas, int altitude);
    Q_INVOKABLE static int convertIasToGs(int ias, int altitude);
    Q_INVOKABLE static QString iasToString(double ias, bool force = false);
    Q_INVOKABLE static QString machToString(double ias, int altitude, bool force = false);
    Q_INVOKABLE static int time(int ias, double distance, int altitude);
    Q_INVOKABLE static QString timeToString(int seconds, bool force = false);
    Q_INVOKABLE static double slope(int altdiff, double distance);
    Q_INVOKABLE static QString slopeToString(double slope, bool force = false);
    Q_INVOKABLE static int verticalSpeed(int altitude, int altdiff, double distance, int ias);
    Q_INVOKABLE static QString vertspeedToString(int fpm, bool force = false);
    Q_INVOKABLE static double fromStorableMass(double kg, int unit = -1);
    Q_INVOKABLE static double toStorableMass(double value, int unit = -1);
    Q_INVOKABLE static QString massUnitToString(int unit = -1);
    Q_INVOKABLE static double convertLbsToKg(double lbs);
    Q_INVOKABLE static double convertKgToLbs(double kg);
    Q_INVOKABLE static QString massToString(int value, bool force = false);
    Q_INVOKABLE static double fromStorableVolume(double litres, int unit);
    Q_INVOKABLE static double toStorableVolume(double value, int unit);
    Q_INVOKABLE static QString volumeUnitToString(int unit);
    Q_INVOKABLE static double convertGalToLiter(double gal);
    Q_INVOKABLE static double convertLiterToGal(double litres);
    Q_INVOKABLE static QString volumeToString(int value, bool force = false);
    Q_INVOKABLE static double fromStorableFuel(double kg, int fuelType, int unitType, int unit);
    Q_INVOKABLE static double toStorableFuel(double value, int fuelType, int unitType, int unit);
    Q_INVOKABLE static QString fuelUnitToString(int unitType, int unit = -1);
    Q_INVOKABLE static double convertVolumeToMass(double litres, int fuelType);
    Q_INVOKABLE static double convertMassToVolume(double kg, int fuelType);
    Q_INVOKABLE static double convertFuelUnit(double value, int unitType, int fuelType);
    Q_INVOKABLE static QString fuelToString(int kg, bool force = false);
};
