/*
 * Queues event documents and posts them one at a time, oldest first. The timer or a flush starts
 * postMessage, which sends the head of the queue and stops the timer; postMessageFinished then
 * either removes the message and posts the next at once, or restarts the timer for another try. A
 * message thus stays queued until a 2xx answer, its expiry or an opt-out. The pending reply and
 * the id of its message tie the two methods together.
 */
#include "utility/ganalyticsworker.h"

#include "utility/networklimit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QScreen>
#include <QSysInfo>
#include <QUrlQuery>

namespace {

constexpr qint64 maximumAgeMs = 14400000; // four hours

QString screenResolution()
{
    // The application object may be a plain QCoreApplication, as in a console program, and then no
    // screen is asked for. That case and a missing screen both give -1x-1.
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const QScreen* screen = gui != nullptr ? QGuiApplication::primaryScreen() : nullptr;
    if (screen == nullptr)
        return QStringLiteral("-1x-1");
    return QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height());
}

} // namespace

// Application name, version, language and screen size are read once, so the name and version must
// be set before the client is made. A locale name such as en_US is sent as en-us. The timer is
// only prepared here; enable starts it.
GAnalyticsWorker::GAnalyticsWorker(GAnalytics* parent)
    : QObject(parent)
    , m_client(parent)
    , m_appName(QCoreApplication::applicationName())
    , m_appVersion(QCoreApplication::applicationVersion())
    , m_language(QLocale::system().name().toLower().replace(QLatin1Char('_'), QLatin1Char('-')))
    , m_osName(QSysInfo::productType())
    , m_osVersion(QSysInfo::productVersion())
    , m_screenResolution(screenResolution())
    , m_clock([] { return QDateTime::currentDateTimeUtc(); })
{
    m_userAgent = QStringLiteral("%1/%2").arg(m_appName, m_appVersion);
    m_request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=utf-8"));
    m_request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    m_request.setTransferTimeout(30000);
    m_timer.setInterval(m_sendInterval);
    connect(&m_timer, &QTimer::timeout, this, &GAnalyticsWorker::postMessage);
}

void GAnalyticsWorker::logMessage(GAnalytics::LogLevel level, const QString& text) const
{
    // Levels rise with severity: at Info (1) an Error (2) is printed and a Debug (0) is not.
    if (level >= m_logLevel)
        qDebug() << "[Analytics]" << text;
}

// All three settings are checked even after one fails, so one call reports every problem. Each is
// logged once until its setter clears the flag; otherwise every event would repeat the message.
bool GAnalyticsWorker::canSend()
{
    bool ok = true;
    if (m_measurementId.isEmpty()) {
        if (!m_reportedMeasurementId)
            logMessage(GAnalytics::Error, QStringLiteral("google analytics measurement id was not set!"));
        m_reportedMeasurementId = true;
        ok = false;
    }
    if (m_apiSecret.isEmpty()) {
        if (!m_reportedApiSecret)
            logMessage(GAnalytics::Error, QStringLiteral("google analytics api seceret was not set!"));
        m_reportedApiSecret = true;
        ok = false;
    }
    if (!GAnalytics::isAllowedEndpoint(m_endpoint)) {
        // The address itself is not logged: it is the user's setting, not ours to echo.
        if (!m_reportedEndpoint)
            logMessage(GAnalytics::Error, QStringLiteral("analytics endpoint is neither https nor loopback, nothing is sent"));
        m_reportedEndpoint = true;
        ok = false;
    }
    return ok;
}

void GAnalyticsWorker::enqueue(const QJsonObject& document)
{
    // An event that arrives while disabled or not fully configured is dropped, not kept for later.
    if (!m_enabled || !canSend())
        return;
    m_queue.append(Message{m_nextId++, document, m_clock()});
}

void GAnalyticsWorker::enable(bool enable)
{
    // Repeating the current state must change nothing, as starting a running timer again would
    // push back its next tick.
    if (enable == m_enabled)
        return;
    m_enabled = enable;
    if (enable) {
        m_timer.start();
        return;
    }
    // Opting out sends nothing more: what is queued is dropped, and a reply
    // still on its way finds nothing to remove and restarts nothing.
    m_timer.stop();
    m_queue.clear();
}

