/*
 * Tests the binary database file: the bytes save() writes, what load() restores, which files it
 * refuses, and what is left on disk when a write fails. The file is a qCompress() frame around a
 * header of format, application version and cycle, followed by nine lists, from points to
 * startups. fill() puts entries in all nine, the record helpers turn the store into values that
 * survive a reload, and stream() builds payload pieces so that damage can be placed at known
 * offsets. initTestCase() must set the application version first, since the file name and the
 * header check depend on it.
 */
#include "database/database.h"
#include "support/databasebuilder.h"
#include "support/messagelog.h"
#include "support/filesizelimit.h"
#include "support/testmain.h"
#include "utility/settings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtEndian>

namespace {


// Gives an empty array for a file that cannot be opened as well as for an empty one, so callers
// compare with expected content.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing check here returns from this helper only: the test is marked as failed, but its caller
// runs on. The file is closed on return, so the bytes can be read by then.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The parts of a payload written by hand with the stream's defaults.
template<typename... Fields>
QByteArray stream(const Fields&... fields)
{
    QByteArray bytes;
    // The argument types fix the layout, which is why callers spell them out: stream(qint32(6),
    // QString("4.10.0")) is 4 bytes, then a 4-byte length and 12 bytes of UTF-16, 20 in all.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    (out << ... << fields);
    return bytes;
}

QByteArray golden(const QString& name)
{
    return readAll(QStringLiteral(NAVQUILL_TEST_DATA "/database/") + name);
}

// A small store: an airport, navaids, two fixes of one UID, segments.
void fill(DatabaseBuilder& db)
{
    // The order of adding matters to the tests: the airport, PGS, AB and the two URELO fixes take
    // point rows 0 to 4, and roundTrip() reads row 4 by number.
    Airport* lfpg = db.airport("LFPG", QGeoCoordinate(49.0097, 2.5478), "PARIS CDG", "LF", 392);
    lfpg->addAtc(3, "DE GAULLE TWR", 118.15f);
    db.runway(lfpg, "09L", QGeoCoordinate(49.0247, 2.5247), "27R", QGeoCoordinate(49.0266, 2.5614));
    db.runway(lfpg, "08R", QGeoCoordinate(48.9947, 2.5522), "26L", QGeoCoordinate(48.9966, 2.6100), 2, 60.0f);
    Point* pgs = db.vor("PGS", QGeoCoordinate(49.0, 2.5), 113.9f, "LF", "PARIS NORD");
    Point* ab = db.ndb("AB", QGeoCoordinate(48.5, 2.1), 375.5f);
    Point* first = db.fix("URELO", QGeoCoordinate(48.0, 2.0));
    Point* second = db.fix("URELO", QGeoCoordinate(47.0, 1.0));
    // Ends at the second URELO, whose UID was made unique, so a reload that mixes up the two fixes
    // shows in this segment.
    db.segment(Segment::FORWARD, Segment::HIGH, pgs, second, "UN869", 195, 660);
    db.segment(Segment::BACKWARD, Segment::LOW, ab, first, "A1", 50, 190);
    db.segment(Segment::NONE, Segment::TRACK, first, second, "NATA");
    db.procedure("LFPG", "URELO1A", Procedure::SID,
                 {{.transition = "RW09L", .pathTerminator = Record::IF, .fix = "PGS"},
                  {.transition = "RW09L", .pathTerminator = Record::TF, .fix = "URELO", .description = "  E "}});
    db.procedure("LFPG", "ILS09L", Procedure::APPCH, {{.transition = "I09L", .pathTerminator = Record::IF, .fix = "AB"}});
    // Only the middle node has a valid second coordinate, so a set and an unset one both pass
    // through the file. updateBounding() comes once the nodes are in place.
    const auto outline = [](BezierPath* path) {
        path->addNode(QGeoCoordinate(49.00, 2.50), QGeoCoordinate());
        path->addNode(QGeoCoordinate(49.01, 2.50), QGeoCoordinate(49.015, 2.505));
        path->addNode(QGeoCoordinate(49.01, 2.52), QGeoCoordinate());
        path->setClosed();
        path->updateBounding();
    };
    auto* boundary = new Boundary();
    outline(boundary);
    db.add(boundary);
    auto* taxiway = new Taxiway(1);
    outline(taxiway);
    db.add(taxiway);
    auto* paint = new Paintlight();
    paint->addCode(1);
    paint->addCode(102);
    outline(paint);
    db.add(paint);
    db.add(new Taxiname(QGeoCoordinate(49.005, 2.51), 1, QChar('E'), "A1", 92.5));
    db.add(new Startup(1, 6, QGeoCoordinate(49.004, 2.512), "GATE K21", 271.5f));
    Database::setCycle("2401");
}

// Holds values instead of pointers, so records taken before a reload can be compared with the
// points made by it. The defaulted comparison covers each member, including ones added later.
struct PointRecord
{
    QString uid, code, terminal, region, name, fixType;
    QGeoCoordinate coordinate;
    int type, elevation;
    float frequency;
    QGeoRectangle bounding;
    bool operator==(const PointRecord&) const = default;
};

// One record per row, in row order, so comparing two lists also checks the order of the points.
QList<PointRecord> pointRecords()
{
    QList<PointRecord> records;
    for (const Point* p : Database::instance()->pointModel()->items())
        records.append({p->uid(), p->rawCode(), p->terminal(), p->region(), p->name(), p->fixType(), p->coordinate(),
                        p->type(), p->elevation(), p->frequency(), p->bounding()});
    return records;
}

// Segment ends are written as UIDs, because a reload makes new point objects and their addresses
// would differ.
QStringList segmentRecords()
{
    QStringList records;
    for (const Segment* s : Database::instance()->segmentModel()->items())
        records.append(QStringList{s->uid(), s->p0()->uid(), s->p1()->uid(), s->route(),
                                   QString::number(s->direction()), QString::number(s->type()),
                                   QString::number(s->minLevel()), QString::number(s->maxLevel())}
                           .join('|'));
    return records;
}

// Procedures and runways record by record: their own records compared.
template<typename T>
QList<QByteArray> records(const BaseModel<T>& model)
{
    QList<QByteArray> bytes;
    for (const T* item : model.items()) {
        QByteArray record;
        QDataStream out(&record, QIODevice::WriteOnly);
        out << item;
        // The UID goes in front of the streamed bytes, so a changed UID shows even where the
        // record itself does not carry it.
        bytes.append(item->uid().toUtf8() + ':' + record);
    }
    return bytes;
}

} // namespace

