#pragma once

#include "location/mapitem.h"

#include <QColor>
#include <QGeoCoordinate>
#include <QList>
#include <QPointF>
#include <QVariantList>

class MapLine;

// A path of coordinates drawn as a line or an area. The geometry is made
// again when zoom or bearing change; a pan only moves the item. The item
// covers the bounding box of what it draws; contains() is exact, so pointer
// handlers on it react to the line or area itself.
class MapShapeItem : public MapItem
{
    Q_OBJECT
    Q_PROPERTY(QVariantList path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(int referenceSurface READ referenceSurface WRITE setReferenceSurface NOTIFY referenceSurfaceChanged)
    Q_PROPERTY(bool splitAtAntimeridian READ splitAtAntimeridian WRITE setSplitAtAntimeridian NOTIFY splitAtAntimeridianChanged)

public:
    MapShapeItem(bool closed, QQuickItem* parent);

    QVariantList path() const;
    void setPath(const QVariantList& path);
    void setCoordinates(const QList<QGeoCoordinate>& path);
    int referenceSurface() const { return m_referenceSurface; }
    void setReferenceSurface(int surface);
    bool splitAtAntimeridian() const { return m_split; }
    void setSplitAtAntimeridian(bool split);

    Q_INVOKABLE int pathLength() const { return int(m_path.size()); }
    Q_INVOKABLE QGeoCoordinate coordinateAt(int index) const { return m_path.value(index); }
    Q_INVOKABLE void addCoordinate(const QGeoCoordinate& coordinate);
    Q_INVOKABLE void removeCoordinate(int index);

    void cameraChanged(bool scaleChanged) override;
    bool contains(const QPointF& point) const override;

    // What is drawn, in the item's coordinates: one list per piece.
    const QList<QList<QPointF>>& drawnPieces() const { return m_local; }

signals:
    void pathChanged();
    void referenceSurfaceChanged();
    void splitAtAntimeridianChanged();

protected:
    virtual MapLine* stroke() const = 0;
    virtual QColor fillColor() const { return Qt::transparent; }
    void shapeChanged();
    void styleChanged();
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void rebuildPieces();
    void rebuildGeometry();

    bool m_closed;
    QList<QGeoCoordinate> m_path; // valid coordinates only
    int m_referenceSurface = 0;
    bool m_split = false;

    QList<QList<QPointF>> m_pieces; // normalised, longitudes unwrapped
    QList<double> m_pieceMiddles;
    QList<int> m_shifts; // whole worlds added to each piece
    QList<QList<QPointF>> m_local;
    QPointF m_reference; // normalised point at the local origin
    QPointF m_referenceToOrigin;
    bool m_geometryDirty = true;
    bool m_freshPainterNode = false;
};
