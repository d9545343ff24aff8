/*
 * Turns lists of point names into track segments between points of the store. An update runs from
 * update() through received() and parse() to importNext(), which a timer calls in short slices:
 * first it indexes the oceanic fixes, then it resolves the tracks, and at the end it swaps all
 * track segments in one step. defaults() feeds built-in tables through the same indexes and
 * addTrack(), but writes straight to the store. m_updating separates the two ways and keeps them
 * from overlapping. Every end of an update passes through reset().
 */
#include "database/tracks.h"

#include "database/database.h"
#include "items/point.h"
#include "items/segment.h"
#include "utility/networklimit.h"
#include "utility/richtext.h"
#include "utility/settings.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>

namespace {

constexpr int TransferTimeout = 30000;

// A slice ends once 5 whole milliseconds have passed.
bool sliceOver(const QElapsedTimer& clock)
{
    return clock.elapsed() > 4;
}

QString errorName(QNetworkReply::NetworkError error)
{
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

bool isWhole(double value)
{
    return value == std::floor(value);
}

// Each track as stored: its identifier, then its point names.
const char* const natTable[] = {
    "A RESNO 56/20 57/30 57/40 56/50 JANJO",
    "B DOGAL 55/20 56/30 56/40 55/50 LOMSI",
    "C NEBIN 5430/20 5530/30 5530/40 5430/50 MELDI",
    "D MALOT 54/20 55/30 55/40 54/50 NEEKO",
    "E TOBOR 5330/20 5430/30 5430/40 5330/50 PELTU",
    "F LIMRI 53/20 54/30 54/40 53/50 RIKAL",
    "G DINIM 52/20 53/30 53/40 52/50 TUDEP",
    "Q ALLRY 51/50 54/40 55/30 56/20 PIKIL SOVED",
    "R ELSIR 50/50 53/40 54/30 55/20 RESNO NETKI",
    "S JOOPY 49/50 52/40 53/30 54/20 DOGAL BEXET",
    "T NICSO 48/50 51/40 52/30 53/20 MALOT GISTI",
    "U OMSAT 4730/50 5030/40 5130/30 5230/20 TOBOR RILED",
    "V PORTI 47/50 50/40 51/30 52/20 LIMRI XETBO",
    "W RELIC 4630/50 4930/40 5030/30 5130/20 ADARA LEKVA",
    "X SUPRY 46/50 49/40 50/30 51/20 DINIM ELSOX",
    "Y RAFIN 45/50 48/40 49/30 50/20 SOMAX ATSUR",
    "Z MUNEY 41/60 44/50 47/40 48/30 49/20 BEDRA NASBA",
};

const char* const pacotsTable[] = {
    "A DANNO ECEDO 26N170W 28N180E 30N170E 32N160E 34N150E MORAY",
    "C JOWEN LOHNE ARCAL PORGE ECOMI NATES NIKLL NYMPH NUZAN NRKEY NIPPI",
    "E BOXER KYLLE KANUA ORNAI 53N140W 56N150W 57N160W 57N170W POOFF OPAKE OLCOT OPHET OGDEN OMOTO",
    "F ALCOA BUTEN BOSKE 37N140W 36N150W 35N160W 35N170W 35N180E 34N170E 34N160E 35N150E SEALS",
    "H ALCOA BUTEN BOSKE 36N140W 35N150W 34N160W 34N170W 34N180E 33N170E 32N160E 30N150E 28N140E CANAI",
    "J BAART BARAZ 34N140W 33N150W 33N160W 32N170W 31N180E 29N170E 28N160E 27N150E 27N140E CANAI",
    "1 KALNA 44N160E 47N170E 49N180E 50N170W 51N160W 51N150W 50N140W PRETY",
    "2 EMRON 42N160E 44N170E 45N180E 46N170W 46N160W 45N150W 43N140W 41N130W UNVER",
    "3 LEPKI 41N160E 43N170E 44N180E 45N170W 45N160W 44N150W 42N140W 40N130W DACEM",
    "11 SEALS 36N150E 37N160E 36N170E 33N180E 29N170W DANNO",
    "14 LEPKI 40N160E 41N170E 41N180E 43N170W 44N160W 43N150W 41N140W 38N130W ALLBE",
};

template<std::size_t N>
QList<QStringList> splitTable(const char* const (&table)[N])
{
    QList<QStringList> tracks;
    tracks.reserve(qsizetype(N));
    // Names must be parted by exactly one space: a second one would yield an empty name.
    for (const char* line : table)
        tracks.append(QString::fromLatin1(line).split(QLatin1Char(' ')));
    return tracks;
}

// A JSON value read as text: anything but a string reads as "".
QString text(const QJsonValue& value)
{
    return value.isString() ? value.toString() : QString();
}

} // namespace

Tracks::Tracks(Database* database)
    : QNetworkAccessManager(nullptr)
    , m_oceanicRegions{QStringLiteral("EI"), QStringLiteral("EG"), QStringLiteral("CY"), QStringLiteral("KZ"),
                       QStringLiteral("K6"), QStringLiteral("K2"), QStringLiteral("K1"), QStringLiteral("P"),
                       QStringLiteral("PH"), QStringLiteral("PA"), QStringLiteral("RJ"), QStringLiteral("RO")}
{
    if (database == nullptr)
        qFatal("Cannot create Tracks object with NULL pointers!");
    m_database = database;
    connect(this, &QNetworkAccessManager::finished, this, &Tracks::received);
    setAutoDeleteReplies(true);
    // Settable per object, so that a test need not wait 30 s.
    setTransferTimeout(TransferTimeout);
    // The timer hands control back to the event loop between slices, so the import does not block
    // the thread for its whole length.
    m_importTimer.setInterval(1);
    connect(&m_importTimer, &QTimer::timeout, this, &Tracks::importNext);
}

Tracks::~Tracks()
{
    // Only segments not yet handed to the store are here; importNext() empties the list after a
    // successful swap.
    qDeleteAll(m_pending);
}

void Tracks::setUpdating(bool updating)
{
    if (m_updating == updating)
        return;
    // More than a display state: while it is true, update() and defaults() return at once and
    // addTrack() queues its segments instead of storing them.
    m_updating = updating;
    emit updated();
}

void Tracks::setLog(const QString& log)
{
    if (m_log == log)
        return;
    m_log = log;
    emit updated();
}

QUrl Tracks::serviceUrl()
{
    QString base = Settings::getString(QStringLiteral("database/tracksUrl"));
    // One trailing slash is dropped, so the setting works with or without it.
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + QStringLiteral("/track"));
}

