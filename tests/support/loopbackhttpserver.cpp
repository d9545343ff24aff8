/*
 * Accepts local connections, collects each request until it is complete, and replies as scripted.
 * onNewConnection() wires a socket to onReadyRead(), which gathers bytes in a buffer per socket,
 * records the request, picks an answer and writes the headers. The body then goes out through
 * sendBody() or sendEndlessly(). Everything runs from the event loop, so a test must keep it
 * running and call listen() before it uses url().
 */
#include "support/loopbackhttpserver.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

LoopbackHttpServer::LoopbackHttpServer(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::onNewConnection);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // Connections still open (a stalled answer) go first: their handlers
    // use members destroyed before the server.
    const QList<QTcpSocket*> sockets = m_server.findChildren<QTcpSocket*>();
    for (QTcpSocket* socket : sockets) {
        // Deleting a connected socket can emit disconnected, whose handler would reach for
        // m_buffers.
        socket->disconnect(this);
        delete socket;
    }
}

bool LoopbackHttpServer::listen()
{
    // Port 0 lets the system pick a free port, which port() and url() then report.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl LoopbackHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void LoopbackHttpServer::setAnswer(const QByteArray& path, const Answer& answer)
{
    m_answers.insert(path, answer);
}

void LoopbackHttpServer::setAnswer(const QByteArray& path, int status, const QByteArray& body,
                                   const QByteArray& contentType)
{
    Answer answer;
    answer.status = status;
    answer.body = body;
    answer.contentType = contentType;
    setAnswer(path, answer);
}

void LoopbackHttpServer::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The buffer goes with its socket; a later socket at the same address would otherwise
            // start with old bytes.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackHttpServer::onReadyRead(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    // Without the blank line the headers are incomplete; the bytes stay in the buffer for the next
    // readyRead.
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;

    Request request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // A missing header gives 0, so a request without a body is complete here.
    const qsizetype length = request.headers.value("content-length").toLongLong();
    if (buffer.size() < headerEnd + 4 + length)
        return; // wait for the rest of the body
    request.body = buffer.mid(headerEnd + 4, length);
    buffer.clear();
    // Recorded before any answer or signal, so a slot of requestReceived() already finds it in the
    // list.
    m_requests.append(request);

    QByteArray path = request.path;
    Answer answer;
    // The full path wins, then the path without its query, then the tiles. For "/a?x=1" an answer
    // set for "/a?x=1" beats one for "/a".
    if (m_answers.contains(path))
        answer = m_answers.value(path);
    else if (m_answers.contains(path.left(path.indexOf('?'))))
        answer = m_answers.value(path.left(path.indexOf('?')));
    else if (!tileAnswer(path, answer)) {
        answer.status = 404;
        answer.body = "not found";
    }

    if (answer.kind == Answer::Stall) {
        emit requestReceived();
        return;
    }
    if (answer.kind == Answer::Close) {
        // This can run the disconnected handler at once and remove the socket's buffer, so the
        // reference to it must not be used afterwards.
        socket->abort();
        emit requestReceived();
        return;
    }
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + (answer.status < 400 ? " OK" : " Error") + "\r\n";
    response += "Content-Type: " + answer.contentType + "\r\n";
    if (answer.announceLength && !answer.endless)
        response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    for (const auto& header : answer.headers)
        response += header.first + ": " + header.second + "\r\n";
    response += "Connection: close\r\n\r\n";
    socket->write(response);
    emit requestReceived();
    if (answer.endless)
        sendEndlessly(socket, answer.body);
    else
        sendBody(socket, answer, 0);
}

void LoopbackHttpServer::sendEndlessly(QTcpSocket* socket, const QByteArray& body)
{
    // Topped up as the client reads, so that the server itself holds
    // little whatever the client does.
    if (body.isEmpty())
        return;
    const auto topUp = [socket, body] {
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < (256 << 10))
            socket->write(body);
    };
    // With the socket as context the connection ends with it; the lambda holds its own copy of the
    // body.
    connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
    topUp();
}

