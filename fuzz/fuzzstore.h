#pragma once

#include <QByteArray>

class Database;

// The store of a fuzz target. It never destroys its items, so a run that
// loads a million inputs empties it itself after each one, or it would
// keep them all.
class FuzzStore
{
public:
    // Made at the first call.
    static Database* database();
    // Writes the bytes as the store's file, loads it through the store's own
    // load, then empties the store.
    static void load(const QByteArray& file);
    // Empties every list of the store and deletes the items that were in it.
    static void release(Database* database);
};
