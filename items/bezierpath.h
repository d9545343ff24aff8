#pragma once

#include "items/baseitem.h"
#include "utility/geopoint.h"

#include <QDataStream>
#include <QGeoCoordinate>
#include <QGeoPath>
#include <QHash>
#include <QVariantList>

// A chain of airport ground nodes, some of them curved by a control point,
// open or closed, and the coordinate list a map polyline or polygon draws
// from it. Ground items number in the hundreds of thousands with millions
// of nodes: nodes and controls are kept as plain numbers (a coordinate
// object costs a heap block each), the path and the control table are
// built when asked for, and the list is built once, on first read, and kept.
class BezierPath : public BaseItem
{
    Q_OBJECT

public:
    BezierPath(const QString& uid, const QString& search, int type, double minzoom, double minzoomDetails);

    // A default (invalid) control means a plain node.
    void addNode(const QGeoCoordinate& coordinate, const QGeoCoordinate& control);
    void setClosed() { m_closed = true; }
    void updateBounding();

    QGeoPath path() const;
    qsizetype nodeCount() const { return m_nodes.size(); }
    bool isClosed() const { return m_closed; }
    // The control points by node index.
    QHash<int, QGeoCoordinate> controls() const;

    // Every curved edge becomes six points; a closed chain ends on node 0
    // again. Built on the first call and never rebuilt: the loader has
    // added every node before anything draws the item.
    QVariantList polyline() const;

    // Points interpolated on each curved edge.
    static constexpr int CurvePoints = 6;

private:
    friend QDataStream& operator>>(QDataStream& stream, BezierPath* item);

    struct Control
    {
        int index;
        GeoPoint node;
    };
    QList<QGeoCoordinate> coordinates() const;

    QList<GeoPoint> m_nodes;
    // In ascending node order.
    QList<Control> m_controls;
    bool m_closed = false;
    mutable QVariantList m_polylineCache;
    mutable bool m_polylineValid = false;
};

// The part of the record shared by boundaries, taxiways and paint lines:
// the path as a shape, the closed flag and the control points. The reader
// fills an existing item and leaves the stream's status set when the
// record is damaged or cut off.
QDataStream& operator<<(QDataStream& stream, const BezierPath* item);
QDataStream& operator>>(QDataStream& stream, BezierPath* item);
