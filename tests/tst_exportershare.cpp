/*
 * Drives an Exporter over a freshly built plan and checks what leaves it: PDF files on disk,
 * addresses handed to the browser, and the multipart upload received by a loopback server. Before
 * a test, init() empties the settings, the scratch folder and the recorded addresses and requests,
 * then builds the plan, the print manager and the exporter in that order. Uploads finish in the
 * event loop, so the outcome of an accepted share is read after its done signal. Tests that need
 * another airplane or template folder call makePlan() again before they attach a spy.
 */
#include "flightplan/exporter.h"
#include "flightplan/printmanager.h"
#include "flightplan/terminal.h"
#include "support/filebytes.h"
#include "support/golden.h"
#include "support/loopbackhttpserver.h"
#include "support/messagelog.h"
#include "support/richplan.h"
#include "support/testmain.h"
#include "utility/settings.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <memory>

// Catches what would go to the browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Addresses in the order they were opened. init() empties the list, so a test sees just its
    // own.
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this by the name given to setUrlHandler(), so it has to stay a slot
    // called "open" that takes one QUrl. After a rename the calls would no longer arrive.
    void open(const QUrl& url) { urls.append(url); }
};

// The PDF export, the two network pages and the share upload.
class TestExporterShare : public QObject
{
    Q_OBJECT

private:
    // One section of a multipart body as split by parts(). contentType stays empty when the
    // section has no Content-Type line, which the share test relies on for the plain fields.
    struct Part
    {
        QByteArray disposition;
        QByteArray contentType;
        QByteArray body;
    };

    // Declared before the print manager and the exporter because members are destroyed in reverse
    // order: both were given a pointer to this plan and must go first.
    std::unique_ptr<RichPlan> m_rich;
    std::unique_ptr<PrintManager> m_print;
    std::unique_ptr<Exporter> m_exporter;
    QTemporaryDir m_dir;
    UrlCatcher m_browser;
    // Listens for the whole run; init() drops the recorded requests and restores the successful
    // answer.
    LoopbackHttpServer m_server;

    // Usable only after makePlan(), and the reference dies with the next makePlan() call.
    Flightplan& plan() { return m_rich->plan(); }

    // Replaces the plan and the two objects that point to it. A spy or a plan property set earlier
    // belongs to the old objects, so tests call this first and change the plan or attach a spy
    // afterwards.
    void makePlan(const QString& templateDir = QStringLiteral(":/tpl/"), const Airplane& airplane = RichPlan::jet())
    {
        // The users of the plan go before the plan. Resetting here also destroys the old set
        // before the new one is constructed, which assigning from make_unique alone would not do.
        m_exporter.reset();
        m_print.reset();
        m_rich.reset();
        m_rich = std::make_unique<RichPlan>(templateDir, airplane);
        m_rich->build();
        m_print = std::make_unique<PrintManager>(&plan());
        m_exporter = std::make_unique<Exporter>(&plan());
    }

    // The program's templates without one of them.
    QString templatesWithout(const QString& missing)
    {
        // The copy lies inside the scratch folder, so init() removes it again. QFile::copy() does
        // not overwrite or delete, so without that removal a template left out now could still be
        // there from an earlier call.
        const QString folder = m_dir.filePath(QStringLiteral("tpl"));
        QDir().mkpath(folder);
        QDirIterator it(QStringLiteral(":/tpl"));
        while (it.hasNext()) {
            const QString source = it.next();
            if (it.fileName() != missing)
                QFile::copy(source, folder + QLatin1Char('/') + it.fileName());
        }
        return folder;
    }

    // Writes the same bytes on each call, so a later call can supply the expected content of the
    // upload. The result is an empty string if the file cannot be written.
    QString mapImage()
    {
        const QString path = m_dir.filePath(QStringLiteral("map.jpg"));
        return writeFileBytes(path, QByteArray("\xff\xd8\xff\xe0 map image", 15)) ? path : QString();
    }

