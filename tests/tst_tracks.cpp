/*
 * Runs Tracks against a loopback HTTP server and checks what ends up in the store. A download test
 * sets an answer for /api/track, starts one update, spins the event loop until it ends, then reads
 * back the TRACK segments and the log. Each test that needs a store declares its own
 * DatabaseBuilder before its Tracks, so that the store outlives the importer. The service address
 * lives in the global settings and is set anew before every test, as some tests replace it.
 * Coordinate parsing, code making and the text helpers are static functions, checked without a
 * store.
 */
#include "database/database.h"
#include "database/tracks.h"
#include "support/childprocess.h"
#include "support/databasebuilder.h"
#include "support/golden.h"
#include "support/loopbackhttpserver.h"
#include "support/messagelog.h"
#include "support/testmain.h"
#include "utility/settings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QThread>

namespace {

// The two end points are separate from the route, so an empty route still gives a track of two
// points, first straight to last. resolution() relies on this to test one name at a time.
QJsonObject track(const QString& type, const QString& code, const QString& first, const QStringList& route,
                  const QString& last)
{
    return QJsonObject{{"type", type},
                       {"code", code},
                       {"p0_code", first},
                       {"route", QJsonArray::fromStringList(route)},
                       {"p1_code", last}};
}

// The array becomes the top level of the body. That matters to the importer, which turns down an
// object there with "expected a list of tracks".
QByteArray json(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Keeps the order of the model, so callers can compare whole lists and test what comes first or
// last. The pointers still belong to the store; the list is only a snapshot and has to be fetched
// again after an update.
QList<Segment*> trackSegments()
{
    QList<Segment*> found;
    for (Segment* segment : Database::instance()->segmentModel()->items()) {
        // A null item is passed over before its type is read.
        if (segment != nullptr && segment->type() == Segment::TRACK)
            found.append(segment);
    }
    return found;
}

// Each segment as "route first-UID>second-UID".
QStringList describe(const QList<Segment*>& segments)
{
    // One line per segment in the given order, so comparing two lists also checks the order of
    // import.
    QStringList lines;
    for (const Segment* segment : segments)
        lines << segment->route() + " " + segment->p0()->uid() + ">" + segment->p1()->uid();
    return lines;
}

// An oceanic en-route fix whose code and name are both the text.
Point* oceanicFix(DatabaseBuilder& db, const QString& text, const QString& region = QStringLiteral("EG"))
{
    // Every fix made here has the same coordinate, so tests tell them apart by UID alone: region,
    // terminal and code, such as EG/ENRT/RESNO.
    return db.point(Point::FIX, {50.0, -20.0}, text, "ENRT", region, text);
}

} // namespace

// The oceanic tracks: their download, import and name resolution, and the
// built-in set.
class TestTracks : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests. init() clears only the recorded requests, so a test that downloads has
    // to set its own answer first.
    LoopbackHttpServer m_server;

    // The path is the /api base that init() puts in the settings plus the /track that
    // Tracks::serviceUrl() appends.
    void serve(const QByteArray& body)
    {
        m_server.setAnswer("/api/track", 200, body, "application/json");
    }

    // Headers, then nothing until the client gives up.
    void serveStall()
    {
        LoopbackHttpServer::Answer answer;
        answer.body = "[]";
        // Zero holds back the body from its first byte, so "[]" is never delivered. Callers set a
        // short transfer timeout, which is what ends the request.
        answer.stallAfter = 0;
        m_server.setAnswer("/api/track", answer);
    }

    // One update against the served answer, waited for to its end.
    static bool runUpdate(Tracks& tracks)
    {
        tracks.update();
        // The flag has to be set by the time update() returns. Without this check an update that
        // never started would look like one that had already finished.
        if (!tracks.updating())
            return false;
        // qWaitFor keeps the event loop running, which both the network reply and the timer-driven
        // import need. It gives false if the update is still running after 10 seconds. True means
        // only that the update ended, not that it succeeded.
        return QTest::qWaitFor([&tracks] { return !tracks.updating(); }, 10000);
    }

private slots:
    void initTestCase()
    {
        // The port has to be open before the first init(), which builds the service address from
        // it.
        QVERIFY(m_server.listen());
    }

    void init()
    {
        // Written before each test because serviceUrl() and connectionRefused() leave other
        // addresses in this setting.
        Settings::setString("database/tracksUrl", m_server.url("/api").toString());
        m_server.clearRequests();
    }

    void serviceUrl_data()
    {
        // Exactly one slash must separate base and "track", whether the base ends in a slash,
        // lacks one or has no path at all.
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << "http://127.0.0.1:9/api" << "http://127.0.0.1:9/api/track";
        QTest::newRow("trailing slash") << "http://127.0.0.1:9/api/" << "http://127.0.0.1:9/api/track";
        QTest::newRow("host only") << "http://127.0.0.1:9" << "http://127.0.0.1:9/track";
    }

    void serviceUrl()
    {
        QFETCH(QString, base);
        QFETCH(QString, url);
        Settings::setString("database/tracksUrl", base);
        QCOMPARE(Tracks::serviceUrl().toString(), url);
    }

