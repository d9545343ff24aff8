// The main window's map over a store of a busy region: generates the store,
// saves it as the private profile's database file, starts as the program
// does on that profile (the splash loads the file), adds a 30-waypoint plan
// and, at zoom 8, 9 and 10, drags the map through the window's input,
// stopping every second so that the layers refilter. A frame is the time
// from posting one drag step to the swap that shows it.
//
//   bench_mapview [--quick] [--seconds N] [--zooms 8,9,10] [--supersampling on|off|both] [--grab FILE.png]
//
// Software renderer; offscreen unless QT_QPA_PLATFORM says otherwise (xcb
// under Xvfb). Tiles come from a loopback server.

#include "framestatistics.h"
#include "mapviewworld.h"
#include "quickmode.h"

#include "app/application.h"
#include "app/wiring.h"
#include "database/database.h"
#include "flightplan/flightplan.h"
#include "location/geomap.h"
#include "location/mapitem.h"
#include "location/mapitemview.h"
#include "support/loopbackhttpserver.h"
#include "support/networkguard.h"
#include "support/testenvironment.h"
#include "utility/settings.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

QElapsedTimer s_clock;

double now()
{
    return s_clock.nsecsElapsed() / 1e6;
}

// Runs the event loop until the condition holds; false after the time limit.
bool waitFor(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void spin(int milliseconds)
{
    waitFor([] { return false; }, milliseconds);
}

QString layerName(const QQuickItem* item)
{
    if (!item->objectName().isEmpty())
        return item->objectName();
    QString name = QString::fromLatin1(item->metaObject()->className());
    return name.left(name.indexOf(QLatin1String("_QML")));
}

// Delegates of a layer and of the views it nests.
int delegateCount(const QQuickItem* item)
{
    int count = 0;
    if (const auto* view = qobject_cast<const MapItemView*>(item))
        count += view->count();
    for (const QQuickItem* child : item->childItems())
        if (qobject_cast<const MapItemView*>(child))
            count += delegateCount(child);
    return count;
}

QString delegatesPerLayer(const QQuickItem* layers)
{
    QStringList parts;
    for (const QQuickItem* child : layers->childItems()) {
        if (qobject_cast<const MapItemView*>(child))
            parts.append(QStringLiteral("%1 %2").arg(layerName(child)).arg(delegateCount(child)));
        else if (qobject_cast<const MapItem*>(child))
            parts.append(QStringLiteral("%1 %2").arg(layerName(child)).arg(child->isVisible() ? 1 : 0));
    }
    return parts.join(QStringLiteral(", "));
}

struct ZoomFigures
{
    QList<double> dragging;
    double afterStop = 0; // the first frame after the refilter
    double settling = 0;  // the longest frame after it until no delegate is pending
    double settled = 0;   // from the refilter until then
    int missed = 0; // steps that showed no frame within the limit
};

class DragRun
{
public:
    DragRun(QQuickWindow* window, QQuickItem* map, QObject* redrawTimer)
        : m_window(window)
        , m_map(map)
    {
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] {
            const double t = now();
            m_longestSwap = std::max(m_longestSwap, t - m_lastSwap);
            m_lastSwap = t;
            ++m_swaps;
        });
        m_timer = redrawTimer;
    }

    // Posts an event and waits for the swap that follows it; its time in ms,
    // -1 when none came.
    double frameAfter(const std::function<void()>& post, int limit = 3000)
    {
        const int swaps = m_swaps;
        const double start = now();
        post();
        if (!waitFor([&] { return m_swaps != swaps; }, limit))
            return -1;
        return m_lastSwap - start;
    }

    ZoomFigures drag(double seconds)
    {
        ZoomFigures figures;
        const QPointF center = m_map->mapToScene(QPointF(m_map->width() / 2, m_map->height() / 2));
        // Right, down, left, up: the view comes back near its start.
        const QPoint steps[] = {{-8, 0}, {0, -8}, {8, 0}, {0, 8}};
        const int rounds = std::max(1, int(seconds + 0.5));
        for (int round = 0; round < rounds; ++round) {
            const QPoint step = steps[round % 4];
            QPoint position = center.toPoint();
            QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, position);
            // Past the drag threshold before the first measured step.
            position += step * 3;
            frameAfter([&] { QTest::mouseMove(m_window, position); });
            QElapsedTimer second;
            second.start();
            while (second.elapsed() < QuickMode::pick(1000, 200)) {
                position += step;
                const double frame = frameAfter([&] { QTest::mouseMove(m_window, position); });
                if (frame < 0)
                    ++figures.missed;
                else
                    figures.dragging.append(frame);
                if (qEnvironmentVariableIsSet("BENCH_MAPVIEW_FRAMES"))
                    std::printf("    frame %.1f ms\n", frame);
            }
            QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, position);
            FrameStatistics::startCounting();
            const StopFigures stop = refilterFrame();
            FrameStatistics::stopCounting();
            figures.afterStop = std::max(figures.afterStop, stop.first);
            figures.settling = std::max(figures.settling, stop.longest);
            figures.settled = std::max(figures.settled, stop.settled);
        }
        return figures;
    }

    // From the redraw timer's timeout (the refilter and the delegates made
    // and destroyed) to the swap that shows the result.
    struct StopFigures
    {
        double first = 0;
        double longest = 0;
        double settled = 0;
    };

    StopFigures refilterFrame()
    {
        StopFigures figures;
        const auto running = [this] { return m_timer->property("running").toBool(); };
        if (!waitFor(running, 200))
            return figures; // it ran out while the map was still moving
        // Polled without waiting: the refilter runs in the batch of events
        // that starts right after the last look.
        double fired = now();
        QElapsedTimer limit;
        limit.start();
        while (running() && limit.elapsed() < 2000) {
            fired = now();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        const int swaps = m_swaps;
        if (!waitFor([&] { return m_swaps != swaps; }, 3000))
            return figures;
        figures.first = m_lastSwap - fired;
        // The delegates still to come land in steps, each shown when drawn.
        m_longestSwap = 0;
        QList<QPointer<MapItemView>> views;
        for (MapItemView* view : m_window->findChildren<MapItemView*>())
            views.append(view);
        const auto pending = [&views] {
            int count = 0;
            for (const MapItemView* view : std::as_const(views))
                count += view ? view->pendingCount() : 0;
            return count;
        };
        waitFor([&] { return pending() == 0; }, 10000);
        const int last = m_swaps;
        waitFor([&] { return m_swaps != last; }, 100); // the frame of the last step
        figures.longest = std::max(figures.first, m_longestSwap);
        figures.settled = m_lastSwap - fired;
        return figures;
    }

private:
    QQuickWindow* m_window;
    QQuickItem* m_map;
    QObject* m_timer = nullptr;
    double m_lastSwap = 0;
    double m_longestSwap = 0;
    int m_swaps = 0;
};

} // namespace

