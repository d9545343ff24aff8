// The texts a waypoint gives of itself: the details blocks, their plain
// form for the GPX export and their KML form with balloon links.

#include "flightplan/waypoint.h"

#include "airplane/airplane.h"
#include "airplane/airplanelistmodel.h"
#include "items/baseitem.h"
#include "items/point.h"
#include "items/procedure.h"
#include "items/segment.h"
#include "utility/richtext.h"
#include "utility/unit.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>

namespace {

// These code points lie in Unicode's Private Use Area, so they show only in a font that defines
// them.
constexpr char16_t GlyphFrequency = 0xE585;
constexpr char16_t GlyphSpeed = 0xF625;
constexpr char16_t GlyphClock = 0xF017;
constexpr char16_t GlyphDestination = 0xF050;
constexpr char16_t GlyphFuel = 0xF52F;
constexpr char16_t GlyphTemperature = 0xF2CA;
constexpr char16_t GlyphMapPin = 0xF276;
constexpr char16_t GlyphCompass = 0xF14E;
constexpr char16_t GlyphDistance = 0xF0DA;
constexpr char16_t GlyphNextIn = 0xF2F2;

// The text is joined unescaped, so a caller must escape whatever could hold markup.
QString glyphValue(char16_t glyph, const QString& text)
{
    return BaseItem::glyph(glyph) + QLatin1Char(' ') + text;
}

// An xsd:ID (an XML name without colon) from a code, kept as it is when it
// already is one.
QString xmlName(const QString& code)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9._-]*$"));
    if (name.match(code).hasMatch())
        return code;
    // One underscore replaces each character outside the kept ASCII set, so "AB/C" gives "AB_C".
    QString result;
    for (const QChar c : code) {
        const bool kept = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
            || c == u'-' || c == u'.' || c == u'_';
        result += kept ? c : QChar(u'_');
    }
    // A name may not start with a digit, '-' or '.', so "1A" becomes "_1A". An empty code has a
    // null QChar here and ends as "_".
    const QChar first = result.isEmpty() ? QChar() : result.at(0);
    if (!((first >= u'A' && first <= u'Z') || (first >= u'a' && first <= u'z') || first == u'_'))
        result.prepend(QLatin1Char('_'));
    return result;
}

// Needs a non-null w and a chain that has a start; it follows the entries' own links, not a list.
const Waypoint* firstOf(const Waypoint* w)
{
    while (w->previousWaypoint() != nullptr)
        w = w->previousWaypoint();
    return w;
}

// The placemark ids of the whole plan that w lies in, by waypoint.
QHash<const Waypoint*, QString> kmlIds(const Waypoint* w)
{
    QHash<const Waypoint*, QString> ids;
    QSet<QString> taken;
    int row = 0;
    // Numbering starts at the first waypoint instead of w, so the ids come out the same whichever
    // waypoint of the plan asks.
    for (const Waypoint* item = firstOf(w); item != nullptr; item = item->nextWaypoint(), ++row) {
        QString id = xmlName(item->code());
        // A second ABC at row 4 becomes ABC_4. That name may itself be taken, hence the loop; each
        // round lengthens the id, so it ends.
        while (taken.contains(id))
            id += QLatin1Char('_') + QString::number(row);
        taken.insert(id);
        ids.insert(item, id);
    }
    return ids;
}

} // namespace

// Needs m_point to be set, which tooltipHtml checks before calling. An airport in the middle of
// the plan gets an empty note.
QString Waypoint::speedNote() const
{
    // With several arguments, arg hands the first text to the lowest placeholder number, so %2
    // takes the TAS and %3 the GS.
    if (m_point->type() != Point::AIRP)
        return QStringLiteral("(TAS %2, GS %3)").arg(Unit::iasToString(m_tas), Unit::iasToString(m_gs));
    if (!isFirst() && !isLast())
        return QString();
    const Airplane airplane = AirplaneListModel::currentAirplane();
    // A single waypoint is the arrival.
    if (isLast())
        return QStringLiteral("(VAT %1kts for %2)").arg(QString::number(airplane.vat()), RichText::escape(airplane.name()));
    // Both texts go in with one arg call, so a "%1" inside the airplane's name is not replaced in
    // turn.
    return QStringLiteral("(V2 %1kts for %2)").arg(QString::number(airplane.v2()), RichText::escape(airplane.name()));
}

