#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>

class GAnalyticsWorker;
class QNetworkAccessManager;

// The usage-statistics client: events are queued while the user allows it
// and posted one at a time to the collection endpoint. The process-wide
// client is made on first use and never destroyed; tests make their own.
class GAnalytics : public QObject
{
    Q_OBJECT

public:
    enum LogLevel { Debug = 0, Info = 1, Error = 2 };
    Q_ENUM(LogLevel)

    using Clock = std::function<QDateTime()>;

    static GAnalytics* instance();

    explicit GAnalytics(QObject* parent = nullptr);
    ~GAnalytics() override;

    void setClientId(const QString& clientId);
    QString clientId() const;
    void setMeasurementId(const QString& measurementId);
    void setApiSecret(const QString& apiSecret);
    // Base address of the service; "/mp/collect" is added. Only https, or
    // any scheme on a loopback address, is ever posted to.
    void setEndpoint(const QUrl& endpoint);
    static bool isAllowedEndpoint(const QUrl& endpoint);
    void setSendInterval(int milliseconds);
    int sendInterval() const;
    void setDebugMode(bool debug);
    bool debugMode() const;
    void setLogLevel(LogLevel level);
    LogLevel logLevel() const;
    QString sessionId() const;

    QNetworkAccessManager* networkAccessManager() const;
    void setNetworkAccessManager(QNetworkAccessManager* manager);

    // A post without an answer for this long fails and is tried again, so a
    // silent server cannot hold the one post in flight for ever.
    void setTransferTimeout(int milliseconds);

    // Stamps the enqueue time (the four-hour age limit is measured with it).
    void setClock(Clock clock);

    // The documents waiting to be sent, oldest first.
    QList<QJsonObject> queuedMessages() const;
    bool postPending() const;

public slots:
    void sendEvent(const QString& name, const QString& location, const QString& title,
                   const QVariantMap& parameters);
    void flush();

public:
    Q_INVOKABLE void enable(bool enable = true);
    Q_INVOKABLE bool isEnabled() const;

private:
    QString m_sessionId;
    GAnalyticsWorker* m_worker = nullptr;
};
