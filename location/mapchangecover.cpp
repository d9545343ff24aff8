#include "location/mapchangecover.h"

#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QSGRendererInterface>

MapChangeCover::MapChangeCover(QQuickItem* map)
    : QQuickItem(map)
{
    setFlag(ItemHasContents, true);
    setAcceptedMouseButtons(Qt::NoButton);
    setZ(1e9); // above every item of the map
}

void MapChangeCover::cover()
{
    m_pending = true;
    update();
}

QSGNode* MapChangeCover::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (!window() || window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
        delete oldNode;
        return nullptr;
    }
    auto* node = static_cast<QSGRectangleNode*>(oldNode);
    if (!node) {
        node = window()->createRectangleNode();
        node->setColor(Qt::transparent);
    }
    const QRectF rect(0, 0, parentItem()->width(), parentItem()->height());
    if (node->rect() != rect)
        node->setRect(rect);
    if (m_pending)
        node->markDirty(QSGNode::DirtyMaterial);
    m_pending = false;
    return node;
}
