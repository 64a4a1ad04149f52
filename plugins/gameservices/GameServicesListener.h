#pragma once

#include <string>

namespace plugins {

// What the game-services plugin (Google Play Games) reports, on the main
// thread. Every callback does nothing unless overridden.
class GameServicesListener {
public:
    // The connection status of a completed sign-in.
    static constexpr int kConnected = 1000;

    virtual ~GameServicesListener() = default;
    virtual void onConnectionStatusChanged(int status) { (void)status; }
    virtual void onScoreSubmitted(const std::string& name, long score, bool isBest) {
        (void)name;
        (void)score;
        (void)isBest;
    }
    virtual void onIncrementalAchievementUnlocked(const std::string& name) { (void)name; }
    virtual void onIncrementalAchievementStep(const std::string& name, double step) {
        (void)name;
        (void)step;
    }
    virtual void onAchievementUnlocked(const std::string& name, bool newlyUnlocked) {
        (void)name;
        (void)newlyUnlocked;
    }
};

}  // namespace plugins