void Tracks::update()
{
    if (m_updating)
        return;
    m_updating = true;
    m_log.clear();
    emit updated();
    loadFile(serviceUrl().toString());
}

void Tracks::loadFile(const QString& url)
{
    qInfo() << "Start downloading" << url;
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(transferTimeout());
    NetworkLimit::capAnswer(get(request), MaxAnswerBytes);
}

void Tracks::received(QNetworkReply* reply)
{
    // Tested before the reply's error, so that an oversized answer gets its own message whatever
    // error it carries.
    if (NetworkLimit::exceeded(reply)) {
        qWarning() << "Tracks not updated: the answer is larger than" << MaxAnswerBytes << "bytes";
        m_log = tr("Cannot download tracks: the answer is larger than %1 MB.").arg(MaxAnswerBytes >> 20);
        reset();
        return;
    }
    const QNetworkReply::NetworkError error = reply->error();
    const QByteArray data = NetworkLimit::answer(reply);
    qInfo() << "Download finished" << errorName(error) << data.size();
    if (error != QNetworkReply::NoError) {
        qWarning() << "Cannot download tracks, error" << errorName(error) << reply->errorString();
        // The log is rich text, so text from outside is escaped before it goes in.
        m_log = RichText::escape(tr("Cannot download tracks: %1").arg(reply->errorString()));
        reset();
        return;
    }
    parse(QString::fromUtf8(data));
}

void Tracks::parse(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "JSON parse error:" << error.errorString();
        m_log = RichText::escape(tr("Cannot read tracks: %1").arg(error.errorString()));
        reset();
        return;
    }
    if (!document.isArray()) {
        m_log = tr("Cannot read tracks: expected a list of tracks.");
        reset();
        return;
    }
    // An empty list is accepted too: importNext() then skips the indexing and replaces the stored
    // tracks with none.
    m_tracks = document.array();
    m_trackCursor = 0;
    m_pointCursor = 0;
    m_revision = m_database->revision();
    m_importTimer.start();
}

