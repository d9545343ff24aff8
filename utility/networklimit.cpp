#include "utility/networklimit.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <cstring>
#include <utility>

namespace {

const char* const ExceededProperty = "navquillAnswerExceeded";
const char* const CollectedProperty = "navquillCollectedAnswer";
constexpr qint64 InFlightBytes = 256 << 10;

// What a capped reply has delivered so far.
class CollectedAnswer : public QObject
{
public:
    using QObject::QObject;
    QByteArray bytes;
};
const char* const SendsProperty = "navquillSends";

// A body read once: it cannot be rewound for a resend. A QBuffer would be,
// Qt rewinds it.
class OneShotBody : public QIODevice
{
public:
    explicit OneShotBody(const QByteArray& bytes)
        : m_bytes(bytes)
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 size() const override { return m_bytes.size(); }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_position + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = qMin(maxSize, qint64(m_bytes.size()) - m_position);
        std::memcpy(data, m_bytes.constData() + m_position, size_t(count));
        m_position += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_position = 0;
};

} // namespace

void NetworkLimit::capAnswer(QNetworkReply* reply, qint64 maxBytes)
{
    // Qt's network thread hands on no more than this before the answer is
    // read here: else it would go on reading while this thread has not yet
    // looked, and the answer would pile up in the event queue.
    reply->setReadBufferSize(InFlightBytes);
    auto* collected = new CollectedAnswer(reply);
    reply->setProperty(CollectedProperty, QVariant::fromValue<QObject*>(collected));
    const auto stop = [reply] {
        reply->setProperty(ExceededProperty, true);
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::readyRead, collected, [reply, collected, maxBytes, stop] {
        if (exceeded(reply))
            return;
        collected->bytes += reply->readAll();
        if (collected->bytes.size() > maxBytes) {
            collected->bytes = QByteArray();
            stop();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, collected, [reply, maxBytes, stop](qint64, qint64 total) {
        if (total > maxBytes && !exceeded(reply))
            stop();
    });
}

QByteArray NetworkLimit::answer(QNetworkReply* reply)
{
    auto* collected = static_cast<CollectedAnswer*>(reply->property(CollectedProperty).value<QObject*>());
    if (collected == nullptr)
        return reply->readAll();
    return std::exchange(collected->bytes, QByteArray()) + reply->readAll();
}

bool NetworkLimit::exceeded(const QNetworkReply* reply)
{
    return reply->property(ExceededProperty).toBool();
}

void NetworkLimit::countSends(QNetworkReply* reply)
{
    QObject::connect(reply, &QNetworkReply::requestSent, reply,
                     [reply] { reply->setProperty(SendsProperty, sends(reply) + 1); });
}

int NetworkLimit::sends(const QNetworkReply* reply)
{
    return reply->property(SendsProperty).toInt();
}

QNetworkReply* NetworkLimit::postOnce(QNetworkAccessManager* manager, QNetworkRequest request, const QByteArray& body)
{
    // Unbuffered, so that Qt reads the body itself and never keeps a copy
    // it could send again.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    auto* device = new OneShotBody(body);
    QNetworkReply* reply = manager->post(request, device);
    device->setParent(reply);
    return reply;
}
