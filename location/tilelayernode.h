#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMatrix4x4>
#include <QRectF>
#include <QSGNode>

class QQuickWindow;
class QSGTexture;
class QSGTransformNode;

// The scene-graph side of a map's tiles: a background fill, then one
// textured rectangle per drawn tile, turned about the view centre. Owns the
// textures, made from the tile images of the last frames.
class TileLayerNode : public QSGNode
{
public:
    struct Tile
    {
        QRectF target; // view pixels, unrotated, from the view centre
        QImage image;
        QRectF source; // share of the image, 0..1
    };

    TileLayerNode();
    ~TileLayerNode() override;

    void update(QQuickWindow* window, const QRectF& bounds, const QColor& color, const QMatrix4x4& turn,
                const QList<Tile>& tiles);

private:
    QSGNode* m_background = nullptr;
    QSGTransformNode* m_transform = nullptr;
    QHash<qint64, QSGTexture*> m_textures;
};
