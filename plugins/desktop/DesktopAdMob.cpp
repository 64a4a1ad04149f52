/*
 * Simulates ad placements without a network: a set of loaded names decides what can be shown, and
 * one name records the full-screen ad now up. A show that passes its checks puts a panel on the
 * platform's overlay and keeps the ticket; the panel's buttons call finish, which takes the panel
 * down by that ticket and then reports to the listener. The banner bypasses this path and is just
 * a visibility flag on the overlay. Reports are made synchronously, so a listener can call back in
 * before the call that triggered it has returned.
 */
#include "plugins/desktop/DesktopAdMob.h"

#include <sstream>

#include "engine/platform/Log.h"
#include "plugins/ads/AdMobListener.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "plugins/desktop/DesktopScript.h"

namespace plugins {

namespace {

const std::set<std::string>& allPlacements() {
    static const std::set<std::string> placements{DesktopAdMob::kRewarded, DesktopAdMob::kBanner,
                                                  DesktopAdMob::kInterstitial};
    return placements;
}

// The buttons capture adMob by reference, so it must outlive the panel. The banner never gets
// here, because show handles it first.
OverlayPanel panelFor(DesktopAdMob& adMob, const std::string& name) {
    if (name == DesktopAdMob::kRewarded) {
        return {"Rewarded ad",
                "Watch the whole ad to earn the reward.",
                {{"Watch to the end", [&adMob] { adMob.finish(AdOutcome::Reward); }},
                 {"Close", [&adMob] { adMob.finish(AdOutcome::Close); }}}};
    }
    return {"Advertisement",
            "An ad from another app.",
            {{"Close", [&adMob] { adMob.finish(AdOutcome::Close); }}}};
}

}  // namespace

DesktopAdMob::DesktopAdMob(DesktopPlatform& platform)
    : DesktopStandIn(platform, "adMob"), loaded_(allPlacements()) {}

void DesktopAdMob::setListener(AdMobListener* listener) {
    record("setListener");
    listener_ = listener;
}

void DesktopAdMob::cache(const std::string& name) {
    record("cache", {name});
    if (!listener_) return;
    if (loaded_.count(name)) {
        listener_->onAdReceived(name);
    } else {
        listener_->onAdFailedToReceive(name, kNoFill);
    }
}

bool DesktopAdMob::isAvailable(const std::string& name) {
    record("isAvailable", {name});
    return loaded_.count(name) > 0;
}

void DesktopAdMob::show(const std::string& name) {
    record("show", {name});
    // The order matters: the banner is tested before shown_, so it can appear while a full-screen
    // ad is up.
    if (!loaded_.count(name)) {
        engine::Log::print("AdMob: no ad loaded for \"%s\"; nothing shown", name.c_str());
    } else if (name == kBanner) {
        platform().overlay().setBannerVisible(true);
    } else if (!shown_.empty()) {
        engine::Log::print("AdMob: \"%s\" is on screen; \"%s\" not shown", shown_.c_str(), name.c_str());
    } else {
        present(name);
    }
}

void DesktopAdMob::hide(const std::string& name) {
    record("hide", {name});
    if (name == kBanner) platform().overlay().setBannerVisible(false);
}

void DesktopAdMob::setLoadedPlacements(const std::vector<std::string>& placements) {
    // The list replaces the old set, so an empty one leaves nothing loaded.
    loaded_.clear();
    for (const std::string& name : placements) {
        if (allPlacements().count(name)) {
            loaded_.insert(name);
        } else {
            engine::Log::print("AdMob: unknown placement \"%s\" in the ads list; skipped", name.c_str());
        }
    }
}

void DesktopAdMob::setAvailability(const std::string& list) {
    if (list == "all") {
        loaded_ = allPlacements();
        return;
    }
    std::vector<std::string> names;
    std::istringstream items(list == "none" ? "" : list);
    // "rewarded,banner" gives two names, while "none" becomes empty text and gives no names.
    // Spaces are kept, so " banner" is skipped as unknown.
    for (std::string name; std::getline(items, name, ',');) names.push_back(name);
    setLoadedPlacements(names);
}

bool DesktopAdMob::isBannerShown() const { return platform().overlay().isBannerVisible(); }

bool DesktopAdMob::finish(AdOutcome outcome) {
    if (shown_.empty()) {
        engine::Log::print("AdMob: no ad is being shown");
        return false;
    }
    // The name is copied and shown_ cleared before any report, so a listener may show another ad
    // from its callback. The dismissal also comes first, since that new ad would overwrite
    // ticket_.
    const std::string name = shown_;
    shown_.clear();
    platform().noteAnswer(DesktopScript::lineFor(outcome));
    platform().overlay().dismiss(ticket_);
    if (outcome == AdOutcome::Fail) {
        if (listener_) listener_->onAdFailedToReceive(name, kNoFill);
    } else {
        dismissed(name, outcome == AdOutcome::Reward && name == kRewarded);
    }
    return true;
}

void DesktopAdMob::reset() {
    clearCalls();
    listener_ = nullptr;
    loaded_ = allPlacements();
    shown_.clear();
    ticket_ = 0;
}

void DesktopAdMob::present(const std::string& name) {
    // Set before the listener hears of it, so a show of another full-screen ad from that callback
    // is refused.
    shown_ = name;
    ticket_ = platform().overlay().present(panelFor(*this, name));
    if (listener_) listener_->onAdWillPresentScreen(name);
}

// The listener is looked up before each report: a callback may replace it.
void DesktopAdMob::dismissed(const std::string& name, bool rewarded) {
    if (rewarded && listener_) listener_->onReward(name, kRewardCurrency, 1);
    if (listener_) listener_->onAdWillDismissScreen(name);
    if (listener_) listener_->onAdDidDismissScreen(name);
}

}  // namespace plugins
