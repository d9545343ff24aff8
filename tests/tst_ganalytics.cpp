/*
 * Drives the analytics client against a local HTTP server and checks what it queues, posts, logs
 * and drops. An event becomes a JSON document in a queue; a flush or timer tick posts the head,
 * and an accepted reply removes it and lets the next one go, with one post under way at a time.
 * Cases steer this through the server's prepared answer, the send interval and a clock they move
 * by hand. The client has to be enabled before events are sent, since a disabled one queues
 * nothing.
 */
#include "support/loopbackhttpserver.h"
#include "support/messagelog.h"
#include "support/testmain.h"
#include "utility/ganalytics.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QUrlQuery>

#include <memory>

// Every client here posts to its own loopback server; statistics are
// switched on only inside these cases.
namespace {

// In milliseconds. As a send interval it keeps the timer from ticking within a case, so a post can
// be traced to a flush or to the reply before it.
constexpr int hour = 3600000;

using Answer = LoopbackHttpServer::Answer;

// Ten bytes at one per 40 ms stretch the reply over about 0.4 s, which leaves a window in which
// the post is still pending and the case can call flush() or enable().
Answer lateAnswer(int status = 200)
{
    // The reply finishes only after its body has trickled in.
    Answer answer;
    answer.status = status;
    answer.body = QByteArray(10, 'x');
    answer.pieceSize = 1;
    answer.pieceInterval = 40;
    return answer;
}

Answer noAnswer()
{
    Answer answer;
    answer.kind = Answer::Stall;
    return answer;
}

// A body that is not JSON gives an empty object, so a malformed post shows up as a failed
// comparison and not as a crash.
QJsonObject body(const LoopbackHttpServer::Request& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Reads the first event only. A missing array or entry yields an undefined value and so an empty
// name.
QString eventName(const QJsonObject& document)
{
    return document.value("events").toArray().at(0).toObject().value("name").toString();
}

QJsonObject params(const QJsonObject& document)
{
    return document.value("events").toArray().at(0).toObject().value("params").toObject();
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so no queue,
// recorded request or clock setting carries over. The exception is the client from
// GAnalytics::instance(), which belongs to the process and is not reset here.
class TestGAnalytics : public QObject
{
    Q_OBJECT

    std::unique_ptr<LoopbackHttpServer> m_server;
    // Posts to m_server and reads m_now through a lambda that captures this, so it has to go
    // before either of them; cleanup() sees to that. A second makeClient() call in one case would
    // destroy the client handed out earlier.
    std::unique_ptr<GAnalytics> m_client;
    // The client's idea of the current time. It stands still unless a case assigns it, so message
    // ages are exact to the millisecond.
    QDateTime m_now;

    // A client on the loopback server with a long interval, so that only
    // the case's own calls post.
    GAnalytics* makeClient(int interval = hour)
    {
        m_client = std::make_unique<GAnalytics>();
        m_client->setClientId(QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
        m_client->setMeasurementId(QStringLiteral("G-TEST"));
        m_client->setApiSecret(QStringLiteral("test-secret"));
        m_client->setEndpoint(m_server->url(QStringLiteral("/")));
        m_client->setSendInterval(interval);
        m_client->setClock([this] { return m_now; });
        return m_client.get();
    }

    // Lists names in the order of the recorded requests. A message posted twice appears twice,
    // which is how the cases tell a retry from a single post.
    QStringList postedNames() const
    {
        QStringList names;
        for (const auto& request : m_server->requests())
            names << eventName(body(request));
        return names;
    }

    // A message under way still counts as queued, because it is taken out after acceptance and not
    // when the post starts.
    static QStringList queuedNames(const GAnalytics* client)
    {
        QStringList names;
        for (const QJsonObject& document : client->queuedMessages())
            names << eventName(document);
        return names;
    }

private slots:
    void init()
    {
        m_now = QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
        m_server = std::make_unique<LoopbackHttpServer>();
        QVERIFY(m_server->listen());
        // 204 is a success without a body, so by default each post is accepted at once. Cases that
        // need a failure or a delay replace this answer.
        m_server->setAnswer("/mp/collect", 204, QByteArray());
    }

    void cleanup()
    {
        m_client.reset();
        m_server.reset();
    }

    // Relies on no other case enabling the process-wide client, as its state would persist. The
    // expected values are its defaults: an interval of 30000 ms and the Error log level.
    void processClientIsMadeOnceAndStartsDisabled()
    {
        GAnalytics* client = GAnalytics::instance();
        QCOMPARE(GAnalytics::instance(), client);
        QVERIFY(!client->isEnabled());
        QCOMPARE(client->parent(), nullptr);
        QVERIFY(QRegularExpression("^\\{[0-9a-f-]{36}\\}$").match(client->sessionId()).hasMatch());
        QCOMPARE(client->sendInterval(), 30000);
        QCOMPARE(client->logLevel(), GAnalytics::Error);
    }

    // What the QML calls: ga.sendEvent(...), ga.flush(), ga.enable(on), ga.enable().
    void qmlInterface()
    {
        const QMetaObject* meta = &GAnalytics::staticMetaObject;
        // The meta-object lists a class's signals ahead of its slots, so sendEvent at the first
        // own index also means that GAnalytics declares no signal. Adding one, or moving a slot in
        // front, shifts these indexes.
        const int own = meta->methodOffset();
        QCOMPARE(meta->method(own).methodSignature(), QByteArray("sendEvent(QString,QString,QString,QVariantMap)"));
        QCOMPARE(meta->method(own).methodType(), QMetaMethod::Slot);
        QCOMPARE(meta->method(own + 1).methodSignature(), QByteArray("flush()"));
        QVERIFY(meta->indexOfMethod("enable(bool)") >= 0);
        // moc registers a slot with a default argument once for each way to call it, which is what
        // lets QML call enable() without one. The invokeMethod() call below finds it by that
        // shorter form.
        QVERIFY(meta->indexOfMethod("enable()") >= 0);
        QVERIFY(meta->indexOfMethod("isEnabled()") >= 0);
        GAnalytics* client = makeClient();
        QVERIFY(QMetaObject::invokeMethod(client, "enable"));
        QVERIFY(client->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(client, "enable", Q_ARG(bool, false)));
        QVERIFY(!client->isEnabled());
    }

    void eventDocument()
    {
        GAnalytics* client = makeClient();
        client->enable(true);
        // The four entries cover each way a caller's value is merged: cpu and count are added, the
        // empty name is dropped, and language overwrites the standard entry.
        client->sendEvent("start", "/", "Main", {{"cpu", "x86_64"}, {"count", 5}, {"", "dropped"}, {"language", "xx"}});
        const QList<QJsonObject> queued = client->queuedMessages();
        QCOMPARE(queued.size(), 1);
        const QJsonObject document = queued.first();
        QCOMPARE(document.value("client_id").toString(), QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
        QCOMPARE(document.value("events").toArray().size(), 1);
        QCOMPARE(eventName(document), QStringLiteral("start"));
        const QJsonObject p = params(document);
        QCOMPARE(p.value("session_id").toString(), client->sessionId());
        QCOMPARE(p.value("page_referrer").toString(), QStringLiteral("/"));
        QCOMPARE(p.value("page_location").toString(), QStringLiteral("/"));
        QCOMPARE(p.value("page_title").toString(), QStringLiteral("Main"));
        QCOMPARE(p.value("app_name").toString(), QStringLiteral("Navquill"));
        QCOMPARE(p.value("app_version").toString(), QStringLiteral("4.10.0"));
        QCOMPARE(p.value("engagement_time_msec").toInt(), 100);
        QCOMPARE(p.value("os_name").toString(), QSysInfo::productType());
        QVERIFY(p.value("screen_resolution").toString().contains('x'));
        // Caller values are text; a caller's name replaces a standard one; an empty name is left out.
        QCOMPARE(p.value("count"), QJsonValue(QStringLiteral("5")));
        QCOMPARE(p.value("cpu").toString(), QStringLiteral("x86_64"));
        QCOMPARE(p.value("language").toString(), QStringLiteral("xx"));
        QVERIFY(!p.contains(""));
        QVERIFY(!p.contains("debug_mode"));
        // 11 standard parameters plus cpu and count. The replaced language adds nothing, and
        // debug_mode is absent until debug mode is on.
        QCOMPARE(p.size(), 13);

        client->setDebugMode(true);
        client->sendEvent("again", "/", "Main", {});
        // Index 1, because the first event is still queued: nothing has been flushed. Unlike
        // caller values, which become text, this one is a JSON number.
        QCOMPARE(params(client->queuedMessages().at(1)).value("debug_mode"), QJsonValue(1));
    }

    void tooManyParameters_data()
    {
        QTest::addColumn<int>("extra");
        QTest::addColumn<bool>("logged");
        // The 11 standard parameters count towards the limit: 11 + 14 = 25 passes quietly, while
        // 11 + 15 = 26 is logged.
        QTest::newRow("25 in all") << 14 << false;
        QTest::newRow("26 in all") << 15 << true;
    }

    void tooManyParameters()
    {
        QFETCH(int, extra);
        QFETCH(bool, logged);
        GAnalytics* client = makeClient();
        client->enable(true);
        QVariantMap map;
        for (int i = 0; i < extra; ++i)
            map.insert(QStringLiteral("p%1").arg(i), i);
        MessageLog log;
        client->sendEvent("many", "/", "Main", map);
        // The text is matched literally, so it has to stay spelled as the client logs it. For the
        // 25 row the same check proves that the line is absent.
        QCOMPARE(log.contains("to much parameters for event many, maximum 25, got 26", "[Analytics]"), logged);
        // Going over the limit only logs; the event is queued and posted all the same.
        QCOMPARE(client->queuedMessages().size(), 1);
        client->flush();
        QTRY_COMPARE(m_server->requests().size(), 1);
    }

    void disabledEventIsNeverQueued()
    {
        GAnalytics* client = makeClient(20);
        client->sendEvent("off", "/", "Main", {});
        QVERIFY(client->queuedMessages().isEmpty());
        client->flush();
        // Room for about five ticks of the 20 ms interval, so a post started by the timer would
        // show as well as one from flush().
        QTest::qWait(100);
        QCOMPARE(m_server->requests().size(), 0);
    }

    void requestAddressAndHeaders()
    {
        GAnalytics* client = makeClient();
        client->setMeasurementId(QStringLiteral("G-A&B=C"));
        // Both values hold characters with a meaning in a URL. An unescaped & would split off
        // another query item and a # would end the query, so the decoded values and the item count
        // below fail unless both are percent-encoded.
        client->setApiSecret(QStringLiteral("s+e/c r%et&x=1#"));
        // A trailing slash of the endpoint is not doubled.
        client->setEndpoint(m_server->url(QStringLiteral("/relay/")));
        m_server->setAnswer("/relay/mp/collect", 204, QByteArray());
        client->enable(true);
        client->sendEvent("one", "/", "Main", {});
        client->sendEvent("two", "/", "Main", {});
        // One flush has to deliver both events. With an hour between ticks, the second post can
        // only be started by the reply to the first.
        client->flush();
        QTRY_COMPARE(m_server->requests().size(), 2);
        // The server records a request before the client has seen its reply, so the queue needs a
        // wait of its own.
        QTRY_VERIFY(client->queuedMessages().isEmpty());

        const auto& first = m_server->requests().at(0);
        QCOMPARE(first.method, QByteArray("POST"));
        const QUrl url(QString::fromLatin1(first.path));
        QCOMPARE(url.path(), QStringLiteral("/relay/mp/collect"));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue("measurement_id", QUrl::FullyDecoded), QStringLiteral("G-A&B=C"));
        QCOMPARE(query.queryItemValue("api_secret", QUrl::FullyDecoded), QStringLiteral("s+e/c r%et&x=1#"));
        QCOMPARE(query.queryItems().size(), 2);
        QCOMPARE(first.headers.value("content-type"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(first.headers.value("user-agent"), QByteArray("Navquill/4.10.0"));
        QCOMPARE(first.headers.value("content-length").toInt(), first.body.size());
        QCOMPARE(first.body, QJsonDocument(body(first)).toJson(QJsonDocument::Compact));
        // Two queued at the first post, one at the second.
        QCOMPARE(first.headers.value("connection").toLower(), QByteArray("keep-alive"));
        QCOMPARE(m_server->requests().at(1).headers.value("connection").toLower(), QByteArray("close"));
        QCOMPARE(postedNames(), QStringList({"one", "two"}));
    }

    void noLogLineCarriesTheSecret()
    {
        GAnalytics* client = makeClient();
        client->setLogLevel(GAnalytics::Debug);
        client->setApiSecret(QStringLiteral("very-private"));
        // A refused post matters here because QNetworkReply's error text for an HTTP error quotes
        // the whole request URL, and the secret is in its query. The client must log the status
        // without that text, even at Debug level.
        m_server->setAnswer("/mp/collect", 500, "no");
        MessageLog log;
        client->enable(true);
        client->sendEvent("e", "/", "Main", {});
        client->flush();
        QTRY_VERIFY(log.contains("Error posting message:", "500"));
        QVERIFY(log.contains("GA Query string =", "client_id"));
        for (const QString& line : log.lines()) {
            // Searches every captured line, not just the error, so a new log statement that prints
            // the URL fails here too. The host is checked as well, since it would reveal a logged
            // URL even with the secret cut out.
            QVERIFY2(!line.contains("very-private"), qPrintable(line));
            QVERIFY2(!line.contains("127.0.0.1"), qPrintable(line));
        }
    }

    void missingCredentials_data()
    {
        QTest::addColumn<QString>("measurementId");
        QTest::addColumn<QString>("apiSecret");
        QTest::addColumn<QString>("text");
        QTest::newRow("no measurement id") << "" << "secret" << "google analytics measurement id was not set!";
        QTest::newRow("no api secret") << "G-TEST" << "" << "google analytics api seceret was not set!";
    }

    // Three events, a flush and several ticks must give one log line in total, so the warning is
    // not repeated per event or per tick. The queue must also end up empty, or it would grow for
    // as long as the setting is missing.
    void missingCredentials()
    {
        QFETCH(QString, measurementId);
        QFETCH(QString, apiSecret);
        QFETCH(QString, text);
        GAnalytics* client = makeClient(20);
        client->setMeasurementId(measurementId);
        client->setApiSecret(apiSecret);
        MessageLog log;
        client->enable(true);
        for (int i = 0; i < 3; ++i)
            client->sendEvent("e", "/", "Main", {});
        client->flush();
        QTest::qWait(100);
        QVERIFY(client->queuedMessages().isEmpty());
        QCOMPARE(m_server->requests().size(), 0);
        QCOMPARE(log.lines().filter(text).size(), 1);
        QCOMPARE(log.lines().size(), 1);
    }

    void allowedEndpoints_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://collect.example.org" << true;
        QTest::newRow("https with port") << "https://collect.example.org:8443/" << true;
        QTest::newRow("http off loopback") << "http://collect.example.org" << false;
        QTest::newRow("http on a public address") << "http://192.0.2.7:8080/" << false;
        QTest::newRow("http on loopback") << "http://127.0.0.1:8080/" << true;
        QTest::newRow("http on loopback v6") << "http://[::1]:8080/" << true;
        // Over plain http a literal loopback address is accepted but a host name is not, even this
        // one, because what a name resolves to depends on the machine's configuration.
        QTest::newRow("http named localhost") << "http://localhost:8080/" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1/" << false;
        // The scheme alone is not enough: with three slashes the host is empty and /mp is the
        // path.
        QTest::newRow("no host") << "https:///mp" << false;
        QTest::newRow("empty") << "" << false;
    }

    void allowedEndpoints()
    {
        QFETCH(QString, endpoint);
        QFETCH(bool, allowed);
        QCOMPARE(GAnalytics::isAllowedEndpoint(QUrl(endpoint)), allowed);
    }

    // The endpoint is checked when posting, not just by isAllowedEndpoint(). The message is
    // dropped and not kept for a retry, and the refusal is logged once despite the flush and the
    // ticks.
    void plainHttpOffLoopbackPostsNothing()
    {
        GAnalytics* client = makeClient(20);
        client->setEndpoint(QUrl(QStringLiteral("http://192.0.2.7:%1/").arg(m_server->port())));
        MessageLog log;
        client->enable(true);
        client->sendEvent("e", "/", "Main", {});
        client->flush();
        QTest::qWait(100);
        QVERIFY(client->queuedMessages().isEmpty());
        QVERIFY(!client->postPending());
        QCOMPARE(log.lines().filter("neither https nor loopback").size(), 1);
    }

    void ageLimit_data()
    {
        QTest::addColumn<qint64>("age");
        QTest::addColumn<QStringList>("posted");
        // The limit is inclusive: an age of 14400000 ms is still posted, one of 14400001 ms is
        // dropped.
        QTest::newRow("exactly four hours") << qint64(4) * hour << QStringList({"old", "new"});
        QTest::newRow("four hours and a millisecond") << qint64(4) * hour + 1 << QStringList({"new"});
    }

    void ageLimit()
    {
        QFETCH(qint64, age);
        QFETCH(QStringList, posted);
        GAnalytics* client = makeClient();
        client->enable(true);
        const QDateTime start = m_now;
        client->sendEvent("old", "/", "Main", {});
        // Moving the clock ages the queued event without waiting. The second event is stamped with
        // the new time, so its age is zero and it goes out in both rows.
        m_now = start.addMSecs(age);
        client->sendEvent("new", "/", "Main", {});
        client->flush();
        QTRY_VERIFY(client->queuedMessages().isEmpty());
        QTRY_COMPARE(postedNames(), posted);
    }

    // The failed message stays at the head and goes again at the next tick.
    void failedPostKeepsTheMessage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::newRow("500 answer") << int(Answer::Normal) << 500;
        QTest::newRow("dropped connection") << int(Answer::Close) << 0;
        QTest::newRow("no answer") << int(Answer::Stall) << 0;
    }

    // The failed message stays at the head and goes again at the next tick;
    // an accepted one is removed.
    void failedPostKeepsTheMessage()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        GAnalytics* client = makeClient(50);
        // Ends the row without an answer. Otherwise that post would stay pending, block the next
        // tick, and the second request awaited below would not come.
        client->setTransferTimeout(100);
        Answer failure;
        failure.kind = Answer::Kind(kind);
        failure.status = status;
        m_server->setAnswer("/mp/collect", failure);
        client->enable(true);
        client->sendEvent("kept", "/", "Main", {});
        QTRY_VERIFY(m_server->requests().size() >= 2);
        QCOMPARE(queuedNames(client), QStringList({"kept"}));
        m_server->setAnswer("/mp/collect", 204, QByteArray());
        QTRY_VERIFY(client->queuedMessages().isEmpty());
        // How many attempts fit in before the answer changes depends on timing, so only the
        // distinct names are compared.
        QStringList names = postedNames();
        names.removeDuplicates();
        QCOMPARE(names, QStringList({"kept"}));
    }

    // A server that closes the connection without answering gets one post
    // per attempt: the network layer sends none again by itself.
    void closedConnectionGetsOnePostPerAttempt()
    {
        GAnalytics* client = makeClient();
        Answer closed;
        closed.kind = Answer::Close;
        m_server->setAnswer("/mp/collect", closed);
        client->enable(true);
        client->sendEvent("once", "/", "Main", {});
        client->flush();
        QTRY_VERIFY(!m_server->requests().isEmpty());
        QTRY_VERIFY(!client->postPending());
        // Time for an unwanted resend to show up. The interval is an hour, so a second request
        // here could come only from the network layer.
        QTest::qWait(300);
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(queuedNames(client), QStringList({"once"}));
        // The client's own retry posts it again, once.
        client->flush();
        QTRY_VERIFY(m_server->requests().size() == 2);
        QTRY_VERIFY(!client->postPending());
        QTest::qWait(300);
        QCOMPARE(m_server->requests().size(), 2);
        m_server->setAnswer("/mp/collect", 204, QByteArray());
        client->flush();
        QTRY_VERIFY(client->queuedMessages().isEmpty());
        QCOMPARE(m_server->requests().size(), 3);
        // The retry sends the same document, not one built anew.
        QCOMPARE(body(m_server->requests().last()), body(m_server->requests().first()));
    }

    void flushWithAnEmptyQueueOnlyRestartsTheTimer()
    {
        GAnalytics* client = makeClient();
        client->enable(true);
        client->flush();
        QTest::qWait(50);
        QCOMPARE(m_server->requests().size(), 0);
        QVERIFY(!client->postPending());
    }

    // Without the one-post rule each flush would post the head again, the
    // replies would each remove "the head", and one message would never go.
    void flushDuringAPendingPost()
    {
        GAnalytics* client = makeClient();
        m_server->setAnswer("/mp/collect", lateAnswer());
        client->enable(true);
        client->sendEvent("a", "/", "Main", {});
        client->sendEvent("b", "/", "Main", {});
        client->sendEvent("c", "/", "Main", {});
        client->flush();
        QTRY_COMPARE(m_server->requests().size(), 1);
        QVERIFY(client->postPending());
        client->flush();
        client->flush();
        client->flush();
        // Well inside the 0.4 s of the late answer, so the first post is still pending and the
        // three flushes must have had no effect.
        QTest::qWait(100);
        QCOMPARE(m_server->requests().size(), 1);
        // Three late replies in a row take about 1.2 s; the limit leaves slack for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(client->queuedMessages().isEmpty(), 10000);
        QTRY_VERIFY(!client->postPending());
        QCOMPARE(postedNames(), QStringList({"a", "b", "c"}));
    }

    // Re-enabling while the reply is on its way must not post beside it.
    void enableDuringAPendingPost()
    {
        GAnalytics* client = makeClient(20);
        m_server->setAnswer("/mp/collect", lateAnswer());
        client->enable(true);
        client->sendEvent("a", "/", "Main", {});
        client->flush();
        QTRY_VERIFY(client->postPending());
        // Disabling clears the queue while the reply for "a" is still coming, and "b" then becomes
        // the head. That late reply must not remove "b", or it would vanish unposted; the final
        // list of names proves that it was sent, and sent after "a".
        client->enable(false);
        client->enable(true);
        client->sendEvent("b", "/", "Main", {});
        QTRY_VERIFY_WITH_TIMEOUT(client->queuedMessages().isEmpty(), 10000);
        QTRY_VERIFY(!client->postPending());
        QCOMPARE(postedNames(), QStringList({"a", "b"}));
    }

    void optOut_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("late reply accepted") << 200;
        QTest::newRow("late reply refused") << 500;
    }

    // After opting out nothing more leaves the machine.
    void optOut()
    {
        QFETCH(int, status);
        GAnalytics* client = makeClient(20);
        m_server->setAnswer("/mp/collect", lateAnswer(status));
        client->enable(true);
        client->sendEvent("a", "/", "Main", {});
        client->sendEvent("b", "/", "Main", {});
        client->sendEvent("c", "/", "Main", {});
        client->flush();
        QTRY_VERIFY(client->postPending());
        client->enable(false);
        QVERIFY(!client->isEnabled());
        QVERIFY(client->queuedMessages().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!client->postPending(), 10000);
        // Several 20 ms ticks after the late reply, in case a timer is still running.
        QTest::qWait(150);
        client->flush();
        client->sendEvent("d", "/", "Main", {});
        QTest::qWait(50);
        // The single request is the one already under way when the user opted out; it is left to
        // finish.
        QCOMPARE(m_server->requests().size(), 1);
        QVERIFY(client->queuedMessages().isEmpty());
    }

    // With no post under way, switching off must discard the queue and not send it as a last
    // flush.
    void optOutWithAQueuePostsNone()
    {
        GAnalytics* client = makeClient();
        client->enable(true);
        for (const char* name : {"a", "b", "c"})
            client->sendEvent(name, "/", "Main", {});
        client->enable(false);
        QTest::qWait(100);
        QCOMPARE(m_server->requests().size(), 0);
        QVERIFY(client->queuedMessages().isEmpty());
    }

    void replacedManagerIsUsed()
    {
        GAnalytics* client = makeClient(50);
        m_server->setAnswer("/mp/collect", noAnswer());
        client->enable(true);
        client->sendEvent("e", "/", "Main", {});
        client->flush();
        QTRY_COMPARE(m_server->requests().size(), 1);
        QVERIFY(client->postPending());
        // A QPointer becomes null when its object is deleted, so it can show that the client
        // disposes of the manager it made itself. The check below waits, as the deletion may be
        // deferred to the event loop.
        QPointer<QNetworkAccessManager> own(client->networkAccessManager());
        auto* manager = new QNetworkAccessManager(client);
        // The post on the old manager is given up, the message kept and sent through the new one.
        client->setNetworkAccessManager(manager);
        QCOMPARE(client->networkAccessManager(), manager);
        // The server never answers the old post, so it has to be cancelled here; left pending, it
        // would block posting through the new manager. Cancelling must not count as acceptance,
        // hence the check that "e" is still queued.
        QVERIFY(!client->postPending());
        QCOMPARE(queuedNames(client), QStringList({"e"}));
        QTRY_VERIFY(own.isNull());
        m_server->setAnswer("/mp/collect", 204, QByteArray());
        QTRY_VERIFY(client->queuedMessages().isEmpty());
        // The server had already recorded the abandoned post, so the name appears twice.
        QCOMPARE(postedNames(), QStringList({"e", "e"}));
    }
};

NAVQUILL_TEST_MAIN(TestGAnalytics)

#include "tst_ganalytics.moc"
