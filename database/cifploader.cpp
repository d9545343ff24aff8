/*
 * Turns the comma-separated leg lines of an airport's file into groups of records and stores each
 * group as a Procedure. load() reads the file on the spot or queues a Job that a pool thread
 * reads; the store is filled only from the thread that calls load() or finish(). Results leave the
 * queue from its head, so a file read early waits for those before it. In parallel mode finish()
 * must follow the last load(), because the destructor waits for the jobs but stores nothing.
 */
#include "database/cifploader.h"

#include "database/database.h"
#include "database/xpfile.h"
#include "items/airport.h"
#include "items/procedure.h"

#include <QRegularExpression>
#include <QSemaphore>
#include <QThreadPool>

#include <cmath>
#include <limits>

namespace {

// readLeg() refuses a line with more or fewer fields than this.
constexpr qsizetype FieldCount = 38;
// Files read ahead of the store at most; bounds the memory of waiting results.
constexpr size_t MaxPending = 512;

QString pooled(QByteArrayView bytes, CifpLoader::TextPool* pool)
{
    return pool != nullptr ? XpFile::pooled(bytes, pool) : QString::fromUtf8(bytes);
}

QString withoutBlanks(QByteArrayView field, CifpLoader::TextPool* pool)
{
    // Spaces go from inside the text too, not just from its ends.
    QByteArray text = field.toByteArray();
    text.replace(" ", "");
    return pooled(text, pool);
}

// Tenths to a whole number, halves away from zero; -1 for no number.
int tenths(QByteArrayView field)
{
    bool ok = false;
    const double value = field.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return -1;
    // "1805" is 180.5 and becomes 181; "1804" becomes 180.
    const double rounded = std::round(value / 10.0);
    // Converting a double outside the range of int is undefined, so the test comes before the
    // cast.
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        return -1;
    return int(rounded);
}

int integer(QByteArrayView field, int none)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok ? value : none;
}

// An empty or unreadable field gives 0.0, which the caller cannot tell from a real zero.
double number(QByteArrayView field)
{
    bool ok = false;
    const double value = field.toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace

// Shared by the queue and the pool task. The task writes the groups before it releases the
// semaphore, and they are read only after acquiring it, so they need no lock.
struct CifpLoader::Job
{
    QString code;
    QList<Group> groups;
    QSemaphore done;
};

CifpLoader::CifpLoader(Database* database)
{
    if (database == nullptr)
        qFatal("Cannot create CifpLoader object with NULL pointers!");
    m_database = database;
}

CifpLoader::~CifpLoader()
{
    // Jobs still running hold their own reference; wait so none outlives the store.
    for (const std::shared_ptr<Job>& job : m_jobs)
        job->done.acquire();
}

bool CifpLoader::isFileCode(const QString& code)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Z0-9]{1,8}")));
    return pattern.match(code).hasMatch();
}

bool CifpLoader::load(Airport* airport)
{
    if (airport == nullptr)
        return false;
    const QString code = airport->code();
    // The code comes from the scenery data: only a plain name may pick a file.
    if (!isFileCode(code))
        return true;
    const QString file = m_folder + QLatin1Char('/') + code + QStringLiteral(".dat");
    if (!m_parallel) {
        store(code, read(file, code));
        return true;
    }
    auto job = std::make_shared<Job>();
    job->code = code;
    // The task captures copies of the job and the path but not the loader, and read() is static,
    // so it touches no member.
    QThreadPool::globalInstance()->start([job, file]() {
        job->groups = read(file, job->code);
        job->done.release();
    });
    m_jobs.push_back(job);
    // Normally stores just what is ready; with more than MaxPending jobs queued it blocks on the
    // oldest one.
    drain(m_jobs.size() > MaxPending);
    return true;
}

void CifpLoader::finish()
{
    // One call waits only for the head and may stop at the next unfinished job, hence the loop.
    while (!m_jobs.empty())
        drain(true);
}

void CifpLoader::drain(bool wait)
{
    while (!m_jobs.empty()) {
        const std::shared_ptr<Job>& head = m_jobs.front();
        if (wait)
            head->done.acquire();
        else if (!head->done.tryAcquire())
            return;
        // The wait covers the first job only; later ones are stored if they are already done.
        wait = false;
        store(head->code, head->groups);
        // Last, because head refers to the element that this removes.
        m_jobs.pop_front();
    }
}

