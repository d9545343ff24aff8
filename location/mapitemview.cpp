/*
 * Makes delegate objects for the rows of an item model or for a plain count, and spreads their
 * creation and deletion over turns of the event loop. Inserted rows first become placeholders in
 * m_entries; step() fills them in row order, and a zero timer goes on with what is left. Removed
 * delegates leave the scene at once and wait in m_retired for timerEvent(), unless a remove
 * transition keeps them until it ends. m_pending and m_firstPending have to follow every change of
 * m_entries, or step() would miss placeholders.
 */
#include "location/mapitemview.h"

#include "location/geomap.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlContext>
#include <QtQml/qqml.h>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QParallelAnimationGroup>

#include <limits>
#include <utility>

namespace {
// Delegate work per turn of the event loop, for all views together (a
// refilter changes the rows of many views at once): a few delegates always,
// so that a small change shows whole at once, then up to a frame's time.
constexpr int stepCount = 64;
constexpr qint64 stepBudgetNs = 16'000'000;

struct Turn
{
    bool open = false;
    int count = 0;
    qint64 spentNs = 0;
};

// The first call in a turn resets the counters and queues the call that closes the turn. That
// queued call finds the turn still open, so it only clears the flag, and the next piece of work
// starts again from zero.
Turn& currentTurn()
{
    static Turn turn;
    if (!turn.open) {
        turn = Turn{true, 0, 0};
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { currentTurn().open = false; }, Qt::QueuedConnection);
    }
    return turn;
}

bool budgetLeft()
{
    // Either limit alone lets work go on: 10 pieces that took 30 ms leave budget because 10 is
    // below 64, and 500 pieces that took 5 ms leave it because of the time. Work stops once both
    // 64 pieces and 16 ms are reached.
    const Turn& turn = currentTurn();
    return turn.count < stepCount || turn.spentNs < stepBudgetNs;
}

// Runs one piece of delegate work on the turn's budget.
template <typename Work> void spend(Work work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    Turn& turn = currentTurn();
    ++turn.count;
    turn.spentNs += clock.nsecsElapsed();
}
} // namespace

MapItemView::MapItemView(QQuickItem* parent)
    : QQuickItem(parent)
{
}

MapItemView::~MapItemView()
{
    if (m_map)
        m_map->itemViewCreating(this, false);
    // Cut before the delegates are deleted, so that a change of the model during their destruction
    // no longer reaches the lists walked below.
    for (const auto& c : std::as_const(m_connections))
        disconnect(c);
    for (const QList<Entry>* list : {&m_entries, &m_retired}) {
        for (const Entry& e : *list) {
            // The object goes before its context, in which its bindings are evaluated.
            // Placeholders hold two null pointers, which delete ignores.
            delete e.object;
            delete e.context;
        }
    }
}

