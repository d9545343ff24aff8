/*
 * Brings the scene graph in line with the tiles of a frame, reusing nodes and textures from the
 * frame before. update() walks the existing child nodes alongside the tile list, adds nodes when
 * they run out and deletes those left over. Textures are shared by image and owned here, not by
 * the nodes.
 */
#include "location/tilelayernode.h"

#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QSGTransformNode>

TileLayerNode::TileLayerNode()
{
    m_transform = new QSGTransformNode;
    appendChildNode(m_transform);
}

TileLayerNode::~TileLayerNode()
{
    // The nodes are told not to own their textures, so they are freed here.
    qDeleteAll(m_textures);
}

void TileLayerNode::update(QQuickWindow* window, const QRectF& bounds, const QColor& color, const QMatrix4x4& turn,
                           const QList<Tile>& tiles)
{
    if (color.alpha() > 0) {
        if (!m_background) {
            m_background = window->createRectangleNode();
            // Placed before the tiles, as earlier siblings are drawn beneath later ones.
            insertChildNodeBefore(m_background, m_transform);
        }
        auto* rect = static_cast<QSGRectangleNode*>(m_background);
        rect->setRect(bounds);
        rect->setColor(color);
    } else if (m_background) {
        removeChildNode(m_background);
        delete m_background;
        m_background = nullptr;
    }

    m_transform->setMatrix(turn);
    QHash<qint64, QSGTexture*> used;
    QSGNode* child = m_transform->firstChild();
    for (const Tile& tile : tiles) {
        if (tile.image.isNull())
            continue;
        // Copies of one QImage share this key, so several tiles cut from one parent image use a
        // single texture.
        const qint64 key = tile.image.cacheKey();
        QSGTexture* texture = used.value(key);
        if (!texture) {
            // Taking it out leaves in m_textures just what this frame does not use.
            texture = m_textures.take(key);
            if (!texture)
                texture = window->createTextureFromImage(tile.image);
            used.insert(key, texture);
        }
        auto* node = static_cast<QSGSimpleTextureNode*>(child);
        const bool fresh = !node;
        if (fresh) {
            node = new QSGSimpleTextureNode;
            node->setOwnsTexture(false);
            node->setFiltering(QSGTexture::Linear);
        }
        node->setTexture(texture);
        const QSizeF size = texture->textureSize();
        // From shares to texture pixels: 0.5 of a 256 pixel width is 128.
        node->setSourceRect(QRectF(tile.source.x() * size.width(), tile.source.y() * size.height(),
                                   tile.source.width() * size.width(), tile.source.height() * size.height()));
        node->setRect(tile.target);
        if (fresh) // a node joins the tree complete: the software renderer reads it at once
            m_transform->appendChildNode(node);
        // After the first new node there are no old ones left to reuse.
        child = fresh ? nullptr : node->nextSibling();
    }
    while (child) {
        QSGNode* next = child->nextSibling();
        m_transform->removeChildNode(child);
        delete child;
        child = next;
    }
    // Only now, when no node refers to the old textures any more.
    qDeleteAll(m_textures);
    m_textures = used;
}
