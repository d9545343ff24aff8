/*
 * Checks which tile source a map ends up using, depending on how the configured repository
 * answers. Some tests drive TileProviderRepository directly, others a whole GeoMap; they look at
 * the definitions or map types in use, the requests two local servers have recorded and the
 * provider lines in the log. A shared host override sends the built-in definitions to the second
 * server, so it is set before a map or repository is made and put back by the test that lifts it.
 * Init empties both request records, which makes the counts apply to one row.
 */
#include "location/geomap.h"
#include "location/maptype.h"
#include "location/tileproviderrepository.h"
#include "support/loopbackhttpserver.h"
#include "support/mapwindow.h"
#include "support/messagelog.h"
#include "support/testenvironment.h"
#include "support/testmain.h"
#include "utility/settings.h"

#include <QTcpServer>

#include <memory>

namespace {

int providerLines(const MessageLog& log)
{
    // Counting by the common start of the lines lets the tests ask for exactly one line, or none,
    // whatever the reason in it.
    int count = 0;
    for (const QString& line : log.lines())
        count += line.startsWith(QLatin1String("Map tile providers")) ? 1 : 0;
    return count;
}

// A port nobody listens on.
quint16 closedPort()
{
    QTcpServer server;
    // With no port given the system picks a free one. It has to be read before close(), after
    // which serverPort() gives 0.
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

} // namespace

// The tile-provider repository and its built-in stand-in, against loopback
// servers: the repository's own and one standing in for the public tile
// sources of the built-in definitions.
class TestTileProviders : public QObject
{
    Q_OBJECT

private:
    LoopbackHttpServer m_repository;
    LoopbackHttpServer m_sources;
    MapWindow m_maps;
    // Numbers the cache folders so that tiles or definitions stored by an earlier row cannot
    // answer in place of a server.
    int m_folderNumber = 0;

    QString freshFolder()
    {
        return TestEnvironment::cacheFolder() + QStringLiteral("/map/providers%1").arg(++m_folderNumber);
    }

    // A 512 x 512 background map at zoom 2 (2 x 2 tiles) showing the
    // theme type of that index.
    GeoMap* makeMap(const QString& repository, int index)
    {
        return m_maps.createOsmMap(MapWindow::parameter(QStringLiteral("osm.mapping.providersrepository.address"), repository)
                                       + MapWindow::parameter(QStringLiteral("osm.mapping.cache.directory"), freshFolder())
                                       + MapWindow::parameter(QStringLiteral("osm.mapping.highdpi_tiles"), QStringLiteral("true")),
                                   QStringLiteral("activeMapType: supportedMapTypes[%1]").arg(index));
    }

    // The text of the map's own attribution notice.
    static QString notice(const GeoMap* map)
    {
        // Takes the first visible child that has a text property. A map showing no notice gives an
        // empty string, which emptyAddressAsksNothing relies on.
        for (const QQuickItem* item : map->childItems())
            if (item->isVisible() && item->property("text").isValid())
                return item->property("text").toString();
        return QString();
    }

