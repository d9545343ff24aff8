/*
 * Sets up an open shape that restyles itself whenever its line changes.
 */
#include "location/mappolyline.h"

#include "location/mapline.h"

MapPolyline::MapPolyline(QQuickItem* parent)
    : MapShapeItem(false, parent)
    , m_line(new MapLine(1.0, this))
{
    connect(m_line, &MapLine::changed, this, &MapPolyline::styleChanged);
}
