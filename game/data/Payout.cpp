/*
 * Reads a stored int, adds the change, limits the sum and writes it back, returning the stored
 * total so callers can refresh their copies.
 */
#include "game/data/Payout.h"

#include <climits>

#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"

int Payout::add(const char* key, long long delta) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Widening before the addition keeps the sum from overflowing int: 50 with a delta of -80
    // gives -30, stored as 0.
    const int total = bounded(static_cast<long long>(store->getIntegerForKey(key, 0)) + delta, key);
    store->setIntegerForKey(key, total);
    return total;
}

int Payout::bounded(long long total, const char* key) {
    if (total > INT_MAX) {
        engine::Log::print("%s would pass %d; it stays at %d", key, INT_MAX, INT_MAX);
        return INT_MAX;
    }
    if (total < 0) {
        engine::Log::print("%s would fall below 0; it stays at 0", key);
        return 0;
    }
    return static_cast<int>(total);
}

void Payout::settle() { engine::UserDefault::getInstance()->saveSnapshot(); }
