/*
 * Keeps one selected point in step across the point model, the list, the map and the route table.
 * Each selectFrom method translates its own row or UID into a point model index and stores it,
 * then select derives the rows and UID from that index and emits selected. Hovering is kept apart
 * as a UID only. Flight plan changes and model resets run through select again, so rows that have
 * shifted are worked out afresh.
 */
#include "presentation/itemselectionmodel.h"

#include "database/database.h"
#include "database/listproxymodel.h"
#include "database/mapproxymodel.h"
#include "flightplan/flightplan.h"
#include "items/baseitem.h"
#include "items/point.h"

#include <QDebug>

namespace {

// Emits only on a real change, which stops two-way property bindings from triggering each other
// endlessly. Just the one field changes: the index and the other rows are not recomputed, and
// selected is not emitted.
template<typename T>
void store(T* member, const T& value, ItemSelectionModel* model)
{
    if (*member == value)
        return;
    *member = value;
    emit model->selectedNoParam();
}

} // namespace

ItemSelectionModel::ItemSelectionModel(BaseModel<Point>* pointModel, Flightplan* flightplan,
                                       ListProxyModel* pointListModel, MapProxyModel* pointMapModel)
    : m_pointModel(pointModel)
    , m_flightplan(flightplan)
    , m_pointListModel(pointListModel)
    , m_pointMapModel(pointMapModel)
{
    if (!pointModel || !flightplan || !pointListModel || !pointMapModel)
        qFatal("Cannot create ItemSelectionModel object with NULL pointers!");
    // The order of these connections is the order in which the views hear the signals.
    connect(m_flightplan, &Flightplan::modified, this, &ItemSelectionModel::updateCurrentIndexes);
    // The signals are chained: selected also raises hoveredorselected and selectedNoParam, and
    // hoveredorselected raises hoveredorselectedNoParam. Emitting selected or hovered is thus
    // enough to refresh the properties.
    connect(this, &ItemSelectionModel::hovered, this, &ItemSelectionModel::hoveredorselected);
    connect(this, &ItemSelectionModel::selected, this, &ItemSelectionModel::hoveredorselected);
    connect(this, &ItemSelectionModel::selected, this, &ItemSelectionModel::selectedNoParam);
    connect(this, &ItemSelectionModel::hoveredorselected, this, &ItemSelectionModel::hoveredorselectedNoParam);
    connect(m_pointModel, &QAbstractItemModel::modelReset, this, &ItemSelectionModel::pointModelReset);
}

void ItemSelectionModel::setCurrentBaseRow(int row)
{
    store(&m_currentBaseRow, row, this);
}

void ItemSelectionModel::setCurrentListRow(int row)
{
    store(&m_currentListRow, row, this);
}

void ItemSelectionModel::setCurrentTableRow(int row)
{
    store(&m_currentTableRow, row, this);
}

void ItemSelectionModel::setCurrentUID(const QString& uid)
{
    store(&m_currentUID, uid, this);
}

// All fields are reset before the signals go out, so a listener reading any of them finds the
// empty state.
void ItemSelectionModel::clear()
{
    m_currentIndex = QModelIndex();
    m_currentBaseRow = -1;
    m_currentListRow = -1;
    m_currentTableRow = -1;
    m_currentUID.clear();
    m_hoveredUID.clear();
    QItemSelectionModel::clear();
    emit selected(m_currentUID);
    emit hovered(m_hoveredUID);
}

bool ItemSelectionModel::hasSelection() const
{
    return m_currentIndex != QModelIndex();
}

bool ItemSelectionModel::hasHoverOrSelection() const
{
    return !m_hoveredUID.isEmpty() || hasSelection();
}

void ItemSelectionModel::selectFromList(int row)
{
    if (row < 0 || row >= m_pointListModel->rowCount())
        return;
    // The row counts within the list's own order, so it must be mapped to the source before it
    // means anything to the point model.
    m_currentIndex = m_pointListModel->mapToSource(m_pointListModel->index(row, 0));
    select(QStringLiteral("list"), row);
}

