/*
 * Turns a path of coordinates into something the scene graph can draw, in three stages whose
 * results are kept in members. rebuildPieces() makes normalised map points, rebuildGeometry()
 * turns them into pixels local to the item, and updatePaintNode() makes triangles or painter
 * polygons of those. A change enters at the first stage it affects: path and surface at the first,
 * style at the second. A pan normally repeats none of them, as cameraChanged() then only moves the
 * item.
 */
#include "location/mapshapeitem.h"

#include "location/geomap.h"
#include "location/geometrytools.h"
#include "location/locationenums.h"
#include "location/mapline.h"
#include "location/shapepainternode.h"
#include "location/webmercator.h"

#include <QJSValue>
#include <QQuickWindow>
#include <QSGVertexColorMaterial>
#include <QSGGeometryNode>
#include <QSGRendererInterface>

#include <algorithm>
#include <cmath>

namespace {
// Takes a coordinate, a script value holding one, or an object with latitude and longitude.
// Anything else gives an invalid coordinate rather than an error, and setCoordinates() then leaves
// it out of the path.
QGeoCoordinate toCoordinate(const QVariant& value)
{
    if (value.metaType().id() == qMetaTypeId<QGeoCoordinate>())
        return value.value<QGeoCoordinate>();
    if (value.metaType().id() == qMetaTypeId<QJSValue>()) {
        const QJSValue js = value.value<QJSValue>();
        const QVariant inner = js.toVariant();
        if (inner.metaType().id() == qMetaTypeId<QGeoCoordinate>())
            return inner.value<QGeoCoordinate>();
        if (js.hasProperty(QStringLiteral("latitude")))
            return QGeoCoordinate(js.property(QStringLiteral("latitude")).toNumber(),
                                  js.property(QStringLiteral("longitude")).toNumber());
    }
    const QVariantMap map = value.toMap();
    if (map.contains(QStringLiteral("latitude")))
        return QGeoCoordinate(map.value(QStringLiteral("latitude")).toDouble(), map.value(QStringLiteral("longitude")).toDouble());
    return QGeoCoordinate();
}

// One node of coloured triangles: the fill under the stroke. Colours travel
// with the vertices, so the lines and areas of many items share one material
// and are drawn together.
QSGGeometryNode* makeGeometryNode()
{
    auto* node = new QSGGeometryNode;
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setGeometry(geometry);
    // With this flag and the one for the material, deleting the node frees both.
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

// Vertices are drawn in list order, so the fill must be put first for the stroke to lie over it.
void fillGeometryNode(QSGGeometryNode* node, const QList<QPointF>& fill, const QColor& fillColor,
                      const QList<QPointF>& stroke, const QColor& strokeColor)
{
    QSGGeometry* geometry = node->geometry();
    geometry->allocate(int(fill.size() + stroke.size()));
    QSGGeometry::ColoredPoint2D* v = geometry->vertexDataAsColoredPoint2D();
    // v is captured by reference, so the second call goes on where the first one stopped.
    auto put = [&v](const QList<QPointF>& points, const QColor& color) {
        // Premultiplied, as the material expects.
        const float a = float(color.alphaF());
        // Full red at alpha 0.5 becomes r = 127 and alpha = 127, as the fraction of 127.5 is cut
        // off.
        const auto r = uchar(color.redF() * a * 255), g = uchar(color.greenF() * a * 255),
                   b = uchar(color.blueF() * a * 255), alpha = uchar(a * 255);
        for (const QPointF& p : points)
            (v++)->set(float(p.x()), float(p.y()), r, g, b, alpha);
    };
    put(fill, fillColor);
    put(stroke, strokeColor);
    node->markDirty(QSGNode::DirtyGeometry);
}
} // namespace

MapShapeItem::MapShapeItem(bool closed, QQuickItem* parent)
    : MapItem(parent)
    , m_closed(closed)
{
    // Without this flag Qt Quick never calls updatePaintNode().
    setFlag(ItemHasContents, true);
}

QVariantList MapShapeItem::path() const
{
    QVariantList out;
    out.reserve(m_path.size());
    for (const QGeoCoordinate& c : m_path)
        out.append(QVariant::fromValue(c));
    return out;
}

void MapShapeItem::setPath(const QVariantList& path)
{
    QList<QGeoCoordinate> coordinates;
    coordinates.reserve(path.size());
    for (const QVariant& value : path)
        coordinates.append(toCoordinate(value));
    setCoordinates(coordinates);
}

// Every change of the path comes through here. Invalid points are dropped before the comparison,
// so a path that differs only in those causes neither a signal nor a rebuild.
void MapShapeItem::setCoordinates(const QList<QGeoCoordinate>& path)
{
    const QList<QGeoCoordinate> valid = GeometryTools::validOnly(path);
    if (valid == m_path)
        return;
    m_path = valid;
    emit pathChanged();
    rebuildPieces();
}

void MapShapeItem::setReferenceSurface(int surface)
{
    if (m_referenceSurface == surface)
        return;
    m_referenceSurface = surface;
    emit referenceSurfaceChanged();
    rebuildPieces();
}

void MapShapeItem::setSplitAtAntimeridian(bool split)
{
    if (m_split == split)
        return;
    m_split = split;
    emit splitAtAntimeridianChanged();
    rebuildPieces();
}

void MapShapeItem::addCoordinate(const QGeoCoordinate& coordinate)
{
    QList<QGeoCoordinate> path = m_path;
    path.append(coordinate);
    setCoordinates(path);
}

void MapShapeItem::removeCoordinate(int index)
{
    if (index < 0 || index >= m_path.size())
        return;
    QList<QGeoCoordinate> path = m_path;
    path.removeAt(index);
    setCoordinates(path);
}

void MapShapeItem::shapeChanged()
{
    // Set before the call, which reads it. With no map yet the call returns early and the flag
    // stays set, so the geometry is made at the first camera change that has a map.
    m_geometryDirty = true;
    cameraChanged(true);
}

void MapShapeItem::styleChanged()
{
    m_geometryDirty = true; // the width sets the margins
    cameraChanged(true);
    update();
}

void MapShapeItem::rebuildPieces()
{
    QList<QGeoCoordinate> path = m_path;
    if (m_referenceSurface == int(LocationEnums::ReferenceSurface::Globe) && path.size() > 1) {
        // The ring is closed for a moment so that its last edge is densified too: A B C becomes A
        // B C A, and once the repeated A is removed the points between C and A remain.
        if (m_closed && path.size() > 2) {
            path.append(path.first());
            path = GeometryTools::densify(path);
            path.removeLast();
        } else {
            path = GeometryTools::densify(path);
        }
    }
    QList<QList<QGeoCoordinate>> pieces;
    // Only open lines are split; an area always stays one piece.
    if (m_split && !m_closed)
        pieces = GeometryTools::splitAtAntimeridian(path);
    else if (!path.isEmpty())
        pieces = {path};

    m_pieces.clear();
    m_pieceMiddles.clear();
    for (const QList<QGeoCoordinate>& piece : std::as_const(pieces)) {
        QList<QPointF> normalized;
        normalized.reserve(piece.size());
        double minX = 1e300, maxX = -1e300;
        // Unwrapped longitudes run on past 180 degrees, so a piece that crosses the antimeridian
        // keeps its neighbouring points close together instead of jumping across the world.
        for (const QGeoCoordinate& c : GeometryTools::unwrapped(piece)) {
            const QPointF n = WebMercator::toNormalized(c.latitude(), c.longitude());
            normalized.append(n);
            minX = std::min(minX, n.x());
            maxX = std::max(maxX, n.x());
        }
        m_pieces.append(normalized);
        m_pieceMiddles.append((minX + maxX) / 2);
    }
    shapeChanged();
}

void MapShapeItem::cameraChanged(bool scaleChanged)
{
    const GeoMap* m = map();
    if (!m)
        return;
    const MapViewport& v = viewport();
    const double cx = v.centerNormalized().x();
    QList<int> shifts;
    shifts.reserve(m_pieces.size());
    // Picks the copy of the world nearest to the view's centre, one world being 1 wide. With the
    // centre at 0.95 and a piece's middle at 0.1, round(0.85) = 1 moves the piece to 1.1, which is
    // 0.15 away and not 0.85.
    for (double middle : std::as_const(m_pieceMiddles))
        shifts.append(int(std::round(cx - middle)));
    // On a plain pan the shifts stay the same until a piece is nearer in another copy of the
    // world; only then is the geometry made again.
    if (scaleChanged || m_geometryDirty || shifts != m_shifts) {
        m_shifts = shifts;
        rebuildGeometry();
    }
    if (m_pieces.isEmpty())
        return;
    // Has to follow rebuildGeometry(), which sets both m_reference and m_referenceToOrigin.
    setPosition(m_parentOffset + v.viewCenter() + v.offsetFromNormalized(m_reference) + m_referenceToOrigin);
}

void MapShapeItem::rebuildGeometry()
{
    m_geometryDirty = false;
    m_local.clear();
    const GeoMap* m = map();
    if (!m || m_pieces.isEmpty()) {
        setSize(QSizeF());
        update();
        return;
    }
    const MapViewport& v = viewport();
    const double ws = v.worldSize();
    // The first point, in its shifted world, is the fixed point that ties the local pixels to the
    // map.
    m_reference = m_pieces[0][0] + QPointF(m_shifts.value(0), 0);
    const QPointF origin = v.turn(m_reference * ws);
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (qsizetype i = 0; i < m_pieces.size(); ++i) {
        const QPointF shift(m_shifts.value(i), 0);
        QList<QPointF> local;
        local.reserve(m_pieces[i].size());
        for (const QPointF& n : std::as_const(m_pieces[i])) {
            // Subtracted while still in double precision, because vertices are stored as floats:
            // near 200,000,000 pixels a float moves in steps of 16, which would make the outline
            // jump.
            const QPointF p = v.turn((n + shift) * ws) - origin;
            local.append(p);
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
        m_local.append(local);
    }
    // Leaves room for half the stroke and one pixel more. With points from x = -10 to 30 and a
    // width of 4 the margin is 3 and the left edge -13, so the points move to 3 to 43 in an item
    // 46 wide.
    const double margin = stroke()->width() / 2.0 + 1.0;
    const QPointF topLeft(minX - margin, minY - margin);
    for (QList<QPointF>& local : m_local)
        for (QPointF& p : local)
            p -= topLeft;
    m_referenceToOrigin = topLeft;
    setSize(QSizeF(maxX - minX + 2 * margin, maxY - minY + 2 * margin));
    update();
}

void MapShapeItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    MapItem::itemChange(change, data);
    // The software renderer does not draw a painter node again once its item
    // was hidden: a shown item gets a new one.
    if (change == ItemVisibleHasChanged && data.boolValue) {
        // Only a mark: the node itself may be replaced only in updatePaintNode().
        m_freshPainterNode = true;
        update();
    }
}

// Takes a point in the item's coordinates. An area is tested by its outline alone, without the
// border's width, and a line by half its width to either side. Nothing is hit while no geometry
// has been made.
bool MapShapeItem::contains(const QPointF& point) const
{
    for (const QList<QPointF>& piece : m_local) {
        if (m_closed) {
            if (GeometryTools::polygonContains(piece, point))
                return true;
        } else if (GeometryTools::polylineContains(piece, point, stroke()->width() / 2.0)) {
            return true;
        }
    }
    return false;
}

// Runs while the GUI thread is blocked, so m_local can be read without a lock. The old node is
// cast to the kind the same branch made before, which holds because a window keeps its graphics
// API.
QSGNode* MapShapeItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    const MapLine* line = stroke();
    const QColor fill = fillColor();
    const bool drawFill = m_closed && fill.alpha() > 0;
    const bool drawStroke = line->width() > 0 && line->color().alpha() > 0 && line->strokeStyle() != Qt::NoPen;
    // Adds the closing edge for the stroke. Two points are left open, as the edge would only run
    // back over the same line.
    auto ring = [this](const QList<QPointF>& piece) {
        QList<QPointF> r = piece;
        if (m_closed && r.size() > 2)
            r.append(r.first());
        return r;
    };

    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        if (m_freshPainterNode) {
            delete oldNode;
            oldNode = nullptr;
            m_freshPainterNode = false;
        }
        auto* node = static_cast<ShapePainterNode*>(oldNode);
        if (!node)
            node = new ShapePainterNode(window());
        QList<QPolygonF> fills, strokes;
        for (const QList<QPointF>& piece : std::as_const(m_local)) {
            if (drawFill)
                fills.append(QPolygonF(piece));
            if (drawStroke)
                strokes.append(QPolygonF(ring(piece)));
        }
        QPen pen(line->color(), line->width(), Qt::SolidLine, Qt::PenCapStyle(line->capStyle()), Qt::MiterJoin);
        QList<qreal> pattern = line->effectivePattern();
        if (!pattern.isEmpty()) {
            // QPen needs an even number of entries, so 3 1 2 becomes 3 1 2 3 1 2.
            if (pattern.size() % 2)
                pattern += pattern;
            pen.setDashPattern(pattern);
        }
        // Mitred corners and square caps can reach beyond the item's own margin, so the painted
        // area is made larger than the item.
        const double grow = line->width() * 2 + 2;
        node->set(fills, QBrush(fill), strokes, drawStroke ? pen : QPen(Qt::NoPen),
                  boundingRect().adjusted(-grow, -grow, grow, grow));
        return node;
    }

    auto* node = static_cast<QSGGeometryNode*>(oldNode);
    if (!node)
        node = makeGeometryNode();
    // All pieces are gathered into these two lists, so a shape needs one node however many pieces
    // it has.
    QList<QPointF> fillTriangles, strokeTriangles;
    const auto cap = line->capStyle() == Qt::RoundCap    ? GeometryTools::Cap::Round
                     : line->capStyle() == Qt::SquareCap ? GeometryTools::Cap::Square
                                                         : GeometryTools::Cap::Flat;
    const QList<qreal> pattern = line->effectivePattern();
    for (const QList<QPointF>& piece : std::as_const(m_local)) {
        if (drawFill)
            GeometryTools::fillTriangles(piece, fillTriangles);
        // Each dash is stroked as a line of its own and so gets its own caps.
        if (drawStroke)
            for (const QList<QPointF>& dash : GeometryTools::dashes(ring(piece), pattern, line->width()))
                GeometryTools::strokeTriangles(dash, line->width(), cap, strokeTriangles);
    }
    fillGeometryNode(node, fillTriangles, fill, strokeTriangles, line->color());
    return node;
}
