/*
 * Binds a UDP socket, splits each arriving datagram into its fields and keeps the result as a
 * Request. The socket's readyRead signal drives onReadyRead(), which fills the list that
 * requests(), waitForRequests() and answer() share. A test calls listen() first, lets the event
 * loop run until a request is in, and then answers it.
 */
#include "support/fakesimulator.h"

#include <QTest>
#include <QtEndian>

#include <bit>

namespace {

constexpr int kHeaderSize = 13;
constexpr int kNameSize = 400;

} // namespace

FakeSimulator::FakeSimulator(QObject* parent)
    : QObject(parent)
{
    connect(&m_socket, &QUdpSocket::readyRead, this, &FakeSimulator::onReadyRead);
}

bool FakeSimulator::listen(const QHostAddress& address, quint16 port)
{
    // Exclusive: a fixed port shared with another test run would split the requests.
    return m_socket.bind(address, port, QAbstractSocket::DontShareAddress);
}

QList<FakeSimulator::Request> FakeSimulator::requests(qint32 frequency) const
{
    QList<Request> result;
    for (const Request& request : m_requests) {
        if (request.frequency == frequency)
            result << request;
    }
    return result;
}

// Runs the event loop while it waits, so that onReadyRead() can be called. The count covers what
// arrived since the last clearRequests(), not since this call.
bool FakeSimulator::waitForRequests(int count, int timeout)
{
    return QTest::qWaitFor([&] { return m_requests.size() >= count; }, timeout);
}

void FakeSimulator::answer(const QByteArray& datagram)
{
    Q_ASSERT(!m_requests.isEmpty());
    const Request& last = m_requests.last();
    m_socket.writeDatagram(datagram, last.from, last.fromPort);
}

QByteArray FakeSimulator::answerDatagram(const QList<QPair<qint32, float>>& pairs, char marker)
{
    QByteArray datagram("RREF");
    datagram.append(marker);
    for (const auto& [index, value] : pairs) {
        char bytes[8];
        qToLittleEndian(index, bytes);
        // The float's bits go through an integer so that the byte order can be fixed; two pairs
        // give 5 + 2 * 8 = 21 bytes.
        qToLittleEndian(std::bit_cast<quint32>(value), bytes + 4);
        datagram.append(bytes, 8);
    }
    return datagram;
}

void FakeSimulator::onReadyRead()
{
    while (m_socket.hasPendingDatagrams()) {
        Request request;
        request.raw.resize(qMax<qint64>(m_socket.pendingDatagramSize(), 0));
        const qint64 read = m_socket.readDatagram(request.raw.data(), request.raw.size(), &request.from, &request.fromPort);
        if (read < 0)
            break;
        request.raw.truncate(read);
        request.tag = request.raw.left(5);
        // A shorter datagram is still recorded, with frequency, index and padding left at -1.
        if (request.raw.size() >= kHeaderSize) {
            request.frequency = qFromLittleEndian<qint32>(request.raw.constData() + 5);
            request.index = qFromLittleEndian<qint32>(request.raw.constData() + 9);
            const QByteArray field = request.raw.mid(kHeaderSize, kNameSize);
            const qsizetype end = field.indexOf('\0');
            request.name = end < 0 ? field : field.left(end);
            const QByteArray rest = field.mid(request.name.size());
            request.padding = int(rest.size());
            // A name that fills its whole field leaves no rest, and 0 == 0 counts as zero padded.
            request.zeroPadded = rest.count('\0') == rest.size();
        }
        m_requests << request;
        emit requestReceived();
    }
}
