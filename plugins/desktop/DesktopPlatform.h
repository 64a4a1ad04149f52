#pragma once

#include <functional>
#include <string>

#include "engine/platform/RefPtr.h"
#include "plugins/desktop/CallRecord.h"
#include "plugins/desktop/DesktopAdMob.h"
#include "plugins/desktop/DesktopAds.h"
#include "plugins/desktop/DesktopAnalytics.h"
#include "plugins/desktop/DesktopFacebook.h"
#include "plugins/desktop/DesktopGameServices.h"
#include "plugins/desktop/DesktopPush.h"
#include "plugins/desktop/DesktopShare.h"
#include "plugins/overlay/PlatformOverlay.h"

namespace plugins {

// The desktop's simulated platform: one stand-in per plugin, the overlay they
// present themselves in, and the order in which the plugins were initialised.
class DesktopPlatform {
public:
    static DesktopPlatform& getInstance();

    DesktopAds& ads() { return ads_; }
    DesktopAdMob& adMob() { return adMob_; }
    DesktopShare& share() { return share_; }
    DesktopFacebook& facebook() { return facebook_; }
    DesktopPush& push() { return push_; }
    DesktopGameServices& gameServices() { return gameServices_; }
    DesktopAnalytics& analytics() { return analytics_; }

    // Every plugin's init, in call order, by plugin name ("share", "analytics",
    // "push", "facebook", "ads", "adMob", "gameServices").
    [[nodiscard]] const CallRecord& inits() const { return inits_; }
    void recordInit(const std::string& pluginName) { inits_.add(pluginName); }

    // The overlay installed as the Director's; a new one is installed when the
    // Director has none of ours (at first use, and after the Director reset).
    PlatformOverlay& overlay();

    // Told of every outcome the player picks for a stand-in (an overlay button
    // or a script line), as the script line that picks it ("ad close").
    using AnswerObserver = std::function<void(const std::string& line)>;
    void setAnswerObserver(AnswerObserver observer) { answerObserver_ = std::move(observer); }
    void noteAnswer(const std::string& line) const {
        if (answerObserver_) answerObserver_(line);
    }

    // Forgets every record, listener (the answer observer too), pending outcome, sign-in and panel, and
    // takes the overlay down; every ad placement counts as loaded again.
    void reset();

private:
    DesktopPlatform();

    DesktopAds ads_;
    DesktopAdMob adMob_;
    DesktopShare share_;
    DesktopFacebook facebook_;
    DesktopPush push_;
    DesktopGameServices gameServices_;
    DesktopAnalytics analytics_;
    CallRecord inits_;
    engine::RefPtr<PlatformOverlay> overlay_;
    AnswerObserver answerObserver_;
};

}  // namespace plugins
