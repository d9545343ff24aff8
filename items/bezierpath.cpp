#include "items/bezierpath.h"

#include "utility/bezier.h"

#include <QDebug>
#include <QGeoShape>
#include <QList>

#include <algorithm>

BezierPath::BezierPath(const QString& uid, const QString& search, int type, double minzoom, double minzoomDetails)
    : BaseItem(uid, search, type, minzoom, minzoomDetails)
{
}

void BezierPath::addNode(const QGeoCoordinate& coordinate, const QGeoCoordinate& control)
{
    // An invalid node is dropped as a path drops it, and its control with it.
    if (!coordinate.isValid())
        return;
    if (control != QGeoCoordinate())
        m_controls.append(Control{int(m_nodes.size()), GeoPoint::from(control)});
    m_nodes.append(GeoPoint::from(coordinate));
}

void BezierPath::updateBounding()
{
    // Nothing is added after this: the lists give back their spare room.
    m_nodes.squeeze();
    m_controls.squeeze();
    setBounding(GeoBounds::path(m_nodes));
}

QList<QGeoCoordinate> BezierPath::coordinates() const
{
    QList<QGeoCoordinate> nodes;
    nodes.reserve(m_nodes.size());
    for (const GeoPoint& node : m_nodes)
        nodes.append(node.coordinate());
    return nodes;
}

QGeoPath BezierPath::path() const
{
    return QGeoPath(coordinates());
}

QHash<int, QGeoCoordinate> BezierPath::controls() const
{
    QHash<int, QGeoCoordinate> controls;
    for (const Control& control : m_controls)
        controls.insert(control.index, control.node.coordinate());
    return controls;
}

QVariantList BezierPath::polyline() const
{
    if (m_polylineValid)
        return m_polylineCache;
    const QList<QGeoCoordinate> nodes = coordinates();
    const qsizetype count = nodes.size();
    QVariantList points;
    points.reserve(count + CurvePoints * m_controls.size() + (m_closed ? 1 : 0));
    auto control = m_controls.cbegin();
    for (qsizetype i = 0; i < count; ++i) {
        const QGeoCoordinate& node = nodes.at(i);
        points.append(QVariant::fromValue(node));
        while (control != m_controls.cend() && control->index < i)
            ++control;
        if (control == m_controls.cend() || control->index != i)
            continue;
        const bool last = i == count - 1;
        if (last && !m_closed)
            continue; // an open line has no edge after its last node
        const QGeoCoordinate& next = nodes.at(last ? 0 : i + 1);
        if (node == next)
            continue;
        points.append(Bezier::quadraticPath(CurvePoints, node, control->node.coordinate(), next));
    }
    if (m_closed && count > 0)
        points.append(QVariant::fromValue(nodes.first()));
    m_polylineCache = points;
    m_polylineValid = true;
    return m_polylineCache;
}

QDataStream& operator<<(QDataStream& stream, const BezierPath* item)
{
    if (item == nullptr) {
        // A list entry must always take a record, or the rest of the stream shifts.
        qWarning() << "Writing an empty record for a null ground item";
        return stream << QGeoShape(QGeoPath()) << qint8(0) << QHash<int, QGeoCoordinate>();
    }
    return stream << QGeoShape(item->path()) << qint8(item->isClosed() ? 1 : 0) << item->controls();
}

namespace {

// Reads a path in the form Qt's shape writer gives it (type, width, count,
// coordinates as latitude, longitude and altitude) straight into plain
// nodes. Qt's own reader appends as many coordinates as the count claims
// even after the data has ended, so a damaged count would exhaust memory;
// this one stops at the first stream error.
bool readNodes(QDataStream& stream, QList<GeoPoint>* nodes)
{
    quint32 type = 0;
    stream >> type;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (type != quint32(QGeoShape::PathType)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    double width = 0.0;
    qint64 count = 0;
    stream >> width >> count;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (count < 0) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    QList<GeoPoint> read;
    for (qint64 i = 0; i < count; ++i) {
        GeoPoint node;
        stream >> node;
        if (stream.status() != QDataStream::Ok)
            return false;
        read.append(node);
    }
    *nodes = read;
    return true;
}

} // namespace

QDataStream& operator>>(QDataStream& stream, BezierPath* item)
{
    // Kept as read, invalid nodes included, as a path holds them. Qt's
    // container readers clear the status they start with, so nothing more
    // is read once the path has failed.
    if (!readNodes(stream, &item->m_nodes))
        return stream;
    qint8 closed = 0;
    QHash<int, QGeoCoordinate> controls;
    stream >> closed >> controls;
    item->m_controls.clear();
    for (auto it = controls.cbegin(); it != controls.cend(); ++it)
        item->m_controls.append(BezierPath::Control{it.key(), GeoPoint::from(it.value())});
    std::sort(item->m_controls.begin(), item->m_controls.end(),
              [](const BezierPath::Control& a, const BezierPath::Control& b) { return a.index < b.index; });
    item->m_closed = closed != 0;
    item->updateBounding();
    return stream;
}
