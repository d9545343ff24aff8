/*
 * Turns panel links into HTML pages and moves through their history. linkTo splits a link and
 * looks its item up, then a show method announces the change with clear, records the link, stores
 * the HTML and emits updated. An airport page is first shown without its METAR and built again
 * once the answer, or the reason for its absence, is known. Steps back and forward take the same
 * path with restore set, so that record leaves both history lists to step.
 */
#include "presentation/infomanager.h"

#include "database/database.h"
#include "flightplan/flightplan.h"
#include "flightplan/waypoint.h"
#include "items/airport.h"
#include "items/point.h"
#include "items/procedure.h"
#include "items/runway.h"
#include "items/segment.h"
#include "utility/networklimit.h"
#include "utility/richtext.h"
#include "utility/settings.h"
#include "utility/translationmanager.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>

InfoManager::InfoManager(Flightplan* flightplan, TranslationManager* translationManager)
    : m_flightplan(flightplan)
    , m_translationManager(translationManager)
    , m_openUrl([](const QUrl& url) { QDesktopServices::openUrl(url); })
{
    if (!flightplan || !translationManager)
        qFatal("Cannot create InfoManager object with NULL pointers!");
    // Finished replies are deleted by the manager, so no handler here calls deleteLater.
    m_networkManager.setAutoDeleteReplies(true);
    // First of all connections to clear: a reply for a page left never arrives.
    connect(this, &InfoManager::clear, this, &InfoManager::abortMetar);
}

void InfoManager::setHtml(const QString& html)
{
    if (m_html == html)
        return;
    m_html = html;
    emit updated();
}

// Pads short links with empty fields: "POINT>X" at 12.5 becomes "POINT>X>>12.5". A fourth field
// already there is replaced, so a link can be saved repeatedly without growing.
QString InfoManager::withScroll(const QString& link, float scroll)
{
    QStringList fields = link.split(QLatin1Char('>'));
    while (fields.size() < 4)
        fields.append(QString());
    fields[3] = QString::number(scroll, 'g', 6);
    return fields.join(QLatin1Char('>'));
}

QString InfoManager::metarCode(const QString& code)
{
    const QString cleaned = code.trimmed().toUpper();
    if (cleaned.isEmpty())
        return QString();
    // Explicit ranges, because QChar's own letter test also accepts other alphabets. " eddf "
    // passes as "EDDF", while "ED/F" gives an empty string.
    for (const QChar c : cleaned) {
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return QString();
    }
    return cleaned;
}

void InfoManager::linkTo(const QString& link, bool push, bool restore)
{
    qInfo() << "Detail manager link to" << link;
    // Web addresses go to the opener and touch neither the page nor the history.
    if (link.startsWith(QLatin1String("http"))) {
        m_openUrl(QUrl(link));
        return;
    }
    const QStringList fields = link.split(QLatin1Char('>'));
    if (fields.size() < 2)
        return;
    const QString type = fields.at(0);
    const QString uid = fields.at(1);
    // Sections and scroll positions are optional: value() gives an empty string for a missing
    // field, which then fails toFloat and leaves the scroll at 0.
    const QString section = fields.value(2);
    bool ok = false;
    float scroll = fields.value(3).toFloat(&ok);
    if (!ok)
        scroll = 0;

    if (type == QLatin1String("POINT")) {
        if (const Point* point = Database::point(uid, false))
            showPointInfo(point->uid(), section, push, restore, scroll);
    } else if (type == QLatin1String("WAYPOINT")) {
        if (const Point* point = Database::point(uid, false))
            showWaypointInfo(point->uid(), section, push, restore, scroll);
    } else if (type == QLatin1String("SEGMENT")) {
        if (const Segment* segment = Database::segment(uid, false))
            showSegmentInfo(segment->uid(), section, push, restore, scroll);
    } else if (type == QLatin1String("RUNWAY")) {
        if (const Runway* runway = Database::runway(uid))
            showRunwayInfo(runway->uid(), section, push, restore, scroll);
    } else if (type == QLatin1String("PROCEDURE")) {
        if (const Procedure* procedure = Database::procedure(uid, false))
            showProcedureInfo(procedure->uid(), section, push, restore, scroll);
    } else if (type == QLatin1String("SELECT")) {
        // Only a signal goes out: the page shown and its history entry stay as they are.
        if (const Point* point = Database::point(uid, false))
            emit pointLinkActivated(point->uid());
    } else if (type == QLatin1String("TIP")) {
        // "TIP>-1" asks for a random tip; a field that is not a number becomes 0.
        showTip(uid.toInt(&ok, 10));
    }
}