QUrl GAnalyticsWorker::collectUrl() const
{
    QUrl url = m_endpoint;
    QString path = url.path();
    // Trailing slashes are cut so that the path does not get a double one: /relay/ becomes
    // /relay/mp/collect.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/mp/collect"));
    QUrlQuery query;
    // Encoded first so that reserved characters stay inside the value: a&b becomes a%26b instead
    // of starting a new query item. setQuery replaces any query in the base address.
    query.addQueryItem(QStringLiteral("measurement_id"), QString::fromLatin1(QUrl::toPercentEncoding(m_measurementId)));
    query.addQueryItem(QStringLiteral("api_secret"), QString::fromLatin1(QUrl::toPercentEncoding(m_apiSecret)));
    url.setQuery(query);
    return url;
}

void GAnalyticsWorker::postMessage()
{
    // One post in flight: the reply's handler goes on from here.
    if (!m_pending.isNull() || !m_enabled)
        return;

    const QDateTime now = m_clock();
    // Messages are appended as they are stamped, so with a clock that does not run back the oldest
    // are in front and the loop can stop at the first young one. An age of exactly 14400000 ms is
    // still sent; one more millisecond drops it.
    while (!m_queue.isEmpty() && m_queue.first().time.msecsTo(now) > maximumAgeMs)
        m_queue.removeFirst();
    if (m_queue.isEmpty()) {
        m_timer.start();
        return;
    }
    if (!canSend())
        return;

    // No ticks are needed during a post; the finished handler decides whether to go on or wait.
    m_timer.stop();
    // The connection is kept open only if another message will follow this one; with a single
    // message queued it is closed.
    const QByteArray connection = m_queue.size() >= 2 ? "keep-alive" : "close";
    const Message& head = m_queue.first();
    const QByteArray body = QJsonDocument(head.document).toJson(QJsonDocument::Compact);
    m_request.setRawHeader("Connection", connection);
    m_request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    m_request.setUrl(collectUrl());
    logMessage(GAnalytics::Debug, QStringLiteral("GA Query string = ") + QString::fromUtf8(body));

    if (m_manager == nullptr) {
        // Made on the first post if none was set. Its parent is the worker, which is how
        // setNetworkAccessManager knows that it may delete it.
        m_manager = new QNetworkAccessManager(this);
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }
    // The id is remembered rather than the position, because the queue can be cleared and refilled
    // before the answer comes.
    m_pendingId = head.id;
    // Sent once per attempt: a failed one waits for the next tick, never for
    // Qt's own resend. The answer is not read, only its status.
    m_pending = NetworkLimit::postOnce(m_manager, m_request, body);
    NetworkLimit::capAnswer(m_pending, 64 << 10);
    connect(m_pending.data(), &QNetworkReply::finished, this, &GAnalyticsWorker::postMessageFinished);
}

void GAnalyticsWorker::postMessageFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply == nullptr)
        return;
    // The reply is still emitting its signal, so it must not be deleted directly.
    reply->deleteLater();
    if (reply != m_pending.data())
        return;
    // Must come before the postMessage call below, which returns at once while a reply is pending.
    m_pending.clear();

    // Without an HTTP answer, as after a timeout or abort, the attribute is missing and the status
    // becomes 0, which counts as a failure.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 200 && status <= 299) {
        logMessage(GAnalytics::Debug, QStringLiteral("Message sent"));
        const quint64 sent = m_pendingId;
        m_queue.removeIf([sent](const Message& message) { return message.id == sent; });
        // Posts the next message without waiting for a tick, so a backlog drains in one run; once
        // the queue is empty, postMessage starts the timer again.
        postMessage();
        return;
    }
    // Qt's error text holds the request address, and with it the secret.
    const QString reason = status != 0
        ? QStringLiteral("HTTP status %1").arg(status)
        : QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error()));
    logMessage(GAnalytics::Error, QStringLiteral("Error posting message: %1").arg(reason));
    // The failed message is still at the head, so the next tick retries it before newer ones,
    // until it is sent or passes the age limit. After an opt-out the timer stays stopped.
    if (m_enabled)
        m_timer.start();
}