    void nullDatabaseIsFatal()
    {
        // The test program runs itself again for this one test. In the child the constructor is
        // expected to abort; if it does not, the return lets the child end normally and aborted()
        // fails in the parent.
        if (ChildProcess::isChild()) {
            Tracks tracks(nullptr);
            return;
        }
        const ChildProcess::Result result = ChildProcess::run("nullDatabaseIsFatal");
        QVERIFY(result.aborted());
        QVERIFY(result.outputContains("Cannot create Tracks object with NULL pointers!"));
    }

    void parseCoordinate_data()
    {
        // Minutes are sixtieths of a degree: 4130N gives 41 + 30/60 = 41.5. The slash form carries
        // no letters and means north and west, so 5530/3030 is 55.5, -30.5. Matching is strict:
        // minutes stay below 60, letters are upper case and nothing may follow.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("ARINC") << "26N170W" << true << 26.0 << -170.0;
        QTest::newRow("ARINC minutes") << "4130N06000W" << true << 41.5 << -60.0;
        QTest::newRow("ARINC south east") << "10S150E" << true << -10.0 << 150.0;
        QTest::newRow("NAT") << "56/20" << true << 56.0 << -20.0;
        QTest::newRow("NAT minutes") << "5530/3030" << true << 55.5 << -30.5;
        QTest::newRow("latitude above 90") << "95N020W" << false << 0.0 << 0.0;
        QTest::newRow("longitude above 180") << "26N190E" << false << 0.0 << 0.0;
        QTest::newRow("minutes 60") << "2660N170W" << false << 0.0 << 0.0;
        QTest::newRow("lower case") << "26n170w" << false << 0.0 << 0.0;
        QTest::newRow("three-digit NAT longitude") << "56/120" << false << 0.0 << 0.0;
        QTest::newRow("fix name") << "RESNO" << false << 0.0 << 0.0;
        QTest::newRow("trailing text") << "56/20X" << false << 0.0 << 0.0;
    }

