#pragma once

#include <string>

#include "plugins/facebook/FacebookListener.h"

// The Facebook plugin's listener: logs what the plugin reports and gives a
// round extra time for a share that succeeds while it is played.
class TBFacebookListener : public plugins::FacebookListener {
public:
    void onLogin(bool isLogin, const std::string& error) override;
    void onSharedSuccess(const std::string& message) override;
    void onAPI(const std::string& tag, const std::string& json) override;
    void onPermission(bool isGranted, const std::string& error) override;
};
