/*
 * Keeps a UDP subscription with the simulator and turns its answers into the airplane's position,
 * headings, speeds and fuel. connect() takes host and port from the settings, binds the socket and
 * sends one request per dataref; readAnswers() checks sender, size and tag, and storePairs() hands
 * the pairs to storeValue() before updated() goes out once per answer. Failure is driven by the
 * answer timer: a good answer restarts it, and when it runs out onTimeout() calls
 * disconnect(true). Disconnecting cancels the requests but leaves the socket bound for the next
 * connection.
 */
#include "presentation/xpconnect.h"

#include "utility/richtext.h"
#include "utility/settings.h"
#include "utility/unit.h"

#include <QtEndian>
#include <QDebug>

#include <bit>
#include <cmath>
#include <cstring>

namespace {

const QString kHostKey = QStringLiteral("tracking/xpHost");
const QString kPortKey = QStringLiteral("tracking/xpPort");

// Applied to datarefs 7 and 8, so 100 m/s is stored as 194 knots; the indicated airspeed (6) is
// stored without a factor.
constexpr double kKnotsPerMetrePerSecond = 1.9438445;
// Bounds the memory a flood of senders can take; past it they get debug lines only.
constexpr int kMaxWarnedSenders = 64;

// Subscribed in this order; the index of a dataref is its position + 1.
const char* const kDatarefs[XpConnect::DatarefCount] = {
    "sim/flightmodel/position/true_psi",
    "sim/flightmodel/position/mag_psi",
    "sim/flightmodel/position/latitude",
    "sim/flightmodel/position/longitude",
    "sim/flightmodel/position/elevation",
    "sim/flightmodel/position/indicated_airspeed",
    "sim/flightmodel/position/true_airspeed",
    "sim/flightmodel/position/groundspeed",
    "sim/flightmodel/position/vh_ind_fpm",
    "sim/flightmodel/weight/m_fuel_total",
};

// Builds one subscription: tag 5 bytes, frequency 4, index 4 and name 400, together 413. The
// simulator sends the index back with the value, which is how storeValue() finds the field.
// Frequency 0 cancels the subscription. The index must be 1 to DatarefCount, as it selects the
// name directly.
QByteArray request(qint32 frequency, qint32 index)
{
    QByteArray datagram("RREF", 5); // with the zero byte after the tag
    char number[4];
    qToLittleEndian(frequency, number);
    datagram.append(number, 4);
    qToLittleEndian(index, number);
    datagram.append(number, 4);
    QByteArray name = QString::fromLatin1(kDatarefs[index - 1]).toLocal8Bit().left(XpConnect::NameSize);
    name.resize(XpConnect::NameSize, '\0');
    datagram.append(name);
    Q_ASSERT(datagram.size() == XpConnect::RequestSize);
    return datagram;
}

// An address, never a name: the link must not depend on (or leak) a look-up.
QHostAddress hostAddress(const QString& hostText)
{
    // An empty setting means this computer, while text that is not an address gives a null
    // address, which connect() reports and does not send to.
    const QString text = hostText.trimmed();
    if (text.isEmpty())
        return QHostAddress(QHostAddress::LocalHost);
    QHostAddress address;
    if (!address.setAddress(text))
        return {};
    // A mapped IPv4 address is sent to (and answered from) the IPv4 address.
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4 && address.protocol() == QAbstractSocket::IPv6Protocol)
        address = QHostAddress(v4);
    return address;
}

// Zero counts as not set and gives the default silently; other values outside 1 to 65535 give it
// with a warning. The result therefore fits the quint16 that sendRequests() casts it to.
int configuredPort()
{
    const int port = Settings::getInt(kPortKey, 0);
    if (port == 0)
        return XpConnect::DefaultPort;
    if (port < 1 || port > 65535) {
        qWarning() << "Simulator port" << port << "is out of range, using" << XpConnect::DefaultPort;
        return XpConnect::DefaultPort;
    }
    return port;
}

// The fifth byte is read as signed, so 1 to 127 pass, while zero (as in our own requests) and 128
// to 255 do not. The size check also guarantees the five bytes that storePairs() skips.
bool isAnswer(const QByteArray& datagram)
{
    return datagram.size() >= 5 && datagram.startsWith("RREF") && qint8(datagram.at(4)) > 0;
}

} // namespace

XpConnect::XpConnect(QObject* parent)
    : QObject(parent)
{
    m_answerTimer.setInterval(AnswerTimeout);
    m_answerTimer.setSingleShot(true);
    QObject::connect(&m_socket, &QUdpSocket::readyRead, this, &XpConnect::readAnswers);
    QObject::connect(&m_answerTimer, &QTimer::timeout, this, &XpConnect::onTimeout);
}

XpConnect::~XpConnect()
{
    // Otherwise the simulator keeps sending to a port nobody reads.
    if (m_state != Disconnected && !m_host.isNull() && m_socket.state() == QAbstractSocket::BoundState)
        sendRequests(0);
}

