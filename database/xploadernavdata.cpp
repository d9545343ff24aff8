// The readers of the fix, navaid, airway and user fix files.

#include "database/database.h"
#include "database/xpfile.h"
#include "database/xploader.h"
#include "items/point.h"
#include "items/runway.h"
#include "items/segment.h"
#include "utility/settings.h"

#include <QDebug>

namespace {

// The data lines of a file after its header: blank lines and the "99"
// end marker are skipped wherever they stand, short lines dropped with a
// warning that quotes the line's start; make returns whether it made an
// item. Gives the item count.
template<typename Make>
uint readRecords(XpLoader* loader, XpFile* file, const char* tag, qsizetype fewest, const QString& progressText,
                 Make make)
{
    uint count = 0;
    QByteArrayView line;
    QList<QByteArrayView> fields;
    fields.reserve(32);
    while (file->readLine(&line)) {
        XpFile::split(line, &fields);
        // The end marker counts only when it stands alone; a longer row that starts with 99 is
        // treated as a record. This test comes before the length test, so blank lines and the
        // marker raise no warning.
        if (fields.isEmpty() || (fields.size() == 1 && fields.first() == "99"))
            continue;
        if (fields.size() < fewest) {
            if (file->warning()) {
                // The line is split a second time from its shortened form, so an overlong line
                // cannot flood the log; the dots are added only if something was cut off.
                QList<QByteArrayView> quoted;
                XpFile::split(XpFile::quoted(line), &quoted);
                QStringList texts;
                for (const QByteArrayView& field : std::as_const(quoted))
                    texts.append(XpFile::text(field));
                if (line.size() > XpFile::MaxQuoted)
                    texts.append(QStringLiteral("..."));
                qWarning().noquote() << QLatin1String(tag) + QLatin1String(": ignored") << texts;
            }
            continue;
        }
        // The count rises only if make returned true, because && skips the increment otherwise.
        // With 250 items the progress signal goes out at 100 and 200, and rows that made no item
        // cannot repeat it.
        if (make(fields) && ++count % 100 == 0)
            emit loader->progress(progressText + QLatin1Char(' ') + QString::number(count));
    }
    file->close();
    return count;
}

// The four bytes of the waypoint type, the lowest first; zero bytes stay.
QString fixTypeText(int value)
{
    // The unsigned copy makes the shifts bring in zeros for a negative value too. For 0x00434241
    // the bytes are 0x41, 0x42, 0x43 and 0, so the text is "ABC" and a zero character; the
    // explicit length of 4 below keeps that last one.
    const auto bits = quint32(value);
    const char bytes[4] = {char(bits & 0xFF), char((bits >> 8) & 0xFF), char((bits >> 16) & 0xFF),
                           char((bits >> 24) & 0xFF)};
    return QString::fromUtf8(bytes, 4);
}

QGeoCoordinate coordinate(QByteArrayView latitude, QByteArrayView longitude)
{
    return QGeoCoordinate(XpFile::toDouble(latitude), XpFile::toDouble(longitude));
}

// An airway end; the store warns of a missing one while the file may warn
// and the UID is short enough to quote.
Point* airwayEnd(const XpFile& file, const QString& uid)
{
    return Database::point(uid, file.warningsLeft() && uid.size() <= XpFile::MaxQuoted);
}

} // namespace

int XpLoader::loadFix()
{
    const char* tag = "FIX";
    qInfo() << "Loading" << m_fixPath << "...";
    XpFile file(m_fixPath);
    if (!file.open())
        return 2;
    // The second header line carries the data cycle. It is kept for this file alone; the cycle of
    // the whole database comes from the navaid file.
    const QByteArray second = file.readHeader(tag, {"1100", "1101", "1200"});
    XpFile::cycleOf(tag, second, &m_fixCycle);
    // Terminals, regions and types repeat over the whole file.
    XpFile::TextPool pool;
    QHash<int, QString> types;
    const uint count = readRecords(
        this, &file, tag, 6, tr("Loading fix points:"),
        [this, &pool, &types](const QList<QByteArrayView>& f) {
            const QString ident = XpFile::text(f.at(2));
            // A row of exactly six fields has no name, so the ident stands in for it. From the
            // seventh field on, all words are joined to one name.
            const QString name = f.size() == 6 ? ident : XpFile::join(f, 6);
            const int type = XpFile::toInt(f.at(5));
            // Each type number is turned into text once and then looked up. As QString shares its
            // data, all points of one type use the same text.
            auto text = types.constFind(type);
            if (text == types.constEnd())
                text = types.insert(type, fixTypeText(type));
            m_database->addPoint(new Point(Point::FIX, coordinate(f.at(0), f.at(1)), ident,
                                           XpFile::pooled(f.at(3), &pool), XpFile::pooled(f.at(4), &pool), name, 0,
                                           text.value(), 0.0f));
            return true;
        });
    qInfo() << "Loaded" << count << "FIX points, cycle" << m_fixCycle;
    return 0;
}

