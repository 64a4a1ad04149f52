/*
 * Looks up payouts in one table indexed by question number; prize(20) clamps to question 15 and
 * gives 150000.
 */
#include "game/round/PrizeLadder.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::array<int, 16> kPrizes = {0,     200,   400,   600,   1000,  2000,  3000,  6000,
                                         10000, 14000, 22000, 30000, 40000, 60000, 85000, 150000};
}

int PrizeLadder::prize(int question) { return kPrizes[static_cast<size_t>(std::clamp(question, 0, 15))]; }

int PrizeLadder::safePrize(int question) {
    if (question <= 5) return 0;
    // A wrong answer on question 8 pays kPrizes[5], which is 2000.
    if (question <= 10) return kPrizes[5];
    return kPrizes[10];
}