void Tracks::importNext()
{
    QElapsedTimer clock;
    clock.start();

    // The indexes point into the store as it was when the list was parsed.
    const quint64 revision = m_database->revision();
    // Checked at the start of each slice, because the store may have changed while the event loop
    // ran, and the indexes and pending segments hold pointers to its points. Revision 0 is refused
    // as well.
    if (revision == 0 || revision != m_revision) {
        abandon();
        return;
    }

    while (m_pointCursor < Database::pointCount() && !m_tracks.isEmpty()) {
        // The cursor moves on before the clock is tested, so even a slow slice gets one point
        // further and the next one resumes behind it.
        const int row = m_pointCursor++;
        indexPoint(Database::pointAt(row));
        if (sliceOver(clock))
            return;
    }

    while (m_trackCursor < m_tracks.size()) {
        const QJsonObject track = m_tracks.at(m_trackCursor++).toObject();
        const QString type = text(track.value(QLatin1String("type")));
        // Builds the same shape as the built-in tables: code A, p0_code RESNO, route [56/20] and
        // p1_code JANJO become "A RESNO 56/20 JANJO". A missing field becomes an empty name, which
        // resolve() cannot find because empty names are not indexed.
        QStringList names{text(track.value(QLatin1String("code"))), text(track.value(QLatin1String("p0_code")))};
        const QJsonArray route = track.value(QLatin1String("route")).toArray();
        for (const QJsonValue& name : route)
            names.append(text(name));
        names.append(text(track.value(QLatin1String("p1_code"))));

        if (type == QLatin1String("N"))
            addTrack(NAT, names);
        else if (type == QLatin1String("P"))
            addTrack(PACOTS, names);
        else
            qWarning() << "Unknown track type" << names.first();

        m_log += QStringLiteral("-") + RichText::nbsp() + RichText::escape(type) + QStringLiteral("/")
                 + RichText::escape(names.join(QLatin1Char(' '))) + RichText::lineBreak();
        // Listeners are told at each slice end, so the log grows visibly during the import. If
        // this was the last track, the next tick finds both loops done and goes on to the swap.
        if (sliceOver(clock)) {
            emit updated();
            return;
        }
    }

    m_importTimer.stop();
    // The revision is tested once more together with the swap, so segments built on an older store
    // are not put into a newer one.
    const bool replaced = m_database->runIfRevision(m_revision, [this] {
        m_database->replaceSegments(Segment::TRACK, m_pending);
    });
    if (!replaced) {
        abandon();
        return;
    }
    // The store has taken the segments. The list must be emptied before reset(), which deletes
    // whatever is still in it.
    m_pending.clear();
    emit m_database->updated();
    reset();
}

void Tracks::abandon()
{
    qWarning() << "Tracks not updated: the database changed during the update";
    // Replaces the track lines logged so far, since none of those tracks was stored.
    m_log = tr("Tracks not updated: the navigation database changed during the update.");
    reset();
}

void Tracks::reset()
{
    m_importTimer.stop();
    m_tracks = QJsonArray();
    // The indexes hold bare pointers into the store, so they are kept no longer than one import
    // needs them.
    clearIndexes();
    qDeleteAll(m_pending);
    m_pending.clear();
    m_updating = false;
    emit updated();
}

void Tracks::clearIndexes()
{
    m_codeIndex.clear();
    m_nameIndex.clear();
}

void Tracks::indexPoint(Point* point)
{
    // Only en-route fixes of the listed regions count. This keeps equal names elsewhere in the
    // world from being taken for track points.
    if (point == nullptr || point->type() != Point::FIX || point->terminal() != QLatin1String("ENRT")
        || !m_oceanicRegions.contains(point->region()))
        return;
    const QString code = point->code();
    // The first point with a code or name wins; later duplicates are ignored, so the result
    // depends on the store's row order.
    if (!code.isEmpty() && !m_codeIndex.contains(code))
        m_codeIndex.insert(code, point);
    const QString name = point->name();
    if (!name.isEmpty() && !m_nameIndex.contains(name))
        m_nameIndex.insert(name, point);
}

QString Tracks::kindName(int kind)
{
    switch (kind) {
    case NAT:
        return QStringLiteral("NAT");
    case PACOTS:
        return QStringLiteral("PACOT");
    default:
        return QString();
    }
}

