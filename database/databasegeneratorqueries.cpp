/*
 * Answers questions about one airport by filtering what the other Database lookups return: the
 * first procedure through a point, the points where its SIDs end and its STARs begin, and the
 * names of its runway ends. Nothing is stored here, so each answer is worked out anew from the
 * store.
 */
#include "database/database.h"

#include "items/procedure.h"
#include "items/runway.h"

namespace {

QList<Point*> procedureEnds(const Point* airport, int type, bool exits)
{
    QList<Point*> result;
    if (airport == nullptr)
        return result;
    for (const Procedure* procedure : Database::procedures(airport, type)) {
        for (const QString& uid : exits ? procedure->outputsHtml(false) : procedure->inputsHtml(false)) {
            // The lookup is asked to log a UID it cannot resolve, which is then left out. A point
            // shared by several procedures keeps its first place.
            Point* point = Database::point(uid, true);
            if (point != nullptr && !result.contains(point))
                result.append(point);
        }
    }
    return result;
}

} // namespace

Procedure* Database::procedureThrough(const Point* point, const Point* airport, int type)
{
    const QList<Procedure*> found = proceduresThrough(point, airport, type);
    return found.isEmpty() ? nullptr : found.first();
}

QList<Point*> Database::sidExitPoints(const Point* airport)
{
    return procedureEnds(airport, Procedure::SID, true);
}

QList<Point*> Database::starEntryPoints(const Point* airport)
{
    return procedureEnds(airport, Procedure::STAR, false);
}

QStringList Database::runwayEndNames(const Point* airport)
{
    QStringList names;
    for (const Runway* runway : runways(airport)) {
        for (int end : {0, 1}) {
            if (runway->hasEnd(end))
                names << runway->endName(end, false);
        }
    }
    return names;
}