void ItemSelectionModel::selectFromMap(int row)
{
    if (row < 0 || row >= m_pointMapModel->rowCount())
        return;
    m_currentIndex = m_pointMapModel->mapToSource(m_pointMapModel->index(row, 0));
    select(QStringLiteral("map"), row);
}

void ItemSelectionModel::selectFromRoute(int row)
{
    if (row < 0 || row >= m_flightplan->rowCount())
        return;
    // Plan rows have no mapping to the point model; the UID is the bridge between them.
    const QModelIndex index = indexOfUid(m_flightplan->uidAt(row));
    if (!index.isValid())
        return;
    m_currentIndex = index;
    select(QStringLiteral("route"), row);
}

void ItemSelectionModel::selectFromUID(const QString& uid)
{
    const QModelIndex index = indexOfUid(uid);
    if (!index.isValid()) {
        qWarning() << "Cannot find UID" << uid << "for selection";
        return;
    }
    m_currentIndex = index;
    select(QStringLiteral("UID"), -1);
}

// The selected index stays the same, but its row in the plan may have moved. selected is emitted
// again even though the UID is unchanged.
void ItemSelectionModel::updateCurrentIndexes()
{
    select(QStringLiteral("signal"), -1);
}

QVariant ItemSelectionModel::getSelectedItemRole(int role) const
{
    return m_pointModel->data(m_currentIndex, role);
}

void ItemSelectionModel::setHovered(bool hovered, const QString& uid)
{
    // Leaving clears the hover only if that point still holds it. When the mouse moves from A to B
    // and "enter B" comes before "leave A", B stays hovered.
    if (hovered)
        m_hoveredUID = uid;
    else if (!m_hoveredUID.isEmpty() && m_hoveredUID == uid)
        m_hoveredUID.clear();
    emit this->hovered(m_hoveredUID);
}

QString ItemSelectionModel::getHoveredOrCurrentUID() const
{
    return m_hoveredUID.isEmpty() ? m_currentUID : m_hoveredUID;
}

int ItemSelectionModel::getBaseRow(int mapRow) const
{
    if (mapRow < 0 || mapRow >= m_pointMapModel->rowCount())
        return -1;
    return m_pointMapModel->mapToSource(m_pointMapModel->index(mapRow, 0)).row();
}

// Expects m_currentIndex to be set by the caller. With no valid index it returns silently, so a
// plan change without a selection emits nothing.
void ItemSelectionModel::select(const QString& source, int row)
{
    if (m_currentIndex.row() < 0 || m_currentIndex.column() < 0 || !m_currentIndex.model())
        return;
    m_currentBaseRow = m_currentIndex.row();
    // If the point has no row in the list, the invalid index gives -1.
    m_currentListRow = m_pointListModel->mapFromSource(m_currentIndex).row();
    m_currentUID = m_pointModel->data(m_currentIndex, BaseItem::UID).toString();
    // The route passes its own row, which is kept as it is; a search by UID could name only one
    // row if the plan held the point twice.
    m_currentTableRow = source == QLatin1String("route") ? row : m_flightplan->indexOfUid(m_currentUID);
    qInfo() << "Select from" << source << m_currentUID << row;
    emit selected(m_currentUID);
}

QModelIndex ItemSelectionModel::indexOfUid(const QString& uid) const
{
    // Point UIDs are unique: the store's index finds the one match.
    const int row = Database::pointRow(uid);
    if (row < 0 || row >= m_pointModel->rowCount())
        return QModelIndex();
    return m_pointModel->index(row, 0);
}

void ItemSelectionModel::pointModelReset()
{
    if (!hasSelection())
        return;
    // A plain QModelIndex is not updated by a reset, so the old row may now belong to another
    // point. The UID finds the new row, and if the point is gone the selection is dropped.
    const QModelIndex index = indexOfUid(m_currentUID);
    if (!index.isValid()) {
        clear();
        return;
    }
    m_currentIndex = index;
    select(QStringLiteral("reset"), -1);
}
