#pragma once

#include "utility/ganalytics.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// State and network work of the usage-statistics client. At most one post is
// in flight; each queued message has an id, so a reply removes exactly the
// message it carried, wherever the queue has moved it meanwhile.
class GAnalyticsWorker : public QObject
{
    Q_OBJECT

public:
    struct Message
    {
        quint64 id = 0;
        QJsonObject document;
        QDateTime time;
    };

    explicit GAnalyticsWorker(GAnalytics* parent);

    void enqueue(const QJsonObject& document);
    void enable(bool enable);
    void logMessage(GAnalytics::LogLevel level, const QString& text) const;

    // Nothing is queued or posted without both credentials and a safe
    // endpoint; the reason is logged once.
    bool canSend();

    GAnalytics* m_client = nullptr;
    QNetworkAccessManager* m_manager = nullptr;
    QList<Message> m_queue;
    QTimer m_timer;
    QNetworkRequest m_request;
    int m_logLevel = GAnalytics::Error;
    QString m_measurementId;
    QString m_apiSecret;
    QUrl m_endpoint;
    QString m_clientId;
    QString m_sessionId;
    QString m_appName;
    QString m_appVersion;
    QString m_userAgent;
    QString m_language;
    QString m_osName;
    QString m_osVersion;
    QString m_screenResolution;
    bool m_debugMode = false;
    bool m_enabled = false;
    int m_sendInterval = 30000;
    GAnalytics::Clock m_clock;

    QPointer<QNetworkReply> m_pending;
    quint64 m_pendingId = 0;
    quint64 m_nextId = 1;
    bool m_reportedMeasurementId = false;
    bool m_reportedApiSecret = false;
    bool m_reportedEndpoint = false;

public slots:
    void postMessage();
    void postMessageFinished();

private:
    QUrl collectUrl() const;
};
