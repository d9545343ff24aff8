/*
 * Turns the text of a simulator flight plan into waypoints in two passes. The read method checks
 * the marker and version lines, then collects the rows as plain data while header values gather in
 * m_header. Only if the row count is within the limit does the second pass look up or make a point
 * for each row and build its waypoint. Runways are taken from m_header while a row is parsed, so
 * header lines have to come before the rows that use them. The procedure getters use the same
 * header and give null until read has filled it.
 */
#include "flightplan/fmsfile.h"

#include "database/database.h"
#include "database/xpfile.h"
#include "flightplan/waypoint.h"
#include "items/runway.h"
#include "utility/constants.h"

#include <QDebug>
#include <QIODevice>

#include <cmath>
#include <limits>

namespace {

const QString Adep = QStringLiteral("ADEP");
const QString Ades = QStringLiteral("ADES");
const QString Deprwy = QStringLiteral("DEPRWY");
const QString Desrwy = QStringLiteral("DESRWY");

// Rows of the version 1100 header; the first nine are kept.
bool isKeyword(const QString& field, bool* kept)
{
    static const QStringList keptWords{Adep,     Deprwy, QStringLiteral("SID"), QStringLiteral("SIDTRANS"), Ades,
                                       Desrwy,   QStringLiteral("STAR"), QStringLiteral("STARTRANS"),
                                       QStringLiteral("APP")};
    // These words are recognised only so that their short lines are dropped without a warning;
    // their values are not stored.
    static const QStringList otherWords{QStringLiteral("APPTRANS"), QStringLiteral("NUMENR"), QStringLiteral("CYCLE")};
    *kept = keptWords.contains(field);
    return *kept || otherWords.contains(field);
}

QStringList fieldsOf(const QByteArray& bytes, QString* line)
{
    *line = QString::fromLatin1(bytes).trimmed();
    // Runs of spaces count as one separator, so columns padded for alignment keep their field
    // numbers.
    return line->split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The next line, or an empty one in place of a line past the bound, whose
// rest is read and dropped; *tooLong tells which.
QByteArray boundedLine(QIODevice* device, bool* tooLong)
{
    // The two extra bytes leave room for a carriage return and newline, so a line of exactly
    // MaxLineLength characters still arrives whole.
    QByteArray line = device->readLine(XpFile::MaxLineLength + 2);
    *tooLong = false;
    // A piece without a newline before the end of the device means the line goes on. Its remainder
    // is read in bounded pieces until the newline turns up, so the next call starts on a fresh
    // line. A last line without a newline is accepted.
    while (!line.endsWith('\n') && !device->atEnd()) {
        *tooLong = true;
        line = device->readLine(XpFile::MaxLineLength);
    }
    // The size test catches a line that fits the buffer with its newline but is still one
    // character over the bound.
    if (*tooLong || line.trimmed().size() > XpFile::MaxLineLength) {
        *tooLong = true;
        return QByteArray();
    }
    return line;
}

// Whole feet rounded down; what is no finite number in the int range is 0.
int altitudeOf(const QString& field)
{
    bool ok = false;
    const double feet = std::floor(field.toDouble(&ok));
    if (!ok || !std::isfinite(feet) || feet < double(std::numeric_limits<int>::min())
        || feet > double(std::numeric_limits<int>::max()))
        return 0;
    return int(feet);
}

} // namespace

FmsFile::~FmsFile()
{
    // The waypoints belong to this object, so pointers taken from waypoints() are valid only while
    // it lives. Their points are not deleted here.
    qDeleteAll(m_waypoints);
}

FmsFile::Status FmsFile::read(QIODevice* device)
{
    QString line;
    if (device == nullptr || device->atEnd())
        return NotFms;
    QByteArray first = device->readLine();
    // Some editors put a byte-order mark before the first line.
    if (first.startsWith("\xEF\xBB\xBF"))
        first.remove(0, 3);
    // Only the trimmed line is wanted here; trimming removes the carriage return that would
    // otherwise make the comparison fail.
    fieldsOf(first, &line);
    if (line != QLatin1String("I"))
        return NotFms;
    const QStringList versionLine = device->atEnd() ? QStringList() : fieldsOf(device->readLine(), &line);
    if (versionLine.size() != 2 || (versionLine.at(0) != QLatin1String("3") && versionLine.at(0) != QLatin1String("1100")))
        return WrongVersion;
    // Version 1100 is stored as 11, the value that the later tests and version() use.
    m_version = versionLine.at(0) == QLatin1String("3") ? 3 : 11;
    // Holds the number of the line read last, so that warnings name the right one: the first line
    // after the version is 3 in version 3, while in 1100 that is the cycle line and the rest start
    // at 4.
    qint64 number = 2;
    if (m_version == 11) {
        // Always the cycle line, whatever it holds.
        const QStringList cycle = device->atEnd() ? QStringList() : fieldsOf(device->readLine(), &line);
        ++number;
        if (cycle.size() != 2 || cycle.at(1) != Database::cycle())
            qWarning() << "Current data cycle differs from opened flightplan";
    }
    // The rows first: a plan over the limit is refused before any point is
    // looked up or made.
    QList<Row> rows;
    m_rowCount = 0;
    while (!device->atEnd()) {
        bool tooLong = false;
        const QStringList fields = fieldsOf(boundedLine(device, &tooLong), &line);
        ++number;
        if (tooLong) {
            if (warning())
                qWarning() << "FMS line" << number << "longer than" << XpFile::MaxLineLength << "bytes, skipped";
            continue;
        }
        Row row;
        // Only readable rows are counted. Counting goes on past the limit while the list stops
        // growing, so rowCount() gives the full number for a refused plan and memory stays
        // bounded.
        if (readRow(fields, line, number, &row) && ++m_rowCount <= Constants::MaxWaypoints)
            rows.append(row);
    }
    if (m_rowCount > Constants::MaxWaypoints)
        return finish(TooManyWaypoints);
    for (const Row& row : std::as_const(rows)) {
        Point* point = pointOf(row.type, row.ident, row.coordinate);
        if (point == nullptr) {
            // Only while another thread fills the store.
            qWarning() << "Cannot fetch or create point coordinates" << row.coordinate << "in the database!";
            continue;
        }
        auto* waypoint = new Waypoint(point);
        if (!row.runway.isEmpty())
            waypoint->setRunwayEnd(row.runway);
        waypoint->setAltitude(row.altitude, false);
        m_waypoints.append(waypoint);
    }
    return finish(Read);
}

FmsFile::Status FmsFile::finish(Status status)
{
    // The counter also runs on for warnings that were not logged: with a limit of 100, a count of
    // 130 reports 30 more.
    if (m_warnings > XpFile::MaxWarnings)
        qWarning() << "FMS file:" << m_warnings - XpFile::MaxWarnings << "more warnings skipped";
    m_warnings = 0;
    return status;
}

bool FmsFile::warning()
{
    return ++m_warnings <= XpFile::MaxWarnings;
}

void FmsFile::skip(qint64 number, const QString& line)
{
    if (warning())
        qWarning() << "FMS line" << number << "cannot be read, skipped:" << XpFile::quoted(line);
}

bool FmsFile::readRow(const QStringList& fields, const QString& line, qint64 number, Row* row)
{
    // Empty lines, the index and count lines and the fillers of version 3.
    if (fields.size() < 2 || (fields.at(0) == QLatin1String("0") && fields.at(1) == QLatin1String("----")))
        return false;
    const bool v3 = m_version == 3;
    // A row has type, identifier, altitude, latitude and longitude; version 1100 adds one more
    // field after the identifier.
    const int minimum = v3 ? 5 : 6;
    bool kept = false;
    if (!v3 && isKeyword(fields.at(0), &kept)) {
        if (kept)
            m_header.insert(fields.at(0), fields.at(1));
        // A keyword line too short to be a row ends here silently, before the length test below
        // would report it as unreadable.
        if (fields.size() < minimum)
            return false;
    }
    if (fields.size() < minimum) {
        skip(number, line);
        return false;
    }
    // The extra field at index 2 moves the numbers along by one: altitude, latitude and longitude
    // are at 2, 3 and 4 in version 3, and at 3, 4 and 5 in 1100.
    const int offset = v3 ? 0 : 1;
    bool latitudeOk = false;
    bool longitudeOk = false;
    const QGeoCoordinate coordinate(fields.at(3 + offset).toDouble(&latitudeOk),
                                    fields.at(4 + offset).toDouble(&longitudeOk));
    // Text that is no number and numbers outside the valid latitude or longitude range both drop
    // the row, as no fallback point could be made from them.
    if (!latitudeOk || !longitudeOk || !coordinate.isValid()) {
        skip(number, line);
        return false;
    }
    bool typeOk = false;
    row->type = fields.at(0).toInt(&typeOk, 10);
    // An unreadable type does not cost the row: it goes on as 0, and its coordinate can still give
    // a point.
    if (!typeOk)
        row->type = 0;
    row->ident = fields.at(1);
    row->coordinate = coordinate;
    if (!v3) {
        const QString& via = fields.at(2);
        // The third field ties a row to an end of the route: ADEP takes the departure runway, ADES
        // the destination runway, and other values none.
        const QString runway = via == Adep ? m_header.value(Deprwy) : via == Ades ? m_header.value(Desrwy) : QString();
        if (!runway.isEmpty())
            row->runway = Runway::toggleRwPrefix(runway);
    }
    row->altitude = altitudeOf(fields.at(2 + offset));
    return true;
}

Point* FmsFile::pointOf(int type, const QString& ident, const QGeoCoordinate& coordinate)
{
    Point* point = nullptr;
    if (type == Point::AIRP) {
        point = Database::pointByUid(ident, m_warnings < XpFile::MaxWarnings && ident.size() <= XpFile::MaxQuoted);
        // The null test comes first so that a point that was found uses up none of the warning
        // allowance.
        if (point == nullptr && warning())
            qWarning() << "Deserialized airport" << XpFile::quoted(ident)
                       << "cannot be found in the navigation data, it will be downgraded to COORD";
    } else if (type != Point::COORD) {
        point = Database::search(ident, type, coordinate.latitude(), coordinate.longitude());
        if (point == nullptr && warning())
            qWarning() << "Deserialized point" << XpFile::quoted(ident)
                       << "cannot be found in the navigation data, it will be downgraded to COORD";
    }
    // A failed lookup falls back to a plain coordinate point, so the waypoint keeps its place in
    // the route. Type COORD comes straight here without a lookup or warning.
    return point != nullptr ? point : Database::getOrAddCoordPoint(coordinate, true);
}

Procedure* FmsFile::procedure(const QString& airportKey, const QString& nameKey) const
{
    // A header without the keyword names no procedure.
    const QString airport = m_header.value(airportKey);
    const QString name = m_header.value(nameKey);
    if (airport.isEmpty() || name.isEmpty())
        return nullptr;
    // The key joins airport and procedure name with a slash, as in "EDDF/ABC1A".
    return Database::procedure(airport + QLatin1Char('/') + name, true);
}

Procedure* FmsFile::sid() const
{
    return procedure(Adep, QStringLiteral("SID"));
}

Procedure* FmsFile::star() const
{
    return procedure(Ades, QStringLiteral("STAR"));
}

Procedure* FmsFile::approach() const
{
    return procedure(Ades, QStringLiteral("APP"));
}
