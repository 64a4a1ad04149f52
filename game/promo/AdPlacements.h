#pragma once

// The AdMob placement names; they match the plugin's configuration.
struct AdPlacements {
    static constexpr const char* kRewarded = "rewarded";
    static constexpr const char* kBanner = "banner";
    static constexpr const char* kInterstitial = "interestial";
};
