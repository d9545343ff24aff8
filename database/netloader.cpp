/*
 * Fetches the database file and hands it to the store, one download at a time. loadAsync() opens
 * the temporary file and starts the request, take() adds each chunk to the memory copy and to the
 * file, and received() judges the whole body, commits the file and starts the store's load.
 * loaded() then reports the result. Once started() is out, success and failure both end in
 * finish(), which clears the state and emits done().
 */
#include "database/netloader.h"

#include "database/database.h"
#include "utility/settings.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

namespace {

constexpr int TransferTimeout = 30000;

QString errorName(QNetworkReply::NetworkError error)
{
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

} // namespace

NetLoader::NetLoader(Database* database)
    : QNetworkAccessManager(nullptr)
{
    if (database == nullptr)
        qFatal("Cannot create NetLoader object with NULL pointers!");
    m_database = database;
    connect(this, &QNetworkAccessManager::finished, this, &NetLoader::received);
    // A reply is deleted after its finished signal, so m_reply is only borrowed and has to be
    // cleared in received().
    setAutoDeleteReplies(true);
    // A stalled server would otherwise keep the download open for ever;
    // settable per object, so that a test need not wait 30 s.
    setTransferTimeout(TransferTimeout);
}

NetLoader::~NetLoader() = default;

QUrl NetLoader::url() const
{
    // The two parts are joined as plain text; no separator is put between them.
    return QUrl(Settings::getString(QStringLiteral("database/serverUrl")) + m_database->fileName());
}

void NetLoader::loadAsync()
{
    // One temporary file and one listening connection: one download at a time.
    if (m_reply != nullptr || m_listening) {
        qWarning() << "A database download is already under way";
        return;
    }
    const QUrl address = url();
    qInfo() << "Start downloading database from" << address.toString();

    const QString path = m_database->filePath();
    // QSaveFile creates its temporary file in this directory but does not create the directory
    // itself.
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_file = std::make_unique<QSaveFile>(path);
    m_body.clear();
    m_writeFailed = false;
    // Unbuffered: a full disk shows at the write that fills it.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qWarning() << "Cannot write database file" << path << ":" << m_file->errorString();
        emit started();
        fail(tr("ERROR: cannot write databasefile"));
        return;
    }

    QNetworkRequest request(address);
    request.setTransferTimeout(transferTimeout());
    m_reply = get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &NetLoader::downloading);
    // The reply is captured by value, so that take() can tell a signal of an earlier reply from
    // one of the current download.
    connect(m_reply, &QNetworkReply::readyRead, this, [this, reply = m_reply] { take(reply); });
    m_listening = connect(m_database, &Database::loaded, this, &NetLoader::loaded);
    emit started();
}

void NetLoader::downloading(qlonglong received, qlonglong total)
{
    // The total is -1 when the server sends no length; then megabytes are shown. With a total,
    // 5242880 of 20971520 bytes gives 25%, rounded down.
    if (total > 0) {
        const qint64 percent = qint64(received) * 100 / qint64(total);
        emit progress(tr("Downloading database:") + QStringLiteral(" ") + QString::number(percent) + QStringLiteral("%"));
    } else {
        emit progress(tr("Downloading database: %1 MB").arg(double(received) / 1048576.0, 0, 'f', 1));
    }
    qInfo() << "Downloading database" << received << total;
}

void NetLoader::take(QNetworkReply* reply)
{
    if (reply != m_reply || !reply->isOpen())
        return;
    const QByteArray chunk = reply->readAll();
    m_body += chunk;
    if (m_writeFailed || chunk.isEmpty())
        return;
    if (m_file->write(chunk) != chunk.size()) {
        qWarning() << "Cannot write database file" << m_file->fileName() << ":" << m_file->errorString();
        // Set before abort(), which can run received() before it returns: that must find the flag,
        // and it drops m_file, so nothing after the abort may use the file.
        m_writeFailed = true;
        reply->abort();
    }
}

void NetLoader::received(QNetworkReply* reply)
{
    if (reply != m_reply)
        return;
    // Fetches bytes not yet announced by readyRead. It has to come before m_reply is cleared,
    // since take() ignores any other reply.
    take(reply);
    m_reply = nullptr;
    int code = reply->error();
    qInfo() << "Download finished" << errorName(reply->error()) << m_body.size();

    if (m_writeFailed) {
        fail(tr("ERROR: cannot write databasefile"));
        return;
    }
    // A short body outranks the network error: a connection lost after 2 MB is shown with this
    // code, and its own error name appears only in the log line above.
    if (m_body.size() < MinimumSize)
        code = QNetworkReply::ContentNotFoundError;
    if (code != QNetworkReply::NoError) {
        fail(tr("ERROR: cannot download database") + QStringLiteral(" (code=") + QString::number(code)
             + QStringLiteral(")"));
        return;
    }

    emit progress(tr("Writing database file..."));
    // Judged before it replaces anything: a captive page, another version.
    if (!Database::isDatabaseFile(m_body)) {
        qWarning() << "Downloaded file is not a database file of this version";
        fail(tr("ERROR: cannot load database file!"));
        return;
    }
    if (!m_file->commit()) {
        qWarning() << "Cannot write database file" << m_file->fileName() << ":" << m_file->errorString();
        fail(tr("ERROR: cannot write databasefile"));
        return;
    }
    qInfo() << "File written to" << m_file->fileName();
    m_file.reset();
    m_body.clear();
    emit progress(tr("Loading database..."));
    // m_listening stays connected during the load, so a second loadAsync() is turned away until
    // loaded() has run.
    m_database->loadAsync();
}

void NetLoader::loaded(bool ok)
{
    qInfo() << "Netloader DB async load finished with success" << ok;
    emit progress(ok ? tr("Database successfully downloaded!") : tr("ERROR: cannot load database file!"));
    finish();
}

void NetLoader::fail(const QString& text)
{
    emit progress(text);
    finish();
}

void NetLoader::finish()
{
    disconnect(m_listening);
    m_listening = {};
    // An uncommitted temporary file goes with its object.
    m_file.reset();
    m_body.clear();
    m_reply = nullptr;
    // Emitted last, with the state already cleared, so that a slot may start the next download at
    // once.
    emit done();
}