QGeoCoordinate Tracks::parseCoordinate(const QString& name)
{
    // Both patterns must match the whole name. The first reads 53N140W as 53, -140 and 4130N06000W
    // as 41.5, -60; the second reads 5430/20 as 54.5, -20. Minutes above 59 do not match, and such
    // a name is then looked up as an ordinary one.
    static const QRegularExpression arinc(QStringLiteral(
        "\\A(?<latdeg>\\d{2})(?<latmin>[0-5]\\d)?(?<latstr>[NS])(?<londeg>\\d{3})(?<lonmin>[0-5]\\d)?(?<lonstr>[EW])\\z"));
    static const QRegularExpression nat(
        QStringLiteral("\\A(?<latdeg>\\d{2})(?<latmin>[0-5]\\d)?/(?<londeg>\\d{2})(?<lonmin>[0-5]\\d)?\\z"));

    bool isArinc = true;
    QRegularExpressionMatch match = arinc.match(name);
    if (!match.hasMatch()) {
        isArinc = false;
        match = nat.match(name);
        if (!match.hasMatch())
            return QGeoCoordinate();
    }
    // An absent minutes group reads as 0.
    const auto number = [&match](const char* group) { return match.captured(QLatin1String(group)).toDouble(); };
    double latitude = number("latdeg") + number("latmin") / 60.0;
    double longitude = number("londeg") + number("lonmin") / 60.0;
    if (isArinc) {
        if (match.captured(QStringLiteral("latstr")) == QLatin1String("S"))
            latitude = -latitude;
        if (match.captured(QStringLiteral("lonstr")) == QLatin1String("W"))
            longitude = -longitude;
    } else {
        // The slash form carries no letters: it is taken as north and west.
        longitude = -longitude;
    }
    // Only the northern and eastern limits need a test here; beyond -90 or -180 QGeoCoordinate
    // itself stays invalid.
    if (latitude > 90.0 || longitude > 180.0)
        return QGeoCoordinate();
    return QGeoCoordinate(latitude, longitude);
}

QString Tracks::natCode(const QGeoCoordinate& coordinate)
{
    // Relies on the checks in resolve(): latitude not negative, longitude whole and within two
    // digits. 54/20 gives 5420N, and 5430/20 gives H5420, where the leading H marks the half
    // degree.
    const double latitude = coordinate.latitude();
    const int degrees = int(std::floor(latitude));
    const double minutes = (latitude - degrees) * 60.0;
    const QString digits = QStringLiteral("%1%2")
                               .arg(degrees, 2, 10, QLatin1Char('0'))
                               .arg(int(-coordinate.longitude()), 2, 10, QLatin1Char('0'));
    return minutes == 0.0 ? digits + QLatin1Char('N') : QLatin1Char('H') + digits;
}

QString Tracks::arincCode(const QGeoCoordinate& coordinate)
{
    const bool north = coordinate.latitude() >= 0.0;
    const bool east = coordinate.longitude() >= 0.0;
    // One letter stands for the quadrant: N north-west, E north-east, S south-east, W south-west.
    // Zero counts as north and as east.
    const QChar letter = north ? (east ? QLatin1Char('E') : QLatin1Char('N')) : (east ? QLatin1Char('S') : QLatin1Char('W'));
    const int latitude = int(std::abs(coordinate.latitude()));
    const int longitude = int(std::abs(coordinate.longitude()));
    const QString lat = QStringLiteral("%1").arg(latitude, 2, 10, QLatin1Char('0'));
    const QString lon = QStringLiteral("%1").arg(longitude % 100, 2, 10, QLatin1Char('0'));
    // The letter's place tells whether the longitude has lost its hundred: 50N050W gives 5050N,
    // while 53N140W gives 53N40 and 49N180E gives 49E80.
    return longitude < 100 ? lat + lon + letter : lat + letter + lon;
}

Point* Tracks::resolve(int kind, const QString& name) const
{
    const QGeoCoordinate coordinate = parseCoordinate(name);
    // A name that is no coordinate, such as RESNO, is looked up by point name, for either kind of
    // track.
    if (!coordinate.isValid())
        return m_nameIndex.value(name, nullptr);

    const double latitude = coordinate.latitude();
    const double longitude = coordinate.longitude();
    if (kind == NAT) {
        const double minutes = (latitude - std::floor(latitude)) * 60.0;
        // Limits the position to what natCode() can express. 5415/20 is refused, because its 15
        // minutes would otherwise be coded as a half degree. There is no fallback to the name
        // here.
        const bool natPosition = latitude >= 0.0 && longitude <= 0.0 && longitude > -100.0 && isWhole(longitude)
                                 && (minutes == 0.0 || minutes == 30.0);
        return natPosition ? m_codeIndex.value(natCode(coordinate), nullptr) : nullptr;
    }
    if (kind == PACOTS) {
        // arincCode() cuts off fractions, so 4130N160E would pass for 41N160E without this test.
        // Positions with minutes, and codes not in the index, are tried by their written name
        // below.
        if (isWhole(latitude) && isWhole(longitude)) {
            if (Point* found = m_codeIndex.value(arincCode(coordinate), nullptr))
                return found;
        }
        return m_nameIndex.value(name, nullptr);
    }
    return nullptr;
}

