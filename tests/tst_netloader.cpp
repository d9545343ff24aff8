/*
 * Runs NetLoader against a local HTTP server and checks that a download either replaces the
 * working database completely or leaves it as it was. initTestCase keeps two database files in
 * memory, a large valid one to serve and a small old one, and init writes the old one to disk
 * before each test and data row. The server plays out a chosen status, length, stall or break
 * while Events records the loader's signals, and the tests compare that record, the file, the
 * store and the folder with what they expect. The writeBinFile tests call the database directly,
 * without a download.
 */
#include "database/database.h"
#include "database/netloader.h"
#include "support/childprocess.h"
#include "support/databasebuilder.h"
#include "support/filesizelimit.h"
#include "support/loopbackhttpserver.h"
#include "support/messagelog.h"
#include "support/testenvironment.h"
#include "support/testmain.h"
#include "utility/settings.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>

namespace {

constexpr qsizetype MiB = 1024 * 1024;

// A file that cannot be opened reads as empty, the same as an empty file. That is why initTestCase
// insists that m_old is not empty: otherwise a lost file would pass as an unchanged one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the folder first, so it also works after a test has removed it. A short write counts as
// failure.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Bytes that are no database file.
QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each call, so a failing row can be repeated.
    QRandomGenerator generator(7);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(generator.bounded(256));
    return bytes;
}

// The file with its header rewritten: another format number or version.
QByteArray withHeader(const QByteArray& file, qint32 format, const QString& version)
{
    // The file is one qCompress block, so the header can only be changed by unpacking the whole
    // and packing it again.
    const QByteArray payload = qUncompress(file);
    QDataStream in(payload);
    qint32 oldFormat = 0;
    QString oldVersion;
    in >> oldFormat >> oldVersion;
    // The version string varies in length, so the end of the header is taken from the stream after
    // reading it. A header with "4.9.0" takes 4 bytes for the format, 4 for the string's length
    // and 10 for its UTF-16 text, 18 in all.
    const qint64 rest = in.device()->pos();
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out << format << version;
    // Level 1 is the fastest compression. The result need not be as long as the original, so
    // download() checks the size again.
    return qCompress(header + payload.mid(rest), 1);
}

} // namespace

// The download of the prepared database file.
class TestNetLoader : public QObject
{
    Q_OBJECT

private:
    // One server serves all the tests, so init has to clear its request list before requests are
    // counted.
    LoopbackHttpServer m_server;
    QByteArray m_valid;     // a database file above the minimum size
    // The number of points in m_valid, expected in the store after a successful download.
    int m_validPoints = 0;
    QByteArray m_old;       // the working database before a download
    QString m_path;

    // Every signal of the loader in order: "started", the texts, "done".
    struct Events
    {
        QStringList list;
        // The lambdas keep the address of this object, so it must stay in place while the loader
        // emits. With the loader as context, the connections end with it.
        explicit Events(NetLoader* loader)
        {
            QObject::connect(loader, &NetLoader::started, loader, [this] { list << "started"; });
            QObject::connect(loader, &NetLoader::progress, loader, [this](const QString& text) { list << text; });
            QObject::connect(loader, &NetLoader::done, loader, [this] { list << "done"; });
        }
        // Without the download's running texts.
        QStringList steps() const
        {
            // How many running texts arrive depends on timing, so only the remaining events can be
            // compared as an exact list.
            QStringList kept;
            for (const QString& event : list) {
                if (!event.startsWith("Downloading database:"))
                    kept << event;
            }
            return kept;
        }
    };

