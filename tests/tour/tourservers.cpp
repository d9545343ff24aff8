/*
 * Gives the three loopback servers their canned answers, and restarts one shared timer on each
 * tile or weather tile request. METAR requests leave that timer alone, so tilesQuietFor() measures
 * map traffic only.
 */
#include "tour/tourservers.h"

#include "tour/tourworld.h"

TourServers::TourServers()
{
    m_lastTile.start();
    tiles.setAnswer("/osm/maptypes.json", 200, TourWorld::mapTypes(), "application/json");
    tiles.serveTiles("/osm/tiles");
    weather.serveTiles("/map/clouds_new");
    for (const QString& code : {TourWorld::Departure, TourWorld::Arrival})
        metar.setAnswer("/" + code.toLatin1(), 200, TourWorld::metar(code));
    for (LoopbackHttpServer* server : {&tiles, &weather})
        QObject::connect(server, &LoopbackHttpServer::requestReceived, server, [this] { m_lastTile.restart(); });
}

bool TourServers::listen()
{
    // Stops at the first server that cannot listen, leaving the later ones untried.
    return tiles.listen() && weather.listen() && metar.listen();
}