    void parseCoordinate()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const QGeoCoordinate coordinate = Tracks::parseCoordinate(name);
        QCOMPARE(coordinate.isValid(), valid);
        // Rows marked invalid are checked for validity alone; their zeros are not compared.
        if (valid) {
            QCOMPARE(coordinate.latitude(), latitude);
            QCOMPARE(coordinate.longitude(), longitude);
        }
    }

    void codes_data()
    {
        // NAT codes use whole degrees, with a leading H for a half degree of latitude: 55.5 north,
        // 30 west is H5530. In ARINC codes the letter gives the quadrant: N for north-west, E for
        // north-east, S for south-east, W for south-west. It stands last for longitudes below 100
        // (3050N) and in the middle from 100 up, where the hundred is dropped: 26 north, 170 west
        // becomes 26N70.
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("nat");
        QTest::addColumn<QString>("arinc");
        QTest::newRow("56N 20W") << 56.0 << -20.0 << "5620N" << "5620N";
        QTest::newRow("55.5N 30W") << 55.5 << -30.0 << "H5530" << "";
        QTest::newRow("41.5N 60W") << 41.5 << -60.0 << "H4160" << "";
        QTest::newRow("5N 5W") << 5.0 << -5.0 << "0505N" << "0505N";
        QTest::newRow("26N 170W") << 26.0 << -170.0 << "" << "26N70";
        QTest::newRow("28N 180E") << 28.0 << 180.0 << "" << "28E80";
        QTest::newRow("30N 50W") << 30.0 << -50.0 << "" << "3050N";
        QTest::newRow("10S 150E") << -10.0 << 150.0 << "" << "10S50";
        QTest::newRow("10S 50W") << -10.0 << -50.0 << "" << "1050W";
        QTest::newRow("0 0") << 0.0 << 0.0 << "" << "0000E";
    }

    void codes()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, nat);
        QFETCH(QString, arinc);
        // An empty cell means that this code is not checked for the row, not that an empty code is
        // expected.
        if (!nat.isEmpty())
            QCOMPARE(Tracks::natCode(QGeoCoordinate(latitude, longitude)), nat);
        if (!arinc.isEmpty())
            QCOMPARE(Tracks::arincCode(QGeoCoordinate(latitude, longitude)), arinc);
    }

    void kindName()
    {
        QCOMPARE(Tracks::kindName(Tracks::NAT), QString("NAT"));
        QCOMPARE(Tracks::kindName(Tracks::PACOTS), QString("PACOT"));
        // A value that is neither kind gives an empty name.
        QCOMPARE(Tracks::kindName(3), QString());
    }

    // A track from the anchor fix ANCHR to the name: the name resolves when
    // one segment to the expected point is made.
    void resolution_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("fixes"); // "type region terminal code name"
        QTest::addColumn<QString>("uid");       // empty: not resolved
        // resolution() splits each fix text at single spaces, so no field may contain a space or
        // be empty.
        const QString fix = QString::number(Point::FIX) + " ";
        QTest::newRow("fix name") << "N" << "RESNO" << QStringList{fix + "EG ENRT RESNO RESNO"} << "EG/ENRT/RESNO";
        // A plain name is matched against the name of a fix. The code RESNO on a fix named OTHER
        // does not count.
        QTest::newRow("fix by name, not code") << "N" << "RESNO" << QStringList{fix + "EG ENRT RESNO OTHER"} << "";
        QTest::newRow("NAT whole") << "N" << "56/20" << QStringList{fix + "EG ENRT 5620N X"} << "EG/ENRT/5620N";
        QTest::newRow("NAT half") << "N" << "5530/30" << QStringList{fix + "EG ENRT H5530 X"} << "EG/ENRT/H5530";
        // 15 minutes is neither a whole nor a half degree, so there is no NAT code. The fixes
        // offer the rounded codes and the exact name, to show that none of them is taken.
        QTest::newRow("NAT 15 minutes") << "N" << "5515/20"
                                        << QStringList{fix + "EG ENRT 5520N 5515/20", fix + "EG ENRT H5520 X"} << "";
        // Once a NAT name parses as a coordinate, only its code is looked up. A fix with the
        // matching name is not used instead, unlike for PACOTS below.
        QTest::newRow("NAT code missing, name present") << "N" << "56/20" << QStringList{fix + "EG ENRT X 56/20"}
                                                        << "";
        QTest::newRow("NAT longitude minutes") << "N" << "56/2030" << QStringList{fix + "EG ENRT 5620N X"} << "";
        QTest::newRow("NAT ARINC form") << "N" << "5500N02000W" << QStringList{fix + "EG ENRT 5520N X"}
                                        << "EG/ENRT/5520N";
        // East, 100 degrees west and beyond, and south have no NAT code. In these three rows the
        // fix carries both a tempting code and the exact name, so a wrong match by either would
        // make a segment.
        QTest::newRow("NAT east") << "N" << "55N020E" << QStringList{fix + "EG ENRT 5520N 55N020E"} << "";
        QTest::newRow("NAT 100 west") << "N" << "50N100W" << QStringList{fix + "EG ENRT 5000N 50N100W"} << "";
        QTest::newRow("NAT south") << "N" << "50S020W" << QStringList{fix + "EG ENRT 5020N 50S020W"} << "";
        // 95 degrees north is no valid coordinate, so the text is treated as an ordinary name and
        // found by name.
        QTest::newRow("NAT invalid coordinate by name") << "N" << "95N020W" << QStringList{fix + "EG ENRT X 95N020W"}
                                                        << "EG/ENRT/X";
        QTest::newRow("PACOTS whole") << "P" << "26N170W" << QStringList{fix + "PA ENRT 26N70 X"} << "PA/ENRT/26N70";
        QTest::newRow("PACOTS falls back to the name") << "P" << "26N170W" << QStringList{fix + "PA ENRT X 26N170W"}
                                                       << "PA/ENRT/X";
        // The fix matching by name sits in the lower row, yet the one matching by code wins: the
        // code is tried over all fixes before the name.
        QTest::newRow("PACOTS code before name")
            << "P" << "26N170W" << QStringList{fix + "PA ENRT Y 26N170W", fix + "PA ENRT 26N70 X"} << "PA/ENRT/26N70";
        QTest::newRow("PACOTS 180") << "P" << "28N180E" << QStringList{fix + "RJ ENRT 28E80 X"} << "RJ/ENRT/28E80";
        QTest::newRow("PACOTS below 100") << "P" << "30N050W" << QStringList{fix + "K2 ENRT 3050N X"}
                                          << "K2/ENRT/3050N";
        // The ARINC code has no room for minutes, so 26N70 must not stand in for 26°30'. Only the
        // name can match.
        QTest::newRow("PACOTS minutes by name only")
            << "P" << "2630N170W" << QStringList{fix + "PA ENRT 26N70 X", fix + "PA ENRT Y 2630N170W"} << "PA/ENRT/Y";
        QTest::newRow("PACOTS NAT form") << "P" << "56/20" << QStringList{fix + "EG ENRT 5620N X"} << "EG/ENRT/5620N";
        QTest::newRow("unknown name") << "P" << "NOWHERE" << QStringList{fix + "EG ENRT RESNO RESNO"} << "";
        // Two fixes fit the code 5620N; the one added first is taken, whatever its region.
        QTest::newRow("lowest row wins") << "N" << "56/20"
                                         << QStringList{fix + "CY ENRT 5620N X", fix + "EG ENRT 5620N X"}
                                         << "CY/ENRT/5620N";
        QTest::newRow("terminal fix") << "N" << "RESNO" << QStringList{fix + "EG EGLL RESNO RESNO"} << "";
        QTest::newRow("navaid") << "N" << "RESNO"
                                << QStringList{QString::number(Point::VOR) + " EG ENRT RESNO RESNO"} << "";
        QTest::newRow("other region") << "N" << "RESNO" << QStringList{fix + "LF ENRT RESNO RESNO"} << "";
        // P counts as a region only when it is the whole text; PK is turned down although it
        // starts with P. The check is also case-sensitive, as the row with eg shows.
        QTest::newRow("region P") << "N" << "RESNO" << QStringList{fix + "P ENRT RESNO RESNO"} << "P/ENRT/RESNO";
        QTest::newRow("region PK") << "N" << "RESNO" << QStringList{fix + "PK ENRT RESNO RESNO"} << "";
        QTest::newRow("region in lower case") << "N" << "RESNO" << QStringList{fix + "eg ENRT RESNO RESNO"} << "";
    }

    void resolution()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QStringList, fixes);
        QFETCH(QString, uid);
        DatabaseBuilder db;
        // Every track starts at this fix, which resolves by name for both track types. So the
        // number of segments depends only on whether the other name resolves.
        Point* anchor = oceanicFix(db, "ANCHR");
        for (const QString& text : fixes) {
            const QStringList f = text.split(' ');
            // The text reads type, region, terminal, code, name, while point() takes code,
            // terminal, region, name after the coordinate; hence the order f[3], f[2], f[1], f[4].
            db.point(f[0].toInt(), {40.0, -30.0}, f[3], f[2], f[1], f[4]);
        }
        serve(json({track(type, "X", "ANCHR", {}, name)}));
        Tracks tracks(db.database());
        QVERIFY(runUpdate(tracks));
        const QList<Segment*> segments = trackSegments();
        // An unresolved name leaves the track with the anchor alone, and one point makes no
        // segment.
        if (uid.isEmpty()) {
            QVERIFY(segments.isEmpty());
            return;
        }
        QCOMPARE(segments.size(), 1);
        QCOMPARE(segments[0]->p0(), anchor);
        QCOMPARE(segments[0]->p1()->uid(), uid);
    }

    void importMixedReply()
    {
        DatabaseBuilder db;
        for (const char* code : {"RESNO", "JANJO", "5620N", "5730N"})
            oceanicFix(db, code);
        // 36N150E in the reply resolves through the ARINC code 36E50.
        for (const char* code : {"SEALS", "DANNO", "36E50"})
            oceanicFix(db, code, "RJ");
        // The old track and the airway join the same two fixes, so only the segment type can
        // decide which of them the import removes.
        Point* a = oceanicFix(db, "OLD1");
        Point* b = oceanicFix(db, "OLD2");
        db.segment(Segment::FORWARD, Segment::TRACK, a, b, "NATOLD");
        Segment* airway = db.segment(Segment::FORWARD, Segment::HIGH, a, b, "UN1");

        // Good and bad entries are mixed to show that a bad one is dropped without stopping the
        // rest. The type is case-sensitive, so "n" is unknown. The entry with markup characters
        // also has wrong JSON types in its route and a null last point. The bare string reads as
        // an entry with an empty code, hence the warning that quotes "".
        QJsonArray reply{track("N", "A", "RESNO", {"56/20", "57/30"}, "JANJO"),
                         track("P", "11", "SEALS", {"36N150E", "UNKNW"}, "DANNO"),
                         track("n", "B", "RESNO", {"56/20"}, "JANJO"),
                         track("N", "C", "NOPE1", {"5515/20"}, "NOPE2"),
                         QJsonObject{{"code", "<i>"}, {"type", "N&"}, {"p0_code", "X\"Y"},
                                     {"route", QJsonArray{1, "'"}}, {"p1_code", QJsonValue()}},
                         "not an object"};
        serve(json(reply));
        Tracks tracks(db.database());
        // Has to be connected before the update starts, or early signals would be missed.
        QSignalSpy storeUpdated(db.database(), &Database::updated);
        // Expected messages are registered before the update, and QtTest fails the test if one of
        // them does not appear. The warning about an unknown type quotes the code of the track,
        // not its type.
        QTest::ignoreMessage(QtWarningMsg, "Unknown track type \"B\"");
        QTest::ignoreMessage(QtWarningMsg, "Skipping track \"NATC\" since no points could be resolved");
        QTest::ignoreMessage(QtWarningMsg, "Unknown track type \"<i>\"");
        QTest::ignoreMessage(QtWarningMsg, "Unknown track type \"\"");
        QTest::ignoreMessage(QtInfoMsg, "Track point \"UNKNW\" not found!");
        QVERIFY(runUpdate(tracks));

        QCOMPARE(m_server.requests().size(), 1);
        QCOMPARE(m_server.requests()[0].method, QByteArray("GET"));
        QCOMPARE(m_server.requests()[0].path, QByteArray("/api/track"));
        QCOMPARE(tracks.log(), goldenText("tracks/log.html", tracks.log()));
        // The unknown UNKNW is left out and its neighbours are joined, so PACOT11 runs from 36E50
        // straight to DANNO.
        QCOMPARE(describe(trackSegments()), (QStringList{"NATA EG/ENRT/RESNO>EG/ENRT/5620N",
                                                         "NATA EG/ENRT/5620N>EG/ENRT/5730N",
                                                         "NATA EG/ENRT/5730N>EG/ENRT/JANJO",
                                                         "PACOT11 RJ/ENRT/SEALS>RJ/ENRT/36E50",
                                                         "PACOT11 RJ/ENRT/36E50>RJ/ENRT/DANNO"}));
        for (const Segment* segment : trackSegments()) {
            QCOMPARE(segment->direction(), int(Segment::FORWARD));
            QCOMPARE(segment->minLevel(), 0);
            QCOMPARE(segment->maxLevel(), 0);
        }
        // NATOLD was added ahead of the airway. The airway can be first only if the old track is
        // gone and the new segments were put after it.
        QCOMPARE(db->segmentModel()->items().first(), airway);
        QVERIFY(storeUpdated.count() >= 1);
        QVERIFY(!tracks.updating());
    }

    void emptyListRemovesEveryTrack()
    {
        DatabaseBuilder db;
        Point* a = oceanicFix(db, "A");
        Point* b = oceanicFix(db, "B");
        db.segment(Segment::FORWARD, Segment::TRACK, a, b, "NATA");
        // An empty list is a valid answer meaning that there are no tracks, so the old ones go. A
        // failed download must leave them, as failures() checks.
        serve("[]");
        Tracks tracks(db.database());
        QVERIFY(runUpdate(tracks));
        QVERIFY(trackSegments().isEmpty());
        QCOMPARE(tracks.log(), QString());
    }

    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // -1 sends the body in full; 0 sends none of it and lets the client time out.
        QTest::addColumn<qsizetype>("stallAfter");
        QTest::addColumn<QString>("log");       // the whole log, or its start when it ends with "*"
        QTest::addColumn<QString>("warning");   // a warning line expected, or empty
        QTest::newRow("invalid JSON") << 200 << QByteArray("[{\"code\":") << qsizetype(-1)
                                      << "Cannot read tracks: unterminated object"
                                      << "JSON parse error: \"unterminated object\"";
        QTest::newRow("not an array") << 200 << QByteArray("{\"code\":\"A\"}") << qsizetype(-1)
                                      << "Cannot read tracks: expected a list of tracks." << "";
        QTest::newRow("HTTP error") << 500 << QByteArray("<html>down</html>") << qsizetype(-1)
                                    << "Cannot download tracks: *" << "";
        QTest::newRow("time-out") << 200 << QByteArray("[]") << qsizetype(0)
                                  << "Cannot download tracks: Operation canceled" << "";
    }

    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(qsizetype, stallAfter);
        QFETCH(QString, log);
        QFETCH(QString, warning);
        DatabaseBuilder db;
        Point* a = oceanicFix(db, "A");
        Point* b = oceanicFix(db, "B");
        // The track stored beforehand, which every failure has to leave in place.
        Segment* old = db.segment(Segment::FORWARD, Segment::TRACK, a, b, "NATA");
        LoopbackHttpServer::Answer answer;
        answer.status = status;
        answer.body = body;
        answer.stallAfter = stallAfter;
        m_server.setAnswer("/api/track", answer);
        Tracks tracks(db.database());
        // Shortens the stalled row to about 200 ms, well within the 10 seconds that runUpdate()
        // waits.
        tracks.setTransferTimeout(200);
        // An empty cell registers no message; it does not assert that none is printed.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QVERIFY(runUpdate(tracks));
        if (log.endsWith('*'))
            QVERIFY2(tracks.log().startsWith(log.chopped(1)), qPrintable(tracks.log()));
        else
            QCOMPARE(tracks.log(), log);
        // Compares pointers: the very same object must still be listed, not an equal one made
        // anew.
        QCOMPARE(trackSegments(), QList<Segment*>{old});
    }

    void connectionRefused()
    {
        DatabaseBuilder db;
        QTcpServer closed;
        // Port 0 lets the system pick a free port. Closing the server at once leaves a port number
        // on which nothing should be listening, so the connection is refused.
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        Settings::setString("database/tracksUrl", QString("http://127.0.0.1:%1/api").arg(port));
        Tracks tracks(db.database());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Cannot download tracks, error \"ConnectionRefusedError\""));
        QVERIFY(runUpdate(tracks));
        QCOMPARE(tracks.log(), QString("Cannot download tracks: Connection refused"));
    }

    void errorTextIsEscaped()
    {
        // The parser's message goes into rich text: nothing of it may act as markup.
        DatabaseBuilder db;
        // An unquoted <b> is no JSON value, so the parse fails and the parser's message reaches
        // the log.
        serve("[1, <b>]");
        Tracks tracks(db.database());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^JSON parse error:"));
        QVERIFY(runUpdate(tracks));
        QVERIFY(!tracks.log().contains('<'));
    }

    void secondUpdateWhileRunningSendsNothing()
    {
        DatabaseBuilder db;
        serveStall();
        Tracks tracks(db.database());
        tracks.setTransferTimeout(300);
        QSignalSpy updated(&tracks, &Tracks::updated);
        tracks.update();
        QVERIFY(tracks.updating());
        // The one signal so far is the change of updating() to true.
        QCOMPARE(updated.count(), 1);
        // The request goes out only once the event loop runs, so it has to be waited for.
        QTRY_COMPARE(m_server.requests().size(), 1);
        tracks.update();
        // Gives a wrongly sent second request time to arrive before the count is checked.
        QTest::qWait(50);
        QCOMPARE(m_server.requests().size(), 1);
        QCOMPARE(updated.count(), 1);
        // The 300 ms timeout ends the first update. The count after it shows that the second call
        // was not queued up to run later either.
        QTRY_VERIFY(!tracks.updating());
        QCOMPARE(m_server.requests().size(), 1);
    }

    void propertiesSignalOnlyChanges()
    {
        DatabaseBuilder db;
        Tracks tracks(db.database());
        QSignalSpy updated(&tracks, &Tracks::updated);
        tracks.setLog("x");
        tracks.setLog("x");
        tracks.setUpdating(false);
        // Three calls, one signal: the log changes once from empty to "x", the repeat changes
        // nothing, and updating was false already.
        QCOMPARE(updated.count(), 1);
    }

    // The store moves on under a running import: a load of its file, an
    // import bracket still open, or a change already over; right after the
    // list arrived (before the indexing), or between two slices of the import.
    void storeChangeEndsTheImport_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("betweenSlices");
        QTest::newRow("load") << "load" << false;
        QTest::newRow("load between slices") << "load" << true;
        QTest::newRow("open bracket") << "bracket" << false;
        QTest::newRow("change over") << "changed" << false;
        QTest::newRow("change over between slices") << "changed" << true;
    }

    void storeChangeEndsTheImport()
    {
        QFETCH(QString, change);
        QFETCH(bool, betweenSlices);
        DatabaseBuilder db;
        for (const char* code : {"RESNO", "JANJO"})
            oceanicFix(db, code);
        // Points 0 and 1 are RESNO and JANJO in the order they were added. This old track is what
        // must survive in every row.
        db.segment(Segment::FORWARD, Segment::TRACK, Database::pointAt(0), Database::pointAt(1), "NATOLD");
        {
            MessageLog quiet;
            // Gives the store a file with the same content, which loadAsync() reads again in the
            // "load" rows.
            QVERIFY(db.saveAndReload());
        }
        // Enough tracks for several slices.
        QJsonArray reply;
        QStringList route;
        for (int i = 0; i < 100; ++i)
            route << "RESNO" << "JANJO";
        // The long reply has 300 tracks of 202 names each, so the import cannot finish in one
        // slice. One track is enough when the change comes before the first slice.
        for (int i = 0; i < (betweenSlices ? 300 : 1); ++i)
            reply.append(track("N", QString::number(i), "RESNO", route, "JANJO"));
        serve(json(reply));

        Tracks tracks(db.database());
        bool changed = false;
        const auto changeTheStore = [&] {
            if (changed)
                return;
            // Set before the store is touched, so a signal raised by the change itself, or by a
            // later slice, cannot start a second change.
            changed = true;
            if (change == "load") {
                db->loadAsync();
                return;
            }
            // For "changed" the bracket opens and closes at once. For "bracket" it stays open
            // until the update has ended.
            db->beginUpdate();
            if (change == "changed")
                db->endUpdate();
        };
        // Right after the reply was handled and the import timer started,
        // or at the end of the first slice that reports.
        if (betweenSlices)
            connect(&tracks, &Tracks::updated, this, [&] {
                // The signal sent when the update starts is skipped because the log is still empty
                // then. The first one with log text while updating comes from a slice.
                if (tracks.updating() && !tracks.log().isEmpty())
                    changeTheStore();
            });
        else
            connect(&tracks, &QNetworkAccessManager::finished, this, changeTheStore);
        MessageLog log;
        // Giving up also ends the update, so this is true here although nothing is imported.
        QVERIFY(runUpdate(tracks));
        // loadAsync() may still be running when the update ends. Wait for it, then deliver its
        // pending events, so that the segments below are read from a settled store.
        QVERIFY(db->wait(10000));
        QCoreApplication::processEvents();
        // Closed only now; closing it earlier would turn this row into the "changed" case.
        if (change == "bracket")
            db->endUpdate();
        QVERIFY(changed);
        QCOMPARE(tracks.log(), QString("Tracks not updated: the navigation database changed during the update."));
        QVERIFY(log.contains("Tracks not updated: the database changed during the update", ""));
        // Exactly the old track: it was not removed, and nothing of a partly done import remains.
        QCOMPARE(describe(trackSegments()), QStringList{"NATOLD EG/ENRT/RESNO>EG/ENRT/JANJO"});
    }

    void heldTrackSegmentOutlivesTheUpdate()
    {
        DatabaseBuilder db;
        for (const char* code : {"RESNO", "JANJO", "DOGAL"})
            oceanicFix(db, code);
        serve(json({track("N", "A", "RESNO", {}, "JANJO")}));
        Tracks tracks(db.database());
        QVERIFY(runUpdate(tracks));
        QCOMPARE(trackSegments().size(), 1);
        // A QPointer turns null when its object is deleted, so it can show whether the second
        // update destroyed the segment or merely took it out of the store.
        const QPointer<Segment> held = trackSegments().first();
        const QString uid = held->uid();

        serve(json({track("N", "B", "DOGAL", {}, "JANJO")}));
        QVERIFY(runUpdate(tracks));
        QVERIFY(!held.isNull());
        QCOMPARE(held->route(), QString("NATA"));
        QCOMPARE(held->p0()->uid(), QString("EG/ENRT/RESNO"));
        // The segment still exists and can be read, but a lookup by its UID no longer finds it.
        QVERIFY(Database::segment(uid, false) == nullptr);
        QCOMPARE(describe(trackSegments()), QStringList{"NATB EG/ENRT/DOGAL>EG/ENRT/JANJO"});
        // The store no longer lists it and nobody else deletes it.
        db.keep(held.data());
    }

    void importRunsInSlices()
    {
        // Many tracks: the import spreads over several timer ticks and
        // reports its log as it goes.
        DatabaseBuilder db;
        for (const char* code : {"RESNO", "JANJO"})
            oceanicFix(db, code);
        QJsonArray reply;
        QStringList route;
        for (int i = 0; i < 100; ++i)
            route << "RESNO" << "JANJO";
        for (int i = 0; i < 200; ++i)
            reply.append(track("N", QString::number(i), "RESNO", route, "JANJO"));
        serve(json(reply));
        Tracks tracks(db.database());
        QSignalSpy updated(&tracks, &Tracks::updated);
        {
            MessageLog quiet;
            QVERIFY(runUpdate(tracks));
        }
        // Start and end account for two signals, so a higher count needs reports of the log as
        // well.
        QVERIFY2(updated.count() > 2, qPrintable(QString::number(updated.count())));
        // Each track has its first point, 200 route points and its last point: 202 points and 201
        // segments. Repeats are not merged, so RESNO followed by RESNO still counts as a segment.
        QCOMPARE(trackSegments().size(), 200 * 201);
        QCOMPARE(tracks.log().count("<br/>"), 200);
    }

    // --- Built-in tracks

    void predefinedTablesAsStored()
    {
        // One line per built-in track: the kind, the track's code, then its point names. The NAT
        // tracks come before the PACOTS, and changing either table means updating the golden file.
        QStringList lines;
        for (int kind : {int(Tracks::NAT), int(Tracks::PACOTS)}) {
            for (const QStringList& names : Tracks::predefinedTracks(kind))
                lines << Tracks::kindName(kind) + " " + names.join(' ');
        }
        const QString actual = lines.join('\n');
        QCOMPARE(actual, goldenText("tracks/predefined.txt", actual));
    }

    void defaultsOverEveryName()
    {
        DatabaseBuilder db;
        // A fix for every name: coordinate names under the code they resolve through.
        QSet<QString> made;
        for (int kind : {int(Tracks::NAT), int(Tracks::PACOTS)}) {
            for (const QStringList& names : Tracks::predefinedTracks(kind)) {
                // The first string of each track is its code, so the point names start at index 1.
                for (const QString& name : names.mid(1)) {
                    const QGeoCoordinate c = Tracks::parseCoordinate(name);
                    // Repeats the choice the importer makes: a plain name stands for itself, a
                    // coordinate for its NAT or ARINC code, depending on the kind.
                    const QString code = !c.isValid()       ? name
                                         : kind == Tracks::NAT ? Tracks::natCode(c)
                                                               : Tracks::arincCode(c);
                    // Tracks share points, so each code is made once. A code used by both kinds
                    // gets region EG, as the NAT tracks come first.
                    if (!made.contains(code))
                        oceanicFix(db, code, kind == Tracks::NAT ? "EG" : "PA");
                    made.insert(code);
                }
            }
        }
        const int points = Database::pointCount();
        Tracks tracks(db.database());
        QTest::ignoreMessage(QtInfoMsg, "Adding predefined NAT");
        QTest::ignoreMessage(QtInfoMsg, "Adding predefined PACOTS");
        QTest::ignoreMessage(QtInfoMsg, "Adding predefined AUSSOTS");
        tracks.defaults();
        // defaults() adds one fix of its own, which lands right after the existing ones, at index
        // points. It and the new segments are handed to the builder before the checks, so they are
        // taken care of even if a check fails and returns early.
        db.keep(Database::pointAt(points));
        for (Segment* segment : trackSegments())
            db.keep(segment);

        QCOMPARE(Database::pointCount(), points + 1);
        // The UID ends in the half-degree code: 41.5 north, 60 west gives H4160, while the name
        // spells the same position as 4130N06000W.
        const Point* extra = Database::point("K6/ENRT/H4160", false);
        QVERIFY(extra != nullptr);
        QCOMPARE(extra->name(), QString("4130N06000W"));
        QCOMPARE(extra->coordinate(), QGeoCoordinate(41.5, -60.0));
        QCOMPARE(extra->type(), int(Point::FIX));
        QCOMPARE(extra->fixType(), QString());

        const QList<Segment*> segments = trackSegments();
        QCOMPARE(segments.size(), 201);
        int nat = 0;
        int pacots = 0;
        for (const Segment* segment : segments) {
            nat += segment->route().startsWith("NAT") ? 1 : 0;
            pacots += segment->route().startsWith("PACOT") ? 1 : 0;
        }
        // 96 + 105 = 201, so no segment has a route outside these two kinds, even though the
        // AUSSOTS are announced too.
        QCOMPARE(nat, 96);
        QCOMPARE(pacots, 105);
        QCOMPARE(describe(segments).first(), QString("NATA EG/ENRT/RESNO>EG/ENRT/5620N"));
        QCOMPARE(describe(segments).last(), QString("PACOT14 PA/ENRT/38N30>PA/ENRT/ALLBE"));
        // Track Z's 41/60 goes through 4160N, never the extra fix at 41°30'.
        QVERIFY(describe(segments).contains("NATZ EG/ENRT/MUNEY>EG/ENRT/4160N"));
        QVERIFY(describe(segments).contains("PACOTA PA/ENRT/26N70>PA/ENRT/28E80"));
    }

    void defaultsOnTheExtraFixAlone()
    {
        DatabaseBuilder db;
        Tracks tracks(db.database());
        // The store holds nothing but the extra fix, so no track gets two points. Three of the
        // skipped tracks are checked, among them Z, whose 41/60 must not match H4160.
        QTest::ignoreMessage(QtWarningMsg, "Skipping track \"NATA\" since no points could be resolved");
        QTest::ignoreMessage(QtWarningMsg, "Skipping track \"NATZ\" since no points could be resolved");
        QTest::ignoreMessage(QtWarningMsg, "Skipping track \"PACOT14\" since no points could be resolved");
        tracks.defaults();
        db.keep(Database::pointAt(0));
        QCOMPARE(Database::pointCount(), 1);
        QCOMPARE(Database::pointAt(0)->uid(), QString("K6/ENRT/H4160"));
        QVERIFY(trackSegments().isEmpty());
    }

    void defaultsWhileUpdatingDoNothing()
    {
        DatabaseBuilder db;
        serveStall();
        Tracks tracks(db.database());
        tracks.setTransferTimeout(200);
        tracks.update();
        QVERIFY(tracks.updating());
        tracks.defaults();
        // Even the extra fix is missing, so defaults() gave up before it changed anything.
        QCOMPARE(Database::pointCount(), 0);
        // Lets the stalled request time out, so that the update is over before Tracks is
        // destroyed.
        QTRY_VERIFY(!tracks.updating());
    }

    void defaultsOnAnotherThread()
    {
        // As an import runs it: made, used and destroyed on its own thread,
        // inside the update bracket, with no event loop there.
        DatabaseBuilder db;
        oceanicFix(db, "RESNO");
        oceanicFix(db, "5620N");
        QThread* thread = QThread::create([&db] {
            db->beginUpdate();
            {
                // The inner scope destroys Tracks while the bracket is still open and on the
                // thread that made it.
                Tracks tracks(db.database());
                tracks.defaults();
            }
            db->endUpdate();
        });
        {
            MessageLog quiet;
            thread->start();
            // The main thread is blocked here and handles no events, so defaults() cannot depend
            // on a queued call to it. If it did, the wait would run out after 10 seconds.
            QVERIFY(thread->wait(10000));
        }
        delete thread;
        // The two fixes above have indexes 0 and 1, so the fix added by defaults() is at 2.
        db.keep(Database::pointAt(2));
        for (Segment* segment : trackSegments())
            db.keep(segment);
        // RESNO and 5620N are the first two points of NATA. The rest of that track does not
        // resolve, and no other track finds two points.
        QCOMPARE(describe(trackSegments()), QStringList{"NATA EG/ENRT/RESNO>EG/ENRT/5620N"});
    }

    void textUtilities_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("between");
        // Each piece keeps its markers, and the pieces are joined without a separator. Unfinished
        // pieces are dropped.
        QTest::newRow("two pieces") << "a<x>b</x>c<x>d</x>" << "<x>" << "</x>" << "<x>b</x><x>d</x>";
        QTest::newRow("no end") << "a<x>b" << "<x>" << "</x>" << "";
        QTest::newRow("no start") << "abc" << "<x>" << "</x>" << "";
        // One quote can end a piece and start the next: the four quotes give three pieces, "a",
        // "b" and "c".
        QTest::newRow("same marker") << "\"a\"b\"c\"" << "\"" << "\"" << "\"a\"\"b\"\"c\"";
        // An empty start matches at every position: "ab" from position 0 and "b" from position 1
        // join to "abb".
        QTest::newRow("empty start") << "ab" << "" << "b" << "abb";
    }

    void textUtilities()
    {
        QFETCH(QString, text);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, between);
        QCOMPARE(Tracks::textBetween(text, start, end), between);
    }

    void readLines()
    {
        QString text = "  a   b \n\tc\r\n\nd";
        // Lines are trimmed, runs of spaces shrink to one, and the carriage return goes with the
        // line break. The empty line is kept, so line positions stay meaningful.
        QCOMPARE(Tracks::readLines(&text), (QStringList{"a b", "c", "", "d"}));
        QVERIFY(Tracks::readLines(nullptr).isEmpty());
    }
};

// The Q_OBJECT class is defined in this source file and not in a header, so its moc code has to be
// included below for the test slots to be found and linked.
NAVQUILL_TEST_MAIN(TestTracks)

#include "tst_tracks.moc"
