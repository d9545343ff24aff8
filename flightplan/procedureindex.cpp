#include "flightplan/procedureindex.h"

#include "database/database.h"
#include "items/point.h"
#include "items/procedure.h"

QList<Procedure*> ProcedureIndex::proceduresThrough(const Point* point, const Point* airport, int type)
{
    if (point == nullptr)
        return {};
    const quint64 revision = Database::instance()->revision();
    if (revision == 0) // a load or import runs: no index of that data
        return Database::proceduresThrough(point, airport, type);
    if (revision != m_revision)
        rebuild(revision);
    const bool atAirport = airport != nullptr && point->uid() == airport->uid();
    const QString airportCode = airport != nullptr ? airport->code() : QString();
    const QList<Procedure*>& candidates = atAirport ? m_byAirport.value(airportCode) : m_byEndpoint.value(point->uid());
    QList<Procedure*> found;
    for (Procedure* procedure : candidates) {
        if (airport != nullptr && !procedure->isTerminal(airportCode))
            continue;
        if (type == 0 || procedure->type() == type)
            found.append(procedure);
    }
    return found;
}

void ProcedureIndex::rebuild(quint64 revision)
{
    m_byEndpoint.clear();
    m_byAirport.clear();
    for (Procedure* procedure : Database::instance()->procedureModel()->items()) {
        if (procedure == nullptr)
            continue;
        m_byAirport[procedure->terminal()].append(procedure);
        const QStringList endpoints = procedure->type() == Procedure::SID ? procedure->outputsHtml(false)
                                                                           : procedure->inputsHtml(false);
        for (const QString& uid : endpoints)
            m_byEndpoint[uid].append(procedure);
    }
    m_revision = revision;
}
