#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QStringList>

class MapProxyModel;
class Procedure;
class TransitionMapModel;

// Which procedure the map draws and which of its transitions: feeds the
// transitions model and keeps the points of the shown transitions on the
// map at every zoom through the point map proxy's UID filter.
class ProcedureManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* transitionMapModel READ transitionMapModel CONSTANT)
    Q_PROPERTY(QStringList pointuids READ pointuids WRITE setPointuids NOTIFY changed)

public:
    explicit ProcedureManager(MapProxyModel* pointMapModel);
    ~ProcedureManager() override;

    QAbstractListModel* transitionMapModel() const;
    QStringList pointuids() const { return m_pointuids; }
    void setPointuids(const QStringList& uids);

    Procedure* procedure() const { return m_procedure; }
    QStringList transitions() const { return m_transitions; }

    Q_INVOKABLE void removeTransition(const QString& transition);
    Q_INVOKABLE void removeOtherTransitions(const QString& transition);
    Q_INVOKABLE void removeAll();

signals:
    void changed();

public slots:
    void setProcedure(const QString& uid);

private:
    // The points of the shown transitions, each transition's in turn.
    QStringList transitionPoints() const;
    // Model and filter made equal to the lists, then changed.
    void publish();
    // After a load or an update: a procedure the store no longer has is let go.
    void databaseChanged();

    TransitionMapModel* m_transitionMapModel;
    MapProxyModel* m_pointMapModel;
    Procedure* m_procedure = nullptr;
    QStringList m_transitions;
    QStringList m_pointuids;
};