// Must run before m_link and m_savedScroll take the new page's values, since the page being left
// is saved from them. The first page finds m_link empty and saves nothing.
void InfoManager::record(const QString& link, bool push, bool restore, float scroll)
{
    if (!restore && !m_link.isEmpty()) {
        const QString saved = withScroll(m_link, m_savedScroll);
        m_previous.append(saved);
        qDebug() << "Saving push" << saved;
    }
    // Opening a page anew ends the forward branch. step passes push as false, so the list it is
    // walking through survives.
    if (push)
        m_next.clear();
    m_link = link;
    // The view restores its position from m_recallScroll and reports later movement into
    // m_savedScroll. Starting both with the same value keeps the position of a page that is left
    // without scrolling.
    m_savedScroll = m_recallScroll = scroll;
}

void InfoManager::startPage(const char* type, const char* what, const QString& uid, const QString& section,
                            bool push, bool restore, float scroll)
{
    // Emitted first, because abortMetar listens to it: the request of the page being left must be
    // stopped before the new page starts its own.
    emit clear();
    // The link is built without a scroll position; withScroll adds that when the page is left.
    QString link = QLatin1String(type) + QLatin1Char('>') + uid;
    if (!section.isEmpty())
        link += QLatin1Char('>') + section;
    record(link, push, restore, scroll);
    qInfo() << "Detail asked for" << what << link;
}

// Emits updated even for identical HTML, unlike setHtml: hasPrevious and hasNext notify through
// the same signal, and record may just have changed them.
void InfoManager::showPage(const QString& html)
{
    m_html = html;
    emit updated();
}

void InfoManager::showPointInfo(const QString& uid, const QString& section, bool push, bool restore, float scroll)
{
    // Looked up before anything changes: a page that cannot be shown
    // neither hides the procedure drawn nor enters the history.
    const Point* point = Database::point(uid, true);
    if (!point)
        return;
    startPage("POINT", "point", uid, section, push, restore, scroll);
    // The page appears at once with an empty METAR text; the request below fills it in later.
    if (!buildPointPage(uid, section, QString()))
        return;
    // Other sections of an airport page start no request.
    if (point->type() == Point::AIRP
        && (section.isEmpty() || section == QLatin1String("metar")))
        requestMetar(uid, point->code(), section);
}

void InfoManager::showWaypointInfo(const QString& uid, const QString& section, bool push, bool restore,
                                   float scroll)
{
    // Needs both a known point and a place in the flight plan. If either is missing the current
    // page stays, and no clear is emitted.
    if (!Database::point(uid, true) || !m_flightplan->contains(uid))
        return;
    const Waypoint* waypoint = m_flightplan->waypointByUid(uid);
    if (!waypoint)
        return;
    startPage("POINT", "waypoint", uid, section, push, restore, scroll);
    showPage(waypoint->tooltipHtml() + waypoint->nextLegHtml());
}

void InfoManager::showProcedureInfo(const QString& uid, const QString& section, bool push, bool restore,
                                    float scroll)
{
    const Procedure* procedure = Database::procedure(uid, true);
    if (!procedure)
        return;
    startPage("PROCEDURE", "procedure", uid, section, push, restore, scroll);
    procedure->dumpRecords();
    showPage(procedure->summaryHtml() + procedure->instructionsHtml());
    // Comes after startPage, whose clear would otherwise take away the procedure that has just
    // been drawn.
    emit displayProcedure(uid);
}

void InfoManager::showSegmentInfo(const QString& uid, const QString& section, bool push, bool restore, float scroll)
{
    const Segment* segment = Database::segment(uid, true);
    if (!segment)
        return;
    startPage("SEGMENT", "segment", uid, section, push, restore, scroll);
    showPage(segment->summaryHtml());
}

void InfoManager::showRunwayInfo(const QString& uid, const QString& section, bool push, bool restore, float scroll)
{
    const Runway* runway = Database::runway(uid);
    if (!runway) {
        qWarning() << "Runway with UID" << uid << "not found in database!";
        return;
    }
    startPage("RUNWAY", "runway", uid, section, push, restore, scroll);
    showPage(runway->summaryHtml() + runway->proceduresHtml());
}

// Finds the point by UID on each call instead of keeping a pointer, as showMetar may call this
// after a network wait in which the data can have changed.
bool InfoManager::buildPointPage(const QString& uid, const QString& section, const QString& metar)
{
    const Point* point = Database::point(uid, true);
    if (!point)
        return false;
    QString waypointLink;
    if (m_flightplan->contains(point->uid()) && m_flightplan->waypointByUid(point->uid())) {
        // Code and UID come from data files: escaped like every outside text.
        const QString text = QStringLiteral("<font face=\"Font Awesome 6 Free\">&#xf0fe;</font> Show waypoint details %1")
                                 .arg(RichText::escape(point->code()));
        waypointLink = RichText::link(text, QStringLiteral("WAYPOINT>") + RichText::escape(point->uid()));
    }
    // The cast yields null if the object is no Airport after all, and the plain point page is
    // used.
    const auto* airport = point->type() == Point::AIRP ? qobject_cast<const Airport*>(point) : nullptr;
    if (airport) {
        showPage(airport->summaryHtml() + waypointLink + airport->detailsHtml(section, metar));
    } else {
        showPage(point->summaryHtml() + waypointLink + point->connectionsHtml());
    }
    return true;
}

