// The exporter's network side: the two networks' flight-plan pages and the
// upload of a plan bundle to the share service.
#include "flightplan/exporter.h"

#include "flightplan/flightplan.h"
#include "flightplan/general.h"
#include "flightplan/printmanager.h"
#include "utility/settings.h"
#include "utility/templating.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QUrl>

#include <QtDebug>

#include <memory>

namespace {

// Property of a reply that holds the share address belonging to it; share writes it and
// onShareFinished reads it.
const char shareAddressProperty[] = "navquillShareAddress";
const QString shareFilesName = QStringLiteral("navquillShareFiles");

// The files of one upload, removed with it.
class ShareFiles : public QObject
{
public:
    // The class has no Q_OBJECT, so it cannot be looked up by its type; onShareFinished finds it
    // among the children of the reply by this name.
    ShareFiles() { setObjectName(shareFilesName); }
    QTemporaryDir dir;
};

QString baseAddress(const QString& key)
{
    QString base = Settings::getString(key).trimmed();
    // Callers append paths that begin with a slash, so the base must not end in one: "base//"
    // becomes "base", and an empty setting stays empty.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // QHostAddress parses numeric addresses and does not resolve names, which is why localhost is
    // compared as text before. Another host name gives a null address and counts as not loopback.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The token travels only encrypted, or to this machine.
bool acceptableShareAddress(const QUrl& url)
{
    // An empty setting, or one without a host part, is refused here.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && isLoopbackHost(url.host());
}

// Builds one field of the upload form. Without a file name the part is a plain field, such as slug
// or debug; the name and file name go between the quotes as they are given.
QHttpPart formPart(const QString& name, const QByteArray& body, const QString& fileName = QString(),
                   const QByteArray& contentType = QByteArray())
{
    QString disposition = QStringLiteral("form-data; name=\"%1\"").arg(name);
    if (!fileName.isEmpty())
        disposition += QStringLiteral("; filename=\"%1\"").arg(fileName);
    QHttpPart part;
    part.setRawHeader("Content-Disposition", disposition.toUtf8());
    if (!contentType.isEmpty())
        part.setRawHeader("Content-Type", contentType);
    part.setBody(body);
    return part;
}

// An address as the browser gets it, for a link of the share page.
QString pageLink(const QString& address)
{
    // The tolerant parse repairs characters a URL may not hold, such as spaces, and the result is
    // plain ASCII with percent escapes.
    return QUrl(address, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
}

// A rendering that may not go out empty: a failure is a warning naming the template.
bool renderTemplate(const Flightplan* plan, const QString& name, const QVariantHash& variables, QString* text)
{
    bool rendered = false;
    QString why;
    *text = Templating::render(plan, name, variables, &rendered, &why);
    if (!rendered)
        qWarning() << "Cannot render the template" << name << why;
    return rendered;
}

} // namespace

// Works in two renderings: the short route comes first and is then a variable of the link
// template, whose text goes into the query as Base64. The && skips the second when the first
// fails. An address is returned even then, so a caller has to look at ok before using it.
QString Exporter::ivaoAddress(bool* ok) const
{
    QString route;
    QString text;
    const bool rendered = renderTemplate(m_flightplan, QStringLiteral("short.txt"), {}, &route)
                          && renderTemplate(m_flightplan, QStringLiteral("ivao.link"),
                                            {{QStringLiteral("route"), route}}, &text);
    if (ok != nullptr)
        *ok = rendered;
    return baseAddress(QStringLiteral("exporter/ivaoUrl")) + QStringLiteral("/flight-plans/create?flightPlan=")
           + QString::fromLatin1(text.toLocal8Bit().toBase64());
}

QString Exporter::vatsimAddress(bool* ok) const
{
    QString text;
    const bool rendered = renderTemplate(m_flightplan, QStringLiteral("vatsim.link"), {}, &text);
    if (ok != nullptr)
        *ok = rendered;
    // The template delivers the whole query string, so nothing is encoded here; the callers parse
    // the address with QUrl afterwards.
    return baseAddress(QStringLiteral("exporter/vatsimUrl")) + QStringLiteral("/pilots/flightplan?") + text;
}

bool Exporter::ivao()
{
    qInfo() << "Will copy generate IVAO link";
    bool ok = false;
    const QString address = ivaoAddress(&ok);
    // Checked before the browser opens, so a failed template opens no page and emits no done.
    if (!ok)
        return fail(tr("The IVAO page could not be prepared"), QString());
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
    qInfo() << "IVAO link generated" << address;
    emit done(IVAO, QStringLiteral("IVAO"));
    return true;
}

bool Exporter::vatsim()
{
    qInfo() << "Will copy generate VATSIM link";
    bool ok = false;
    const QString address = vatsimAddress(&ok);
    if (!ok)
        return fail(tr("The VATSIM page could not be prepared"), QString());
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
    qInfo() << "VATSIM link generated" << address;
    emit done(VATSIM, QStringLiteral("VATSIM"));
    return true;
}

QNetworkAccessManager* Exporter::network()
{
    // Created at the first upload and reused. Its finished signal leads to onShareFinished, which
    // treats each reply as a plan upload, so other requests need a manager of their own.
    if (m_network == nullptr) {
        m_network = new QNetworkAccessManager(this);
        // The reply is deleted after its finished signal was handled, and takes its children, the
        // form among them, along.
        m_network->setAutoDeleteReplies(true);
        connect(m_network, &QNetworkAccessManager::finished, this, &Exporter::onShareFinished);
    }
    return m_network;
}

// Prepares the whole bundle in memory and posts it as the last step, so a failure on the way sends
// nothing. The unique_ptrs free the form and the temporary folder on those early returns. True
// means handed to the network; the outcome arrives later through done.
bool Exporter::share(const QString& mapImagePath, bool debug)
{
    const QString base = baseAddress(QStringLiteral("exporter/shareUrl"));
    if (!acceptableShareAddress(QUrl(base))) {
        qWarning() << "Share refused: the share service must be reached over https" << base;
        return fail(tr("The share service must be reached over https"), base);
    }
    General* general = m_flightplan->general();
    if (m_flightplan->empty() || general->fileName().isEmpty()) {
        qWarning() << "Share refused: the flight plan is empty";
        return fail(tr("The flight plan is empty"), QString());
    }

    const QString fileName = safeFileName(general->fileName());
    // The slug has the time down to the second and then the file name: a plan ABCD shared at
    // 14:30:05 ends in "143005/ABCD". It and m_shareBase are set before the address of this upload
    // is asked for.
    m_slug = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd/HHmmss")) + QLatin1Char('/') + fileName;
    m_shareBase = base;
    const QString address = fileNameFor(SharedLink);
    qInfo() << "Sharing" << address;

    auto form = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    form->append(formPart(QStringLiteral("header"), Settings::getString(QStringLiteral("exporter/shareToken")).toLatin1()));
    form->append(formPart(QStringLiteral("debug"), debug ? QByteArrayLiteral("true") : QByteArrayLiteral("false")));
    form->append(formPart(QStringLiteral("slug"), m_slug.toLocal8Bit()));
    form->append(formPart(QStringLiteral("fpxml"), m_flightplan->toXml().toUtf8(), fileName + QStringLiteral(".fpxml"),
                          "application/xml"));
    QStringList entries;
    // Relies on the order of the enum: FMSv11 is 0 and OFP is 19, so twenty text formats go out,
    // and PDF, the next value, follows as its own part. A format added between them joins the
    // upload but shifts the numbers after it.
    for (int format = FMSv11; format <= OFP; ++format) {
        QString text;
        if (!renderTemplate(m_flightplan, templateFile(format), {}, &text))
            return fail(tr("The export template could not be rendered (%1)").arg(templateFile(format)), QString());
        // The format key serves as a folder, which keeps formats with equal file names apart. The
        // same entries are given to the share page, so its list matches the uploaded parts.
        const QString entry = formatKey(format) + QLatin1Char('/') + fileNameFor(format);
        entries << entry;
        form->append(formPart(QStringLiteral("flightplans[%1]").arg(entry), encodedExport(format, text)));
    }

    bool ivaoOk = false;
    bool vatsimOk = false;
    const QVariantHash variables{{QStringLiteral("url"), address},
                                 {QStringLiteral("formats"), entries},
                                 {QStringLiteral("ivao"), pageLink(ivaoAddress(&ivaoOk))},
                                 {QStringLiteral("vatsim"), pageLink(vatsimAddress(&vatsimOk))},
                                 {QStringLiteral("filename"), fileName}};
    QString page;
    // The flags were filled while the variables were built; testing them first keeps a page with
    // an unrendered link from being made.
    if (!ivaoOk || !vatsimOk || !renderTemplate(m_flightplan, QStringLiteral("share.html"), variables, &page))
        return fail(tr("The share page could not be prepared"), QString());
    form->append(formPart(QStringLiteral("index"), page.toUtf8(), QStringLiteral("index.html"), "text/html"));

    QFile map(mapImagePath);
    if (!map.open(QIODevice::ReadOnly)) {
        qWarning() << "Cannot open map file" << mapImagePath;
        return fail(map.errorString(), mapImagePath);
    }
    form->append(formPart(QStringLiteral("map"), map.readAll(), QStringLiteral("map.jpg"), "image/jpeg"));

    auto files = std::make_unique<ShareFiles>();
    const QString pdfPath = files->dir.path() + QLatin1Char('/') + fileNameFor(PDF);
    // Declared after files, so it is destroyed first: the file is closed before the temporary
    // folder is removed, which Windows requires.
    QFile briefing(pdfPath);
    // Only a briefing written whole goes out.
    QString why;
    const auto written = [&]() {
        if (!files->dir.isValid()) {
            why = files->dir.errorString();
            return false;
        }
        if (!PrintManager::exportToPdf(pdfPath, &why))
            return false;
        if (!briefing.open(QIODevice::ReadOnly)) {
            why = briefing.errorString();
            return false;
        }
        return true;
    };
    if (!written()) {
        qWarning() << "Cannot open PDF file" << pdfPath << why;
        return fail(why, pdfPath);
    }
    form->append(formPart(QStringLiteral("pdf"), briefing.readAll(), fileName + QStringLiteral(".pdf"),
                          "application/pdf"));

    // The post runs asynchronously and reads from the form, so the form must outlive this method.
    // It is released to the reply only after post returned one; before that the unique_ptr still
    // owns it.
    QNetworkReply* reply = network()->post(QNetworkRequest(QUrl(base + QStringLiteral("/post.php"))), form.get());
    form.release()->setParent(reply);
    files.release()->setParent(reply);
    // Kept on the reply because a second share may overwrite m_slug and m_shareBase while this
    // upload is still running.
    reply->setProperty(shareAddressProperty, address);
    return true;
}

void Exporter::onShareFinished(QNetworkReply* reply)
{
    const QNetworkReply::NetworkError error = reply->error();
    const QByteArray body = reply->readAll();
    const QString errorName = QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
    qInfo() << "Upload finished" << errorName << body.size();
    // The briefing's folder goes with its upload, whatever the answer.
    delete reply->findChild<QObject*>(shareFilesName, Qt::FindDirectChildrenOnly);

    const QString failed = tr("to link failed for some reason...");
    if (error != QNetworkReply::NoError) {
        qWarning() << "Cannot upload flight plan" << errorName << reply->errorString();
        emit done(SharedLink, failed);
        return;
    }
    // An upload counts as accepted only when the answer is empty; text in the body is taken as an
    // error message, of which at most 1024 bytes are logged.
    if (!body.isEmpty()) {
        qWarning() << "Upload error" << body.left(1024);
        emit done(SharedLink, failed);
        return;
    }
    const QString address = reply->property(shareAddressProperty).toString();
    QDesktopServices::openUrl(QUrl(address));
    emit done(SharedLink, address);
}
