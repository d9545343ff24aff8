#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

#include <memory>

class Database;
class QNetworkReply;
class QSaveFile;

// Downloads the prepared database file of this version from the database
// server and has the store load it. The body goes to a temporary file
// beside the database file as it arrives; only a complete body that is a
// database file of this version replaces the old file, in one step, so a
// failed download never costs the working database.
class NetLoader : public QNetworkAccessManager
{
    Q_OBJECT

public:
    // A shorter body is no database (an error page, a cut transfer).
    static constexpr qint64 MinimumSize = 10485760;

    explicit NetLoader(Database* database);
    ~NetLoader() override;

    // The setting "database/serverUrl" followed by the file's name.
    QUrl url() const;

    Q_INVOKABLE void loadAsync();

signals:
    void started();
    void progress(const QString& text);
    void done();

private slots:
    void downloading(qlonglong received, qlonglong total);
    void received(QNetworkReply* reply);
    void loaded(bool ok);

private:
    // Takes what the reply has brought so far into the body and the file.
    void take(QNetworkReply* reply);
    // Ends the download with its last text: nothing written, no more listening.
    void fail(const QString& text);
    void finish();

    Database* m_database = nullptr;
    QNetworkReply* m_reply = nullptr;
    std::unique_ptr<QSaveFile> m_file;
    QByteArray m_body;
    bool m_writeFailed = false;
    QMetaObject::Connection m_listening;
};
