#pragma once

#include <QAbstractListModel>
#include <QStringList>

class Procedure;

// The transitions of one procedure shown on the map, a row per name in the
// order given. Nothing is cached: every read builds the geometry anew.
class TransitionMapModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        TransitionRole = 0,
        PolylineRole = 1,
        ProcedureUidRole = 2,
        ProcedureIdentifierRole = 3,
        ProcedureTypeRole = 4,
        TooltipRole = 5,
        TransitionsBoundingRole = 6,
    };

    TransitionMapModel();

    // Shows the transitions of the procedure (not owned); an empty list clears.
    void setProcedure(Procedure* procedure, const QStringList& transitions);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QVariant bounding() const;

    Procedure* m_procedure = nullptr;
    QStringList m_transitions;
};
