#pragma once

#include "items/bezierpath.h"

// The boundary polygon of an airport.
class Boundary : public BezierPath
{
    Q_OBJECT

public:
    enum Roles {
        Polyline = BaseRoleBounday,
    };

    Boundary();

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;
};

// The record is the path part alone. The reader always hands a new
// boundary; a damaged or cut-off record shows in the stream's status.
QDataStream& operator<<(QDataStream& stream, const Boundary* boundary);
QDataStream& operator>>(QDataStream& stream, Boundary*& boundary);