    // Splits a request body into its sections, in sending order, by the boundary named in the
    // Content-Type header. The header has to name one.
    static QList<Part> parts(const LoopbackHttpServer::Request& request)
    {
        const QByteArray type = request.headers.value("content-type");
        // The 9 skips "boundary=" itself. Quotes around the value are dropped because they are not
        // part of the delimiter in the body.
        const QByteArray boundary = type.mid(type.indexOf("boundary=") + 9).replace("\"", "");
        QList<Part> result;
        const QByteArray delimiter = "--" + boundary;
        QList<QByteArray> pieces;
        qsizetype from = request.body.indexOf(delimiter);
        while (from >= 0) {
            const qsizetype start = from + delimiter.size();
            // The CRLF before a delimiter belongs to the delimiter, not to the content, so the
            // search includes it. Otherwise a binary section such as the PDF would come out two
            // bytes too long.
            const qsizetype next = request.body.indexOf("\r\n" + delimiter, start);
            // No further delimiter follows the closing one, so the search ends here and the "--"
            // behind it does not become a section.
            if (next < 0)
                break;
            pieces.append(request.body.mid(start, next - start));
            // Steps over the CRLF so that from points at the two dashes of the delimiter, as it
            // did on the first round.
            from = next + 2;
        }
        for (const QByteArray& piece : pieces) {
            const qsizetype headerEnd = piece.indexOf("\r\n\r\n");
            Part part;
            // A piece starts with the CRLF that ended the delimiter line, hence the 2 taken off
            // both the start and the length. Splitting at the line feed leaves carriage returns
            // behind, which trimmed() removes.
            for (const QByteArray& line : piece.mid(2, headerEnd - 2).split('\n')) {
                const QByteArray trimmed = line.trimmed();
                if (trimmed.toLower().startsWith("content-disposition:"))
                    part.disposition = trimmed.mid(20).trimmed();
                else if (trimmed.toLower().startsWith("content-type:"))
                    part.contentType = trimmed.mid(13).trimmed();
            }
            // The 4 skips the CRLF CRLF that ends the headers; the rest is the content byte for
            // byte.
            part.body = piece.mid(headerEnd + 4);
            result.append(part);
        }
        return result;
    }

    // Finds where the briefing was written by reading the log: the first matching line, the text
    // between its first two quotation marks, cut down to its folder. A line naming
    // "/tmp/x/LFPGEGLL.pdf" gives /tmp/x, and no matching line gives an empty string. Callers
    // create the MessageLog before they start the share.
    static QString pdfFolderOf(const MessageLog& log)
    {
        for (const QString& line : log.lines()) {
            if (line.startsWith(QStringLiteral("Exporting flightplan to PDF file")))
                return QFileInfo(line.section(QLatin1Char('"'), 1, 1)).absolutePath();
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.listen());
        // Takes both schemes away from the system's browser for the whole run. Without the
        // handlers the tests would open real pages and m_browser.urls would stay empty.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");
    }

    void cleanupTestCase()
    {
        // The handlers are registered for the whole process and point at a member of this object,
        // so they are withdrawn before it is destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    // The settings are cleared first because that would also wipe the share address set below. The
    // plan comes last, so it is built with the settings already in place.
    void init()
    {
        Settings::instance()->clear();
        // removeRecursively() deletes the folder itself too, so it is created again under the same
        // path for m_dir to stay usable.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        m_browser.urls.clear();
        m_server.clearRequests();
        Settings::setString(QStringLiteral("exporter/shareUrl"), m_server.url(QStringLiteral("/share")).toString());
        // Status 200 with an empty body counts as a successful upload. The failure tests put
        // another answer in its place.
        m_server.setAnswer("/share/post.php", 200, QByteArray());
        makePlan();
    }

    // Same order as in makePlan(): the objects holding a pointer to the plan go before it.
    void cleanup()
    {
        m_exporter.reset();
        m_print.reset();
        m_rich.reset();
    }

    void pdfReplacesTheFileWhole()
    {
        const QString path = m_dir.filePath(QStringLiteral("briefing.pdf"));
        QVERIFY(writeFileBytes(path, "old briefing"));
        QSignalSpy done(m_exporter.get(), &Exporter::done);
        const int sequence = plan().general()->sequence();
        QVERIFY(m_exporter->toFormat(Exporter::PDF, path));
        QCOMPARE(fileBytes(path).left(5), QByteArray("%PDF-"));
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.at(0).at(0).toInt(), int(Exporter::PDF));
        // The signal carries the exporter's own name for a PDF, not the path it was given:
        // LFPGEGLL.pdf, although the file here is briefing.pdf.
        QCOMPARE(done.at(0).at(1).toString(), m_exporter->fileNameFor(Exporter::PDF));
        // Exporting a PDF must not move the plan's sequence number.
        QCOMPARE(plan().general()->sequence(), sequence);
        // Nothing else is left beside it.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"briefing.pdf"});
    }

