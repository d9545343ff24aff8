/*
 * Sets up a closed shape whose border edits rebuild its geometry, while a new fill colour only
 * asks for a repaint.
 */
#include "location/mappolygon.h"

#include "location/mapline.h"

MapPolygon::MapPolygon(QQuickItem* parent)
    : MapShapeItem(true, parent)
    , m_border(new MapLine(1.0, this))
{
    connect(m_border, &MapLine::changed, this, &MapPolygon::styleChanged);
}

void MapPolygon::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}
