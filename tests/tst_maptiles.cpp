/*
 * Drives real map objects and the disk cache in a test process and judges them mainly by what a
 * local HTTP server has recorded: which tiles were asked for, how often, and with which headers.
 * One server and one map window serve the whole run, while init() restores ordinary tile answers
 * and empties the request log before each test. Maps built by makeMap() take their tiles from that
 * server and keep them in a folder the test passes in, so two maps share a cache only when they
 * get the same folder. Network and rendering work needs the event loop, so checks either poll with
 * QTRY_ macros or wait through settle().
 */
#include "location/geomap.h"
#include "location/locationmodule.h"
#include "location/tilediskcache.h"
#include "location/tileproviderrepository.h"
#include "support/loopbackhttpserver.h"
#include "support/mapwindow.h"
#include "support/testenvironment.h"
#include "support/testmain.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>

#include <memory>

namespace {
// Global because a Qt message handler is a plain function pointer and has no object to store into.
QStringList g_messages;

// Messages are only stored, not passed on to the previous handler, so they don't appear in the
// test output while this one is installed.
void collectMessages(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages.append(message);
}
} // namespace

// Tile requests of a map against a loopback tile server.
class TestMapTiles : public QObject
{
    Q_OBJECT

private:
    // Declared before the window, hence destroyed after it: the maps' window is gone before the
    // server they talk to.
    LoopbackHttpServer m_server;
    MapWindow m_maps;
    int m_folderNumber = 0;

    // Returns a path not handed out before in this run (test1, test2, ...), so cached tiles of one
    // test can't answer for another. A test that wants two maps on one cache keeps the string and
    // passes it twice.
    QString freshFolder()
    {
        return TestEnvironment::cacheFolder() + QStringLiteral("/map/test%1").arg(++m_folderNumber);
    }

    // A 512 x 512 map at zoom 2 on the equator shows 2 x 2 tiles.
    GeoMap* makeMap(const QString& folder, const QString& extra = QString(), const QString& parameters = QString())
    {
        // The query string makes requests to the custom host recognizable: tests match it in full
        // paths, and badTiles() looks for it in log messages.
        const QString tiles = m_server.url(QStringLiteral("/tiles/%z/%x/%y.png?appid=0123")).toString();
        // The custom host is the last of the supported types, so the map starts on it. The text in
        // extra lands in the same Map element, after that binding. Callers own the returned map
        // and hold it in a unique_ptr.
        return m_maps.createOsmMap(MapWindow::parameter(QStringLiteral("osm.mapping.custom.host"), tiles)
                                       + MapWindow::parameter(QStringLiteral("osm.mapping.cache.directory"), folder)
                                       + MapWindow::parameter(QStringLiteral("osm.useragent"), QStringLiteral("Navquill 4.10.0"))
                                       + parameters,
                                   QStringLiteral("activeMapType: supportedMapTypes[supportedMapTypes.length - 1]\n") + extra);
    }

    // Waits a fixed time with the event loop running. A QTRY_ check stops as soon as its condition
    // holds, so it can't show that nothing further happens; this wait followed by a plain
    // comparison can.
    bool settle(int milliseconds = 300)
    {
        QTest::qWait(milliseconds);
        return true;
    }

private slots:
    void initTestCase()
    {
        // If a check fails here, Qt Test runs none of the test functions, which would otherwise
        // all time out.
        QVERIFY(m_server.listen());
        m_server.serveTiles("/tiles");
        QVERIFY(m_maps.open());
    }

    // Runs before each test function and each data row. Some tests leave the server stalling, so
    // the normal answers have to be set again and not just the log cleared.
    void init()
    {
        m_server.serveTiles("/tiles");
        m_server.clearRequests();
    }

