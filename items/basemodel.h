#pragma once

#include <QAbstractListModel>
#include <QDataStream>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "utility/readgate.h"

#include <utility>

// The list model behind every item list of the database: rows of item
// pointers with a UID-to-row index. It never owns or deletes the items,
// and only clear() and reset() signal the views; the database resets the
// models after a bulk change. The views see the rows of the last reset
// (rowCount), the store the rows as they are (count). With a gate set, a
// thread other than the filler reads no data while the gate is raised.
template<typename T>
class BaseModel : public QAbstractListModel
{
public:
    BaseModel() = default;
    ~BaseModel() override = default;

    // The rows the views were last told of; none under a valid parent.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_shown; }
    // The rows held now.
    int count() const { return int(m_items.size()); }

    void setGate(ReadGate* gate) { m_gate = gate; }
    ReadGate* gate() const { return m_gate; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        ReadGate::Reading reading(m_gate);
        if (!reading)
            return QVariant();
        const int row = index.row();
        if (row < 0 || row >= m_shown || row >= count())
            return QVariant();
        const T* item = m_items.at(row);
        return item != nullptr ? item->data(role) : QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    QHash<int, QByteArray> roleNames() const override { return T::roleNames(); }

    // Indexes uid at the new row, taking the entry over from an older item
    // of the same UID. A null item takes a row without an index entry.
    void append(const QString& uid, T* item)
    {
        if (item != nullptr)
            m_index.insert(uid, count());
        m_items.append(item);
    }

    void clear()
    {
        beginResetModel();
        clearRows();
        m_shown = 0;
        endResetModel();
    }

    // Empties index and list without telling the views (a worker's clear;
    // the views follow at the next reset).
    void clearRows()
    {
        m_index.clear();
        m_items.clear();
    }

    // Gives the list a capacity for a bulk fill; the index too where the
    // UIDs are mostly distinct (ground items share one, and room for each
    // would be wasted).
    void reserve(qsizetype size, bool distinctUids = false)
    {
        m_items.reserve(size);
        if (distinctUids)
            m_index.reserve(size);
    }

    // Tells the views to read everything again after a bulk change.
    void reset()
    {
        beginResetModel();
        m_shown = count();
        endResetModel();
    }

    // Removes a valid row; the item is not deleted. Only an index entry
    // naming this very row goes: a later item of the same UID keeps being
    // found, and when the removed row was the indexed one an earlier item
    // carrying the entry's UID takes it over (the entry's, not the removed
    // item's: that one may have been renamed since).
    void removeAt(int row)
    {
        m_items.removeAt(row);
        QStringList erased;
        for (auto it = m_index.begin(); it != m_index.end();) {
            if (it.value() == row) {
                erased.append(it.key());
                it = m_index.erase(it);
                continue;
            }
            if (it.value() > row)
                --it.value();
            ++it;
        }
        for (const QString& uid : std::as_const(erased)) {
            for (int earlier = row - 1; earlier >= 0; --earlier) {
                const T* item = m_items.at(earlier);
                if (item != nullptr && item->uid() == uid) {
                    m_index.insert(uid, earlier);
                    break;
                }
            }
        }
    }

    // Removes every row whose item matches, in one pass, then indexes the
    // rest again (later rows taking over repeated UIDs, as removeAt keeps
    // them). Returns the removed items, which are not deleted. Removing many
    // rows one by one would walk the index once per row.
    template<typename Predicate>
    QList<T*> removeIf(Predicate matches)
    {
        QList<T*> removed;
        QList<T*> kept;
        kept.reserve(m_items.size());
        for (T* item : std::as_const(m_items)) {
            if (item != nullptr && matches(item))
                removed.append(item);
            else
                kept.append(item);
        }
        if (removed.isEmpty())
            return removed;
        m_items = std::move(kept);
        rebuildIndex();
        return removed;
    }

    T* item(const QString& uid) const
    {
        if (m_index.isEmpty())
            return nullptr;
        const int row = m_index.value(uid, -1);
        return row >= 0 && row < count() ? m_items.at(row) : nullptr;
    }

    T* itemAt(int row) const { return row >= 0 && row < count() ? m_items.at(row) : nullptr; }

    // The indexed row of uid, -1 when it has none.
    int row(const QString& uid) const { return m_index.value(uid, -1); }

    bool contains(const QString& uid) const { return m_index.contains(uid); }

    const QList<T*>& items() const { return m_items; }

    // Rebuilds the index from the rows, later rows taking over repeated UIDs.
    void rebuildIndex()
    {
        m_index.clear();
        for (int row = 0; row < count(); ++row) {
            if (const T* item = m_items.at(row))
                m_index.insert(item->uid(), row);
        }
    }

    // Reads the rows in the container form with T's record reader, then
    // indexes them; the caller has emptied the model and resets it later.
    friend QDataStream& operator>>(QDataStream& stream, BaseModel<T>& model)
    {
        stream >> model.m_items;
        model.rebuildIndex();
        return stream;
    }

private:
    QHash<QString, int> m_index;
    QList<T*> m_items;
    int m_shown = 0;
    ReadGate* m_gate = nullptr;
};