// Gives an empty string without a point. The result is HTML: code, description, comment and UID
// are escaped on the way in, while links and images are added as finished markup.
QString Waypoint::tooltipHtml() const
{
    if (m_point == nullptr)
        return QString();
    const QString code = RichText::escape(m_point->code());
    // isLast is asked first, so a lone waypoint is titled as the arrival, in line with speedNote.
    const QString title = isLast() ? tr("Arrival %1") : isFirst() ? tr("Departure %1") : tr("Waypoint %1");
    RichText text;
    text.addH1(title.arg(code) + QLatin1Char(' ') + RichText::image(m_point->icon(), 20));
    text.addH2(RichText::escape(m_point->description()));
    text.beginParagraph();
    const int type = m_point->type();
    if (type == Point::NDB || type == Point::VOR || type == Point::DME)
        text.addItem(tr("Frequency"), glyphValue(GlyphFrequency, m_point->frequencyString()), RichText::LineBreak);
    if (m_procedure != nullptr)
        text.addItem(m_procedure->typeString(), m_procedure->linkHtml(), RichText::LineBreak);
    if (m_phase != NoPhase)
        text.addItem(tr("State"), m_top == NoTop ? phaseString(false, false) : topString(false, false), RichText::LineBreak);
    // Only -1 hides the altitude, so 0 is still printed. The rows for speed, time, distance, fuel
    // and pressure drop out at 0 instead.
    if (m_altitude != -1)
        text.addItem(tr("Altitude"), Unit::altitudeToString(m_altitude), RichText::LineBreak);
    if (m_ias != 0) {
        // In the CRU phase the speed is given as a Mach number, which has to be worked out with
        // the altitude.
        const QString speed = m_phase == CRU ? Unit::machToString(m_ias, m_altitude) : Unit::iasToString(m_ias);
        text.addItem(tr("IAS"), glyphValue(GlyphSpeed, QStringLiteral("%1 %2").arg(speed, speedNote())),
                     RichText::LineBreak);
    }
    if (m_elapsedTime != 0)
        text.addItem(tr("Total time"), glyphValue(GlyphClock, Unit::timeToString(m_elapsedTime)), RichText::LineBreak);
    if (m_remainingDistance != 0.0)
        text.addItem(tr("Destination"), glyphValue(GlyphDestination, Unit::distanceToString(m_remainingDistance)),
                     RichText::LineBreak);
    if (m_remainingFuel != 0)
        text.addItem(tr("Fuel on board"),
                     QStringLiteral("%1 %2 (burned %3)")
                         .arg(BaseItem::glyph(GlyphFuel), Unit::fuelToString(m_remainingFuel),
                              Unit::fuelToString(m_burnedFuel, true)),
                     RichText::LineBreak);
    if (m_temperature < 0.0)
        text.addItem(tr("Air temp."), glyphValue(GlyphTemperature, Unit::temperatureToString(m_temperature)),
                     RichText::LineBreak);
    if (m_pressure != 0.0)
        text.addItem(tr("Air press."), Unit::airPressureToString(m_pressure), RichText::LineBreak);
    // A comment comes from plan files others share: text, never markup.
    if (!m_comment.isEmpty())
        text.addItem(tr("Comment"), RichText::escape(m_comment), RichText::LineBreak);
    // The targets read "POINT>uid" and "SELECT>uid>", the second with a closing '>'. The pointLink
    // pattern in descriptionKml relies on both forms, so change them together.
    const QString uid = RichText::escape(m_point->uid());
    const QString links = RichText::link(code, QStringLiteral("POINT>") + uid) + QLatin1Char(' ')
        + RichText::link(BaseItem::glyph(GlyphMapPin), QStringLiteral("SELECT>") + uid + QLatin1Char('>'))
        + QLatin1Char(' ');
    text.addItem(tr("More info"), tr("for %1 %2").arg(m_point->typeString(), links));
    text.endParagraph();
    return text.html();
}

