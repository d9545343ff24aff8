#pragma once

#include "items/basemodel.h"

#include <QItemSelectionModel>
#include <QModelIndex>
#include <QString>
#include <QVariant>

class Flightplan;
class ListProxyModel;
class MapProxyModel;
class Point;

// The one selected point shared by the point list, the map and the route
// table, with the point under the mouse. The selection is an index of the
// point model, expressed in its rows, the list's rows and the plan's rows.
class ItemSelectionModel : public QItemSelectionModel
{
    Q_OBJECT
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectedNoParam)
    Q_PROPERTY(bool hasHoverOrSelection READ hasHoverOrSelection NOTIFY hoveredorselectedNoParam)
    Q_PROPERTY(int currentBaseRow READ currentBaseRow WRITE setCurrentBaseRow NOTIFY selectedNoParam)
    Q_PROPERTY(int currentListRow READ currentListRow WRITE setCurrentListRow NOTIFY selectedNoParam)
    Q_PROPERTY(int currentTableRow READ currentTableRow WRITE setCurrentTableRow NOTIFY selectedNoParam)
    Q_PROPERTY(QString currentUID READ currentUID WRITE setCurrentUID NOTIFY selectedNoParam)
    Q_PROPERTY(QString hoveredOrCurrentUID READ getHoveredOrCurrentUID NOTIFY hoveredorselectedNoParam)

public:
    ItemSelectionModel(BaseModel<Point>* pointModel, Flightplan* flightplan, ListProxyModel* pointListModel,
                       MapProxyModel* pointMapModel);

    int currentBaseRow() const { return m_currentBaseRow; }
    void setCurrentBaseRow(int row);
    int currentListRow() const { return m_currentListRow; }
    void setCurrentListRow(int row);
    int currentTableRow() const { return m_currentTableRow; }
    void setCurrentTableRow(int row);
    QString currentUID() const { return m_currentUID; }
    void setCurrentUID(const QString& uid);
    QModelIndex currentPointIndex() const { return m_currentIndex; }

    Q_INVOKABLE void clear() override;
    Q_INVOKABLE bool hasSelection() const;
    Q_INVOKABLE bool hasHoverOrSelection() const;
    Q_INVOKABLE void selectFromList(int row);
    Q_INVOKABLE void selectFromMap(int row);
    Q_INVOKABLE void selectFromRoute(int row);
    Q_INVOKABLE QVariant getSelectedItemRole(int role) const;
    Q_INVOKABLE void setHovered(bool hovered, const QString& uid);
    Q_INVOKABLE QString getHoveredOrCurrentUID() const;
    Q_INVOKABLE int getBaseRow(int mapRow) const;

signals:
    void selected(const QString& uid);
    void hovered(const QString& uid);
    void hoveredorselected(const QString& uid);
    void selectedNoParam();
    void hoveredorselectedNoParam();

public slots:
    void selectFromUID(const QString& uid);
    void updateCurrentIndexes();

private:
    void select(const QString& source, int row);
    // The point model index of the UID; the empty index when no shown row has it.
    QModelIndex indexOfUid(const QString& uid) const;
    // A reset moves points to other rows: follow the selected UID.
    void pointModelReset();

    BaseModel<Point>* m_pointModel;
    Flightplan* m_flightplan;
    ListProxyModel* m_pointListModel;
    MapProxyModel* m_pointMapModel;
    QModelIndex m_currentIndex;
    int m_currentBaseRow = -1;
    int m_currentListRow = -1;
    int m_currentTableRow = -1;
    QString m_currentUID;
    QString m_hoveredUID;
};