// path() and verifyEmpty() stay outside the slots section, because Qt Test would run them as tests
// of their own otherwise.
class TestDatabaseFile : public QObject
{
    Q_OBJECT

private:
    // Asks the current instance, so a builder must be alive when this is called.
    QString path() const { return Database::instance()->filePath(); }

    // Includes the cycle, so a refused file must not leave behind the one read from its header. On
    // failure this returns to the caller, which carries on.
    void verifyEmpty()
    {
        QCOMPARE(Database::pointCount(), 0);
        QCOMPARE(Database::segmentCount(), 0);
        QCOMPARE(Database::cycle(), QString());
    }

private slots:
    // The file names and headers below spell out 4.10.0, so those literals have to change together
    // with NAVQUILL_VERSION.
    void initTestCase() { QCoreApplication::setApplicationVersion(QStringLiteral(NAVQUILL_VERSION)); }

    // Runs before each test and each data row. A detail limit left by limitedDetail() would empty
    // lists in other tests, and a leftover file would let missingFile() load something.
    void init()
    {
        Settings::setInt("map/limitAirportDetail", 0);
        QDir().mkpath(TestEnvironment::dataFolder());
        QFile::remove(QDir(TestEnvironment::dataFolder()).filePath("database_v4.10.0.bin"));
    }