void MapItemView::setModel(const QVariant& model)
{
    if (m_modelValue == model)
        return;
    m_modelValue = model;
    for (const auto& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_model = nullptr;
    m_countModel = -1;
    // A count of 5 gives rows 0 to 4, and a negative one gives none. Strings are excluded by type
    // because QVariant would offer to convert them to int. Anything else, such as an object that
    // is no item model, leaves no model and a count of -1, which reset() treats as no rows.
    if (auto* object = model.value<QObject*>())
        m_model = qobject_cast<QAbstractItemModel*>(object);
    else if (model.canConvert<int>() && model.metaType().id() != QMetaType::QString)
        m_countModel = std::max(0, model.toInt());

    if (QAbstractItemModel* m = m_model) {
        m_connections << connect(m, &QAbstractItemModel::rowsInserted, this,
                                 [this](const QModelIndex& parent, int first, int last) {
                                     // Only top-level rows have delegates, so changes below a row
                                     // of a tree model are passed over.
                                     if (!parent.isValid())
                                         insertRows(first, last);
                                 });
        m_connections << connect(m, &QAbstractItemModel::rowsRemoved, this,
                                 [this](const QModelIndex& parent, int first, int last) {
                                     if (!parent.isValid())
                                         removeRows(first, last);
                                 });
        m_connections << connect(m, &QAbstractItemModel::dataChanged, this,
                                 [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                                     updateRows(topLeft.row(), bottomRight.row(), roles);
                                 });
        m_connections << connect(m, &QAbstractItemModel::modelReset, this, &MapItemView::reset);
        // Layout changes and moves are not followed row by row: the delegates are all made anew.
        m_connections << connect(m, &QAbstractItemModel::layoutChanged, this, &MapItemView::reset);
        m_connections << connect(m, &QAbstractItemModel::rowsMoved, this, &MapItemView::reset);
        // clear() and not reset(), since a model being destroyed can no longer be asked for its
        // rows.
        m_connections << connect(m, &QObject::destroyed, this, &MapItemView::clear);
    }
    emit modelChanged();
    reset();
}

void MapItemView::setDelegate(QQmlComponent* delegate)
{
    if (m_delegate == delegate)
        return;
    m_delegate = delegate;
    emit delegateChanged();
    reset();
}

void MapItemView::setAutoFitViewport(bool fit)
{
    if (m_autoFitViewport == fit)
        return;
    m_autoFitViewport = fit;
    emit autoFitViewportChanged();
}

void MapItemView::setAddTransition(QObject* transition)
{
    if (m_add == transition)
        return;
    m_add = transition;
    emit addTransitionChanged();
}

void MapItemView::setRemoveTransition(QObject* transition)
{
    if (m_remove == transition)
        return;
    m_remove = transition;
    emit removeTransitionChanged();
}

QObject* MapItemView::itemAt(int row) const
{
    // Null also for a row whose delegate is still to be made.
    return row >= 0 && row < m_entries.size() ? m_entries[row].object : nullptr;
}

void MapItemView::componentComplete()
{
    QQuickItem::componentComplete();
    // The map is looked up before reset(), because step() reports to it. Until this point a change
    // of model or delegate makes no rows, so this reset() is the first that can fill the view.
    for (QQuickItem* p = parentItem(); p && !m_map; p = p->parentItem())
        m_map = qobject_cast<GeoMap*>(p);
    reset();
}

void MapItemView::clear()
{
    // The entries are copied and the list emptied first, so that whatever runs while the delegates
    // leave sees a view without rows.
    const QList<Entry> entries = m_entries;
    m_entries.clear();
    m_pending = 0;
    m_firstPending = 0;
    for (const Entry& e : entries)
        destroy(e);
}

void MapItemView::reset()
{
    clear();
    if (!isComponentComplete() || !m_delegate)
        return;
    m_roles = m_model ? m_model->roleNames() : QHash<int, QByteArray>();
    const int rows = m_model ? m_model->rowCount() : std::max(m_countModel, 0);
    if (rows > 0)
        insertRows(0, rows - 1);
}

void MapItemView::insertRows(int first, int last)
{
    // first may equal the size, which appends. Signals that come before completion can be dropped,
    // as reset() later reads the whole row count.
    if (!isComponentComplete() || !m_delegate || first > m_entries.size())
        return;
    if (m_roles.isEmpty() && m_model)
        m_roles = m_model->roleNames();
    const int count = last - first + 1;
    m_entries.insert(first, count, Entry{nullptr, nullptr, true});
    m_pending += count;
    // No placeholder may lie before m_firstPending. Inserting at 5 while it is 10 lowers it to 5,
    // and step() then skips the finished rows between the new placeholders and the older ones.
    m_firstPending = std::min(m_firstPending, first);
    // Only the rows behind the new ones need another number; the new ones get theirs in create().
    renumber(last + 1);
    step();
}

void MapItemView::removeRows(int first, int last)
{
    if (first < 0 || first >= m_entries.size())
        return;
    last = std::min<int>(last, int(m_entries.size()) - 1);
    const int count = last - first + 1;
    const QList<Entry> gone = m_entries.mid(first, count);
    m_entries.remove(first, count);
    // For rows 2 to 4 removed, a first pending row of 10 becomes 7, one of 3 lay inside the range
    // and becomes 2, and one of 1 stays.
    if (m_firstPending > last)
        m_firstPending -= count;
    else if (m_firstPending > first)
        m_firstPending = first;
    for (const Entry& e : gone) {
        // A placeholder has neither object nor context, so only the count changes.
        if (e.pending)
            --m_pending;
        else
            destroy(e);
    }
    renumber(first);
}

void MapItemView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_stepTimer.timerId()) {
        QQuickItem::timerEvent(event);
        return;
    }
    // Only here, never inside a model's signal: a delegate may be the one
    // whose handler changed the model.
    while (!m_retired.isEmpty() && budgetLeft()) {
        const Entry e = m_retired.takeLast();
        spend([&e] {
            delete e.object;
            if (e.context)
                e.context->deleteLater();
        });
    }
    // Creation gets what the deletions above left of the budget. step() also stops the timer once
    // nothing is waiting, so it has to run even when no row is pending.
    step();
}

