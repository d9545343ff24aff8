#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class Flightplan;
class QNetworkReply;
class TranslationManager;

// The information panel's pages: points (airports with their live METAR),
// waypoints, procedures, segments, runways and the quick tips. Follows
// panel links ("TYPE>UID>section>scroll") and keeps a back and forward
// history with the scroll position of each page.
class InfoManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString html READ html WRITE setHtml NOTIFY updated)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY updated)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY updated)

public:
    InfoManager(Flightplan* flightplan, TranslationManager* translationManager);

    QString html() const { return m_html; }
    void setHtml(const QString& html);

    // Native only: the METAR transfer timeout, and what opens a web address.
    void setTransferTimeout(int milliseconds) { m_transferTimeout = milliseconds; }
    void setUrlOpener(std::function<void(const QUrl&)> opener) { m_openUrl = std::move(opener); }
    QString currentLink() const { return m_link; }
    QStringList previousLinks() const { return m_previous; }
    QStringList nextLinks() const { return m_next; }
    bool metarPending() const { return !m_pendingReply.isNull(); }

    // A code that may go into the METAR address: ASCII letters and digits
    // only, after trimming and upper-casing; empty when it may not.
    static QString metarCode(const QString& code);
    // The link with the scroll position in its fourth field.
    static QString withScroll(const QString& link, float scroll);

signals:
    void clear();
    void updated();
    void pointLinkActivated(const QString& uid);
    void displayProcedure(const QString& uid);

public slots:
    void showTip(int n = -1);
    void showPointInfo(const QString& uid, const QString& section = QString(), bool push = true, bool restore = false,
                       float scroll = 0);
    void showWaypointInfo(const QString& uid, const QString& section = QString(), bool push = true,
                          bool restore = false, float scroll = 0);
    void showProcedureInfo(const QString& uid, const QString& section = QString(), bool push = true,
                           bool restore = false, float scroll = 0);
    void showSegmentInfo(const QString& uid, const QString& section = QString(), bool push = true,
                         bool restore = false, float scroll = 0);
    void showRunwayInfo(const QString& uid, const QString& section = QString(), bool push = true,
                        bool restore = false, float scroll = 0);
    void linkTo(const QString& link, bool push = true, bool restore = false);
    void setPrevious();
    void setNext();
    bool hasPrevious() const { return !m_previous.isEmpty(); }
    bool hasNext() const { return !m_next.isEmpty(); }
    void saveCurrentPosition(float position) { m_savedScroll = position; }
    float recallPosition() const { return m_recallScroll; }

private:
    // Clear, the page's link into the history, the log line.
    void startPage(const char* type, const char* what, const QString& uid, const QString& section, bool push,
                   bool restore, float scroll);
    void record(const QString& link, bool push, bool restore, float scroll);
    void showPage(const QString& html);
    // The point or airport page; false when the point is gone.
    bool buildPointPage(const QString& uid, const QString& section, const QString& metar);
    void requestMetar(const QString& uid, const QString& code, const QString& section);
    void metarArrived(QNetworkReply* reply, const QString& uid, const QString& code, const QString& section);
    void showMetar(const QString& uid, const QString& section, const QString& text);
    void abortMetar();
    // Moves the current link onto one list and shows the last entry of the other.
    void step(QStringList* from, QStringList* to, const char* popped, const char* pushed);

    QNetworkAccessManager m_networkManager;
    QPointer<QNetworkReply> m_pendingReply;
    Flightplan* m_flightplan;
    TranslationManager* m_translationManager;
    QString m_link;
    float m_savedScroll = 0;
    float m_recallScroll = 0;
    QString m_html;
    QStringList m_previous;
    QStringList m_next;
    int m_transferTimeout = 15000;
    // A METAR is one line: a longer answer than this is stopped.
    static constexpr qint64 MaxMetarBytes = 16 << 10;
    std::function<void(const QUrl&)> m_openUrl;
};
