#include "fuzzstore.h"

#include "database/database.h"
#include "fuzzenvironment.h"

#include <QList>

namespace {

template<typename T>
QList<T*> taken(BaseModel<T>* model)
{
    QList<T*> items = model->items();
    model->clearRows();
    return items;
}

} // namespace

void FuzzStore::release(Database* database)
{
    const QList<Point*> points = taken(database->pointModel());
    const QList<Segment*> segments = taken(database->segmentModel());
    const QList<Procedure*> procedures = taken(database->procedureModel());
    const QList<Runway*> runways = taken(database->runwayModel());
    database->clear();
    qDeleteAll(segments);
    qDeleteAll(runways);
    qDeleteAll(procedures);
    qDeleteAll(points);
}

Database* FuzzStore::database()
{
    static Database* database = new Database;
    return database;
}

void FuzzStore::load(const QByteArray& file)
{
    Database* store = database();
    FuzzEnvironment::writeFile(store->filePath(), file);
    store->load();
    release(store);
    FuzzEnvironment::processEvents();
}
