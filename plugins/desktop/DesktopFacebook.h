#pragma once

#include "plugins/desktop/DesktopStandIn.h"
#include "plugins/facebook/FacebookPlugin.h"

namespace plugins {

// Facebook on the desktop: records its calls; tests and scripts call the
// registered listener directly to play the plugin's reports.
class DesktopFacebook : public FacebookPlugin, public DesktopStandIn {
public:
    explicit DesktopFacebook(DesktopPlatform& platform) : DesktopStandIn(platform, "facebook") {}
    void init() override { recordInit(); }
    void setListener(FacebookListener* listener) override;
    [[nodiscard]] FacebookListener* getListener() const { return listener_; }
    void reset();

private:
    FacebookListener* listener_ = nullptr;
};

}  // namespace plugins
