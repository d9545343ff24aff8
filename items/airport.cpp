/*
 * Gives an airport its code-based UID, its list of ATC frequencies, its HTML summary and details
 * pages, and the stream form of that list. Runways and procedures are not held here: the queries
 * and the details page ask Database for those of this airport. The frequencies live in m_atcs,
 * which addAtc() and readAtcs() fill and the details page groups by type.
 */
#include "items/airport.h"

#include "database/database.h"
#include "items/procedure.h"
#include "items/runway.h"
#include "presentation/metar.h"
#include "utility/richtext.h"

namespace {

// Private-use code points: they have a shape only in the icon font, so they go through glyph(),
// which names that font.
constexpr char16_t GlyphGlobe = 0xF0AC;
constexpr char16_t GlyphElevation = 0xE52F;
constexpr char16_t GlyphAllSections = 0xF0FE;
constexpr char16_t GlyphCloud = 0xF0C2;
constexpr char16_t GlyphRoad = 0xF018;
constexpr char16_t GlyphTower = 0xE585;
constexpr char16_t GlyphProcedures = 0xE4C1;

const QString Star = QStringLiteral("*");

} // namespace

Airport::Airport(const QString& code, const QString& name, int elevation)
    : Point(Point::AIRP, QGeoCoordinate(), code, Star, Star, name, elevation, QString(), 0.0f)
{
}

// The UID is set last, so it ends equal to the code whatever the base setter did before.
void Airport::setCode(const QString& code)
{
    Point::setCode(code);
    setUid(uidFromCode(code));
}

void Airport::setRegion(const QString& region)
{
    setRegionField(region);
}

void Airport::setPosition(const QGeoCoordinate& coordinate, const QGeoRectangle& bounding)
{
    setCoordinateField(coordinate);
    setBounding(bounding);
}

void Airport::addAtc(int type, const QString& name, float frequency)
{
    m_atcs.append(Atc(type, name, frequency));
}

QList<Atc> Airport::atcsOfType(int type) const
{
    QList<Atc> found;
    for (const Atc& atc : m_atcs) {
        if (atc.type() == type)
            found.append(atc);
    }
    return found;
}

// An empty name is refused up front, so a runway end without a name can't match it. Otherwise a
// match on either end of a runway is enough.
bool Airport::hasRunway(const QString& name) const
{
    if (name.isEmpty())
        return false;
    for (const Runway* runway : Database::runways(this)) {
        if (runway->endName(0, false) == name || runway->endName(1, false) == name)
            return true;
    }
    return false;
}

// Stops at the first runway that qualifies; an airport without runways gives false.
bool Airport::hasSuitableRunway() const
{
    for (const Runway* runway : Database::runways(this)) {
        if (runway->isPavedAndLong())
            return true;
    }
    return false;
}

// Letters of either case pass: "LFBO" and "lfbo" do, while "LF01" fails on its digits and "LFB" on
// its length.
bool Airport::isIcaoCode(const QString& code)
{
    if (code.size() != 4)
        return false;
    for (QChar c : code) {
        if (!c.isLetter())
            return false;
    }
    return true;
}

QString Airport::summaryHtml() const
{
    RichText text;
    text.addH1(tr("Airport %1").arg(RichText::escape(code())) + QLatin1Char(' ') + RichText::image(icon(), 20));
    text.addH2(RichText::escape(description()));
    text.beginParagraph();
    text.addItem(tr("Region"), glyph(GlyphGlobe) + QLatin1Char(' ') + regionText(), RichText::LineBreak);
    text.addItem(tr("UID"), RichText::escape(uid()), RichText::LineBreak);
    text.addItem(tr("Elevation"), glyph(GlyphElevation) + QLatin1Char(' ') + elevationString(), RichText::LineBreak);
    // The last item takes no line break, since the paragraph ends right after it.
    text.addItem(tr("Position"), selectLinkHtml(uid()) + QLatin1Char(' ') + positionString());
    text.endParagraph();
    return text.html();
}

