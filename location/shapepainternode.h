#pragma once

#include <QBrush>
#include <QList>
#include <QPen>
#include <QPolygonF>
#include <QSGRenderNode>

class QQuickWindow;

// Lines and areas drawn with a painter, for the software renderer, which
// draws no custom geometry.
class ShapePainterNode : public QSGRenderNode
{
public:
    explicit ShapePainterNode(QQuickWindow* window);

    void set(const QList<QPolygonF>& fills, const QBrush& brush, const QList<QPolygonF>& strokes, const QPen& pen,
             const QRectF& bounds);

    void render(const RenderState* state) override;
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_bounds; }

private:
    QQuickWindow* m_window;
    QList<QPolygonF> m_fills;
    QList<QPolygonF> m_strokes;
    QBrush m_brush;
    QPen m_pen;
    QRectF m_bounds;
};
