/*
 * Runs the exporter's writers against a file size limit and checks that a failed write leaves no
 * trace, then that the same call works without the limit. Each test gets a new plan, print manager
 * and exporter from init, with an emptied folder and a local HTTP server standing in for the share
 * address. The cut-write test starts itself again in a child process, and the body below that
 * branch runs only there. A second test checks how the file name picks the picture format.
 */
#include "flightplan/exporter.h"
#include "flightplan/printmanager.h"
#include "support/childprocess.h"
#include "support/filebytes.h"
#include "support/filesizelimit.h"
#include "support/loopbackhttpserver.h"
#include "support/richplan.h"
#include "support/testmain.h"
#include "utility/settings.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <memory>

// Every writer of the exports when the disk takes only part of the file: a
// size limit in a child process cuts each write short. Nothing may be
// reported as written, the older file stays byte for byte, the message
// gives the system's reason, and the share sends nothing.
class TestCutWrites : public QObject
{
    Q_OBJECT

private:
    // Smaller than any file the rich plan exports.
    static constexpr rlim_t Limit = 32;

    // The plan is declared first and so destroyed last, because the two objects below hold a
    // pointer to it.
    std::unique_ptr<RichPlan> m_rich;
    std::unique_ptr<PrintManager> m_print;
    std::unique_ptr<Exporter> m_exporter;
    QTemporaryDir m_dir;
    LoopbackHttpServer m_server;

