#pragma once

#include "location/maptype.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

// The definitions of the theme map types: the file "maptypes.json" of the
// repository address, kept under the cache folder's "providers" for the run.
// A repository that cannot be used (an error, garbage, no answer in time)
// gives way to the built-in definitions (":/osm/maptypes.json").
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
    static constexpr int defaultTimeoutMs = 15000;
    static const QString fileName;

    // An empty address: no repository and no built-in definitions either,
    // so that nothing is asked of any tile source.
    TileProviderRepository(const QUrl& address, const QString& cacheFolder, const QByteArray& userAgent,
                           QObject* parent = nullptr);

    // Reads the kept copy, or else downloads the file once.
    void load();
    bool isLoaded() const { return m_loaded; }
    bool usesBuiltIn() const { return m_builtIn; }
    // The whole download, answer included, must end within this time.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // Fewer than typeCount when the file names fewer; entries without a
    // usable http(s) address have an empty template.
    // base: the repository folder, ending with "/", for relative addresses.
    static QList<MapType::Definition> parse(const QByteArray& json, const QString& base = QString());
    static QList<MapType::Definition> builtInDefinitions();
    // Tests only: the built-in tile addresses lead to this folder, followed
    // by their own host and path, so that nothing leaves the machine.
    static void setBuiltInHostOverride(const QUrl& folder);

signals:
    void loaded(const QList<MapType::Definition>& definitions);

private:
    void onFinished(QNetworkReply* reply);
    void failed(const QString& reason);
    // The file's types, the missing ones taken from the built-in list.
    void deliver(QList<MapType::Definition> definitions);
    QString baseAddress() const;

    QUrl m_address;
    QString m_cacheFolder;
    QByteArray m_userAgent;
    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    int m_timeoutMs = defaultTimeoutMs;
    bool m_loaded = false;
    bool m_failed = false;
    bool m_builtIn = false;
};
