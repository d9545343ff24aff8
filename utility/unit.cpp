/*
 * Converts and formats the quantities of a flight: distances, altitudes, speeds, times, masses,
 * volumes and fuel. The speed functions rest on a chain: temperature feeds factorIasTas, which
 * gives the ratio of indicated to true airspeed, and convertIasToTas passes the result on to time,
 * verticalSpeed and reachedAltitude. Mass and fuel are held in kilograms and volume in litres, and
 * are converted for display by the unit settings. Input outside a model yields a no-value mark or
 * 0, which callers test before dividing, and the text functions turn such marks into an empty text
 * unless forced.
 */
#include "utility/unit.h"

#include "airplane/airplane.h"
#include "airplane/airplanelistmodel.h"
#include "utility/settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kMassUnitKey = QStringLiteral("units/mass");
const QString kVolumeUnitKey = QStringLiteral("units/volume");
const QString kTransitionAltitudeKey = QStringLiteral("units/transitionAltitude");

// Distance gained per knot of true airspeed in one second of integration.
constexpr double kNmPerKnotSecond = 1.000639525 / 3600.0;
// A climb or descent longer than this is finished in one step at the last
// true airspeed, so that no input keeps the integration going for ever.
constexpr int kMaxIntegrationSeconds = 48 * 3600;

constexpr double kLapseRate = 0.0019812;  // K per foot
constexpr double kSeaLevelKelvin = 288.15;
// Used as it stands to find the density altitude and as its reciprocal, about 4.256, to get from
// there to a density ratio; both steps in factorIasTas need the same value.
constexpr double kDensityExponent = 0.234969;

// A unit of -1 stands for the stored setting; other values pass through unchecked. volumeUnit
// follows the same rule.
int massUnit(int unit)
{
    return unit == -1 ? Settings::getInt(kMassUnitKey) : unit;
}

int volumeUnit(int unit)
{
    return unit == -1 ? Settings::getInt(kVolumeUnitKey) : unit;
}

QString number(double value, char format, int precision)
{
    return QString::number(value, format, precision);
}

// Rounded half away from zero; formatted from the double, so a converted
// value beyond the int range still reads right.
QString wholeNumber(double value)
{
    return QString::number(std::round(value), 'f', 0);
}

// The range is tested before the cast, because casting a double that does not fit an int is
// undefined.
int fitInt(double value, int noValue)
{
    return Unit::fitsInt(value) ? int(value) : noValue;
}

} // namespace

Unit::Unit(QObject* parent)
    : QObject(parent)
{
}

const QStringList& Unit::massUnitStrings()
{
    // The position is the unit number used by the conversions: 0 is kilograms, 1 is pounds. The
    // volume, fuel type and mass-or-volume lists below are ordered by their numbers in the same
    // way.
    static const QStringList list{QStringLiteral("kg"), QStringLiteral("lbs")};
    return list;
}

const QStringList& Unit::volumeUnitStrings()
{
    static const QStringList list{QStringLiteral("L"), QStringLiteral("gal")};
    return list;
}

const QStringList& Unit::fuelTypeStrings()
{
    static const QStringList list{QStringLiteral("Kerosen"), QStringLiteral("Avgas")};
    return list;
}

const QStringList& Unit::fuelUnitString()
{
    static const QStringList list{QStringLiteral("Mass"), QStringLiteral("Volume")};
    return list;
}

bool Unit::fitsInt(double value)
{
    // Both int limits are exact as doubles, so the comparison loses nothing at the edges; NaN and
    // infinities are refused first.
    return std::isfinite(value) && value >= double(std::numeric_limits<int>::min())
        && value <= double(std::numeric_limits<int>::max());
}

int Unit::roundToInt(double value, int noValue)
{
    // std::round rounds halves away from zero.
    return fitInt(std::round(value), noValue);
}

int Unit::truncateToInt(double value, int noValue)
{
    // Truncating comes before the range test, so 2147483647.9 still fits and gives 2147483647.
    return fitInt(std::trunc(value), noValue);
}

double Unit::fuelDensity(int fuelType)
{
    // An unknown type (possible from an edited file) converts as kerosene:
    // a density of 0 would turn every typed quantity into 0.
    return fuelType == 1 ? AvgasDensity : KeroseneDensity;
}