int main(int argc, char** argv)
{
    s_clock.start();
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool quick = QuickMode::take(argc, argv);
    TestEnvironment::prepare();
    Application application(argc, argv);
    NetworkGuard* guard = NetworkGuard::install();
    TestEnvironment::applyTestProfile();

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"seconds", "Dragging per zoom level, stopping every second.", "N", quick ? "1" : "5"});
    parser.addOption({"zooms", "Zoom levels, separated by commas.", "LIST", quick ? "10" : "8,9,10"});
    parser.addOption({"supersampling", "The overlay's supersampling: on (as shipped), off or both.", "WHEN", "on"});
    parser.addOption({"grab", "Save a frame of the window after the first zoom level's drags.", "FILE.png"});
    parser.process(QCoreApplication::arguments());
    const double seconds = parser.value("seconds").toDouble();
    QList<double> zooms;
    for (const QString& z : parser.value("zooms").split(QLatin1Char(','), Qt::SkipEmptyParts))
        zooms.append(z.toDouble());
    const QString supersampling = parser.value("supersampling");
    QList<bool> modes;
    if (supersampling != QLatin1String("off"))
        modes.append(true);
    if (supersampling == QLatin1String("off") || supersampling == QLatin1String("both"))
        modes.append(false);

    // Tiles of the first map type, the one of the theme "Light".
    LoopbackHttpServer server;
    if (!server.listen())
        return 1;
    server.setAnswer("/osm/maptypes.json", 200,
                     R"({"types": [{"name": "Street", "style": "StreetMap", "url": "street/%z/%x/%y.png"}]})",
                     "application/json");
    server.serveTiles("/osm/street");
    Settings::setString(QStringLiteral("map/tileProvidersUrl"), server.url("/osm/").toString());
    Settings::setInt(QStringLiteral("map/themeIndex"), 0);
    Settings::setString(QStringLiteral("map/center"), QString());

    // The store, saved by itself where the program reads it.
    QStringList plan;
    QString storeLine;
    {
        QElapsedTimer made;
        made.start();
        Database database;
        MapViewWorld world(&database);
        const double fill = made.elapsed() / 1000.0;
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        made.restart();
        if (!database.save()) {
            std::fprintf(stderr, "the store was not saved\n");
            return 1;
        }
        const double save = made.elapsed() / 1000.0;
        plan = world.planUids();
        const QString file = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
                             + database.fileName();
        storeLine = QStringLiteral("store: %1 points, %2 segments, %3 ground items at %4 airports; made in %5 s, "
                                   "saved in %6 s, %7 MB")
                        .arg(world.pointCount())
                        .arg(world.segmentCount())
                        .arg(world.groundItemCount())
                        .arg(world.groundAirportCount())
                        .arg(fill, 0, 'f', 1)
                        .arg(save, 0, 'f', 1)
                        .arg(QFileInfo(file).size() / 1048576.0, 0, 'f', 1);
    }
    std::printf("%s\n", qPrintable(storeLine));
    std::fflush(stdout);

    const double started = now();
    if (!application.start())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(application.engine()->rootObjects().value(0));
    if (!window)
        return 1;
    Database* database = application.wiring()->database();
    auto* map = window->findChild<QQuickItem*>(QStringLiteral("map"));
    auto* overlay = window->findChild<GeoMap*>(QStringLiteral("overlayMap"));
    QObject* redrawTimer = window->findChild<QObject*>(QStringLiteral("sceneRedrawTimer"));
    QObject* splash = window->findChild<QObject*>(QStringLiteral("splash"));
    auto* picture = window->findChild<QQuickItem*>(QStringLiteral("itemPicture"));
    if (!map || !overlay || !redrawTimer || !splash || !picture)
        return 1;
    if (!waitFor([&] { return window->isExposed() && !splash->property("visible").toBool() && !database->empty()
                              && map->property("dbloaded").toBool(); },
                 300000)) {
        std::fprintf(stderr, "the store did not load\n");
        return 1;
    }
    const double loaded = now() - started;
    Flightplan* flightplan = application.wiring()->flightplan();
    for (const QString& uid : std::as_const(plan))
        flightplan->append(uid, false);
    spin(500);
    std::printf("start: database loaded and map shown after %.1f s; plan of %d waypoints\n", loaded / 1000.0,
                int(flightplan->count()));
    const char* api = window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software" : "other";
    std::printf("renderer: %s (%s), window %dx%d, theme index %d\n", api, qPrintable(QGuiApplication::platformName()),
                window->width(), window->height(), Settings::getInt(QStringLiteral("map/themeIndex"), 0));

    DragRun run(window, map, redrawTimer);
    bool grabbed = !parser.isSet("grab");
    for (bool supersampled : std::as_const(modes)) {
        overlay->setProperty("ssaaenabled", supersampled);
        std::printf("supersampling %s%s\n", supersampled ? "on" : "OFF",
                    supersampled ? " (as shipped)" : " (for comparison only)");
        for (double zoom : std::as_const(zooms)) {
            overlay->setZoomLevel(zoom);
            overlay->setCenter(MapViewWorld::center());
            spin(300);
            run.refilterFrame();
            spin(300);
            const ZoomFigures figures = run.drag(seconds);
            spin(200);
            if (!grabbed) {
                grabbed = true;
                if (!window->grabWindow().save(parser.value("grab")))
                    std::fprintf(stderr, "cannot save %s\n", qPrintable(parser.value("grab")));
            }
            // The same drags with the item layers' picture hidden: the tiles alone.
            picture->setVisible(false);
            const ZoomFigures tilesOnly = run.drag(seconds);
            picture->setVisible(true);
            spin(200);
            const double median = FrameStatistics::percentile(figures.dragging, 0.5);
            const double tilesMedian = FrameStatistics::percentile(tilesOnly.dragging, 0.5);
            std::printf("  zoom %4.1f: dragging %lld frames, median %.1f ms, p95 %.1f ms, max %.1f ms%s\n", zoom,
                        (long long)figures.dragging.size(), FrameStatistics::percentile(figures.dragging, 0.5),
                        FrameStatistics::percentile(figures.dragging, 0.95), FrameStatistics::percentile(figures.dragging, 1.0),
                        figures.missed ? qPrintable(QStringLiteral(" (%1 steps showed no frame)").arg(figures.missed)) : "");
            std::printf("    tiles only: median %.1f ms, p95 %.1f ms; ratio of the medians %.2f (goal <= 1.5)\n", tilesMedian,
                        FrameStatistics::percentile(tilesOnly.dragging, 0.95), tilesMedian > 0 ? median / tilesMedian : 0.0);
            std::printf("    after a stop: first frame max %.1f ms, longest frame until the layers settle max %.1f ms, "
                        "settled within %.1f ms\n",
                        figures.afterStop, figures.settling, figures.settled);
            std::printf("    delegates: %s\n", qPrintable(delegatesPerLayer(overlay->itemLayer() ? overlay->itemLayer() : overlay)));
            std::printf("    RSS %.0f MB\n", FrameStatistics::residentKilobytes() / 1024.0);
            std::fflush(stdout);
        }
    }
    std::printf("goals: median <= 16.7 ms at each zoom (quiet machine), ratio <= 1.5, p95 <= 33 ms, longest frame after "
                "a stop <= 100 ms, RSS <= 1.2 GB\n");
    if (!guard->violations().isEmpty()) {
        std::fprintf(stderr, "requests to non-loopback hosts: %s\n", qPrintable(guard->violations().join(", ")));
        return 1;
    }
    return 0;
}