int XpLoader::loadNav()
{
    const char* tag = "NAV";
    qInfo() << "Loading" << m_navPath << "...";
    XpFile file(m_navPath);
    if (!file.open())
        return 4;
    const QByteArray second = file.readHeader(tag, {"1100", "1101", "1150", "1200"});
    QString cycle;
    // The database's cycle changes only if one was found in the header; otherwise the value it had
    // stays.
    if (XpFile::cycleOf(tag, second, &cycle))
        Database::setCycle(cycle);
    XpFile::TextPool pool;
    const uint count = readRecords(
        this, &file, tag, 11, tr("Loading nav points:"),
        [this, &pool](const QList<QByteArrayView>& f) {
            const int code = XpFile::toInt(f.at(0));
            const float value = float(XpFile::toInt(f.at(4)));
            // A row 4 makes no point. It adds its name and frequency to a runway that is already
            // stored, so the airport file has to be read before this one; if the airport or the
            // runway end is unknown, the row has no effect. It returns false in either case and is
            // left out of the count.
            if (code == 4) {
                const QString end = XpFile::text(f.at(10));
                Point* airport = Database::airport(XpFile::text(f.at(8)), false);
                Runway* runway = airport != nullptr ? Database::runway(airport, end) : nullptr;
                if (runway != nullptr)
                    runway->setIls(end, XpFile::join(f, 11), value / 100.0f);
                return false;
            }
            // Only codes 2, 3 and 13 become points; other codes are dropped without a warning. The
            // frequency of code 2 is used as it stands, so 350 stays 350, while codes 3 and 13
            // give it in hundredths: 11630 becomes 116.3.
            int type = 0;
            float frequency = value;
            if (code == 2) {
                type = Point::NDB;
            } else if (code == 3 || code == 13) {
                type = code == 3 ? Point::VOR : Point::DME;
                frequency = value / 100.0f;
            } else {
                return false;
            }
            m_database->addPoint(new Point(type, coordinate(f.at(1), f.at(2)), XpFile::text(f.at(7)),
                                           XpFile::pooled(f.at(8), &pool), XpFile::pooled(f.at(9), &pool),
                                           XpFile::join(f, 10),
                                           XpFile::toInt(f.at(3)), QString(), frequency));
            return true;
        });
    qInfo() << "Loaded" << count << "NAV points, cycle" << Database::cycle();
    return 0;
}

int XpLoader::loadAwy()
{
    const char* tag = "AWY";
    qInfo() << "Loading" << m_awyPath << "...";
    XpFile file(m_awyPath);
    if (!file.open())
        return 8;
    const QByteArray second = file.readHeader(tag, {"1100", "1101"});
    XpFile::cycleOf(tag, second, &m_awyCycle);
    const QString enroute = QStringLiteral("ENRT");
    const uint count = readRecords(
        this, &file, tag, 11, tr("Loading segments:"),
        [this, &enroute, &file](const QList<QByteArrayView>& f) {
            // Any letter other than F or B leaves the segment without a direction. A backward
            // segment is still stored, with its direction set; only the warning is extra.
            int direction = Segment::NONE;
            if (f.at(6) == "F") {
                direction = Segment::FORWARD;
            } else if (f.at(6) == "B") {
                direction = Segment::BACKWARD;
                if (file.warning())
                    qWarning() << "Backward routes are not handled!";
            }
            const QString route = XpFile::text(f.at(10));
            // The UID is built from region, "ENRT" and ident, so only points stored as enroute can
            // be the end of a segment. The fix and navaid files must therefore be loaded before
            // the airways. The point types in fields 2 and 5 take no part in the lookup.
            const QString uid0 = Point::makeUid(XpFile::text(f.at(1)), enroute, XpFile::text(f.at(0)));
            const QString uid1 = Point::makeUid(XpFile::text(f.at(4)), enroute, XpFile::text(f.at(3)));
            // Both ends are looked up before either is tested, so the one warning below can show
            // which of them is null.
            Point* p0 = airwayEnd(file, uid0);
            Point* p1 = airwayEnd(file, uid1);
            if (p0 == nullptr || p1 == nullptr) {
                if (file.warning())
                    qWarning() << "AWY:" << XpFile::quoted(route) << "p0" << p0 << XpFile::quoted(uid0) << "or p1" << p1
                               << XpFile::quoted(uid1)
                               << "not found in database!";
                return false;
            }
            m_database->addSegment(new Segment(direction, XpFile::toInt(f.at(7)), p0, p1, route,
                                               XpFile::toInt(f.at(8)), XpFile::toInt(f.at(9))));
            return true;
        });
    qInfo() << "Loaded" << count << "AWY, cycle" << m_awyCycle;
    return 0;
}

int XpLoader::loadUserFix()
{
    const char* tag = "User FIX";
    // Always the installation's own custom data, whatever the data choice.
    const QString path = Settings::getString(QStringLiteral("database/xpPath"), QString())
                         + QStringLiteral("/Custom Data/user_fix.dat");
    XpFile file(path);
    // This file is optional: unlike with the other readers, failing to open it gives 0, the result
    // of a success, and logs nothing here.
    if (!file.open())
        return 0;
    qInfo() << "Loading" << path << "...";
    file.readHeader(tag, {"1101", "1200"});
    // Five fields are enough because these rows need no waypoint type. Three blanks are stored in
    // its place, and the name is made from the ident: "User FIX " and ABC give "User FIX ABC".
    const uint count = readRecords(
        this, &file, tag, 5, tr("Loading user fix points:"),
        [this](const QList<QByteArrayView>& f) {
            const QString ident = XpFile::text(f.at(2));
            m_database->addPoint(new Point(Point::FIX, coordinate(f.at(0), f.at(1)), ident, XpFile::text(f.at(3)),
                                           XpFile::text(f.at(4)), QStringLiteral("User FIX ") + ident, 0,
                                           QStringLiteral("   "), 0.0f));
            return true;
        });
    qInfo() << "Loaded" << count << "User FIX points, cycle";
    return 0;
}
