/*
 * Paints polygons and lines through the QPainter of the software scene graph. set() copies the
 * shapes and marks the node dirty; render() later draws from those copies, fills first and strokes
 * over them.
 */
#include "location/shapepainternode.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

ShapePainterNode::ShapePainterNode(QQuickWindow* window)
    : m_window(window)
{
}

void ShapePainterNode::set(const QList<QPolygonF>& fills, const QBrush& brush, const QList<QPolygonF>& strokes,
                           const QPen& pen, const QRectF& bounds)
{
    m_fills = fills;
    m_brush = brush;
    m_strokes = strokes;
    m_pen = pen;
    m_bounds = bounds;
    markDirty(DirtyMaterial);
}

void ShapePainterNode::render(const RenderState* state)
{
    auto* painter = static_cast<QPainter*>(
        m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
    if (!painter)
        return;
    // The painter belongs to the renderer and serves other nodes too, so the clip, transform and
    // opacity set here must be undone by the restore() below.
    painter->save();
    // The clip is in device pixels: set before the item's transform.
    const QRegion* clip = state->clipRegion();
    if (clip && !clip->isEmpty())
        painter->setClipRegion(*clip, Qt::ReplaceClip);
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_brush.style() != Qt::NoBrush && m_brush.color().alpha() > 0) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_brush);
        for (const QPolygonF& area : std::as_const(m_fills))
            painter->drawPolygon(area);
    }
    // QPainter draws a pen of width 0 as a one-pixel line, so a zero width has to be skipped here.
    if (m_pen.style() != Qt::NoPen && m_pen.widthF() > 0) {
        painter->setPen(m_pen);
        painter->setBrush(Qt::NoBrush);
        for (const QPolygonF& line : std::as_const(m_strokes))
            painter->drawPolyline(line);
    }
    painter->restore();
}