    // Zoom 2 is a world of 1024 pixels in 4 x 4 tiles. A centred view of 512 pixels spans 256 to
    // 768, which is columns 1 and 2 and rows 1 and 2.
    void requestsVisibleTilesOnce()
    {
        const QString folder = freshFolder();
        std::unique_ptr<GeoMap> map(makeMap(folder));
        QVERIFY(map);
        QTRY_COMPARE(m_server.requestCountWithPrefix("/tiles/"), 4);
        settle();
        QCOMPARE(m_server.requestCountWithPrefix("/tiles/"), 4);
        // A total of four could still hide one tile fetched twice and another left out, so each
        // address is counted on its own.
        for (const char* tile : {"/tiles/2/1/1.png", "/tiles/2/2/1.png", "/tiles/2/1/2.png", "/tiles/2/2/2.png"})
            QCOMPARE(m_server.requestCount(tile + QByteArray("?appid=0123")), 1);
        for (const LoopbackHttpServer::Request& r : m_server.requests())
            QCOMPARE(r.headers.value("user-agent"), QByteArray("Navquill 4.10.0"));
        // Polled, because the server logs a request before the map has received and stored the
        // answer.
        QTRY_COMPARE(map->diskCacheCount(), 4);
        // Moving within the same tiles asks for nothing more.
        map->pan(10, 10);
        // The two pans cancel out with no wait between them; settle() then gives any extra request
        // time to show up.
        map->pan(-10, -10);
        settle();
        QCOMPARE(m_server.requestCountWithPrefix("/tiles/"), 4);
    }

    // Half the diagonal of the view is about 362 pixels, so the diamond holds points with |x| +
    // |y| up to 362 from the centre. A corner tile comes no nearer than (256, 256), a sum of 512,
    // and is missed; an edge tile such as 0/1 reaches (256, 0) and is needed. That leaves 16 - 4 =
    // 12.
    void rotatedViewRequestsOnlyTheTilesItCovers()
    {
        // Turned by 45 degrees the view is a diamond over 4 x 4 tiles that
        // misses the four corner ones.
        std::unique_ptr<GeoMap> map(makeMap(freshFolder(), QStringLiteral("bearing: 45")));
        QTRY_COMPARE(m_server.requestCountWithPrefix("/tiles/"), 12);
        settle();
        QCOMPARE(m_server.requestCountWithPrefix("/tiles/"), 12);
        for (const char* corner : {"/tiles/2/0/0.png", "/tiles/2/3/0.png", "/tiles/2/0/3.png", "/tiles/2/3/3.png"})
            QCOMPARE(m_server.requestCount(corner + QByteArray("?appid=0123")), 0);
    }

    void parentTileStandsInWhileTheTileLoads()
    {
        std::unique_ptr<GeoMap> map(makeMap(freshFolder()));
        // The parents must have arrived before the zoom changes, or there would be nothing to draw
        // in place of the children.
        QTRY_COMPARE(map->diskCacheCount(), 4);
        LoopbackHttpServer::Answer stall;
        stall.kind = LoopbackHttpServer::Answer::Stall;
        // At zoom 3 the world is 2048 pixels wide and the view spans 768 to 1280, hence columns
        // and rows 3 and 4. They are stalled before the zoom change so that none can load first.
        const QList<QByteArray> children{"/tiles/3/3/3.png", "/tiles/3/4/3.png", "/tiles/3/3/4.png", "/tiles/3/4/4.png"};
        for (const QByteArray& path : children)
            m_server.setAnswer(path, stall);
        map->setZoomLevel(3);
        QTRY_COMPARE(m_server.requestCountWithPrefix("/tiles/3/"), 4);
        QTest::qWait(100);
        // (128, 128) lies in tile 3/3/3, whose parent 2/1/1 is drawn scaled up.
        const QImage frame = m_maps.window()->grabWindow();
        // The hue for tile 2/1/1 comes to 47 + 89 + 62 = 198.
        const QColor expected = QColor::fromHsv((1 * 47 + 1 * 89 + 2 * 31) % 360, 120, 230);
        const QColor drawn = frame.pixelColor(128, 128);
        // Removed before the check, since a failing QVERIFY2 returns at once and would leave these
        // stalls to later tests.
        for (const QByteArray& path : children)
            m_server.removeAnswer(path);
        // Two steps of tolerance per channel absorb rounding from scaling and colour conversion.
        QVERIFY2(std::abs(drawn.red() - expected.red()) <= 2 && std::abs(drawn.green() - expected.green()) <= 2
                     && std::abs(drawn.blue() - expected.blue()) <= 2,
                 qPrintable(drawn.name() + QLatin1Char(' ') + expected.name()));
    }