void MapItemView::step()
{
    // In row order, as the rows would have been made at once.
    for (int row = m_firstPending; m_pending > 0 && row < m_entries.size() && budgetLeft(); ++row) {
        m_firstPending = row + 1;
        if (!m_entries[row].pending)
            continue;
        Entry e;
        spend([&] { e = create(row); });
        // Counted down even if create() gave no object, so a failing delegate does not keep the
        // view busy.
        --m_pending;
        m_entries[row] = e;
        if (e.object && m_add)
            runTransition(m_add, e.object, false);
    }
    if (pendingCount() > 0 && !m_stepTimer.isActive())
        m_stepTimer.start(0, this); // at every turn of the event loop
    else if (pendingCount() == 0)
        m_stepTimer.stop();
    // The map hears of rows still to be made, not of retired delegates still to be deleted.
    if (m_map)
        m_map->itemViewCreating(this, m_pending > 0);
}

void MapItemView::updateRows(int first, int last, const QList<int>& roles)
{
    if (!m_model)
        return;
    for (int row = std::max(first, 0); row <= last && row < m_entries.size(); ++row) {
        const Entry& e = m_entries[row];
        // A row not made yet loses nothing here: create() reads the model's values at that time.
        if (!e.context)
            continue;
        const QModelIndex index = m_model->index(row, 0);
        for (auto it = m_roles.constBegin(); it != m_roles.constEnd(); ++it) {
            // By Qt's convention an empty list of roles means that all of them may have changed.
            if (!roles.isEmpty() && !roles.contains(it.key()))
                continue;
            const QVariant value = m_model->data(index, it.key());
            const QString name = QString::fromUtf8(it.value());
            e.context->setContextProperty(name, value);
            // The context property serves delegates that use the role by name; one that declares a
            // property of that name has its own copy, which needs its own write.
            if (e.object && e.object->metaObject()->indexOfProperty(it.value().constData()) >= 0)
                e.object->setProperty(it.value().constData(), value);
        }
    }
}

void MapItemView::renumber(int from)
{
    // A refilter inserts and removes rows range by range: the delegates after
    // them are numbered once, when the model's signals are over.
    if (from >= m_entries.size() && m_renumberFrom == std::numeric_limits<int>::max())
        return;
    // The maximum int stands for nothing scheduled. Changes at row 40 and then at row 10 queue one
    // call, which numbers from 10.
    const bool scheduled = m_renumberFrom != std::numeric_limits<int>::max();
    m_renumberFrom = std::min(m_renumberFrom, from);
    if (!scheduled)
        QMetaObject::invokeMethod(this, &MapItemView::renumberNow, Qt::QueuedConnection);
}

void MapItemView::renumberNow()
{
    // Reset before the loop, so that a change set off by a new index schedules another run instead
    // of being lost.
    const int from = std::exchange(m_renumberFrom, std::numeric_limits<int>::max());
    for (int row = std::max(from, 0); row < m_entries.size(); ++row)
        if (m_entries[row].context)
            m_entries[row].context->setContextProperty(QStringLiteral("index"), row);
}

