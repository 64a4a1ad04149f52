#pragma once

#include "plugins/analytics/AnalyticsPlugin.h"
#include "plugins/desktop/DesktopStandIn.h"

namespace plugins {

// Analytics on the desktop: every event is logged and recorded as
// "logEvent NAME key=value ..." (parameters in key order).
class DesktopAnalytics : public AnalyticsPlugin, public DesktopStandIn {
public:
    explicit DesktopAnalytics(DesktopPlatform& platform) : DesktopStandIn(platform, "analytics") {}
    void init() override { recordInit(); }
    void logEvent(const std::string& name, const std::map<std::string, std::string>& params) override;
    void reset() { clearCalls(); }
};

}  // namespace plugins
