#pragma once

#include "location/tilekey.h"

#include <QByteArray>
#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QUrl>

class QNetworkReply;

// Downloads tiles: one request per tile however often it is asked for,
// requests for tiles no longer wanted aborted. Failures are silent and
// nothing here logs an address (a weather address carries a key). An
// answer past MaxTileBytes is stopped.
class TileFetcher : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 MaxTileBytes = 4 << 20;

    explicit TileFetcher(QObject* parent = nullptr);
    ~TileFetcher() override;

    void setUserAgent(const QByteArray& userAgent) { m_userAgent = userAgent; }
    void fetch(const TileKey& key, const QUrl& url);
    bool isPending(const TileKey& key) const { return m_pending.contains(key); }
    int pendingCount() const { return int(m_pending.size()); }
    void cancelExcept(const QSet<TileKey>& wanted);
    void cancelAll();

signals:
    void fetched(const TileKey& key, const QByteArray& data);
    // attempts: the sends of the request, Qt's own resends included.
    void failed(const TileKey& key, int attempts);

private:
    void onFinished(const TileKey& key, QNetworkReply* reply);

    QNetworkAccessManager m_network;
    QByteArray m_userAgent;
    QHash<TileKey, QNetworkReply*> m_pending;
};