MapItemView::Entry MapItemView::create(int row)
{
    Entry e;
    // The context the delegate was declared in lets it see the ids and properties around it; the
    // view's own context is the fallback.
    QQmlContext* parentContext = m_delegate->creationContext();
    if (!parentContext)
        parentContext = qmlContext(this);
    if (!parentContext)
        return e;
    e.context = new QQmlContext(parentContext);
    QVariantMap initial;
    QList<QQmlContext::PropertyPair> properties;
    properties.reserve(m_roles.size() + 2);
    properties.append({QStringLiteral("index"), row});
    if (m_model) {
        const QModelIndex index = m_model->index(row, 0);
        for (auto it = m_roles.constBegin(); it != m_roles.constEnd(); ++it) {
            const QString name = QString::fromUtf8(it.value());
            const QVariant value = m_model->data(index, it.key());
            properties.append({name, value});
            initial.insert(name, value);
        }
    } else {
        properties.append({QStringLiteral("modelData"), row});
    }
    // Set before the object exists, so its bindings find index and roles at their first
    // evaluation.
    e.context->setContextProperties(properties);

    // Creation is split in two so that properties and parents are in place before
    // completeCreate(). A MapItem looks for its map in componentComplete() by walking up its
    // parents, and would find none if the view were not yet above it.
    QObject* object = m_delegate->beginCreate(e.context);
    if (!object) {
        delete e.context;
        e.context = nullptr;
        return e;
    }
    // Roles the delegate declares (required or not) are written into it.
    QVariantMap declared;
    for (auto it = initial.constBegin(); it != initial.constEnd(); ++it)
        if (object->metaObject()->indexOfProperty(it.key().toUtf8().constData()) >= 0)
            declared.insert(it.key(), it.value());
    if (object->metaObject()->indexOfProperty("index") >= 0)
        declared.insert(QStringLiteral("index"), row);
    if (!declared.isEmpty())
        m_delegate->setInitialProperties(object, declared);
    // The QObject parent settles ownership, the item parent set next places the delegate in the
    // scene; both are needed.
    object->setParent(this);
    if (auto* item = qobject_cast<QQuickItem*>(object))
        item->setParentItem(this);
    m_delegate->completeCreate();
    e.object = object;
    return e;
}

void MapItemView::destroy(const Entry& entry)
{
    if (!entry.object) {
        delete entry.context;
        return;
    }
    auto* item = qobject_cast<QQuickItem*>(entry.object);
    // With a transition the object stays visible and a child of the view until the animations end.
    // It is then deleted by runTransition()'s connection, and its context follows once the object
    // is gone.
    if (m_remove && item) {
        runTransition(m_remove, entry.object, true);
        QQmlContext* context = entry.context;
        connect(entry.object, &QObject::destroyed, this, [context] { delete context; });
        return;
    }
    // Out of the scene now, deleted a few at a time.
    if (item && m_map && m_retired.isEmpty())
        m_map->itemsLeaving();
    if (item) {
        item->setVisible(false);
        // This ends only the visual parenthood; the view remains the QObject parent until the
        // entry is deleted.
        item->setParentItem(nullptr);
    }
    m_retired.append(entry);
    if (!m_stepTimer.isActive())
        m_stepTimer.start(0, this);
}

void MapItemView::runTransition(QObject* transition, QObject* target, bool removing)
{
    // The animations of a transition are read as plain property animations:
    // properties, from, to, duration.
    auto* group = new QParallelAnimationGroup(target);
    qmlExecuteDeferred(transition); // a transition makes its animations when first used
    QList<QObject*> steps;
    QQmlListReference animations(transition, "animations");
    for (qsizetype i = 0; animations.isValid() && i < animations.count(); ++i)
        steps.append(animations.at(i));
    for (QObject* a : std::as_const(steps)) {
        QStringList names;
        // A value such as "x, y" gives two animations. The key that is not set reads as an empty
        // string and adds no name.
        for (const char* key : {"property", "properties"})
            for (const QString& n : a->property(key).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
                names.append(n.trimmed());
        for (const QString& name : std::as_const(names)) {
            auto* animation = new QPropertyAnimation(target, name.toUtf8(), group);
            const QVariant from = a->property("from");
            const QVariant to = a->property("to");
            // A missing end is taken from the target's present value: opacity with only from: 0
            // runs from 0 to what it is now. Both ends must be read before the start value is
            // written to the target below.
            animation->setStartValue(from.isValid() ? from : target->property(name.toUtf8().constData()));
            animation->setEndValue(to.isValid() ? to : target->property(name.toUtf8().constData()));
            animation->setDuration(a->property("duration").toInt());
            target->setProperty(name.toUtf8().constData(), animation->startValue()); // from the first frame on
        }
    }
    // Connected before start(), since a group without any duration can finish inside that call.
    // The group is a child of the target and so never outlives it.
    if (removing)
        connect(group, &QAbstractAnimation::finished, target, &QObject::deleteLater);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}
