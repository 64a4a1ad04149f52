#pragma once

#include <set>
#include <string>
#include <vector>

#include "plugins/ads/AdMobPlugin.h"
#include "plugins/desktop/AdOutcome.h"
#include "plugins/desktop/DesktopStandIn.h"

namespace plugins {

// AdMob on the desktop. Which placements have an ad loaded comes from the
// host's --ads list (all of them unless told otherwise); loaded ads stay
// loaded after a show, so every flow can be replayed.
// - show of a loaded "rewarded" or "interestial" presents its overlay panel
//   and reports will-present; the player's choice (a panel button or a script
//   line, both through finish) reports what a real ad would.
// - show of "banner" draws the banner strip; hide("banner") takes it away.
// - show of an unloaded placement, or while another ad is on screen, is
//   logged and shows nothing.
class DesktopAdMob : public AdMobPlugin, public DesktopStandIn {
public:
    static constexpr const char* kRewarded = "rewarded";
    static constexpr const char* kBanner = "banner";
    static constexpr const char* kInterstitial = "interestial";
    static constexpr const char* kRewardCurrency = "coin";
    static constexpr const char* kNoFill = "no fill";

    explicit DesktopAdMob(DesktopPlatform& platform);

    void init() override { recordInit(); }
    void setListener(AdMobListener* listener) override;
    // Reports received (loaded) or failed to receive (not loaded) at once.
    void cache(const std::string& name) override;
    bool isAvailable(const std::string& name) override;
    void show(const std::string& name) override;
    void hide(const std::string& name) override;

    // The placements that have an ad loaded (the host's --ads); unknown names
    // are logged and skipped.
    void setLoadedPlacements(const std::vector<std::string>& placements);
    // The same from a list as the command line gives it: "all", "none", or
    // names separated by commas.
    void setAvailability(const std::string& list);
    [[nodiscard]] AdMobListener* getListener() const { return listener_; }
    // The full-screen ad being shown; empty when none.
    [[nodiscard]] const std::string& shownAd() const { return shown_; }
    [[nodiscard]] bool isBannerShown() const;
    // Ends the ad being shown as the player chose; false (logged) when no ad
    // is shown. Watched to the end: reward (rewarded ads only), will dismiss,
    // did dismiss. Closed: will dismiss, did dismiss. Failed: failed to
    // receive, and no dismissal.
    bool finish(AdOutcome outcome);
    void reset();

private:
    void present(const std::string& name);
    void dismissed(const std::string& name, bool rewarded);

    AdMobListener* listener_ = nullptr;
    std::set<std::string> loaded_;
    std::string shown_;
    int ticket_ = 0;
};

}  // namespace plugins
