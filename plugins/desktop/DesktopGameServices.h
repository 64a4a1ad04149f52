#pragma once

#include <memory>
#include <string>

#include "plugins/desktop/DesktopStandIn.h"
#include "plugins/desktop/LeaderboardStore.h"
#include "plugins/gameservices/GameServicesPlugin.h"

namespace plugins {

// Google Play Games on the desktop.
// - signIn presents the "Google Play Games" prompt; the player's choice (a
//   panel button or a script line, both through finishSignIn) signs in and
//   reports connected (1000), or reports kSignInCancelled. Signing in while
//   signed in reports connected at once.
// - submitScore keeps the best score of each leaderboard in
//   "leaderboards.json" of the writable folder, signed in or not, and
//   reports whether the score is the new best.
// - showLeaderboard, when signed in, presents a panel with the best score
//   (replacing its own panel if one is up); not signed in, it is logged.
class DesktopGameServices : public GameServicesPlugin, public DesktopStandIn {
public:
    static constexpr int kSignInCancelled = 1001;
    static constexpr const char* kStoreFile = "leaderboards.json";

    explicit DesktopGameServices(DesktopPlatform& platform) : DesktopStandIn(platform, "gameServices") {}

    void init() override { recordInit(); }
    void setListener(GameServicesListener* listener) override;
    bool isSignedIn() override;
    void signIn() override;
    void showLeaderboard(const std::string& name) override;
    void submitScore(const std::string& name, long score) override;

    [[nodiscard]] GameServicesListener* getListener() const { return listener_; }
    [[nodiscard]] bool isPromptShown() const { return promptTicket_ != 0; }
    // Ends the sign-in prompt; false (logged) when no prompt is shown.
    bool finishSignIn(bool ok);
    // The best-score store of the current writable folder.
    LeaderboardStore& store();
    void reset();

private:
    void reportStatus(int status);
    void closeLeaderboard();

    GameServicesListener* listener_ = nullptr;
    std::unique_ptr<LeaderboardStore> store_;
    bool signedIn_ = false;
    int promptTicket_ = 0;
    int leaderboardTicket_ = 0;
};

}  // namespace plugins