    void diskCacheDropsTheLeastRecentlyUsed()
    {
        const QString folder = freshFolder();
        const TileKey a{1, 3, 1, 1}, b{1, 3, 1, 2}, c{1, 3, 1, 3};
        {
            // Room for two entries, so the third store has to drop one.
            TileDiskCache cache(folder, 2);
            cache.store(a, "a");
            QTest::qWait(20); // distinct modification times
            cache.store(b, "b");
            QTest::qWait(20);
            // Loading counts as use. Without it a would be the oldest entry and c would push out a
            // instead of b.
            QCOMPARE(cache.load(a), QByteArray("a")); // a is now the newer one
            QTest::qWait(20);
            cache.store(c, "c");
            QVERIFY(cache.contains(a));
            QVERIFY(!cache.contains(b));
            QVERIFY(cache.contains(c));
        }
        // A new cache on the folder keeps the order: b was dropped, a is older than c.
        TileDiskCache again(folder, 1);
        // The folder still holds a and c. Opening it with a limit of one already trims it, without
        // a store.
        QCOMPARE(again.count(), 1);
        QVERIFY(again.contains(c));
        // No partly written file may be left behind.
        QVERIFY(QDir(folder).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());
    }

    void diskCacheIsReusedByANewMap()
    {
        const QString folder = freshFolder();
        {
            std::unique_ptr<GeoMap> map(makeMap(folder));
            // The first map has to finish storing before it is destroyed, or the second would
            // rightly fetch the missing tiles.
            QTRY_COMPARE(map->diskCacheCount(), 4);
        }
        // Cleared after the first map is gone, so the count below belongs to the second alone.
        m_server.clearRequests();
        std::unique_ptr<GeoMap> again(makeMap(folder));
        settle();
        QCOMPARE(m_server.requestCountWithPrefix("/tiles/"), 0);
        QCOMPARE(again->diskCacheCount(), 4);
    }

    void diskCacheSizeIsBound()
    {
        const QString folder = freshFolder();
        // With the unitary strategy the size is a number of tiles, not bytes: four are fetched and
        // three may stay.
        std::unique_ptr<GeoMap> map(makeMap(folder, QString(),
            QStringLiteral("PluginParameter { name: \"osm.mapping.cache.disk.cost_strategy\"; value: \"unitary\" }\n"
"                              PluginParameter { name: \"osm.mapping.cache.disk.size\"; value: \"3\" }")));
        QTRY_COMPARE(m_server.requestCountWithPrefix("/tiles/"), 4);
        settle();
        QCOMPARE(map->diskCacheCount(), 3);
        // The files are counted too, so the limit holds in the folder and not just in the cache's
        // own count.
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.tile")}, QDir::Files).size(), 3);
    }

    void requestsAreCancelledWhenTheViewMoves()
    {
        // Stalled answers keep the requests open, so the pending count can't drop merely because
        // tiles arrived.
        m_server.serveTiles("/tiles", LoopbackHttpServer::Answer::Stall);
        std::unique_ptr<GeoMap> map(makeMap(freshFolder()));
        QTRY_COMPARE(m_server.requestCountWithPrefix("/tiles/2/"), 4);
        QCOMPARE(map->pendingTileCount(), 4);
        map->setZoomLevel(5); // another zoom: none of the four stays in view
        settle();
        // Four and not eight: the zoom 2 requests were given up when the zoom 5 ones were queued.
        QCOMPARE(map->pendingTileCount(), 4);
        QTRY_COMPARE(m_server.requestCountWithPrefix("/tiles/5/"), 4);
    }

