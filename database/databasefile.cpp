// The store's file: a qCompress frame around a QDataStream payload of a
// header and one section per item list.

#include "database/database.h"
#include "database/deflatewriter.h"
#include "database/inflatereader.h"

#include "utility/settings.h"
#include "utility/sharedtexts.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <future>
#include <vector>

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

// Appending indexes each row as it comes, a later row taking a repeated UID.
template<typename T>
bool readSection(QDataStream& in, BaseModel<T>& model, bool distinctUids = false)
{
    return readRecords<T>(
        in, [&model](T* item) { model.append(item != nullptr ? item->uid() : QString(), item); },
        [&model, distinctUids](qsizetype size) { model.reserve(size, distinctUids); });
}

} // namespace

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

    if (!QFile(m_filePath).open(QIODevice::ReadOnly))
        return false;
    emit progress(tr("Uncompressing database..."));
    // Inflated a few blocks ahead of the parse, on a thread of its own.
    InflateReader reader(m_filePath);
    const auto broken = [this, &reader] {
        qWarning() << "Database file" << m_filePath << "cannot be uncompressed:" << reader.errorText();
        return false;
    };
    if (!reader.open(QIODevice::ReadOnly))
        return broken();

    QDataStream in(&reader);
    // Texts repeating across records are kept once for the whole load.
    const SharedTexts::Scope sharedTexts;
    if (!readHeader(in))
        return reader.errorText().isEmpty() ? false : broken();
    in >> m_cycle;
    if (in.status() != QDataStream::Ok) {
        qWarning() << "Database file" << m_filePath << "is damaged in its header";
        return false;
    }
    if (!readSections(in, detail)) {
        deleteItems();
        return reader.errorText().isEmpty() ? false : broken();
    }
    // The checksum comes last: a file damaged behind the parsed sections
    // is refused all the same.
    if (!reader.finish()) {
        deleteItems();
        return broken();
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
            in, [this](Point* point) { storePoint(point); }, [this](qsizetype size) { m_points.reserve(size, true); }))
        return failed("points");
    loaded(m_points.count(), "points");

    emit progress(tr("Loading procedures..."));
    if (!readSection(in, m_procedures, true))
        return failed("procedures");
    loaded(m_procedures.count(), "procedures");

    emit progress(tr("Loading segments..."));
    if (!readSection(in, m_segments, true))
        return failed("segments");
    loaded(m_segments.count(), "segments");

    emit progress(tr("Loading runways..."));
    if (!readSection(in, m_runways, true))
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

    static constexpr std::array<const char*, 9> Kinds = {"points",     "procedures", "segments",
                                                         "runways",    "boundaries", "taxiways",
                                                         "paintings and lights", "taxi names", "startups"};
    // Each list is serialised on a thread of its own and handed, in file
    // order, to the compressor, which frees it once compressed: the whole
    // payload is never held at once.
    std::vector<std::promise<QByteArray>> handoff(Kinds.size());
    DeflateWriter writer(&file);
    std::future<bool> compressed;
    bool whole = true;
    {
        // Serialised under the lock, so that no coordinate point or track is
        // added meanwhile; compressed and written without it.
        QMutexLocker lock(&m_mutex);
        QByteArray head;
        QDataStream out(&head, QIODevice::WriteOnly);
        out << FormatNumber << QCoreApplication::applicationVersion() << m_cycle;
        whole = out.status() == QDataStream::Ok;
        compressed = std::async(std::launch::async, [&writer, &handoff, head] {
            bool written = writer.begin() && writer.write(head);
            for (auto& section : handoff) {
                const QByteArray bytes = section.get_future().get();
                written = written && !bytes.isEmpty() && writer.write(bytes);
            }
            return written && writer.finish();
        });
        std::vector<std::future<QByteArray>> sections;
        std::vector<qsizetype> counts;
        forEachModel([&sections, &counts](auto& model) {
            counts.push_back(model.count());
            sections.push_back(std::async(std::launch::async, [items = model.items()] {
                QByteArray bytes;
                QDataStream section(&bytes, QIODevice::WriteOnly);
                section << items;
                return section.status() == QDataStream::Ok ? bytes : QByteArray();
            }));
        });
        for (size_t i = 0; i < sections.size(); ++i) {
            QByteArray bytes = sections[i].get();
            whole = whole && !bytes.isEmpty();
            // An empty section stops the compressor.
            handoff[i].set_value(whole ? std::move(bytes) : QByteArray());
            qInfo() << "Saved" << counts[i] << Kinds[i];
        }
    }
    if (whole)
        qInfo() << "Compressing database...";
    const bool written = compressed.get();
    if (!whole) {
        qWarning() << "Cannot serialise the database for" << m_filePath;
        file.cancelWriting();
        return false;
    }
    if (!written) {
        qWarning() << "Cannot write database file" << m_filePath << ":" << writer.errorText();
        file.cancelWriting();
        return false;
    }
    qInfo() << "Compression done, from" << writer.payloadSize() << "to" << writer.compressedSize() + 4 << "bytes";
    if (!file.commit()) {
        qWarning() << "Cannot write database file" << m_filePath << ":" << file.errorString();
        return false;
    }
    qInfo() << "Database saved to" << m_filePath;
    return true;
}
