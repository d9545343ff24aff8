#include "items/bezierpath.h"

#include "utility/bezier.h"

#include <QDebug>
#include <QGeoShape>
#include <QList>

BezierPath::BezierPath(const QString& uid, const QString& search, int type, double minzoom, double minzoomDetails)
    : BaseItem(uid, search, type, minzoom, minzoomDetails)
{
}

void BezierPath::addNode(const QGeoCoordinate& coordinate, const QGeoCoordinate& control)
{
    const qsizetype before = m_path.size();
    m_path.addCoordinate(coordinate);
    // The path drops an invalid coordinate; its control must not land on
    // the node before.
    if (m_path.size() == before)
        return;
    if (control != QGeoCoordinate())
        m_controls.insert(int(before), control);
}

void BezierPath::updateBounding()
{
    setBounding(m_path.boundingGeoRectangle());
}

QVariantList BezierPath::polyline() const
{
    if (m_polylineValid)
        return m_polylineCache;
    const QList<QGeoCoordinate> nodes = m_path.path();
    const qsizetype count = nodes.size();
    QVariantList points;
    points.reserve(count + CurvePoints * m_controls.size() + (m_closed ? 1 : 0));
    for (qsizetype i = 0; i < count; ++i) {
        const QGeoCoordinate& node = nodes.at(i);
        points.append(QVariant::fromValue(node));
        const auto control = m_controls.constFind(int(i));
        if (control == m_controls.constEnd())
            continue;
        const bool last = i == count - 1;
        if (last && !m_closed)
            continue; // an open line has no edge after its last node
        const QGeoCoordinate& next = nodes.at(last ? 0 : i + 1);
        if (node == next)
            continue;
        points.append(Bezier::quadraticPath(CurvePoints, node, control.value(), next));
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
// coordinates). Qt's own reader appends as many coordinates as the count
// claims even after the data has ended, so a damaged count would exhaust
// memory; this one stops at the first stream error.
QGeoPath readPath(QDataStream& stream)
{
    quint32 type = 0;
    stream >> type;
    if (stream.status() != QDataStream::Ok)
        return QGeoPath();
    if (type != quint32(QGeoShape::PathType)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return QGeoPath();
    }
    double width = 0.0;
    qint64 count = 0;
    stream >> width >> count;
    if (stream.status() != QDataStream::Ok)
        return QGeoPath();
    if (count < 0) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return QGeoPath();
    }
    QList<QGeoCoordinate> coordinates;
    for (qint64 i = 0; i < count; ++i) {
        QGeoCoordinate coordinate;
        stream >> coordinate;
        if (stream.status() != QDataStream::Ok)
            return QGeoPath();
        coordinates.append(coordinate);
    }
    return QGeoPath(coordinates, width);
}

} // namespace

QDataStream& operator>>(QDataStream& stream, BezierPath* item)
{
    item->m_path = readPath(stream);
    // Qt's container readers clear the status they start with, so nothing
    // more is read once the path has failed.
    if (stream.status() != QDataStream::Ok)
        return stream;
    qint8 closed = 0;
    stream >> closed >> item->m_controls;
    item->m_closed = closed != 0;
    item->updateBounding();
    return stream;
}
