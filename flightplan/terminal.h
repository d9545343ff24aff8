#pragma once

#include "flightplan/procedureindex.h"

#include <QObject>
#include <QString>
#include <QStringList>

class Flightplan;
class Procedure;
class Waypoint;
class WaypointList;

// The SID, STAR and approach chosen for the plan, the marks of the
// waypoints that belong to them, and the insertion and removal of a
// procedure's transition. The procedures belong to the database.
class Terminal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sidIdentifier READ sidIdentifier NOTIFY modified)
    Q_PROPERTY(QString starIdentifier READ starIdentifier NOTIFY modified)
    Q_PROPERTY(QString appchIdentifier READ appchIdentifier NOTIFY modified)
    Q_PROPERTY(QString sidTransition READ sidTransition NOTIFY modified)
    Q_PROPERTY(QString starTransition READ starTransition NOTIFY modified)
    Q_PROPERTY(QString appchTransition READ appchTransition NOTIFY modified)
    Q_PROPERTY(QString departureRunway READ departureRunway NOTIFY modified)
    Q_PROPERTY(QString arrivalRunway READ arrivalRunway NOTIFY modified)

public:
    Terminal(WaypointList* list, Flightplan* plan);

    void clear();

    Procedure* sid() const { return m_sid; }
    Procedure* star() const { return m_star; }
    Procedure* appch() const { return m_appch; }
    void setSid(Procedure* procedure) { m_sid = procedure; }
    void setStar(Procedure* procedure) { m_star = procedure; }
    void setAppch(Procedure* procedure) { m_appch = procedure; }

    QString sidIdentifier() const;
    QString starIdentifier() const;
    QString appchIdentifier() const;
    QString sidTransition() const;
    QString starTransition() const;
    QString appchTransition() const;
    QString departureRunway() const;
    QString arrivalRunway() const;

    Q_INVOKABLE bool canAddTransition(const QString& procedureUid, const QString& transition) const;
    Q_INVOKABLE int addTransition(const QString& procedureUid, const QString& transition);
    Q_INVOKABLE int insertTransition(const QString& procedureUid, const QString& transition, int row);
    Q_INVOKABLE void removeProcedureWaypoints(const QString& procedureUid);

    // The row at which the transition connects to the plan; -1 when it
    // does not, or when no procedure has the UID.
    int transitionRow(const QString& procedureUid, const QString& transition) const;

    // Marking and the choices offered at a row.
    void setProcedure(Procedure* procedure);
    void unsetProcedure(Procedure* procedure);
    void applyProcedures(Waypoint* waypoint);
    QStringList availableProcedures(int row) const;
    QStringList availableRunways(int row) const;
    ProcedureIndex* procedureIndex() const { return &m_procedureIndex; }

signals:
    void modified();
    void edited();

private:
    void applyProcedure(Waypoint* waypoint, Procedure* procedure);
    // The code of the first (or last) waypoint that belongs to the procedure.
    QString codeOfMarked(const Procedure* procedure, bool last) const;

    Procedure* m_sid = nullptr;
    Procedure* m_star = nullptr;
    Procedure* m_appch = nullptr;
    WaypointList* m_list;
    Flightplan* m_plan;
    mutable ProcedureIndex m_procedureIndex;
};
