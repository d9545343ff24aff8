#pragma once

#include "flightplan/waypointlist.h"

#include <QAbstractListModel>
#include <QList>
#include <QRecursiveMutex>
#include <QString>

#include "flightplan/fuel.h"
#include "flightplan/general.h"
#include "flightplan/profile.h"
#include "flightplan/terminal.h"
#include "flightplan/waypoint.h"
#include "flightplan/weight.h"

class Procedure;
class QIODevice;
class XmlStreamReader;
class XmlStreamWriter;

// The open flight plan: a list model of its waypoints in flying order, with
// its header, procedures, profile, fuel and weights. Edits that change the
// route end in one recompute (profile, legs, fuel, weights, remaining
// values), announced by modified.
class Flightplan : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QList<Waypoint*> waypoints READ waypoints NOTIFY modified)
    Q_PROPERTY(QList<Waypoint*> fewpoints READ fewpoints NOTIFY modified)
    Q_PROPERTY(QList<Waypoint*> nosidstarwaypoints READ nosidstarwaypoints NOTIFY modified)
    Q_PROPERTY(General* general READ general CONSTANT)
    Q_PROPERTY(Terminal* terminal READ terminal CONSTANT)
    Q_PROPERTY(Profile* profile READ profile CONSTANT)
    Q_PROPERTY(Fuel* fuel READ fuel CONSTANT)
    Q_PROPERTY(Weight* weight READ weight CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY modified)
    Q_PROPERTY(bool empty READ empty NOTIFY modified)
    Q_PROPERTY(double distance READ distance WRITE setDistance NOTIFY modified)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY modified)
    Q_PROPERTY(bool binding READ binding WRITE setBinding NOTIFY modified)

public:
    enum Roles {
        Index = 0xD0FFFF,
        AvailableProcedures,
        AvailableRunways,
    };
    Q_ENUM(Roles)

    Flightplan();
    ~Flightplan() override;

    // Guards the waypoint list for the readers that may run while it changes.
    static QRecursiveMutex* mutex();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<Waypoint*> waypoints() const;
    QList<Waypoint*> fewpoints() const;
    QList<Waypoint*> nosidstarwaypoints() const;
    General* general() const { return m_general; }
    Terminal* terminal() const { return m_terminal; }
    Profile* profile() const { return m_profile; }
    Fuel* fuel() const { return m_fuel; }
    Weight* weight() const { return m_weight; }
    int count() const;
    bool empty() const;
    double distance() const { return m_distance; }
    void setDistance(double distance);
    int duration() const { return m_duration; }
    void setDuration(int duration);
    bool binding() const { return m_binding; }
    void setBinding(bool binding);

    Q_INVOKABLE void clear(bool verbose = true);
    Q_INVOKABLE bool prepend(const QString& uid, bool verbose = true);
    Q_INVOKABLE bool append(const QString& uid, bool verbose = true);
    Q_INVOKABLE bool add(const QString& uid, bool removeIfExists = false, bool verbose = true);
    Q_INVOKABLE bool contains(const QString& uid) const { return m_list.containsUid(uid); }
    Q_INVOKABLE QString uidAt(int row) const;
    Q_INVOKABLE QString codeAt(int row) const;
    Q_INVOKABLE bool remove(const QString& uid);
    Q_INVOKABLE bool remove(int row, bool verbose = true);
    Q_INVOKABLE bool insert(int row, const QString& uid, bool verbose = true);
    Q_INVOKABLE bool duplicate(int row);
    Q_INVOKABLE bool moveRow(int from, int to);
    Q_INVOKABLE bool moveUp(int row) { return moveRow(row, row - 1); }
    Q_INVOKABLE bool moveDown(int row) { return moveRow(row, row + 1); }
    Q_INVOKABLE bool reverse();
    Q_INVOKABLE void computeProfile();
    Q_INVOKABLE void addRandomAirport(bool verbose = true);
    Q_INVOKABLE void setAsEdited() { emit edited(); }

    // The recompute; callers follow it with signalDataHasChanged.
    void update(bool force, bool verbose);
    bool insertWaypoint(int row, Waypoint* waypoint, bool verbose);
    bool prependWaypoint(Waypoint* waypoint, bool verbose) { return insertWaypoint(0, waypoint, verbose); }
    bool appendWaypoint(Waypoint* waypoint, bool verbose) { return insertWaypoint(m_list.count(), waypoint, verbose); }
    // Inserts copies of the list's waypoints; the list stays the caller's.
    void bulkInsert(int row, const QList<Waypoint*>* list, Procedure* sid, Procedure* star, Procedure* approach,
                    bool force, bool verbose);
    Waypoint* waypointByUid(const QString& uid) const;
    int indexOfUid(const QString& uid) const { return m_list.indexOfUid(uid); }
    bool containsWaypoint(const Waypoint* waypoint) const { return m_list.contains(waypoint); }
    int indexOfWaypoint(const Waypoint* waypoint) const { return m_list.indexOf(waypoint); }
    Waypoint* at(int row) const { return m_list.at(row); }
    Waypoint* first() const { return m_list.first(); }
    Waypoint* last() const { return m_list.last(); }
    void copyWaypoints(QList<Waypoint*>* target) const;
    double distanceBetween(int from, int to) const;

    // The ".fpxml" document of the plan, and its "flightplan" element.
    QString toXml() const;
    void write(XmlStreamWriter* writer) const;
    // Replaces the plan by the document's content only once all of it has
    // been read; on false the plan is as it was and error says why.
    bool fromXml(const QString& text, QString& error);
    // The same from a file as it is read, so that a refused plan is never
    // held whole.
    bool fromXml(QIODevice* device, QString& error);
    int timeBetween(int from, int to) const;

signals:
    void edited();
    void modified();
    void needselection(int row);

public slots:
    void airplaneChanged();
    void forceUpdate();

private slots:
    void beginResetModelPrivate() { beginResetModel(); }
    void endResetModelPrivate() { endResetModel(); }
    void signalDataHasChanged(int from = -1, int to = -1);

private:
    bool readDocument(XmlStreamReader* reader, QString& error);
    friend class Terminal;

    // fewpoints and nosidstarwaypoints: the list without the inner points
    // of procedures and, with airways, of airways.
    QList<Waypoint*> withoutInnerPoints(bool airways) const;
    // The rows from..to-1 lie in the plan.
    bool isLegRange(int from, int to) const;

    WaypointList m_list;
    General* m_general = nullptr;
    Terminal* m_terminal = nullptr;
    Profile* m_profile = nullptr;
    Fuel* m_fuel = nullptr;
    Weight* m_weight = nullptr;
    double m_distance = 0.0;
    int m_duration = 0;
    bool m_binding = true;
};