void Tracks::addTrack(int kind, const QStringList& names)
{
    qInfo() << "Adding track" << names;
    // The identifier and two point names are the least that can make a segment.
    if (names.size() < 3)
        return;
    const QString route = kindName(kind) + names.first();

    QList<Point*> points;
    for (qsizetype i = 1; i < names.size(); ++i) {
        Point* point = resolve(kind, names.at(i));
        // An unresolved point is left out and its neighbours are joined directly: of A, B, C
        // without B, one segment A to C remains.
        if (point != nullptr)
            points.append(point);
        else
            qInfo() << "Track point" << names.at(i) << "not found!";
    }
    if (points.isEmpty()) {
        qWarning() << "Skipping track" << route << "since no points could be resolved";
        return;
    }

    // Joins each point to the one before it, so six points give five segments. A single resolved
    // point gives none.
    for (qsizetype i = 1; i < points.size(); ++i) {
        auto* segment = new Segment(Segment::FORWARD, Segment::TRACK, points.at(i - 1), points.at(i), route, 0, 0);
        // During an update the store must stay unchanged until the swap, so the new segments wait
        // in m_pending, which owns them until then.
        if (m_updating)
            m_pending.append(segment);
        else
            m_database->addSegment(segment);
    }
}

// --- Built-in tracks ---

QList<QStringList> Tracks::predefinedTracks(int kind)
{
    if (kind == NAT)
        return splitTable(natTable);
    if (kind == PACOTS)
        return splitTable(pacotsTable);
    return {};
}

void Tracks::defaults()
{
    // An import in progress uses the same indexes, which this method clears and refills.
    if (m_updating)
        return;
    // 41°30'N 060°00'W, which the data of the simulator lacks.
    m_database->addPoint(new Point(Point::FIX, QGeoCoordinate(41.5, -60.0), QStringLiteral("H4160"),
                                   QStringLiteral("ENRT"), QStringLiteral("K6"), QStringLiteral("4130N06000W"), 0,
                                   QString(), 0.0f));
    // Rebuilt after the point above is added, so that the index can include it: H4160 is the code
    // natCode() makes of 4130/60. Unlike importNext(), this goes through all points in one call.
    clearIndexes();
    for (int row = 0; row < Database::pointCount(); ++row)
        indexPoint(Database::pointAt(row));
    addPredefinedNat();
    addPredefinedPacots();
    addPredefinedAusots();
    clearIndexes();
}

void Tracks::addPredefinedNat()
{
    qInfo() << "Adding predefined NAT";
    for (const QStringList& track : predefinedTracks(NAT))
        addTrack(NAT, track);
}

void Tracks::addPredefinedPacots()
{
    qInfo() << "Adding predefined PACOTS";
    for (const QStringList& track : predefinedTracks(PACOTS))
        addTrack(PACOTS, track);
}

void Tracks::addPredefinedAusots()
{
    qInfo() << "Adding predefined AUSSOTS";
}

// --- Text utilities ---

QString Tracks::textBetween(const QString& text, const QString& start, const QString& end)
{
    QString pieces;
    qsizetype position = 0;
    while (position < text.size()) {
        const qsizetype from = text.indexOf(start, position);
        if (from < 0)
            break;
        const qsizetype to = text.indexOf(end, from + start.size());
        if (to < 0)
            break;
        // Each piece keeps its markers, and pieces are joined without a separator: with "<" and
        // ">", "a<b>c<d>" gives "<b><d>". An end marker can also open the next piece, so with "|"
        // for both, "|a|b|" gives "|a||b|".
        pieces += text.mid(from, to + end.size() - from);
        // Resumes where the end marker was found; empty markers would not move on.
        position = to > position ? to : position + 1;
    }
    return pieces;
}

QStringList Tracks::readLines(QString* text)
{
    QStringList lines;
    if (text == nullptr)
        return lines;
    QTextStream stream(text, QIODevice::ReadOnly);
    QString line;
    while (stream.readLineInto(&line))
        lines.append(line.simplified());
    return lines;
}
