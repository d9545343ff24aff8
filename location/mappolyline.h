#pragma once

#include "location/mapline.h"
#include "location/mapshapeitem.h"


// A line through a path: `line.width`, `line.color` and the pen's cap,
// stroke style and dash pattern.
class MapPolyline : public MapShapeItem
{
    Q_OBJECT
    Q_PROPERTY(MapLine* line READ line CONSTANT)

public:
    explicit MapPolyline(QQuickItem* parent = nullptr);

    MapLine* line() const { return m_line; }

protected:
    MapLine* stroke() const override { return m_line; }

private:
    MapLine* m_line;
};