void XpConnect::connect()
{
    const QString hostText = Settings::getString(kHostKey, QString());
    m_host = hostAddress(hostText);
    m_port = configuredPort();
    qInfo() << "Connect to X-Plane for airplane tracking at host" << hostText << "on port" << m_port;
    m_warnedSenders.clear();
    if (m_host.isNull())
        qWarning() << "Simulator host is not a numeric address:" << hostText;
    else if (bindFor(m_host))
        sendRequests(1);

    // Started even when the host is null or the bind failed: both cases then end in onTimeout()
    // after 3 seconds, the same way as a silent simulator.
    m_answerTimer.start();
    m_state = Connecting;
    emit stated();
    emit message(tr("Connecting to X-Plane..."), false);
}

// Ends the link on request or, with error set, after a timeout or a bad answer. Datagrams that
// still arrive on the bound socket afterwards are thrown away by readAnswers() because of the
// state.
void XpConnect::disconnect(bool error)
{
    m_answerTimer.stop();
    // Unread datagrams would keep the socket from notifying the next connection.
    discardPending();
    if (error)
        qWarning() << "Cannot connect to X-Plane" << m_socket.errorString();
    else
        qInfo() << "Disconnect tracking from X-Plane";
    if (!m_host.isNull() && m_socket.state() == QAbstractSocket::BoundState)
        sendRequests(0);

    m_state = Disconnected;
    emit stated();
    if (error)
        emit message(tr("Cannot connected to X-Plane!... check settings"), true);
    else
        emit message(tr("Disconnected from X-Plane"), false);
}

void XpConnect::setState(int state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stated();
}

void XpConnect::setPosition(const QGeoCoordinate& position)
{
    if (m_position == position)
        return;
    m_position = position;
    emit updated();
}

void XpConnect::setHeading(int heading)
{
    if (m_trueHeading == heading)
        return;
    m_trueHeading = heading;
    emit updated();
}

QString XpConnect::tooltip() const
{
    RichText text;
    text.addH1(tr("Airplane"));
    text.addH2(tr("Simulator beacon"));
    text.beginParagraph();
    text.addItem(tr("Heading"), Unit::headingToString(m_magHeading), RichText::LineBreak);
    text.addItem(tr("Position"), m_position.toString(QGeoCoordinate::DegreesMinutesSecondsWithHemisphere),
                 RichText::LineBreak);
    text.addItem(tr("Altitude"), Unit::altitudeToString(m_elevation, true), RichText::LineBreak);
    text.addItem(tr("IAS"),
                 QStringLiteral("%1 (TAS %2, GS %3)")
                     .arg(Unit::iasToString(m_ias, true), Unit::iasToString(m_tas, true),
                          Unit::iasToString(m_gs, true)),
                 RichText::LineBreak);
    text.addItem(tr("Vertical speed"), Unit::vertspeedToString(m_vs, true), RichText::LineBreak);
    text.addItem(tr("Fuel on board"), Unit::fuelToString(m_fuel, true));
    text.endParagraph();
    return text.html();
}

// Keeps the bound socket, and with it the port, when the local address is still right. Otherwise,
// for instance after a change from loopback to a remote host or from IPv4 to IPv6, it binds anew;
// port 0 lets the system choose a free one.
bool XpConnect::bindFor(const QHostAddress& host)
{
    // A simulator on this computer is reached over loopback only, so no
    // other machine can reach the link's port.
    const bool v6 = host.protocol() == QAbstractSocket::IPv6Protocol;
    const QHostAddress local = host.isLoopback()
        ? QHostAddress(v6 ? QHostAddress::LocalHostIPv6 : QHostAddress::LocalHost)
        : QHostAddress(v6 ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4);
    if (m_socket.state() == QAbstractSocket::BoundState && m_socket.localAddress() == local)
        return true;
    m_socket.abort();
    if (!m_socket.bind(local, 0)) {
        qWarning() << "Cannot open the simulator link on" << local.toString() << m_socket.errorString();
        return false;
    }
    return true;
}

void XpConnect::sendRequests(qint32 frequency)
{
    // Failures end through the answer timeout.
    for (qint32 index = 1; index <= DatarefCount; ++index)
        m_socket.writeDatagram(request(frequency, index), m_host, quint16(m_port));
}

void XpConnect::discardPending()
{
    if (m_socket.state() != QAbstractSocket::BoundState)
        return;
    while (m_socket.hasPendingDatagrams()) {
        // Reading without a buffer removes a datagram and loses its content. A read error ends the
        // loop, which could otherwise spin on a datagram that stays pending.
        if (m_socket.readDatagram(nullptr, 0) < 0)
            break;
    }
}

