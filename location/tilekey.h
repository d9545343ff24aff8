#pragma once

#include <QHashFunctions>

// One tile of one map type: zoom, column and row of the XYZ scheme.
struct TileKey
{
    int type = 0;
    int z = 0;
    int x = 0;
    int y = 0;

    TileKey parent() const { return TileKey{type, z - 1, x >> 1, y >> 1}; }
    friend bool operator==(const TileKey& a, const TileKey& b) = default;
};

inline size_t qHash(const TileKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.type, key.z, key.x, key.y);
}
