/*
 * Runs tile downloads and keeps the running ones in m_pending by tile. fetch() adds a reply there,
 * and either cancelExcept() or onFinished() takes it out; only the latter emits a signal, fetched
 * or failed.
 */
#include "location/tilefetcher.h"

#include "utility/networklimit.h"

#include <QDebug>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
constexpr int transferTimeoutMs = 15000;
}

TileFetcher::TileFetcher(QObject* parent)
    : QObject(parent)
{
}

TileFetcher::~TileFetcher()
{
    cancelAll();
}

void TileFetcher::fetch(const TileKey& key, const QUrl& url)
{
    // An unusable address is dropped without a signal, so a caller waiting for failed() gets none.
    if (m_pending.contains(key) || !url.isValid())
        return;
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return;
    QNetworkRequest request(url);
    if (!m_userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    request.setTransferTimeout(transferTimeoutMs);
    QNetworkReply* reply = m_network.get(request);
    NetworkLimit::countSends(reply);
    NetworkLimit::capAnswer(reply, MaxTileBytes);
    m_pending.insert(key, reply);
    connect(reply, &QNetworkReply::finished, this, [this, key, reply] { onFinished(key, reply); });
}

void TileFetcher::cancelExcept(const QSet<TileKey>& wanted)
{
    // Collected first and aborted after the loop, so no reply is touched while m_pending is being
    // iterated.
    QList<QNetworkReply*> gone;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (wanted.contains(it.key())) {
            ++it;
            continue;
        }
        gone.append(it.value());
        it = m_pending.erase(it);
    }
    for (QNetworkReply* reply : gone) {
        // abort() emits finished at once; disconnecting first keeps a cancelled tile from being
        // reported as failed.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void TileFetcher::cancelAll()
{
    cancelExcept({});
}

void TileFetcher::onFinished(const TileKey& key, QNetworkReply* reply)
{
    reply->deleteLater();
    if (m_pending.value(key) != reply)
        return;
    // Taken out before the signals, so that a slot may fetch the same tile again.
    m_pending.remove(key);
    // 0 when no HTTP answer came, which also counts as failure below.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (NetworkLimit::exceeded(reply))
        qWarning() << "Map tile" << key.z << key.x << key.y << "larger than" << MaxTileBytes << "bytes: stopped";
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        emit failed(key, qMax(1, NetworkLimit::sends(reply)));
        return;
    }
    emit fetched(key, NetworkLimit::answer(reply));
}
