#pragma once

#include <string>

#include "engine/base/Application.h"
#include "plugins/ads/AdMobListener.h"

// The application object: brings the platform plugins up in a fixed order,
// configures the view, loads the player's data and runs the main menu. It also
// listens to AdMob, whose reward and dismissal callbacks drive the round's
// second-chance offer through DataGameManager::rewardState.
class GameApplication : public engine::Application, public plugins::AdMobListener {
public:
    GameApplication() = default;
    ~GameApplication() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

    void onAdReceived(const std::string& name) override;
    void onAdFailedToReceive(const std::string& name, const std::string& error) override;
    void onAdWillPresentScreen(const std::string& name) override;
    void onAdDidDismissScreen(const std::string& name) override;
    void onAdWillDismissScreen(const std::string& name) override;
    void onAdWillLeaveApplication(const std::string& name) override;
    void onReward(const std::string& name, const std::string& currency, double amount) override;

    static constexpr const char* kViewName = "QuorroMindrung";
    static constexpr const char* kFileProviderAuthority = "quorro.studio.mindrung.fileprovider";
    static constexpr float kFrameInterval = 1.0f / 60;

private:
    void initPlugins();
};
