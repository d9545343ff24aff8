#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 with scripted answers per path, for
// tests of the network clients. Unknown paths get 404. It can also serve
// PNG map tiles for every path "<prefix>/<z>/<x>/<y>.png".
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        // stall: the request is never answered; close: the connection is
        // closed without an answer.
        enum Kind { Normal, Stall, Close };
        Kind kind = Normal;
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/plain";
        QList<QPair<QByteArray, QByteArray>> headers;
        // Without a Content-Length the body ends with the connection.
        bool announceLength = true;
        // The body in pieces of pieceSize bytes, one every pieceInterval ms
        // (0: all at once).
        qsizetype pieceSize = 0;
        int pieceInterval = 0;
        // After this many bytes of the body nothing more is sent: the
        // connection stays open (a stall, 0 stalls right after the headers)...
        qsizetype stallAfter = -1;
        // ... or is closed while the Content-Length announces the whole body.
        qsizetype breakAfter = -1;
        // The body again and again without end and without a Content-Length,
        // as fast as the client reads: a server that never stops.
        bool endless = false;
    };

    struct Request
    {
        QByteArray method;
        QByteArray path; // with its query
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    explicit LoopbackHttpServer(QObject* parent = nullptr);
    ~LoopbackHttpServer() override;

    bool listen();
    quint16 port() const { return m_server.serverPort(); }
    QUrl url(const QString& path = QStringLiteral("/")) const;

    void setAnswer(const QByteArray& path, const Answer& answer);
    void setAnswer(const QByteArray& path, int status, const QByteArray& body,
                   const QByteArray& contentType = "text/plain");
    void removeAnswer(const QByteArray& path) { m_answers.remove(path); }

    // Tiles of tileSize pixels, each of its own colour, under the prefix;
    // answer.kind applies to all of them.
    void serveTiles(const QByteArray& prefix, Answer::Kind kind = Answer::Normal, int tileSize = 256);
    static QByteArray tilePng(int z, int x, int y, int tileSize = 256);

    const QList<Request>& requests() const { return m_requests; }
    // Requests of one path (its query included), or of every path that
    // starts with a prefix.
    int requestCount(const QByteArray& path) const;
    int requestCountWithPrefix(const QByteArray& prefix) const;
    void clearRequests() { m_requests.clear(); }

signals:
    void requestReceived();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    // Sends the body from offset on as the answer asks: whole, in pieces,
    // stalling or breaking off.
    void sendBody(QTcpSocket* socket, const Answer& answer, qsizetype offset);
    void sendEndlessly(QTcpSocket* socket, const QByteArray& body);

    QTcpServer m_server;
    bool tileAnswer(const QByteArray& path, Answer& answer);

    QHash<QByteArray, Answer> m_answers;
    QByteArray m_tilePrefix;
    Answer::Kind m_tileKind = Answer::Normal;
    int m_tileSize = 256;
    QHash<QByteArray, QByteArray> m_tileImages; // made once per tile
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<Request> m_requests;
};
