// The store's file: a qCompress frame around a QDataStream payload of a
// header and one section per item list.

#include "database/database.h"

#include "utility/settings.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QSaveFile>

#include <algorithm>

namespace {

constexpr qint32 FormatNumber = 6;
// No record is shorter; a count claiming more than the bytes left is damage,
// and reserving from it would allocate what the file never holds.
constexpr qint64 ShortestRecord = 16;

// The element count of a section in Qt's container form; -1 marks the
// stream corrupt (the 0xFFFFFFFF mark, a negative 64-bit count).
qint64 readCount(QDataStream& in)
{
    quint32 first = 0;
    in >> first;
    qint64 count = first;
    if (first == 0xFFFFFFFEu) {
        in >> count;
    } else if (first == 0xFFFFFFFFu) {
        count = -1;
    }
    if (in.status() != QDataStream::Ok)
        return -1;
    if (count < 0)
        in.setStatus(QDataStream::ReadCorruptData);
    return count < 0 ? -1 : count;
}

// Reads the records of one section one by one, handing each to store;
// false at the first stream error (the record being read is dropped).
template<typename T, typename Store>
bool readRecords(QDataStream& in, Store store, const std::function<void(qsizetype)>& reserve)
{
    const qint64 count = readCount(in);
    if (count < 0)
        return false;
    reserve(qsizetype(std::min(count, in.device()->bytesAvailable() / ShortestRecord)));
    for (qint64 i = 0; i < count; ++i) {
        T* item = nullptr;
        in >> item;
        if (in.status() != QDataStream::Ok) {
            delete item;
            return false;
        }
        store(item);
    }
    return true;
}

template<typename T>
bool readSection(QDataStream& in, BaseModel<T>& model)
{
    const bool read = readRecords<T>(
        in, [&model](T* item) { model.append(item != nullptr ? item->uid() : QString(), item); },
        [&model](qsizetype size) { model.reserve(size); });
    model.rebuildIndex();
    return read;
}

} // namespace

QByteArray Database::uncompressed(const QByteArray& bytes, const QString& source)
{
    if (bytes.size() < 4)
        return QByteArray();
    const quint32 claimed = quint32(uchar(bytes[0])) << 24 | quint32(uchar(bytes[1])) << 16
                            | quint32(uchar(bytes[2])) << 8 | quint32(uchar(bytes[3]));
    if (qint64(claimed) > qint64(bytes.size()) * 1032) {
        qWarning() << "Database file" << source << "claims" << claimed << "bytes uncompressed, more than"
                   << bytes.size() << "compressed bytes hold";
        return QByteArray();
    }
    return qUncompress(bytes);
}

bool Database::readHeader(QDataStream& in)
{
    qint32 format = 0;
    in >> format;
    if (format != FormatNumber)
        return false;
    QString version;
    in >> version;
    return in.status() == QDataStream::Ok && version == QCoreApplication::applicationVersion();
}

bool Database::readFile()
{
    QMutexLocker lock(&m_mutex);
    changeStep();
    const int detail = Settings::getInt(QStringLiteral("map/limitAirportDetail"), 0);

    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    emit progress(tr("Uncompressing database..."));
    const QByteArray compressed = file.readAll();
    file.close();
    const QByteArray payload = uncompressed(compressed, m_filePath);
    if (payload.isEmpty()) {
        qWarning() << "Database file" << m_filePath << "cannot be uncompressed";
        return false;
    }

    QDataStream in(payload);
    if (!readHeader(in))
        return false;
    in >> m_cycle;
    if (in.status() != QDataStream::Ok) {
        qWarning() << "Database file" << m_filePath << "is damaged in its header";
        return false;
    }
    if (!readSections(in, detail)) {
        deleteItems();
        return false;
    }
    emit progress(QString());
    return true;
}

