/*
 * Obtains the list of map types for a provider address and emits it through loaded(). load() takes
 * the copy kept in the cache folder if it is usable, else downloads the definition file under a
 * deadline; onFinished() checks and keeps the answer. Every outcome past the opening checks of
 * load() ends in deliver(), with failed() passing an empty list so that the built-in types take
 * over. m_loaded and m_failed make this happen once per object.
 */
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

namespace {
// Shared by the whole process; an invalid URL, the initial state, means no override.
QUrl s_builtInHostOverride;

// One type with an address is enough; a list without any counts as unreadable.
bool anyUsable(const QList<MapType::Definition>& definitions)
{
    return std::any_of(definitions.begin(), definitions.end(),
                       [](const MapType::Definition& d) { return !d.urlTemplate.isEmpty(); });
}

// "https://host/path" becomes "<folder>host/path"; joined as text, as a URL
// would escape the "%" of %z/%x/%y.
QString overridden(const QString& address, const QString& folder)
{
    const qsizetype scheme = address.indexOf(QLatin1String("://"));
    return address.isEmpty() || scheme < 0 ? address : folder + address.mid(scheme + 3);
}
} // namespace

TileProviderRepository::TileProviderRepository(const QUrl& address, const QString& cacheFolder,
                                               const QByteArray& userAgent, QObject* parent)
    : QObject(parent)
    , m_address(address)
    , m_cacheFolder(cacheFolder)
    , m_userAgent(userAgent)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (!m_reply)
            return;
        QNetworkReply* reply = m_reply;
        // abort() emits finished at once, and onFinished() would then report a second failure.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        // Divided as a double: 1500 ms reads "1.5 s", not "1 s".
        failed(QStringLiteral("did not answer within %1 s").arg(m_timeoutMs / 1000.0));
    });
}

void TileProviderRepository::load()
{
    if (m_loaded || m_failed || m_reply || m_address.isEmpty())
        return;
    const QString kept = m_cacheFolder + QLatin1Char('/') + fileName;
    QFile file(kept);
    // A usable kept file ends the matter without a request, whatever its age; an unusable one
    // falls through to the download.
    if (!m_cacheFolder.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QList<MapType::Definition> definitions = parse(file.readAll(), baseAddress());
        if (anyUsable(definitions)) {
            deliver(definitions);
            return;
        }
    }
    const QString scheme = m_address.scheme();
    if (!m_address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        failed(QStringLiteral("is no http(s) address"));
        return;
    }
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    // Only the path is extended: "/tiles" becomes "/tiles/maptypes.json", while a query in the
    // address is sent along.
    QUrl url = m_address;
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + fileName);
    QNetworkRequest request(url);
    if (!m_userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::finished, this, [this, reply = m_reply.data()] { onFinished(reply); });
    // For the whole answer, not for each silence: a trickling one is cut too.
    m_deadline.start(m_timeoutMs);
}

void TileProviderRepository::onFinished(QNetworkReply* reply)
{
    m_deadline.stop();
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 means that no HTTP answer arrived; the error text is then logged in place of a
    // number.
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        failed(status != 0 ? QStringLiteral("not available, status %1").arg(status)
                           : QStringLiteral("not available (%1)").arg(reply->errorString()));
        return;
    }
    const QByteArray data = reply->readAll();
    const QList<MapType::Definition> definitions = parse(data, baseAddress());
    if (!anyUsable(definitions)) {
        failed(QStringLiteral("the definition file is not readable"));
        return;
    }
    // Reached only by a usable answer, so a broken one does not replace a good copy. The bytes are
    // kept as received and parsed again by a later load().
    if (!m_cacheFolder.isEmpty() && QDir().mkpath(m_cacheFolder)) {
        // QSaveFile writes aside and replaces the file on commit(); after a short write the
        // earlier copy stays. Failing to keep it does not stop the delivery.
        QSaveFile file(m_cacheFolder + QLatin1Char('/') + fileName);
        if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size())
            file.commit();
    }
    deliver(definitions);
}

