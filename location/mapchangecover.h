#pragma once

#include <QQuickItem>

// A transparent rectangle over a map, drawn only by the software renderer
// and marked changed at every camera move. That renderer gathers the changed
// rectangles of all nodes into one region, front to back: scattered markers
// make it a region of thousands of bands, and each union costs as much as
// the region is large. With the whole map in it first, every later rectangle
// is found inside at once. A moving map is drawn again whole anyway.
class MapChangeCover : public QQuickItem
{
    Q_OBJECT

public:
    explicit MapChangeCover(QQuickItem* map);

    // The camera moved: the next frame draws the whole map again.
    void cover();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    bool m_pending = false;
};
