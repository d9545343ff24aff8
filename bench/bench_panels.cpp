// Measures the points panel and the flight-plan page from a change to the
// next frame: the search keystrokes "l", "lf", "lfp" and their erasing, the
// FIX box on and off over a store of 300,000 points, then one setData and
// one moveRow (within the rows shown, as a drag does, and far away) on a
// plan of 300 waypoints with each tab of the page shown.
// Goal: 100 ms each (the point list's own 50 ms included).
//
//   bench_panels [--quick] [--rounds N] [--grab FOLDER]
//
// Offscreen with the software renderer, as the QML tests.

#include "benchprofile.h"
#include "quickmode.h"
#include "syntheticworld.h"

#include "app/wiring.h"
#include "database/database.h"
#include "database/listproxymodel.h"
#include "flightplan/flightplan.h"
#include "flightplan/waypoint.h"
#include "items/airport.h"
#include "items/point.h"
#include "support/networkguard.h"
#include "utility/settings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

const char* scene = R"(
import QtQuick
import QtQuick.Controls
import "qrc:/qml"
import "qrc:/qml/panel"

Item {
    width: 1400
    height: 900
    property alias points: pointPanel
    property alias page: flightplanPanel

    // The window's objects the panels reach.
    QtObject { id: settingsFlightplan; property bool autocompute: true }
    QtObject { id: generatorDialog; function open() {} }
    QtObject { id: waypointEditDialog; property string code; property int index; function open() {} }

    PointPanel {
        id: pointPanel
        width: 400
        height: parent.height
    }
    FlightplanPanel {
        id: flightplanPanel
        x: 400
        width: 1000
        height: parent.height
    }
}
)";

constexpr double Goal = 100.0;

// Fixes beyond the synthetic world's, up to the store size, over regions
// whose texts the search letters meet as real data does.
std::vector<std::unique_ptr<Point>> topUp(Database& database)
{
    static const char* const regions[] = {"LF", "ED", "EG", "K1", "K2", "LE", "LI", "EH", "LS", "LP", "UU", "ZB"};
    QRandomGenerator random(7);
    std::vector<std::unique_ptr<Point>> points;
    database.beginUpdate();
    while (Database::pointCount() < QuickMode::pick(300000, 3000)) {
        QString code;
        for (int i = 0; i < 5; ++i)
            code += QChar(char16_t(u'A' + random.bounded(26)));
        const QGeoCoordinate at(random.bounded(140.0) - 70.0, random.bounded(360.0) - 180.0);
        points.push_back(std::make_unique<Point>(Point::FIX, at, code, QStringLiteral("ENRT"),
                                                 QLatin1String(regions[random.bounded(int(std::size(regions)))]),
                                                 QString(), 0, QStringLiteral("E   "), 0.0f));
        database.addPoint(points.back().get());
    }
    database.endUpdate();
    return points;
}

class FrameClock
{
public:
    explicit FrameClock(QQuickWindow* window)
        : m_window(window)
    {
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] { ++m_frames; }, Qt::DirectConnection);
    }

    struct Time
    {
        double wall; // milliseconds
        double cpu;  // of this thread, which also renders: less hit by a busy machine
    };

    // From the start of the change to the end of the next frame.
    Time measure(const std::function<void()>& change)
    {
        settle();
        const int before = m_frames;
        QElapsedTimer timer;
        const double cpu = threadCpu();
        timer.start();
        change();
        m_window->update();
        while (m_frames == before && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        return {timer.nsecsElapsed() / 1e6, threadCpu() - cpu};
    }

    static double threadCpu()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    // Lets every pending frame and timer of the last change pass.
    void settle()
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < QuickMode::pick(150, 20))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

private:
    QQuickWindow* m_window;
    int m_frames = 0;
};

QObject* child(QObject* item, const char* property)
{
    return QQmlProperty::read(item, QLatin1String(property)).value<QObject*>();
}

} // namespace

