// Draws a map with tiles from a loopback server, thousands of markers from a
// model and hundreds of lines, pans and zooms it, and prints frame times,
// the time to create the markers and the memory in use.
//
//   bench_map [--quick] [--seconds N] [--frames N] [--items N] [--lines N] [--motion pan|zoom|both] [--layer] [--grab FILE.png]
//
// Offscreen it uses the software renderer; under Xvfb (QT_QPA_PLATFORM=xcb)
// Mesa's OpenGL.

#include "framestatistics.h"
#include "quickmode.h"
#include "location/geomap.h"
#include "location/locationmodule.h"
#include "location/mapitemview.h"
#include "location/tileproviderrepository.h"
#include "support/loopbackhttpserver.h"
#include "support/networkguard.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGeoCoordinate>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QRandomGenerator>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Lays a transparent map with markers and lines over a map with tiles and measures the time
// between frames while both move. The scene below is written to a temporary folder and loaded from
// there; its inputs, such as the tile address, are context properties that must be set before
// loading. main() then hands each item view a RowsModel, whose role names are the names the
// delegates read. Once measuring starts, each swapped frame moves the overlay and asks for the
// next frame, and the tile map follows through its bindings. The movement ends at the time limit
// or at the frame limit, whichever comes first.
const char* scene = R"(
import QtQuick
import QtPositioning
import Navquill.Location

Item {
    id: root
    width: 1280; height: 800
    property alias overlay: overlay
    property alias markers: markers
    property alias lines: lines

    Map {
        id: background
        anchors.fill: parent
        plugin: Plugin {
            name: "osm"
            PluginParameter { name: "osm.mapping.custom.host"; value: tileUrl }
            PluginParameter { name: "osm.mapping.providersrepository.address"; value: providersUrl }
            PluginParameter { name: "osm.mapping.cache.directory"; value: cacheFolder }
        }
        activeMapType: supportedMapTypes[supportedMapTypes.length - 1]
        center: overlay.center
        zoomLevel: overlay.zoomLevel
        bearing: overlay.bearing
    }

    Map {
        id: overlay
        anchors.fill: parent
        color: "transparent"
        copyrightsVisible: false
        plugin: Plugin { name: "itemsoverlay" }
        layer.enabled: layered
        center: QtPositioning.coordinate(0, 180)
        zoomLevel: 4
        minimumZoomLevel: 3
        maximumZoomLevel: 18

        MapItemView {
            id: lines
            delegate: MapPolyline {
                line.width: 3
                line.color: role_color
                referenceSurface: QLocation.ReferenceSurface.Globe
                path: role_path
            }
        }
        MapItemView {
            id: markers
            delegate: MapQuickItem {
                coordinate: role_position
                anchorPoint: Qt.point(4, 4)
                sourceItem: Rectangle { width: 8; height: 8; radius: 4; color: "#c03030"; border.color: "white" }
            }
        }
    }
}
)";

// A flat, read-only model over a fixed list of rows. The keys of a row are its role names, so a
// delegate reads the key "role_position" under that very name. Rows never change after
// construction, so no change signals are needed.
class RowsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    RowsModel(QList<QVariantHash> rows, QObject* parent = nullptr)
        : QAbstractListModel(parent)
        , m_rows(std::move(rows))
    {
        int role = Qt::UserRole;
        // The first row alone decides the roles, so all rows need the same keys; an empty list
        // gives no roles. The numbers follow the hash's arbitrary order, which does no harm
        // because QML looks roles up by name. It reads m_rows because the parameter has been moved
        // from.
        for (const QString& name : m_rows.value(0).keys())
            m_roles.insert(role++, name.toUtf8());
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Goes from role number to name to value. value() answers an unknown role or a row out of
        // range with an invalid QVariant instead of failing.
        return m_rows.value(index.row()).value(QString::fromUtf8(m_roles.value(role)));
    }
    QHash<int, QByteArray> roleNames() const override { return m_roles; }

private:
    QList<QVariantHash> m_rows;
    QHash<int, QByteArray> m_roles;
};

} // namespace

