/*
 * Keeps the displayed procedure, its shown transitions and their point UIDs in step with two
 * models, one for transitions and one for map points. setProcedure() starts with everything shown,
 * the remove... methods narrow that down, and databaseChanged() clears it when the procedure is
 * gone. These methods update the lists first, then both models, and emit changed() last, so a
 * listener finds them in agreement.
 */
#include "presentation/proceduremanager.h"

#include "database/database.h"
#include "database/mapproxymodel.h"
#include "database/transitionmapmodel.h"
#include "items/procedure.h"

#include <QDebug>

namespace {

const QString commonPart = QStringLiteral("ALL");

// A leg without a fix or a navaid gives an empty UID, which names no point.
QStringList withoutEmpty(QStringList uids)
{
    // A null QString compares equal to an empty one, so both kinds are removed.
    uids.removeAll(QString());
    return uids;
}

} // namespace

// The transitions model is created without a parent and deleted in the destructor; the point model
// stays the caller's. The database should exist by now, as its signals are connected only here.
ProcedureManager::ProcedureManager(MapProxyModel* pointMapModel)
    : m_transitionMapModel(new TransitionMapModel)
    , m_pointMapModel(pointMapModel)
{
    if (!pointMapModel)
        qFatal("Cannot create ProcedureManager object with NULL pointers!");
    if (Database* db = Database::instanceOrNull()) {
        connect(db, &Database::loaded, this, &ProcedureManager::databaseChanged);
        connect(db, &Database::updated, this, &ProcedureManager::databaseChanged);
    }
}

ProcedureManager::~ProcedureManager()
{
    delete m_transitionMapModel;
}

QAbstractListModel* ProcedureManager::transitionMapModel() const
{
    return m_transitionMapModel;
}

// An equal list emits nothing, which lets a two-way binding come to rest.
void ProcedureManager::setPointuids(const QStringList& uids)
{
    if (m_pointuids == uids)
        return;
    m_pointuids = uids;
    emit changed();
}

void ProcedureManager::setProcedure(const QString& uid)
{
    // Looked up first: with an unknown UID the map keeps drawing the
    // procedure shown, so the lists must keep naming it.
    Procedure* procedure = Database::procedure(uid, true);
    if (!procedure)
        return;
    m_procedure = procedure;
    m_transitions = procedure->transitions();
    m_transitionMapModel->setProcedure(m_procedure, m_transitions);
    m_pointuids = withoutEmpty(procedure->allPointUids(false));
    m_pointMapModel->setUidFilter(m_pointuids);
    qInfo() << "Added transitions for display" << m_transitions;
    emit changed();
}

void ProcedureManager::removeTransition(const QString& transition)
{
    if (!m_procedure)
        return;
    qInfo() << "Will hide transition" << transition << "for procedure" << m_procedure->name();
    m_transitions.removeAll(transition);
    // Rebuilt from the remaining transitions instead of subtracting, so a point shared with one
    // still shown stays on the map.
    m_pointuids = transitionPoints();
    publish();
}

void ProcedureManager::removeOtherTransitions(const QString& transition)
{
    if (!m_procedure)
        return;
    qInfo() << "Will hide all transitions except" << transition << "for procedure" << m_procedure->name();
    m_transitions = QStringList{transition};
    // The common part stays visible beside the chosen transition. The test avoids listing it twice
    // when it is itself the choice.
    if (!m_transitions.contains(commonPart))
        m_transitions.append(commonPart);
    m_pointuids = transitionPoints();
    publish();
}

// The procedure itself stays selected; only its transitions and points go.
void ProcedureManager::removeAll()
{
    if (!m_procedure)
        return;
    qInfo() << "Will hide all transitions for procedure" << m_procedure->name();
    m_transitions.clear();
    m_pointuids.clear();
    publish();
}

// Callers check m_procedure first, since it is used here unguarded. A point on two transitions
// appears twice.
QStringList ProcedureManager::transitionPoints() const
{
    QStringList uids;
    for (const QString& transition : m_transitions)
        uids += withoutEmpty(m_procedure->pointUids(transition, false));
    return uids;
}

void ProcedureManager::publish()
{
    m_transitionMapModel->setProcedure(m_procedure, m_transitions);
    m_pointMapModel->setUidFilter(m_pointuids);
    emit changed();
}

void ProcedureManager::databaseChanged()
{
    Database* db = Database::instanceOrNull();
    // While the database is busy a lookup proves nothing, so the decision is left to a later
    // signal.
    if (!m_procedure || !db || db->busy() != 0)
        return;
    if (Database::procedure(m_procedure->uid(), false))
        return;
    qInfo() << "Procedure" << m_procedure->uid() << "left the database, no longer displayed";
    m_procedure = nullptr;
    m_transitions.clear();
    m_pointuids.clear();
    m_transitionMapModel->setProcedure(nullptr, m_transitions);
    m_pointMapModel->setUidFilter(m_pointuids);
    emit changed();
}
