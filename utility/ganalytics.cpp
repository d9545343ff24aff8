/*
 * Forms the public face of the statistics client and builds the event documents, while nearly all
 * settings, the queue and the network state live in the worker it owns. An event is merged with
 * the standard fields and handed to the worker's queue; flush or the worker's timer then posts it.
 * Events are kept only while the client is enabled and its settings are complete, so set the
 * measurement id, secret and endpoint and call enable before sending.
 */
#include "utility/ganalytics.h"

#include "utility/ganalyticsworker.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUuid>

GAnalytics* GAnalytics::instance()
{
    // Never destroyed: the QML and late tear-down code may still send to it.
    static GAnalytics* const client = new GAnalytics;
    return client;
}

// Every client gets a fresh session id, also copied to the worker because sendEvent reads it from
// there.
GAnalytics::GAnalytics(QObject* parent)
    : QObject(parent)
    , m_sessionId(QUuid::createUuid().toString(QUuid::WithBraces))
{
    m_worker = new GAnalyticsWorker(this);
    m_worker->m_sessionId = m_sessionId;
}

GAnalytics::~GAnalytics()
{
    // Deleted here rather than by the QObject base, which would remove the child only after this
    // class's own members are gone. A deleted child leaves its parent's list, so it is not deleted
    // twice.
    delete m_worker;
}

void GAnalytics::setClientId(const QString& clientId) { m_worker->m_clientId = clientId; }
QString GAnalytics::clientId() const { return m_worker->m_clientId; }

void GAnalytics::setMeasurementId(const QString& measurementId)
{
    m_worker->m_measurementId = measurementId;
    // Clearing the flag lets canSend report once more if the new value is empty too. The secret
    // and endpoint setters do the same for theirs.
    m_worker->m_reportedMeasurementId = false;
}

void GAnalytics::setApiSecret(const QString& apiSecret)
{
    m_worker->m_apiSecret = apiSecret;
    m_worker->m_reportedApiSecret = false;
}

void GAnalytics::setEndpoint(const QUrl& endpoint)
{
    // The address is stored unchecked; canSend tests it when an event is queued and again before
    // each post.
    m_worker->m_endpoint = endpoint;
    m_worker->m_reportedEndpoint = false;
}

bool GAnalytics::isAllowedEndpoint(const QUrl& endpoint)
{
    if (!endpoint.isValid() || endpoint.host().isEmpty())
        return false;
    if (endpoint.scheme() == QLatin1String("https"))
        return true;
    // Plain http only to this machine (a test double or a local relay).
    QHostAddress address;
    return endpoint.scheme() == QLatin1String("http") && address.setAddress(endpoint.host()) && address.isLoopback();
}

void GAnalytics::setSendInterval(int milliseconds)
{
    m_worker->m_sendInterval = milliseconds;
    m_worker->m_timer.setInterval(milliseconds);
}

int GAnalytics::sendInterval() const { return m_worker->m_sendInterval; }
void GAnalytics::setDebugMode(bool debug) { m_worker->m_debugMode = debug; }
bool GAnalytics::debugMode() const { return m_worker->m_debugMode; }
void GAnalytics::setLogLevel(LogLevel level) { m_worker->m_logLevel = level; }
GAnalytics::LogLevel GAnalytics::logLevel() const { return LogLevel(m_worker->m_logLevel); }
QString GAnalytics::sessionId() const { return m_sessionId; }

QNetworkAccessManager* GAnalytics::networkAccessManager() const { return m_worker->m_manager; }

void GAnalytics::setNetworkAccessManager(QNetworkAccessManager* manager)
{
    QNetworkAccessManager* previous = m_worker->m_manager;
    if (previous == manager)
        return;
    // The new manager is stored before the abort, so that any retry already uses it. With null,
    // the next post makes a manager of its own.
    m_worker->m_manager = manager;
    // A post still on the old manager ends as failed: its message stays
    // queued and the timer tries it again on the new one.
    if (!m_worker->m_pending.isNull())
        m_worker->m_pending->abort();
    // Only a manager parented to this client or its worker is deleted; one owned elsewhere stays
    // with its owner.
    if (previous != nullptr && (previous->parent() == this || previous->parent() == m_worker))
        previous->deleteLater();
}

void GAnalytics::setTransferTimeout(int milliseconds) { m_worker->m_request.setTransferTimeout(milliseconds); }

void GAnalytics::setClock(Clock clock) { m_worker->m_clock = std::move(clock); }

QList<QJsonObject> GAnalytics::queuedMessages() const
{
    // A message in flight is still listed, since it leaves the queue only after a successful
    // answer.
    QList<QJsonObject> documents;
    for (const GAnalyticsWorker::Message& message : m_worker->m_queue)
        documents.append(message.document);
    return documents;
}

bool GAnalytics::postPending() const { return !m_worker->m_pending.isNull(); }

void GAnalytics::sendEvent(const QString& name, const QString& location, const QString& title,
                           const QVariantMap& parameters)
{
    const GAnalyticsWorker& w = *m_worker;
    QJsonObject params{
        {QStringLiteral("session_id"), w.m_sessionId},
        {QStringLiteral("language"), w.m_language},
        {QStringLiteral("screen_resolution"), w.m_screenResolution},
        {QStringLiteral("page_referrer"), QStringLiteral("/")},
        {QStringLiteral("page_location"), location},
        {QStringLiteral("page_title"), title},
        {QStringLiteral("app_version"), w.m_appVersion},
        {QStringLiteral("app_name"), w.m_appName},
        {QStringLiteral("os_name"), w.m_osName},
        {QStringLiteral("os_version"), w.m_osVersion},
        {QStringLiteral("engagement_time_msec"), 100},
    };
    if (w.m_debugMode)
        params.insert(QStringLiteral("debug_mode"), 1);
    // insert replaces an existing key, so a caller's parameter can override a standard field such
    // as page_title. Values are sent as text, and entries with an empty key are skipped.
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it) {
        if (!it.key().isEmpty())
            params.insert(it.key(), it.value().toString());
    }
    // The count includes the 11 standard fields, or 12 in debug mode, so 14 new keys without debug
    // mode make exactly 25. Going over is logged and the event is still queued.
    if (params.size() >= 26)
        m_worker->logMessage(Error, QStringLiteral("to much parameters for event %1, maximum 25, got %2")
                                        .arg(name)
                                        .arg(params.size()));

    const QJsonObject event{{QStringLiteral("name"), name}, {QStringLiteral("params"), params}};
    // The client id is fixed into the document here; a later setClientId affects only events sent
    // after it.
    m_worker->enqueue(QJsonObject{{QStringLiteral("client_id"), w.m_clientId},
                                  {QStringLiteral("events"), QJsonArray{event}}});
}

// Starts at most one post, and does nothing while one is in flight or the client is disabled.
// After a success the worker goes on with the next message by itself.
void GAnalytics::flush() { m_worker->postMessage(); }
void GAnalytics::enable(bool enable) { m_worker->enable(enable); }
bool GAnalytics::isEnabled() const { return m_worker->m_enabled; }
