/*
 * Builds start-up locations for an airport, turns the airport file's type and airplane words into
 * numbers and the numbers into display texts, and streams the items. One word table serves both
 * the parser and the display text, so a kind added there is known to both. The values are fixed at
 * construction; the model roles and the summary only read them. Writer and reader must keep the
 * same field order and widths.
 */
#include "items/startup.h"
#include "utility/sharedtexts.h"

#include "utility/richtext.h"

#include <QDebug>
#include <QStringList>

#include <array>

namespace {

// One airplane kind: its bit in the mask, the word looked for in the file's text, and the text
// shown to the user.
struct Word
{
    int flag;
    const char* word;
    const char* text;
};

// The order here is the order of the kinds in airplanesString.
constexpr std::array<Word, 5> AirplaneWords = {{
    {Startup::Heavy, "heavy", "Heavy"},
    {Startup::Jets, "jets", "Jet"},
    {Startup::Turboprops, "turboprops", "Turboprop"},
    {Startup::Props, "props", "Propeller"},
    {Startup::Helos, "helos", "Helicopter"},
}};

// "props" that is not the end of "turboprops".
bool hasPropsOfTheirOwn(const QString& text)
{
    static const QString props = QStringLiteral("props");
    static const QString turbo = QStringLiteral("turbo");
    // In "turboprops" the match is at 5 and the five letters before it are "turbo", so it doesn't
    // count; a match before 5 has no room for "turbo" and does.
    for (qsizetype at = text.indexOf(props); at >= 0; at = text.indexOf(props, at + 1)) {
        if (at < turbo.size() || QStringView(text).mid(at - turbo.size(), turbo.size()) != turbo)
            return true;
    }
    return false;
}

} // namespace

Startup::Startup(int type, int airplanes, const QGeoCoordinate& coordinate, const QString& name, float heading)
    : Startup(type, airplanes, GeoPoint::from(coordinate), name, heading)
{
}

Startup::Startup(int type, int airplanes, const GeoPoint& coordinate, const QString& name, float heading)
    : BaseItem(QStringLiteral("NOUID"), QStringLiteral("nosearch"), -1, 14.0, 14.0)
    , m_startupType(qint8(checkInt8(type)))
    , m_airplanes(qint8(checkInt8(airplanes)))
    , m_coordinate(coordinate)
    , m_heading(heading)
    , m_name(name)
{
    setBoundingPoint(coordinate.latitude, coordinate.longitude);
}

QString Startup::typeString(int type)
{
    switch (type) {
    case Gate:
        return QStringLiteral("Gate");
    case Hangar:
        return QStringLiteral("Hangar");
    case Misc:
        return QStringLiteral("Misc.");
    case TieDown:
        return QStringLiteral("Tie-down");
    default:
        return tr("Unknown startup type");
    }
}

QString Startup::airplanesString(int airplanes)
{
    // Zero means that no kind is known, as airplanesFromString returns when no word matches.
    if (airplanes == 0)
        return tr("Unknown airplanes");
    // A mask of 12 has the bits 4 and 8 and gives "Jet, Turboprop"; bits outside the table add
    // nothing.
    QStringList texts;
    for (const Word& word : AirplaneWords) {
        if ((airplanes & word.flag) != 0)
            texts << QLatin1String(word.text);
    }
    return texts.join(QStringLiteral(", "));
}

int Startup::typeFromString(const QString& word)
{
    if (word == QLatin1String("gate"))
        return Gate;
    if (word == QLatin1String("hangar"))
        return Hangar;
    if (word == QLatin1String("tie_down"))
        return TieDown;
    if (word == QLatin1String("misc"))
        return Misc;
    qWarning() << "Unknown startup type" << word;
    return 0;
}

int Startup::airplanesFromString(const QString& text)
{
    int airplanes = 0;
    for (const Word& word : AirplaneWords) {
        // Plain containment would also set Props for "turboprops": "jets|turboprops" must give 4 +
        // 8 = 12, not 28.
        const bool found = word.flag == Props ? hasPropsOfTheirOwn(text) : text.contains(QLatin1String(word.word));
        if (found)
            airplanes |= word.flag;
    }
    return airplanes;
}

QString Startup::summaryHtml() const
{
    RichText text;
    // The name comes from data, so it is escaped before it enters the HTML.
    text.addH1(tr("Startup location %1").arg(RichText::escape(m_name)));
    text.beginParagraph();
    text.addItem(tr("Type"), typeString(m_startupType), RichText::LineBreak);
    text.addItem(tr("Airplanes"), airplanesString(m_airplanes), RichText::LineBreak);
    text.addItem(tr("Position"), coordinate().toString(QGeoCoordinate::DegreesMinutesSecondsWithHemisphere));
    text.endParagraph();
    return text.html();
}

QHash<int, QByteArray> Startup::roleNames()
{
    QHash<int, QByteArray> names = BaseItem::roleNames();
    names.insert(Position, "role_position");
    names.insert(Heading, "role_heading");
    names.insert(Code, "role_code");
    names.insert(Tooltip, "role_tooltip");
    return names;
}

QVariant Startup::data(int role) const
{
    switch (role) {
    case Position:
        return QVariant::fromValue(coordinate());
    case Heading:
        return QVariant::fromValue(m_heading);
    case Code:
        return m_name;
    case Tooltip:
        return summaryHtml();
    default:
        return BaseItem::data(role);
    }
}

QDataStream& operator<<(QDataStream& stream, const Startup* startup)
{
    if (startup == nullptr) {
        // A list entry must always take a record, or the rest of the stream shifts.
        qWarning() << "Writing an empty record for a null startup";
        // Built once and shared; its own write skips this branch, so the call goes just one level
        // deep.
        static const Startup empty(0, 0, QGeoCoordinate(), QString(), 0.0f);
        return stream << &empty;
    }
    return stream << qint8(startup->type()) << qint8(startup->airplanes()) << startup->coordinate()
                  << startup->heading() << startup->name();
}

QDataStream& operator>>(QDataStream& stream, Startup*& startup)
{
    // Read in the order and widths of the writer, which passes the coordinate as a QGeoCoordinate:
    // both coordinate forms must have the same bytes.
    qint8 type = 0;
    qint8 airplanes = 0;
    GeoPoint coordinate;
    float heading = 0.0f;
    QString name;
    stream >> type >> airplanes >> coordinate >> heading >> SharedTexts::into(name);
    startup = new Startup(type, airplanes, coordinate, name, heading);
    return stream;
}