    void pdfDirectExportUsesTheFolder()
    {
        // Called without a path, pdf() takes the folder from these settings and the name from the
        // plan: LFPG to EGLL gives LFPGEGLL.pdf.
        Settings::setBool(QStringLiteral("exporter/exportToCustomDirectory"), true);
        Settings::setString(QStringLiteral("exporter/customExportDirectory"), m_dir.path());
        QVERIFY(m_exporter->pdf());
        QCOMPARE(fileBytes(m_dir.filePath(QStringLiteral("LFPGEGLL.pdf"))).left(5), QByteArray("%PDF-"));
    }

    void pdfFailuresKeepTheFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("folder in the file's place") << "folder";
        QTest::newRow("empty path without export folder") << "unset";
        QTest::newRow("briefing not rendered") << "render";
    }

    // given is what the exporter receives, path is what its error message must name; they differ
    // only in the "unset" case. In all four cases the done signal stays silent and no stray file
    // remains.
    void pdfFailuresKeepTheFile()
    {
        QFETCH(QString, kind);
        QString path = m_dir.filePath(QStringLiteral("briefing.pdf"));
        QString given = path;
        const QByteArray old("old briefing, untouched");
        if (kind == "missing") {
            path = given = m_dir.filePath(QStringLiteral("gone/briefing.pdf"));
        } else if (kind == "folder") {
            // A folder already stands where the file should go. The export has to fail and leave
            // the folder alone.
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "unset") {
            // init() cleared the settings, so there is no custom folder to fall back on. The
            // message must name the full default path even though the caller passed none.
            given.clear();
            path = QStringLiteral("/Output/FMS plans/LFPGEGLL.pdf");
        } else {
            // Has to come before the spy below, because it replaces the exporter.
            makePlan(templatesWithout(QStringLiteral("print.html")));
            QVERIFY(writeFileBytes(path, old));
        }
        QSignalSpy done(m_exporter.get(), &Exporter::done);
        QVERIFY(!m_exporter->pdf(given));
        // The message reads as a reason, a colon, a space and the path. The size check that
        // follows demands a reason: the colon, the space and the path alone would be exactly
        // path.size() + 2 characters long.
        QVERIFY2(m_exporter->msgerror().endsWith(QStringLiteral(": ") + path), qPrintable(m_exporter->msgerror()));
        QVERIFY(m_exporter->msgerror().size() > path.size() + 2);
        QCOMPARE(done.size(), 0);
        if (kind == "render")
            QCOMPARE(fileBytes(path), old);
        if (kind == "folder")
            QVERIFY(QFileInfo(path).isDir());
        // Hidden files are listed as well, since a temporary file may be one. Folders are not, so
        // the tpl folder of the "render" case does not disturb the comparison.
        QStringList left = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QStringLiteral("briefing.pdf"));
        QCOMPARE(left, QStringList());
    }

    // Decodes the address the browser received back into JSON. The quotation marks and the
    // backslash come out intact only if they were escaped in the JSON and the Base64 text survived
    // the URL.
    void ivaoPageCarriesValidJson()
    {
        // Texts that would break a JSON string.
        Airplane airplane = RichPlan::jet();
        airplane.setStoredValue(AirplaneField::Registration, QStringLiteral("F-\"A\\B"));
        makePlan(QStringLiteral(":/tpl/"), airplane);
        // Set after makePlan(), which would have thrown it away together with the old plan.
        plan().general()->setProperty("alternate", QStringLiteral("EG\"KK"));
        QSignalSpy done(m_exporter.get(), &Exporter::done);
        QVERIFY(m_exporter->ivao());
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.at(0).at(1).toString(), QString("IVAO"));
        QCOMPARE(m_browser.urls.size(), 1);
        const QUrl url = m_browser.urls.first();
        QCOMPARE(url.path(), QString("/flight-plans/create"));
        const QString query = url.query(QUrl::FullyEncoded);
        QVERIFY(query.startsWith(QStringLiteral("flightPlan=")));
        // "flightPlan=" is 11 characters long, so the rest is the Base64 text alone.
        const QByteArray base64 = query.mid(11).toLatin1();
        // The Base64 alphabet's own characters go through unchanged.
        QCOMPARE(m_exporter->ivaoAddress().section(QStringLiteral("flightPlan="), 1), QString::fromLatin1(base64));
        // By default fromBase64() skips characters outside its alphabet, so a percent escape would
        // quietly decode to wrong bytes instead of failing.
        QVERIFY(!base64.contains('%'));
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromBase64(base64), &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        const QJsonObject object = json.object();
        QCOMPARE(object.value("callsign").toString(), QString("F-\"A\\B"));
        QCOMPARE(object.value("alternativeId").toString(), QString("EG\"KK"));
        QCOMPARE(object.value("departureId").toString(), QString("LFPG"));
        // These fields have to be JSON numbers; isDouble() is false for a number written as a
        // string.
        QVERIFY(object.value("departureTime").isDouble());
        QVERIFY(object.value("eet").isDouble());
        QVERIFY(object.value("pob").isDouble());
        QVERIFY(object.value("remarks").toString().contains(QStringLiteral("REG/F-\"A\\B RMK/TCAS NAVQUILL")));
        QCOMPARE(object.value("aircraftEquipments").toArray().first().toString(), QString("SDE2E3FGHIJ1RWY"));
    }

    // In Base64 the values 62 and 63 are written "+" and "/", and "=" pads input whose length is
    // not a multiple of three. Whether they occur depends on the whole JSON text, so the
    // registration is varied until one address holds all three; that one is tested and the loop
    // ends.
    void ivaoBase64KeepsItsAlphabet()
    {
        // Registrations until the Base64 text holds "+", "/" and "=".
        for (int n = 0; n < 64; ++n) {
            Airplane airplane = RichPlan::jet();
            airplane.setStoredValue(AirplaneField::Registration, QStringLiteral("F-%1>?~").arg(n));
            makePlan(QStringLiteral(":/tpl/"), airplane);
            const QString expected = m_exporter->ivaoAddress().section(QStringLiteral("flightPlan="), 1);
            if (!expected.contains('+') || !expected.contains('/') || !expected.endsWith('='))
                continue;
            // Makes sure that first() below is the address opened by this call.
            m_browser.urls.clear();
            QVERIFY(m_exporter->ivao());
            QCOMPARE(m_browser.urls.first().query(QUrl::FullyEncoded), "flightPlan=" + expected);
            return;
        }
        // Reached only if none of the 64 registrations fits. The test then fails rather than
        // passing with nothing checked.
        QFAIL("no registration gave every Base64 character");
    }

    // In a URL "&" separates query items and "#" starts the fragment. A registration written
    // without escapes would split the query, which the checks for an empty fragment and exactly
    // two items would reveal.
    void vatsimQueryKeepsThePlanTexts()
    {
        Airplane airplane = RichPlan::jet();
        airplane.setStoredValue(AirplaneField::Registration, QStringLiteral("F-A&B#"));
        makePlan(QStringLiteral(":/tpl/"), airplane);
        plan().general()->setProperty("alternate", QStringLiteral("EGKK"));
        QSignalSpy done(m_exporter.get(), &Exporter::done);
        QVERIFY(m_exporter->vatsim());
        QCOMPARE(done.at(0).at(1).toString(), QString("VATSIM"));
        QCOMPARE(m_browser.urls.size(), 1);
        const QUrl url = m_browser.urls.first();
        QVERIFY(url.isValid());
        QCOMPARE(url.path(), QString("/pilots/flightplan"));
        QCOMPARE(url.fragment(), QString());
        const QUrlQuery query(url);
        QCOMPARE(query.queryItems().size(), 2);
        // FullyDecoded undoes the escapes, so the lines can be compared with the plan's own texts.
        const QString raw = query.queryItemValue(QStringLiteral("raw"), QUrl::FullyDecoded);
        const QStringList lines = raw.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines.at(0), QString("(FPL-F-A&B#-IS"));
        QVERIFY(lines.at(1).startsWith(QStringLiteral("-TJET/")));
        QVERIFY(lines.at(2).startsWith(QStringLiteral("-LFPG")));
        QVERIFY(lines.at(4).startsWith(QStringLiteral("-EGLL")));
        // The alternate closes the same line that the destination opens.
        QVERIFY(lines.at(4).endsWith(QStringLiteral(" EGKK")));
        QVERIFY2(lines.at(5).contains(QStringLiteral("REG/F-A&B# PER/C+TALT/EGKK RMK/NAVQUILL)")), qPrintable(lines.at(5)));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}$")).match(query.queryItemValue(QStringLiteral("fuel_time"))).hasMatch());
    }

    // Follows one successful upload from the request to the opened page. With the sequence number
    // at 3, the names that include it are known beforehand, as in LFPGEGLL03.fms.
    void shareSendsTheWholeBundle()
    {
        const QString token = Settings::getString(QStringLiteral("exporter/shareToken"));
        plan().general()->setSequence(3);
        MessageLog log;
        QSignalSpy done(m_exporter.get(), &Exporter::done);
        QVERIFY(m_exporter->share(mapImage()));
        // Taken before the wait below lets the upload finish: at this point the briefing's folder
        // must still exist, and after the done signal it must be gone.
        const QString pdfFolder = pdfFolderOf(log);
        QVERIFY(!pdfFolder.isEmpty());
        QVERIFY(QFileInfo(pdfFolder).isDir());
        QTRY_COMPARE(done.size(), 1);

        QCOMPARE(m_server.requestCount("/share/post.php"), 1);
        const LoopbackHttpServer::Request request = m_server.requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        const QList<Part> body = parts(request);
        // Four leading fields, 20 file exports and three closing parts: 4 + 20 + 3 = 27.
        QCOMPARE(body.size(), 27);

        QStringList names{"header", "debug", "slug", "fpxml"};
        for (int format = 0; format <= 19; ++format)
            names << "flightplans[" + Exporter::formatKey(format) + "/" + m_exporter->fileNameFor(format) + "]";
        names << "index" << "map" << "pdf";
        // Only these four sections carry a file name and a type, keyed by their index. For another
        // index value() returns an empty pair, which matches a section without a Content-Type
        // line.
        const QMap<int, QPair<QString, QByteArray>> files{{3, {"LFPGEGLL.fpxml", "application/xml"}},
                                                          {24, {"index.html", "text/html"}},
                                                          {25, {"map.jpg", "image/jpeg"}},
                                                          {26, {"LFPGEGLL.pdf", "application/pdf"}}};
        for (int i = 0; i < 27; ++i) {
            QByteArray disposition = "form-data; name=\"" + names.at(i).toUtf8() + "\"";
            if (files.contains(i))
                disposition += "; filename=\"" + files.value(i).first.toUtf8() + "\"";
            QCOMPARE(body.at(i).disposition, disposition);
            QCOMPARE(body.at(i).contentType, files.value(i).second);
        }
        // Spelled out in full because the expected names above come from the exporter's own
        // functions and would change along with them.
        QCOMPARE(body.at(10).disposition, QByteArray("form-data; name=\"flightplans[FlightFactorA320/corte.in]\""));
        QCOMPARE(body.at(4).disposition, QByteArray("form-data; name=\"flightplans[FMSv11/LFPGEGLL03.fms]\""));
        QCOMPARE(body.at(0).body, token.toLatin1());
        QCOMPARE(body.at(1).body, QByteArray("false"));
        const QString slug = QString::fromLocal8Bit(body.at(2).body);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}/\\d{2}/\\d{2}/\\d{6}/LFPGEGLL$")).match(slug).hasMatch(),
                 qPrintable(slug));
        QCOMPARE(body.at(3).body, plan().toXml().toUtf8());
        QVERIFY(body.at(24).body.contains("Flight plan from LFPG to EGLL"));
        QCOMPARE(body.at(25).body, fileBytes(mapImage()));
        QCOMPARE(body.at(26).body.left(5), QByteArray("%PDF-"));

        // Parts 5 to 24 are the file exports, byte for byte.
        for (int format = 0; format <= 19; ++format) {
            // The comment above counts from one; in body the exports stand at the indexes 4 to 23.
            // The sequence number goes back to 3 before each export, so the texts match the upload
            // whatever the previous export did to it.
            plan().general()->setSequence(3);
            const QString path = m_dir.filePath(QStringLiteral("export%1").arg(format));
            QVERIFY(m_exporter->toFormat(format, path));
            QVERIFY2(fileBytes(path) == body.at(4 + format).body, qPrintable(Exporter::formatKey(format)));
        }

        // The page of this upload opens; its folder is gone; the token went nowhere else.
        const QString address = m_server.url(QStringLiteral("/share/")).toString() + slug;
        QCOMPARE(done.at(0).at(0).toInt(), int(Exporter::SharedLink));
        QCOMPARE(done.at(0).at(1).toString(), address);
        QCOMPARE(m_browser.urls, QList<QUrl>{QUrl(address)});
        // Once a share has started, fileNameFor() answers for SharedLink with the address of its
        // page.
        QCOMPARE(m_exporter->fileNameFor(Exporter::SharedLink), address);
        QVERIFY(!QFileInfo::exists(pdfFolder));
        for (const QString& line : log.lines())
            QVERIFY2(!line.contains(token), qPrintable(line));
    }

    void failedUploadsReportTheFailure_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("non-empty body") << 0;
        QTest::newRow("server error") << 1;
        QTest::newRow("connection closed") << 2;
    }

    // share() has already returned true when the server answers, so the failure arrives through
    // the done signal, with a fixed text where the address would be. No page may open, and the
    // briefing's folder has to go just as after a success.
    void failedUploadsReportTheFailure()
    {
        QFETCH(int, kind);
        LoopbackHttpServer::Answer answer;
        if (kind == 0) {
            // Only the body is set here: text in the reply is enough to make the upload count as
            // failed.
            answer.body = "ERROR: slug taken";
        } else if (kind == 1) {
            answer.status = 500;
        } else {
            answer.kind = LoopbackHttpServer::Answer::Close;
        }
        m_server.setAnswer("/share/post.php", answer);
        MessageLog log;
        QSignalSpy done(m_exporter.get(), &Exporter::done);
        QVERIFY(m_exporter->share(mapImage()));
        const QString pdfFolder = pdfFolderOf(log);
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(done.at(0).at(0).toInt(), int(Exporter::SharedLink));
        QCOMPARE(done.at(0).at(1).toString(), QString("to link failed for some reason..."));
        QVERIFY(m_browser.urls.isEmpty());
        QVERIFY(!QFileInfo::exists(pdfFolder));
    }

    void nothingIsSentWhenAPartIsMissing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing map image") << "map";
        QTest::newRow("failed template") << "template";
        QTest::newRow("failed briefing") << "briefing";
        QTest::newRow("plain http to another host") << "http";
        QTest::newRow("no address") << "empty";
    }

    // Unlike a failed upload, these cases are found before sending: share() itself returns false
    // and the done signal stays silent.
    void nothingIsSentWhenAPartIsMissing()
    {
        QFETCH(QString, kind);
        QString map = mapImage();
        if (kind == "map")
            map = m_dir.filePath(QStringLiteral("gone.jpg"));
        if (kind == "template")
            makePlan(templatesWithout(QStringLiteral("pmdg.rte")));
        if (kind == "briefing")
            makePlan(templatesWithout(QStringLiteral("print.html")));
        // The address changes after the exporter was constructed and still has to take effect, so
        // it must be read when the share starts.
        if (kind == "http")
            Settings::setString(QStringLiteral("exporter/shareUrl"), QStringLiteral("http://share.example.org"));
        if (kind == "empty")
            Settings::setString(QStringLiteral("exporter/shareUrl"), QString());
        const QString token = Settings::getString(QStringLiteral("exporter/shareToken"));
        MessageLog log;
        QSignalSpy done(m_exporter.get(), &Exporter::done);
        QVERIFY(!m_exporter->share(map));
        // Runs the event loop for a moment. Without it the request count could be zero merely
        // because a request already started had not reached the server yet.
        QTest::qWait(100);
        QCOMPARE(m_server.requests().size(), 0);
        QCOMPARE(done.size(), 0);
        if (kind == "map")
            QVERIFY(log.contains(QStringLiteral("Cannot open map file"), map));
        if (kind == "template")
            QVERIFY(log.contains(QStringLiteral("Cannot render the template"), QStringLiteral("pmdg.rte")));
        // The missing print.html does not show up as a template error here, but as a PDF that
        // cannot be opened.
        if (kind == "briefing")
            QVERIFY(log.contains(QStringLiteral("Cannot open PDF file"), QStringLiteral("LFPGEGLL.pdf")));
        if (kind == "http")
            QVERIFY(log.contains(QStringLiteral("Share refused"), QStringLiteral("share.example.org")));
        for (const QString& line : log.lines())
            QVERIFY2(!line.contains(token), qPrintable(line));
        // No briefing folder is left behind.
        const QString pdfFolder = pdfFolderOf(log);
        // The folder is empty text if the share stopped before the briefing was exported;
        // otherwise the folder named in the log must have been removed.
        QVERIFY(pdfFolder.isEmpty() || !QFileInfo::exists(pdfFolder));
    }

    // The second share starts before the test has waited for the first. Each upload has to keep
    // its own address instead of taking whichever one the exporter holds when the answer arrives.
    void twoSharesOpenTheirOwnPages()
    {
        QSignalSpy done(m_exporter.get(), &Exporter::done);
        QVERIFY(m_exporter->share(mapImage()));
        // Read now, because the next share replaces it.
        const QString first = m_exporter->fileNameFor(Exporter::SharedLink);
        plan().reverse();
        QVERIFY(m_exporter->share(mapImage()));
        const QString second = m_exporter->fileNameFor(Exporter::SharedLink);
        QVERIFY(first.endsWith(QStringLiteral("/LFPGEGLL")));
        QVERIFY(second.endsWith(QStringLiteral("/EGLLLFPG")));
        QTRY_COMPARE(done.size(), 2);
        // The uploads may finish in either order, so both lists are sorted before they are
        // compared.
        QStringList targets{done.at(0).at(1).toString(), done.at(1).at(1).toString()};
        targets.sort();
        QStringList expected{first, second};
        expected.sort();
        QCOMPARE(targets, expected);
        QCOMPARE(m_browser.urls.size(), 2);
        QVERIFY(m_browser.urls.contains(QUrl(first)));
        QVERIFY(m_browser.urls.contains(QUrl(second)));
    }

    void sharePageListsTheProceduresItHas_data()
    {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<bool>("sid");
        QTest::addColumn<bool>("star");
        QTest::newRow("both") << QString() << true << true;
        QTest::newRow("STAR without SID") << "LFPG/OPAL1A" << false << true;
        QTest::newRow("SID without STAR") << "EGLL/BIG1E" << true << false;
    }

    void sharePageListsTheProceduresItHas()
    {
        QFETCH(QString, removed);
        QFETCH(bool, sid);
        QFETCH(bool, star);
        if (!removed.isEmpty())
            plan().terminal()->removeProcedureWaypoints(removed);
        const QString page = Templating::render(&plan(), QStringLiteral("share.html"), {});
        // Keeps what stands between the first list's tags, so a procedure named elsewhere on the
        // page cannot affect the checks.
        const QString summary = page.section(QStringLiteral("<ul>"), 1, 1).section(QStringLiteral("</ul>"), 0, 0);
        QCOMPARE(summary.contains(QStringLiteral(", SID OPAL1A")), sid);
        QCOMPARE(summary.contains(QStringLiteral(", STAR BIG1E")), star);
    }

    void sharePageGolden()
    {
        // Fixed values in place of those a real share would supply, so the page does not depend on
        // the server's address or the time of the upload.
        const QVariantHash variables{{"url", "https://share.example.org/2026/03/14/092653/LFPGEGLL"},
                                     {"formats", QStringList{"FMSv11/LFPGEGLL01.fms", "KML/LFPGEGLL.kml"}},
                                     {"ivao", m_exporter->ivaoAddress()},
                                     {"vatsim", m_exporter->vatsimAddress()},
                                     {"filename", "LFPGEGLL"}};
        const QString page = Templating::render(&plan(), QStringLiteral("share.html"), variables);
        QCOMPARE(page, goldenText(QStringLiteral("print/share.html"), page));
    }
};

// Classes with Q_OBJECT defined in a source file need the .moc include below; without it their
// signal and slot code would be missing at link time.
NAVQUILL_TEST_MAIN(TestExporterShare)
#include "tst_exportershare.moc"