// Sends one piece and schedules itself for the next. A body of 10 bytes with pieceSize 4 goes out
// as 4, 4 and 2 bytes, from offsets 0, 4 and 8. With breakAfter 6 it is 4 and 2, and then the
// connection closes.
void LoopbackHttpServer::sendBody(QTcpSocket* socket, const Answer& answer, qsizetype offset)
{
    qsizetype end = answer.body.size();
    if (answer.stallAfter >= 0)
        end = std::min(end, answer.stallAfter);
    if (answer.breakAfter >= 0)
        end = std::min(end, answer.breakAfter);
    const qsizetype size = answer.pieceSize > 0 ? std::min(answer.pieceSize, end - offset) : end - offset;
    socket->write(answer.body.mid(offset, size));
    offset += size;
    if (offset < end) {
        // The client may leave while the timer runs, and the socket is then deleted.
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(answer.pieceInterval, this, [this, guarded, answer, offset] {
            if (guarded != nullptr && guarded->state() == QAbstractSocket::ConnectedState)
                sendBody(guarded, answer, offset);
        });
        return;
    }
    // Holds even when stallAfter exceeds the body: all of it is sent, but the connection stays
    // open.
    if (answer.stallAfter >= 0)
        return; // held open until the client gives up
    // Closes after the bytes still queued are written, unlike abort().
    socket->disconnectFromHost();
}

void LoopbackHttpServer::serveTiles(const QByteArray& prefix, Answer::Kind kind, int tileSize)
{
    // The closing slash keeps "/tiles" from also matching "/tiles2/1/0/0.png".
    m_tilePrefix = prefix.endsWith('/') ? prefix : prefix + '/';
    m_tileKind = kind;
    m_tileSize = tileSize;
}

QByteArray LoopbackHttpServer::tilePng(int z, int x, int y, int tileSize)
{
    QImage image(tileSize, tileSize, QImage::Format_RGB32);
    // The hue follows from the coordinates, so a test can make the same image again: z 1, x 2, y 3
    // gives (94 + 267 + 31) % 360 = 32.
    image.fill(QColor::fromHsv((x * 47 + y * 89 + z * 31) % 360, 120, 230));
    for (int i = 0; i < tileSize; ++i) { // a frame shows the tile edges
        image.setPixel(i, 0, 0xff808080);
        image.setPixel(0, i, 0xff808080);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

bool LoopbackHttpServer::tileAnswer(const QByteArray& path, Answer& answer)
{
    if (m_tilePrefix.isEmpty() || !path.startsWith(m_tilePrefix))
        return false;
    QByteArray rest = path.mid(m_tilePrefix.size());
    rest = rest.left(rest.indexOf('?') < 0 ? rest.size() : rest.indexOf('?'));
    if (rest.endsWith(".png"))
        rest.chop(4);
    // A high-resolution tile is twice the size.
    int tileSize = m_tileSize;
    if (rest.endsWith("@2x")) {
        rest.chop(3);
        tileSize *= 2;
    }
    const QList<QByteArray> parts = rest.split('/');
    if (parts.size() != 3)
        return false;
    bool okZ = false, okX = false, okY = false;
    const int z = parts[0].toInt(&okZ), x = parts[1].toInt(&okX), y = parts[2].toInt(&okY);
    if (!okZ || !okX || !okY)
        return false;
    answer.kind = m_tileKind;
    answer.status = 200;
    answer.contentType = "image/png";
    // The size is part of the key, which keeps "2/1/3@256" and "2/1/3@512" apart.
    const QByteArray key = rest + '@' + QByteArray::number(tileSize);
    if (!m_tileImages.contains(key))
        m_tileImages.insert(key, tilePng(z, x, y, tileSize));
    answer.body = m_tileImages.value(key);
    return true;
}

int LoopbackHttpServer::requestCount(const QByteArray& path) const
{
    int count = 0;
    for (const Request& r : m_requests)
        count += r.path == path ? 1 : 0;
    return count;
}

int LoopbackHttpServer::requestCountWithPrefix(const QByteArray& prefix) const
{
    int count = 0;
    // Compares plain bytes, so the prefix "/a" also counts "/ab".
    for (const Request& r : m_requests)
        count += r.path.startsWith(prefix) ? 1 : 0;
    return count;
}