int main(int argc, char** argv)
{
    // The basic loop renders on the GUI thread, so frame times include the scene's own work on
    // that thread. It must be chosen before the first window exists.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Comes before the parser, which knows no --quick option and would end the program on it, and
    // whose defaults depend on the result.
    const bool quick = QuickMode::take(argc, argv);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Navquill"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NAVQUILL_VERSION));
    NetworkGuard* guard = NetworkGuard::install();
    // The repository below has no file: its built-in stand-in stays on loopback.
    TileProviderRepository::setBuiltInHostOverride(QUrl(QStringLiteral("http://127.0.0.1:9/")));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"seconds", "Length of the measured movement.", "N", quick ? "0.3" : "5"});
    parser.addOption({"frames", "Stop after this many frames (0: no limit); for instruction counts.", "N", "0"});
    parser.addOption({"items", "Markers drawn through the item view.", "N", quick ? "200" : "5000"});
    parser.addOption({"lines", "Lines drawn through the item view.", "N", quick ? "20" : "500"});
    parser.addOption({"grab", "Save one frame of the whole view.", "FILE.png"});
    parser.addOption({"layer", "Draw the overlay map into an offscreen layer."});
    parser.addOption({"motion", "pan, zoom or both (by turns of a second).", "KIND", "both"});
    parser.process(app);
    const int itemCount = parser.value("items").toInt();
    const int lineCount = parser.value("lines").toInt();
    const double seconds = parser.value("seconds").toDouble();
    const int frameLimit = parser.value("frames").toInt();
    const QString motion = parser.value("motion");

    LoopbackHttpServer server;
    if (!server.listen())
        return 1;
    server.serveTiles("/tiles");
    // Holds the tile cache as well as the scene file, so each run starts with no tiles on disk.
    QTemporaryDir cache;

    // The scene imports Navquill.Location, so the types must be registered before it is loaded.
    LocationModule::registerTypes();
    QQuickView view;
    view.rootContext()->setContextProperty("tileUrl", server.url("/tiles/%z/%x/%y.png").toString());
    view.rootContext()->setContextProperty("providersUrl", server.url("/osm/").toString());
    view.rootContext()->setContextProperty("cacheFolder", cache.path());
    view.rootContext()->setContextProperty("layered", parser.isSet("layer"));
    QFile sceneFile(cache.path() + "/scene.qml");
    if (!sceneFile.open(QIODevice::WriteOnly) || sceneFile.write(scene) < 0)
        return 1;
    // Closing writes out what is still buffered; the engine reads the file by its name next.
    sceneFile.close();
    view.setSource(QUrl::fromLocalFile(sceneFile.fileName()));
    // A local file is loaded before setSource() returns, so the status is already final. An error
    // in the scene ends the run here, before the root object is used.
    if (view.status() != QQuickView::Ready)
        return 1;
    view.show();

    // Rows spread over the area around the antimeridian the view shows.
    QRandomGenerator generator(7);
    // The fixed seed above repeats the same positions on each run; low is included, high is not.
    auto between = [&](double low, double high) { return low + generator.generateDouble() * (high - low); };
    QList<QVariantHash> markerRows, lineRows;
    // Longitudes are drawn from 140 to 220 and wrapped: 200 becomes 380, then 20 after fmod() and
    // -160 in the end. The key must match the role name in the scene's delegate.
    for (int i = 0; i < itemCount; ++i)
        markerRows.append({{"role_position", QVariant::fromValue(QGeoCoordinate(between(-25, 25),
                                                                               std::fmod(140 + between(0, 80) + 180, 360) - 180))}});
    for (int i = 0; i < lineCount; ++i) {
        QVariantList path;
        // A line has four points, each 1 to 6 degrees east of the one before. The longitude is
        // kept unwrapped while it grows, up to 218 at most, and is wrapped only when a point is
        // stored.
        double lat = between(-25, 25), lon = 150 + between(0, 50);
        for (int k = 0; k < 4; ++k) {
            path.append(QVariant::fromValue(QGeoCoordinate(lat, std::fmod(lon + 180, 360) - 180)));
            lat += between(-3, 3);
            lon += between(1, 6);
        }
        lineRows.append({{"role_path", path}, {"role_color", QColor::fromHsv(i * 37 % 360, 200, 180)}});
    }
    RowsModel markerModel(markerRows), lineModel(lineRows);

    QObject* root = view.rootObject();
    // The items are reached through the aliases on the scene's root. An alias renamed there gives
    // a null pointer here.
    auto* overlay = root->property("overlay").value<GeoMap*>();
    auto* markers = root->property("markers").value<MapItemView*>();
    auto* lines = root->property("lines").value<MapItemView*>();

    QElapsedTimer clock;
    clock.start();
    // The time covers what setModel() does before it returns, for the markers only; the lines get
    // their model after the clock is read.
    markers->setModel(QVariant::fromValue<QObject*>(&markerModel));
    const double createMs = clock.nsecsElapsed() / 1e6;
    lines->setModel(QVariant::fromValue<QObject*>(&lineModel));

    // Let the first tiles arrive.
    QElapsedTimer warm;
    warm.start();
    // Waits the whole time even if the tiles come sooner. Frames swapped meanwhile are not
    // recorded, since the handler is connected later.
    while (warm.elapsed() < QuickMode::pick(1500, 200))
        app.processEvents(QEventLoop::AllEvents, 20);

    // Done before measuring, so that grabbing and saving do not lengthen a measured frame.
    if (parser.isSet("grab")) {
        const QImage frame = view.grabWindow();
        if (!frame.save(parser.value("grab")))
            std::fprintf(stderr, "cannot save %s\n", qPrintable(parser.value("grab")));
    }

    QList<double> frames;
    QElapsedTimer frameClock;
    // -1 means no swap has been seen. The first swap only sets the start, so four swaps give three
    // frame times.
    qint64 last = -1;
    int step = 0;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        const qint64 now = frameClock.nsecsElapsed();
        if (last >= 0)
            frames.append((now - last) / 1e6);
        last = now;
        ++step;
        // Counting stops before the event loop is told to quit, so that the shutdown stays out of
        // it. Returning here also leaves out the next move and update.
        if (frameLimit > 0 && frames.size() >= frameLimit) {
            FrameStatistics::stopCounting();
            QCoreApplication::quit();
            return;
        }
        // Pan steadily, zoom in and out between 3.5 and 5.5.
        const bool zooming = motion == QLatin1String("zoom") || (motion == QLatin1String("both") && (frameClock.elapsed() / 1000) % 2);
        // With "both", even seconds pan and odd ones zoom; a kind that is neither "zoom" nor
        // "both" pans. One zoom cycle takes about 251 frames, and step also advances while
        // panning, so each zoom turn joins the curve further on. Panning changes its vertical
        // direction every 60 frames.
        if (zooming)
            overlay->setZoomLevel(4.5 + std::sin(step / 40.0));
        else
            overlay->pan(4, (step / 60) % 2 ? 2 : -2);
        // Asks for the next frame even if the move changed nothing visible; without a further swap
        // this handler would not run again.
        view.update();
    });
    FrameStatistics::startCounting();
    frameClock.start();
    // A first small move brings about the first swap; from there the handler keeps the movement
    // going.
    overlay->pan(1, 0);
    // The time limit holds with --frames too, so a slow run may end before it reaches its number
    // of frames.
    QTimer::singleShot(int(seconds * 1000), &app, &QCoreApplication::quit);
    app.exec();

    const char* api = "unknown";
    // Tells which renderer was really used, since the figures of different ones do not compare.
    switch (view.rendererInterface()->graphicsApi()) {
    case QSGRendererInterface::Software: api = "software"; break;
    case QSGRendererInterface::OpenGL: api = "OpenGL"; break;
    case QSGRendererInterface::Vulkan: api = "Vulkan"; break;
    default: break;
    }
    std::printf("renderer: %s\n", api);
    std::printf("markers: %d, lines: %d, delegates of the markers created in %.1f ms\n", itemCount, lineCount, createMs);
    std::printf("frames: %lld, median %.2f ms, 95th percentile %.2f ms\n", (long long)frames.size(),
                FrameStatistics::percentile(frames, 0.5), FrameStatistics::percentile(frames, 0.95));
    std::printf("tile requests: %d, memory in use: %.1f MB\n", int(server.requests().size()), FrameStatistics::residentKilobytes() / 1024.0);
    // Checked after the results are printed: a request that left loopback fails the run but does
    // not hide its figures.
    if (!guard->violations().isEmpty()) {
        std::fprintf(stderr, "requests to non-loopback hosts: %s\n", qPrintable(guard->violations().join(", ")));
        return 1;
    }
    return 0;
}

#include "bench_map.moc"
