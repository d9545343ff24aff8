#include "location/tileproviderrepository.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QSaveFile>

#include <algorithm>

const QString TileProviderRepository::fileName = QStringLiteral("maptypes.json");

TileProviderRepository::TileProviderRepository(const QUrl& address, const QString& cacheFolder,
                                               const QByteArray& userAgent, QObject* parent)
    : QObject(parent)
    , m_address(address)
    , m_cacheFolder(cacheFolder)
    , m_userAgent(userAgent)
{
}

void TileProviderRepository::load()
{
    if (m_loaded || m_failed || m_reply)
        return;
    const QString kept = m_cacheFolder + QLatin1Char('/') + fileName;
    QFile file(kept);
    if (!m_cacheFolder.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QList<MapType::Definition> definitions = parse(file.readAll(), baseAddress());
        if (!definitions.isEmpty()) {
            m_loaded = true;
            emit loaded(definitions);
            return;
        }
    }
    const QString scheme = m_address.scheme();
    if (!m_address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return;
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QUrl url = m_address;
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + fileName);
    QNetworkRequest request(url);
    if (!m_userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    request.setTransferTimeout(15000);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::finished, this, [this, reply = m_reply.data()] { onFinished(reply); });
}

void TileProviderRepository::onFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        failed(QStringLiteral("not available, status %1").arg(status));
        return;
    }
    const QByteArray data = reply->readAll();
    const QList<MapType::Definition> definitions = parse(data, baseAddress());
    if (definitions.isEmpty()) {
        failed(QStringLiteral("the definition file is not readable"));
        return;
    }
    if (!m_cacheFolder.isEmpty() && QDir().mkpath(m_cacheFolder)) {
        QSaveFile file(m_cacheFolder + QLatin1Char('/') + fileName);
        if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size())
            file.commit();
    }
    m_loaded = true;
    emit loaded(definitions);
}

// Once per repository: a broken one is not asked again, so neither the
// server nor the log sees it at every frame.
void TileProviderRepository::failed(const QString& reason)
{
    m_failed = true;
    qWarning().noquote() << "Map tile providers at" << m_address.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)
                         << reason;
}

QString TileProviderRepository::baseAddress() const
{
    QString base = m_address.toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

QList<MapType::Definition> TileProviderRepository::parse(const QByteArray& json, const QString& base)
{
    QList<MapType::Definition> out;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonArray types = document.object().value(QLatin1String("types")).toArray();
    const QMetaEnum styles = QMetaEnum::fromType<MapType::MapStyle>();
    // A relative address lies under the repository; joined as text, as a URL
    // would escape the "%" of %z/%x/%y.
    auto httpOnly = [&base](const QString& given) {
        const bool relative = !given.isEmpty() && !given.contains(QLatin1String("://")) && !given.startsWith(QLatin1Char('/'))
                              && !base.isEmpty();
        const QString text = relative ? base + given : given;
        const QUrl url(text);
        const QString scheme = url.scheme();
        return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) ? text : QString();
    };
    for (const QJsonValue& value : types) {
        if (out.size() == typeCount)
            break;
        const QJsonObject o = value.toObject();
        MapType::Definition d;
        bool ok = false;
        const int style = styles.keyToValue(o.value(QLatin1String("style")).toString().toLatin1().constData(), &ok);
        d.style = ok ? MapType::MapStyle(style) : MapType::StreetMap;
        d.name = o.value(QLatin1String("name")).toString();
        d.description = o.value(QLatin1String("description")).toString();
        d.night = o.value(QLatin1String("night")).toBool();
        d.urlTemplate = httpOnly(o.value(QLatin1String("url")).toString());
        d.highDpiUrlTemplate = httpOnly(o.value(QLatin1String("urlHighDpi")).toString());
        d.copyright = o.value(QLatin1String("copyright")).toString();
        d.maximumZoomLevel = std::clamp(o.value(QLatin1String("maximumZoomLevel")).toInt(19), 0, 22);
        out.append(d);
    }
    return out;
}