// Once per repository: a broken one is not asked again, so neither the
// server nor the log sees it at every frame.
void TileProviderRepository::failed(const QString& reason)
{
    m_failed = true;
    qWarning().noquote() << "Map tile providers at" << m_address.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)
                         << reason + QStringLiteral(": using the built-in ones");
    m_builtIn = true;
    // Nothing from the repository, so deliver() fills the list from its first place on.
    deliver({});
}

void TileProviderRepository::deliver(QList<MapType::Definition> definitions)
{
    const QList<MapType::Definition> builtIn = builtInDefinitions();
    // Fills up by position: with 3 types given and 5 built in, the built-in ones at indexes 3 and
    // 4 are appended. Types already given are not replaced, even those without an address.
    for (qsizetype i = definitions.size(); i < builtIn.size(); ++i)
        definitions.append(builtIn[i]);
    // Set before the signal, so a slot that calls load() again returns at once.
    m_loaded = true;
    emit loaded(definitions);
}

QList<MapType::Definition> TileProviderRepository::builtInDefinitions()
{
    QFile file(QStringLiteral(":/osm/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Parsed without a base, so a relative address in the built-in file comes out empty.
    QList<MapType::Definition> definitions = parse(file.readAll());
    if (s_builtInHostOverride.isValid()) {
        QString folder = s_builtInHostOverride.toString();
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        for (MapType::Definition& d : definitions) {
            d.urlTemplate = overridden(d.urlTemplate, folder);
            d.highDpiUrlTemplate = overridden(d.highDpiUrlTemplate, folder);
        }
    }
    return definitions;
}

// Takes effect the next time built-in definitions are read; lists already delivered keep their
// addresses.
void TileProviderRepository::setBuiltInHostOverride(const QUrl& folder)
{
    s_builtInHostOverride = folder;
}

QString TileProviderRepository::baseAddress() const
{
    // Tile paths are appended to this text, so a query or fragment would end up in the middle of
    // the address.
    QString base = m_address.toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

// Broken JSON or a missing "types" array gives an empty list rather than an error, which callers
// detect with anyUsable().
QList<MapType::Definition> TileProviderRepository::parse(const QByteArray& json, const QString& base)
{
    QList<MapType::Definition> out;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonArray types = document.object().value(QLatin1String("types")).toArray();
    const QMetaEnum styles = QMetaEnum::fromType<MapType::MapStyle>();
    // A relative address lies under the repository; joined as text, as a URL
    // would escape the "%" of %z/%x/%y.
    auto httpOnly = [&base](const QString& given) {
        // "day/%z/%x/%y.png" is relative and gets the base in front. One starting with "/" does
        // not, and having no scheme it comes out empty.
        const bool relative = !given.isEmpty() && !given.contains(QLatin1String("://")) && !given.startsWith(QLatin1Char('/'))
                              && !base.isEmpty();
        const QString text = relative ? base + given : given;
        const QUrl url(text);
        const QString scheme = url.scheme();
        // The QUrl serves only for the check; the text is returned, with its placeholders
        // untouched.
        return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) ? text : QString();
    };
    for (const QJsonValue& value : types) {
        if (out.size() == typeCount)
            break;
        const QJsonObject o = value.toObject();
        MapType::Definition d;
        bool ok = false;
        // An unknown or missing style name leaves ok false, and the type is shown as a street map.
        const int style = styles.keyToValue(o.value(QLatin1String("style")).toString().toLatin1().constData(), &ok);
        d.style = ok ? MapType::MapStyle(style) : MapType::StreetMap;
        d.name = o.value(QLatin1String("name")).toString();
        d.description = o.value(QLatin1String("description")).toString();
        d.night = o.value(QLatin1String("night")).toBool();
        d.urlTemplate = httpOnly(o.value(QLatin1String("url")).toString());
        d.highDpiUrlTemplate = httpOnly(o.value(QLatin1String("urlHighDpi")).toString());
        d.copyright = o.value(QLatin1String("copyright")).toString();
        // A missing level gives 19, 30 is cut to 22 and -1 raised to 0.
        d.maximumZoomLevel = std::clamp(o.value(QLatin1String("maximumZoomLevel")).toInt(19), 0, 22);
        // Added even without an address: leaving it out would shift the types after it, and
        // deliver() fills up by position.
        out.append(d);
    }
    return out;
}
