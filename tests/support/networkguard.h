#pragma once

#include <QMutex>
#include <QNetworkProxyFactory>
#include <QStringList>

// Sees every connection that Qt's network classes make; one to anything but
// a loopback address is refused (sent to a closed loopback port) and
// recorded, and the test executable then fails.
class NetworkGuard : public QNetworkProxyFactory
{
public:
    // Installs the process-wide guard (once); returns it.
    static NetworkGuard* install();
    static NetworkGuard* instance();

    static bool isLoopbackHost(const QString& host);

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override;

    QStringList violations() const;
    // Returns the violations and forgets them (for tests of the guard itself).
    QStringList takeViolations();

private:
    mutable QMutex m_mutex;
    QStringList m_violations;
};