int main(int argc, char** argv)
{
    const bool quick = QuickMode::take(argc, argv);
    const BenchProfile profile;
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
    QApplication app(argc, argv);
    BenchProfile::quiet();
    NetworkGuard::install();

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Measuring rounds."),
                                          QStringLiteral("N"), quick ? QStringLiteral("1") : QStringLiteral("5"));
    const QCommandLineOption grabOption(QStringLiteral("grab"), QStringLiteral("Folder for a picture of each tab."),
                                        QStringLiteral("FOLDER"));
    parser.addOption(roundsOption);
    parser.addOption(grabOption);
    parser.process(app);
    const int rounds = std::max(1, parser.value(roundsOption).toInt());
    // Past the row that the edits change.
    const int planWaypoints = QuickMode::pick(300, 120);

    Settings settings;
    auto wiring = std::make_unique<Wiring>();
    wiring->createBeforeLog();
    wiring->createCommonServices();
    wiring->createSubsystems();
    Database& database = *wiring->database();

    QElapsedTimer timer;
    timer.start();
    SyntheticWorld world(&database);
    const std::vector<std::unique_ptr<Point>> extra = topUp(database);
    // As a load ends: the views see the filled store.
    QMetaObject::invokeMethod(&database, "invalidateModels");
    std::printf("store: %d points, %d segments, made in %lld ms\n", Database::pointCount(),
                Database::segmentCount(), timer.elapsed());

    Flightplan& plan = *wiring->flightplan();
    const QList<Point*> route = world.route(planWaypoints - 2);
    std::unique_ptr<Airport> departure(SyntheticWorld::airportNear(database, route.first(), 200.0, QStringLiteral("BDEP"), 300));
    std::unique_ptr<Airport> arrival(SyntheticWorld::airportNear(database, route.last(), 20.0, QStringLiteral("BARR"), 100));
    {
        QList<Waypoint*> list{new Waypoint(departure.get())};
        for (Point* point : route)
            list.append(new Waypoint(point));
        list.append(new Waypoint(arrival.get()));
        plan.bulkInsert(0, &list, nullptr, nullptr, nullptr, true, false);
        qDeleteAll(list);
    }
    std::printf("plan: %d waypoints, %.0f nm\n", plan.count(), plan.distance());

    // The list's own share, before any view watches it: the filter steps of
    // the search with FIX off and on.
    {
        ListProxyModel* list = database.pointListModel();
        for (int type : {Point::AIRP, Point::NDB, Point::VOR, Point::DME})
            list->setTypeFilter(true, type);
        std::printf("list proxy alone:");
        for (bool fixes : {false, true}) {
            list->setTypeFilter(fixes, Point::FIX);
            for (const char* text : {"lf", "lfp", "lf", ""}) {
                QElapsedTimer step;
                step.start();
                list->setTextFilter(QLatin1String(text));
                list->rowCount();
                std::printf(" \"%s\"%s %.1f ms,", text, fixes ? " (FIX on)" : "", step.nsecsElapsed() / 1e6);
            }
        }
        QElapsedTimer step;
        step.start();
        list->setTypeFilter(false, Point::FIX);
        list->rowCount();
        std::printf(" FIX off %.1f ms\n", step.nsecsElapsed() / 1e6);
    }

    auto engine = std::make_unique<QQmlEngine>();
    wiring->setUpQml(engine->rootContext());
    std::unique_ptr<QObject> root;
    {
        QQmlComponent component(engine.get());
        component.setData(scene, QUrl(QStringLiteral("qrc:/bench/panels.qml")));
        root.reset(component.create());
        if (!root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return 1;
        }
    }
    QQuickWindow window;
    window.resize(1400, 900);
    auto* rootItem = qobject_cast<QQuickItem*>(root.get());
    rootItem->setParentItem(window.contentItem());
    window.show();
    window.requestActivate();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowActive(&window))
        std::printf("the window did not become active; keys may not reach the search\n");
    FrameClock clock(&window);
    clock.settle();

    QObject* points = child(rootItem, "points");
    QObject* page = child(rootItem, "page");
    QObject* search = child(points, "search");
    QObject* fixBox = child(points, "fixBox");
    QObject* tabBar = child(page, "tabBar");
    QObject* list = child(points, "list");
    QMetaObject::invokeMethod(search, "forceActiveFocus");

    std::map<QString, std::vector<double>> times;
    std::map<QString, std::vector<double>> cpuTimes;
    std::vector<QString> order;
    const auto record = [&](const QString& name, FrameClock::Time time) {
        if (times.find(name) == times.end())
            order.push_back(name);
        times[name].push_back(time.wall);
        cpuTimes[name].push_back(time.cpu);
    };
    const auto rows = [&] { return QQmlProperty::read(list, QStringLiteral("count")).toInt(); };

    std::printf("rows at start: %d\n", rows());
    for (int round = 0; round < rounds; ++round) {
        // Typing and erasing, with the FIX box off and then on.
        for (bool fixes : {false, true}) {
            const QString suffix = fixes ? QStringLiteral(" (FIX on)") : QString();
            for (const char* key : {"l", "f", "p"}) {
                const FrameClock::Time ms = clock.measure([&] { QTest::keyClick(&window, *key); });
                record(QStringLiteral("\"%1\"%2")
                           .arg(QQmlProperty::read(search, QStringLiteral("text")).toString(), suffix),
                       ms);
            }
            for (int i = 0; i < 3; ++i) {
                const QString before = QQmlProperty::read(search, QStringLiteral("text")).toString();
                const FrameClock::Time ms = clock.measure([&] { QTest::keyClick(&window, Qt::Key_Backspace); });
                record(QStringLiteral("erase \"%1\"%2").arg(before, suffix), ms);
            }
            if (round == 0)
                std::printf("rows after the search%s: %d\n", qPrintable(suffix), rows());
            record(fixes ? QStringLiteral("FIX off") : QStringLiteral("FIX on"),
                   clock.measure([&] { QQmlProperty::write(fixBox, QStringLiteral("checked"), !fixes); }));
            if (round == 0)
                std::printf("rows with FIX %s: %d\n", fixes ? "off" : "on", rows());
        }
        // The page: one edit and one move with each tab shown.
        for (int tab = 0; tab < 4; ++tab) {
            QQmlProperty::write(tabBar, QStringLiteral("currentIndex"), tab);
            clock.settle();
            const int row = 100 + round;
            const QString altitude = QString::number(20000 + 1000 * (round % 5));
            record(QStringLiteral("setData tab %1").arg(tab), clock.measure([&] {
                plan.setData(plan.index(row, 0), altitude, Waypoint::Altitude);
            }));
            // A drag moves a row within the rows shown; a move far away
            // also scrolls the table to the moved row (its selection).
            record(QStringLiteral("moveRow tab %1").arg(tab), clock.measure([&] { plan.moveRow(3, 12); }));
            record(QStringLiteral("moveRow far tab %1").arg(tab),
                   clock.measure([&] { plan.moveRow(20, planWaypoints - 20); }));
            // Back to the top of the table for the next tab.
            clock.measure([&] { plan.moveRow(planWaypoints - 20, 20); });
            if (round == 0 && parser.isSet(grabOption)) {
                clock.settle();
                window.grabWindow().save(parser.value(grabOption) + QStringLiteral("/bench-tab%1.png").arg(tab));
            }
        }
        QQmlProperty::write(tabBar, QStringLiteral("currentIndex"), 0);
    }

    std::printf("\nfrom change to next frame, %d rounds (goal %.0f ms each):\n", rounds, Goal);
    std::printf("  %-26s %9s %9s %9s %13s\n", "change", "median", "best", "worst", "median CPU");
    bool met = true;
    for (const QString& name : order) {
        std::vector<double>& list = times[name];
        std::vector<double>& cpu = cpuTimes[name];
        std::sort(list.begin(), list.end());
        std::sort(cpu.begin(), cpu.end());
        const double median = list.at(list.size() / 2);
        met = met && median <= Goal;
        std::printf("  %-26s %6.1f ms %6.1f ms %6.1f ms %10.1f ms%s\n", qPrintable(name), median, list.front(),
                    list.back(), cpu.at(cpu.size() / 2), median > Goal ? "  over" : "");
    }
    std::printf("goal %s on the medians\n", met ? "met" : "missed");

    root.reset();
    engine.reset();
    plan.clear(false);
    wiring.reset();
    return 0;
}
