// Measures the filter models at real-world volume: setTextFilter per
// keystroke on the point list and setGeoFilter on the eight map models per
// pan and zoom. Input: a database file named on the command line, else
// 300,000 points and about 200,000 segments made here (a hundredth of them
// with --quick).

#include "quickmode.h"

#include "database/database.h"
#include "utility/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>
#include <ctime>
#include <cstdio>

namespace {

// Fills a store in a temporary profile, then times how long its models take to reset and to
// refilter, by the wall clock and by the thread's own time. The store comes from a copied file, or
// from generate(), which draws identifiers and names through letters() and placeName() from one
// seeded generator and is then saved and loaded again. The later steps work on that one store, and
// each filter starts from the state the filter before it left. Goals are printed beside the
// results but not checked: the exit code is 1 only when a named file cannot be loaded.
QString letters(QRandomGenerator& random, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(char16_t('A' + random.bounded(26)));
    return text;
}

QString placeName(QRandomGenerator& random)
{
    static const char* const syllables[] = {"SAINT", "MONT", "VILLE", "BOURG", "LA", "ROCHE", "BEL", "AIR", "NORD",
                                            "SUD", "PORT", "LAC", "VAL", "BRUCK", "HEIM", "DORF", "BERG", "TON"};
    QString name;
    // bounded(2) gives 0 or 1, so a name has two or three syllables. Only the first may be
    // followed by a space, one time in three: "SAINT" and "VILLE" give "SAINT VILLE" or
    // "SAINTVILLE".
    const int parts = 2 + random.bounded(2);
    for (int i = 0; i < parts; ++i) {
        name += QLatin1String(syllables[random.bounded(int(std::size(syllables)))]);
        if (i == 0 && random.bounded(3) == 0)
            name += QLatin1Char(' ');
    }
    return name;
}

// Airports, navaids and fixes over the world; the fixes along airways of
// about twenty legs of up to a degree, as real airways run. The counts are
// divided by scale.
void generate(Database& db, int scale)
{
    static const char* const regions[] = {"LF", "ED", "EG", "K1", "K2", "K6", "LE", "LI", "EH", "EB", "LS", "LO",
                                          "EP", "UU", "ZB", "RJ", "YM", "SB", "FA", "OE"};
    // The fixed seed lets runs of one build measure the same data. Several draws stand in one
    // argument list, and C++ leaves their order to the compiler, so another compiler may make
    // other points.
    QRandomGenerator random(42);
    // Latitudes run from -60 to 80 and longitudes from -180 to 180.
    const auto somewhere = [&random] { return QGeoCoordinate(random.bounded(140.0) - 60.0, random.bounded(360.0) - 180.0); };
    const auto region = [&random] { return QLatin1String(regions[random.bounded(int(std::size(regions)))]); };
    // Hands the pointer back because the fixes are used again as ends of segments.
    const auto add = [&db](Point* point) {
        db.addPoint(point);
        return point;
    };
    // An identifier is the first letter of a region and three random ones: "LF" and "QXZ" give
    // "LQXZ". The division is an integer one, so a scale of 100 makes 390 points here.
    for (int i = 0; i < 39000 / scale; ++i)
        add(new Point(Point::AIRP, somewhere(), region().left(1) + letters(random, 3), QStringLiteral("*"),
                      QStringLiteral("*"), placeName(random), random.bounded(8000), QString(), 0.0f));
    for (int i = 0; i < 21000 / scale; ++i)
        add(new Point(i % 2 ? Point::VOR : Point::DME, somewhere(), letters(random, 3), QStringLiteral("ENRT"),
                      region(), placeName(random), 0, QString(), 108.0f + float(random.bounded(10.0))));
    for (int i = 0; i < 12000 / scale; ++i)
        add(new Point(Point::NDB, somewhere(), letters(random, 2), QStringLiteral("ENRT"), region(), placeName(random),
                      0, QString(), 200.0f + float(random.bounded(400.0))));
    int airway = 0;
    Point* previous = nullptr;
    QGeoCoordinate at;
    // The limit counts the points added above as well: 39,000 + 21,000 + 12,000 leave 228,000
    // fixes at scale 1.
    while (Database::pointCount() < 300000 / scale) {
        // Every twentieth point starts a new airway at a new place. The first fix must land here,
        // since "at" is still an invalid coordinate; it does, because the counts before it, 72,000
        // or 720 at scale 100, are multiples of 20.
        if (Database::pointCount() % 20 == 0) {
            at = somewhere();
            previous = nullptr;
            ++airway;
        } else {
            // The latitude is held within 89 degrees and the longitude wraps: 179.5 plus a step of
            // 0.8 becomes -179.7. Adding 360 keeps the dividend positive, as fmod() keeps its
            // sign: without it -179.8 less 0.5 would end at -180.3.
            at = QGeoCoordinate(qBound(-89.0, at.latitude() + random.bounded(2.0) - 1.0, 89.0),
                                std::fmod(at.longitude() + 180.0 + random.bounded(2.0) - 1.0 + 360.0, 360.0) - 180.0);
        }
        Point* fix = add(new Point(Point::FIX, at, letters(random, 5), QStringLiteral("ENRT"), region(), QString(), 0,
                                   QStringLiteral("R   "), 0.0f));
        // The first fix of an airway has no predecessor, so no segment joins two airways. Twenty
        // fixes give 19 legs; 11,400 airways could give 216,600, so the limit leaves the last ones
        // without segments. Names repeat after 900 airways.
        if (previous != nullptr && Database::segmentCount() < 200000 / scale)
            db.addSegment(new Segment(Segment::NONE, airway % 2 ? Segment::HIGH : Segment::LOW, previous, fix,
                                      QStringLiteral("UN%1").arg(airway % 900), 0, 0));
        previous = fix;
    }
}

double elapsedMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The time this thread ran; on a loaded machine it tells more than the clock.
double cpuMs()
{
    timespec now{};
    // Only differences between two calls mean anything. Waiting is left out, and so is work done
    // on other threads, which shows in the wall clock alone.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    // A private profile: the bench neither reads nor writes the user's own.
    QTemporaryDir profile;
    // Set before the application, Settings and Database exist, because on Linux Qt finds its
    // config and data folders through these variables. The temporary folder is declared first and
    // so is removed last, after db and settings are gone.
    qputenv("XDG_CONFIG_HOME", profile.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", profile.filePath("data").toUtf8());
    // Has to come before argc is tested below, where a remaining --quick would be taken for the
    // name of a database file.
    QuickMode::take(argc, argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Navquill"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NAVQUILL_VERSION));
    // Only warnings and critical messages keep their text, so debug output does not mix with the
    // results.
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}%{if-critical}%{message}%{endif}"));
    Settings settings;
    Database db;

    QElapsedTimer timer;
    timer.start();
    if (argc > 1) {
        QDir().mkpath(QFileInfo(db.filePath()).absolutePath());
        // Works on a copy, so the named file is only read. A failed copy skips the load, and the
        // printed time includes the copying.
        if (!QFile::copy(QString::fromLocal8Bit(argv[1]), db.filePath()) || !db.load()) {
            std::fprintf(stderr, "Cannot load %s\n", argv[1]);
            return 1;
        }
        std::printf("loaded %s: %d points, %d segments in %.0f ms\n", argv[1], Database::pointCount(),
                    Database::segmentCount(), elapsedMs(timer));
    } else {
        generate(db, QuickMode::pick(1, 100));
        std::printf("made %d points, %d segments in %.0f ms\n", Database::pointCount(), Database::segmentCount(),
                    elapsedMs(timer));
        // The file round trip of the same store, for comparison.
        QDir().mkpath(QFileInfo(db.filePath()).absolutePath());
        // Restarted after the folder is made, so that only the save is timed.
        timer.restart();
        double cpu = cpuMs();
        const bool saved = db.save();
        std::printf("save %s: %.0f ms, %.0f ms, %lld bytes (goal 3 s)\n", saved ? "done" : "FAILED", elapsedMs(timer),
                    cpuMs() - cpu, QFileInfo(db.filePath()).size());
        timer.restart();
        cpu = cpuMs();
        const bool loaded = db.load();
        std::printf("load %s: %.0f ms, %.0f ms (goal 3 s)\n", loaded ? "done" : "FAILED", elapsedMs(timer),
                    cpuMs() - cpu);
        // Keeps the generated file beyond the temporary profile, so that a later run can be given
        // it by name. QFile::copy() does not replace a file that is already there.
        if (qEnvironmentVariableIsSet("BENCH_KEEP_FILE"))
            QFile::copy(db.filePath(), qEnvironmentVariable("BENCH_KEEP_FILE"));
    }

    timer.restart();
    // Slots connected directly run before emit returns, so the time read next includes them.
    emit db.updated();
    std::printf("reset of the models and proxies: %.0f ms (point list %d rows)\n", elapsedMs(timer),
                db.pointListModel()->rowCount());

    // Typing "paris", deleting it and typing "lfp".
    const QStringList keystrokes{"p", "pa", "par", "pari", "paris", "pari", "par", "pa", "p", "", "l", "lf", "lfp"};
    double worst = 0.0;
    double worstCpu = 0.0;
    std::printf("setTextFilter per keystroke (goal 50 ms), wall clock and thread time:\n");
    for (const QString& text : keystrokes) {
        timer.restart();
        const double cpu = cpuMs();
        db.pointListModel()->setTextFilter(text);
        db.pointListModel()->rowCount(); // a refilter may be left to the first read
        // Both times are taken before printing, so that neither the output nor the second
        // rowCount() counts.
        const double ms = elapsedMs(timer);
        const double cpuSpent = cpuMs() - cpu;
        worst = std::max(worst, ms);
        worstCpu = std::max(worstCpu, cpuSpent);
        std::printf("  %-6s %7.1f ms %7.1f ms  %6d rows\n", qPrintable('"' + text + '"'), ms, cpuSpent,
                    db.pointListModel()->rowCount());
    }
    std::printf("  worst %.1f ms, %.1f ms\n", worst, worstCpu);

    MapProxyModel* const maps[] = {db.boundaryMapModel(), db.pointMapModel(), db.runwayMapModel(),
                                   db.segmentMapModel(), db.taxiwayMapModel(), db.paintlightMapModel(),
                                   db.taxinameMapModel(), db.startupMapModel()};
    struct View { double zoom; double halfHeight; double lat; double lon; };
    // Neighbouring views differ by a pan, a zoom or both, and the last zooms far out. A view is
    // twice as wide in degrees as it is high. New entries must stay on the globe: the last reaches
    // from 30 + 60 = 90 down to -30 degrees of latitude and from -120 to 120 of longitude.
    const View views[] = {{4.0, 30.0, 48.0, 2.0}, {6.0, 8.0, 48.0, 2.0}, {6.0, 8.0, 48.0, 6.0},
                          {8.0, 2.0, 48.0, 6.0}, {8.0, 2.0, 48.5, 6.5}, {10.0, 0.5, 48.5, 6.5},
                          {12.0, 0.12, 48.5, 6.5}, {12.0, 0.12, 48.6, 6.6}, {3.0, 60.0, 30.0, 0.0}};
    worst = 0.0;
    worstCpu = 0.0;
    std::printf("setGeoFilter on the eight map models per pan or zoom (aim 50 ms), wall clock and thread time:\n");
    for (const View& view : views) {
        const QGeoRectangle rectangle(QGeoCoordinate(view.lat + view.halfHeight, view.lon - 2 * view.halfHeight),
                                      QGeoCoordinate(view.lat - view.halfHeight, view.lon + 2 * view.halfHeight));
        timer.restart();
        const double cpu = cpuMs();
        // One figure covers all eight models together, as one movement of the map refilters them
        // all. rowCount() is there for the same reason as in the text filter loop.
        for (MapProxyModel* map : maps) {
            map->setGeoFilter(rectangle, view.zoom);
            map->rowCount();
        }
        const double ms = elapsedMs(timer);
        const double cpuSpent = cpuMs() - cpu;
        worst = std::max(worst, ms);
        worstCpu = std::max(worstCpu, cpuSpent);
        std::printf("  zoom %4.1f at %5.1f;%5.1f %7.1f ms %7.1f ms  %6d points %6d segments\n", view.zoom, view.lat,
                    view.lon, ms, cpuSpent, db.pointMapModel()->rowCount(), db.segmentMapModel()->rowCount());
    }
    std::printf("  worst %.1f ms, %.1f ms\n", worst, worstCpu);
    return 0;
}
