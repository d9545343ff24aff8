#pragma once

#include "support/loopbackhttpserver.h"

#include <QElapsedTimer>

// The loopback services of the tour: the tile repository with its tiles,
// the weather tiles and the METAR service.
struct TourServers
{
    TourServers();
    bool listen();

    // No tile or weather tile asked for during the last milliseconds.
    bool tilesQuietFor(qint64 milliseconds) const { return m_lastTile.elapsed() >= milliseconds; }

    LoopbackHttpServer tiles;
    LoopbackHttpServer weather;
    LoopbackHttpServer metar;

private:
    QElapsedTimer m_lastTile;
};
