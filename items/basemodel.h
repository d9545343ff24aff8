#pragma once

#include <QAbstractListModel>
#include <QDataStream>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The list model behind every item list of the database: rows of item
// pointers with a UID-to-row index. It never owns or deletes the items,
// and only clear() signals the views; the database resets the models
// after a bulk change.
template<typename T>
class BaseModel : public QAbstractListModel
{
public:
    BaseModel() = default;
    ~BaseModel() override = default;

    int rowCount(const QModelIndex& /*parent*/ = QModelIndex()) const override { return int(m_items.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int row = index.row();
        if (row < 0 || row >= rowCount())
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
            m_index.insert(uid, rowCount());
        m_items.append(item);
    }

    void clear()
    {
        beginResetModel();
        m_index.clear();
        m_items.clear();
        endResetModel();
    }

    // Tells the views to read everything again after a bulk change.
    void reset()
    {
        beginResetModel();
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
        return row >= 0 && row < rowCount() ? m_items.at(row) : nullptr;
    }

    T* itemAt(int row) const { return row >= 0 && row < rowCount() ? m_items.at(row) : nullptr; }

    // The indexed row of uid, -1 when it has none.
    int row(const QString& uid) const { return m_index.value(uid, -1); }

    bool contains(const QString& uid) const { return m_index.contains(uid); }

    const QList<T*>& items() const { return m_items; }

    // Rebuilds the index from the rows, later rows taking over repeated UIDs.
    void rebuildIndex()
    {
        m_index.clear();
        for (int row = 0; row < rowCount(); ++row) {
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
};