void CifpLoader::store(const QString& airportCode, const QList<Group>& groups)
{
    for (const Group& group : groups) {
        auto* procedure = new Procedure(group.name, airportCode, group.type);
        procedure->setRecords(group.records);
        // addProcedure() takes no lock, so pool threads must not come here.
        m_database->addProcedure(procedure);
    }
}

QList<CifpLoader::Group> CifpLoader::read(const QString& path, const QString& airportCode)
{
    QList<Group> groups;
    XpFile file(path);
    if (!file.open())
        return groups;
    QByteArrayView line;
    QString name;
    int type = 0;
    Record record;
    // One pool for each call, so parallel reads share nothing.
    TextPool pool;
    while (file.readLine(&line)) {
        if (!readLeg(line, airportCode, &name, &type, &record, &pool))
            continue;
        // Only the last group is compared: the names A, A, B, A make three groups. A group keeps
        // the type of its first leg.
        if (groups.isEmpty() || groups.last().name != name)
            groups.append(Group{name, type, {}});
        groups.last().records.append(record);
    }
    file.close();
    for (Group& group : groups)
        group.records.squeeze();
    return groups;
}

bool CifpLoader::readLeg(QByteArrayView line, const QString& airportCode, QString* name, int* type, Record* record,
                         TextPool* pool)
{
    if (!line.startsWith("SID") && !line.startsWith("STAR") && !line.startsWith("APP"))
        return false;
    QByteArrayView f[FieldCount];
    qsizetype count = 0;
    qsizetype start = 0;
    // Empty fields count, so "a,,b" has three. The views point into the line and copy nothing.
    for (;;) {
        const qsizetype comma = line.indexOf(',', start);
        const qsizetype end = comma < 0 ? line.size() : comma;
        if (count == FieldCount)
            return false; // more fields than a leg has
        f[count++] = line.sliced(start, end - start);
        if (comma < 0)
            break;
        start = comma + 1;
    }
    if (count != FieldCount)
        return false;
    // Exactly one colon is required: "SID:010" gives the type text "SID" and sequence 10. The
    // outputs are written only after this check, so a refused line leaves them unchanged.
    const qsizetype colon = f[0].indexOf(':');
    if (colon < 0 || f[0].indexOf(':', colon + 1) >= 0)
        return false;

    *type = Procedure::typeFromString(QString::fromUtf8(f[0].first(colon)));
    const int sequence = integer(f[0].sliced(colon + 1), 0);
    const int routeType = Record::routeTypeFromString(*type, QString::fromUtf8(f[1]));
    *name = pooled(f[2], pool);
    QString transition = withoutBlanks(f[3], pool);
    if (transition.isEmpty())
        transition = QStringLiteral("ALL");
    QString fix = withoutBlanks(f[4], pool);
    QString region = withoutBlanks(f[5], pool);
    if (region.isEmpty())
        region = pooled(f[14], pool);
    // The later field stands in only when the first is empty; a blank one still counts as filled.
    const QByteArrayView section = f[6].isEmpty() ? f[15] : f[6];
    const QString terminal = section == "P" ? airportCode : QStringLiteral("ENRT");
    // Runway fixes of the airport lose their prefix: "RW27L" becomes "27L".
    if (!fix.isEmpty() && terminal != QLatin1String("ENRT") && fix.startsWith(QLatin1String("RW")))
        fix.remove(QStringLiteral("RW"));
    const int pathTerminator = Record::pathTerminatorFromString(QString::fromUtf8(f[11]));
    const QString navaid = withoutBlanks(pathTerminator == Record::RF ? f[30] : f[13], pool);
    QByteArrayView distance = f[21];
    // A leading T marks a time: "T010" gives 1.0 with the time flag set, "0123" gives 12.3 without
    // it.
    const bool isTime = distance.startsWith('T');
    if (isTime)
        distance = distance.sliced(1);

    *record = Record(sequence, routeType, transition, fix, navaid, terminal, region,
                     Record::packDescription(QString::fromUtf8(f[8])),
                     Record::turnDirectionFromString(QString::fromUtf8(f[9])), pathTerminator, tenths(f[20]),
                     number(distance) / 10.0, isTime ? 1 : 0,
                     Record::altitudeDescriptionFromString(QString::fromUtf8(f[22])), integer(f[23], -1),
                     integer(f[24], -1), integer(f[25], -1), integer(f[27], 0), number(f[17]) / 1000.0,
                     tenths(f[18]));
    return true;
}