// Heading, distance, time, airway and slope of the leg are stored on the waypoint it leaves; the
// next one supplies its code, icon and altitude. Without a next waypoint, or without a point on
// it, no rows are added.
QString Waypoint::nextLegHtml() const
{
    RichText text;
    const Waypoint* next = nextWaypoint();
    if (next != nullptr && next->point() != nullptr) {
        const auto item = [&text](const QString& label, const QString& value) {
            text.addItem(label, value, RichText::LineBreak);
        };
        text.addH2(tr("Next waypoint"));
        item(tr("Code"), QStringLiteral("%1 %2").arg(RichText::image(next->point()->icon(), 10), next->point()->linkHtml()));
        if (m_segment != nullptr)
            item(tr("Airway"), m_segment->linkHtml());
        item(tr("Heading"), glyphValue(GlyphCompass, Unit::headingToString(m_headingToNext)));
        item(tr("To next"), glyphValue(GlyphDistance, Unit::distanceToString(m_distanceToNext)));
        if (m_timeToNext != 0)
            item(tr("Next in"), glyphValue(GlyphNextIn, Unit::timeToString(m_timeToNext)));
        const QString altitude = Unit::altitudeToString(next->altitudeValue());
        // A difference of 0 or 100001 leaves the altitude on its own.
        item(tr("Fly at"), m_altDiff != 0 && m_altDiff != 100001
                           ? QStringLiteral("%1 (%2)").arg(altitude, Unit::altdiffToString(m_altDiff))
                           : altitude);
        // The comparison is exact: a slope of 5001.0 drops the row, and a vertical speed of 5001
        // leaves the slope alone in it. Otherwise both appear, the slope in brackets.
        if (m_slope != 5001.0) {
            if (m_verticalSpeed == 5001)
                item(tr("Slope"), Unit::slopeToString(m_slope));
            else
                item(tr("Vertical speed"), QStringLiteral("%1 (%2)").arg(Unit::vertspeedToString(m_verticalSpeed),
                                                                      Unit::slopeToString(m_slope)));
        }
    }
    return text.html();
}

QString Waypoint::tooltipText() const
{
    return RichText::removeIcons(tooltipHtml() + nextLegHtml());
}

// Parsing the HTML turns escaped characters back into plain ones and drops the tags.
QString Waypoint::descriptionTxt() const
{
    return QTextDocumentFragment::fromHtml(tooltipText()).toPlainText();
}

// Walks the whole plan on each call. descriptionKml takes its jump targets from the same kmlIds,
// so the two agree.
QString Waypoint::kmlId() const
{
    return kmlIds(this).value(this);
}

QString Waypoint::descriptionKml() const
{
    // Point and selection links become jumps to the placemark of the point
    // they name: this waypoint's or the next one's. A segment or procedure
    // link of the plain form becomes its text.
    static const QRegularExpression pointLink(QStringLiteral("href=\"(POINT|SELECT)>([^\">]*)(>?)\""));
    // The pattern covers the whole tag, style attribute included; a link written in another form
    // stays a link.
    static const QRegularExpression segmentLink(QStringLiteral(
        "<a href=\"SEGMENT>\\w+/\\w+/\\w+:\\w+:\\w+/\\w+/\\w+\" style=\"[\\w\\s:;#]+\">(\\w+)<\\/a>"));
    static const QRegularExpression procedureLink(
        QStringLiteral("<a href=\"PROCEDURE>\\w+/\\w+\" style=\"[\\w\\s:;#]+\">(\\w+)<\\/a>"));

    const QString html = tooltipHtml() + nextLegHtml();
    const QHash<const Waypoint*, QString> ids = kmlIds(this);
    QHash<QString, QString> idByUid;
    // This waypoint comes last because insert overwrites: if both share a UID, the link leads to
    // this one. The keys are escaped since the UIDs in the HTML are too.
    for (const Waypoint* w : {static_cast<const Waypoint*>(nextWaypoint()), this}) {
        if (w != nullptr && w->point() != nullptr)
            idByUid.insert(RichText::escape(w->point()->uid()), ids.value(w));
    }
    QString result;
    qsizetype last = 0;
    // Matches are found in the untouched html while the output grows in result, so the offsets
    // stay valid; last marks how far html has been copied.
    for (auto it = pointLink.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(html).mid(last, match.capturedStart() - last);
        // If UID XYZ belongs to the waypoint with id ABC, "POINT>XYZ" becomes "#ABC;balloonFlyto".
        // A UID of neither waypoint is turned into a name by xmlName.
        result += QStringLiteral("href=\"#") + idByUid.value(match.captured(2), xmlName(match.captured(2)))
            + QStringLiteral(";balloonFlyto") + match.captured(3) + QLatin1Char('"');
        last = match.capturedEnd();
    }
    // Copies the rest, which is the whole html when nothing matched.
    result += QStringView(html).mid(last);
    result.replace(segmentLink, QStringLiteral("\\1"));
    result.replace(procedureLink, QStringLiteral("\\1"));
    return RichText::removeIcons(result);
}
