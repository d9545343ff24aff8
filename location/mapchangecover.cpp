/*
 * Keeps a transparent rectangle in the scene graph and marks it changed on request, so that the
 * software renderer paints the area of the parent item again. Requests only set flags and ask for
 * an update; updatePaintNode() consumes them when the items are synchronised with their nodes.
 * Removals also take a second way, a handler that runs before the synchronisation and needs the
 * node made in an earlier frame.
 */
#include "location/mapchangecover.h"

#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QSGRendererInterface>

#include <utility>

MapChangeCover::MapChangeCover(Kind kind, QQuickItem* parent)
    : QQuickItem(parent)
    , m_kind(kind)
{
    setFlag(ItemHasContents, true);
    setAcceptedMouseButtons(Qt::NoButton);
    setZ(1e9); // above every item
}

void MapChangeCover::cover()
{
    // Only a Layer is marked twice: updatePaintNode() clears this flag and queues coverAgain(),
    // which does not set it again, so the repetition ends there.
    m_again = m_kind == Kind::Layer;
    coverAgain();
}

void MapChangeCover::coverAgain()
{
    m_pending = true;
    update();
}

void MapChangeCover::coverRemovals()
{
    if (!window())
        return;
    // One connection serves all later removals until the window changes. It is direct because a
    // queued call would come after the synchronisation it has to precede.
    if (!m_synchronizing)
        m_synchronizing = connect(window(), &QQuickWindow::beforeSynchronizing, this, &MapChangeCover::beforeSynchronizing,
                                  Qt::DirectConnection);
    m_removals = true;
    coverAgain();
}

void MapChangeCover::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        // The nodes stay with the window they were made for.
        m_holder = nullptr;
        disconnect(m_synchronizing);
        m_synchronizing = {};
        m_removals = false;
    }
}

void MapChangeCover::beforeSynchronizing()
{
    // Where the frame is made, before the items' nodes are brought up to date.
    if (!std::exchange(m_removals, false) || !m_holder || !m_holder->firstChild())
        return;
    QSGNode* rect = m_holder->firstChild();
    m_holder->removeChildNode(rect);
    m_holder->appendChildNode(rect);
}

QSGNode* MapChangeCover::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (!window() || window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
        delete oldNode;
        m_holder = nullptr;
        return nullptr;
    }
    if (!oldNode) {
        oldNode = new QSGNode;
        auto* rect = window()->createRectangleNode();
        rect->setColor(Qt::transparent);
        oldNode->appendChildNode(rect);
    }
    m_holder = oldNode;
    auto* node = static_cast<QSGRectangleNode*>(oldNode->firstChild());
    // The size is the parent's, so the cover needs no geometry of its own.
    const QRectF rect(0, 0, parentItem()->width(), parentItem()->height());
    if (node->rect() != rect)
        node->setRect(rect);
    if (std::exchange(m_pending, false)) {
        node->markDirty(QSGNode::DirtyMaterial);
        if (std::exchange(m_again, false))
            QMetaObject::invokeMethod(this, &MapChangeCover::coverAgain, Qt::QueuedConnection);
    }
    return oldNode;
}
