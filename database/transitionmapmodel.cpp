/*
 * Feeds a view the transitions of one procedure, asking the procedure for paths, tooltips and
 * identity at the moment of each read. setProcedure swaps the procedure and the names together
 * inside one model reset, so views drop their old rows before they read the new ones. data checks
 * the procedure and the row before it picks a role, which is why bounding can use the procedure
 * without a check of its own.
 */
#include "database/transitionmapmodel.h"

#include "items/procedure.h"

#include <QGeoCoordinate>
#include <QGeoRectangle>

TransitionMapModel::TransitionMapModel()
    : QAbstractListModel(nullptr)
{
}

void TransitionMapModel::setProcedure(Procedure* procedure, const QStringList& transitions)
{
    // The row count may change: a reset, which views handle like any change.
    beginResetModel();
    // Later reads go through this pointer, so the procedure must stay alive until another call
    // replaces it.
    m_procedure = procedure;
    m_transitions = transitions;
    endResetModel();
}

int TransitionMapModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_transitions.size());
}

QVariant TransitionMapModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    // A null procedure gives empty values even for rows that exist, since rowCount counts the
    // names alone.
    if (m_procedure == nullptr || row < 0 || row >= rowCount())
        return QVariant();
    const QString& name = m_transitions.at(row);
    switch (role) {
    case TransitionRole:
        return name;
    case PolylineRole:
        return m_procedure->transitionPath(name);
    case ProcedureUidRole:
        return m_procedure->uid();
    case ProcedureIdentifierRole:
        return m_procedure->name();
    case ProcedureTypeRole:
        return m_procedure->type();
    case TooltipRole:
        return m_procedure->transitionHtml(name);
    case TransitionsBoundingRole:
        return bounding();
    default:
        return QVariant();
    }
}

// The rectangle spans the paths of all the names, not of one row, so a view can frame the whole
// set from any row it holds.
QVariant TransitionMapModel::bounding() const
{
    QList<QGeoCoordinate> coordinates;
    for (const QString& name : m_transitions) {
        const QVariantList path = m_procedure->transitionPath(name);
        for (const QVariant& element : path)
            coordinates.append(element.value<QGeoCoordinate>());
    }
    return QVariant::fromValue(QGeoRectangle(coordinates));
}

Qt::ItemFlags TransitionMapModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QHash<int, QByteArray> TransitionMapModel::roleNames() const
{
    return {
        {TransitionRole, "role_transition"},
        {PolylineRole, "role_polyline"},
        {ProcedureUidRole, "role_procedure_uid"},
        {ProcedureIdentifierRole, "role_procedure_identifier"},
        {ProcedureTypeRole, "role_procedure_type"},
        {TooltipRole, "role_tooltip"},
        {TransitionsBoundingRole, "role_transitions_bounding"},
    };
}
