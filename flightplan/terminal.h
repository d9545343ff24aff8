#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class Flightplan;
class Procedure;
class Waypoint;
class WaypointList;

// The SID, STAR and approach chosen for the plan. The procedures belong to
// the database.
class Terminal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sidIdentifier READ sidIdentifier NOTIFY modified)
    Q_PROPERTY(QString starIdentifier READ starIdentifier NOTIFY modified)
    Q_PROPERTY(QString appchIdentifier READ appchIdentifier NOTIFY modified)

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

    // Marking and the choices offered at a row.
    void setProcedure(Procedure* procedure);
    void unsetProcedure(Procedure* procedure);
    void applyProcedures(Waypoint* waypoint);
    QStringList availableProcedures(int row) const;
    QStringList availableRunways(int row) const;

signals:
    void modified();
    void edited();

private:
    Procedure* m_sid = nullptr;
    Procedure* m_star = nullptr;
    Procedure* m_appch = nullptr;
    WaypointList* m_list;
    Flightplan* m_plan;
};
