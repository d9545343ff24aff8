#pragma once

#include <QByteArray>
#include <QString>

// The small world the tour flies in: an X-Plane 12 installation with two
// airports about 200 NM apart, the fixes, navaids and airways between them
// and one SID and one STAR, plus the answers of the loopback services.
namespace TourWorld {

inline const QString Departure = QStringLiteral("LFQA");
inline const QString Arrival = QStringLiteral("LFQB");
inline const QString Sid = QStringLiteral("DEPA1");
inline const QString SidRunway = QStringLiteral("RW36");
inline const QString SidExit = QStringLiteral("DEPEX");
inline const QString Star = QStringLiteral("ARRB1");
inline const QString StarEntry = QStringLiteral("ARREN");
inline const QString Cycle = QStringLiteral("2613");
// The departure typed in the flight information dialog (a UTC time), as the
// OFP and the PDF briefing print it; the tour runs in the zone below.
inline const QString DepartureTime = QStringLiteral("2026-03-05 23:30");
inline const QString DepartureOfp = QStringLiteral("2330 05MARCH2026");
inline const QString DeparturePdf = QStringLiteral("23:30 05-March-2026 UTC");
inline const char* const TimeZone = "Europe/Paris";
inline const QString WeatherKey = QStringLiteral("5be1c0d3a7f94e2b8c6d0f1a2e3b4c5d");

// The departure's METAR as the service sends it, and a line of its decoding.
QByteArray metar(const QString& code);
inline const QString DecodedWind = QStringLiteral("From 270° true at 10 kt");

// Writes the installation below root; returns the points and segments an
// import stores (airports, fixes, navaids and the tracks' own fix; a segment
// per airway line).
struct Counts
{
    int points = 0;
    int segments = 0;
};
Counts writeXPlane(const QString& root);

// The tile repository's map types: one street map under "tiles/".
QByteArray mapTypes();

} // namespace TourWorld
