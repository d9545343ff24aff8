/*
 * Hands the base shape its pen and fill through two overrides, and leaves all geometry to it.
 */
#pragma once

#include "location/mapline.h"
#include "location/mapshapeitem.h"

#include <QColor>


// An area inside a path: `color` fills it, `border` strokes its outline.
class MapPolygon : public MapShapeItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(MapLine* border READ border CONSTANT)

public:
    explicit MapPolygon(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    MapLine* border() const { return m_border; }

signals:
    void colorChanged();

protected:
    MapLine* stroke() const override { return m_border; }
    QColor fillColor() const override { return m_color; }

private:
    // Alpha 0 makes the base skip the fill, so only the border shows by default.
    QColor m_color = Qt::transparent;
    // Child of this item and never replaced, hence CONSTANT.
    MapLine* m_border;
};
