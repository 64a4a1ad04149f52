#pragma once

#include "plugins/ads/AdsPlugin.h"
#include "plugins/desktop/DesktopStandIn.h"

namespace plugins {

// The ads plugin on the desktop: it only records its initialisation.
class DesktopAds : public AdsPlugin, public DesktopStandIn {
public:
    explicit DesktopAds(DesktopPlatform& platform) : DesktopStandIn(platform, "ads") {}
    void init() override { recordInit(); }
    void reset() { clearCalls(); }
};

}  // namespace plugins
