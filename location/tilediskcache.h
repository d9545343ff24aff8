#pragma once

#include "location/tilekey.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <list>

// Tiles kept in one folder across runs, least recently used dropped first.
// The cost of a tile is 1 (sizes count tiles) or its size in bytes.
class TileDiskCache
{
public:
    enum class Cost { Unitary, ByteSize };

    TileDiskCache(const QString& folder, qint64 capacity, Cost cost = Cost::Unitary);

    bool contains(const TileKey& key) const { return m_index.contains(key); }
    // Empty when missing or unreadable.
    QByteArray load(const TileKey& key);
    void store(const TileKey& key, const QByteArray& data);

    int count() const { return int(m_index.size()); }
    qint64 cost() const { return m_cost; }
    QString folder() const { return m_folder; }

private:
    struct Entry
    {
        TileKey key;
        qint64 cost;
    };

    QString path(const TileKey& key) const;
    void touch(const TileKey& key);
    void remove(const TileKey& key);
    void trim();

    QString m_folder;
    qint64 m_capacity;
    Cost m_costKind;
    qint64 m_cost = 0;
    std::list<Entry> m_order; // oldest first
    QHash<TileKey, std::list<Entry>::iterator> m_index;
};