bool Database::readSections(QDataStream& in, int detail)
{
    const auto failed = [this](const char* kind) {
        qWarning() << "Database file" << m_filePath << "is damaged in its" << kind << "section";
        return false;
    };
    const auto loaded = [this](int count, const char* kind) {
        qInfo() << "Loaded" << count << kind << "from" << m_filePath;
    };

    // Through the duplicate-UID step in row order: a UID made unique at
    // import comes back as it was, since the record holds no UID.
    emit progress(tr("Loading points..."));
    if (!readRecords<Point>(
            in, [this](Point* point) { storePoint(point); }, [this](qsizetype size) { m_points.reserve(size); }))
        return failed("points");
    loaded(m_points.count(), "points");

    emit progress(tr("Loading procedures..."));
    if (!readSection(in, m_procedures))
        return failed("procedures");
    loaded(m_procedures.count(), "procedures");

    emit progress(tr("Loading segments..."));
    if (!readSection(in, m_segments))
        return failed("segments");
    loaded(m_segments.count(), "segments");

    emit progress(tr("Loading runways..."));
    if (!readSection(in, m_runways))
        return failed("runways");
    m_runwayIndex.reserve(3 * m_runways.count());
    for (Runway* runway : m_runways.items())
        indexRunway(runway);
    loaded(m_runways.count(), "runways");

    emit progress(tr("Loading aiport boundaries..."));
    if (!readSection(in, m_boundaries))
        return failed("boundaries");
    loaded(m_boundaries.count(), "boundaries");

    emit progress(tr("Loading taxiways..."));
    if (!readSection(in, m_taxiways))
        return failed("taxiways");
    loaded(m_taxiways.count(), "taxiways");

    // The three largest sections come last, so that limited detail skips
    // them without parsing.
    if (detail != 0)
        return true;

    emit progress(tr("Loading ground paintings..."));
    if (!readSection(in, m_paintlights))
        return failed("paintings and lights");
    loaded(m_paintlights.count(), "paintings and lights");

    emit progress(tr("Loading taxi names..."));
    if (!readSection(in, m_taxinames))
        return failed("taxi names");
    loaded(m_taxinames.count(), "taxi names");

    emit progress(tr("Loading startup points..."));
    if (!readSection(in, m_startups))
        return failed("startups");
    loaded(m_startups.count(), "startups");
    return true;
}

void Database::deleteItems()
{
    // Items of a failed read: nobody was given them, the store was busy.
    forEachModel([](auto& model) {
        const auto items = model.items();
        model.clearRows();
        qDeleteAll(items);
    });
    m_runwayIndex.clear();
    m_lastDuplicateUids.clear();
}

bool Database::writeFile()
{
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;

    QByteArray payload;
    {
        // Serialised under the lock, so that no coordinate point or track is
        // added meanwhile; compressed and written without it.
        QMutexLocker lock(&m_mutex);
        QDataStream out(&payload, QIODevice::WriteOnly);
        out << FormatNumber << QCoreApplication::applicationVersion() << m_cycle;
        const auto saved = [](qsizetype count, const char* kind) { qInfo() << "Saved" << count << kind; };
        out << m_points.items();
        saved(m_points.count(), "points");
        out << m_procedures.items();
        saved(m_procedures.count(), "procedures");
        out << m_segments.items();
        saved(m_segments.count(), "segments");
        out << m_runways.items();
        saved(m_runways.count(), "runways");
        out << m_boundaries.items();
        saved(m_boundaries.count(), "boundaries");
        out << m_taxiways.items();
        saved(m_taxiways.count(), "taxiways");
        out << m_paintlights.items();
        saved(m_paintlights.count(), "paintings and lights");
        out << m_taxinames.items();
        saved(m_taxinames.count(), "taxi names");
        out << m_startups.items();
        saved(m_startups.count(), "startups");
        if (out.status() != QDataStream::Ok) {
            qWarning() << "Cannot serialise the database for" << m_filePath;
            file.cancelWriting();
            return false;
        }
    }

    qInfo() << "Compressing database...";
    const QByteArray compressed = qCompress(payload, 1);
    qInfo() << "Compression done, from" << payload.size() << "to" << compressed.size() << "bytes";
    if (file.write(compressed) != compressed.size() || !file.commit()) {
        qWarning() << "Cannot write database file" << m_filePath << ":" << file.errorString();
        return false;
    }
    qInfo() << "Database saved to" << m_filePath;
    return true;
}
