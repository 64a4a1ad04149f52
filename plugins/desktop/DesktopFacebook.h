#pragma once

#include "plugins/desktop/DesktopStandIn.h"
#include "plugins/desktop/FacebookReport.h"
#include "plugins/facebook/FacebookPlugin.h"

namespace plugins {

// Facebook on the desktop: records its calls and plays the plugin's reports
// (a share's outcome, a login, a permission) to the listener.
class DesktopFacebook : public FacebookPlugin, public DesktopStandIn {
public:
    explicit DesktopFacebook(DesktopPlatform& platform) : DesktopStandIn(platform, "facebook") {}
    void init() override { recordInit(); }
    void setListener(FacebookListener* listener) override;
    [[nodiscard]] FacebookListener* getListener() const { return listener_; }
    // Plays one report to the listener; false (logged) when none is registered.
    [[nodiscard]] bool report(FacebookReport what);
    void reset();

private:
    FacebookListener* listener_ = nullptr;
};

}  // namespace plugins
