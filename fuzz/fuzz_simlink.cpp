// The simulator link's datagram reader: each input is one datagram sent to
// the link's port from the simulator's address and port, over loopback.
#include "fuzzenvironment.h"
#include "presentation/xpconnect.h"
#include "utility/settings.h"

#include <QUdpSocket>

#include <cstdio>
#include <cstdlib>

namespace {

QUdpSocket* s_simulator = nullptr;
XpConnect* s_link = nullptr;
int s_signals = 0;

void drainRequests()
{
    while (s_simulator->hasPendingDatagrams())
        s_simulator->readDatagram(nullptr, 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzEnvironment::initialize(argc, argv);
    s_simulator = new QUdpSocket;
    if (!s_simulator->bind(QHostAddress(QHostAddress::LocalHost), 0)) {
        std::fprintf(stderr, "Cannot bind the simulator's socket\n");
        std::abort();
    }
    Settings::setString(QStringLiteral("tracking/xpHost"), QStringLiteral("127.0.0.1"));
    Settings::setString(QStringLiteral("tracking/xpPort"), QString::number(s_simulator->localPort()));
    s_link = new XpConnect;
    QObject::connect(s_link, &XpConnect::updated, [] { ++s_signals; });
    QObject::connect(s_link, &XpConnect::stated, [] { ++s_signals; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A datagram that is no answer ends the connection; the next one opens it again.
    if (s_link->state() == XpConnect::Disconnected)
        s_link->connect();
    drainRequests();
    const QByteArray datagram = FuzzEnvironment::bytes(data, size);
    s_signals = 0;
    s_simulator->writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), s_link->localPort());
    // A datagram of the link's size tells by a signal that it was read; an
    // oversized one is dropped in silence.
    const int wait = datagram.size() > XpConnect::MaxDatagramSize ? 5 : 500;
    FuzzEnvironment::processEventsUntil([] { return s_signals > 0; }, wait);
    return 0;
}