// Distances and altitudes

QString Unit::headingToString(int heading, bool force)
{
    if (heading == NoHeading && !force)
        return {};
    return QString::number(heading) + QChar(0x00B0);
}

double Unit::convertMeterToNm(double metres)
{
    return metres / MetresPerNm;
}

double Unit::convertNmToMeter(double nm)
{
    return nm * MetresPerNm;
}

QString Unit::distanceToString(double nm, bool force)
{
    if (nm == NoDistance && !force)
        return {};
    // The unrounded value picks the precision: 9.96 is below 10 and prints as "10.0nm", while 10.4
    // prints as "10nm".
    return number(nm, 'f', nm < 10.0 ? 1 : 0) + QStringLiteral("nm");
}

double Unit::convertMeterToFeet(double metres)
{
    return metres / MetresPerFoot;
}

double Unit::convertFeetToMeter(double feet)
{
    return feet * MetresPerFoot;
}

int Unit::convertAltitudeToLevel(int feet)
{
    // Integer division drops the remainder towards zero: 35999 gives 359, and -150 gives -1.
    return feet / 100;
}

int Unit::convertLevelToAltitude(int level)
{
    // Saturated: an overflowing int product would be undefined.
    const qint64 feet = qint64(level) * 100;
    return int(std::clamp<qint64>(feet, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString Unit::altitudeToString(int feet, bool force)
{
    if (feet == NoAltitude && !force)
        return {};
    // The transition altitude itself already counts as a level: with a setting of 18000, 17999
    // reads "17999ft" and 18000 reads "FL180".
    if (feet < Settings::getInt(kTransitionAltitudeKey))
        return QString::number(feet) + QStringLiteral("ft");
    return QStringLiteral("FL") + QString::number(feet / 100);
}

QString Unit::altdiffToString(int feet, bool force)
{
    // A difference of 0 gives an empty text even when forced; force only lets the no-value mark
    // through.
    if ((feet == NoAltDiff && !force) || feet == 0)
        return {};
    return (feet > 0 ? QStringLiteral("+") : QString()) + QString::number(feet) + QStringLiteral("ft");
}

// Flies the distance in steps of one second, taking the true airspeed anew at each height, and
// returns the altitude at the end. At 1800 ft/min each step adds 30 ft; with a steady 360 kt it
// covers about 0.10006 nm, so 1 nm takes ten steps and gains 300 ft. The last step counts in full
// even if it overshoots the distance.
int Unit::reachedAltitude(int altitude, double distance, int ias, int verticalSpeed)
{
    // Negative, NaN and infinite distances leave nothing to integrate; a
    // level flight ends where it started.
    if (!(distance > 0.0) || !std::isfinite(distance) || verticalSpeed == 0)
        return altitude;

    const double climbPerSecond = verticalSpeed / 60.0;
    double a = altitude;
    double covered = 0.0;
    int lastTas = 0;
    for (int second = 0; distance > covered; ++second) {
        // A height too large for an int is replaced by one just above the model, so it is treated
        // like any other height up there.
        const int h = truncateToInt(a, ModelCeiling + 1);
        // Below sea level the air is taken as at sea level; above the
        // usable part of the model the last true airspeed is kept.
        int tas = convertIasToTas(ias, h < ModelFloor ? ModelFloor : h);
        if (tas > 0)
            lastTas = tas;
        else if (lastTas > 0)
            tas = lastTas;
        else
            return altitude; // no speed, no distance gained: nothing is reached

        const double step = tas * kNmPerKnotSecond;
        if (second == kMaxIntegrationSeconds) {
            // The seconds still needed are rounded up, as the loop would do by running whole
            // steps. The step is above 0 here, since a true airspeed of 0 or less has already
            // returned.
            a += std::ceil((distance - covered) / step) * climbPerSecond;
            break;
        }
        a += climbPerSecond;
        covered += step;
    }
    // If the final height does not fit an int, the starting altitude is returned.
    return truncateToInt(a, altitude);
}

// Standard atmosphere

double Unit::convertCentigradToKelvin(double celsius)
{
    return celsius + 273.15;
}

double Unit::temperature(int altitude)
{
    const double h = altitude;
    double fahrenheit;
    if (altitude < ModelFloor || altitude > ModelCeiling)
        return NoTemperature;
    // The bands work in Fahrenheit and are converted once at the end. At 10000 ft: 58.93 - 35.6 =
    // 23.33 °F, which is about -4.8 °C.
    if (altitude <= 36152)
        fahrenheit = 58.93 - 0.00356 * h;
    else if (altitude <= 82345)
        fahrenheit = -69.69;
    else if (altitude <= 155348)
        fahrenheit = -69.69 + 0.001645 * (h - 82345);
    else if (altitude <= 175346)
        fahrenheit = 49.118;
    else
        fahrenheit = 49.118 - 0.00246888 * (h - 175346);
    return (fahrenheit - 32) * 5 / 9;
}

QString Unit::temperatureToString(double celsius, bool force)
{
    if (celsius == NoTemperature && !force)
        return {};
    return number(celsius, 'f', 0) + QChar(0x00B0) + QStringLiteral("C");
}

double Unit::airPressure(int altitude, double celsius)
{
    // The temperature's no-value mark (or any temperature below absolute
    // zero) would give a pressure out of nothing.
    if (altitude < ModelFloor || altitude > ModelCeiling || !(celsius > -273.15) || !std::isfinite(celsius))
        return NoPressure;
    // One temperature is applied to the whole column of air. At altitude 0 the exponent is 0, so
    // the result is 1013.25 whatever the temperature.
    return 1013.25 * std::exp(-0.284140764 * altitude * MetresPerFoot / ((celsius + 273.15) * 8.31432));
}

QString Unit::airPressureToString(double hpa, bool force)
{
    if (hpa == NoPressure && !force)
        return {};
    return number(hpa, 'f', 0) + QStringLiteral("hPa");
}

double Unit::machspeed(int altitude)
{
    const double t = temperature(altitude);
    if (t < -100 || t > 60)
        return NoSpeed;
    if (t > 20)
        return 643.855 * std::sqrt((t + 273.15) / 273.15);
    // Adding 491.67 gives the temperature in Rankine; the root is in feet per second and the
    // leading factor turns it into knots. At sea level, with about 14.96 °C, this gives roughly
    // 661.7 kt.
    return 0.592484 * std::sqrt(2405.2 * (t * 9 / 5 + 491.67));
}

double Unit::factorIasTas(int altitude)
{
    // Through the density altitude. Outside the speed model the density
    // ratio is undefined or unphysical: 0 then, which every speed conversion
    // takes as no value.
    if (altitude < ModelFloor || altitude > SpeedModelCeiling)
        return 0.0;
    const double h1 = altitude + 1.1653014367831134;
    const double standardKelvin = kSeaLevelKelvin - kLapseRate * h1;
    const double kelvin = temperature(altitude) + 273.15;
    // With air at the standard temperature the power is 1 and the density altitude equals h1.
    // Warmer air makes the power smaller than 1 and so raises the density altitude, which lowers
    // the factor.
    const double densityAltitude
        = h1 + (standardKelvin / kLapseRate) * (1 - std::pow(standardKelvin / kelvin, kDensityExponent));
    const double sigma
        = std::pow((kSeaLevelKelvin - kLapseRate * densityAltitude) / kSeaLevelKelvin, 1 / kDensityExponent);
    const double factor = std::sqrt(sigma);
    // A negative base under the fractional power gives NaN, which ends here as 0, the mark for no
    // value.
    return std::isfinite(factor) && factor > 0 ? factor : 0.0;
}

// Speeds

double Unit::convertTasToMach(int tas, int altitude)
{
    const double a = machspeed(altitude);
    return a > 0 ? tas / a : 0.0;
}

int Unit::convertMachToTas(double mach, int altitude)
{
    return roundToInt(mach * machspeed(altitude), NoSpeed);
}

double Unit::convertIasToMach(int ias, int altitude)
{
    return convertTasToMach(convertIasToTas(ias, altitude), altitude);
}

int Unit::convertMachToIas(double mach, int altitude)
{
    // The true airspeed is already rounded to whole knots before the factor is applied, so the
    // result is rounded twice.
    return roundToInt(factorIasTas(altitude) * convertMachToTas(mach, altitude), NoSpeed);
}

int Unit::convertIasToTas(int ias, int altitude)
{
    const double f = factorIasTas(altitude);
    // The factor is indicated over true airspeed, hence the division: 250 kt at a factor of 0.86
    // gives 291 kt. The test keeps a factor of 0 from dividing.
    return f > 0 ? roundToInt(ias / f, NoSpeed) : NoSpeed;
}

int Unit::convertTasToIas(int tas, int altitude)
{
    return roundToInt(factorIasTas(altitude) * tas, NoSpeed);
}

int Unit::convertIasToGs(int ias, int altitude)
{
    // Ground speed is taken as the true airspeed; wind does not enter.
    return convertIasToTas(ias, altitude);
}

QString Unit::iasToString(double ias, bool force)
{
    if (ias == NoSpeed && !force)
        return {};
    // Six significant digits without trailing zeros: 250.0 reads "250kts" and 250.5 reads
    // "250.5kts".
    return number(ias, 'g', 6) + QStringLiteral("kts");
}

QString Unit::machToString(double ias, int altitude, bool force)
{
    if (ias == NoSpeed && !force)
        return {};
    return QStringLiteral("M") + number(convertIasToMach(truncateToInt(ias, NoSpeed), altitude), 'f', 2);
}

// Time, slope, vertical speed

int Unit::time(int ias, double distance, int altitude)
{
    const int tas = convertIasToTas(ias, altitude);
    if (tas == 0)
        return NoDuration;
    // Hours become seconds: 50 nm at a true airspeed of 300 kt take 600 s.
    return roundToInt(distance * 3600 / tas, NoDuration);
}

QString Unit::timeToString(int seconds, bool force)
{
    if (seconds == 0)
        return force ? QStringLiteral("0s") : QString();
    QString text;
    if (seconds >= 3600)
        text += QString::number(seconds / 3600) + QLatin1Char('h');
    // Parts that are 0 are left out: 3661 reads "1h1m1s" and 7205 reads "2h5s". A negative count
    // passes none of the tests and gives an empty text.
    const int rest = seconds % 3600;
    if (rest >= 60)
        text += QString::number(rest / 60) + QLatin1Char('m');
    if (rest % 60 > 0)
        text += QString::number(rest % 60) + QLatin1Char('s');
    return text;
}

double Unit::slope(int altdiff, double distance)
{
    if (altdiff == NoAltDiff || distance == 0.0)
        return NoSlope;
    // One degree is taken as 100 ft per nautical mile, an approximation for small angles: 3000 ft
    // over 10 nm gives 3.0.
    const double degrees = altdiff / (100 * distance);
    return std::isfinite(degrees) ? degrees : NoSlope;
}

QString Unit::slopeToString(double slope, bool force)
{
    if (slope == NoSlope && !force)
        return {};
    return number(slope, 'f', 1) + QChar(0x00B0);
}

int Unit::verticalSpeed(int altitude, int altdiff, double distance, int ias)
{
    if (ias == 0 || altdiff == NoAltDiff || altitude == NoAltitude || distance == 0.0)
        return NoVerticalSpeed;
    const int tas = convertIasToTas(ias, altitude);
    // Outside the atmosphere model there is no true airspeed, so no rate either.
    if (tas == NoSpeed)
        return NoVerticalSpeed;
    // Height over flying time in minutes, with the sign of altdiff: 3000 ft over 10 nm at 300 kt
    // take 2 minutes, so 1500 ft/min. The cast to double keeps the product from overflowing an
    // int. Only the true airspeed at the given altitude counts, unlike the stepwise
    // reachedAltitude.
    return roundToInt(double(tas) * altdiff / (distance * 60), NoVerticalSpeed);
}

QString Unit::vertspeedToString(int fpm, bool force)
{
    if (fpm == NoVerticalSpeed && !force)
        return {};
    return QString::number(fpm) + QStringLiteral("ft/min");
}

// Mass, volume, fuel

double Unit::fromStorableMass(double kg, int unit)
{
    return massUnit(unit) == 0 ? kg : convertKgToLbs(kg);
}

double Unit::toStorableMass(double value, int unit)
{
    return massUnit(unit) == 0 ? value : convertLbsToKg(value);
}

QString Unit::massUnitToString(int unit)
{
    return massUnitStrings().at(massUnit(unit) == 0 ? 0 : 1);
}

double Unit::convertLbsToKg(double lbs)
{
    return lbs * KgPerLb;
}

double Unit::convertKgToLbs(double kg)
{
    return kg / KgPerLb;
}

QString Unit::massToString(int value, bool force)
{
    // The value is stored in kilograms and shown in the unit of its text.
    if (value == NoQuantity && !force)
        return {};
    // Resolved once and passed to both calls, so that the number and its unit text cannot differ.
    const int unit = massUnit(-1);
    return wholeNumber(fromStorableMass(value, unit)) + massUnitToString(unit);
}

// Unlike the mass conversion this reads no setting, and -1 would count as gallons. Callers that
// want the stored unit resolve it with volumeUnit first.
double Unit::fromStorableVolume(double litres, int unit)
{
    return unit == 0 ? litres : convertLiterToGal(litres);
}

double Unit::toStorableVolume(double value, int unit)
{
    return unit == 0 ? value : convertGalToLiter(value);
}

QString Unit::volumeUnitToString(int unit)
{
    return volumeUnitStrings().at(unit == 0 ? 0 : 1);
}

double Unit::convertGalToLiter(double gal)
{
    return gal * LitresPerGallon;
}

double Unit::convertLiterToGal(double litres)
{
    return litres / LitresPerGallon;
}

QString Unit::volumeToString(int value, bool force)
{
    // The value is stored in litres and shown in the unit of its text.
    if (value == NoQuantity && !force)
        return {};
    const int unit = volumeUnit(-1);
    return wholeNumber(fromStorableVolume(value, unit)) + volumeUnitToString(unit);
}

double Unit::fromStorableFuel(double kg, int fuelType, int unitType, int unit)
{
    if (unitType != 1)
        return fromStorableMass(kg, unit);
    // A volume with unit -1 is in gallons: no setting is read here.
    const double litres = convertMassToVolume(kg, fuelType);
    return unit == 0 ? litres : convertLiterToGal(litres);
}

double Unit::toStorableFuel(double value, int fuelType, int unitType, int unit)
{
    if (unitType != 1)
        return toStorableMass(value, unit);
    // Undoes fromStorableFuel in reverse order: gallons become litres first, because the density
    // applies to litres.
    return convertVolumeToMass(unit == 0 ? value : convertGalToLiter(value), fuelType);
}

QString Unit::fuelUnitToString(int unitType, int unit)
{
    // The volume unit is resolved here because volumeUnitToString does not do it; massUnitToString
    // resolves -1 itself.
    return unitType == 1 ? volumeUnitToString(volumeUnit(unit)) : massUnitToString(unit);
}

double Unit::convertVolumeToMass(double litres, int fuelType)
{
    return litres * fuelDensity(fuelType);
}

double Unit::convertMassToVolume(double kg, int fuelType)
{
    return kg / fuelDensity(fuelType);
}

double Unit::convertFuelUnit(double value, int unitType, int fuelType)
{
    // unitType names the kind to convert into: 0 takes litres to kilograms, anything else takes
    // kilograms to litres.
    return unitType != 0 ? convertMassToVolume(value, fuelType) : convertVolumeToMass(value, fuelType);
}

double Unit::fuelInDisplayUnit(double kg, int fuelType, int unitType)
{
    // The unit is resolved before the call, since fromStorableFuel would take an open volume unit
    // as gallons whatever the setting says.
    return fromStorableFuel(kg, fuelType, unitType, unitType == 1 ? volumeUnit(-1) : massUnit(-1));
}

QString Unit::fuelToString(int kg, int fuelType, int unitType, bool force)
{
    if (kg == NoQuantity && !force)
        return {};
    // Must follow the same rule as fuelInDisplayUnit, which picks the unit of the number itself;
    // otherwise number and unit text would disagree.
    const int unit = unitType == 1 ? volumeUnit(-1) : massUnit(-1);
    return number(fuelInDisplayUnit(kg, fuelType, unitType), 'g', 6) + fuelUnitToString(unitType, unit);
}

QString Unit::fuelToString(int kg, bool force)
{
    if (kg == NoQuantity && !force)
        return {};
    // The current airplane decides the density and whether the fuel is shown as mass or volume, so
    // the same kilograms can read differently after another airplane is chosen.
    const Airplane airplane = AirplaneListModel::currentAirplane();
    return fuelToString(kg, airplane.fueltype(), airplane.unittype(), force);
}
