#pragma once

#include <string>

namespace plugins {

// What the AdMob plugin reports about a placement ("rewarded", "banner",
// "interestial"). Every callback runs on the main thread; each does nothing
// unless overridden.
class AdMobListener {
public:
    virtual ~AdMobListener() = default;
    virtual void onAdReceived(const std::string& name) { (void)name; }
    virtual void onAdFailedToReceive(const std::string& name, const std::string& error) {
        (void)name;
        (void)error;
    }
    virtual void onAdWillPresentScreen(const std::string& name) { (void)name; }
    virtual void onAdDidDismissScreen(const std::string& name) { (void)name; }
    virtual void onAdWillDismissScreen(const std::string& name) { (void)name; }
    virtual void onAdWillLeaveApplication(const std::string& name) { (void)name; }
    // A rewarded ad was watched to the end.
    virtual void onReward(const std::string& name, const std::string& currency, double amount) {
        (void)name;
        (void)currency;
        (void)amount;
    }
};

}  // namespace plugins
