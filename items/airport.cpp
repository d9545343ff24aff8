#include "items/airport.h"

#include "database/database.h"
#include "items/runway.h"
#include "utility/richtext.h"

namespace {

constexpr char16_t GlyphGlobe = 0xF0AC;
constexpr char16_t GlyphElevation = 0xE52F;

const QString Star = QStringLiteral("*");

} // namespace

Airport::Airport(const QString& code, const QString& name, int elevation)
    : Point(Point::AIRP, QGeoCoordinate(), code, Star, Star, name, elevation, QString(), 0.0f)
{
}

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

bool Airport::hasSuitableRunway() const
{
    for (const Runway* runway : Database::runways(this)) {
        if (runway->isPavedAndLong())
            return true;
    }
    return false;
}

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
    text.addItem(tr("Position"), selectLinkHtml(uid()) + QLatin1Char(' ') + positionString());
    text.endParagraph();
    return text.html();
}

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
    if (small >= 0xFFFFFFFEu && stream.version() >= ExtendedSizeVersion)
        stream >> count;
    for (qint64 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        Atc atc;
        stream >> atc;
        if (stream.status() != QDataStream::Ok)
            break;
        m_atcs.append(atc);
    }
}
