#pragma once

#include "location/maptype.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkReply;

// The definitions of the theme map types: the file "maptypes.json" of the
// repository address, kept under the cache folder's "providers" for the run.
//
// {"types": [{"name": "...", "description": "...", "style": "StreetMap",
//             "night": false, "url": "https://host/%z/%x/%y.png" (or relative
//             to the repository: "street/%z/%x/%y.png"),
//             "urlHighDpi": "...", "copyright": "...", "maximumZoomLevel": 19}]}
class TileProviderRepository : public QObject
{
    Q_OBJECT

public:
    static constexpr int typeCount = 7;
    static const QString fileName;

    TileProviderRepository(const QUrl& address, const QString& cacheFolder, const QByteArray& userAgent,
                           QObject* parent = nullptr);

    // Reads the kept copy, or else downloads the file once.
    void load();
    bool isLoaded() const { return m_loaded; }

    // Fewer than typeCount when the file names fewer; entries without a
    // usable http(s) address have an empty template.
    // base: the repository folder, ending with "/", for relative addresses.
    static QList<MapType::Definition> parse(const QByteArray& json, const QString& base = QString());

signals:
    void loaded(const QList<MapType::Definition>& definitions);

private:
    void onFinished(QNetworkReply* reply);
    void failed(const QString& reason);
    QString baseAddress() const;

    QUrl m_address;
    QString m_cacheFolder;
    QByteArray m_userAgent;
    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    bool m_loaded = false;
    bool m_failed = false;
};