    // Files of the data folder besides the database file.
    QStringList strayFiles() const
    {
        // Hidden files are listed too, so that a temporary file left behind under a dotted name is
        // found.
        QStringList names = QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QFileInfo(m_path).fileName());
        return names;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        {
            // Each builder ends with its block, before the next one is made. The second file
            // therefore holds just the two OLD points that download() counts.
            DatabaseBuilder db;
            m_path = db->filePath();
            MessageLog quiet;
            m_validPoints = db.growFileTo(12 * MiB);
            QVERIFY(m_validPoints > 0);
            m_valid = readAll(m_path);
        }
        {
            DatabaseBuilder db;
            db.fix("OLD1", {45.0, 1.0});
            db.fix("OLD2", {46.0, 1.0});
            MessageLog quiet;
            QVERIFY(db->save());
            m_old = readAll(m_path);
        }
        // 12 MiB is 12582912 bytes, which leaves room above the minimum of 10485760 that the
        // download rows test.
        QVERIFY(m_valid.size() >= 12 * MiB);
        QVERIFY(!m_old.isEmpty());
    }

    void init()
    {
        // Set before each test because connectionRefused() points the setting at another port.
        Settings::setString("database/serverUrl", m_server.url("/db/").toString());
        m_server.clearRequests();
        QVERIFY(writeAll(m_path, m_old));
    }

    void url()
    {
        DatabaseBuilder db;
        NetLoader loader(db.database());
        // The file name is appended to the server address from the settings, and the loader does
        // not become a child of the database.
        QCOMPARE(loader.url(), m_server.url("/db/database_v4.10.0.bin"));
        QCOMPARE(loader.parent(), nullptr);
    }

    void nullDatabaseIsFatal()
    {
        // The same test function runs again in a child process, since the abort would otherwise
        // end the whole test run. The child returns normally only if the constructor survives, and
        // then the parent's check for an abort fails.
        if (ChildProcess::isChild()) {
            NetLoader loader(nullptr);
            return;
        }
        // The argument has to match the name of this function, or the child would not reach the
        // branch above.
        const ChildProcess::Result result = ChildProcess::run("nullDatabaseIsFatal");
        QVERIFY(result.aborted());
        QVERIFY(result.outputContains("Cannot create NetLoader object with NULL pointers!"));
    }

    void download_data()
    {
        QTest::addColumn<QString>("kind");      // valid, noise, version, format
        QTest::addColumn<qsizetype>("size");    // of noise; 0 for the files
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("announceLength");
        // Bytes sent before the server falls silent; breakAfter is the same for a connection that
        // is cut.
        QTest::addColumn<qsizetype>("stallAfter");
        QTest::addColumn<qsizetype>("breakAfter");
        QTest::addColumn<qsizetype>("fileLimit"); // 0: none
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("running");   // a pattern of a running text expected, or empty

        const QStringList success{"started", "Writing database file...", "Loading database...",
                                  "Database successfully downloaded!", "done"};
        const QStringList refused{"started", "Writing database file...", "ERROR: cannot load database file!", "done"};
        // The rows expect code 203 whenever fewer than 10485760 bytes arrive, whatever the reason.
        // Once that many are in, the code is that of the network error, as with 2, 5 and 401
        // below.
        const auto failed = [](int code) {
            return QStringList{"started", QString("ERROR: cannot download database (code=%1)").arg(code), "done"};
        };
        // Zero cannot mean "off" here, because a stall after 0 bytes is a case of its own: headers
        // and then nothing.
        const qsizetype none = -1;
        QTest::newRow("valid") << "valid" << qsizetype(0) << 200 << true << none << none << qsizetype(0) << success
                               << "^Downloading database: \\d{1,2}%$";
        // Without an announced length no percentage can be worked out, so the running text gives
        // megabytes.
        QTest::newRow("valid without a total size") << "valid" << qsizetype(0) << 200 << false << none << none
                                                    << qsizetype(0) << success << "^Downloading database: \\d+\\.\\d MB$";
        // This row and the next lie on either side of the limit. At 10485760 bytes the noise is
        // accepted for writing and refused on loading; at 10485759 it already counts as a failed
        // download.
        QTest::newRow("exactly the minimum") << "noise" << qsizetype(10485760) << 200 << true << none << none
                                             << qsizetype(0) << refused << "";
        QTest::newRow("one byte less") << "noise" << qsizetype(10485759) << 200 << true << none << none
                                       << qsizetype(0) << failed(203) << "";
        QTest::newRow("error status, long body") << "noise" << 11 * MiB << 500 << true << none << none
                                                 << qsizetype(0) << failed(401) << "";
        QTest::newRow("error status, short page") << "noise" << qsizetype(300) << 404 << true << none << none
                                                  << qsizetype(0) << failed(203) << "";
        QTest::newRow("break-off after 10 MiB") << "noise" << 12 * MiB << 200 << true << none << 11 * MiB
                                                << qsizetype(0) << failed(2) << "";
        QTest::newRow("stall after the headers") << "noise" << 12 * MiB << 200 << true << qsizetype(0) << none
                                                 << qsizetype(0) << failed(203) << "";
        QTest::newRow("stall after 10 MiB") << "noise" << 12 * MiB << 200 << true << 11 * MiB << none
                                            << qsizetype(0) << failed(5) << "";
        QTest::newRow("not a database file") << "noise" << 11 * MiB << 200 << true << none << none << qsizetype(0)
                                             << refused << "";
        QTest::newRow("another version") << "version" << qsizetype(0) << 200 << true << none << none << qsizetype(0)
                                         << refused << "";
        QTest::newRow("another format") << "format" << qsizetype(0) << 200 << true << none << none << qsizetype(0)
                                        << refused << "";
        // The limit of 2 MiB is reached while the body is still coming in, so the writing step is
        // never announced.
        QTest::newRow("disk full") << "valid" << qsizetype(0) << 200 << true << none << none << 2 * MiB
                                   << QStringList{"started", "ERROR: cannot write databasefile", "done"} << "";
    }

    void download()
    {
        QFETCH(QString, kind);
        QFETCH(qsizetype, size);
        QFETCH(int, status);
        QFETCH(bool, announceLength);
        QFETCH(qsizetype, stallAfter);
        QFETCH(qsizetype, breakAfter);
        QFETCH(qsizetype, fileLimit);
        QFETCH(QStringList, steps);
        QFETCH(QString, running);

        LoopbackHttpServer::Answer answer;
        answer.status = status;
        // The "format" body keeps the running application's version, so the format number alone
        // has to get it refused.
        answer.body = kind == "valid"     ? m_valid
                      : kind == "version" ? withHeader(m_valid, 6, "4.9.0")
                      : kind == "format"  ? withHeader(m_valid, 5, QCoreApplication::applicationVersion())
                                          : noise(size);
        // A rewritten file that fell below the minimum would be refused for its size, and the row
        // would no longer test the header.
        QVERIFY(answer.body.size() >= (kind == "noise" ? size : 10485760));
        answer.announceLength = announceLength;
        answer.pieceSize = MiB;
        answer.pieceInterval = 10; // so that running texts show between pieces
        answer.stallAfter = stallAfter;
        answer.breakAfter = breakAfter;
        answer.contentType = "application/octet-stream";
        m_server.setAnswer("/db/database_v4.10.0.bin", answer);

        DatabaseBuilder db;
        {
            MessageLog quiet;
            QVERIFY(db->load());
        }
        QCOMPARE(Database::pointCount(), 2);
        NetLoader loader(db.database());
        // A short timeout lets the stalled rows end well within the 20 seconds waited below.
        loader.setTransferTimeout(300);
        Events events(&loader);
        // Created after the load above, so that it counts only loads caused by the download.
        QSignalSpy loads(db.database(), &Database::loaded);
        {
            MessageLog quiet;
            // Set before the download starts and lifted at the end of the block, so the checks and
            // the later load run without it.
            std::unique_ptr<FileSizeLimit> limit;
            if (fileLimit > 0)
                limit = std::make_unique<FileSizeLimit>(rlim_t(fileLimit));
            loader.loadAsync();
            QVERIFY(QTest::qWaitFor([&events] { return events.list.contains("done"); }, 20000));
            // Waiting for the database as well keeps the checks below from reading the store while
            // a load is still running.
            QVERIFY(db->wait(10000));
        }
        QCOMPARE(events.steps(), steps);
        QCOMPARE(events.list.first(), QString("started"));
        if (!running.isEmpty()) {
            bool seen = false;
            for (const QString& event : events.list)
                seen = seen || event.contains(QRegularExpression(running));
            QVERIFY2(seen, qPrintable(events.list.join(" | ")));
        }
        // Exactly one request: a failed download is not tried again.
        QCOMPARE(m_server.requests().size(), 1);
        QCOMPARE(m_server.requests()[0].method, QByteArray("GET"));
        QVERIFY(strayFiles().isEmpty());

        // This list repeats the success steps of download_data(). If one is changed, change the
        // other, or the successful rows fall through to the checks for failures.
        if (steps == QStringList{"started", "Writing database file...", "Loading database...",
                                 "Database successfully downloaded!", "done"}) {
            QVERIFY(readAll(m_path) == m_valid);
            // The new file is loaded into the store once, as part of the download.
            QCOMPARE(loads.count(), 1);
            QCOMPARE(Database::pointCount(), m_validPoints);
            return;
        }
        // The working database as it was: the file byte for byte, the store untouched.
        QVERIFY(readAll(m_path) == m_old);
        QCOMPARE(loads.count(), 0);
        QCOMPARE(Database::pointCount(), 2);
        // The count alone could agree by chance, so one of the old points is looked up too.
        QVERIFY(Database::point("LF/ENRT/OLD1", false) != nullptr);

        // A later load of the store is no concern of the ended download.
        const int before = events.list.size();
        {
            MessageLog quiet;
            db->loadAsync();
            QVERIFY(loads.wait(10000));
        }
        // Gives late signals time to reach the record before its length is compared.
        QTest::qWait(20);
        QCOMPARE(events.list.size(), before);
    }

    void connectionRefused()
    {
        QTcpServer closed;
        // Port 0 lets the system pick a free port. Closing the server then leaves a port number on
        // which nothing listens.
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        Settings::setString("database/serverUrl", QString("http://127.0.0.1:%1/").arg(port));
        DatabaseBuilder db;
        NetLoader loader(db.database());
        Events events(&loader);
        MessageLog log;
        loader.loadAsync();
        QVERIFY(QTest::qWaitFor([&events] { return events.list.contains("done"); }, 10000));
        // No byte arrived, so the user-visible code is again 203. Only the log names the refused
        // connection.
        QCOMPARE(events.steps(), (QStringList{"started", "ERROR: cannot download database (code=203)", "done"}));
        QVERIFY(log.contains("Download finished", "ConnectionRefusedError"));
        QVERIFY(readAll(m_path) == m_old);
        QVERIFY(strayFiles().isEmpty());
    }

    void unwritableFolderFailsAtOnce()
    {
        // A file where the data folder should be: nothing can be written.
        const QString folder = QFileInfo(m_path).absolutePath();
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(writeAll(folder + ".tmp", "x"));
        QVERIFY(QFile::rename(folder + ".tmp", folder));
        DatabaseBuilder db;
        NetLoader loader(db.database());
        Events events(&loader);
        {
            MessageLog quiet;
            loader.loadAsync();
        }
        // Compared without running the event loop, so the failure has to be reported inside
        // loadAsync(), before any request goes out.
        QCOMPARE(events.list, (QStringList{"started", "ERROR: cannot write databasefile", "done"}));
        QVERIFY(m_server.requests().isEmpty());
        // The file must go, or init could not make the folder again for the next test.
        QVERIFY(QFile::remove(folder));
    }

    void secondDownloadWhileOneRunsIsIgnored()
    {
        LoopbackHttpServer::Answer answer;
        answer.body = noise(1000);
        // The answer stops after the headers, which keeps the first download running when the
        // second call comes.
        answer.stallAfter = 0;
        m_server.setAnswer("/db/database_v4.10.0.bin", answer);
        DatabaseBuilder db;
        NetLoader loader(db.database());
        loader.setTransferTimeout(300);
        Events events(&loader);
        MessageLog log;
        loader.loadAsync();
        loader.loadAsync();
        QVERIFY(QTest::qWaitFor([&events] { return events.list.contains("done"); }, 10000));
        // One "started" and one "done" for two calls: the second call adds nothing to the record
        // and is only logged.
        QCOMPARE(events.steps(), (QStringList{"started", "ERROR: cannot download database (code=203)", "done"}));
        QCOMPARE(m_server.requests().size(), 1);
        QVERIFY(log.contains("A database download is already under way", ""));
    }

    void writeBinFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("written");
        QTest::newRow("database file") << "valid" << true;
        QTest::newRow("noise") << "noise" << false;
        QTest::newRow("empty") << "empty" << false;
        QTest::newRow("another version") << "version" << false;
        QTest::newRow("cut short") << "cut" << false;
        // qCompress data begins with the unpacked length as four big-endian bytes. 7f ff ff ff
        // claims 2147483647 bytes, while only 1000 bytes follow.
        QTest::newRow("length no stream reaches") << "claim" << false;
        QTest::newRow("disk full") << "full" << false;
    }

    void writeBinFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, written);
        // "full" uses the valid bytes, so only the size limit can make it fail. "claim" skips the
        // first 4 bytes of m_valid because its own length field takes their place.
        const QByteArray bytes = kind == "valid" || kind == "full" ? m_valid
                                 : kind == "noise"                 ? noise(2 * MiB)
                                 : kind == "version"               ? withHeader(m_valid, 6, "4.9.0")
                                 : kind == "cut"                   ? m_valid.left(m_valid.size() / 2)
                                 : kind == "claim"                 ? QByteArray("\x7f\xff\xff\xff") + m_valid.mid(4, 1000)
                                                                   : QByteArray();
        DatabaseBuilder db;
        MessageLog log;
        std::unique_ptr<FileSizeLimit> limit;
        if (kind == "full")
            limit = std::make_unique<FileSizeLimit>(rlim_t(MiB));
        QCOMPARE(db->writeBinFile(bytes), written);
        // Lifted before the checks, so that they run under normal conditions.
        limit.reset();
        // A refused write must leave the previous file byte for byte, even when the disk fills up
        // halfway.
        QVERIFY(readAll(m_path) == (written ? bytes : m_old));
        QVERIFY(strayFiles().isEmpty());
        QCOMPARE(log.contains("File written to", m_path), written);
    }

    void writeBinFileMakesTheDataFolder()
    {
        // init has just written the folder and the old file, so both are removed to make
        // writeBinFile() create the folder by itself.
        QVERIFY(QDir(QFileInfo(m_path).absolutePath()).removeRecursively());
        DatabaseBuilder db;
        MessageLog quiet;
        QVERIFY(db->writeBinFile(m_old));
        QVERIFY(readAll(m_path) == m_old);
    }
};

NAVQUILL_TEST_MAIN(TestNetLoader)

#include "tst_netloader.moc"