// Compares address and port with the current connection, a mapped IPv4 sender counting as its IPv4
// form. The warning is keyed by address and port, so one machine sending from two ports is
// reported twice.
bool XpConnect::fromSimulator(const QHostAddress& sender, quint16 senderPort)
{
    if (!m_host.isNull() && senderPort == m_port && sender.isEqual(m_host, QHostAddress::ConvertV4MappedToIPv4))
        return true;
    const QString from = sender.toString() + QLatin1Char(':') + QString::number(senderPort);
    qDebug() << "Datagram from" << from << "ignored";
    if (m_warnedSenders.size() < kMaxWarnedSenders && !m_warnedSenders.contains(from)) {
        m_warnedSenders.insert(from);
        qWarning() << "Ignoring datagrams from" << from << "which is not the simulator at"
                   << m_host.toString() + QLatin1Char(':') + QString::number(m_port);
    }
    return false;
}

void XpConnect::readAnswers()
{
    // Only a good answer from the simulator restarts the answer timer, so
    // dropped datagrams cannot keep a dead link alive.
    while (m_socket.hasPendingDatagrams()) {
        // Tested for each datagram, since a slot called by the signals below may have ended the
        // link in the meantime.
        if (m_state == Disconnected) {
            discardPending();
            return;
        }
        const qint64 size = m_socket.pendingDatagramSize();
        const bool oversize = size > MaxDatagramSize;
        // One byte is enough for an oversize datagram: the read takes it off the queue, drops the
        // rest and still gives the sender. The minimum of one covers an empty datagram or an
        // unknown size.
        QByteArray datagram(oversize ? 1 : qMax<qint64>(size, 1), Qt::Uninitialized);
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 read = m_socket.readDatagram(datagram.data(), datagram.size(), &sender, &senderPort);
        if (read < 0) {
            qWarning() << "Cannot read from the simulator link" << m_socket.errorString();
            break;
        }
        if (!fromSimulator(sender, senderPort))
            continue;
        if (oversize) {
            qWarning() << "Datagram of" << size << "bytes from X-Plane dropped (more than" << MaxDatagramSize << ")";
            continue;
        }
        datagram.truncate(read);
        // A datagram from the simulator that is no answer ends the connection, unlike an oversize
        // one, which is skipped.
        if (!isAnswer(datagram)) {
            disconnect(true);
            return;
        }
        if (m_state == Connecting) {
            m_state = Connected;
            emit stated();
            emit message(tr("Connected to X-Plane"), false);
        }
        storePairs(datagram);
        logTracking();
        emit updated();
        m_answerTimer.start();
    }
}

void XpConnect::onTimeout()
{
    qWarning() << "Timeout for dataref answer";
    disconnect(true);
}

// After the five tag bytes come pairs of 8 bytes, a little-endian index and a little-endian float.
// 85 bytes give ten pairs; 89 give the same ten and a warning about the 4 bytes left over.
void XpConnect::storePairs(const QByteArray& datagram)
{
    const char* data = datagram.constData() + 5;
    qsizetype remaining = datagram.size() - 5;
    for (; remaining >= 8; data += 8, remaining -= 8)
        storeValue(qFromLittleEndian<qint32>(data), std::bit_cast<float>(qFromLittleEndian<quint32>(data + 4)));
    if (remaining > 0)
        qWarning() << "Incomplete dataref pair of" << remaining << "bytes from X-Plane dropped";
}

void XpConnect::storeValue(qint32 index, float raw)
{
    const double value = raw;
    // A value that is not a number, does not fit or is off the globe keeps
    // the previous one.
    const auto dropped = [index, value] {
        qWarning() << "Dataref" << index << "value" << value << "from X-Plane dropped";
    };
    // The test here is for the warning; roundToInt() gets the present value of the field as its
    // fallback.
    const auto rounded = [&](int& field, double converted) {
        if (!Unit::fitsInt(std::round(converted)))
            dropped();
        field = Unit::roundToInt(converted, field);
    };
    const auto degrees = [&](double limit) {
        const bool valid = std::isfinite(value) && std::abs(value) <= limit;
        if (!valid)
            dropped();
        return valid;
    };

    switch (index) {
    case 1: rounded(m_trueHeading, value); break;
    case 2: rounded(m_magHeading, value); break;
    case 3:
        if (degrees(90.0))
            m_position.setLatitude(value);
        break;
    case 4:
        if (degrees(180.0))
            m_position.setLongitude(value);
        break;
    case 5: rounded(m_elevation, Unit::convertMeterToFeet(value)); break;
    case 6: rounded(m_ias, value); break;
    case 7: rounded(m_tas, value * kKnotsPerMetrePerSecond); break;
    case 8: rounded(m_gs, value * kKnotsPerMetrePerSecond); break;
    case 9: rounded(m_vs, value); break;
    case 10: rounded(m_fuel, value); break;
    default: break; // not ours: skipped whole
    }
}

void XpConnect::logTracking() const
{
    qInfo() << "Airplane tracking:" << m_position << "| TrueHDG(°)" << m_trueHeading
            << "|\u00A0IAS(kts)" << m_ias << "| TAS(kts)" << m_tas << "| GS(kts)" << m_gs
            << "| VS(ft/min)" << m_vs << "fuel(kg)" << m_fuel;
}