    void nameAndPlace()
    {
        DatabaseBuilder db;
        QCOMPARE(db->fileName(), QString("database_v4.10.0.bin"));
        QCOMPARE(path(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/database_v4.10.0.bin");
    }

    void roundTrip()
    {
        DatabaseBuilder db;
        fill(db);
        // All snapshots are taken before the reload, which replaces the contents of the models
        // they read.
        const QList<PointRecord> points = pointRecords();
        const QStringList segments = segmentRecords();
        const QList<QByteArray> procedures = records(*db->procedureModel());
        const QList<QByteArray> runways = records(*db->runwayModel());
        const QList<QList<QByteArray>> ground{records(*db->boundaryModel()), records(*db->taxiwayModel()),
                                              records(*db->paintlightModel()), records(*db->taxinameModel()),
                                              records(*db->startupModel())};
        // Guards the test data: row 4 must really be a duplicate with a made-unique UID, or the
        // checks on it below would prove little.
        QCOMPARE(points.at(4).uid, QString("LF/ENRT/URELO_1"));
        QCOMPARE(procedures.size(), 2);
        QCOMPARE(runways.size(), 2);
        QVERIFY(db.saveAndReload());
        QCOMPARE(pointRecords(), points);
        QCOMPARE(segmentRecords(), segments);
        QCOMPARE(records(*db->procedureModel()), procedures);
        QCOMPARE(records(*db->runwayModel()), runways);
        const QList<QList<QByteArray>> groundRead{records(*db->boundaryModel()), records(*db->taxiwayModel()),
                                                  records(*db->paintlightModel()), records(*db->taxinameModel()),
                                                  records(*db->startupModel())};
        QCOMPARE(groundRead, ground);
        // Rules out a match between empty lists: each of the five must have held its one entry.
        for (const QList<QByteArray>& list : ground)
            QCOMPARE(list.size(), 1);
        QCOMPARE(Database::procedure("LFPG/URELO1A", false)->records(QString(), true).size(), 2);
        const Point* lfpg = Database::airport("LFPG", false);
        // A runway is found by either end's name or by both joined, and all of these must lead to
        // the same object.
        QCOMPARE(Database::runway(lfpg, "27R"), Database::runway(lfpg, "09L-27R"));
        QCOMPARE(Database::runway(lfpg, "08R")->name(), QString("08R-26L"));
        QCOMPARE(Database::runwayEndNames(lfpg), QStringList({"09L", "27R", "08R", "26L"}));
        // Airports share the list with plain points but must come back as Airport objects.
        QVERIFY(qobject_cast<const Airport*>(lfpg) != nullptr);
        QCOMPARE(Database::cycle(), QString("2401"));
        // The second URELO keeps its UID and the segment its end.
        const Point* second = Database::point("LF/ENRT/URELO_1", false);
        QVERIFY(second != nullptr);
        QCOMPARE(second->latitude(), 47.0);
        // Compares pointers: the segment must refer to the very point in the reloaded list, not to
        // a copy or to the first URELO.
        QCOMPARE(Database::segmentAt(0)->p1(), second);
        QCOMPARE(Database::segment(segments.at(0).section('|', 0, 0), false), Database::segmentAt(0));
        QCOMPARE(Database::point("LFPG", false)->type(), int(Point::AIRP));
    }

    // The whole payload, field by field, with the stream's defaults: every
    // float is an 8-byte double, a count 32 bits.
    void payloadBytes()
    {
        DatabaseBuilder db;
        fill(db);
        QVERIFY(db->save());
        const QByteArray file = readAll(path());
        // qCompress() puts the uncompressed size in front of the data, as four big-endian bytes.
        QCOMPARE(qFromBigEndian<quint32>(file.constData()), quint32(qUncompress(file).size()));
        const QByteArray payload = qUncompress(file);
        const QByteArray expected = stream(qint32(6), QString("4.10.0"), QString("2401"))
            + stream(db->pointModel()->items()) + stream(db->procedureModel()->items())
            + stream(db->segmentModel()->items()) + stream(db->runwayModel()->items())
            + stream(db->boundaryModel()->items(), db->taxiwayModel()->items(), db->paintlightModel()->items(),
                     db->taxinameModel()->items(), db->startupModel()->items());
        QCOMPARE(payload, expected);
        // The compression level is part of the comparison: another level in save() could give
        // different bytes for the same payload.
        QCOMPARE(file, qCompress(payload, 1));

        // The VOR's frequency right before its fix type: 8 bytes.
        const QByteArray vor = stream(Database::point("LF/ENRT/PGS", false));
        // The float is widened to a double before it is written, so the expected value is
        // double(113.9f), not 113.9. A string without text takes just its 4-byte length field,
        // which makes 12 bytes.
        const QByteArray tail = stream(double(113.9f), QString());
        QVERIFY(vor.endsWith(tail));
        QCOMPARE(tail.size(), 8 + 4);
    }

    // Each row changes one header field from the accepted pair, format 6 and version 4.10.0; the
    // formats tried lie on either side.
    void refusedHeaders_data()
    {
        QTest::addColumn<qint32>("format");
        QTest::addColumn<QString>("version");
        QTest::newRow("other version") << qint32(6) << "4.9.0";
        QTest::newRow("empty version") << qint32(6) << "";
        QTest::newRow("format 5") << qint32(5) << "4.10.0";
        QTest::newRow("format 7") << qint32(7) << "4.10.0";
    }

    void refusedHeaders()
    {
        QFETCH(qint32, format);
        QFETCH(QString, version);
        DatabaseBuilder db;
        // The frame itself is intact and holds just the header and a point count of 0. A reader
        // that wrongly accepted the header would go on to announce the points, so the single
        // progress text below tells a refused header from a later failure.
        writeAll(path(), qCompress(stream(format, version, QString("2401"), quint32(0)), 1));
        QSignalSpy progress(db.database(), &Database::progress);
        QVERIFY(!db->load());
        verifyEmpty();
        QCOMPARE(progress.count(), 1); // "Uncompressing database..." and no end
    }

    // The point added first shows that a failed load empties the store instead of keeping the old
    // content. With no file to read, not even the first progress text is sent.
    void missingFile()
    {
        DatabaseBuilder db;
        db.fix("A", QGeoCoordinate(1, 1));
        QSignalSpy progress(db.database(), &Database::progress);
        QVERIFY(!db->load());
        verifyEmpty();
        QCOMPARE(progress.count(), 0);
    }

    void limitedDetail()
    {
        DatabaseBuilder db;
        fill(db);
        // Set after filling, so all lists hold data before the reload. The load then stops after
        // the taxiways and leaves the last three lists empty, but still sends the empty text that
        // ends the progress.
        Settings::setInt("map/limitAirportDetail", 1);
        QSignalSpy progress(db.database(), &Database::progress);
        QVERIFY(db.saveAndReload());
        QStringList texts;
        for (const QList<QVariant>& arguments : progress)
            texts.append(arguments.at(0).toString());
        QCOMPARE(texts, QStringList({"Uncompressing database...", "Loading points...", "Loading procedures...",
                                     "Loading segments...", "Loading runways...", "Loading aiport boundaries...",
                                     "Loading taxiways...", ""}));
        QCOMPARE(Database::pointCount(), 5);
        QCOMPARE(Database::procedureCount(), 2);
        QCOMPARE(db->taxiwayModel()->count(), 1);
        QCOMPARE(db->paintlightModel()->count(), 0);
        QCOMPARE(db->taxinameModel()->count(), 0);
        QCOMPARE(db->startupModel()->count(), 0);
    }

    // Texts and log lines of a save and a load, zero-count sections included.
    void goldenLogs()
    {
        DatabaseBuilder db;
        fill(db);
        QString saved;
        {
            MessageLog log;
            QVERIFY(db->save());
            saved = log.lines().join('\n') + '\n';
        }
        QString loaded;
        QSignalSpy progress(db.database(), &Database::progress);
        {
            MessageLog log;
            QVERIFY(db->load());
            loaded = log.lines().join('\n') + '\n';
        }
        {
            // Keeps anything logged by keepStore() out of the text that is compared.
            MessageLog quiet;
            db.keepStore();
        }
        // Progress texts follow the log lines as a block, so the expected file does not show how
        // the two interleave.
        for (const QList<QVariant>& arguments : progress)
            loaded += "progress: " + arguments.at(0).toString() + '\n';
        // The path depends on the machine and user, so it is replaced before comparing with the
        // stored text.
        saved.replace(path(), "<file>");
        loaded.replace(path(), "<file>");
        QCOMPARE(saved, QString::fromUtf8(golden("save.log")));
        QCOMPARE(loaded, QString::fromUtf8(golden("load.log")));
    }

    // A section of no entries reads as an empty list, announced and logged.
    void zeroCountSections()
    {
        DatabaseBuilder db;
        db.fix("A", QGeoCoordinate(48.0, 2.0));
        QVERIFY(db->save());
        QSignalSpy progress(db.database(), &Database::progress);
        MessageLog log;
        QVERIFY(db->load());
        db.keepStore();
        // The decompression text, nine sections and the empty closing text make 11. Index 0 is the
        // decompression, so the ninth section, startups, is at index 9.
        QCOMPARE(progress.count(), 11);
        QCOMPARE(progress.at(9).at(0).toString(), QString("Loading startup points..."));
        QVERIFY(log.contains("Loaded 0 startups from", path()));
        QVERIFY(log.contains("Loaded 0 procedures from", path()));
        QCOMPARE(Database::pointCount(), 1);
        QVERIFY(db->empty());
    }

    // Each row pairs damaged bytes with a word that the log must contain, naming the part where
    // reading failed. The sections are streamed one by one so that their sizes give the offset of
    // each.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("section");
        DatabaseBuilder db;
        fill(db);
        const QByteArray header = stream(qint32(6), QString("4.10.0"), QString("2401"));
        const QByteArray points = stream(db->pointModel()->items());
        const QByteArray procedures = stream(db->procedureModel()->items());
        const QByteArray segments = stream(db->segmentModel()->items());
        const QByteArray runways = stream(db->runwayModel()->items());
        const QByteArray rest = stream(db->boundaryModel()->items(), db->taxiwayModel()->items(),
                                       db->paintlightModel()->items(), db->taxinameModel()->items(),
                                       db->startupModel()->items());
        const QByteArray payload = header + points + procedures + segments + runways + rest;
        const QByteArray file = qCompress(payload, 1);
        // Cuts the payload before compressing it, so the frame stays valid and reading gets as far
        // as the named section. The rows using file.left() damage the frame itself.
        const auto cut = [&payload](qsizetype size) { return qCompress(payload.left(size), 1); };
        const qsizetype proceduresAt = header.size() + points.size();
        const qsizetype segmentsAt = proceduresAt + procedures.size();
        const qsizetype runwaysAt = segmentsAt + segments.size();

        QTest::newRow("file cut in half") << file.left(file.size() / 2) << "uncompressed";
        QTest::newRow("file cut before its end") << file.left(file.size() - 1) << "uncompressed";
        QTest::newRow("empty file") << QByteArray() << "uncompressed";
        // Found by fuzzing: five bytes made the reader allocate the 4 GB they claim.
        QTest::newRow("frame claiming 4 GB") << QByteArray::fromHex("f500000000") << "claims";
        // Two bytes are one UTF-16 character, so the cycle's length still says four characters
        // while three are there.
        QTest::newRow("payload cut in the cycle") << cut(header.size() - 2) << "header";
        QTest::newRow("payload cut before the points") << cut(header.size()) << "points";
        QTest::newRow("payload cut in a point") << cut(header.size() + points.size() / 2) << "points";
        QTest::newRow("payload cut before the procedures") << cut(proceduresAt) << "procedures";
        QTest::newRow("payload cut in a leg") << cut(proceduresAt + procedures.size() / 2) << "procedures";
        // Ten bytes past the start are the 4-byte count and 6 bytes of the first segment.
        QTest::newRow("payload cut in a segment") << cut(segmentsAt + 10) << "segments";
        QTest::newRow("payload cut in a runway") << cut(runwaysAt + 30) << "runways";
        QTest::newRow("payload cut in the startup") << cut(payload.size() - 4) << "startups";
        QTest::newRow("payload cut in the boundary") << cut(runwaysAt + runways.size() + 20) << "boundaries";
        QByteArray flipped = payload;
        // Changes the highest byte of the big-endian count, turning 5 into 0x7F000005, over two
        // billion points.
        flipped[header.size()] = char(0x7F); // the point count
        QTest::newRow("flipped byte in a count") << qCompress(flipped, 1) << "points";
        QByteArray flippedString = payload;
        // Skips the 4-byte count and changes the highest byte of the length, so a short text
        // claims more than 1 GB.
        flippedString[header.size() + 4] = char(0x40); // the first point's code length
        QTest::newRow("flipped byte in a text length") << qCompress(flippedString, 1) << "points";
        QByteArray badCount = payload;
        qToBigEndian<quint32>(0xFFFFFFFFu, badCount.data() + segmentsAt);
        QTest::newRow("count 0xFFFFFFFF") << qCompress(badCount, 1) << "segments";
        // In the stream's extended size format, 0xFFFFFFFE says that a 64-bit size follows, here
        // -1.
        const QByteArray negative = header + points + procedures + stream(quint32(0xFFFFFFFEu), qint64(-1));
        QTest::newRow("negative 64-bit count") << qCompress(negative, 1) << "segments";
        // Claims 2147483647 points with no byte after the count, so reading must fail without
        // making room for them all.
        const QByteArray huge = header + stream(quint32(0x7FFFFFFFu));
        QTest::newRow("count beyond the bytes") << qCompress(huge, 1) << "points";
    }

    void damagedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, section);
        DatabaseBuilder db;
        writeAll(path(), bytes);
        // Received on this thread: the store's thread emits.
        QObject receiver;
        QList<bool> loaded;
        connect(db.database(), &Database::loaded, &receiver, [&loaded](bool result) { loaded.append(result); });
        MessageLog log;
        db->loadAsync();
        // Runs the event loop while waiting, which the signal needs to get here from the other
        // thread.
        QTRY_COMPARE(loaded, QList<bool>{false});
        verifyEmpty();
        // The log must name the file as well as the failing part; if it does not, all logged lines
        // are shown.
        QVERIFY2(log.contains(path(), section), qPrintable(log.lines().join('\n')));
        QVERIFY(db->empty());
    }

    // A write that fails keeps the old file byte for byte, and no other file.
    void failedWriteKeepsTheOldFile()
    {
        DatabaseBuilder db;
        fill(db);
        // Two thousand fixes with differing codes and positions make the compressed file larger
        // than the 1024-byte limit set below; the last check confirms it.
        for (int i = 0; i < 2000; ++i)
            db.fix(QStringLiteral("F%1").arg(i), QGeoCoordinate(40.0 + i * 0.001, 1.0 + i * 0.002));
        writeAll(path(), "old");
        bool saved = true;
        {
            // The limit ends with this block, before the checks, so that the second save() can
            // write the whole file.
            const FileSizeLimit limit(1024);
            saved = db->save();
        }
        QVERIFY(!saved);
        QCOMPARE(readAll(path()), QByteArray("old"));
        // The old file must be the sole entry, so a partly written temporary file may not stay
        // behind.
        QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files), QStringList{"database_v4.10.0.bin"});
        // A failed save must not stand in the way of the next one.
        QVERIFY(db->save());
        QVERIFY(readAll(path()).size() > 1024);
    }

    // Deleting the file also empties the store in memory, so file and store go together, and a
    // later load() fails for want of a file.
    void removeBinFile()
    {
        DatabaseBuilder db;
        fill(db);
        QVERIFY(db->save());
        db->removeBinFile();
        QVERIFY(!QFile::exists(path()));
        QCOMPARE(Database::pointCount(), 0);
        QVERIFY(db->empty());
        QVERIFY(!db->load());
    }

    void missingFolderFailsTheSave()
    {
        DatabaseBuilder db;
        fill(db);
        const QString folder = QFileInfo(path()).absolutePath();
        // save() is expected to fail when the folder is gone and not to create it again.
        QVERIFY(QDir(folder).removeRecursively());
        MessageLog log;
        QVERIFY(!db->save());
        QVERIFY(!QFile::exists(path()));
        // This failure is not logged, so the return value is what tells the caller about it.
        QVERIFY(log.lines().isEmpty());
        QDir().mkpath(folder);
    }
};

NAVQUILL_TEST_MAIN(TestDatabaseFile)
#include "tst_databasefile.moc"
