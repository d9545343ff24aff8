#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QUdpSocket>

// A loopback double of the simulator's UDP dataref interface: it records
// every request it receives and answers, from its own port, with scripted
// datagrams to the port the requests came from.
class FakeSimulator : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray raw;
        QHostAddress from;
        quint16 fromPort = 0;
        QByteArray tag;      // the first five bytes
        qint32 frequency = -1;
        qint32 index = -1;
        QByteArray name;     // up to the first zero byte of the name field
        int padding = -1;    // bytes after the name in its field
        bool zeroPadded = false;
    };

    explicit FakeSimulator(QObject* parent = nullptr);

    bool listen(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost), quint16 port = 0);
    QHostAddress address() const { return m_socket.localAddress(); }
    quint16 port() const { return m_socket.localPort(); }

    const QList<Request>& requests() const { return m_requests; }
    // The requests with this frequency, in arrival order.
    QList<Request> requests(qint32 frequency) const;
    void clearRequests() { m_requests.clear(); }
    bool waitForRequests(int count, int timeout = 5000);

    // Sends to the sender of the last request.
    void answer(const QByteArray& datagram);

    // An answer datagram: "RREF", the marker byte, then the pairs.
    static QByteArray answerDatagram(const QList<QPair<qint32, float>>& pairs, char marker = 1);

signals:
    void requestReceived();

private:
    void onReadyRead();

    QUdpSocket m_socket;
    QList<Request> m_requests;
};
