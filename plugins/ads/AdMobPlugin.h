#pragma once

#include <string>

namespace plugins {

class AdMobListener;

// AdMob placements by name: "rewarded", "banner", "interestial".
class AdMobPlugin {
public:
    virtual ~AdMobPlugin() = default;
    virtual void init() = 0;
    // The listener is not owned; nullptr stops the reports.
    virtual void setListener(AdMobListener* listener) = 0;
    // Starts loading an ad for the placement; the outcome is reported to the
    // listener later (received or failed to receive).
    virtual void cache(const std::string& name) = 0;
    // True when the placement has an ad loaded and ready to show.
    virtual bool isAvailable(const std::string& name) = 0;
    // Shows the placement's ad if one is loaded; otherwise nothing is shown.
    virtual void show(const std::string& name) = 0;
    virtual void hide(const std::string& name) = 0;
};

}  // namespace plugins
