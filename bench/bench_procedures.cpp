// Procedures at the volume of a full CIFP set, generated here: 15,000
// airports with a runway and 20 terminal fixes each, 150,000 procedures and
// 2 million legs. Measures the memory of a leg, the allocations of a copy,
// Database::proceduresThrough for one fix and Procedure::transitionPath.
//
//   build/bench/bench_procedures [--quick] [repeats]

#include "benchprofile.h"
#include "quickmode.h"

#include "airplane/airplanelistmodel.h"
#include "database/database.h"
#include "flightplan/flightplan.h"
#include "items/airport.h"
#include "items/procedure.h"
#include "items/record.h"
#include "items/runway.h"
#include "utility/settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGeoCoordinate>
#include <QGeoRectangle>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Raised by the replaced operator new below, so it counts calls for the whole program; memory
// taken straight from malloc is not counted. Atomic because new may run on several threads at
// once.
std::atomic<long> allocations = 0;

constexpr int FixesPerAirport = 20;
// Also the cycle of kinds in makeProcedure. The first ten entries of the names list in main belong
// to these kinds, so a larger value needs more names there and shifts the transition names behind
// them.
constexpr int ProceduresPerAirport = 10;
constexpr double Nm = 1852.0;

// Writes the index in base 26 with the last letter changing fastest: 0 gives AAAA, 27 AABB and
// 14999 AWEX. Codes repeat only from 456,976 on.
QString airportCode(int index)
{
    QString code(4, QLatin1Char('A'));
    for (int i = 3; i >= 0; --i) {
        code[i] = QLatin1Char(char('A' + index % 26));
        index /= 26;
    }
    return code;
}

// Bytes in allocated heap blocks as glibc reports them; only the growth between two readings is
// used.
size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// Message handler that drops debug and info output, so that the report on stdout is not mixed with
// it.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The text that one airport's legs have in common. QString is implicitly shared, so a leg that
// copies one of these strings refers to the same characters, and the heap figure per leg does not
// hold the text again.
struct Airfield
{
    QString code;
    QStringList fixes; // shared by every leg that names them
};

// One leg; the strings come from the shared lists, as a loader's would.
Record leg(int sequence, int routeType, const QString& transition, const QString& fix, const QString& terminal,
           const QString& region, int terminator, int course, double distance, const char* description)
{
    return Record(sequence, routeType, transition, fix, QString(), terminal, region,
                  Record::packDescription(QString::fromLatin1(description)), -1, terminator, course, distance, 0, 2,
                  3000, -1, -1, 0, 0.0, -1);
}

// 13 or 14 legs: a runway transition, the common route and an en-route or
// approach transition, each from the airport's own fixes.
Procedure* makeProcedure(const Airfield& field, int number, const QString& region, const QStringList& names)
{
    // The last digit of the number sets the kind: 0 to 3 are SIDs, 4 to 7 STARs, 8 and 9
    // approaches. As main passes airport * 10 + p, each airport gets four, four and two of them.
    const int kind = number % ProceduresPerAirport;
    const int type = kind < 4 ? Procedure::SID : kind < 8 ? Procedure::STAR : Procedure::APPCH;
    auto* procedure = new Procedure(names.at(kind), field.code, type);
    // Every third procedure has 14 legs. Of 150,000 procedures, 50,000 with 14 and 100,000 with 13
    // make exactly 2,000,000 legs.
    const int legs = number % 3 == 0 ? 14 : 13;
    const QStringList& fixes = field.fixes;
    int sequence = 10;
    for (int i = 0; i < legs; ++i, sequence += 10) {
        // Each kind starts three fixes further on and wraps around the airport's 20. Leg 9 of kind
        // 8 takes (24 + 9) % 20 = 13, the fix that main looks up for proceduresThrough, so a
        // change here must be made there too.
        const QString& fix = fixes.at((kind * 3 + i) % fixes.size());
        // Legs 0 to 3 belong to RW09, 4 to 8 to ALL, and those from 9 on to one of ENR1 to ENR4,
        // by kind.
        const QString& transition = i < 4 ? names.at(10) : i < 9 ? names.at(11) : names.at(12 + kind % 4);
        const int terminator = i == 0 || i == 9 ? Record::IF : (i == 1 ? Record::CF : Record::TF);
        const char* description = i == legs - 1 ? "E  F" : "    ";
        // Cannot overwrite the mark of the last leg, whose index is 12 or 13.
        if (type == Procedure::APPCH && i == 11)
            description = "  M ";
        const int routeType = type == Procedure::APPCH ? (i >= 9 ? 7 : 12) : type == Procedure::SID ? 2 : 5;
        procedure->addRecord(leg(sequence, routeType, transition, fix, field.code, region, terminator, (i * 37) % 360,
                                 0.0, description));
    }
    return procedure;
}