QString Airport::detailsHtml(const QString& section, const QString& metar) const
{
    // An empty section shows every part. Otherwise the key must match exactly, so an unknown
    // section gives a page with only the link back.
    const auto shown = [&section](const char* key) { return section.isEmpty() || section == QLatin1String(key); };
    const QString escapedUid = RichText::escape(uid());
    RichText text;
    if (!section.isEmpty())
        text.addParagraph(RichText::link(glyph(GlyphAllSections) + QStringLiteral(" Show all sections for ") + escapedUid,
                                         QStringLiteral("POINT>") + escapedUid));

    // The page works before the report is there: an empty text shows the loading line, and the
    // decoded list is left out when decode() gives no lines.
    if (shown("metar")) {
        text.addH3(glyph(GlyphCloud) + QLatin1Char(' ') + tr("METAR"));
        text.addParagraph(metar.isEmpty() ? RichText::italic(tr("Loading METAR...")) : RichText::escape(metar));
        const QList<Metar::Line> lines = Metar::decode(metar);
        if (!lines.isEmpty()) {
            text.beginList();
            for (const Metar::Line& line : lines)
                text.addItem(RichText::escape(line.first), RichText::escape(line.second), RichText::ListItem);
            text.endList();
        }
    }

    if (shown("runways")) {
        for (const Runway* runway : Database::runways(this)) {
            text.addH3(glyph(GlyphRoad) + QLatin1Char(' ') + tr("Runway") + QLatin1Char(' ') + runway->linkHtml());
            text.beginList();
            // The runway is asked for list items, so its text must stay between beginList() and
            // endList().
            text.append(runway->detailsHtml(RichText::ListItem, true));
            text.endList();
        }
    }

    if (shown("atcs")) {
        text.addH3(glyph(GlyphTower) + QLatin1Char(' ') + tr("Air Traffic Control (ATC)"));
        if (m_atcs.isEmpty()) {
            text.addParagraph(RichText::italic(tr("No ATCs for %1").arg(escapedUid)));
        } else {
            text.beginList();
            // Lists the types in the fixed order 0 to 6, however the frequencies were added;
            // within one type the order of adding stays. An entry of another type, such as the
            // default -1, gets no row.
            for (int type = 0; type <= 6; ++type) {
                const QList<Atc> atcs = atcsOfType(type);
                if (atcs.isEmpty())
                    continue;
                text.addItem(tr("ATC"), Atc::typeString(type), RichText::ListItem);
                text.beginList();
                for (const Atc& atc : atcs)
                    text.addItem(atc.frequencyString(), RichText::escape(atc.name()), RichText::ListItem);
                text.endList();
            }
            text.endList();
        }
    }

    if (shown("sidstars")) {
        text.addH3(glyph(GlyphProcedures) + QLatin1Char(' ') + tr("SID/STAR procedures"));
        if (!Database::hasProcedures(this)) {
            text.addParagraph(RichText::italic(tr("No procedures for %1").arg(escapedUid)));
        } else {
            text.beginList();
            for (int type : {Procedure::SID, Procedure::STAR, Procedure::APPCH}) {
                QStringList links;
                for (const Procedure* procedure : Database::procedures(this, type)) {
                    if (procedure != nullptr)
                        links.append(procedure->linkHtml());
                }
                // Sorts the finished links, not bare names, so their markup takes part in the
                // order.
                links.sort(Qt::CaseSensitive);
                if (!links.isEmpty())
                    text.addItem(Procedure::typeIconHtml(type) + QLatin1Char(' ') + Procedure::typeToString(type),
                                 links.join(QStringLiteral(", ")), RichText::ListItem);
            }
            text.endList();
        }
    }
    return text.html();
}

// Built from the summary, so a change to summaryHtml() shows in the tooltip too.
QString Airport::tooltip() const
{
    return RichText::removeIcons(summaryHtml());
}

QVariant Airport::data(int role) const
{
    if (role == BaseRoleAirport)
        return tooltip();
    return Point::data(role);
}

// Qt writes the list as a count followed by the entries. readAtcs() takes that layout apart by
// hand, so the two must change together.
void Airport::writeAtcs(QDataStream& stream) const
{
    stream << m_atcs;
}

void Airport::readAtcs(QDataStream& stream)
{
    // Entries one by one up to the first stream error: the count comes from
    // the file and is never trusted for an allocation.
    m_atcs.clear();
    if (stream.status() != QDataStream::Ok)
        return;
    quint32 small = 0;
    stream >> small;
    qint64 count = small;
    // Stream versions from 22 on mark a larger count and write it as 64 bits.
    constexpr int ExtendedSizeVersion = 22;
    // A list of 3 entries is stored with a plain 32-bit 3, and this second read is skipped.
    if (small >= 0xFFFFFFFEu && stream.version() >= ExtendedSizeVersion)
        stream >> count;
    // The count is only an upper limit. If it says 1000 but the data ends after two entries, the
    // third read fails and the list keeps two; a zero or negative count reads nothing.
    for (qint64 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        Atc atc;
        stream >> atc;
        // A failed read can leave the entry half filled, so it is dropped before the append.
        if (stream.status() != QDataStream::Ok)
            break;
        m_atcs.append(atc);
    }
}