    // Where each way of failing points the repository.
    QString brokenAddress(const QByteArray& kind)
    {
        if (kind == "closed port")
            return QStringLiteral("http://127.0.0.1:%1/osm/").arg(closedPort());
        using Answer = LoopbackHttpServer::Answer;
        static const QHash<QByteArray, Answer> answers = [] {
            auto answer = [](Answer::Kind kind, int status, const QByteArray& body) {
                Answer a;
                a.kind = kind;
                a.status = status;
                a.body = body;
                return a;
            };
            QHash<QByteArray, Answer> out;
            out["404"] = answer(Answer::Normal, 404, "missing");
            out["garbage"] = answer(Answer::Normal, 200, "{\"types\": 5");
            // The length is given because the bytes include zeros, at which a plain C string would
            // end.
            out["not text"] = answer(Answer::Normal, 200, QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11));
            // Well-formed JSON without a usable entry: one type has an ftp address and the other
            // has none.
            out["no usable type"] = answer(Answer::Normal, 200,
                                           "{\"types\": [{\"name\": \"A\", \"url\": \"ftp://elsewhere/%z/%x/%y\"}, {\"name\": \"B\"}]}");
            out["connection dropped"] = answer(Answer::Close, 200, {});
            out["silent"] = answer(Answer::Stall, 200, {});
            // Some bytes every 20 ms: never silent, never done in time.
            Answer trickle = answer(Answer::Normal, 200, QByteArray(4000, ' ') + "{}");
            // The 4002 bytes go out in 401 pieces of up to 10, about 8 s in all, far beyond the
            // 0.5 s the fallback test allows. A limit on silence alone would not catch this.
            trickle.pieceSize = 10;
            trickle.pieceInterval = 20;
            out["trickling"] = trickle;
            return out;
        }();
        // Each kind gets a path of its own, encoded because some names hold spaces: "no usable
        // type" becomes /no%20usable%20type/. The repository is given that folder and asks for
        // maptypes.json in it.
        const QByteArray path = "/" + kind.toPercentEncoding() + "/";
        m_repository.setAnswer(path + "maptypes.json", answers.value(kind));
        return m_repository.url(QString::fromLatin1(path)).toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_repository.listen());
        QVERIFY(m_sources.listen());
        TileProviderRepository::setBuiltInHostOverride(m_sources.url(QStringLiteral("/builtin/")));
        QVERIFY(m_maps.open());
    }

    void cleanupTestCase()
    {
        // The override is pointed at a fixed loopback address instead of being cleared, since
        // without one the built-in definitions name the public hosts.
        TileProviderRepository::setBuiltInHostOverride(QUrl(QStringLiteral("http://127.0.0.1:9/")));
    }

    void init()
    {
        m_repository.clearRequests();
        m_sources.clearRequests();
    }

    // One row per theme, in the themes' order: the public service it uses.
    void builtInSources_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("night");
        QTest::addColumn<QString>("copyright");
        QTest::newRow("Light") << 0 << "tile.openstreetmap.org/" << false << "© OpenStreetMap contributors";
        QTest::newRow("Dark") << 1 << "a.basemaps.cartocdn.com/dark_all/" << true << "© CARTO";
        QTest::newRow("Voyager") << 2 << "a.basemaps.cartocdn.com/rastertiles/voyager/" << false << "© CARTO";
        QTest::newRow("Paper") << 3 << "a.basemaps.cartocdn.com/light_all/" << false << "© CARTO";
        QTest::newRow("Midnight") << 4 << "a.basemaps.cartocdn.com/dark_nolabels/" << true << "© CARTO";
        QTest::newRow("Terrain") << 5 << "a.tile.opentopomap.org/" << false << "© OpenTopoMap";
        QTest::newRow("Satellite") << 6 << "tiles.maps.eox.at/wmts/" << false << "EOX IT Services";
    }

    void builtInSources()
    {
        QFETCH(int, index);
        QFETCH(QString, source);
        QFETCH(bool, night);
        QFETCH(QString, copyright);
        // The override is lifted just long enough to read the real definitions. It is back before
        // the first check, because a failed check returns and the later tests would otherwise use
        // the public hosts.
        TileProviderRepository::setBuiltInHostOverride(QUrl());
        const QList<MapType::Definition> definitions = TileProviderRepository::builtInDefinitions();
        TileProviderRepository::setBuiltInHostOverride(m_sources.url(QStringLiteral("/builtin/")));
        QCOMPARE(definitions.size(), TileProviderRepository::typeCount);
        const MapType::Definition& d = definitions[index];
        QVERIFY2(d.urlTemplate.startsWith(QStringLiteral("https://") + source), qPrintable(d.urlTemplate));
        for (const QString& mark : {QStringLiteral("%z"), QStringLiteral("%x"), QStringLiteral("%y")})
            QVERIFY2(d.urlTemplate.contains(mark), qPrintable(d.urlTemplate));
        // A definition may do without a high-dpi address, but one that is given has to belong to
        // the same service.
        QVERIFY(d.highDpiUrlTemplate.isEmpty() || d.highDpiUrlTemplate.startsWith(QStringLiteral("https://") + source));
        QCOMPARE(d.night, night);
        QVERIFY2(d.copyright.contains(copyright), qPrintable(d.copyright));
        QVERIFY(d.maximumZoomLevel >= 14 && d.maximumZoomLevel <= 20);
    }

    // The reason is a piece of the log line that must also name the address. The 0.5 s in the last
    // two rows comes from setTimeout(500) in the test, so both change together. A file that
    // arrives with status 200 but holds nothing usable counts as not readable.
    void fallback_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("closed port") << QByteArray("closed port") << "not available (Connection refused)";
        QTest::newRow("404") << QByteArray("404") << "not available, status 404";
        QTest::newRow("garbage") << QByteArray("garbage") << "not readable";
        QTest::newRow("not text") << QByteArray("not text") << "not readable";
        QTest::newRow("no usable type") << QByteArray("no usable type") << "not readable";
        QTest::newRow("connection dropped") << QByteArray("connection dropped") << "not available";
        QTest::newRow("silent") << QByteArray("silent") << "did not answer within 0.5 s";
        QTest::newRow("trickling") << QByteArray("trickling") << "did not answer within 0.5 s";
    }

    // Whatever is wrong with the repository, the built-in definitions are
    // used, with one line in the log.
    void fallback()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QString, reason);
        MessageLog log;
        const QString address = brokenAddress(kind);
        TileProviderRepository repository(QUrl(address), freshFolder(), "Navquill 4.10.0");
        repository.setTimeout(500);
        int loaded = 0;
        QList<MapType::Definition> definitions;
        // Connected before load() so that an early signal is not missed. The counter shows that
        // the definitions are delivered once, not just what they are.
        connect(&repository, &TileProviderRepository::loaded, this, [&](const QList<MapType::Definition>& given) {
            ++loaded;
            definitions = given;
        });
        repository.load();
        QTRY_COMPARE_WITH_TIMEOUT(loaded, 1, 3000);
        QVERIFY(repository.usesBuiltIn());
        const QList<MapType::Definition> builtIn = TileProviderRepository::builtInDefinitions();
        QCOMPARE(definitions.size(), builtIn.size());
        for (qsizetype i = 0; i < builtIn.size(); ++i) {
            QCOMPARE(definitions[i].name, builtIn[i].name);
            QCOMPARE(definitions[i].urlTemplate, builtIn[i].urlTemplate);
        }
        QCOMPARE(providerLines(log), 1);
        QVERIFY(log.contains(address, reason));
        QVERIFY(log.contains(address, QStringLiteral("using the built-in ones")));
        // Asked again, the repository is not asked again, nor is it logged.
        const qsizetype asked = m_repository.requests().size();
        repository.load();
        // A second signal or request would come late, so the counts are compared after a pause.
        QTest::qWait(100);
        QCOMPARE(loaded, 1);
        QCOMPARE(providerLines(log), 1);
        QCOMPARE(m_repository.requests().size(), asked);
    }

    // The map itself: the built-in source of the theme's type is asked for
    // tiles, and its notice is the one shown.
    void mapFallsBackToTheBuiltInSource_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<int>("index");
        // An empty value here means that the server delivers no tiles for the row; the test then
        // checks the requests and leaves out the disk cache.
        QTest::addColumn<QByteArray>("tiles");
        QTest::addColumn<QByteArray>("firstTile");
        QTest::newRow("closed port, street") << QByteArray("closed port") << 0 << QByteArray("/builtin/tile.openstreetmap.org")
                                             << QByteArray("/builtin/tile.openstreetmap.org/2/1/1.png");
        QTest::newRow("garbage, dark") << QByteArray("garbage") << 1 << QByteArray("/builtin/a.basemaps.cartocdn.com/dark_all")
                                       << QByteArray("/builtin/a.basemaps.cartocdn.com/dark_all/2/1/1@2x.png");
        // Imagery addresses put the row before the column.
        QTest::newRow("404, imagery") << QByteArray("404") << 6 << QByteArray()
                                      << QByteArray("/builtin/tiles.maps.eox.at/wmts/1.0.0/s2cloudless_3857/default/g/2/1/1.jpg");
    }

    void mapFallsBackToTheBuiltInSource()
    {
        QFETCH(QByteArray, kind);
        QFETCH(int, index);
        QFETCH(QByteArray, tiles);
        QFETCH(QByteArray, firstTile);
        m_sources.serveTiles(tiles.isEmpty() ? QByteArray("/none") : tiles);
        MessageLog log;
        const QString address = brokenAddress(kind);
        std::unique_ptr<GeoMap> map(makeMap(address, index));
        QVERIFY(map);
        // Requests arrive through the event loop, so both counts are waited for. Four is the 2 x 2
        // tiles in view, and firstTile fixes the exact address of one of them.
        QTRY_COMPARE(m_sources.requestCount(firstTile), 1);
        QTRY_COMPARE(m_sources.requestCountWithPrefix("/builtin/"), 4);
        for (const LoopbackHttpServer::Request& r : m_sources.requests())
            QCOMPARE(r.headers.value("user-agent"), QByteArray("Navquill 4.10.0"));
        if (!tiles.isEmpty())
            QTRY_COMPARE(map->diskCacheCount(), 4);
        const QList<MapType::Definition> builtIn = TileProviderRepository::builtInDefinitions();
        QCOMPARE(map->activeMapType()->name(), builtIn[index].name);
        QCOMPARE(notice(map.get()), builtIn[index].copyright);
        // Moving the map asks the repository no more and logs no more.
        const qsizetype asked = m_repository.requests().size();
        map->pan(300, 0);
        QTest::qWait(300);
        QCOMPARE(m_repository.requests().size(), asked);
        QCOMPARE(providerLines(log), 1);
    }

    // A repository that answers well wins: its addresses are used, and the
    // built-in source is asked for nothing.
    void workingRepositoryWins()
    {
        m_repository.serveTiles("/osm/street");
        // The addresses are relative and resolved against the folder of maptypes.json, so street/
        // becomes /osm/street/. The day entry takes position 0 and the night entry position 1; the
        // file has no match for position 5, which keeps its built-in type.
        m_repository.setAnswer("/osm/maptypes.json", 200, "{\"types\": [\n"
"    {\"name\": \"Maker street\", \"style\": \"StreetMap\", \"url\": \"street/%z/%x/%y.png\", \"copyright\": \"Maker tiles\"},\n"
"    {\"name\": \"Maker dark\", \"style\": \"StreetMap\", \"night\": true, \"url\": \"dark/%z/%x/%y.png\"}]}",
                               "application/json");
        MessageLog log;
        std::unique_ptr<GeoMap> map(makeMap(m_repository.url(QStringLiteral("/osm/")).toString(), 0));
        QVERIFY(map);
        QTRY_COMPARE(map->diskCacheCount(), 4);
        QCOMPARE(m_repository.requestCount("/osm/maptypes.json"), 1);
        QCOMPARE(m_repository.requestCountWithPrefix("/osm/street/2/"), 4);
        QCOMPARE(map->activeMapType()->name(), QStringLiteral("Maker street"));
        QCOMPARE(notice(map.get()), QStringLiteral("Maker tiles"));
        QCOMPARE(map->mapTypes()[1]->name(), QStringLiteral("Maker dark"));
        // Types the file does not name come from the built-in list.
        const QList<MapType::Definition> builtIn = TileProviderRepository::builtInDefinitions();
        QCOMPARE(map->mapTypes()[5]->name(), builtIn[5].name);
        QCOMPARE(map->mapTypes()[5]->copyright(), builtIn[5].copyright);
        // A pause gives a stray request time to reach the server before its absence is checked.
        QTest::qWait(200);
        QCOMPARE(m_sources.requests().size(), 0);
        QCOMPARE(providerLines(log), 0);
    }

    // An empty address is the way to have no background: nothing is asked
    // of the repository or of any tile source, and nothing is logged.
    void emptyAddressAsksNothing()
    {
        // The setting is emptied along with the map's parameter, so neither gives the map an
        // address.
        const QString setting = QStringLiteral("map/tileProvidersUrl");
        const QString before = Settings::getString(setting);
        Settings::setString(setting, QString());
        MessageLog log;
        std::unique_ptr<GeoMap> map(makeMap(QString(), 0));
        QVERIFY(map);
        QTest::qWait(400);
        // Put back before the comparisons, since a failed one returns at once and would leave the
        // setting empty.
        Settings::setString(setting, before);
        QCOMPARE(m_sources.requests().size(), 0);
        QCOMPARE(m_repository.requests().size(), 0);
        QCOMPARE(providerLines(log), 0);
        QCOMPARE(notice(map.get()), QString());
    }
};

NAVQUILL_TEST_MAIN(TestTileProviders)

#include "tst_tileproviders.moc"
