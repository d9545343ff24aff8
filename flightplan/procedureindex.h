#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

class Point;
class Procedure;

// Database::proceduresThrough answered from an index of the store's
// procedures by their exit (SID) or entry (STAR, approach) point UIDs and by
// airport, in row order, built once per store revision: the route table asks
// for every visible row on every change. Same answers as the store's walk.
class ProcedureIndex
{
public:
    QList<Procedure*> proceduresThrough(const Point* point, const Point* airport, int type);

private:
    void rebuild(quint64 revision);

    quint64 m_revision = 0;
    QHash<QString, QList<Procedure*>> m_byEndpoint;
    QHash<QString, QList<Procedure*>> m_byAirport;
};
