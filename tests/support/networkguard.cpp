/*
 * Answers Qt's proxy question for a connection: listening sockets, empty peer names and loopback
 * peers go direct, while other hosts are recorded and sent to a dead local proxy. The record sits
 * behind a mutex, as Qt may ask from a network thread while the test reads it.
 */
#include "support/networkguard.h"

#include <QHostAddress>
#include <QMutexLocker>

namespace {
NetworkGuard* s_guard = nullptr;
}

NetworkGuard* NetworkGuard::install()
{
    if (s_guard == nullptr) {
        s_guard = new NetworkGuard;
        // Qt takes ownership of the factory.
        QNetworkProxyFactory::setApplicationProxyFactory(s_guard);
    }
    return s_guard;
}

NetworkGuard* NetworkGuard::instance()
{
    return s_guard;
}

bool NetworkGuard::isLoopbackHost(const QString& host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

QList<QNetworkProxy> NetworkGuard::queryProxy(const QNetworkProxyQuery& query)
{
    const QString host = query.peerHostName();
    if (query.queryType() == QNetworkProxyQuery::TcpServer || host.isEmpty() || isLoopbackHost(host))
        return {QNetworkProxy(QNetworkProxy::NoProxy)};

    {
        QMutexLocker lock(&m_mutex);
        m_violations << host;
    }
    qWarning() << "Test made a network request to a non-loopback host:" << host;
    // Port 1 on loopback is closed: the request fails without leaving the machine.
    return {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 1)};
}

QStringList NetworkGuard::takeViolations()
{
    QMutexLocker lock(&m_mutex);
    return std::exchange(m_violations, {});
}

QStringList NetworkGuard::violations() const
{
    QMutexLocker lock(&m_mutex);
    return m_violations;
}