    void noRequestAfterTheMapIsDestroyed()
    {
        m_server.serveTiles("/tiles", LoopbackHttpServer::Answer::Stall);
        std::unique_ptr<GeoMap> map(makeMap(freshFolder()));
        QTRY_COMPARE(m_server.requestCountWithPrefix("/tiles/"), 4);
        map.reset();
        // Ordinary answers are back while the log is kept, so any request sent after the
        // destruction would raise the count above four.
        m_server.serveTiles("/tiles");
        settle();
        QCOMPARE(m_server.requestCountWithPrefix("/tiles/"), 4);
    }

    void badTiles_data()
    {
        // The enum travels as an int, which needs no meta type registration; badTiles() converts
        // it back.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not an image") << int(LoopbackHttpServer::Answer::Normal) << 200 << QByteArray("<html>no</html>");
        QTest::newRow("404") << int(LoopbackHttpServer::Answer::Normal) << 404 << QByteArray("gone");
        QTest::newRow("closed") << int(LoopbackHttpServer::Answer::Close) << 200 << QByteArray();
    }

    void badTiles()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        LoopbackHttpServer::Answer answer;
        answer.kind = LoopbackHttpServer::Answer::Kind(kind);
        answer.status = status;
        answer.body = body;
        const QByteArray path = "/tiles/2/1/1.png";
        // One of the four visible tiles is bad. The other three load normally, which is why the
        // disk cache ends at three.
        m_server.setAnswer(path, answer);
        // Messages of the previous row would otherwise be checked again.
        g_messages.clear();
        QtMessageHandler previous = qInstallMessageHandler(collectMessages);
        std::unique_ptr<GeoMap> map(makeMap(freshFolder()));
        QTRY_VERIFY(m_server.requestCountWithPrefix("/tiles/") >= 4);
        // Camera changes that keep the tile in view retry it once at most.
        for (int i = 0; i < 6; ++i) {
            // Zoom 2.01 is still drawn from the zoom 2 tiles, so the camera changes without the
            // bad tile leaving the view.
            map->setZoomLevel(2.01);
            settle(60);
            map->setZoomLevel(2);
            settle(60);
        }
        // Put back ahead of the checks that follow, as a failing one returns from the function.
        qInstallMessageHandler(previous);
        m_server.removeAnswer(path);
        // Two attempts; the network layer itself sends a request again once
        // when the connection drops before any answer.
        const int attempts = kind == int(LoopbackHttpServer::Answer::Close) ? 4 : 2;
        QVERIFY(m_server.requestCount(path + "?appid=0123") <= attempts);
        QCOMPARE(map->diskCacheCount(), 3);
        // Neither the server's address nor the query of the tile URL may show up in log output
        // when a tile fails.
        for (const QString& message : std::as_const(g_messages)) {
            QVERIFY2(!message.contains(QLatin1String("127.0.0.1")), qPrintable(message));
            QVERIFY2(!message.contains(QLatin1String("appid")), qPrintable(message));
        }
    }

    void providerRepository()
    {
        // arg() replaces numbered markers only, so %1 is filled in while %z, %x and %y stay for
        // the map to expand.
        const QByteArray definitions = QStringLiteral("{\"types\": [\n"
"            {\"name\": \"Street\", \"style\": \"StreetMap\", \"url\": \"%1\", \"copyright\": \"Test tiles\"},\n"
"            {\"name\": \"Night\", \"style\": \"StreetMap\", \"night\": true, \"url\": \"ftp://elsewhere/%z/%x/%y\"}]}")
                                           .arg(m_server.url(QStringLiteral("/tiles/%z/%x/%y.png")).toString())
                                           .toUtf8();
        m_server.setAnswer("/osm/maptypes.json", 200, definitions, "application/json");
        const QString folder = freshFolder();
        const QString parameter = QStringLiteral("PluginParameter { name: \"osm.mapping.providersrepository.address\"; value: \"%1\" }")
                                      .arg(m_server.url(QStringLiteral("/osm/")).toString());
        // makeMap() already binds activeMapType, and QML rejects a second binding of a property in
        // one element. The handler assigns it after creation instead.
        std::unique_ptr<GeoMap> map(makeMap(folder, QStringLiteral("Component.onCompleted: activeMapType = supportedMapTypes[0]"), parameter));
        QCOMPARE(map->mapTypes().size(), 8); // seven theme types and the custom one
        // This address has no query, so the request can only stem from the fetched definition and
        // not from the custom host.
        QTRY_COMPARE(m_server.requestCount("/tiles/2/1/1.png"), 1);
        QCOMPARE(m_server.requestCount("/osm/maptypes.json"), 1);
        QCOMPARE(map->mapTypes()[0]->name(), QStringLiteral("Street"));
        QVERIFY(map->mapTypes()[1]->night());
        QVERIFY(map->mapTypes()[1]->definition().urlTemplate.isEmpty()); // not http(s)
        QVERIFY(QFile::exists(folder + QStringLiteral("/providers/maptypes.json")));
        // A second map of the run reads the kept copy.
        std::unique_ptr<GeoMap> again(makeMap(folder, QStringLiteral("Component.onCompleted: activeMapType = supportedMapTypes[0]"), parameter));
        settle();
        // The log was not cleared, so one is the total for both maps.
        QCOMPARE(m_server.requestCount("/osm/maptypes.json"), 1);
        QCOMPARE(again->mapTypes()[0]->name(), QStringLiteral("Street"));
    }

    // An address that can't be used gives an empty template; the definition itself stays in the
    // list, which the size check in providerAddresses() relies on.
    void providerAddresses_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        const QString base = QStringLiteral("http://127.0.0.1:8/osm/");
        QTest::newRow("absolute") << "https://tiles.test/%z/%x/%y.png" << "https://tiles.test/%z/%x/%y.png";
        QTest::newRow("relative keeps its placeholders") << "street/%z/%x/%y.png" << base + "street/%z/%x/%y.png";
        QTest::newRow("not http") << "ftp://elsewhere/%z/%x/%y" << "";
        // A path starting with a slash is refused rather than resolved against the host of the
        // base address.
        QTest::newRow("rooted path") << "/street/%z/%x/%y.png" << "";
        QTest::newRow("none") << "" << "";
    }

    void providerAddresses()
    {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        QJsonObject type{{QStringLiteral("name"), QStringLiteral("A")}, {QStringLiteral("url"), given}};
        const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("types"), QJsonArray{type}}}).toJson();
        // Parsing is called directly with a base address, so no server takes part.
        const QList<MapType::Definition> definitions = TileProviderRepository::parse(json, QStringLiteral("http://127.0.0.1:8/osm/"));
        QCOMPARE(definitions.size(), 1);
        QCOMPARE(definitions[0].urlTemplate, expected);
    }

    void overlayFetchesNothing()
    {
        std::unique_ptr<GeoMap> map(m_maps.create(QStringLiteral("\n"
"import QtQuick\n"
"import Navquill.Location\n"
"Map { width: 512; height: 512; color: \"transparent\"; plugin: Plugin { name: \"itemsoverlay\" } }")));
        QVERIFY(map);
        settle();
        // Counts requests of any kind, not just tiles. The map must still offer one type and
        // report itself ready.
        QCOMPARE(m_server.requests().size(), 0);
        QCOMPARE(map->mapTypes().size(), 1);
        QVERIFY(map->mapReady());
    }
};

// The moc include after it is needed because a class with Q_OBJECT is declared in a source file.
NAVQUILL_TEST_MAIN(TestMapTiles)

#include "tst_maptiles.moc"
