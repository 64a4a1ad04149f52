/*
 * Writes the plugin's reports to the log and turns a successful share into extra time through
 * ShareBonus.
 */
#include "game/social/TBFacebookListener.h"

#include "engine/platform/Log.h"
#include "game/social/ShareBonus.h"

void TBFacebookListener::onLogin(bool isLogin, const std::string& error) {
    engine::Log::print("##FB isLogin: %d, error: %s", isLogin ? 1 : 0, error.c_str());
}

// The result of give() is dropped because this listener holds no picture to keep or delete.
void TBFacebookListener::onSharedSuccess(const std::string&) { ShareBonus::give(); }

void TBFacebookListener::onAPI(const std::string& tag, const std::string& json) {
    engine::Log::print("##FB onAPI: tag -> %s, json -> %s", tag.c_str(), json.c_str());
}

void TBFacebookListener::onPermission(bool isGranted, const std::string& error) {
    engine::Log::print("##FB onPermission: %d, error: %s", isGranted ? 1 : 0, error.c_str());
}
