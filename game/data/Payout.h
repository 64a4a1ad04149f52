#pragma once

// Money and category scores as the store keeps them. A change is summed in a
// wider type and held within 0..INT_MAX (with a log line when it would leave
// that range), and written at once; every round's payout ends with `settle`,
// which refreshes the store's snapshot, so the last good copy holds it.
class Payout {
public:
    // Adds `delta` (negative for a stake lost) to the int stored under `key`;
    // returns the new total.
    static int add(const char* key, long long delta);
    // Ends a payout: the store's snapshot takes the new totals.
    static void settle();

private:
    // `total` held within 0..INT_MAX; `key` names it in the log line.
    static int bounded(long long total, const char* key);
};