// Gives the mean, not the median, so one slow call raises the result. Repeats must be at least 1;
// callers keep the result of the last call through a captured variable.
template<typename Function>
double millisecondsPerCall(int repeats, Function function)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeats; ++i)
        function();
    return double(timer.nsecsElapsed()) / 1e6 / repeats;
}

} // namespace

// Replaces the global operator new for the whole program in order to count calls. A request for
// zero bytes becomes one, since new must return a valid pointer while malloc(0) may return null.
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

// Must stay paired with the malloc in operator new above.
void operator delete(void* p) noexcept
{
    std::free(p);
}

// The sized form, replaced as well so that both ways of deleting end in free, which needs no size.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

int main(int argc, char** argv)
{
    QuickMode::take(argc, argv);
    BenchProfile profile;
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    // Text that is no number reads as 0 in atoi and becomes one repeat, so the divisions by
    // repeats stay valid.
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : QuickMode::pick(5, 1);
    const int airports = QuickMode::pick(15000, 150);
    // The lookups ask for an airport in the middle of the list.
    const int middle = airports / 2;
    // The store reads its map settings when made.
    Settings settings;
    Database database;
    const QString region = QStringLiteral("K1");
    const QStringList names = {"DEP1A", "DEP2A", "DEP3A", "DEP4A", "ARR1A", "ARR2A", "ARR3A", "ARR4A", "I09", "R27-Y",
                               "RW09", "ALL", "ENR1", "ENR2", "ENR3", "ENR4"};

    QElapsedTimer timer;
    timer.start();
    std::vector<Airfield> fields(airports);
    for (int a = 0; a < airports; ++a) {
        Airfield& field = fields[a];
        field.code = airportCode(a);
        // A grid of 150 airports per row. With 15,000 the latitudes run from -60 to 58.8 and the
        // longitudes from -179 to 175.62, all valid; airport 7500 lies at 0, -179.
        const QGeoCoordinate centre(-60.0 + (a / 150) * 1.2, -179.0 + (a % 150) * 2.38);
        auto* airport = new Airport(field.code, QStringLiteral("AIRPORT %1").arg(a), 100);
        airport->setRegion(region);
        airport->setPosition(centre, QGeoRectangle(centre, 0.02, 0.02));
        database.addPoint(airport);
        database.addRunway(new Runway(field.code, centre.atDistanceAndAzimuth(1500, 270), QStringLiteral("09"),
                                      centre.atDistanceAndAzimuth(1500, 90), QStringLiteral("27"), 1, 1, 1, 0.0f,
                                      0.0f, 45.0f));
        for (int f = 0; f < FixesPerAirport; ++f) {
            // Airport number modulo 1000, then the fix number. Airports 7 and 1007 both have an
            // F00700, so a fix is only found surely together with its airport code, as in the
            // lookups below.
            const QString code = QStringLiteral("F%1%2").arg(a % 1000, 3, 10, QLatin1Char('0')).arg(f, 2, 10, QLatin1Char('0'));
            field.fixes.append(code);
            // The 20 fixes spiral once around the airport, 18 degrees and 1 NM apart: fix 0 at 5
            // NM north, fix 10 at 15 NM south, fix 19 at 24 NM.
            database.addPoint(new Point(Point::FIX, centre.atDistanceAndAzimuth((5 + f) * Nm, f * 18.0), code,
                                        field.code, region, QString(), 0, QStringLiteral("W   "), 0.0f));
        }
    }
    const double pointsMs = double(timer.elapsed());

    // Read after the points are in place, so the growth covers the procedures, their legs and what
    // the store adds for them.
    const size_t heapBefore = heapInUse();
    long legs = 0;
    timer.restart();
    for (int a = 0; a < airports; ++a) {
        for (int p = 0; p < ProceduresPerAirport; ++p) {
            Procedure* procedure = makeProcedure(fields[a], a * ProceduresPerAirport + p, region, names);
            legs += procedure->legs().size();
            database.addProcedure(procedure);
        }
    }
    const double proceduresMs = double(timer.elapsed());
    const size_t heapAfter = heapInUse();
    const double perLeg = double(heapAfter - heapBefore) / double(legs);

    std::printf("generated %d airports, %d points, %d procedures, %ld legs (points %.0f ms, procedures %.0f ms)\n",
                airports, Database::pointCount(), Database::procedureCount(), legs, pointsMs, proceduresMs);
    double listBytes = 0;
    // Uses the capacity, not the size, to include the room a list reserves for growth.
    for (const Procedure* procedure : database.procedureModel()->items())
        listBytes += double(procedure->legs().capacity()) * sizeof(Record);
    std::printf("leg: %zu bytes beside its shared strings (goal < 200); %.1f bytes per leg in the lists with their "
                "growth room; %.1f bytes per leg with the procedures around them\n",
                sizeof(Record), listBytes / double(legs), perLeg);

    // Airport 7 exists in the quick run of 150 airports too.
    const Procedure* sample = Database::procedure(fields[7].code + QStringLiteral("/DEP1A"), true);
    const Record original = sample->legs().at(3);
    long before = allocations;
    {
        const Record copy = original;
        const Record again(copy);
        Record assigned;
        // Taken after the three records are built, so that only the assignment is counted and not
        // the constructions before it.
        before = allocations;
        assigned = again;
        (void)assigned;
    }
    const long assignAllocations = allocations - before;
    before = allocations;
    {
        const Record copy = original;
        (void)copy;
    }
    std::printf("copy of a leg: %ld allocations, assignment %ld (goal 0)\n", allocations - before, assignAllocations);

    // A fix that begins the approach transitions and STAR en-route
    // transitions of one airport.
    Point* fix = Database::point(region + QLatin1Char('/') + fields[middle].code + QLatin1Char('/') + fields[middle].fixes.at(
                                     (8 * 3 + 9) % FixesPerAirport), true);
    QList<Procedure*> through;
    // The last call's list stays in the captured variable, for the count printed below.
    const double throughMs = millisecondsPerCall(repeats, [&] { through = Database::proceduresThrough(fix); });
    std::printf("proceduresThrough(%s): %lld procedures, %.1f ms per call (goal < 300 ms)\n", qPrintable(fix->uid()),
                qlonglong(through.size()), throughMs);

    // Transitions drawn by the map: a runway transition with one search
    // ending within 10 NM, and a search run to its bound.
    const Airfield& field = fields[42];
    auto* ordinary = new Procedure(QStringLiteral("BENCH1"), field.code, Procedure::SID);
    ordinary->addRecord(leg(10, 1, "RW09", field.fixes.at(0), field.code, region, Record::CF, 0, 0.0, "    "));
    // This leg names no fix and gives only a course of 90 and a distance of 5 NM.
    ordinary->addRecord(leg(20, 1, "RW09", QString(), field.code, region, Record::FC, 90, 5.0, "    "));
    ordinary->addRecord(leg(30, 1, "RW09", field.fixes.at(5), field.code, region, Record::TF, 90, 0.0, "    "));
    ordinary->addRecord(leg(40, 1, "RW09", field.fixes.at(6), field.code, region, Record::TF, 100, 0.0, "E  F"));
    // Added after the leg count and the heap readings, so the two extra procedures do not alter
    // those figures.
    database.addProcedure(ordinary);
    auto* bound = new Procedure(QStringLiteral("BENCH2"), field.code, Procedure::SID);
    bound->addRecord(leg(10, 1, "RW09", field.fixes.at(0), field.code, region, Record::CF, 0, 0.0, "    "));
    // The same two opening legs as BENCH1, but with 100 NM, or 185,200 m, which lies past the
    // 99,999 m bound of the search.
    bound->addRecord(leg(20, 1, "RW09", QString(), field.code, region, Record::FC, 90, 100.0, "    "));
    database.addProcedure(bound);

    int points = 0;
    const double ordinaryMs = millisecondsPerCall(repeats * 20, [&] { points = ordinary->transitionPath("RW09").size(); });
    std::printf("transitionPath, ordinary (FC of 5 NM): %d points, %.2f ms per call (goal < 10 ms)\n", points, ordinaryMs);
    const double boundMs = millisecondsPerCall(repeats, [&] { points = bound->transitionPath("RW09").size(); });
    std::printf("transitionPath, search to 99,999 m: %d points, %.2f ms per call (goal < 50 ms)\n", points, boundMs);

    // The route table's choices at every row of a plan whose ends are no
    // airports, so that every airport's procedures qualify.
    AirplaneListModel airplanes;
    Flightplan plan;
    // Appends by region, airport and fix code. In the full run the first one is K1/ALCM/F50000.
    for (int f = 0; f < 10; ++f)
        plan.append(region + QLatin1Char('/') + fields[middle].code + QLatin1Char('/') + fields[middle].fixes.at(f), false);
    // Procedures come in an update bracket, which changes the revision; the
    // loaders report its end. Asked at once, the first row builds the index
    // on this thread.
    const auto storeChange = [&database] {
        database.beginUpdate();
        database.endUpdate();
        emit database.loaded(true);
    };
    storeChange();
    timer.restart();
    plan.terminal()->availableProcedures(0);
    const double indexMs = double(timer.nsecsElapsed()) / 1e6;
    // Asked once the event loop has run, the worker's index is there: the
    // GUI thread spends only its event-loop steps and the first row.
    ProcedureIndex* index = plan.terminal()->procedureIndex();
    // Noted before the second store change, so the difference printed later shows whether that
    // lookup built the index on this thread again.
    const int rebuilds = index->rebuilds();
    storeChange();
    double longestStepMs = 0.0;
    QElapsedTimer step;
    timer.restart();
    // Turns the event loop until the index has the store's revision. The 5 ms limit does not
    // interrupt a handler already running, so the longest step shows how long the GUI thread could
    // be held up.
    while (index->revision() != database.revision()) {
        step.restart();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        longestStepMs = std::max(longestStepMs, double(step.nsecsElapsed()) / 1e6);
    }
    const double workerMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    plan.terminal()->availableProcedures(0);
    const double preparedMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("first availableProcedures after a store change: %.0f ms asked at once (built on this thread); "
                "%.2f ms once the worker's index is in (worker %.0f ms, longest event-loop step meanwhile %.1f ms; "
                "%d builds on this thread)\n",
                indexMs, preparedMs, workerMs, longestStepMs, index->rebuilds() - rebuilds);
    qlonglong offered = 0;
    const double rowsMs = millisecondsPerCall(repeats * 20, [&] {
        // Reset on each pass, so the total is that of one walk over the rows and not the sum of
        // all repeats.
        offered = 0;
        for (int row = 0; row < plan.count(); ++row)
            offered += plan.terminal()->availableProcedures(row).size();
    });
    // The same choices as the store's own walk gives.
    bool same = true;
    // Collects the uids for each of the three types, then removes duplicates and sorts, because
    // the lists are compared element by element. One differing row makes the whole result
    // DIFFERENT; the exit status stays 0.
    for (int row = 0; row < plan.count(); ++row) {
        QStringList walked;
        for (int type : {1, 2, 3}) {
            for (const Procedure* procedure : Database::proceduresThrough(plan.at(row)->point(), nullptr, type))
                walked << procedure->uid();
        }
        walked.removeDuplicates();
        walked.sort();
        same = same && walked == plan.terminal()->availableProcedures(row);
    }
    // rowsMs is the time of a pass over the whole plan, so it is divided by the row count and
    // turned into microseconds.
    std::printf("availableProcedures: %.1f us per row, "
                "%lld procedures offered over %d rows, %s the store's walk (goal < 1 ms per row)\n",
                rowsMs * 1000.0 / plan.count(), offered, plan.count(), same ? "same as" : "DIFFERENT from");
    return 0;
}
