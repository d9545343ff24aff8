/*
 * Keeps tiles as files in one folder, with m_order holding them by last use and m_index pointing
 * into that list. The constructor rebuilds both from the files found, load() moves a tile to the
 * end, and store() appends one and lets trim() drop from the front until the cost fits. List,
 * index and m_cost must change together.
 */
#include "location/tilediskcache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

TileDiskCache::TileDiskCache(const QString& folder, qint64 capacity, Cost cost)
    : m_folder(folder)
    , m_capacity(std::max<qint64>(capacity, 0))
    , m_costKind(cost)
{
    QDir dir(m_folder);
    if (m_folder.isEmpty() || !dir.mkpath(QStringLiteral(".")))
        return; // runs with the memory cache only
    // The pattern mirrors path(): "1-12-5-7.tile" is type 1, zoom 12, column 5, row 7.
    static const QRegularExpression name(QStringLiteral("^(\\d+)-(\\d+)-(\\d+)-(\\d+)\\.tile$"));
    QFileInfoList files = dir.entryInfoList({QStringLiteral("*.tile")}, QDir::Files);
    // The file modified longest ago comes first and is thus the first to be dropped.
    std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() < b.lastModified();
    });
    for (const QFileInfo& file : files) {
        const QRegularExpressionMatch m = name.match(file.fileName());
        if (!m.hasMatch())
            continue;
        const TileKey key{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt()};
        const qint64 entryCost = m_costKind == Cost::Unitary ? 1 : file.size();
        m_order.push_back({key, entryCost});
        m_index.insert(key, std::prev(m_order.end()));
        m_cost += entryCost;
    }
    // The folder may hold more than the capacity given this time.
    trim();
}

QByteArray TileDiskCache::load(const TileKey& key)
{
    if (!m_index.contains(key))
        return {};
    QFile file(path(key));
    if (!file.open(QIODevice::ReadOnly)) {
        remove(key); // gone behind our back
        return {};
    }
    const QByteArray data = file.readAll();
    file.close();
    touch(key);
    file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    return data;
}

void TileDiskCache::store(const TileKey& key, const QByteArray& data)
{
    if (m_folder.isEmpty() || m_capacity <= 0)
        return;
    // Written aside and renamed: a broken write never leaves a partial tile
    // under its name. No sync to disk: a tile lost in a crash is fetched again,
    // and syncing every tile would stall the map.
    const QString target = path(key);
    const QString part = target + QStringLiteral(".part");
    QFile file(part);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush();
    file.close();
    // QFile::rename does not overwrite, so an existing target has to be removed first.
    if (!written || (QFile::exists(target) && !QFile::remove(target)) || !QFile::rename(part, target)) {
        QFile::remove(part);
        return; // a full or missing disk only costs a later download
    }
    // Takes off the old entry and its cost only; the file under this name is already the new one.
    if (m_index.contains(key))
        remove(key);
    const qint64 entryCost = m_costKind == Cost::Unitary ? 1 : data.size();
    m_order.push_back({key, entryCost});
    m_index.insert(key, std::prev(m_order.end()));
    m_cost += entryCost;
    trim();
}

QString TileDiskCache::path(const TileKey& key) const
{
    return m_folder + QStringLiteral("/%1-%2-%3-%4.tile").arg(key.type).arg(key.z).arg(key.x).arg(key.y);
}

void TileDiskCache::touch(const TileKey& key)
{
    auto it = m_index.value(key);
    // splice relinks the node without invalidating iterators, so the one in m_index stays right.
    m_order.splice(m_order.end(), m_order, it);
}

// Book-keeping only, the file is left to the caller. The key must be in the index, as the iterator
// taken is dereferenced unchecked.
void TileDiskCache::remove(const TileKey& key)
{
    auto it = m_index.take(key);
    m_cost -= it->cost;
    m_order.erase(it);
}

void TileDiskCache::trim()
{
    // A tile dearer than the whole capacity ends up dropped itself.
    while (m_cost > m_capacity && !m_order.empty()) {
        // A copy, since remove() erases the entry it comes from.
        const TileKey key = m_order.front().key;
        QFile::remove(path(key));
        remove(key);
    }
}
