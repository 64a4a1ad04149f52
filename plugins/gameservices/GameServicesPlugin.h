#pragma once

#include <string>

namespace plugins {

class GameServicesListener;

// Sign-in, leaderboards and score submission (Google Play Games).
class GameServicesPlugin {
public:
    virtual ~GameServicesPlugin() = default;
    virtual void init() = 0;
    // The listener is not owned; nullptr stops the reports.
    virtual void setListener(GameServicesListener* listener) = 0;
    virtual bool isSignedIn() = 0;
    // Starts the sign-in; the result arrives as a connection status.
    virtual void signIn() = 0;
    virtual void showLeaderboard(const std::string& name) = 0;
    virtual void submitScore(const std::string& name, long score) = 0;
};

}  // namespace plugins
