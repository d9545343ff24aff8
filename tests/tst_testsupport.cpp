/*
 * Checks the helpers that tests build on: a scripted HTTP server on this machine, the guard that
 * keeps traffic on loopback, and the settings of the test profile. The server tests script an
 * answer, send a real request and compare what the reply received with the script. The guard is
 * queried through Qt's proxy look-up and keeps a list of refused hosts, which has to be taken
 * after a refusal or the next row still finds it there.
 */
#include "support/loopbackhttpserver.h"
#include "support/networkguard.h"
#include "support/testmain.h"
#include "utility/settingsdefaults.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

class TestTestSupport : public QObject
{
    Q_OBJECT

private slots:
    void serverAnswersAsScripted()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        // The answer is registered under the bare path while the request below adds ?x=1. The
        // query plays no part in choosing the answer, yet the recorded path keeps it.
        server.setAnswer("/data.json", 200, "{\"a\":1}", "application/json");

        QNetworkAccessManager manager;
        QNetworkRequest request(server.url("/data.json?x=1"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
        QNetworkReply* reply = manager.post(request, QByteArray("payload"));
        // Creating the spy after the request is sent loses nothing, because the reply finishes
        // from the event loop, which first runs inside wait().
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray("{\"a\":1}"));
        QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(), QString("application/json"));
        reply->deleteLater();

        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests()[0].method, QByteArray("POST"));
        QCOMPARE(server.requests()[0].path, QByteArray("/data.json?x=1"));
        QCOMPARE(server.requests()[0].body, QByteArray("payload"));
    }

    void unknownPathIsNotFound()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        QNetworkAccessManager manager;
        QNetworkReply* reply = manager.get(QNetworkRequest(server.url("/missing")));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
        reply->deleteLater();
    }

    // In these rows -1 turns a stall or break-off off, and 0 takes effect before the first body
    // byte. A total of -1 is Qt's value for an unknown length, while -2 tells the test not to
    // compare the total.
    void serverDeliversAsScripted_data()
    {
        QTest::addColumn<bool>("announceLength");
        QTest::addColumn<qsizetype>("pieceSize");
        QTest::addColumn<qsizetype>("stallAfter");
        QTest::addColumn<qsizetype>("breakAfter");
        QTest::addColumn<int>("error");
        QTest::addColumn<qsizetype>("received");
        QTest::addColumn<qint64>("total"); // the first total the reply announced
        QTest::newRow("in pieces") << true << qsizetype(2500) << qsizetype(-1) << qsizetype(-1)
                                   << int(QNetworkReply::NoError) << qsizetype(10000) << qint64(10000);
        QTest::newRow("no length") << false << qsizetype(2500) << qsizetype(-1) << qsizetype(-1)
                                   << int(QNetworkReply::NoError) << qsizetype(10000) << qint64(-1);
        QTest::newRow("stall after headers") << true << qsizetype(0) << qsizetype(0) << qsizetype(-1)
                                             << int(QNetworkReply::OperationCanceledError) << qsizetype(0) << qint64(-2);
        QTest::newRow("stall in the body") << true << qsizetype(0) << qsizetype(4000) << qsizetype(-1)
                                           << int(QNetworkReply::OperationCanceledError) << qsizetype(4000)
                                           << qint64(10000);
        QTest::newRow("break-off") << true << qsizetype(0) << qsizetype(-1) << qsizetype(6000)
                                   << int(QNetworkReply::RemoteHostClosedError) << qsizetype(6000) << qint64(10000);
    }

    void serverDeliversAsScripted()
    {
        QFETCH(bool, announceLength);
        QFETCH(qsizetype, pieceSize);
        QFETCH(qsizetype, stallAfter);
        QFETCH(qsizetype, breakAfter);
        QFETCH(int, error);
        QFETCH(qsizetype, received);
        QFETCH(qint64, total);
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        LoopbackHttpServer::Answer answer;
        // The 10000 bytes in pieces of 2500 make four pieces 40 ms apart, which is why a row with
        // a piece size has to see at least four readyRead signals at the end.
        answer.body = QByteArray(10000, 'x');
        answer.announceLength = announceLength;
        answer.pieceSize = pieceSize;
        answer.pieceInterval = 40;
        answer.stallAfter = stallAfter;
        answer.breakAfter = breakAfter;
        server.setAnswer("/body", answer);

        QNetworkAccessManager manager;
        QNetworkRequest request(server.url("/body"));
        // The timeout is what ends the stalled rows: after 300 ms without data Qt aborts the reply
        // with OperationCanceledError. It has to stay well above the 40 ms between pieces, or the
        // rows in pieces would be aborted too.
        request.setTransferTimeout(300);
        QNetworkReply* reply = manager.get(request);
        QByteArray body;
        // -2 stands for no progress signal yet; -1 could not, since Qt reports it for a body of
        // unknown length.
        qint64 firstTotal = -2;
        int reads = 0;
        connect(reply, &QNetworkReply::readyRead, reply, [&] {
            ++reads;
            body += reply->readAll();
        });
        connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64, qint64 bytesTotal) {
            if (firstTotal == -2)
                firstTotal = bytesTotal;
        });
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        // An aborted reply is already closed, so what a stalled row received has to come from the
        // readyRead handler above.
        if (reply->isOpen())
            body += reply->readAll();
        const QNetworkReply::NetworkError replyError = reply->error();
        delete reply;
        QCOMPARE(int(replyError), error);
        QCOMPARE(body.size(), received);
        if (total != -2)
            QCOMPARE(firstTotal, total);
        if (pieceSize > 0)
            QVERIFY(reads >= 4);
    }

    void guardRefusesOtherHosts_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("127.0.0.1") << "http://127.0.0.1:8080/x" << true;
        QTest::newRow("127.1.2.3") << "http://127.1.2.3/x" << true;
        QTest::newRow("localhost") << "http://localhost/x" << true;
        QTest::newRow("::1") << "http://[::1]:80/x" << true;
        QTest::newRow("documentation address") << "http://192.0.2.1/x" << false;
        QTest::newRow("private address") << "http://10.0.0.1/x" << false;
        QTest::newRow("name") << "https://tiles.example.org/1/2/3.png" << false;
    }

    void guardRefusesOtherHosts()
    {
        // Asked directly: a refused host is never contacted, only recorded.
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        NetworkGuard* guard = NetworkGuard::instance();
        QVERIFY(guard != nullptr);
        // Has to be registered before the query that logs the warning. Qt also fails the test if
        // the expected message does not come, so this checks that a refusal is logged.
        if (!allowed)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("non-loopback host"));
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(QUrl(url)));
        QCOMPARE(proxies.size(), 1);
        if (allowed) {
            QCOMPARE(proxies[0].type(), QNetworkProxy::NoProxy);
            QVERIFY(guard->takeViolations().isEmpty());
        } else {
            // A refused host gets a proxy on this machine instead of a direct connection, so the
            // request would not reach the host named in the address.
            QCOMPARE(proxies[0].type(), QNetworkProxy::HttpProxy);
            QCOMPARE(proxies[0].hostName(), QString("127.0.0.1"));
            QCOMPARE(guard->takeViolations(), QStringList{QUrl(url).host()});
        }
    }

    void testProfileKeepsServicesOnLoopback()
    {
        QCOMPARE(Settings::getBool("analytics/share"), false);
        // The key is given as the failure message, since the loop would otherwise not tell which
        // setting points elsewhere.
        for (const QString& key : SettingsDefaults::serviceKeys())
            QVERIFY2(NetworkGuard::isLoopbackHost(QUrl(Settings::getString(key)).host()), qPrintable(key));
    }
};

NAVQUILL_TEST_MAIN(TestTestSupport)

#include "tst_testsupport.moc"
