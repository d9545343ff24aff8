#pragma once

#include "items/bezierpath.h"

// One paved surface of an airport (taxiway, apron or other pavement) with
// the surface code of the airport file, which picks its fill colour.
class Taxiway : public BezierPath
{
    Q_OBJECT

public:
    enum Roles {
        Surface = BaseRoleTaxiway,
        Polyline,
        Color,
    };

    explicit Taxiway(int surface);

    int surface() const { return m_surface; }

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;

private:
    qint8 m_surface;
};

// The record: the surface code as one byte, then the path part. The reader
// always hands a new taxiway; a damaged or cut-off record shows in the
// stream's status.
QDataStream& operator<<(QDataStream& stream, const Taxiway* taxiway);
QDataStream& operator>>(QDataStream& stream, Taxiway*& taxiway);
