#pragma once

namespace plugins {

// The ads plugin itself: it brings up the ad networks; the AdMob plugin is
// initialised after it.
class AdsPlugin {
public:
    virtual ~AdsPlugin() = default;
    virtual void init() = 0;
};

}  // namespace plugins
