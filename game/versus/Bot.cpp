/*
 * Simulates an opponent: picks its level by stake, then draws whether it answers right and when.
 */
#include "game/versus/Bot.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace {
int rateForLevel(int level) {
    if (level == 0) return 80;
    if (level == 1) return 90;
    return 100;
}
}  // namespace

Bot::Bot(int level) : level(level), rateTrue(rateForLevel(level)) {
    engine::Log::print("Bot level bot %d", level);
}

int Bot::chooseLevel(int stakeIndex) {
    const int b = engine::Random::random(1, 10);
    if (stakeIndex == 0) return b >= 8 ? 1 : 0;
    if (stakeIndex == 1) return b >= 8 ? 2 : 1;
    return 2;
}

bool Bot::generateResult() {
    isTrueAns = false;
    const int r = engine::Random::random(1, 100);
    // At level 0, question 1 and 3 lives, r + 8 - 10 < 80 holds for r up to 81.
    if (r + 2 * (numQues + life) - 10 < rateTrue) isTrueAns = true;
    return isTrueAns;
}

int Bot::generateTime() {
    const int t = engine::Random::random(3, numQues / 4 + 6);
    // Question 1 at level 2 gives 3..6 + 0 - 2, so 1 to 4 seconds.
    timeAns = t + numQues / 5 - level;
    // One life left adds 10 seconds, three add none.
    if (!isTrueAns) timeAns += 15 - 5 * life;
    return timeAns;
}