    // A picture whose file is larger than the limit in any format.
    static QImage noise()
    {
        // Random pixels hardly compress, so the file stays far above the limit even as PNG. The
        // fixed seed gives the same picture on each call.
        QImage image(64, 64, QImage::Format_RGB32);
        QRandomGenerator random(7);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, random.generate());
        }
        return image;
    }

    // strerror answers in the encoding of the locale, hence the conversion before it is compared
    // with the message.
    static QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.listen());
    }

    void init()
    {
        // Settings are cleared before the share address is set, or the address would be lost
        // again.
        Settings::instance()->clear();
        // The folder is removed and made again, so the listing checked later holds only what the
        // current test wrote.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        m_server.clearRequests();
        Settings::setString(QStringLiteral("exporter/shareUrl"), m_server.url(QStringLiteral("/share")).toString());
        m_server.setAnswer("/share/post.php", 200, QByteArray());
        m_rich = std::make_unique<RichPlan>();
        m_rich->build();
        m_print = std::make_unique<PrintManager>(&m_rich->plan());
        m_exporter = std::make_unique<Exporter>(&m_rich->plan());
    }

    void cleanup()
    {
        // Reverse order of creation: the users of the plan go before the plan itself.
        m_exporter.reset();
        m_print.reset();
        m_rich.reset();
    }

    void cutWriteChangesNothing_data()
    {
        // The writer is either a format number as text or one of the words pdf, picture and share.
        // An empty file name means the writer has no target, as with share.
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("file");
        // The loop takes in each value from FMSv11 to OFP, so a format added between them is
        // tested without a new row.
        for (int format = Exporter::FMSv11; format <= Exporter::OFP; ++format)
            QTest::newRow(qPrintable(Exporter::formatKey(format)))
                << QString::number(format) << "export." + Exporter::fileExtension(format);
        QTest::newRow("PDF") << QStringLiteral("pdf") << QStringLiteral("briefing.pdf");
        QTest::newRow("picture PNG") << QStringLiteral("picture") << QStringLiteral("map.png");
        QTest::newRow("picture JPEG") << QStringLiteral("picture") << QStringLiteral("map.jpg");
        QTest::newRow("share") << QStringLiteral("share") << QString();
    }

    void cutWriteChangesNothing()
    {
        QFETCH(QString, writer);
        QFETCH(QString, file);
        // The size limit applies to a whole process, so the parent only starts a child for this
        // one data row and judges its exit code. A crash counts as a failure, and the child's
        // output becomes the message.
        if (!ChildProcess::isChild()) {
            const auto result = ChildProcess::run(QStringLiteral("cutWriteChangesNothing:") + QTest::currentDataTag());
            QVERIFY2(result.started && !result.aborted() && result.exitCode == 0,
                     result.standardOutput.constData());
            return;
        }

        const QString target = file.isEmpty() ? QString() : m_dir.filePath(file);
        const QByteArray old("an older file, to be kept as it is\n");
        if (!target.isEmpty())
            QVERIFY(writeFileBytes(target, old));
        // This picture and the older file are written before the limit is set, as they would be
        // cut short themselves.
        const QString map = m_dir.filePath(QStringLiteral("shared.jpg"));
        QVERIFY(noise().save(map));
        // A failed export must not use up a sequence number, so the value is kept for comparison.
        const int sequence = m_rich->plan().general()->sequence();
        QSignalSpy done(m_exporter.get(), &Exporter::done);

        bool written = true;
        {
            // The limit lives only in this block. It is gone before the checks below, which may
            // need to write files or test output in full.
            const FileSizeLimit limit(Limit);
            if (writer == QLatin1String("pdf"))
                written = m_exporter->pdf(target);
            else if (writer == QLatin1String("picture"))
                written = m_exporter->image(noise(), target);
            else if (writer == QLatin1String("share"))
                written = m_exporter->share(map);
            else
                written = m_exporter->toFormat(writer.toInt(), target);
        }

        QVERIFY(!written);
        const QString message = m_exporter->msgerror();
        // EFBIG is the error for a write beyond the size limit. The message starts with the
        // system's text for it and, where there is a target, ends with the path.
        QVERIFY2(message.startsWith(systemReason(EFBIG) + QStringLiteral(": ")), qPrintable(message));
        QVERIFY(!message.contains(QStringLiteral("Unknown error")));
        QCOMPARE(done.size(), 0);
        QCOMPARE(m_rich->plan().general()->sequence(), sequence);
        if (!target.isEmpty()) {
            QVERIFY2(message.endsWith(QStringLiteral(": ") + target), qPrintable(message));
            QCOMPARE(fileBytes(target), old);
        }
        // No piece is left beside the files.
        QStringList expected{QStringLiteral("shared.jpg")};
        if (!file.isEmpty())
            expected << file;
        // Sorted to match the listing, which is ordered by name. The listing includes hidden
        // files, so a temporary file starting with a dot would show up.
        expected.sort();
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        // The server runs in this process and needs the event loop to receive anything. Without
        // the wait, a count of zero would prove nothing.
        QTest::qWait(200);
        QCOMPARE(m_server.requests().size(), 0);

        // Once the disk takes the whole file, the same writer succeeds.
        if (writer == QLatin1String("share")) {
            QVERIFY(m_exporter->share(map));
            // The request arrives after share has returned, so the count is polled rather than
            // read once.
            QTRY_COMPARE(m_server.requestCount("/share/post.php"), 1);
            return;
        }
        // The PDF goes through toFormat this time, where the cut write called pdf directly, so
        // both ways in are covered.
        if (writer == QLatin1String("picture"))
            QVERIFY(m_exporter->image(noise(), target));
        else
            QVERIFY(m_exporter->toFormat(writer == QLatin1String("pdf") ? int(Exporter::PDF) : writer.toInt(), target));
        QVERIFY(fileBytes(target) != old);
        // The full file is larger than 32 bytes, which shows that the limit did cut the first
        // attempt.
        QVERIFY(QFileInfo(target).size() > qint64(Limit));
    }

    // The ending of the name chooses the format; one that names none is refused.
    void picturesByTheirEnding_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "map.png" << QByteArray("png");
        // Qt's reader reports "jpeg" for either ending, so the expected format differs from the
        // file name.
        QTest::newRow("jpg") << "map.jpg" << QByteArray("jpeg");
        QTest::newRow("upper-case JPEG") << "map.JPEG" << QByteArray("jpeg");
        QTest::newRow("unknown ending") << "map.pictur" << QByteArray();
    }

    void picturesByTheirEnding()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, format);
        const QString path = m_dir.filePath(file);
        const QImage picture = noise();
        const bool written = m_exporter->image(picture, path);
        QCOMPARE(written, !format.isEmpty());
        if (format.isEmpty()) {
            // The refusal must name the path, and no empty file may be left under it.
            QVERIFY(m_exporter->msgerror().endsWith(QStringLiteral(": ") + path));
            QVERIFY(!QFile::exists(path));
            return;
        }
        // The picture is read back from disk, so a file that has the right name but cannot be
        // decoded fails on its size.
        QImageReader reader(path);
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.read().size(), picture.size());
    }
};

NAVQUILL_TEST_MAIN(TestCutWrites)
#include "tst_cutwrites.moc"
