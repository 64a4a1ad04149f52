#pragma once

// DataGameManager::rewardState, the second-chance offer after a wrong answer.
struct RewardState {
    static constexpr int kIdle = 0;
    static constexpr int kOffered = 1;
    static constexpr int kEarned = 2;     // the rewarded ad was watched to the end
    static constexpr int kUsed = 3;       // the round gave the new try
    static constexpr int kDismissed = 4;  // the ad was closed without a reward
};
