#pragma once

#include <QByteArray>

class DatabaseBuilder;

// The store of a fuzz target, made by the test builder. The store never
// destroys its items, so a run that loads a million inputs empties it
// itself after each one, or it would keep them all.
class FuzzStore
{
public:
    // Made at the first call.
    static DatabaseBuilder& builder();
    // Writes the bytes as the store's file, loads it through the store's own
    // load, then empties the store.
    static void load(const QByteArray& file);
    // Empties the store, deletes its items and runs the posted events.
    static void release();
};
