#pragma once

#include <QElapsedTimer>
#include <QGeoCoordinate>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

class Database;
class Point;
class QNetworkReply;
class Segment;

// The oceanic organised tracks (NAT, PACOTS) as TRACK segments of the
// store: fetched from the track service and imported on the GUI thread in
// slices of about 5 ms, or added from the built-in tables by an import.
// A fetched set replaces every TRACK segment in one locked step.
class Tracks : public QNetworkAccessManager
{
    Q_OBJECT
    Q_PROPERTY(bool updating READ updating WRITE setUpdating NOTIFY updated)
    Q_PROPERTY(QString log READ log WRITE setLog NOTIFY updated)

public:
    enum Kind {
        NAT = 1,
        PACOTS = 2,
    };

    // Real track lists are some KB: a longer answer is stopped.
    static constexpr qint64 MaxAnswerBytes = 4 << 20;

    explicit Tracks(Database* database);
    ~Tracks() override;

    bool updating() const { return m_updating; }
    void setUpdating(bool updating);
    QString log() const { return m_log; }
    void setLog(const QString& log);

    // The address of the track list: the setting "database/tracksUrl"
    // followed by "/track".
    static QUrl serviceUrl();

    Q_INVOKABLE void update();
    // The extra fix and the built-in tracks, indexed and added at once:
    // no timer, no request, so an import's thread may call it.
    Q_INVOKABLE void defaults();

    // The built-in tracks of a kind, each its identifier then its point names.
    static QList<QStringList> predefinedTracks(int kind);

    static QString kindName(int kind);
    // A coordinate of the ARINC ("26N170W") or NAT ("5530/30") form of a
    // point name; invalid for any other name.
    static QGeoCoordinate parseCoordinate(const QString& name);
    // The code a fix at a NAT position has ("5620N", "H5530").
    static QString natCode(const QGeoCoordinate& coordinate);
    // The ARINC 424 code of a whole-degree position ("3050N", "26N70").
    static QString arincCode(const QGeoCoordinate& coordinate);

    static QString textBetween(const QString& text, const QString& start, const QString& end);
    static QStringList readLines(QString* text);

signals:
    void updated();

private slots:
    void loadFile(const QString& url);
    void received(QNetworkReply* reply);
    void importNext();

private:
    void addPredefinedNat();
    void addPredefinedPacots();
    void addPredefinedAusots();
    void parse(const QString& text);
    void reset();
    // Ends a running import whose store changed under it, tracks untouched.
    void abandon();
    void indexPoint(Point* point);
    void addTrack(int kind, const QStringList& names);
    Point* resolve(int kind, const QString& name) const;
    void clearIndexes();

    Database* m_database = nullptr;
    const QStringList m_oceanicRegions;
    bool m_updating = false;
    QString m_log;
    QTimer m_importTimer;
    QJsonArray m_tracks;
    qint64 m_trackCursor = 0;
    int m_pointCursor = 0;
    QHash<QString, Point*> m_codeIndex;
    QHash<QString, Point*> m_nameIndex;
    QList<Segment*> m_pending;
    // The store's revision when the list was parsed; the import applies
    // only to that state of the store.
    quint64 m_revision = 0;
};
