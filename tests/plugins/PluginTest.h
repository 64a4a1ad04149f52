#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "plugins/ads/AdMobListener.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "plugins/gameservices/GameServicesListener.h"
#include "plugins/share/ShareListener.h"
#include "tests/support/EngineTest.h"

namespace plugintest {

// Listeners that write every report as one line, in order.
struct AdEvents : plugins::AdMobListener {
    void onAdReceived(const std::string& name) override { lines.push_back("received " + name); }
    void onAdFailedToReceive(const std::string& name, const std::string& error) override {
        lines.push_back("failed " + name + " " + error);
    }
    void onAdWillPresentScreen(const std::string& name) override { lines.push_back("willPresent " + name); }
    void onAdDidDismissScreen(const std::string& name) override { lines.push_back("didDismiss " + name); }
    void onAdWillDismissScreen(const std::string& name) override { lines.push_back("willDismiss " + name); }
    void onReward(const std::string& name, const std::string& currency, double amount) override {
        lines.push_back("reward " + name + " " + currency + " " + std::to_string(static_cast<int>(amount)));
    }
    std::vector<std::string> lines;
};

struct ShareEvents : plugins::ShareListener {
    void onShareState(const plugins::ShareResponse& response) override { responses.push_back(response); }
    std::vector<plugins::ShareResponse> responses;
};

struct PlayEvents : plugins::GameServicesListener {
    void onConnectionStatusChanged(int status) override { statuses.push_back(status); }
    void onScoreSubmitted(const std::string& name, long score, bool isBest) override {
        submitted.push_back(name + " " + std::to_string(score) + (isBest ? " best" : ""));
    }
    std::vector<int> statuses;
    std::vector<std::string> submitted;
};

// An engine test with the stand-ins reset before and after, a running scene,
// and helpers that find and tap the overlay's buttons.
class PluginTest : public testsupport::EngineTest {
protected:
    void SetUp() override;

    static plugins::DesktopPlatform& desktop();
    static plugins::PlatformOverlay& overlay() { return desktop().overlay(); }
    // The overlay's visible button with this title, or nullptr.
    static engine::Button* overlayButton(const std::string& title);
    // Taps the centre of the overlay's button; fails the test when it is missing.
    void tapOverlayButton(const std::string& title);
    std::string shownTitle() const;
};

}  // namespace plugintest
