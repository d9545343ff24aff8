/*
 * Describes one kind of map by its id and definition, and builds tile addresses from the
 * definition's templates.
 */
#include "location/maptype.h"

#include <utility>

MapType::MapType(int id, const Definition& definition, QObject* parent)
    : QObject(parent)
    , m_id(id)
    , m_definition(definition)
{
}

void MapType::setDefinition(const Definition& definition)
{
    m_definition = definition;
    // Sent even when the new definition equals the old one.
    emit changed();
}

QString MapType::tileUrl(int z, int x, int y, bool highDpi) const
{
    // Without a high-resolution template the normal one serves; if that is empty too, so is the
    // result.
    QString url = highDpi && !m_definition.highDpiUrlTemplate.isEmpty() ? m_definition.highDpiUrlTemplate
                                                                         : m_definition.urlTemplate;
    if (url.isEmpty())
        return url;
    // Also in the form a template takes after a trip through QUrl.
    for (const auto& [mark, value] : {std::pair{'z', z}, std::pair{'x', x}, std::pair{'y', y}}) {
        url.replace(QStringLiteral("%25") + QLatin1Char(mark), QString::number(value));
        // For z = 3, x = 4, y = 2 the template %z/%x/%y gives 3/4/2.
        url.replace(QStringLiteral("%") + QLatin1Char(mark), QString::number(value));
    }
    return url;
}