void InfoManager::requestMetar(const QString& uid, const QString& code, const QString& section)
{
    const QString requested = metarCode(code);
    if (requested.isEmpty()) {
        // A code from a data file could otherwise reach another address.
        qWarning() << "No METAR request for the code" << code;
        // A refused code ends in showMetar like a real answer, so the page still gets a text in
        // place of the METAR.
        showMetar(uid, section, tr("No METAR available for %1.").arg(code));
        return;
    }
    QUrl url(Settings::getString(QStringLiteral("ui/metarUrl")));
    // setPath replaces any path in the configured address: the code EDDF always asks for "/EDDF".
    url.setPath(QLatin1Char('/') + requested);
    QNetworkRequest request(url);
    // Set before get(), which takes the request as it is. A transfer that times out still
    // finishes, and metarArrived sees it as an error.
    request.setTransferTimeout(m_transferTimeout);
    QNetworkReply* reply = m_networkManager.get(request);
    NetworkLimit::capAnswer(reply, MaxMetarBytes);
    // Remembered so that abortMetar can stop this request when another page opens.
    m_pendingReply = reply;
    // The lambda holds its own copies of the UID, code and section, which must outlive this call.
    // With this as context, abortMetar can cut the connection by receiver.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, uid, code, section] { metarArrived(reply, uid, code, section); });
}

void InfoManager::metarArrived(QNetworkReply* reply, const QString& uid, const QString& code,
                               const QString& section)
{
    // Cleared before showMetar leads to updated, so listeners already read metarPending as false.
    m_pendingReply = nullptr;
    QString text;
    // Tested ahead of error(), so that an oversized answer gets its own message whatever error the
    // reply carries.
    if (NetworkLimit::exceeded(reply)) {
        qWarning() << "METAR answer for" << code << "larger than" << MaxMetarBytes << "bytes: stopped";
        // The limit is 16 << 10 = 16384 bytes, and shifting back by 10 shows it as 16 KB.
        text = tr("Cannot fetch METAR for %1: the answer is larger than %2 KB.").arg(code).arg(MaxMetarBytes >> 10);
    } else if (reply->error() == QNetworkReply::ContentNotFoundError) {
        // "Not found" is worded as a missing report, not as a failed transfer.
        text = tr("No METAR available for %1.").arg(code);
    } else if (reply->error() != QNetworkReply::NoError) {
        text = tr("Cannot fetch METAR for %1: %2").arg(code, reply->errorString());
    } else {
        // simplified() trims the text and joins its lines with single spaces; an answer of white
        // space alone therefore counts as no METAR.
        text = QString::fromUtf8(NetworkLimit::answer(reply)).simplified();
        if (text.isEmpty())
            text = tr("No METAR available for %1.").arg(code);
    }
    showMetar(uid, section, text);
}

// Rebuilds the page without startPage: the arrival of a METAR must neither emit clear nor add a
// history entry.
void InfoManager::showMetar(const QString& uid, const QString& section, const QString& text)
{
    // The panel stays where the user has scrolled meanwhile.
    m_recallScroll = m_savedScroll;
    buildPointPage(uid, section, text);
}

void InfoManager::abortMetar()
{
    if (m_pendingReply.isNull())
        return;
    // The order matters: abort() makes the reply emit finished. Were it still connected,
    // metarArrived would run and put the page being left back on the panel.
    QNetworkReply* reply = m_pendingReply;
    m_pendingReply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
}

// With A and B in m_previous and C shown, a step back takes B, appends C to m_next and opens B.
// The current link is saved before linkTo, because record overwrites it together with its scroll
// position.
void InfoManager::step(QStringList* from, QStringList* to, const char* popped, const char* pushed)
{
    if (from->isEmpty())
        return;
    const QString entry = from->takeLast();
    qDebug() << popped << entry;
    const QString current = withScroll(m_link, m_savedScroll);
    to->append(current);
    qDebug() << pushed << current;
    linkTo(entry, false, true);
}

void InfoManager::setPrevious()
{
    step(&m_previous, &m_next, "Poped previous", "Pushed next");
}

void InfoManager::setNext()
{
    step(&m_next, &m_previous, "Poped next", "Pushed previous");
}

// Tips enter no history. m_link keeps the page shown before the tip, and that page is saved when
// the next one opens.
void InfoManager::showTip(int n)
{
    emit clear();
    // Shifting 32 random bits right by 28 leaves the top four, a tip number from 0 to 15.
    if (n == -1)
        n = int(QRandomGenerator::global()->generate() >> 28);
    QFile file(m_translationManager->localizedPath(QStringLiteral("tip%1.html").arg(n)));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        m_html = QString::fromUtf8(file.readAll());
    emit updated();
}
