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
        server.setAnswer("/data.json", 200, "{\"a\":1}", "application/json");

        QNetworkAccessManager manager;
        QNetworkRequest request(server.url("/data.json?x=1"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
        QNetworkReply* reply = manager.post(request, QByteArray("payload"));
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
        if (!allowed)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("non-loopback host"));
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(QUrl(url)));
        QCOMPARE(proxies.size(), 1);
        if (allowed) {
            QCOMPARE(proxies[0].type(), QNetworkProxy::NoProxy);
            QVERIFY(guard->takeViolations().isEmpty());
        } else {
            QCOMPARE(proxies[0].type(), QNetworkProxy::HttpProxy);
            QCOMPARE(proxies[0].hostName(), QString("127.0.0.1"));
            QCOMPARE(guard->takeViolations(), QStringList{QUrl(url).host()});
        }
    }

    void testProfileKeepsServicesOnLoopback()
    {
        QCOMPARE(Settings::getBool("analytics/share"), false);
        for (const QString& key : SettingsDefaults::serviceKeys())
            QVERIFY2(NetworkGuard::isLoopbackHost(QUrl(Settings::getString(key)).host()), qPrintable(key));
    }
};

NAVQUILL_TEST_MAIN(TestTestSupport)

#include "tst_testsupport.moc"
